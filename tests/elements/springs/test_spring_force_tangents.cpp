// The tangents of the curve springs against central differences of their
// forces: the classic curve spring in each curve state (loading, unloading
// across the elastic range, reloading onto the branch it left) and through
// a whole load cycle driven by the curve-state routines, the two-node
// classic spring's stiffness in a run that iterates, and spring model 1,
// whose force and branch follow from its committed state and the whole
// increment since then.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/process_records.h"
#include "elements/springs/axial_lateral_spring.h"
#include "elements/springs/classic_springs.h"
#include "elements/springs/spring_curve_forces.h"
#include "elements/springs/spring_models.h"
#include "elements/springs/spring_setup.h"
#include "numerics/spring_curves.h"
#include "platform/units.h"
#include "support/element_model.h"

namespace zanto {
namespace {

// An elasto-plastic curve (force, displacement): initial stiffness 100 up to
// +-1, then 25 on both sides, 5 beyond 3 on the positive side.
const std::vector<double> kTangentCurve = {-150.0, -3.0, -100.0, -1.0, 100.0,
                                           1.0,    150.0, 3.0,   160.0, 5.0};

struct CurveForce {
  double f = 0.0, k = 0.0;
};

CurveForce tangent_curve_force(const double* state, double u, double scale = 0.0) {
  CurveForce c;
  EXPECT_TRUE(spring_curve_state_force(static_cast<int>(kTangentCurve.size() / 2),
                                       kTangentCurve.data(), state, scale, u, c.f, c.k,
                                       kUnitTerminalOut));
  return c;
}

// The central difference of the force at u.
double tangent_curve_difference(const double* state, double u, double scale = 0.0) {
  const double h = 1.0e-6;
  return (tangent_curve_force(state, u + h, scale).f - tangent_curve_force(state, u - h, scale).f) /
         (2.0 * h);
}

TEST(SpringForceTangents, ClassicCurveTangentIsTheDerivativeOfTheForceInEachState) {
  // State records (code, shift, previous shift, direction) and positions.
  // A reversal from the positive branch at 2.5 (shift 1.5): the elastic
  // range runs from the reversal point (local 1, force 137.5) to the first
  // negative point (local -1, force -100), slope 118.75.
  struct Case {
    const char* name;
    double code, shift, prev, u, scale, force;
  };
  const Case cases[] = {
      {"elastic", 1.0, 0.0, 0.0, 0.5, 0.0, 50.0},
      {"plastic, positive", 2.0, 0.0, 0.0, 2.0, 0.0, 125.0},
      {"plastic, negative", 2.0, 0.0, 0.0, -2.0, 0.0, -125.0},
      {"plastic, beyond the last point", 2.0, 0.0, 0.0, 9.0, 0.0, 180.0},
      {"hyperelastic", 3.0, 0.0, 0.0, 4.0, 0.0, 155.0},
      {"plastic, shifted", -2.0, -1.0, 0.0, -3.0, 0.0, -125.0},
      {"unloading after a positive reversal", -4.1, 1.5, 0.0, 2.0, 0.0, 78.125},
      {"elastic on the other side", -1.0, 1.5, 0.0, 1.0, 0.0, -40.625},
      {"back past the reversal point", -4.0, 1.5, 0.0, 3.5, 0.0, 152.5},
      {"past the other side's first point", -1.0, 1.5, 0.0, -0.5, 0.0, -125.0},
      // A reversal from the negative branch at -2 (shift -1): from (local
      // -1, force -125) to (1, 100).
      {"unloading after a negative reversal", -4.1, -1.0, 0.0, -1.5, 0.0, -68.75},
      {"curve scaled by 2", 2.0, 0.0, 0.0, 4.0, 2.0, 250.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const double state[4] = {c.code, c.shift, c.prev, 0.0};
    const CurveForce cf = tangent_curve_force(state, c.u, c.scale);
    EXPECT_NEAR(cf.f, c.force, 1e-9);
    EXPECT_NEAR(cf.k, tangent_curve_difference(state, c.u, c.scale), 1e-5 * (1.0 + std::abs(cf.k)));
  }
}

// A load cycle in steps, driven as the step updates drive it: the unloading
// check at the start of each step, the state update at its end, the
// direction word the step's increment. The force never jumps when the state
// changes, the tangent is its derivative at every step end, and the cycle
// leaves the spring with a permanent set.
TEST(SpringForceTangents, ClassicCurveThroughLoadingUnloadingAndReloading) {
  const int np = static_cast<int>(kTangentCurve.size() / 2);
  double state[4] = {1.0, 0.0, 0.0, 0.0};
  double u = 0.0;
  // Steps of 0.35 (no step ends on a curve point): out to 4.2, back to
  // -4.2, out again to 4.9.
  std::vector<double> path;
  for (int k = 0; k <= 12; ++k) path.push_back(0.35 * k);
  for (int k = 11; k >= -12; --k) path.push_back(0.35 * k);
  for (int k = -11; k <= 14; ++k) path.push_back(0.35 * k);
  double zero_force_at = 0.0;
  bool unloaded = false;
  for (std::size_t s = 1; s < path.size(); ++s) {
    const double du = path[s] - u;
    SCOPED_TRACE(path[s]);
    const double before = tangent_curve_force(state, u).f;
    int iunl = 0, ierr = 0;
    SPUNL1(np, kTangentCurve.data(), state, du, u, iunl, kUnitTerminalOut, ierr);
    ASSERT_EQ(ierr, 0);
    EXPECT_NEAR(tangent_curve_force(state, u).f, before, 1e-9);
    const double f0 = tangent_curve_force(state, u).f;
    u += du;
    const CurveForce end = tangent_curve_force(state, u);
    // Away from the curve's points the tangent is the slope of the force.
    EXPECT_NEAR(end.k, tangent_curve_difference(state, u), 1e-5 * (1.0 + std::abs(end.k)));
    if (!unloaded && du < 0.0 && f0 > 0.0 && end.f <= 0.0) {
      unloaded = true;
      zero_force_at = u - end.f / end.k;
    }
    int ievt = 0;
    SPSTAT(np, kTangentCurve.data(), state, u, du, ievt, kUnitTerminalOut, ierr);
    ASSERT_EQ(ierr, 0);
    EXPECT_NEAR(tangent_curve_force(state, u).f, end.f, 1e-9);
    state[3] = du;
  }
  // Unloading from 4.2 (force 156 on the curve) along the line to (-1,
  // -100) of the curve shifted by 3.2, slope 256 / 2: zero force at
  // 4.2 - 156 / 128, a permanent set.
  ASSERT_TRUE(unloaded);
  EXPECT_NEAR(zero_force_at, 4.2 - 156.0 / 128.0, 1e-9);
  // Reloaded from -4.2 (force -260) past the positive side: on the curve
  // shifted by that reversal (shift -3.2), at 4.9 local 8.1: 160 + 5 * 3.1.
  EXPECT_NEAR(tangent_curve_force(state, 4.9).f, 175.5, 1e-9);
}

// The two-node classic spring in a run that iterates: its stiffness is the
// derivative of the forces SPRFOR gives, also after a reversal.
class SpringForceTangentModel : public ElementModel {
 protected:
  void adjust_sizes(ModelSizes& s) override {
    s.NMA = 2;
    maxcom().MXELHI = 60;
  }
};

TEST_F(SpringForceTangentModel, TwoNodeStiffnessIsTheDerivativeOfTheCurveForces) {
  build({{49, 0, {1, 2}}}, {{0, 0, 0}, {1, 0, 0}});
  unitcm().LPU = kLpu;
  double* trot = reals("TROT");
  for (int k = 0; k < 9; ++k) trot[k] = k % 4 == 0 ? 1.0 : 0.0;
  ints("MPELHI")[0] = 1;
  ints("MPELHI")[1] = 28;
  double* tmapa = reals("TMAPA");
  ints("MATYP")[0] = 3;
  ints("MATYP")[1] = 2;
  tmapa[0] = 2.0;  // axial dof: curve 2
  double* c = tmapa + kMxMaPr;
  c[0] = 4.0;
  c[7] = static_cast<double>(kTangentCurve.size() / 2);
  for (std::size_t k = 0; k < kTangentCurve.size(); ++k) c[8 + k] = kTangentCurve[k];
  swtcom().ITMAX = 10;
  double* hist = reals("ELHIST");
  double* ul = reals("UL");
  struct Case {
    const char* name;
    double code, shift, d;
  };
  const Case cases[] = {{"loading", 2.0, 0.0, 2.0},
                        {"unloading", -4.1, 1.5, 2.0},
                        {"back on the branch", -4.0, 1.5, 3.5}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    hist[0] = k.code;
    hist[1] = k.shift;
    hist[2] = 0.0;
    ul[0] = 0.25;
    ul[6] = 0.25 + k.d;
    std::vector<double> ek(144, 0.0);
    int ndof = 0, ierr = 0;
    EL05ST(iw(), rw(), 1, 2, 1, ndof, ek.data(), ierr);
    ASSERT_EQ(ierr, 0);
    ASSERT_EQ(ndof, 12);
    const auto force = [&](double d) {
      ul[6] = 0.25 + d;
      double tfle[12] = {};
      int st = 0;
      SPRFOR(1, tfle, ints("MELMAT"), tmapa, kMxMaPr, hist, ints("MPELHI"), ul,
             nullptr, nullptr, 0, 49, 1, kLpu, st);
      EXPECT_EQ(st, 0);
      return tfle[6];
    };
    const double h = 1.0e-6;
    const double slope = (force(k.d + h) - force(k.d - h)) / (2.0 * h);
    EXPECT_NEAR(ek[6 + 12 * 6], slope, 1e-5 * std::abs(slope));
    EXPECT_NEAR(ek[0], slope, 1e-5 * std::abs(slope));
    EXPECT_NEAR(ek[6], -slope, 1e-5 * std::abs(slope));
  }
  EXPECT_EQ(printed(), "");
}

// Spring model 1 with an axial and a lateral curve: K0 1000, yield force
// 100 hardening by 50 per unit of plastic displacement up to 1, then 10.
struct TangentModel1 {
  static constexpr int kMx = 24;
  std::vector<double> tmapa = std::vector<double>(3 * kMx, 0.0);
  std::vector<double> hist = std::vector<double>(37, 0.0);
  std::vector<double> upl = std::vector<double>(6, 0.0), relpa = std::vector<double>(13, 0.0);
  std::vector<double> f = std::vector<double>(6, 0.0);
  TangentModel1() {
    tmapa[0] = 2.0;
    tmapa[1] = 3.0;
    tmapa[2] = 3.0;
    for (int c : {2, 3}) {
      double* s = tmapa.data() + (c - 1) * kMx;
      s[6] = 9.0;
      s[8] = 1000.0;
      s[9] = 3.0;
      const double pts[6] = {0.0, 100.0, 1.0, 150.0, 2.0, 160.0};
      for (int i = 0; i < 6; ++i) s[10 + i] = pts[i];
    }
    hist[0] = 6.0;
    hist[1] = 5.0;
  }
  void update(const std::vector<double>& d) {
    int ev = 0, ierr = 0;
    Spring12(1, 1, 1, kMx, tmapa.data(), hist.data(), d.data(), upl.data(), relpa.data(),
             f.data(), ev, kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, 0);
  }
  void commit() {
    int ierr = 0;
    Spring13(hist.data(), kUnitTerminalOut, ierr);
  }
  std::vector<double> tangent() {
    std::vector<double> k(36, 0.0), floc(6, 0.0);
    int ierr = 0;
    Spring11(1, 1, tmapa.data(), kMx, f.data(), hist.data(), k.data(), floc.data(),
             kUnitTerminalOut, ierr);
    return k;
  }
};

TEST(SpringForceTangents, Model1TangentIsTheDerivativeOfTheReturn) {
  // The committed state: yielded axially to 0.2 and laterally to
  // (0.12, 0.16), then converged.
  TangentModel1 base;
  base.update({0.3, 0.12, 0.16, 0, 0, 0});
  base.commit();
  struct Case {
    const char* name;
    std::vector<double> d;
  };
  const Case cases[] = {
      {"loading on", {0.05, 0.03, 0.04, 0, 0, 0}},
      {"unloading", {-0.05, -0.03, -0.04, 0, 0, 0}},
      {"loading across into a new direction", {0.01, -0.02, 0.3, 0, 0, 0}},
      {"onto the second segment", {1.2, 0.9, 1.2, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TangentModel1 m = base;
    m.update(c.d);
    const std::vector<double> k = m.tangent();
    for (int j = 0; j < 3; ++j) {
      const double h = 1.0e-7;
      std::vector<double> dp = c.d, dm = c.d;
      dp[j] += h;
      dm[j] -= h;
      TangentModel1 mp = base, mm = base;
      mp.update(dp);
      mm.update(dm);
      for (int i = 0; i < 3; ++i) {
        const double diff = (mp.f[i] - mm.f[i]) / (2.0 * h);
        EXPECT_NEAR(k[i + 6 * j], diff, 1e-4 * 1000.0) << i << " " << j;
      }
    }
  }
}

TEST(SpringForceTangents, Model1BranchFollowsTheWholeIncrementOfTheStep) {
  // Iterations that go out and come back within a step end where one update
  // with their sum ends: the branch and the force follow from the committed
  // state and the whole increment, whatever way the iterations went.
  TangentModel1 base;
  base.update({0.3, 0.12, 0.16, 0, 0, 0});
  base.commit();
  TangentModel1 wandering = base, direct = base;
  wandering.update({0.2, 0.3, -0.1, 0, 0, 0});
  wandering.update({-0.15, -0.27, 0.13, 0, 0, 0});
  direct.update({0.05, 0.03, 0.03, 0, 0, 0});
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(wandering.f[i], direct.f[i], 1e-9) << i;
    EXPECT_NEAR(wandering.upl[i], direct.upl[i], 1e-12) << i;
  }
  EXPECT_NEAR(wandering.hist[5], direct.hist[5], 1e-9);    // axial hardening
  EXPECT_NEAR(wandering.hist[10], direct.hist[10], 1e-9);  // lateral hardening
  EXPECT_EQ(wandering.hist[8], direct.hist[8]);            // plastic flags
  EXPECT_EQ(wandering.hist[13], direct.hist[13]);
  const std::vector<double> kw = wandering.tangent(), kd = direct.tangent();
  for (int q = 0; q < 36; ++q) EXPECT_NEAR(kw[q], kd[q], 1e-9) << q;
  // The plastic displacements hold the total minus the elastic part.
  EXPECT_NEAR(direct.upl[0], 0.35 - direct.f[0] / 1000.0, 1e-12);
}

}  // namespace
}  // namespace zanto

namespace zanto {
namespace {

// The step fraction of spring model 1: the trial increment scaled by it
// ends just past the yield surface, or just past the next point of the
// yield-force curve (plastic displacement 1 here), never short of it.
TEST(SpringForceTangents, Model1StepEndsJustPastTheNextCurvePoint) {
  TangentModel1 yielded;
  yielded.update({0.3, 0.12, 0.16, 0, 0, 0});
  yielded.commit();
  struct Case {
    const char* name;
    bool from_yielded;
    std::vector<double> du;
    int component;  // 0 axial, 1 lateral
    double plastic_at_end;  // plastic displacement just reached
  };
  const Case cases[] = {
      {"axial onto its yield surface", false, {0.2, 0, 0, 0, 0, 0}, 0, 0.0},
      {"lateral onto its yield surface", false, {0, 0.15, 0.2, 0, 0, 0}, 1, 0.0},
      {"axial to its next curve point", true, {2.0, 0, 0, 0, 0, 0}, 0, 1.0},
      {"lateral to its next curve point", true, {0, 1.2, 1.6, 0, 0, 0}, 1, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TangentModel1 start = c.from_yielded ? yielded : TangentModel1{};
    const double s = axial_lateral_step_fraction(kAxialLateralWords, 1, start.tmapa.data(),
                                                 TangentModel1::kMx, start.hist.data(),
                                                 c.du.data());
    ASSERT_LT(s, 1.0);
    // The plastic displacement of the component after the scaled step, and
    // after a step a little shorter.
    const auto plastic = [&](double fraction) {
      TangentModel1 m = start;
      std::vector<double> d = c.du;
      for (double& v : d) v *= fraction;
      m.update(d);
      return c.component == 0 ? m.hist[5] / 100.0 : m.hist[10] / 100.0;
    };
    const double reached = plastic(s), before = plastic(s * (1.0 - 1.0e-4));
    if (c.plastic_at_end == 0.0) {
      EXPECT_GT(reached, 0.0);
      EXPECT_LT(reached, 1.0e-6);
      EXPECT_EQ(before, 0.0);
    } else {
      EXPECT_GT(reached, c.plastic_at_end);
      EXPECT_LT(reached, c.plastic_at_end + 1.0e-4);
      EXPECT_LT(before, c.plastic_at_end);
    }
  }
  // An increment that stays elastic, or on one segment, is not scaled.
  const std::vector<double> small = {0.01, 0.01, 0.01, 0, 0, 0};
  EXPECT_EQ(axial_lateral_step_fraction(kAxialLateralWords, 1, yielded.tmapa.data(),
                                        TangentModel1::kMx, yielded.hist.data(), small.data()),
            1.0);
}

}  // namespace
}  // namespace zanto
