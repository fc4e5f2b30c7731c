// Yield function of the joint beam: the older joint rules against their
// closed forms, the torsion formula's cap, the user function with its
// limits and finite-difference steps, and the error lines.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "base/views.h"
#include "joints/joint_sections.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using Vec6 = std::array<double, 6>;
// With this yield stress the record below gives capacities of 12 in axial force, 3 in bending y
// and 6 in bending z.
constexpr double kFy = 300.0;
// Pi / 2 rounded to single precision, so -cos(kHalfPi) is about 4.4e-8 and not 0 at full axial
// load.
constexpr double kHalfPi = 1.5707963705062866;

// Indices are zero-based: p[14] selects the rule, and p[15] to p[19] stay zero here because just
// the user rule, code -3, needs its five exponents there.
std::vector<double> joint_record(double code) {
  std::vector<double> p(20, 0.0);
  p[0] = 0.04;   // axial capacity / fy
  p[4] = 0.01;   // bending y
  p[5] = 0.02;   // bending z
  p[8] = 0.015;  // torsion term
  p[14] = code;
  return p;
}
const double kMat[6] = {0, 0, 0, 0, 0, kFy};

using JointSection = TerminalTest;

TEST_F(JointSection, OlderRulesAgainstClosedForms) {
  const double ncap = 0.04 * kFy, mycap = 0.01 * kFy, mzcap = 0.02 * kFy;
  const double tcap = kFy / sp(1.7320508) * 0.015;
  struct Case {
    double code;
    Vec6 s;
    double f;
  };
  // The torsion ratio is held at 0.99, so however large the torque the reduction factor stays at
  // sqrt(1 - 0.9801), about 0.141, and the root never sees a negative number.
  const double ct = std::sqrt(1.0 - sp(0.99) * sp(0.99));
  // The last row combines all terms: torsion 0.6 leaves a factor of sqrt(1 - 0.36) = 0.8, and
  // moments of 0.3 and 0.4 have the resultant 0.5. F is then 0.5 - 0.8 cos(0.982), about 0.056, so
  // the point lies just outside the surface.
  const Case cases[] = {
      {-1, {0, 0, 0, 0, mycap, 0}, 0.0},
      {-2, {ncap, 0, 0, 0, 0, 0}, -std::cos(kHalfPi)},
      {-1, {0.5 * ncap, 0, 0, 0, 0, 0}, -std::cos(kHalfPi / 2)},
      {-1, {0, 0, 0, 50.0 * tcap, 0, 0}, -1.0},  // torsion ignored
      {-4, {0, 0, 0, 0.6 * tcap, 0, 0}, -0.8},
      {-4, {0, 0, 0, 50.0 * tcap, 0, 0}, -ct},  // held at 0.99
      {-4, {0.5 * ncap, 0, 0, 0.6 * tcap, 0.3 * mycap, 0.4 * mzcap},
       0.5 - 0.8 * std::cos(kHalfPi * 0.5 / 0.8)},
  };
  for (const auto& c : cases) {
    const auto p = joint_record(c.code);
    double f = 9.0;
    Vec6 g;
    g.fill(9.0);
    // Flag 0 asks for F alone; the 9.0 filled in beforehand shows that the gradient is not
    // written.
    JNTSEC(6, 0, c.s.data(), p.data(), kMat, f, g.data());
    EXPECT_NEAR(f, c.f, 1e-7) << c.code << " " << c.s[0] << " " << c.s[3];
    EXPECT_EQ(g[0], 9.0);
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(JointSection, GradientsAgainstDifferences) {
  const Vec6 scale{0.04 * kFy, 1, 1, kFy / sp(1.7320508) * 0.015, 0.01 * kFy, 0.02 * kFy};
  for (double code : {-1.0, -4.0}) {
    const auto p = joint_record(code);
    // Torsion and bending z are negative so that a gradient with a lost sign is caught.
    const Vec6 s{0.3 * scale[0], 0, 0, -0.4 * scale[3], 0.2 * scale[4], -0.5 * scale[5]};
    double f = 0.0;
    Vec6 g{};
    JNTSEC(6, 1, s.data(), p.data(), kMat, f, g.data());
    for (int i : {0, 3, 4, 5}) {
      // The step follows the capacity of each component, so every force ratio moves by the same
      // 1e-6.
      const double h = 1e-6 * scale[i];
      Vec6 a = s, b = s;
      a[i] += h;
      b[i] -= h;
      double fa = 0.0, fb = 0.0, d[6];
      JNTSEC(6, 0, a.data(), p.data(), kMat, fa, d);
      JNTSEC(6, 0, b.data(), p.data(), kMat, fb, d);
      // The absolute 1e-10 keeps the bound above zero where the gradient itself vanishes, as for
      // torsion under code -1.
      EXPECT_NEAR(g[i], (fa - fb) / (2 * h), 1e-6 * std::fabs(g[i]) + 1e-10)
          << code << " " << i;
    }
    EXPECT_EQ(g[1], 0.0);
    EXPECT_EQ(g[2], 0.0);
  }
  // No moments: no division by a zero resultant.
  const auto p = joint_record(-1);
  const Vec6 s{0.2 * scale[0], 0, 0, 0, 0, 0};
  double f = 0.0;
  Vec6 g;
  g.fill(9.0);
  JNTSEC(6, 1, s.data(), p.data(), kMat, f, g.data());
  EXPECT_EQ(g[4], 0.0);
  EXPECT_EQ(g[5], 0.0);
  // Flag -1: F set to 0, G untouched.
  f = 9.0;
  g.fill(9.0);
  JNTSEC(6, -1, s.data(), p.data(), kMat, f, g.data());
  EXPECT_EQ(f, 0.0);
  EXPECT_EQ(g[0], 9.0);
}

TEST_F(JointSection, UserRuleAndItsErrors) {
  auto p = joint_record(-3);
  const double alpha[5] = {2, 2, 2, 2, 0.5};
  std::copy(alpha, alpha + 5, p.begin() + 15);
  // Ratios 0.6 and 0.8 with exponents 2 and outer exponent 0.5 give sqrt(0.36 + 0.64) - 1 = 0, a
  // point on the surface.
  const Vec6 s{0, 0, 0, 0, 0.6 * 0.01 * kFy, 0.8 * 0.02 * kFy};
  double f = 9.0;
  Vec6 g{};
  JNTSEC(6, 1, s.data(), p.data(), kMat, f, g.data());
  EXPECT_NEAR(f, 0.0, 1e-12);
  // The exact slope is 0.6 divided by the capacity 3. The wide tolerance is needed because the
  // gradient comes from finite differences with a step of 0.01 in the ratio.
  EXPECT_NEAR(g[4], 0.6 / (0.01 * kFy), 0.02 / (0.01 * kFy));
  EXPECT_EQ(printed(), "");

  auto bad = p;
  // This is the fourth exponent. JNTGAM called directly takes a zero there as z-bending switched
  // off, whereas JNTSEC refuses the record.
  bad[18] = 0.0;
  Vec6 g2;
  g2.fill(9.0);
  JNTSEC(6, 1, s.data(), bad.data(), kMat, f, g2.data());
  EXPECT_EQ(f, 0.0);
  EXPECT_EQ(g2[0], 9.0);
  EXPECT_EQ(printed(), "\n  *** ERROR IN JNTSEC ***\n\n\n   Alpha value(s) close to ZERO \n");

  // An axial ratio above 5 makes the gradient fail: F kept, G untouched.
  const Vec6 big{5.2 * 0.04 * kFy, 0, 0, 0, 0.1, 0};
  // g2 still holds its 9.0 from the refused call above, so it serves as the marker again.
  JNTSEC(6, 1, big.data(), p.data(), kMat, f, g2.data());
  EXPECT_EQ(g2[0], 9.0);
  EXPECT_EQ(printed(), "\n  *** ERROR IN JNTSEC ***\n\n\n   Error return from *JNDGAM*  \n");
}

TEST_F(JointSection, UnsetRecordIsRefused) {
  // Only the rule code is set, so the capacities that the force ratios divide by are all zero.
  std::vector<double> p(20, 0.0);
  p[14] = -1.0;
  const Vec6 s{1, 0, 0, 0, 1, 1};
  double f = 9.0;
  Vec6 g;
  g.fill(9.0);
  JNTSEC(6, 1, s.data(), p.data(), kMat, f, g.data());
  EXPECT_EQ(f, 0.0);
  EXPECT_EQ(g[0], 9.0);
  EXPECT_EQ(printed(), "\n  *** ERROR IN JNTSEC ***\n\n\n   Joint capacity value(s) not set \n");
}

TEST(JointUserFunction, ValuesAndLimits) {
  const double alpha[5] = {2, 2, 2, 2, 0.5};
  struct Case {
    Vec6 x;
    double a4;
    double f;
    int ierr;
  };
  // The outer exponent 0.5 acts on the bending sum and not on the axial term: axial 5 gives 25 - 1
  // = 24, but bending 7 gives sqrt(49) - 1 = 6. The limit of 5 is inclusive for the axial ratio,
  // and bending z may pass it.
  const Case cases[] = {
      {{0, 0, 0, 0, 0.6, 0.8}, 2, 0.0, 0},
      {{0, 0, 0, 0, 0.6, 0.8}, 0, std::sqrt(0.36) - 1.0, 0},  // z-bending switched off
      {{5, 0, 0, 0, 0, 0}, 2, 24.0, 0},
      {{-5.0001, 0, 0, 0, 0, 0}, 2, 0.0, -1},
      {{0, 0, 0, 5.5, 0, 0}, 2, 0.0, -1},
      {{0, 0, 0, 0, 0, 7}, 2, 6.0, 0},
      {{0, 9, 9, 0, 0, 0}, 2, -1.0, 0},  // the shears never enter
  };
  for (const auto& c : cases) {
    double a[5];
    std::copy(alpha, alpha + 5, a);
    a[3] = c.a4;
    int ierr = 0;
    // On refusal the function returns 0.0, which is also the value on the surface, so a caller has
    // to look at ierr.
    EXPECT_NEAR(JNTGAM(c.x.data(), a, 6, ierr), c.f, 1e-12) << c.x[0] << " " << c.x[5];
    EXPECT_EQ(ierr, c.ierr);
  }
}

TEST(JointUserFunction, DerivativeSteps) {
  const double alpha[5] = {3, 2, 3, 2, 1};
  const double cap[6] = {2, 1, 1, 4, 5, 6};
  struct Case {
    double x;
    double h;  // 0: central difference
  };
  // The signs of x and of the step are independent: 0.5 and -0.5 both step up, 0.6 and -0.3 both
  // step down.
  const Case cases[] = {{0.0005, 0}, {0.5, 0.01}, {0.6, -0.01}, {-0.5, 0.01}, {-0.3, -0.01}};
  for (const auto& c : cases) {
    double x[6] = {0.2, 0, 0, 0.1, 0.3, 0.4};
    x[0] = c.x;
    int ierr = 0;
    const double d = JNDGAM("Fx", x, alpha, cap, 6, ierr);
    EXPECT_EQ(ierr, 0);
    auto fn = [&](double v) {
      double y[6];
      std::copy(x, x + 6, y);
      y[0] = v;
      int e = 0;
      return JNTGAM(y, alpha, 6, e);
    };
    double want;
    // The 2 in the divisors is cap[0], which turns the slope per ratio into a slope per force.
    // Near zero the forward and backward differences are averaged.
    if (c.h == 0)
      want = 0.5 * ((fn(c.x + 0.01) - fn(c.x)) / (0.01 * 2) + (fn(c.x - 0.01) - fn(c.x)) / (-0.01 * 2));
    else
      want = (fn(c.x + c.h) - fn(c.x)) / (c.h * 2);
    EXPECT_DOUBLE_EQ(d, want) << c.x;
  }
  int ierr = 0;
  const double x[6] = {};
  // A component name that is not recognised gives derivative 0 and ierr -1.
  EXPECT_EQ(JNDGAM("Qx", x, alpha, cap, 6, ierr), 0.0);
  EXPECT_EQ(ierr, -1);
}

}  // namespace
}  // namespace zanto
