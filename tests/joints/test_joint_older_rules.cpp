// Joint type and gap of a brace among the braces of its joint, the gap the
// user gives per joint node and brace, and the capacities of the older
// "API" and "DoE" joint rules.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "joints/joint_older_rules.h"

namespace zanto {
namespace {

constexpr double kOrPi = 3.141592653589793;
constexpr double kOrNoNeighbour = 1.0000000200408773e+20;

// A joint of braces of diameter 0.5 (elements 1.., geometry rows of three
// words: inner diameter, diameter, wall), on a chord of diameter 1.
struct OrJoint {
  std::vector<std::int32_t> melgeo, braces;
  std::vector<double> tcrgeo, theta, xbr;
  std::vector<std::int32_t> gaps;
  void add(double theta_deg, double x, double y, double z) {
    const int e = static_cast<int>(melgeo.size()) + 1;
    melgeo.push_back(e);
    tcrgeo.insert(tcrgeo.end(), {0.46, 0.5, 0.02});
    braces.insert(braces.end(), {e, 100 + e});
    theta.push_back(theta_deg * kOrPi / 180.0);
    xbr.insert(xbr.end(), {x, y, z});
  }
  void gap(double g, int node, int element) {
    gaps.insert(gaps.end(), {static_cast<std::int32_t>(std::lround(g * 1e6)), node, element});
  }
  std::pair<std::string, double> classify(int i) const {
    std::string type = "??";
    double g = 0.0;
    JNTKYX(type, g, static_cast<int>(theta.size()), i, 3, melgeo.data(), tcrgeo.data(),
           braces.data(), theta.data(), xbr.data(), gaps.data(),
           static_cast<int>(gaps.size() / 3), 7, 1.0);
    return {type, g};
  }
};

TEST(JointOlderRules, SingleBraceIsYWithoutNeighbour) {
  OrJoint j;
  j.add(0.0, 0.0, 0.0, 0.5);
  const auto [type, g] = j.classify(1);
  EXPECT_EQ(type, "Y ");
  EXPECT_EQ(g, kOrNoNeighbour);
}

TEST(JointOlderRules, TwoMirrorBracesOutOfPlaneAreXAboveFortyFiveDegrees) {
  // Angle to the chord 60 degrees: theta 30 degrees from the chord normal.
  struct Case {
    double chord_angle;
    const char* type;
  } cases[] = {{60.0, "X "}, {40.0, "Y "}};
  for (const Case& c : cases) {
    OrJoint j;
    j.add(90.0 - c.chord_angle, 0.0, 0.0, 0.5);
    j.add(-(90.0 - c.chord_angle), 0.0, 0.5, 0.0);
    EXPECT_EQ(j.classify(1).first, c.type) << c.chord_angle;
  }
}

TEST(JointOlderRules, InPlaneNeighboursGiveKTypesAndTheNearestGap) {
  // Perpendicular braces of diameter 0.5 along the chord at x = 0, 1, 2.5.
  OrJoint j;
  j.add(0.0, 0.0, 0.0, 0.5);
  j.add(0.0, 1.0, 0.0, 0.5);
  j.add(0.0, 2.5, 0.0, 0.5);
  const auto [t1, g1] = j.classify(1);
  EXPECT_EQ(t1, "K2");
  // Footprint edges 0.25 from each axis: 1.0 - 0.5.
  EXPECT_NEAR(g1, 0.5, 1e-12);
  const auto [t3, g3] = j.classify(3);
  EXPECT_EQ(t3, "K2");
  EXPECT_NEAR(g3, 1.0, 1e-12);
  OrJoint two;
  two.add(0.0, 0.0, 0.0, 0.5);
  two.add(20.0, 1.0, 0.0, 0.5);
  EXPECT_EQ(two.classify(1).first, "K1");
}

TEST(JointOlderRules, ThreeOrMoreNeighboursGiveK2WhateverCameBefore) {
  OrJoint j;
  for (int k = 0; k < 4; ++k) j.add(0.0, 1.0 * k, 0.0, 0.5);
  EXPECT_EQ(j.classify(2).first, "K2");
  EXPECT_EQ(j.classify(1).first, "K2");
}

TEST(JointOlderRules, UserGapAboveMinusThousandReplacesTheComputedOne) {
  struct Case {
    double given;
    double expected;
  } cases[] = {{-1000.0, kOrNoNeighbour}, {-999.0, -999.0}, {0.125, 0.125}};
  for (const Case& c : cases) {
    OrJoint j;
    j.add(0.0, 0.0, 0.0, 0.5);
    j.gap(c.given, 7, 1);
    EXPECT_DOUBLE_EQ(j.classify(1).second, c.expected) << c.given;
  }
}

TEST(JointOlderRules, GapTableLookupOrder) {
  auto entry = [](double g, int n, int e) {
    return std::vector<std::int32_t>{static_cast<std::int32_t>(std::lround(g * 1e6)), n, e};
  };
  auto table = [](std::initializer_list<std::vector<std::int32_t>> rows) {
    std::vector<std::int32_t> t;
    for (const auto& r : rows) t.insert(t.end(), r.begin(), r.end());
    return t;
  };
  const auto t = table({entry(0.3, 0, 0), entry(0.2, 7, 0), entry(0.1, 7, 4), entry(0.4, 7, 0)});
  EXPECT_DOUBLE_EQ(GTPAIR(7, 4, t.data(), 4), 0.1);
  EXPECT_DOUBLE_EQ(GTPAIR(7, 5, t.data(), 4), 0.4);
  EXPECT_DOUBLE_EQ(GTPAIR(8, 5, t.data(), 4), 0.3);
  const auto global_absent = table({entry(-1000.0, 0, 0)});
  EXPECT_DOUBLE_EQ(GTPAIR(8, 5, global_absent.data(), 1), -9999.9);
  EXPECT_DOUBLE_EQ(GTPAIR(8, 5, nullptr, 0), -9999.9);
}

struct OrCaps {
  double mi = 0, mo = 0, p = 0;
};

OrCaps or_api(const char* type, double g, double theta, double D, double T, double d, double t) {
  OrCaps c;
  int ierr = 0;
  JNTAPI(type, g, theta, D, T, d, t, c.mi, c.mo, c.p, 0, ierr);
  EXPECT_EQ(ierr, 0);
  return c;
}

TEST(JointOlderRules, ApiGapFactorSwitchesItsFormulaAtGammaTwenty) {
  // The ratio of the K to the Y axial capacity is the gap factor Qg.
  const double D = 1.0, G = 0.1, d = 0.5, t = 0.02;
  for (double gamma : {20.0, 20.01}) {
    const double T = D / (2.0 * gamma);
    const double qg = or_api("K1", G, 0.0, D, T, d, t).p / or_api("Y ", G, 0.0, D, T, d, t).p;
    const double expected = gamma <= 20.0 ? 1.8 - 0.1 * G / T : 1.8 - 4.0 * G / D;
    EXPECT_NEAR(qg, expected, 1e-6) << gamma;
    // At 20.01 the two formulas differ by 2e-4, well above the tolerance.
  }
  // A large gap: Qg = 1.
  const double T = 0.025;
  EXPECT_NEAR(or_api("K1", 5.0, 0.0, D, T, d, t).p / or_api("Y ", 5.0, 0.0, D, T, d, t).p, 1.0,
              1e-12);
}

TEST(JointOlderRules, ApiBetaFactorStartsAboveSixTenths) {
  // MO = Qf,op 0.8 d (3.4 + 7 beta) Qbeta T^2 for a perpendicular brace.
  const double D = 1.0, T = 0.025, t = 0.02, gamma = 20.0;
  for (double beta : {0.6, 0.61}) {
    const double d = beta * D;
    const OrCaps c = or_api("Y ", 1e20, 0.0, D, T, d, t);
    const double qf = 1.0 - 0.021 * gamma / 4.0;
    const double qbeta = beta > 0.6000000238418579 ? 0.3 / (beta * (1.0 - 0.833 * beta)) : 1.0;
    EXPECT_NEAR(c.mo / (qf * 0.8 * d * (3.4 + 7.0 * beta) * T * T), qbeta, 1e-6) << beta;
  }
}

TEST(JointOlderRules, ApiOverlapRaisesOnlyTheAxialCapacityUpToThreeTimes) {
  const double D = 1.0, T = 0.025, d = 0.5, t = 0.02;
  const OrCaps zero = or_api("K1", 0.0, 0.3, D, T, d, t);
  const OrCaps lap = or_api("K1", -0.05, 0.3, D, T, d, t);
  EXPECT_GE(lap.p, zero.p);
  EXPECT_LE(lap.p, 3.0 * zero.p);
  EXPECT_DOUBLE_EQ(lap.mi, zero.mi);
  EXPECT_DOUBLE_EQ(lap.mo, zero.mo);
}

TEST(JointOlderRules, DoeNegativeGapGivesTheZeroGapCapacitiesAndZeroGap) {
  const double D = 1.0, T = 0.025, d = 0.5;
  OrCaps zero, lap;
  double g0 = 0.0, g = -0.05;
  int ierr = 0;
  JNTDOE("K1", g0, 0.2, D, T, d, zero.mi, zero.mo, zero.p, 0, ierr);
  JNTDOE("K1", g, 0.2, D, T, d, lap.mi, lap.mo, lap.p, 0, ierr);
  EXPECT_EQ(g, 0.0);
  EXPECT_DOUBLE_EQ(lap.p, zero.p);
  EXPECT_DOUBLE_EQ(lap.mi, zero.mi);
  EXPECT_DOUBLE_EQ(lap.mo, zero.mo);
  // Y joint at a perpendicular brace (s = 1, k = 1), beta 0.5, gamma 20:
  // P = (2 + 20 beta) Qf,ax T^2 with Qf,ax = 1 - 0.03 * 1.638 * 20 / 4.
  OrCaps y;
  double gy = 1e20;
  JNTDOE("Y ", gy, 0.0, D, T, d, y.mi, y.mo, y.p, 0, ierr);
  EXPECT_NEAR(y.p, 12.0 * (1.0 - 0.03 * 1.638 * 5.0) * T * T, 1e-8);
  EXPECT_EQ(ierr, 0);
}

}  // namespace
}  // namespace zanto
