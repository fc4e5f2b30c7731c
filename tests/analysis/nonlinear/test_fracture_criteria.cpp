// The tube fracture criterion on the crack-tip opening displacement: the
// concentration divisor, the step fraction by bisection and the after-step
// check of the two ends, against the criterion's formulas evaluated here;
// the joint-spring and coating checks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/nonlinear/fracture_criteria.h"
#include "base/process_records.h"
#include "base/step_state.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

constexpr int kCtOut = 6;
double ct_f32(double x) { return static_cast<double>(static_cast<float>(x)); }

// Steel tube: fy 355, su 490, E 210000, area 1000, radius 100, length 1000.
constexpr double kCtFy = 355.0, kCtSu = 490.0, kCtE = 210000.0, kCtA = 1000.0, kCtR = 100.0, kCtL = 1000.0;
constexpr double kCtEy = kCtFy / kCtE;

// Concentration divisor as the criterion states it, for utilisation n and
// moment-gradient factor s.
double ct_divisor(double n, double s) {
  const double t = (kCtSu - kCtFy) / (2 * kCtFy);
  const double v = 1 - ct_f32(0.785) / (t + 1);
  if (n > ct_f32(0.995)) return 1 / v;
  double x0 = (1 - ct_f32(0.785) * (1 - n) / ((t + 1) * std::cos(ct_f32(1.571) * n / (t + 1)))) / v;
  if (x0 < 1 && n < ct_f32(0.98)) x0 = 1;
  return s * x0;
}

// CTOD without hardening: delta = tau^2 (3.14 a fy / E)(eps E / su + tau^2 / 2(tau + 1)),
// eps = ey / (1 - l), l = 2.33 |e| R / (ey L).
double ct_ctod(double e, double flaw) {
  const double l = std::min(ct_f32(2.33) * std::abs(e) * kCtR / (kCtEy * kCtL), ct_f32(0.999));
  const double eps = kCtEy / (1 - l);
  const double tau = kCtSu / kCtFy;
  return tau * tau * (ct_f32(3.14) * flaw * kCtFy / kCtE) * (eps * kCtE / kCtSu + 0.5 * tau * tau / (tau + 1));
}

// Fracture parameters: critical CTOD, su, reference and hardening strains
// (hardening far away), flaw size 1.
std::vector<double> ct_params(double dc) { return {dc, kCtSu, 0.01, 10.0, 1.0, 0, 0, 0}; }

struct CtEnds {
  double u1[6] = {}, u2[6] = {}, f1[6] = {}, f2[6] = {};
};

int ct_after_step(const CtEnds& s, double dc, int part, std::int32_t& status, int& ierr) {
  int code = -7;
  status = 99;
  const auto fp = ct_params(dc);
  FRCH21(status, code, s.u1, s.u2, s.f1, s.f2, fp.data(), 1, kCtA, kCtFy, kCtL, kCtE, kCtR, part, kCtOut,
         ierr);
  return code;
}

using CtodCriterion = TerminalTest;

TEST_F(CtodCriterion, DivisorFormulaMatchesTheKnownValues) {
  EXPECT_NEAR(ct_divisor(0.0, 1.0), 1.0, 1e-12);
  EXPECT_NEAR(ct_divisor(0.3, 1.0), 1.46751, 5e-5);
  EXPECT_NEAR(ct_divisor(0.9, 1.0), 2.41884, 5e-5);
}

