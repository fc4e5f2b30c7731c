// The wind loads of a load case on the beams: the end intensities of a pipe
// in a constant wind against 1/2 rho Cd D V^2, their increments against the
// last totals (a beam that drops below the lowest wind height gets the
// increment that removes its load), the base shear and overturning moment
// about height 0, the lowest wind height, the per-blade sums and names,
// and the blade-tip clearance of a rotor.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "loads/environment/wind_ice_case_loads.h"
#include "support/named_work_array.h"

namespace zanto {
namespace {

// A beam along global z: local x = global z, local y = global x.
constexpr double kCaseAlongZ[9] = {0, 1, 0, 0, 0, 1, 1, 0, 0};
constexpr double kCaseRho = 1.25, kCaseCd = 0.9, kCaseD = 0.5, kCaseV = 20.0;

// One pipe beam from (0, 0, z1) to (0, 0, z2) under a constant wind
// (load type 21, sub-type -1) of kCaseV along global x.
struct WindCase {
  NamedWorkArray w{40000, 0};
  std::vector<double> record;
  double rinc[12] = {}, dinc[6] = {};
  WindCase(double z1, double z2, double datum, double lowest, double surlev) {
    w.book<std::int32_t>("MNPC", {1, 2});
    w.book<std::int32_t>("MPMNPC", {1, 3});
    w.book<std::int32_t>("MELTYP", {15});
    w.book<std::int32_t>("MELECC", {0, 0});
    w.book<double>("TCOORD", {0, 0, z1, 0, 0, z2});
    w.book<double>("TROT", std::vector<double>(kCaseAlongZ, kCaseAlongZ + 9));
    const std::vector<double> pipe = {1, kCaseD, kCaseD, 0, 1, 0, 0, 0, kCaseCd};
    w.book<double>("ELMCOEFF", pipe);
    w.put("MxCoefPr", int(pipe.size()));
    w.put("iWinMax", 1);
    w.put_real("SurLev", surlev);
    record = {21, -1, kCaseV, 0, 0, datum, lowest, kCaseRho, 0, 10, 0};
    w.book<double>("WILOPR", record);
  }
  int run(double time) {
    const std::int32_t list[1] = {1};
    int ierr = 0;
    Load_Wind(w.iw(), w.rw(), w.reals("WILOPR"), list, 1, rinc, dinc, 2, 1, 0.0, time, 0, 0,
              ierr);
    w.put("jWiLoCou", w.get("jWiLoCou") + 1);
    return ierr;
  }
};

TEST(WindCaseLoads, PipeInConstantWindGetsHalfRhoCdDVSquaredAndItsBaseShear) {
  // Beam of length 10 from z 1 to 11: intensity q = 1/2 rho Cd D V^2 at
  // both ends, base shear q L, overturning moment about height 0 q L 6.
  WindCase c(1.0, 11.0, 0.0, 0.0, 0.0);
  ASSERT_EQ(c.run(1.0), 0);
  const double q = 0.5 * kCaseRho * kCaseCd * kCaseD * kCaseV * kCaseV;
  EXPECT_NEAR(c.dinc[0], q, 1e-9);
  EXPECT_NEAR(c.dinc[3], q, 1e-9);
  for (int k : {1, 2, 4, 5}) EXPECT_NEAR(c.dinc[k], 0.0, 1e-12);
  EXPECT_NEAR(c.w.get_real("BSHWinLo"), q * 10.0, 1e-5 * q * 10.0);
  EXPECT_NEAR(c.w.get_real("OVTWinLo"), q * 10.0 * 6.0, 1e-5 * q * 60.0);
  EXPECT_EQ(c.w.get_real("DirWinLo"), 0.0);
  // The same wind again: no increment.
  ASSERT_EQ(c.run(2.0), 0);
  for (double d : c.dinc) EXPECT_NEAR(d, 0.0, 1e-12);
}

TEST(WindCaseLoads, BeamBelowTheLowestWindHeightGetsTheIncrementThatRemovesItsLoad) {
  WindCase c(1.0, 11.0, 0.0, 0.0, 0.0);
  ASSERT_EQ(c.run(1.0), 0);
  const double q = c.dinc[0];
  ASSERT_GT(q, 0.0);
  // The wind now starts 20 above the datum: both ends lie below it.
  c.w.reals("WILOPR")[6] = 20.0;
  ASSERT_EQ(c.run(2.0), 0);
  EXPECT_NEAR(c.dinc[0], -q, 1e-12);
  EXPECT_NEAR(c.dinc[3], -q, 1e-12);
  EXPECT_EQ(c.w.get_real("BSHWinLo"), 0.0);
}

TEST(WindCaseLoads, LowestWindHeightIsTheRecordsOrTheSurfaceLevel) {
  struct Case {
    double surlev, datum, lowest, expected;
  } cases[] = {
      {0.0, -5.0, 2.0, 0.0},     // datum + lowest -3 below the surface
      {-10.0, -5.0, 2.0, -3.0},  // the record's when above the surface
      {0.0, 5.0, 2.0, 7.0},
  };
  for (const Case& k : cases) {
    WindCase c(1.0, 11.0, k.datum, k.lowest, k.surlev);
    ASSERT_EQ(c.run(1.0), 0);
    EXPECT_EQ(c.w.get_real("WindLowZ"), k.expected) << k.surlev << " " << k.datum;
  }
}

TEST(WindCaseLoads, WindCaseWithoutCoefficientTablesRunsWithoutLoad) {
  // No coefficient records at all (MxCoefPr 0): the wind case runs and
  // loads nothing.
  WindCase c(1.0, 11.0, 0.0, 0.0, 0.0);
  c.w.put("MxCoefPr", 0);
  ASSERT_EQ(c.run(1.0), 0);
  for (double d : c.dinc) EXPECT_EQ(d, 0.0);
  EXPECT_EQ(c.w.get_real("BSHWinLo"), 0.0);
}

TEST(WindCaseLoads, ReynoldsDragOfPipesNeedsNoRotor) {
  // iReDepCd 1 without a rotor: the pipe's single drag value becomes that
  // of a cylinder at Re = V D / nu, nu interpolated at rho 1.25 between
  // 1.205 (1.511e-5) and 1.293 (1.33e-5); Re about 7e5 lies in the range
  // Cd = 10^(0.2557 log10 Re - 1.7109).
  WindCase c(1.0, 11.0, 0.0, 0.0, 0.0);
  c.w.put("iReDepCd", 1);
  ASSERT_EQ(c.run(1.0), 0);
  const double r0 = double(1.205f), r1 = double(1.293f);
  const double nu = 1.511e-5 + (kCaseRho - r0) / (r1 - r0) * (1.33e-5 - 1.511e-5);
  const double re = kCaseV * kCaseD / nu;
  const double cd = std::pow(10.0, 0.2557 * std::log10(re) - 1.7109);
  EXPECT_NEAR(c.w.reals("ELMCOEFF")[8], cd, 1e-9);
  EXPECT_NEAR(c.dinc[0], 0.5 * kCaseRho * cd * kCaseD * kCaseV * kCaseV, 1e-6);
}

TEST(WindCaseLoads, UnknownGoverningTypeIsRefused) {
  WindCase c(1.0, 11.0, 0.0, 0.0, 0.0);
  c.w.reals("WILOPR")[0] = 22;
  EXPECT_EQ(c.run(1.0), -1);
}

TEST(WindCaseLoads, BladeSumsAreNamedPerBladeWithAStarAboveNine) {
  // The beam is element 1 of blade 10; its record has drag 2, lift 3 per
  // length and r/R 0.5: Lift 3 L, Drag 2 L, LMHU 0.5 * 3 L (L = 10).
  WindCase c(1.0, 11.0, 0.0, 0.0, 0.0);
  c.w.put("nBlade", 10);
  c.w.put("nBladElm", 1);
  c.w.book<std::int32_t>("MBLADE", {10, 1, 0, 0, 0});
  c.w.book<std::int32_t>("MPMBLADE", {1, 6});
  c.w.book<std::int32_t>("MPTBLADE", {1, 101});
  std::vector<double> tb(100, 0.0);
  tb[1] = 0.5, tb[9] = 2.0, tb[10] = 3.0;
  c.w.book<double>("TBLADE", tb);
  ASSERT_EQ(c.run(1.0), 0);
  EXPECT_FLOAT_EQ(c.w.get_real("Bl*_Lift"), 30.0);
  EXPECT_FLOAT_EQ(c.w.get_real("Bl*_Drag"), 20.0);
  EXPECT_FLOAT_EQ(c.w.get_real("Bl*_LMHU"), 15.0);
  EXPECT_EQ(c.w.get_real("Bl1_Lift"), 0.0);
}

TEST(WindCaseLoads, RotorGetsItsHubWindAndTheTipClearanceOfItsOneBlade) {
  // Tower 1-2 up to z 50, shaft 2-3 pointing upwind (-x) 5 m, one blade
  // 3-4 hanging down to z 20: its tip lies 5 m from the tower axis, the
  // tower diameter is 4, so the clearance is 3. The blades the rotor does
  // not have read 999.
  NamedWorkArray w{40000, 0};
  w.book<std::int32_t>("MNPC", {1, 2, 2, 3, 3, 4});
  w.book<std::int32_t>("MPMNPC", {1, 3, 5, 7});
  w.book<std::int32_t>("MELTYP", {15, 15, 15});
  w.book<std::int32_t>("MELECC", {0, 0, 0, 0, 0, 0});
  w.book<std::int32_t>("MNPEX", {1, 2, 3, 4});
  w.book<double>("TCOORD", {0, 0, 0, 0, 0, 50, -5, 0, 50, -5, 0, 20});
  std::vector<double> trot(kCaseAlongZ, kCaseAlongZ + 9);
  for (double v : {-1, 0, 0, 0, 1, 0, 0, 0, -1}) trot.push_back(v);
  for (double v : {0, 1, 0, 0, 0, -1, -1, 0, 0}) trot.push_back(v);
  w.book<double>("TROT", trot);
  std::vector<double> coef;
  for (int e = 0; e < 3; ++e)
    for (double v : {1.0, kCaseD, kCaseD, 0.0, 1.0, 0.0, 0.0, 0.0, kCaseCd}) coef.push_back(v);
  w.book<double>("ELMCOEFF", coef);
  w.put("MxCoefPr", 9);
  std::vector<double> mill(50, 0.0);
  mill[0] = 50;
  mill[6] = 50;           // tower axis (0, 0, 0) - (0, 0, 50)
  mill[9] = 4.0;          // tower diameter
  mill[11] = 2;           // shaft element
  mill[12] = 3;           // hub node ID
  mill[13] = 1;           // reference blade element of blade 1
  w.book<double>("WMILLDAT", mill);
  w.put("nBlade", 1);
  w.put("nBladElm", 1);
  w.book<std::int32_t>("MBLADE", {1, 3, 0, 0, 0});
  w.book<std::int32_t>("MPMBLADE", {1, 6});
  w.book<std::int32_t>("MPTBLADE", {1, 101});
  w.book<std::int32_t>("MEL2BLAD", {0, 0, 1});
  std::vector<double> tb(100, 0.0);
  tb[0] = 30.0, tb[2] = 1.0;  // radius, r/R of the tip element
  w.book<double>("TBLADE", tb);
  w.book<double>("WILOPR", {21, -1, kCaseV, 0, 0, 0, 0, kCaseRho, 0, 10, 0});
  const std::int32_t list[1] = {1};
  double rinc[24], dinc[18];
  int ierr = 0;
  Load_Wind(w.iw(), w.rw(), w.reals("WILOPR"), list, 1, rinc, dinc, 4, 3, 0.0, 1.0, 0, 0, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_FLOAT_EQ(w.get_real("Bl1TipCl"), 3.0);
  EXPECT_FLOAT_EQ(w.get_real("Bl2TipCl"), 999.0);
  EXPECT_FLOAT_EQ(w.get_real("Bl3TipCl"), 999.0);
  EXPECT_FLOAT_EQ(w.get_real("TipClear"), 3.0);
  // The hub wind speed from the wind at the hub node.
  EXPECT_DOUBLE_EQ(w.reals("WMILLDAT")[32], kCaseV);
  // The tower is loaded by the wind across it.
  const double q = 0.5 * kCaseRho * kCaseCd * kCaseD * kCaseV * kCaseV;
  EXPECT_NEAR(dinc[0], q, 1e-9);
}

TEST(BladeResults, TowerDistanceAndTipClearanceOfEachBlade) {
  const double A[3] = {0, 0, 0}, B[3] = {0, 0, 10};
  const double P[3] = {3, 4, 5}, above[3] = {3, 4, 11};
  EXPECT_DOUBLE_EQ(Tip_TowerDist(P, A, B, 2.0), 4.0);
  EXPECT_DOUBLE_EQ(Tip_TowerDist(above, A, B, 2.0), -1e6);

  // Blade 1: elements 1 (r/R 0.5) and 2 (r/R 1.0, tip node 3 at (3, 4, 5));
  // blade 2: element 3 whose tip node 4 lies above the tower: the
  // clearance of its last record's word 1 (7.5).
  const std::int32_t mblade[] = {1, 1, 0, 0, 0, 1, 2, 0, 0, 0, 2, 3, 0, 0, 0};
  const std::int32_t mpmblade[] = {1, 6, 11, 16};
  const std::int32_t mptblade[] = {1, 101, 201, 301};
  std::vector<double> tblade(300, 0.0);
  tblade[2] = 0.5, tblade[102] = 1.0, tblade[202] = 1.0, tblade[200] = 7.5;
  const std::int32_t mnpc[] = {1, 2, 2, 3, 1, 4};
  const std::int32_t mpmnpc[] = {1, 3, 5, 7};
  const double tcoord[] = {0, 0, 0, 1, 1, 1, 3, 4, 5, 0, 0, 20};
  // Entries beyond the blades hold rubbish that must not be taken.
  double R[4] = {-5, -5, -5, -5};
  Blade_TipClear(2, mblade, mpmblade, 3, tblade.data(), mptblade, tcoord, mpmnpc, mnpc, A, B,
                 2.0, R);
  EXPECT_DOUBLE_EQ(R[0], 4.0);
  EXPECT_DOUBLE_EQ(R[1], 7.5);
  EXPECT_DOUBLE_EQ(R[2], 4.0);
  EXPECT_EQ(R[3], -5.0);
  // A blade without elements: 999.
  Blade_TipClear(3, mblade, mpmblade, 3, tblade.data(), mptblade, tcoord, mpmnpc, mnpc, A, B,
                 2.0, R);
  EXPECT_EQ(R[2], 999.0);
  EXPECT_DOUBLE_EQ(R[3], 4.0);
}

TEST(BladeResults, LoadSumsWithTheirLeverFromTheRoot) {
  // Blade 1 of two elements on the x axis: 0-2 and 2-5, the root element
  // being the first. h = distance from the root's first node + L/2: 1 and
  // 3.5. Lift 1 per length, drag 2, r/R 0.2 and 0.8.
  const std::int32_t mblade[] = {1, 1, 0, 0, 0, 1, 2, 1, 0, 0};
  const std::int32_t mpmblade[] = {1, 6, 11};
  const std::int32_t mptblade[] = {1, 101, 201};
  std::vector<double> tb(200, 0.0);
  tb[1] = 0.2, tb[9] = 2.0, tb[10] = 1.0;
  tb[101] = 0.8, tb[109] = 2.0, tb[110] = 1.0;
  const std::int32_t mnpc[] = {1, 2, 2, 3};
  const std::int32_t mpmnpc[] = {1, 3, 5};
  const double tcoord[] = {0, 0, 0, 2, 0, 0, 5, 0, 0};
  double s[6];
  Blade_LoadSum(1, mblade, mpmblade, 2, tb.data(), mptblade, tcoord, mpmnpc, mnpc, s);
  EXPECT_DOUBLE_EQ(s[0], 5.0);                        // lift 1 (2 + 3)
  EXPECT_DOUBLE_EQ(s[1], 10.0);                       // drag 2 (2 + 3)
  EXPECT_DOUBLE_EQ(s[2], 1.0 * 2 + 3.5 * 3);          // lift moment
  EXPECT_DOUBLE_EQ(s[3], 2.0 * (1.0 * 2 + 3.5 * 3));  // drag moment
  EXPECT_DOUBLE_EQ(s[4], 0.2 * 2 + 0.8 * 3);
  EXPECT_DOUBLE_EQ(s[5], 2.0 * (0.2 * 2 + 0.8 * 3));
  Blade_LoadSum(2, mblade, mpmblade, 2, tb.data(), mptblade, tcoord, mpmnpc, mnpc, s);
  for (double v : s) EXPECT_EQ(v, 0.0);
}

TEST(BladeResults, TwistIsTheFourthEndDisplacement) {
  std::vector<double> ul(24, 0.0);
  ul[12 + 6 + 3] = 0.25;
  EXPECT_EQ(UL_Twist(2, 2, ul.data()), 0.25);
}

}  // namespace
}  // namespace zanto
