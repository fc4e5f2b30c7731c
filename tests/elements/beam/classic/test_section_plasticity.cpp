// Plastic interaction of a classic beam section: normalisation by the
// surface, the sign convention of each end (checked through the gradient
// against differences of the returned value), the request flags, the choice
// of record and formula, and the refusals with their messages.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "elements/beam/classic/section_interaction.h"
#include "elements/beam/classic/section_plasticity.h"
#include "model/section_properties.h"
#include "base/views.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using Vec6 = std::array<double, 6>;
constexpr double kSectionPlasticityFy = 355.0;
constexpr double kSectionPlasticityPi = std::numbers::pi;

std::vector<double> element_record_section_plasticity() {
  std::vector<double> r(60, 0.0);
  r[5] = kSectionPlasticityFy;
  r[16] = 20.0;
  r[26] = -1.0;
  return r;
}

std::vector<double> pipe_record(double d, double t) {
  std::vector<double> g(60, 0.0);
  const double dm = d - t, area = kSectionPlasticityPi * dm * t;
  g[0] = area;
  g[2] = kSectionPlasticityPi * dm * dm * dm * t / 8.0;
  g[4] = g[5] = dm * dm * t;
  g[6] = g[7] = area / 2.0;
  g[8] = kSectionPlasticityPi * dm * dm * t / 2.0;
  g[9] = dm;
  g[10] = t;
  return g;
}

// Unequal-flange I-profile (not symmetric in the axial force).
std::vector<double> unequal_i_record() {
  std::vector<double> g(60, 0.0);
  const double tf = 0.02, h = 0.5, tw = 0.012, b1 = 0.15, b2 = 0.3;
  g[0] = (b1 + b2) * tf + h * tw;
  g[4] = 2e-3;
  g[5] = 1.0;
  g[7] = h * tw;
  g[10] = h;
  g[11] = h * tw;
  g[12] = b2 * tf;
  g[13] = 0.3;
  g[14] = -1.0;
  g[16] = 1.0;
  return g;
}

struct SectionPlasticityCall {
  std::vector<double> rel = element_record_section_plasticity();
  std::vector<double> sec;
  Vec6 s0{};
  double c = 1.0;
  int igtyp = 1;
  int iloc = 1;
  int iend = 1;
  int dentsw = 0;
  double dentst = 0.0;
  double dentdep = 0.0;
  double e = 0.0;
  int impst = 0;
  double r[9] = {};
  double upl[12] = {};
  std::int32_t aux[3] = {0, 0, 0};

  int run(const Vec6& s, int iflag, double& f, double* g) {
    int ierr = 5;
    EL01PL(s.data(), rel.data(), sec.data(), nullptr, s0.data(), 0.0, 0.0, dentdep, dentst, c,
           igtyp, iflag, iloc, iend, 6, 0, dentsw, 0, 0.0, 0.0, 0.0, e, f, g, impst, r, upl, 0.0,
           0, 0, aux, 0, ierr);
    return ierr;
  }
};

using SectionPlasticity = TerminalTest;

TEST_F(SectionPlasticity, SurfaceSizeThreshold) {
  SectionPlasticityCall call;
  call.sec = pipe_record(1.0, 0.02);
  struct Case {
    double c;
    int ierr;
  };
  const Case cases[] = {{1.1e-6, 0}, {1.0e-6, -1}, {0.0, -1}, {1.0, 0}};
  for (const auto& cs : cases) {
    call.c = cs.c;
    double f = 42.0;
    Vec6 g{};
    const Vec6 s{};
    EXPECT_EQ(call.run(s, 1, f, g.data()), cs.ierr) << cs.c;
    const std::string out = printed();
    if (cs.ierr == 0) {
      EXPECT_DOUBLE_EQ(f, -1.0);
      EXPECT_EQ(out, "");
    } else {
      EXPECT_EQ(f, 42.0);
      EXPECT_NE(out.find("*** ERROR FROM THE   Z A N T O - A M ***\n"
                         "     Error in material model\n"
                         "    Surface size  = 0\n"
                         "     Detected by routine -EL01PL- called at or near label    900"),
                std::string::npos)
          << out;
    }
  }
}

