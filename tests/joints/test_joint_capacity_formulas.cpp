// Joint capacities of the design codes and the joint angle and tube
// utilities: the closed forms of the codes' strength factors, the beta,
// gap and angle factors at their switch points, the negligible-force test,
// and the messages for an unknown joint type.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "joints/capacity/joint_capacity_formulas.h"
#include "joints/capacity/joint_tube_utilities.h"
#include "support/print_file.h"

namespace zanto {
namespace {

constexpr double kCapPi = 3.14159265358979323846;

// Four capacities of one call.
struct Caps {
  double q1 = -7.0, q2 = -7.0, q3 = -7.0, q4 = -7.0;
};

using CapRoutine = void (*)(std::string_view, double, double, double, double, double, double,
                            double, double, double, double, double, double, double&, double&,
                            double&, double&, int, int&);

// A share with chord D = 1, brace angle 90 degrees (s = 1) and fy = 1, so
// that q1 = Qu1 T^2, q3 = Qu3 T^2 d.
Caps caps(CapRoutine f, std::string_view type, double T, double d, double g = 0.0,
          double t = 0.0, double theta = kCapPi / 2, double thetap = kCapPi / 2) {
  Caps c;
  int ierr = 0;
  f(type, 1.0, T, 1.0, d, t, 1.0, theta, g, d, t, 1.0, thetap, c.q1, c.q2, c.q3, c.q4, 0, ierr);
  EXPECT_EQ(ierr, 0);
  return c;
}

void expect_rel(double value, double expected, double tol, const std::string& what) {
  EXPECT_NEAR(value, expected, tol * std::abs(expected)) << what;
}

TEST(JointCapacityFormulas, WsdYJointClosedForm) {
  // gamma = D/(2T) = 20, beta = 0.5, theta = 90 degrees, fy = 1:
  //   Qu1 = 2.8 + 36 * 0.5^1.6 = 2.8 + 36 * 0.329877 = 14.6756
  //   (20 + 0.8 gamma = 36: both terms of the minimum agree)
  //   Qu2 = 30 * 0.5 = 15
  //   Qu3 = (5 + 0.7 * 20) * 0.5^1.2 = 19 * 0.435275 = 8.2702
  //   Qu4 = 2.5 + (4.5 + 0.2 * 20) * 0.5^2.6 = 2.5 + 8.5 * 0.164938 = 3.9020
  const double T = 0.025, d = 0.5, t2 = T * T;
  const Caps c = caps(JNTWSDCAP, "Y", T, d);
  expect_rel(c.q1, 14.6757 * t2, 1e-5, "Qu1");
  expect_rel(c.q2, 15.0 * t2, 1e-6, "Qu2");
  expect_rel(c.q3, 8.2702 * t2 * d, 1e-5, "Qu3");
  expect_rel(c.q4, 3.9020 * t2 * d, 1e-4, "Qu4");
  // The 2020 X-joint tension term of JNTNR3CAP: 6.4 gamma^(0.6 beta^2)
  // = 6.4 * 20^0.15 = 6.4 * 1.567529 for every beta.
  const Caps x = caps(JNTNR3CAP, "X", T, d);
  expect_rel(x.q2, 6.4 * std::pow(20.0, 0.15) * t2, 1e-6, "NR3 X Qu2");
  expect_rel(caps(JNTWSDCAP, "X", T, d).q2, 23.0 * 0.5 * t2, 1e-6, "WSD X Qu2");
}

TEST(JointCapacityFormulas, BetaFactorSwitchesAboveSixTenths) {
  // First-crack X joint: Qu1 = (2.8 + 14 beta) Qbeta, with Qbeta = 1 up to
  // beta = 0.6 and 0.3 / (beta (1 - 0.833 beta)) above.
  const double T = 0.05;
  struct Case {
    double beta, qbeta;
  } const cases[] = {
      {0.5, 1.0},
      {0.6, 1.0},
      {0.61, 0.3 / (0.61 * (1.0 - 0.833 * 0.61))},  // 0.992246
      {0.8, 0.3 / (0.8 * (1.0 - 0.833 * 0.8))},
  };
  for (const Case& k : cases) {
    const Caps c = caps(JNTNORCAP, "X", T, k.beta);
    expect_rel(c.q1, (2.8 + 14.0 * k.beta) * k.qbeta * T * T, 1e-6,
               "beta " + std::to_string(k.beta));
  }
}

TEST(JointCapacityFormulas, MslGapFactorInterpolatesBetweenOverlapAndGap) {
  // NORSOK K joint (no angle factor), beta 0.5 (Qbeta 1), gamma 10, phi =
  // t fyb / (T fy) = 0.5: Qu1 = (1.9 + 19 * 0.5) Qg = 11.4 Qg with
  //   g/T = -2: Qg = 0.13 + 0.65 * 0.5 * sqrt(10) = 1.157738
  //   g/T = +2: Qg = 1.9 - sqrt(2T/D) = 1.9 - sqrt(0.1) = 1.583772
  //   g/T =  0: their mean 1.370755
  const double T = 0.05, t = 0.025, d = 0.5;
  const double over = 0.13 + 0.65 * 0.5 * std::sqrt(10.0);
  const double gap = 1.9 - std::sqrt(0.1);
  struct Case {
    double g, qg;
  } const cases[] = {{-2 * T, over}, {2 * T, gap}, {0.0, 0.5 * (over + gap)},
                     {-4 * T, over}, {0.25, 1.9 - 0.5}};
  for (const Case& k : cases) {
    const Caps c = caps(JNTNORCAP, "K", T, d, k.g, t);
    expect_rel(c.q1 / (11.4 * T * T), k.qg, 1e-6, "g " + std::to_string(k.g));
    EXPECT_DOUBLE_EQ(c.q2, c.q1);
  }
}

TEST(JointCapacityFormulas, WsdGapFactorMeetsAtFivePercent) {
  // WSD K joint, gamma 10, beta 0.5: Qu1 = min(16 + 12, 40) 0.5^1.2 Qg.
  //   g/D = 0.05: 1 + 0.2 (1 - 2.8 * 0.05)^3 = 1 + 0.2 * 0.86^3 = 1.1272112
  //   g/D = 0.1:  1 + 0.2 * 0.72^3 = 1.0746496
  //   g/D = 0.5:  (1 - 1.4)^3 < 0, so 1
  //   g/D = -0.05: 0.13 + 0.65 phi sqrt(gamma), phi 0.5 = 1.157738
  //   g/D = 0: the mean of that and 1.1272112
  const double T = 0.05, t = 0.025, d = 0.5;
  const double base = 28.0 * std::pow(0.5, 1.2) * T * T;
  const double over = 0.13 + 0.65 * 0.5 * std::sqrt(10.0);
  struct Case {
    double g, qg;
  } const cases[] = {{0.05, 1.1272112}, {0.1, 1.0746496}, {0.5, 1.0},
                     {-0.05, over},     {0.0, 0.5 * (over + 1.1272112)}};
  for (const Case& k : cases) {
    const Caps c = caps(JNTWSDCAP, "K", T, d, k.g, t);
    expect_rel(c.q1 / base, k.qg, 1e-6, "g " + std::to_string(k.g));
  }
}

TEST(JointCapacityFormulas, MslAngleFactorOfKJoints) {
  // First crack with and without the angle factor (NORSOK is the same set
  // without it): their ratio is Qtheta = 1 when thetap <= 4 theta - 1.570795,
  // else (4 theta + 1.9198606 - thetap) / 3.4906556.
  const double T = 0.05, d = 0.5, t = 0.025;
  struct Case {
    double theta, thetap, qtheta;
  } const cases[] = {
      {kCapPi / 2, kCapPi / 2, 1.0},
      {0.5, 0.4, 1.0},  // 0.4 <= 2 - 1.570795
      {0.5, 0.8, (2.0 + 1.9198606 - 0.8) / 3.4906556},
  };
  for (const Case& k : cases) {
    const Caps with = caps(JNTMSLfcra, "K", T, d, 0.1, t, k.theta, k.thetap);
    const Caps without = caps(JNTNORCAP, "K", T, d, 0.1, t, k.theta, k.thetap);
    expect_rel(with.q1 / without.q1, k.qtheta, 1e-6, "thetap " + std::to_string(k.thetap));
  }
  // A Y joint never takes it.
  EXPECT_DOUBLE_EQ(caps(JNTMSLfcra, "Y", T, d, 0.1, t, 0.5, 0.8).q1,
                   caps(JNTNORCAP, "Y", T, d, 0.1, t, 0.5, 0.8).q1);
}

TEST(JointCapacityFormulas, MslLevelsOfAYJoint) {
  // gamma 10, beta 0.5, theta 90 degrees:
  //   mean: Qu1 = 1.27 * 11.4, Qu2 = 17.6 + 42.3 * 0.5, Qu3 = 5.5 * 0.5 sqrt(10),
  //         Qu4 = 4.2 * 10^(0.5 * 0.25)
  //   char: Qu1 = 11.4, Qu2 = 42 * 0.5 - 4.1, Qu3 = 4.5 * 0.5 sqrt(10), Qu4 = 3.2 * 10^0.125
  const double T = 0.05, d = 0.5, t2 = T * T;
  Caps mean;
  int ierr = 0;
  JNTMSL("Y", "mean", 1.0, T, 1.0, d, 0.0, 0.0, kCapPi / 2, 0.0, 0.0, 0.0, 0.0, kCapPi / 2, mean.q1,
         mean.q2, mean.q3, mean.q4, 0, ierr);
  expect_rel(mean.q1, 1.27 * 11.4 * t2, 1e-6, "mean Qu1");
  expect_rel(mean.q2, (17.6 + 21.15) * t2, 1e-6, "mean Qu2");
  expect_rel(mean.q3, 5.5 * 0.5 * std::sqrt(10.0) * t2 * d, 1e-6, "mean Qu3");
  expect_rel(mean.q4, 4.2 * std::pow(10.0, 0.125) * t2 * d, 1e-6, "mean Qu4");
  Caps chr;
  JNTMSL("Y", "char", 1.0, T, 1.0, d, 0.0, 0.0, kCapPi / 2, 0.0, 0.0, 0.0, 0.0, kCapPi / 2, chr.q1,
         chr.q2, chr.q3, chr.q4, 0, ierr);
  expect_rel(chr.q2, (21.0 - 4.1) * t2, 1e-6, "char Qu2");
  expect_rel(chr.q4, 3.2 * std::pow(10.0, 0.125) * t2 * d, 1e-6, "char Qu4");
  EXPECT_EQ(ierr, 0);
}

TEST(JointCapacityFormulas, ApiOverlapStaysBetweenOnceAndThreeTimes) {
  // Older API K joint, gamma 10, beta 0.5, theta 60 degrees: without the
  // overlap term Q1 = Qg (3.4 + 19 * 0.5) T^2 / s with Qg = 1.8 - 0.1 g/T.
  const double T = 0.05, d = 0.5, theta = kCapPi / 3, s = std::sin(theta);
  auto plain = [&](double g) { return (1.8 - 0.1 * g / T) * 12.9 * T * T / s; };
  // Small overlap, thin brace: r1 Q1 s + r2 < Q1, so Q1 itself.
  const Caps small = caps(JNTAPICAP, "K", T, d, -0.001, 0.001, theta, theta);
  expect_rel(small.q1, plain(-0.001), 1e-6, "lower bound");
  // Large overlap, thick brace: the shear term exceeds 3 Q1 (q = 1 - 0.4
  // sin 60 / 0.5 = 0.3072, r1 = 0.599, l2 = 0.4058, r2 = 2 * 1.0 * 0.4058 /
  // sqrt(3) = 0.4686 > 3 * 0.0968).
  const Caps large = caps(JNTAPICAP, "K", T, d, -0.4, 1.0, theta, theta);
  expect_rel(large.q1, 3.0 * plain(-0.4), 1e-6, "upper bound");
  EXPECT_DOUBLE_EQ(large.q2, large.q1);
  // In between (brace wall 0.2): r1 Q1 s + r2 = 0.0580 + 0.0937 itself.
  const double q = 1.0 - 0.4 * s / d;
  const double r1 = (kCapPi - std::acos(q)) / kCapPi;
  const double l2 = 0.4 * std::tan(theta) / 2 + 0.5 * (1 - std::sqrt(1 - 0.25 * (1 - q * q)));
  const Caps mid = caps(JNTAPICAP, "K", T, d, -0.4, 0.2, theta, theta);
  expect_rel(mid.q1, r1 * plain(-0.4) * s + 2 * 0.2 * l2 / std::sqrt(3.0), 1e-5, "overlap term");
  // Bending carries the factor 0.8: Qu3 = 3.4 + 19 beta.
  expect_rel(large.q3, 0.8 * 12.9 * T * T * d / s, 1e-6, "Qu3");
}

TEST(JointCapacityFormulas, NegligibleForceAgainstTheMeanYCapacity) {
  // Q1 = 1.27 (1.9 + 19 beta) T^2 fy / sin(theta): D 1, T 0.05, fy 355,
  // d 0.5, theta 90 degrees: 1.27 * 11.4 * 0.0025 * 355 = 12.849225.
  const double q1 = 1.27 * 11.4 * 0.0025 * 355.0;
  Caps c;
  int ierr = 0;
  JNTMSL("Y", "mean", 1.0, 0.05, 355.0, 0.5, 0.0, 0.0, kCapPi / 2, 0.0, 0.0, 0.0, 0.0, kCapPi / 2, c.q1,
         c.q2, c.q3, c.q4, 0, ierr);
  expect_rel(c.q1, q1, 1e-6, "Q1");
  const double tol = 0.002;
  struct Case {
    double n;
    int flag;
  } const cases[] = {
      {0.0, 1}, {tol * c.q1, 1}, {-tol * c.q1, 1}, {tol * c.q1 * (1 + 1e-9), 0}, {-1.0, 0}};
  for (const Case& k : cases) {
    int flag = -5;
    JNTNEGL(k.n, tol, 1.0, 0.05, 355.0, 0.5, kCapPi / 2, flag, 0, ierr);
    EXPECT_EQ(flag, k.flag) << k.n;
  }
}

TEST(JointCapacityFormulas, UnknownJointTypeLeavesCapacities) {
  TemporaryPrintFile print("jntcap");
  ASSERT_TRUE(print.opened());
  struct Case {
    CapRoutine f;
    const char* header;
    const char* closing;
  } const cases[] = {
      {JNTAPICAP, "JNTAPI", "JNTAPI"},       {JNTMSLfcra, "JNTMSL", "JNTMSL"},
      {JNTMSLchar, "JNTMSL", "JNTMSL"},      {JNTNORCAP, "JNTNORCAP", "JNTNORCAP"},
      {JNTWSDCAP, "JNTNORCAP", "JNTNORCAP"}, {JNTISOCAP, "JNTNORCAP", "JNTNORCAP"},
      {JNTNR3CAP, "JNTNR3CAP", "JNTNORCAP"},
  };
  for (const Case& k : cases) {
    Caps c;
    int ierr = 0;
    k.f("T", 1.0, 0.05, 1.0, 0.5, 0.02, 1.0, 1.0, 0.1, 0.5, 0.02, 1.0, 1.0, c.q1, c.q2, c.q3, c.q4,
        kUnitPrint, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(c.q1, -7.0);
    EXPECT_EQ(c.q4, -7.0);
    EXPECT_EQ(print.text(), std::string("\n  *** ERROR IN ") + k.header +
                                " ***\n      THE JOINT IS NEITHER \"K\" NOR \"Y\" NOR \"X\"\n"
                                "      LEAVING " + k.closing + "\n\n\n\n");
  }
  // JNTMSL at the mean level prints the same block; an unknown level is a
  // failure.
  Caps c;
  int ierr = 0;
  JNTMSL("T", "mean", 1.0, 0.05, 1.0, 0.5, 0.02, 1.0, 1.0, 0.1, 0.5, 0.02, 1.0, 1.0, c.q1, c.q2,
         c.q3, c.q4, kUnitPrint, ierr);
  EXPECT_EQ(print.text(),
            "\n  *** ERROR IN JNTMSL ***\n      THE JOINT IS NEITHER \"K\" NOR \"Y\" NOR \"X\"\n"
            "      LEAVING JNTMSL\n\n\n\n");
  JNTMSL("Y", "best", 1.0, 0.05, 1.0, 0.5, 0.02, 1.0, 1.0, 0.1, 0.5, 0.02, 1.0, 1.0, c.q1, c.q2,
         c.q3, c.q4, kUnitPrint, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(c.q1, -7.0);
  EXPECT_EQ(print.text(), "\n  *** ERROR IN JNTMSL ***\n");
}

TEST(JointTubeUtilities, PolarAngleInFullCircle) {
  struct Case {
    double x, y, angle;
  } const cases[] = {
      {1, 0, 0.0},          {0, 1, kCapPi / 2},  {-1, 0, kCapPi},
      {0, -1, 1.5 * kCapPi},   {1, 1, kCapPi / 4},  {-1, -1, 1.25 * kCapPi},
      {1, -1, 1.75 * kCapPi},
  };
  for (const Case& c : cases) EXPECT_NEAR(Ang_Polar(c.x, c.y), c.angle, 1e-7) << c.x << " " << c.y;
  EXPECT_EQ(Ang_Polar(0, 0), static_cast<double>(-9.9999e23f));
}

TEST(JointTubeUtilities, AnglesWithinToleranceAcrossTheWrap) {
  struct Case {
    double a, b, tol;
    bool within;
  } const cases[] = {
      {0.01, 6.27, 0.05, true},  {6.27, 0.01, 0.05, true}, {0.1, 6.0, 0.05, false},
      {-0.1, 0.1, 1.0, false},   {0.1, -0.1, 1.0, false},  {1.0, 1.04, 0.05, true},
      {1.0, 1.06, 0.05, false},
  };
  for (const Case& c : cases) EXPECT_EQ(Ang_Within(c.a, c.b, c.tol), c.within) << c.a << " " << c.b;
}

TEST(JointTubeUtilities, TubeInertia) {
  EXPECT_EQ(Tube_Inertia(0.5, 0.5), 0.0);
  EXPECT_EQ(Tube_Inertia(0.5, 0.6), 0.0);
  // pi/64 (D^4 - d^4), with the program's pi/64 a little below the exact one.
  EXPECT_NEAR(Tube_Inertia(1.0, 0.9), kCapPi / 64 * (1 - 0.6561), 2e-8);
}

}  // namespace
}  // namespace zanto
