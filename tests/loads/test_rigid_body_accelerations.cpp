// Rigid-body rotation loads on a nodal mass.
#include <gtest/gtest.h>

#include <array>

#include "loads/rigid_body_accelerations.h"

namespace zanto {
namespace {

using Six = std::array<double, 6>;

TEST(RigidBodyAccelerations, TangentialAndCentrifugalLoads) {
  const struct Case {
    bool cross;
    std::array<double, 3> rate, x, x0;
    Six fac, want;
  } cases[] = {
      // Unit mass at r = (1, 0, 0) under alpha = (0, 0, 1): tangential +y,
      // the rotational mass takes alpha.
      {true, {0, 0, 1}, {1, 0, 0}, {0, 0, 0}, {1, 1, 1, 1, 1, 1}, {0, 1, 0, 0, 0, 1}},
      // The lever arm counts from the centre; masses scale per component.
      {true, {0, 0, 2}, {3, 5, 7}, {1, 5, 0}, {3, 3, 3, 0, 0, 4}, {0, 12, 0, 0, 0, 8}},
      {true, {1, 2, 3}, {2, 2, 2}, {2, 2, 2}, {5, 5, 5, 1, 1, 1}, {0, 0, 0, 1, 2, 3}},
      // Unit mass at r = (1, 0, 0) under omega = (0, 0, 1): outward +x.
      {false, {0, 0, 1}, {1, 0, 0}, {0, 0, 0}, {1, 1, 1, 1, 1, 1}, {1, 0, 0, 0, 0, 0}},
      {false, {2, 0, 0}, {0, 1, 1}, {0, 0, 0}, {1, 1, 1, 1, 1, 1}, {0, 4, 4, 0, 0, 0}},
      // A point on the axis carries nothing.
      {false, {0, 0, 3}, {4, 4, 9}, {4, 4, 0}, {2, 2, 2, 2, 2, 2}, {0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    Six out;
    out.fill(-99.0);
    if (c.cross) {
      Acc_Cross(c.rate.data(), c.x.data(), c.x0.data(), c.fac.data(), out.data());
    } else {
      Acc_Centr(c.rate.data(), c.x.data(), c.x0.data(), c.fac.data(), out.data());
    }
    for (int k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(out[k], c.want[k]) << c.cross << " " << k;
  }
}

}  // namespace
}  // namespace zanto