TEST_F(SectionPlasticity, EndSignConventionAndScaling) {
  // The returned gradient must be the slope of the returned value with
  // respect to the unscaled forces, at either end and midspan, for any
  // origin and size; and the value must be the formula's at the
  // sign-changed normalised point.
  struct Case {
    int iend;
    std::array<double, 6> sign;
  };
  const Case cases[] = {{1, {-1, 1, 1, -1, 1, 1}}, {2, {1, -1, -1, 1, -1, -1}},
                        {0, {1, 1, 1, 1, 1, 1}}};
  SectionPlasticityCall call;
  call.sec = unequal_i_record();
  call.igtyp = 2;
  call.s0 = {10.0, 0, 5.0, 0, -20.0, 0};
  call.c = 2.0;
  const double np = kSectionPlasticityFy * call.sec[0], myp = kSectionPlasticityFy * call.sec[4];
  const double vzp = kSectionPlasticityFy / std::sqrt(3.0) * call.sec[7];
  const Vec6 S{0.3 * np, 0.0, 0.2 * vzp, 0.0, 0.5 * myp, 0.0};
  const Vec6 scale{np, 1, vzp, 1, myp, 1};
  for (const auto& cs : cases) {
    call.iend = cs.iend;
    call.iloc = cs.iend == 0 ? 0 : 1;
    double f = 0.0;
    Vec6 g{};
    ASSERT_EQ(call.run(S, 1, f, g.data()), 0);
    Vec6 s;
    for (int i = 0; i < 6; ++i) s[i] = cs.sign[i] * (S[i] - call.s0[i]) / call.c;
    double fw = 0.0, gw[6];
    PLCAP3(6, 0, s.data(), call.sec.data(), call.rel.data(), fw, gw);
    EXPECT_DOUBLE_EQ(f, fw) << cs.iend;
    for (int i : {0, 2, 4}) {
      const double h = 1e-6 * scale[i];
      Vec6 a = S, b = S;
      a[i] += h;
      b[i] -= h;
      double fa = 0.0, fb = 0.0, dummy[6];
      call.run(a, 0, fa, dummy);
      call.run(b, 0, fb, dummy);
      const double num = (fa - fb) / (2.0 * h);
      EXPECT_NEAR(g[i], num, 1e-5 * std::fabs(num) + 1e-12) << "end " << cs.iend << " comp " << i;
    }
  }
  // Doubling the size (origin kept) at the same normalised point halves G.
  call.iend = 2;
  call.c = 2.0;
  double f1 = 0.0, f2 = 0.0;
  Vec6 g1{}, g2{};
  call.run(S, 1, f1, g1.data());
  Vec6 S2;
  for (int i = 0; i < 6; ++i) S2[i] = call.s0[i] + 2.0 * (S[i] - call.s0[i]);
  call.c = 4.0;
  call.run(S2, 1, f2, g2.data());
  EXPECT_DOUBLE_EQ(f1, f2);
  for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(g2[i], g1[i] / 2.0);
}

TEST_F(SectionPlasticity, RequestFlagsAndTypesWithoutFormula) {
  struct Case {
    int igtyp, iflag;
    bool f_written, g_written;
  };
  const Case cases[] = {{1, 1, true, true},   {1, 0, true, false}, {1, -1, false, false},
                        {6, 1, false, false}, {0, 0, false, false}};
  SectionPlasticityCall call;
  call.sec = pipe_record(1.0, 0.02);
  const Vec6 S{1e5, 0, 0, 0, 2e5, 0};
  for (const auto& cs : cases) {
    call.igtyp = cs.igtyp;
    double f = 42.0;
    Vec6 g;
    g.fill(42.0);
    EXPECT_EQ(call.run(S, cs.iflag, f, g.data()), 0);
    EXPECT_EQ(f != 42.0, cs.f_written) << cs.igtyp << " " << cs.iflag;
    EXPECT_EQ(g[4] != 42.0, cs.g_written) << cs.igtyp << " " << cs.iflag;
  }
}

TEST_F(SectionPlasticity, TaperedPipeReadsTheEndRecord) {
  SectionPlasticityCall call;
  call.sec = pipe_record(1.0, 0.02);
  const auto end1 = pipe_record(0.8, 0.02);
  const auto end2 = pipe_record(1.2, 0.03);
  std::copy(end1.begin(), end1.begin() + 20, call.sec.begin() + 20);
  std::copy(end2.begin(), end2.begin() + 20, call.sec.begin() + 40);
  call.sec[19] = 1.0;
  const Vec6 S{0, 0, 0, 0, 3e5, 0};
  struct Case {
    int iloc, iend;
    const std::vector<double>* rec;
    double sign;
  };
  const Case cases[] = {{1, 2, &end2, -1.0}, {0, 2, &call.sec, -1.0}, {1, 1, &end1, 1.0}};
  for (const auto& cs : cases) {
    call.iloc = cs.iloc;
    call.iend = cs.iend;
    double f = 0.0;
    Vec6 g{};
    ASSERT_EQ(call.run(S, 0, f, g.data()), 0);
    const Vec6 s{0, 0, 0, 0, cs.sign * S[4], 0};
    double fw = 0.0, gw[6];
    PLCAP1(6, 0, s.data(), cs.rec->data(), call.rel.data(), fw, gw);
    EXPECT_DOUBLE_EQ(f, fw) << cs.iloc << " " << cs.iend;
  }
}

