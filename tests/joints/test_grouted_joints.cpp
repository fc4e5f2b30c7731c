// Grouted-joint capacities and the spring characteristics made from them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "joints/grouted_joints.h"
#include "numerics/number_utilities.h"

namespace zanto {
namespace {

struct GrCaps {
  double mi = -1, mo = -1, p = -1, ab = -1;
  int ierr = 0;
};

GrCaps gr_run(const char* rule, const char* type, double d, double theta = 1.5707963267948966) {
  GrCaps c;
  JntGro(rule, type, theta, 1.0, 0.05, d, 0.02, 0.5, 0, c.mi, c.mo, c.p, c.ab, c.ierr);
  return c;
}

TEST(GroutedJoints, CapacitiesOfAPerpendicularBraceAtBetaOneHalf) {
  // beta 0.5, gamma 10, Qbeta 1, U 0.5: P = T^2 Ka Fa with Ka = 12.5 and
  // Fa = 1 - 0.04914 * 10 / 4; Mi = T^2 d 7.5 (1 - 0.07371 * 2.5); Mo the
  // same with Fo = 1 - 0.034398 * 2.5.
  for (const char* type : {"Y ", "K ", "KT", "X "}) {
    const GrCaps c = gr_run("MSL", type, 0.5);
    EXPECT_EQ(c.ierr, 0);
    EXPECT_NEAR(c.p, 0.0274109, 5e-7) << type;
    EXPECT_NEAR(c.mi, 0.00764742, 5e-8) << type;
    EXPECT_NEAR(c.mo, 0.00856880, 5e-8) << type;
    EXPECT_NEAR(c.ab, 1.2 * (0.25 - 0.46 * 0.46) * 3.14159 / 4.0, 1e-6) << type;
    EXPECT_NEAR(c.ab, 0.0361911, 5e-7);
  }
  // X under "ISO": Ko = 1.5 beta tau / sqrt(Qbeta), tau = 0.4.
  const GrCaps iso = gr_run("ISO", "X ", 0.5);
  EXPECT_NEAR(iso.mo, 0.000342752, 5e-10);
  EXPECT_NEAR(iso.mo, 0.0025 * 0.5 * 0.3 * (1.0 - 0.034398 * 2.5), 1e-9);
}

TEST(GroutedJoints, BetaFactorStartsAtTheSinglePrecisionSixTenths) {
  // Ko of a Y brace holds Qbeta: compare with the beta = 0.6 value scaled.
  const GrCaps at = gr_run("MSL", "Y ", 0.6);
  const double ko_unit = at.mo / (0.0025 * 0.6 * 1.5 * 0.6 * 10.0 * (1.0 - 0.034398 * 2.5));
  EXPECT_NEAR(ko_unit, 1.0, 1e-6);
  const GrCaps high = gr_run("MSL", "Y ", 0.8);
  const double qb = high.mo / (0.0025 * 0.8 * 1.5 * 0.8 * 10.0 * (1.0 - 0.034398 * 2.5));
  EXPECT_NEAR(qb, 1.12410, 5e-6);
  EXPECT_NEAR(qb, 0.3 / (0.8 * (1.0 - 0.833 * 0.8)), 1e-6);
}

TEST(GroutedJoints, UnknownRuleOrTypeFailsAndLeavesTheOutputs) {
  for (const auto& [rule, type] : {std::pair{"WSD", "Y "}, std::pair{"MSL", "  "},
                                   std::pair{"MSL", "T "}}) {
    const GrCaps c = gr_run(rule, type, 0.5);
    EXPECT_EQ(c.ierr, -1) << rule << type;
    EXPECT_EQ(c.p, -1.0);
    EXPECT_EQ(c.mo, -1.0);
  }
}

TEST(GroutedJoints, CurvesOfTheJointElementScaledBySurfaceSizes) {
  // Material 1 is the set (axial 2, shear 5, in-plane 3, out-of-plane 4).
  constexpr int kMx = 40;
  std::vector<double> tmapa(6 * kMx, 0.0);
  std::vector<std::int32_t> matyp(6, 0), melmat = {1};
  const double set[6] = {2, 5, 5, 5, 3, 4};
  for (int w = 0; w < 6; ++w) tmapa[w] = set[w];
  double pair = 0.0, s1 = 0.5, s2 = 2.0;
  CPXPAR(pair, s1, s2, 1);
  double ab = 0.01, p = 0.02, mi = 0.003, mo = 0.004;
  const double fyb = 3.0e8, D = 1.5;
  JntGro_Curves(1, fyb, kMx, melmat.data(), tmapa.data(), matyp.data(), pair, ab, p, mi, mo, D);
  EXPECT_DOUBLE_EQ(p, 0.04);
  EXPECT_DOUBLE_EQ(ab, 0.02);
  for (int m : {2, 3, 4, 5}) EXPECT_EQ(matyp[m - 1], 2);
  auto point = [&](int m, int k) {
    const double* r = tmapa.data() + (m - 1) * kMx;
    return std::pair{r[8 + 2 * (k - 1)], r[9 + 2 * (k - 1)]};
  };
  // Axial: tension capacity P fyb at 0.01 D, compression Ab fyb, first
  // yield at r = s1 / s2 = 0.25 of them at 0.001 D; between the two
  // first-yield points the origin, so that no force acts without
  // deformation (eleven points).
  EXPECT_EQ(tmapa[(2 - 1) * kMx + 7], 11.0);
  EXPECT_NEAR(point(2, 8).first, 0.04 * fyb, 1e-3);
  EXPECT_NEAR(point(2, 8).second, 0.01 * D, 1e-9);
  EXPECT_NEAR(point(2, 3).first, -0.02 * fyb, 1e-3);
  EXPECT_NEAR(point(2, 5).first, -0.25 * 0.02 * fyb, 1e-3);
  EXPECT_NEAR(point(2, 5).second, -0.001 * D, 1e-9);
  EXPECT_EQ(point(2, 6), (std::pair{0.0, 0.0}));
  EXPECT_NEAR(point(2, 7).first, 0.25 * 0.04 * fyb, 1e-3);
  EXPECT_NEAR(point(2, 7).second, 0.001 * D, 1e-9);
  // In-plane: 0.25 Fi at a rotation of 0.001, Fi at 0.01.
  EXPECT_NEAR(point(3, 6).first, 0.25 * 0.006 * fyb, 1e-3);
  EXPECT_NEAR(point(3, 6).second, 0.001, 1e-9);
  EXPECT_NEAR(point(3, 7).first, 0.006 * fyb, 1e-3);
  EXPECT_NEAR(point(4, 7).first, 0.008 * fyb, 1e-3);
  // Shear: linear, S = 1000 Fc / D.
  EXPECT_NEAR(point(5, 2).first, 1000.0 * 0.02 * fyb / D, 1e-3);
  EXPECT_EQ(point(5, 2).second, 1.0);
}

}  // namespace
}  // namespace zanto
