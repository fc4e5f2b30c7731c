// Node rotation matrices turned by rotation increments (Rodrigues' formula,
// T := T Q^T, each axis turned by the increment), the limit of 3.1416 on an
// increment, node-by-node updates that stop at the first refused node, and
// the twist of two-node springs measured from the node triads.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "numerics/rotation_updates.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using Mat = std::array<double, 9>;  // by columns, rows = axes

constexpr Mat kIdentity = {1, 0, 0, 0, 1, 0, 0, 0, 1};

// Row i (0-based) of T.
std::array<double, 3> row(const Mat& t, int i) { return {t[i], t[i + 3], t[i + 6]}; }

// The axes of T turned by angle a about the unit axis w, by the rotation
// formula of a vector (independent of the matrix form).
Mat turned(const Mat& t, std::array<double, 3> w, double a) {
  Mat out{};
  for (int i = 0; i < 3; ++i) {
    const auto v = row(t, i);
    const double d = w[0] * v[0] + w[1] * v[1] + w[2] * v[2];
    const std::array<double, 3> x = {w[1] * v[2] - w[2] * v[1], w[2] * v[0] - w[0] * v[2],
                                     w[0] * v[1] - w[1] * v[0]};
    for (int j = 0; j < 3; ++j)
      out[i + 3 * j] = v[j] * std::cos(a) + x[j] * std::sin(a) + w[j] * d * (1 - std::cos(a));
  }
  return out;
}

void expect_near_rotation_updates(const Mat& a, const Mat& b, double tol) {
  for (int k = 0; k < 9; ++k) EXPECT_NEAR(a[k], b[k], tol) << "entry " << k;
}

class RotationUpdates : public TerminalTest {};

TEST_F(RotationUpdates, IncrementTurnsEveryAxis) {
  const Mat t0 = turned(kIdentity, {0.0, 0.6, 0.8}, 0.4);
  const std::array<double, 3> w = {2.0 / 3.0, -1.0 / 3.0, 2.0 / 3.0};
  const double a = 0.7;
  Mat t = t0;
  const double r[3] = {a * w[0], a * w[1], a * w[2]};
  int ierr = 5;
  UpdateTrot(0, 6, r, t.data(), ierr);
  EXPECT_EQ(ierr, 0);
  expect_near_rotation_updates(t, turned(t0, w, a), 1e-15);
  EXPECT_EQ(printed(), "");
}

TEST_F(RotationUpdates, LimitIsTheConstantNotPi) {
  struct Case {
    double angle;
    int ierr;
  };
  for (const Case c : {Case{3.1416, 0}, Case{3.1417, -1}}) {
    SCOPED_TRACE(c.angle);
    Mat t = kIdentity;
    const double r[3] = {0.0, 0.0, c.angle};
    int ierr = 0;
    UpdateTrot(0, 6, r, t.data(), ierr);
    EXPECT_EQ(ierr, c.ierr);
    const std::string out = printed();
    if (c.ierr == 0) {
      expect_near_rotation_updates(t, turned(kIdentity, {0, 0, 1}, c.angle), 1e-15);
      EXPECT_EQ(out, "");
    } else {
      EXPECT_EQ(t, kIdentity);
      EXPECT_EQ(out.rfind(" *** ERROR RETURN FROM UpdateTrot\n     ERROR FLAG = ", 0), 0u) << out;
      EXPECT_NE(out.find("\n     INCREMENTAL ROTATIONS TOO LARGE \n"), std::string::npos);
      EXPECT_NE(out.find(" LEAVING SUBROUTINE UpdateTrot\n     WITH OUTPUT PARAMETERS:\n"),
                std::string::npos);
      EXPECT_NE(out.find("TROT"), std::string::npos);
      EXPECT_NE(out.find(std::string(100, '-') + "\n"), std::string::npos);
    }
  }
}