TEST_F(SectionPlasticity, UndentedPipeInTheDamagedBranch) {
  SectionPlasticityCall call;
  call.sec = pipe_record(1.0, 0.02);
  call.dentsw = 1;
  call.iend = 1;
  call.dentst = 3.0;
  call.dentdep = 0.5e-6 * call.sec[9];  // below the tolerance
  const Vec6 S{0, 0, 0, 0, kSectionPlasticityFy * call.sec[4], 0};
  double f = 0.0;
  Vec6 g{};
  ASSERT_EQ(call.run(S, 0, f, g.data()), 0);
  EXPECT_NEAR(f, 0.0, 1e-12);
  EXPECT_EQ(call.dentst, 3.0);  // turned back at end 1
  call.e = 7.0;
  f = 42.0;
  ASSERT_EQ(call.run(S, -1, f, g.data()), 0);
  EXPECT_EQ(call.e, 0.0);
  EXPECT_EQ(f, 42.0);
  EXPECT_EQ(call.dentst, 3.0);
}

// A tube as the model builds it (words 12 and 13 hold the growth
// coefficient of a dent, positive from D/t = 14 on) with the dent depth the
// dent set-up gives a section without a dent (1e-4 of the wall thickness):
// in the damaged-section branch it is the intact tube all the same, its
// value the fully plastic interaction of a thin tube, sqrt(my^2 + mz^2) -
// cos(pi n / 2) with n = N / (fy A) and m = M / (fy Z) (end 2, no shear or
// torsion). A given dent of 5 % of the diameter takes the dent model, whose
// value differs where the dent is loaded, and leaves no shift of the
// function (E comes back 0).
TEST_F(SectionPlasticity, UndentedTubeTakesTheIntactInteraction) {
  const double d = 0.5, t = 0.02;
  std::vector<double> sec(60, 0.0);
  const double w[20] = {0.0, d, t};
  int st = 0;
  TUBCRO(w, sec.data(), 6, st);
  ASSERT_EQ(st, 0);
  ASSERT_GT(sec[11], 0.0);  // a dent growth coefficient, not a dent
  ASSERT_GT(sec[12], 0.0);
  std::vector<double> rel = element_record_section_plasticity();
  rel[3] = 2.1e5;  // Young's modulus (read by the dent models)
  const double inner = d - 2 * t;
  const double np = kSectionPlasticityFy * kSectionPlasticityPi / 4 * (d * d - inner * inner);
  const double mp = kSectionPlasticityFy * (d * d * d - inner * inner * inner) / 6;
  struct Point {
    double n, my, mz;
    bool loads_dent;  // the dent (on the local y axis) is in the compressed part
  };
  const Point points[] = {{0.0, 0.9, 0.0, false},
                          {0.3, 0.5, 0.6, true},
                          {-0.5, -0.4, 0.3, true},
                          {0.8, 0.0, -0.2, false}};
  for (const Point& p : points) {
    SCOPED_TRACE(p.my);
    SectionPlasticityCall call;
    call.rel = rel;
    call.sec = sec;
    call.dentsw = 1;
    call.iend = 2;
    call.dentdep = sp(0.0001) * t;
    const Vec6 S{p.n * np, 0, 0, 0, p.my * mp, p.mz * mp};
    double f = 0.0;
    Vec6 g{};
    call.e = 7.0;
    ASSERT_EQ(call.run(S, 1, f, g.data()), 0);
    // End 2 turns the sign of the moments, not of the axial force.
    const double intact =
        std::sqrt(p.my * p.my + p.mz * p.mz) - std::cos(kSectionPlasticityPi / 2 * p.n);
    // (The record's area and moduli hold pi in single precision.)
    EXPECT_NEAR(f, intact, 1e-6);
    // A dent of 5 % of the diameter: the dent model.
    call.dentdep = 0.05 * d;
    call.e = 7.0;
    double fd = 0.0;
    ASSERT_EQ(call.run(S, 1, fd, g.data()), 0);
    if (p.loads_dent) {
      EXPECT_GT(std::fabs(fd - intact), 1e-3);
    }
    EXPECT_EQ(call.e, 0.0);
  }
}

TEST_F(SectionPlasticity, JointBeamFollowsItsFormulationCode) {
  SectionPlasticityCall call;
  call.igtyp = 4;
  call.sec.assign(60, 0.0);
  call.sec[0] = 0.05;
  call.sec[4] = call.sec[5] = 0.01;
  call.sec[8] = 0.02;
  call.sec[14] = -1.0;  // "API"
  call.iend = 0;
  call.iloc = 0;
  const Vec6 S{0, 0, 0, 5e6, 0.6 * kSectionPlasticityFy * 0.01, 0.8 * kSectionPlasticityFy * 0.01};
  double f = 42.0;
  Vec6 g{};
  ASSERT_EQ(call.run(S, 0, f, g.data()), 0);
  EXPECT_NEAR(f, 0.0, 1e-12);  // torsion ignored, resultant moment at capacity
}

