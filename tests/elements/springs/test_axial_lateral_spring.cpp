// Spring model 1: the yield function of a component, the cutting-plane
// update with its first-yield event, the tangent after yield, and the
// record at initiation and final update.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "elements/springs/axial_lateral_spring.h"
#include "elements/springs/spring_models.h"
#include "formats/curve_reduction.h"
#include "numerics/spring_curves.h"
#include "platform/units.h"

namespace zanto {
namespace {

// Materials: 1 the spring (axial curve 2, lateral curves 3 / 3 as given);
// curves 2 and 3: K0 1000, yield force 100 hardening with slope 50 (per
// unit of the normalised measure x).
struct AxialLateralModel {
  static constexpr int kMx = 20;
  std::vector<double> tmapa = std::vector<double>(3 * kMx, 0.0);
  std::vector<double> hist = std::vector<double>(37, 0.0);
  std::vector<double> upl = std::vector<double>(6, 0.0), relpa = std::vector<double>(13, 0.0);
  std::vector<double> f = std::vector<double>(6, 0.0);
  AxialLateralModel(int axial, int lateral) {
    tmapa[0] = axial;
    tmapa[1] = lateral;
    tmapa[2] = lateral;
    for (int c : {2, 3}) {
      double* s = tmapa.data() + (c - 1) * kMx;
      s[6] = 9.0;  // K0 at word 9
      s[8] = 1000.0;
      s[9] = 2.0;
      s[10] = 0.0, s[11] = 100.0, s[12] = 1.0, s[13] = 150.0;
    }
    hist[0] = 6.0;
    hist[1] = 5.0;
  }
  int update(std::vector<double> d, int step = 1) {
    int ev = 9, ierr = 0;
    Spring12(1, step, 1, kMx, tmapa.data(), hist.data(), d.data(), upl.data(), relpa.data(),
             f.data(), ev, kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, 0);
    return ev;
  }
  std::vector<double> tangent() {
    std::vector<double> k(36, -1.0), floc(6, -1.0);
    int ierr = 0;
    Spring11(1, 1, tmapa.data(), kMx, f.data(), hist.data(), k.data(), floc.data(),
             kUnitTerminalOut, ierr);
    EXPECT_EQ(floc, f);
    return k;
  }
};

TEST(AxialLateralSpring, YieldFunctionAndGradient) {
  const double curve[] = {0.0, 100.0, 1.0, 150.0};
  struct Case {
    int n;
    double f1, f2, x;
    double r, g1, g2;
  };
  const Case cases[] = {
      {1, 120.0, 0.0, 0.0, 0.2, 0.01, 0.0},
      {1, -80.0, 0.0, 0.0, -0.2, -0.01, 0.0},
      {1, 125.0, 0.0, 0.5, 0.0, 0.01, 0.0},   // hardened to 125
      {1, 200.0, 0.0, 3.0, -0.5, 0.01, 0.0},  // extrapolated beyond the last point
      {2, 60.0, 80.0, 0.0, 0.0, 0.006, 0.008},
      // A resultant below 0.001 Fy: (1/Fy, 1/Fy).
      {2, 0.05, -0.05, 0.0, std::sqrt(0.5) * 1e-3 - 1.0, 0.01, 0.01},
  };
  for (const Case& c : cases) {
    const double f[2] = {c.f1, c.f2};
    double g[2] = {}, r = 9.0;
    int ierr = 0;
    SPRINGYF(1, c.n, 100.0, curve, c.x, f, 2, g, r, kUnitTerminalOut, ierr);
    EXPECT_NEAR(r, c.r, 1e-12) << c.f1;
    EXPECT_NEAR(g[0], c.g1, 1e-15) << c.f1;
    if (c.n == 2) {
      EXPECT_NEAR(g[1], c.g2, 1e-15) << c.f1;
    }
  }
}

TEST(AxialLateralSpring, AxialOnlyMaterialReportsItsFirstYieldOnce) {
  AxialLateralModel m(2, 0);
  const double s = 50.0, k0 = 1000.0, kt = k0 * s / (k0 + s);
  EXPECT_EQ(m.update({0.05, 0.3, 0, 0, 0, 0}), 0);
  EXPECT_DOUBLE_EQ(m.f[0], 50.0);
  EXPECT_EQ(m.f[1], 0.0);  // no lateral component: no lateral force
  EXPECT_EQ(m.hist[8], 0.0);
  EXPECT_EQ(m.tangent()[0], k0);
  // Through the yield point: 0.05 elastic, 0.05 on the hardening branch.
  EXPECT_EQ(m.update({0.1, 0, 0, 0, 0, 0}), 1);
  EXPECT_NEAR(m.f[0], 100.0 + kt * 0.05, 1e-9);
  EXPECT_EQ(m.hist[2], 1.0);
  EXPECT_EQ(m.hist[8], 1.0);
  EXPECT_NEAR(m.upl[0], 0.15 - m.f[0] / k0, 1e-12);  // total minus elastic
  // After yield the tangent is K0 s / (K0 + s); the lateral block is empty.
  const std::vector<double> k = m.tangent();
  EXPECT_NEAR(k[0], kt, 1e-9);
  for (int q = 1; q < 36; ++q) EXPECT_EQ(k[q], 0.0) << q;
  EXPECT_EQ(m.relpa[11], -1.0);
  // Yielding further is no new event.
  EXPECT_EQ(m.update({0.1, 0, 0, 0, 0, 0}), 0);
  EXPECT_NEAR(m.f[0], 100.0 + kt * 0.15, 1e-9);
  // Unloading in the next step (the state committed) is elastic.
  int ierr = 0;
  Spring13(m.hist.data(), kUnitTerminalOut, ierr);
  const double before = m.f[0];
  EXPECT_EQ(m.update({-0.01, 0, 0, 0, 0, 0}), 0);
  EXPECT_NEAR(m.f[0], before - 10.0, 1e-9);
  EXPECT_EQ(m.hist[8], 0.0);
}

TEST(AxialLateralSpring, TrialForceOnTheSurfaceCountsAsPlastic) {
  AxialLateralModel m(2, 0);
  EXPECT_EQ(m.update({0.1, 0, 0, 0, 0, 0}), 0);  // exactly at 100: no multiplier
  EXPECT_DOUBLE_EQ(m.f[0], 100.0);
  EXPECT_EQ(m.hist[8], 1.0);
  EXPECT_EQ(m.hist[7], 0.0);
}

TEST(AxialLateralSpring, LateralYieldInTheFirstStepAndFinalUpdate) {
  AxialLateralModel m(0, 3);
  EXPECT_EQ(m.update({0.4, 0.09, 0.12, 0, 0, 0}, 0), 1);
  EXPECT_EQ(m.f[0], 0.0);
  const double res = std::hypot(m.f[1], m.f[2]);
  EXPECT_GT(res, 100.0);
  EXPECT_NEAR(m.f[2] / m.f[1], 0.12 / 0.09, 1e-9);  // radial return
  EXPECT_EQ(m.relpa[10], -1.0);
  // The lateral tangent is softer along the force than across it; across
  // it the force turns with the trial force K0 d (150 long): K0 |F| / 150.
  const std::vector<double> k = m.tangent();
  EXPECT_EQ(k[0], 0.0);
  const double along = (0.6 * (0.6 * k[7] + 0.8 * k[13]) + 0.8 * (0.6 * k[8] + 0.8 * k[14]));
  const double across = (0.8 * (0.8 * k[7] - 0.6 * k[13]) - 0.6 * (0.8 * k[8] - 0.6 * k[14]));
  EXPECT_LT(along, 1000.0);
  EXPECT_NEAR(across, 1000.0 * res / 150.0, 1e-6);
  int ierr = 0;
  Spring13(m.hist.data(), kUnitTerminalOut, ierr);
  for (int w = 6; w <= 21; ++w) EXPECT_EQ(m.hist[w + 15], m.hist[w - 1]) << w;
  // Initiation clears the record of its element only.
  std::vector<double> elhist(80, 5.0);
  const std::vector<std::int32_t> mpelhi{1, 38, 75};
  Spring10(2, elhist.data(), mpelhi.data(), nullptr, 0, nullptr, nullptr, kUnitTerminalOut, ierr);
  EXPECT_EQ(elhist[36], 5.0);
  EXPECT_EQ(elhist[37], 6.0);
  EXPECT_EQ(elhist[38], 5.0);
  for (int w = 40; w < 74; ++w) EXPECT_EQ(elhist[w], 0.0);
  EXPECT_EQ(elhist[74], 5.0);
}

// The unloading test of the first solution of a step, after a step that
// ended plastic and was committed: an increment that turns a plastic
// component's multiplier negative (back into the surface) releases it, so
// that the first solution is taken again on the elastic tangent K0 instead
// of the plastic K0 s / (K0 + s) (which, 21 times softer here, sent the
// first solution of an unloading step 21 times too far, through the
// opposite yield force); an increment that goes on loading, or one
// across a lateral force (a turn of the force, no unloading), keeps the
// plastic tangent; an elastic component is not tested. Model 8 is the same
// spring with its axial component along local axis 3.
TEST(AxialLateralSpring, FirstSolutionUnloadingReleasesToTheElasticTangent) {
  struct Case {
    const char* name;
    int axial, lateral;
    std::vector<double> load, probe;  // the committed step, the next increment
    bool plastic, released;
  };
  const Case cases[] = {
      {"axial plastic, unloading", 2, 0, {0.15, 0, 0, 0, 0, 0}, {-0.001, 0, 0, 0, 0, 0}, true,
       true},
      {"axial plastic, loading", 2, 0, {0.15, 0, 0, 0, 0, 0}, {0.001, 0, 0, 0, 0, 0}, true, false},
      {"axial plastic in compression, unloading", 2, 0, {-0.15, 0, 0, 0, 0, 0},
       {0.001, 0, 0, 0, 0, 0}, true, true},
      {"axial elastic, unloading", 2, 0, {0.05, 0, 0, 0, 0, 0}, {-0.001, 0, 0, 0, 0, 0}, false,
       false},
      {"lateral plastic, unloading", 0, 3, {0, 0.09, 0.12, 0, 0, 0}, {0, -0.003, -0.004, 0, 0, 0},
       true, true},
      {"lateral plastic, across the force", 0, 3, {0, 0.09, 0.12, 0, 0, 0},
       {0, 0.004, -0.003, 0, 0, 0}, true, false},
      {"lateral plastic, loading", 0, 3, {0, 0.09, 0.12, 0, 0, 0}, {0, 0.003, 0.004, 0, 0, 0},
       true, false},
  };
  const double k0 = 1000.0, s = 50.0;
  // The tangent along the committed force: axial, or the lateral pair
  // along (0.6, 0.8).
  const auto along = [](const Case& c, const std::vector<double>& k) {
    if (c.axial > 0) return k[0];
    return 0.6 * (0.6 * k[7] + 0.8 * k[13]) + 0.8 * (0.6 * k[8] + 0.8 * k[14]);
  };
  for (const Case& c : cases) {
    AxialLateralModel m(c.axial, c.lateral);
    m.update(c.load, 0);
    int ierr = 0;
    Spring13(m.hist.data(), kUnitTerminalOut, ierr);
    EXPECT_EQ(m.hist[8] != 0.0 || m.hist[13] != 0.0, c.plastic) << c.name;
    const std::vector<double> before = m.tangent();
    std::vector<double> elhist = m.hist;
    const std::vector<std::int32_t> melmat{1}, mpelhi{1, 38};
    const bool got = Spring1_Unloads(1, melmat.data(), m.tmapa.data(), AxialLateralModel::kMx,
                                     elhist.data(), mpelhi.data(), c.probe.data());
    EXPECT_EQ(got, c.released) << c.name;
    m.hist = elhist;
    const std::vector<double> after = m.tangent();
    if (!c.released) {
      EXPECT_EQ(after, before) << c.name;
      continue;
    }
    EXPECT_NEAR(along(c, before), k0 * s / (k0 + s), 1e-9) << c.name;
    EXPECT_NEAR(along(c, after), k0, 1e-9) << c.name;
    // The update from the committed state unloads elastically and leaves
    // the flag as the release set it.
    const int j = c.axial > 0 ? 0 : 1;
    const double f0 = m.f[j];
    m.update(c.probe, 0);
    EXPECT_NEAR(m.f[j] - f0, k0 * c.probe[j], 1e-9) << c.name;
    EXPECT_EQ(m.hist[c.axial > 0 ? 8 : 13], 0.0) << c.name;
  }
  // Model 8: the axial component along local axis 3.
  AxialLateralModel m(0, 0);
  m.tmapa[2] = 2;  // word 3: the axial curve of model 8
  std::vector<double> f(6, 0.0), d{0, 0, 0.15, 0, 0, 0};
  std::vector<double> upl(6, 0.0);
  int ev = 0, ierr = 0;
  Spring82(1, 0, 1, AxialLateralModel::kMx, m.tmapa.data(), m.hist.data(), d.data(), upl.data(),
           m.relpa.data(), f.data(), ev, kUnitTerminalOut, ierr);
  Spring83(m.hist.data(), kUnitTerminalOut, ierr);
  ASSERT_EQ(m.hist[8], 1.0);
  const std::vector<std::int32_t> melmat{1}, mpelhi{1, 38};
  const std::vector<double> on{0, 0, 0.001, 0, 0, 0}, off{0, 0, -0.001, 0, 0, 0};
  EXPECT_FALSE(Spring8_Unloads(1, melmat.data(), m.tmapa.data(), AxialLateralModel::kMx,
                               m.hist.data(), mpelhi.data(), on.data()));
  EXPECT_TRUE(Spring8_Unloads(1, melmat.data(), m.tmapa.data(), AxialLateralModel::kMx,
                              m.hist.data(), mpelhi.data(), off.data()));
  EXPECT_EQ(m.hist[8], 0.0);
}

// A pile's soil spring whose unloading counts as no event is released and
// held: the first solution of the step, solved with its plastic tangent,
// may carry it far past its elastic range, and the update that follows
// keeps it on its elastic branch (no return onto the reversed surface, no
// event); the tangent is then the elastic one, the derivative of that
// force, and the next update returns from the committed state as ever.
TEST(AxialLateralSpring, HeldReleaseKeepsTheElasticBranchForOneUpdate) {
  const std::vector<std::int32_t> melmat{1}, mpelhi{1, 38};
  const std::vector<double> probe{-0.001, 0, 0, 0, 0, 0}, overshoot{-0.5, 0, 0, 0, 0, 0};
  for (const bool hold : {false, true}) {
    AxialLateralModel m(2, 0);
    m.update({0.15, 0, 0, 0, 0, 0}, 0);
    int ierr = 0;
    Spring13(m.hist.data(), kUnitTerminalOut, ierr);
    ASSERT_EQ(m.hist[8], 1.0);
    const double f0 = m.f[0];
    ASSERT_TRUE(Spring1_Unloads(1, melmat.data(), m.tmapa.data(), AxialLateralModel::kMx,
                                m.hist.data(), mpelhi.data(), probe.data(), hold));
    const int ev = m.update(overshoot, 0);
    if (!hold) {
      // Returned onto the reversed surface: a plastic update.
      EXPECT_GT(m.f[0], f0 - 1000.0 * 0.5 + 1.0);
      EXPECT_EQ(m.hist[8], 1.0);
      continue;
    }
    EXPECT_EQ(ev, 0);
    EXPECT_NEAR(m.f[0], f0 - 1000.0 * 0.5, 1e-9);
    EXPECT_EQ(m.hist[8], 0.0);
    EXPECT_NEAR(m.tangent()[0], 1000.0, 1e-9);
    // The next iteration brings the increment back into the elastic range:
    // an elastic return from the committed state.
    m.update({0.5 - 0.05, 0, 0, 0, 0, 0}, 1);
    EXPECT_NEAR(m.f[0], f0 - 1000.0 * 0.05, 1e-9);
    EXPECT_EQ(m.hist[8], 0.0);
  }
}

// A soil spring of model 1 built the way a pile's springs are: the curve
// material (force, displacement pairs) cut of its collinear points as it
// is read, then turned into the hardening record of plastic displacement
// and force. Loaded monotonically from the origin in either sign, axially
// and laterally, in small steps each committed, the spring's force is the
// curve's own value at the displacement: the polyline through the given
// points from the origin, its last segment extended beyond the last point
// (hand values in the table). A straight curve through the origin, cut to
// three points, gave a one-point hardening record that the yield function
// read as a yield force of -9.99e30.
TEST(AxialLateralSpring, SoilCurvesFollowTheirPolylineInBothSigns) {
  struct Case {
    std::string name;
    std::vector<double> disp, force;  // the positive branch; the curve is odd
    std::vector<std::pair<double, double>> expected;  // (displacement, force)
  };
  const double k0 = 1.0e6;
  std::vector<double> straight_d, straight_p;
  for (int i = 1; i <= 11; ++i) {
    straight_d.push_back(0.004 * i);
    straight_p.push_back(k0 * 0.004 * i);
  }
  const std::vector<Case> cases = {
      // P = k0 d, also beyond the last point (0.044).
      {"straight through the origin", straight_d, straight_p,
       {{0.01, 1.0e4}, {0.044, 4.4e4}, {0.06, 6.0e4}}},
      // k0 d up to 20 mm, then 20 kN.
      {"straight with a plateau", {0.01, 0.02, 0.044}, {1.0e4, 2.0e4, 2.0e4},
       {{0.01, 1.0e4}, {0.03, 2.0e4}, {0.06, 2.0e4}}},
      // k0 to 20 mm, half as steep beyond: 2e4 + 0.5e6 (d - 0.02).
      {"bilinear", {0.01, 0.02, 0.044}, {1.0e4, 2.0e4, 3.2e4},
       {{0.01, 1.0e4}, {0.03, 2.5e4}, {0.06, 4.0e4}}},
  };
  constexpr int kMx = 200;
  for (const Case& c : cases) {
    // The curve from its negative end to its positive end, through the origin.
    std::vector<double> pairs;
    for (int i = static_cast<int>(c.disp.size()) - 1; i >= 0; --i) {
      pairs.push_back(-c.force[static_cast<std::size_t>(i)]);
      pairs.push_back(-c.disp[static_cast<std::size_t>(i)]);
    }
    pairs.push_back(0.0);
    pairs.push_back(0.0);
    for (std::size_t i = 0; i < c.disp.size(); ++i) {
      pairs.push_back(c.force[i]);
      pairs.push_back(c.disp[i]);
    }
    for (int component : {1, 2}) {
      for (double sign : {1.0, -1.0}) {
        const std::string what = c.name + (component == 1 ? " axial" : " lateral") +
                                 (sign > 0 ? " +" : " -");
        std::vector<double> tmapa(2 * kMx, 0.0);
        tmapa[component - 1] = 2;
        if (component == 2) tmapa[2] = 2;
        double* col = tmapa.data() + kMx;
        int n = static_cast<int>(pairs.size()) / 2, ierr = 0;
        MSC_0093(n, pairs.data(), col + 8, kUnitTerminalOut, ierr);
        ASSERT_EQ(ierr, 0) << what;
        col[7] = n;
        const int h = 2 * n + 9;
        col[6] = h;
        Spr2Soil(n, col + 8, col + h - 1, kMx - h + 1, kUnitTerminalOut, ierr);
        ASSERT_EQ(ierr, 0) << what;
        std::vector<double> hist(37, 0.0), upl(6, 0.0), relpa(13, 0.0), f(6, 0.0);
        hist[0] = 6.0;
        hist[1] = 5.0;
        const double step = 0.001;
        double u = 0.0;
        for (const auto& [at, expected] : c.expected) {
          while (u < at - 1e-12) {
            std::vector<double> d(6, 0.0);
            d[static_cast<std::size_t>(component - 1)] = sign * step;
            int ev = 0;
            Spring12(1, 1, 1, kMx, tmapa.data(), hist.data(), d.data(), upl.data(),
                     relpa.data(), f.data(), ev, kUnitTerminalOut, ierr);
            ASSERT_EQ(ierr, 0) << what;
            Spring13(hist.data(), kUnitTerminalOut, ierr);
            u += step;
          }
          const double got = f[static_cast<std::size_t>(component - 1)];
          ASSERT_TRUE(std::isfinite(got)) << what;
          EXPECT_NEAR(got, sign * expected, 1e-6 * expected) << what << " at " << at;
          // The tangent is the derivative of that force along the curve.
          std::vector<double> k(36, 0.0), floc(6, 0.0);
          Spring11(1, 1, tmapa.data(), kMx, f.data(), hist.data(), k.data(), floc.data(),
                   kUnitTerminalOut, ierr);
          const int q = (component - 1) * 7;
          const double slope = c.name == "bilinear" && at > 0.02   ? 0.5 * k0
                               : c.name == "straight with a plateau" && at > 0.02 ? 0.0
                                                                                   : k0;
          EXPECT_NEAR(k[static_cast<std::size_t>(q)], slope, 1e-6 * k0) << what << " at " << at;
        }
      }
    }
  }
}

}  // namespace
}  // namespace zanto
