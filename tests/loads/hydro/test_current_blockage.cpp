// Current blockage factors computed from a frame of four vertical legs
// against the hand-computed factor 1 / (1 + sum(Cd A) / (4 A_frame)).
#include <gtest/gtest.h>

#include <vector>

#include "loads/hydro/current_blockage.h"

namespace zanto {
namespace {

// Legs of diameter 1 (Cd 0.7) at the corners of a 20 m square, from the
// seabed at -30 to 12 above the still-water level.
std::vector<BlockageBeam> legs() {
  std::vector<BlockageBeam> b;
  for (double x : {0.0, 20.0}) {
    for (double y : {0.0, 20.0}) {
      BlockageBeam l;
      l.p1[0] = l.p2[0] = x;
      l.p1[1] = l.p2[1] = y;
      l.p1[2] = -30.0, l.p2[2] = 12.0;
      l.radius = 0.5, l.cd = 0.7;
      b.push_back(l);
    }
  }
  return b;
}

TEST(CurrentBlockage, FourLegs) {
  std::vector<double> zmid(20);
  const double dz = 1.5;
  for (int i = 0; i < 20; ++i) zmid[i] = -(i + 0.5) * dz;
  // Wet length 30 of each leg, across the flow: A = 2 r 30 = 30; the frame
  // spans y from -0.5 to 20.5 in each layer: A_frame = 21 dz.
  const double expected = 1.0 / (1.0 + 4 * 0.7 * 30.0 / (4.0 * 20 * 21.0 * dz));
  for (int code : {2, 3}) {
    std::vector<BlockageBeam> b = legs();
    std::vector<double> factor, frontal;
    int ierr = 0;
    CurrBlock_API(b, 0.0, code, -30.0, zmid, dz, factor, frontal, 0, ierr);
    ASSERT_EQ(ierr, 0);
    EXPECT_NEAR(b[0].area, 30.0, 1e-12);
    EXPECT_NEAR(frontal[7], 21.0 * dz, 1e-12);
    for (double f : factor) EXPECT_NEAR(f, expected, 1e-12) << code;
  }
  // Along the diagonal the legs overlap in part: the extent is the
  // diagonal's projection plus one diameter.
  std::vector<BlockageBeam> b = legs();
  EXPECT_NEAR(CurrBlock_Frontal(b, 0.7853981633974483, -5.0, 1.0), 20.0 * 1.4142135623730951 + 1.0,
              1e-9);
  // A leg wholly above the water has no area.
  b[0].p1[2] = 1.0;
  std::vector<double> factor, frontal;
  int ierr = 0;
  CurrBlock_API(b, 0.0, 2, -30.0, zmid, dz, factor, frontal, 0, ierr);
  EXPECT_EQ(b[0].area, 0.0);
  // A dense frame: the factor below 0.7 is refused.
  b = legs();
  for (BlockageBeam& l : b) l.radius = 8.0, l.cd = 2.0;
  CurrBlock_API(b, 0.0, 2, -30.0, zmid, dz, factor, frontal, 0, ierr);
  EXPECT_EQ(ierr, -1);
}

}  // namespace
}  // namespace zanto