TEST_F(SectionPlasticity, RecordsThatWereNeverSetUpAreRefused) {
  struct Case {
    const char* name;
    int igtyp;
    int zero_slot;    // section slot cleared (0: none)
    bool clear_ext;   // element word 17 cleared
    const char* text;
  };
  const Case cases[] = {
      {"pipe area", 1, 1, false, "   Section value not set, slot   1.000E+00"},
      {"pipe torsion modulus", 1, 9, false, "   Section value not set, slot   9.000E+00"},
      {"box shear area", 3, 8, false, "   Section value not set, slot   8.000E+00"},
      {"no extension block", 1, 0, true, "   Element record not set up, word   1.700E+01"},
  };
  for (const auto& cs : cases) {
    SectionPlasticityCall call;
    call.sec = pipe_record(1.0, 0.02);
    call.igtyp = cs.igtyp;
    if (cs.zero_slot > 0) call.sec[cs.zero_slot - 1] = 0.0;
    if (cs.clear_ext) call.rel[16] = 0.0;
    double f = 42.0;
    Vec6 g;
    g.fill(42.0);
    const Vec6 S{1e5, 1e3, 1e3, 1e3, 1e5, 1e5};
    EXPECT_EQ(call.run(S, 1, f, g.data()), -1) << cs.name;
    EXPECT_EQ(f, 42.0) << cs.name;
    EXPECT_TRUE(std::isfinite(g[0]));
    const std::string out = printed();
    EXPECT_NE(out.find(std::string("     Element data error\n ") + cs.text), std::string::npos)
        << cs.name << "\n"
        << out;
  }
}

TEST_F(SectionPlasticity, SolidBarsMeetTheirFullyPlasticCapacities) {
  // A solid rectangle a deep and b wide is fully plastic under bending and
  // axial force together where My / Myp + (N / Np)^2 = 1 (Neal, The Plastic
  // Methods of Structural Analysis, 3rd ed., 1977, ch. 1), with Myp =
  // fy b a^2 / 4 and Np = fy a b; a solid circle of diameter d in bending at
  // fy d^3 / 6, in torsion at tau pi d^3 / 12 (Nadai, Theory of Flow and
  // Fracture of Solids, 1950, the fully plastic torque of a round bar), and
  // a rectangle in torsion at tau q^2 (3p - q) / 6 (the sand-heap analogy).
  const double a = 0.1, b = 0.2, d = 0.2, fy = kSectionPlasticityFy;
  const double tau = fy / std::sqrt(3.0);
  struct Case {
    const char* name;
    std::vector<double> bar;  // kind, dimensions
    Vec6 s;                   // section forces on the fully plastic surface
  };
  const Case cases[] = {
      {"rectangle, bending", {2, a, b}, {0, 0, 0, 0, fy * b * a * a / 4.0, 0}},
      {"rectangle, half the squash load", {2, a, b}, {0.5 * fy * a * b, 0, 0, 0, 0.75 * fy * b * a * a / 4.0, 0}},
      {"rectangle, 0.8 of the squash load", {2, a, b}, {0.8 * fy * a * b, 0, 0, 0, 0.36 * fy * b * a * a / 4.0, 0}},
      {"rectangle, bending about its strong axis", {2, a, b}, {0, 0, 0, 0, 0, fy * a * b * b / 4.0}},
      {"rectangle, torsion", {2, a, b}, {0, 0, 0, tau * a * a * (3.0 * b - a) / 6.0, 0, 0}},
      {"circle, bending", {1, d}, {0, 0, 0, 0, 0, fy * d * d * d / 6.0}},
      {"circle, torsion", {1, d}, {0, 0, 0, tau * kSectionPlasticityPi * d * d * d / 12.0, 0, 0}},
  };
  for (const auto& cs : cases) {
    SectionPlasticityCall call;
    call.sec.assign(60, 0.0);
    std::vector<double> in(20, 0.0);
    std::copy(cs.bar.begin(), cs.bar.end(), in.begin());
    int st = 0;
    BARCRO(in.data(), call.sec.data(), 6, st);
    ASSERT_EQ(st, 0) << cs.name;
    call.igtyp = 13;
    call.iloc = 0;
    call.iend = 0;
    double f = 42.0;
    Vec6 g{};
    ASSERT_EQ(call.run(cs.s, 1, f, g.data()), 0) << cs.name << "\n" << printed();
    EXPECT_NEAR(f, 0.0, 1e-6) << cs.name;
    EXPECT_TRUE(std::isfinite(g[0]) && std::isfinite(g[3]) && std::isfinite(g[4])) << cs.name;
  }
}

}  // namespace
}  // namespace zanto
