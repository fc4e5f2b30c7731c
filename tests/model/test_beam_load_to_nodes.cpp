#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "model/beam_load_to_nodes.h"

namespace zanto {
namespace {

using V = std::array<double, 3>;
V cross(const V& a, const V& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

TEST(BeamLoadToNodes, UniformLoadAlongXGivesTheFixedEndValues) {
  const double len = 4.0, q = -3.0;
  const double load[6] = {0, 0, q, 0, 0, q};
  double f[12];
  int ierr = 0;
  WSUM35(len, 0, 0, load, f, 6, ierr);
  EXPECT_NEAR(f[2], len * q / 2, 1e-6);
  EXPECT_NEAR(f[8], len * q / 2, 1e-6);
  EXPECT_NEAR(f[4], -len * len * q / 12, 1e-12);
  EXPECT_NEAR(f[10], len * len * q / 12, 1e-12);
  for (int i : {0, 1, 3, 5, 6, 7, 9, 11}) EXPECT_EQ(f[i], 0.0) << i;
}

TEST(BeamLoadToNodes, EndValuesBalanceTheLoadInAnyDirection) {
  struct Case {
    V d;
    double q[6];
  };
  const Case cases[] = {
      {{3, 3, 0}, {0, 0, -1, 0, 0, -1}},         // 45 degrees in plan
      {{-5, 0, 0}, {0, 0, 2, 0, 0, 2}},          // along -x
      {{1, -2, 2}, {1, 2, -3, -4, 0.5, 6}},      // inclined, linearly varying
      {{0, 0, 7}, {2, 0, 0, 8, 0, 0}},           // vertical, triangular
  };
  for (const Case& c : cases) {
    double f[12];
    int ierr = 0;
    WSUM35(c.d[0], c.d[1], c.d[2], c.q, f, 6, ierr);
    const double len = std::sqrt(c.d[0] * c.d[0] + c.d[1] * c.d[1] + c.d[2] * c.d[2]);
    // Resultant L (q1 + q2)/2, and moment about end 1 L d x (q1/6 + q2/3).
    V w{}, m0{};
    for (int k = 0; k < 3; ++k) {
      w[k] = len * (c.q[k] + c.q[3 + k]) / 2;
      m0[k] = len * (c.q[k] / 6 + c.q[3 + k] / 3);
    }
    const V load_moment = cross(c.d, m0);
    const V f2{f[6], f[7], f[8]};
    const V arm = cross(c.d, f2);
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(f[k] + f[6 + k], w[k], 1e-6 * (1 + std::abs(w[k])));
      EXPECT_NEAR(f[3 + k] + f[9 + k] + arm[k], load_moment[k], 1e-6 * (1 + len * len));
    }
    // A transverse load gives no twisting moment about the member axis.
    V q1{c.q[0], c.q[1], c.q[2]};
    const double along = (q1[0] * c.d[0] + q1[1] * c.d[1] + q1[2] * c.d[2]);
    if (std::abs(along) < 1e-12 && c.q[3] == c.q[0] && c.q[4] == c.q[1] && c.q[5] == c.q[2]) {
      const double twist = (f[3] * c.d[0] + f[4] * c.d[1] + f[5] * c.d[2]) / len;
      EXPECT_NEAR(twist, 0.0, 1e-12);
      // Fixed-end moment size L^2 q / 12.
      const double qn = std::sqrt(q1[0] * q1[0] + q1[1] * q1[1] + q1[2] * q1[2]);
      EXPECT_NEAR(std::hypot(f[3], f[4], f[5]), len * len * qn / 12, 1e-12);
    }
  }
}

TEST(BeamLoadToNodes, AxialLoadAndZeroLength) {
  double f[12];
  int ierr = 0;
  const double axial[6] = {2, 0, 0, 2, 0, 0};
  WSUM35(3, 0, 0, axial, f, 6, ierr);
  EXPECT_NEAR(f[0], 3.0, 1e-6);
  for (int i : {3, 4, 5, 9, 10, 11}) EXPECT_EQ(f[i], 0.0);
  const double load[6] = {1, 2, 3, 4, 5, 6};
  WSUM35(0, 0, 0, load, f, 6, ierr);
  for (double x : f) EXPECT_EQ(x, 0.0);
}

}  // namespace
}  // namespace zanto