// An increment of 1e-14 rad still turns the axes, to first order: T + S(r) T
// with S(r) the cross-product matrix (row i of T an axis, turned as Q t_i).
TEST_F(RotationUpdates, TinyIncrementTurnsTheMatrixToFirstOrder) {
  const Mat t0 = turned(kIdentity, {0.0, 0.6, 0.8}, 0.4);
  Mat t = t0;
  const double r[3] = {5e-14, -5e-14, 3e-14};
  int ierr = 0;
  UpdateTrot(0, 6, r, t.data(), ierr);
  EXPECT_EQ(ierr, 0);
  for (int i = 0; i < 3; ++i) {
    const double old[3] = {t0[i], t0[i + 3], t0[i + 6]};
    const double turn[3] = {r[1] * old[2] - r[2] * old[1], r[2] * old[0] - r[0] * old[2],
                            r[0] * old[1] - r[1] * old[0]};
    for (int j = 0; j < 3; ++j) {
      const double got = t[i + 3 * j] - old[j];
      EXPECT_NEAR(got, turn[j], 1e-16) << i << " " << j;
    }
  }
  EXPECT_NE(std::memcmp(t.data(), t0.data(), sizeof t), 0);
}

TEST_F(RotationUpdates, IncrementsAboutOneAxisCompose) {
  const Mat t0 = turned(kIdentity, {1.0, 0.0, 0.0}, -0.3);
  const std::array<double, 3> w = {0.0, 0.6, -0.8};
  const double a1 = 1.1, a2 = 1.7;
  Mat two = t0, one = t0;
  int ierr = 0;
  for (double a : {a1, a2}) {
    const double r[3] = {a * w[0], a * w[1], a * w[2]};
    UpdateTrot(0, 6, r, two.data(), ierr);
  }
  const double r[3] = {(a1 + a2) * w[0], (a1 + a2) * w[1], (a1 + a2) * w[2]};
  UpdateTrot(0, 6, r, one.data(), ierr);
  EXPECT_EQ(ierr, 0);
  expect_near_rotation_updates(two, one, 1e-14);
}

TEST_F(RotationUpdates, NodeLoopStopsAtTheFirstRefusedNode) {
  // Rotation increments in words 4-6 of each node.
  const std::array<double, 18> du = {9, 9, 9, 0.1, 0, 0,  9, 9, 9, 0, 4.0, 0,
                                     9, 9, 9, 0, 0, 0.2};
  std::array<Mat, 3> blocks = {kIdentity, kIdentity, kIdentity};
  int ierr = 0;
  UpdateTrot00(3, du.data(), blocks[0].data(), 6, ierr);
  EXPECT_EQ(ierr, -2);
  expect_near_rotation_updates(blocks[0], turned(kIdentity, {1, 0, 0}, 0.1), 1e-15);
  EXPECT_EQ(blocks[1], kIdentity);
  EXPECT_EQ(blocks[2], kIdentity);
  // The trace of the loop is off: only the refusal is printed.
  EXPECT_NE(printed().find("INCREMENTAL ROTATIONS TOO LARGE"), std::string::npos);
}

TEST_F(RotationUpdates, SpringTwistFromTheNodeTriads) {
  // Element 1 a type-49 spring from node 1 to node 2, element 2 a type-491
  // spring from node 2 to node 3, element 3 a beam; element axes not along
  // a global axis.
  const Mat e = turned(turned(kIdentity, {0, 0, 1}, 0.5), {0, 1, 0}, 0.3);
  const std::array<std::int32_t, 6> mnpc = {1, 2, 2, 3, 1, 3};
  const std::array<std::int32_t, 4> mpmnpc = {1, 3, 5, 7};
  const std::array<std::int32_t, 3> meltyp = {49, 491, 15};
  const auto axis = row(e, 0);
  struct Case {
    double alpha;
  };
  for (const Case c : {Case{0.0}, Case{0.3}, Case{-0.5}}) {
    SCOPED_TRACE(c.alpha);
    std::array<Mat, 3> trot = {e, e, e};
    // Node 2 turned by alpha about the element axis relative to node 1;
    // node 3 like node 2.
    const Mat nb = turned(e, axis, c.alpha);
    std::array<Mat, 3> tnrot = {e, nb, nb};
    std::array<double, 36> ul;
    ul.fill(7.0);
    int ierr = 4;
    Twist_Sto00(3, mnpc.data(), mpmnpc.data(), trot[0].data(), tnrot[0].data(), ul.data(),
                meltyp.data(), 6, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(ul[3], 0.0);
    EXPECT_NEAR(ul[9], c.alpha, 1e-12);
    // Identical triads at the two ends: no twist.
    EXPECT_EQ(ul[12 + 3], 0.0);
    EXPECT_NEAR(ul[12 + 9], 0.0, 1e-15);
    // The beam is not a spring.
    EXPECT_EQ(ul[24 + 3], 7.0);
    EXPECT_EQ(ul[24 + 9], 7.0);
  }
}

}  // namespace
}  // namespace zanto
