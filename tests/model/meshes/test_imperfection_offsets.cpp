// Imperfection offsets of a member: shapes in member axes and the point
// moved in global axes.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/meshes/imperfection_offsets.h"
#include "platform/units.h"

namespace zanto {
namespace {

TEST(ImperfectionOffsets, BowAlongTheDirectionAngle) {
  // Member axes: local x = global y, local y = global z, local z = global x.
  const double t[9] = {0, 0, 1, 1, 0, 0, 0, 1, 0};
  struct Case {
    double angle, s;
    std::vector<double> move;  // global, to within the system's pi of 3.14159
  };
  const Case cases[] = {
      {180, 0.5, {0.01, 0, 0}},   // along local +z
      {90, 0.5, {0, 0, 0.01}},    // along local +y
      {0, 0.5, {-0.01, 0, 0}},    // along local -z
      {180, 0.0, {0, 0, 0}},      // the ends stay
  };
  for (const Case& c : cases) {
    std::vector<double> p = {1, 2, 3};
    int ierr = 0;
    IMPCOO(0, c.angle, 0.001, 10.0, c.s, p.data(), t, kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, 0);
    for (int j = 0; j < 3; ++j)
      EXPECT_NEAR(p[j], (j + 1) + c.move[j], 1e-7) << c.angle << " " << c.s;
    // Exactly: w = A L sin(pi s), local (0, -w sin th, w cos th), th =
    // (angle - 180) pi / 180, and global = (local z, local x, local y).
    const double w = 0.001 * 10.0 * std::sin(3.14159 * c.s);
    const double th = (c.angle - 180.0) * 3.14159 / 180.0;
    EXPECT_NEAR(p[0], 1 + w * std::cos(th), 1e-15);
    EXPECT_NEAR(p[2], 3 - w * std::sin(th), 1e-15);
    EXPECT_EQ(p[1], 2.0);
  }
}

TEST(ImperfectionOffsets, ShapesInMemberAxes) {
  const double a = 0.002, len = 10.0, s = 0.3;
  double off[3];
  ImpShape(1, 180, a, len, s, off);
  EXPECT_NEAR(off[2], a * len * (std::sin(3.14159 * s) - std::sin(6.28318 * s)), 1e-15);
  ImpShape(2, 180, a, len, s, off);
  EXPECT_NEAR(off[2], a * len * (std::sin(3.14159 * s) + std::sin(6.28318 * s)), 1e-15);
  EXPECT_EQ(off[0], 0.0);
  ImpShape(7, 180, a, len, s, off);
  EXPECT_EQ(std::vector<double>(off, off + 3), (std::vector<double>{0, 0, 0}));

  // An arc of radius 2 on a member of length 10 takes radius 5.01.
  const double r = 5.01, x = s * len - len / 2;
  ImpShape(10, 180, 2.0, len, s, off);
  EXPECT_NEAR(off[2], std::sqrt(r * r - x * x) - std::sqrt(r * r - 25.0), 1e-12);
  EXPECT_EQ(off[0], 0.0);
  // Code 11: the points spread at equal angles along the arc, shifted axially.
  const double half = std::asin(len / (2 * r));
  const double xa = r * std::sin((2 * s - 1) * half);
  ImpShape(11, 180, 2.0, len, s, off);
  EXPECT_NEAR(off[0], xa - x, 1e-12);
  EXPECT_NEAR(off[2], std::sqrt(r * r - xa * xa) - std::sqrt(r * r - 25.0), 1e-12);
  // The arc's ends stay at the member's ends.
  ImpShape(11, 180, 2.0, len, 0.0, off);
  EXPECT_NEAR(off[0], 0.0, 1e-12);
  EXPECT_NEAR(off[2], 0.0, 1e-12);
}

}  // namespace
}  // namespace zanto
