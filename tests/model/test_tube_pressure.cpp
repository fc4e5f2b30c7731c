#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/tube_pressure.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;
using R = std::vector<double>;
constexpr int kRe = 20, kTubePressureMat = 83, kTubePressureGeo = 20;

class TubePressure : public TerminalTest {
 protected:
  // One vertical element from z1 to z2; sea surface 0, bottom -100.
  struct Run {
    int flag;
    double r15, r16;
    int ierr;
  };
  Run run(double z1, double z2, int type = 15, int gtype = 1, double rho = 1025,
          double wall = 0.02) {
    const R x = {0, 0, z1, 0, 0, z2};
    const I mnpc = {1, 2}, mp = {1, 3}, melecc = {0, 0}, meltyp = {type}, melgeo = {1},
            mgetyp = {gtype}, melmat = {1};
    I melprs = {1};
    R relpa(kRe, 9.0), tmapa(kTubePressureMat, 0.0), tgepa(kTubePressureGeo, 0.0), ecc(9, 0.0);
    tmapa[0] = 2.1e11, tmapa[1] = 0.3;
    tgepa[9] = 1.0, tgepa[10] = wall;
    const R sea = {0.0, -100.0, rho, 9.81};
    int ierr = 0;
    EXTPR1(meltyp.data(), melgeo.data(), mgetyp.data(), melecc.data(), melmat.data(),
           melprs.data(), mp.data(), mnpc.data(), kRe, kTubePressureMat, kTubePressureGeo, ecc.data(), x.data(),
           relpa.data(), tmapa.data(), tgepa.data(), sea.data(), 1, 6, ierr);
    return {melprs[0], relpa[14], relpa[15], ierr};
  }
  static double pcr(double wall) { return 2 * 2.1e11 * wall * wall * wall / (1 - 0.09); }
};

TEST_F(TubePressure, EndPressuresAsFractionsOfTheBucklingPressure) {
  const double pc = pcr(0.02);
  struct Case {
    double z1, z2;
    int flag;
    double r1, r2;
  };
  const Case cases[] = {
      {5, 10, 0, 0, 0},                                          // above the water
      {-20, 5, 1, 20 * 9.81 * 1025 / pc, 0},                     // crossing the surface
      {-100, -50, 1, 100 * 9.81 * 1025 / pc, 50 * 9.81 * 1025 / pc},  // on the bottom
      {-100.0005, -90, 1, 100.0005 * 9.81 * 1025 / pc, 90 * 9.81 * 1025 / pc},
      {-101, -90, 1, 0, 90 * 9.81 * 1025 / pc},                  // below the bottom band
      {-10, 0.0005, 1, 10 * 9.81 * 1025 / pc, 0},                // just above the surface
  };
  for (const Case& c : cases) {
    const Run r = run(c.z1, c.z2);
    EXPECT_EQ(r.ierr, 0) << c.z1;
    EXPECT_EQ(r.flag, c.flag) << c.z1;
    EXPECT_NEAR(r.r15, c.r1, 1e-12) << c.z1;
    EXPECT_NEAR(r.r16, c.r2, 1e-12) << c.z1;
  }
  EXPECT_EQ(printed(), "");
  // A very slender tube reaches its buckling pressure.
  const Run slender = run(-100, -90, 15, 1, 1025, 0.0001);
  EXPECT_EQ(slender.r15, 1.0);
  EXPECT_EQ(slender.r16, 1.0);
}

TEST_F(TubePressure, OtherElementsLoseTheirFlag) {
  for (const auto& [type, gtype] : {std::pair{15, 2}, std::pair{18, 1}}) {
    const Run r = run(-20, -10, type, gtype);
    EXPECT_EQ(r.flag, 0);
    EXPECT_EQ(r.r15, 0.0);
    EXPECT_EQ(r.r16, 0.0);
  }
}

TEST_F(TubePressure, NegativeDensityIsAnError) {
  const Run r = run(-20, -10, 15, 1, -1025);
  EXPECT_EQ(r.ierr, -1);
  EXPECT_EQ(printed(),
            "*** ERROR IN EXTPR2 ***\n   Negative pressure on tube detected    \n"
            "   Element number                        :          1\n*** ERROR IN EXTPR1 ***\n"
            "   Detected in return from EXTPR2                 1\n");
}

}  // namespace
}  // namespace zanto