// The end-1 rotation that gives l = 0.5 when the divisor is x: the CTOD
// bracketed 1e-6 above and below pins the routine's divisor to about 1e-6.
TEST_F(CtodCriterion, ConcentrationDivisorFromUtilisationAndMomentGradient) {
  const double t = (kCtSu - kCtFy) / (2 * kCtFy);
  const double inv_v = 1 / (1 - ct_f32(0.785) / (t + 1));
  struct Case {
    const char* name;
    double n, my1, my2, mz1, mz2, x;
  };
  const Case cases[] = {
      {"n 0", 0.0, 0, 0, 0, 0, 1.0},
      {"n 0.3", 0.3, 0, 0, 0, 0, ct_divisor(0.3, 1.0)},
      {"n 0.9", 0.9, 0, 0, 0, 0, ct_divisor(0.9, 1.0)},
      {"equal moments, rho 1: S 0.5", 0.3, 100, 100, 0, 0, 0.5 * ct_divisor(0.3, 1.0)},
      {"rho 1/3 about z: S 0.75", 0.3, 10, -10, 60, 20, 0.75 * ct_divisor(0.3, 1.0)},
      {"opposite moments: S 1", 0.3, 100, -100, 0, 0, ct_divisor(0.3, 1.0)},
      {"n above 0.995: 1/V, S not applied", 0.999, 100, 100, 0, 0, inv_v},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CtEnds s;
    s.f1[0] = -c.n * kCtA * kCtFy;  // compression counts by magnitude
    s.f1[4] = c.my1, s.f2[4] = c.my2, s.f1[5] = c.mz1, s.f2[5] = c.mz2;
    s.u1[4] = 0.5 * c.x * kCtEy * kCtL / (ct_f32(2.33) * kCtR);
    s.u2[0] = -1.0;  // end 2: e < 0, not evaluated
    const double d = ct_ctod(s.u1[4] / c.x, 1.0);
    std::int32_t status = 0;
    int ierr = 0;
    EXPECT_EQ(ct_after_step(s, d * (1 - 1e-6), 0, status, ierr), 1);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(ct_after_step(s, d * (1 + 1e-6), 0, status, ierr), 0);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ierr, 0);
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(CtodCriterion, EndsAndEndCodes) {
  const double th = 0.5 * kCtEy * kCtL / (ct_f32(2.33) * kCtR);  // l = 0.5 at X = 1
  const double d_full = ct_ctod(th, 1.0), d_half = ct_ctod(th / 2, 1.0);
  struct Case {
    const char* name;
    double th1, u1, th2, u2;
    int part;
    double dc;
    int code;
  };
  const Case cases[] = {
      {"axial term outweighs the rotations at both ends", th, 2 * kCtR * th, th, -2 * kCtR * th, 0,
       1e-12, 0},
      {"end 1 only", th, 0, 0, -1, 0, d_full * 0.999, 1},
      {"end 2 (axial opening adds)", 0, 1, th, 0, 0, d_full * 0.999, 2},
      {"end 2 overrides end 1", th, 0, th, 0, 0, d_full * 0.999, 2},
      {"end code 2 never fractures end 1", th, 0, 0, -1, 2, d_full * 0.999, 0},
      {"end code 2: end 2 fractures", th, 0, th, 0, 2, d_full * 0.999, 2},
      {"end code 1 halves end 2: above", 0, 1, th, 0, 1, d_half * (1 - 1e-9), 2},
      {"end code 1 halves end 2: below", 0, 1, th, 0, 1, d_half * (1 + 1e-9), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CtEnds s;
    s.u1[5] = c.th1, s.u1[0] = c.u1, s.u2[4] = c.th2, s.u2[0] = c.u2;
    std::int32_t status = 0;
    int ierr = 0;
    const int code = ct_after_step(s, c.dc, c.part, status, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(status, -c.code);
  }
}

// The step fraction: end 1 rotates by dth in the step from rest, end 2
// opens axially away from fracture.
class CtodStepFraction : public TerminalTest {
 protected:
  double fraction(double dth, double dc, int& ierr) {
    CtEnds s;
    double du1[6] = {}, du2[6] = {};
    du1[4] = dth;
    du2[0] = -1.0;
    const auto fp = ct_params(dc);
    double f = 1000.0;
    ierr = 0;
    FRCH11(du1, du2, s.u1, s.u2, s.f1, s.f2, fp.data(), f, kCtA, kCtFy, kCtL, kCtE, kCtR, 0, 1, kCtOut,
           ierr);
    return f;
  }
  const double dth = 0.8 * kCtEy * kCtL / (ct_f32(2.33) * kCtR);
};

TEST_F(CtodStepFraction, NoFractureWithinTheStepGivesOne) {
  int ierr = 0;
  EXPECT_EQ(fraction(dth, ct_ctod(dth, 1.0) * 1.0001, ierr), 1.0);
  EXPECT_EQ(ierr, 0);
}

TEST_F(CtodStepFraction, CtodJustAboveCriticalAtTheMidpointGivesOneHalf) {
  int ierr = 0;
  EXPECT_EQ(fraction(dth, ct_ctod(dth / 2, 1.0) / 1.002, ierr), 0.5);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(), "");
}

TEST_F(CtodStepFraction, BisectionLandsWithinHalfAPercentAboveCritical) {
  // Critical CTOD reached at 0.3 of the step.
  const double dc = ct_ctod(0.3 * dth, 1.0);
  int ierr = 0;
  const double f = fraction(dth, dc, ierr);
  EXPECT_EQ(ierr, 0);
  const double r = ct_ctod(f * dth, 1.0) / dc;
  EXPECT_GT(r, 1.0);
  EXPECT_LT(r, 1.005);
}

TEST_F(CtodStepFraction, BisectionThatNeverLandsGivesOneWithAWarning) {
  // The CTOD saturates where l reaches 0.999; a critical value above that
  // is never reached however far the search goes.
  const double dc = 1.5 * ct_ctod(1.0, 1.0);
  double f = 0.0;
  int ierr = 0;
  FRSCAL(0.0, kCtEy, 10.0, 0.01, kCtSu, kCtSu - kCtFy, kCtL, kCtR, kCtE, 1.0, 1.0, f, dc, kCtOut, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(f, 1.0);
  EXPECT_EQ(printed(), "*** WARNING FROM FRSCAL ***\nNO CONVERGENSE AFTER 30 ITERATIONS \n");
}

TEST_F(CtodCriterion, NegativeDiscriminantOfTheHardeningBranchFails) {
  // Hardening from half the yield strain, reference strain 0.01: the
  // discriminant at e = 0.001 is negative (about -0.31).
  const double eh = 0.5 * kCtEy;
  double delta = -5.0;
  int ierr = 0;
  FRCTOD(0.001, kCtEy, eh, 0.01, kCtSu, kCtSu - kCtFy, kCtL, kCtR, kCtE, 1.0, delta, kCtOut, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(delta, -5.0);
  EXPECT_EQ(printed(),
            "*** ERROR IN FRCTOD ***\nATTEMPT TO CALCULATE SQUARE ROOT OF A NEGATIVE NUMBER\n");

  // The same through the two criteria: their own lines follow.
  const std::vector<double> fp = {1.0, kCtSu, 0.01, eh, 1.0, 0, 0, 0};
  double u1[6] = {}, u2[6] = {}, f1[6] = {}, f2[6] = {};
  u1[4] = 0.001;
  u2[0] = -1.0;
  std::int32_t status = 0;
  int code = 0;
  FRCH21(status, code, u1, u2, f1, f2, fp.data(), 1, kCtA, kCtFy, kCtL, kCtE, kCtR, 0, kCtOut, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_NE(printed().find("*** ERROR IN FRCH21 ***\nERROR RETURN FROM FRCTOD\nLEAVING FRCH21\n"),
            std::string::npos);
  double f = 0.0;
  FRCH11(u1, u2, f1, f1, f1, f2, fp.data(), f, kCtA, kCtFy, kCtL, kCtE, kCtR, 0, 1, kCtOut, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_NE(printed().find("*** ERROR IN FRCH11 ***\nERROR RETURN FROM FRCTOD\nLEAVING FRCH11\n"),
            std::string::npos);
}

TEST_F(CtodCriterion, HardeningBranchFollowsTheQuadraticRoot) {
  // Beyond the hardening strain: eps = |((sqrt(D) - B) / 2C + v) eref|,
  // evaluated here for e = 0.02 with eh = 0.5 ey, eref = 0.01.
  const double eh = 0.5 * kCtEy, eref = 0.01, e = 0.02;
  const double w = (kCtSu - kCtFy) / kCtFy, v = eh / eref, al = e * kCtR / (eref * kCtL), be = kCtEy / eh;
  const double b = v * (ct_f32(0.86) * be + ct_f32(2.8) * w) - al * (ct_f32(2.8) * w + 2);
  const double c = ct_f32(1.68) * w + v * (ct_f32(0.215) * be + ct_f32(1.4) * w) - al * (ct_f32(1.4) * w + 0.5);
  const double d = b * b - 4 * c * (ct_f32(0.86) * v * be - 2 * al);
  ASSERT_GT(d, 0.0);
  const double eps = std::abs(((std::sqrt(d) - b) / (2 * c) + v) * eref);
  const double tau = kCtSu / kCtFy;
  const double expect = tau * tau * (ct_f32(3.14) * 2.0 * kCtFy / kCtE) * (eps * kCtE / kCtSu + 0.5 * tau * tau / (tau + 1));
  double delta = 0.0;
  int ierr = 0;
  FRCTOD(e, kCtEy, eh, eref, kCtSu, kCtSu - kCtFy, kCtL, kCtR, kCtE, 2.0, delta, kCtOut, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_NEAR(delta, expect, 1e-12 * expect);
}

// A joint spring fractures when a switched-on degree of freedom is on the
// descending branch of its curve and its force is below 1 % of the
// reference force (strictly, in single precision); or when already marked 3.
TEST_F(CtodCriterion, JointSpringOnTheDescendingBranch) {
  struct Case {
    const char* name;
    double force, eskel1;
    int sw, mark;
    bool fractures;
  };
  const Case cases[] = {
      {"below 1 %", 0.9, -1.0, 1, 0, true},
      {"exactly 1 %", 1.0, -1.0, 1, 0, false},
      {"curve not descending", 0.5, 1.0, 1, 0, false},
      {"switch off", 0.5, -1.0, 0, 0, false},
      {"already marked 3", 50.0, 1.0, 0, 3, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    step_iteration_state().NEVMAX = 4;
    constexpr int kMx = 20;
    std::vector<double> tmapa(kMx, 0.0), eskel(13 * 6, 1.0), relpa(20, 7.0);
    tmapa[2] = c.sw;     // dof 3 switch
    tmapa[12] = 100.0;   // dof 3 reference force
    eskel[13 * 2] = c.eskel1;
    double force[6] = {5, 5, c.force, 5, 5, 5};
    std::vector<std::int32_t> mfract{c.mark}, melmat{1}, melex{7}, mevent(12, 0);
    int newfra = 0, nev = 0, ierr = 0;
    SPRGAM(1, 491, force, mfract.data(), melmat.data(), kMx, tmapa.data(), melex.data(),
           mevent.data(), newfra, nev, eskel.data(), relpa.data(), kCtOut, ierr);
    EXPECT_EQ(ierr, 0);
    // A fracture counts among the step's new fractures.
    EXPECT_EQ(newfra, c.fractures ? 1 : 0);
    if (c.fractures) {
      EXPECT_EQ(mfract[0], 2);
      ASSERT_EQ(nev, 1);
      EXPECT_EQ(mevent[0], 7);
      EXPECT_EQ(force[0], 0.0);
      EXPECT_EQ(relpa[7], 0.0);
      EXPECT_EQ(relpa[12], 0.0);
      EXPECT_EQ(relpa[13], 7.0);
    } else {
      EXPECT_EQ(mfract[0], c.mark);
      EXPECT_EQ(nev, 0);
      EXPECT_EQ(force[0], 5.0);
    }
  }
}

// Coating check: rotations in degrees (57.296 per radian) against the
// limit; the first location beyond it wins; a limit below 1e-10 disables.
TEST_F(CtodCriterion, CoatingRotationLimit) {
  struct Case {
    const char* name;
    double limit, end1, end2, mid;
    int location;
  };
  const double deg = 1.0 / ct_f32(57.296);
  const Case cases[] = {
      {"below everywhere", 5.0, 4.9 * deg, 0, 4.9 * deg, 0},
      {"end 2", 5.0, 0, 5.01 * deg, 0, 2},
      {"midspan", 5.0, 0, 0, 5.01 * deg, 3},
      {"end 1 before end 2", 5.0, 6 * deg, 7 * deg, 0, 1},
      {"limit below 1e-10 disables", 0.5e-10, 6 * deg, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    step_iteration_state().NEVMAX = 4;
    std::vector<double> pfpang{c.limit, c.limit}, upl(24, 0.0), tmidpl(12, 0.0);
    upl[4] = 0.6 * c.end1, upl[5] = 0.8 * c.end1;  // resultant c.end1
    upl[11] = c.end2;
    tmidpl[4] = c.mid;
    std::vector<std::int32_t> mfract{0, 0}, melex{31, 32}, meltyp{15, 9}, mevent(12, 0);
    int newfra = 0, nev = 0, ierr = 0;
    pfpfra01(pfpang.data(), mfract.data(), mevent.data(), newfra, nev, melex.data(),
             meltyp.data(), 2, upl.data(), tmidpl.data(), kCtOut, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(mfract[0], -c.location);
    EXPECT_EQ(newfra, c.location != 0 ? 1 : 0);
    EXPECT_EQ(nev, c.location != 0 ? 1 : 0);
  }
}

}  // namespace
}  // namespace zanto
