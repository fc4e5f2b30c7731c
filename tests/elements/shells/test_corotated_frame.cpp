// Rotation conversions, element frames and local deformations of the
// corotated shell kernels.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "elements/shells/corotated/corotated_frame.h"
#include "elements/shells/corotated_test_support.h"

namespace zanto {
namespace {

using Mat3 = std::array<double, 9>;  // by rows
const double kPi = std::acos(-1.0);

// Rodrigues' formula: R = I + sin(phi) K + (1 - cos(phi)) K^2, K = [a]x.
Mat3 rodrigues(const double* w) {
  const double phi = std::sqrt(w[0] * w[0] + w[1] * w[1] + w[2] * w[2]);
  Mat3 r = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  if (phi == 0.0) return r;
  const double a[3] = {w[0] / phi, w[1] / phi, w[2] / phi};
  const double k[9] = {0, -a[2], a[1], a[2], 0, -a[0], -a[1], a[0], 0};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      double k2 = 0.0;
      for (int m = 0; m < 3; ++m) k2 += k[3 * i + m] * k[3 * m + j];
      r[3 * i + j] += std::sin(phi) * k[3 * i + j] + (1.0 - std::cos(phi)) * k2;
    }
  return r;
}

Mat3 matmul(const double* a, const double* b) {
  Mat3 c{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int m = 0; m < 3; ++m) c[3 * i + j] += a[3 * i + m] * b[3 * m + j];
  return c;
}

struct RotCase {
  double angle;
  std::array<double, 3> axis;  // positive components: the returned vector is the given one
};

std::vector<RotCase> rotation_table() {
  std::vector<RotCase> t;
  const std::array<double, 3> axes[] = {{1, 0, 0}, {0, 0, 1}, {1, 2, 3}, {0.6, 0.8, 0.0}, {3, 1, 1}};
  for (double angle : {1e-16, 1e-15, 1e-8, 0.05, 0.3, 1.0, 2.0, 3.0, kPi - 1e-6, kPi})
    for (const auto& ax : axes) t.push_back({angle, ax});
  return t;
}

std::array<double, 3> rotvec(const RotCase& c) {
  const double n = std::sqrt(c.axis[0] * c.axis[0] + c.axis[1] * c.axis[1] + c.axis[2] * c.axis[2]);
  return {c.angle * c.axis[0] / n, c.angle * c.axis[1] / n, c.angle * c.axis[2] / n};
}

TEST(CorotatedRotations, VectorToMatrixAndBackReturnsTheVector) {
  for (const auto& c : rotation_table()) {
    const auto w = rotvec(c);
    Mat3 r;
    rotvec_to_rotmat(w.data(), r.data());
    const Mat3 ref = rodrigues(w.data());
    for (int k = 0; k < 9; ++k) EXPECT_NEAR(r[k], ref[k], 1e-14) << c.angle << " entry " << k;
    // Orthonormal with determinant 1.
    Mat3 rt;
    corot_swap_order(r.data(), 3, 3, rt.data());
    const Mat3 rrt = matmul(r.data(), rt.data());
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) EXPECT_NEAR(rrt[3 * i + j], i == j ? 1.0 : 0.0, 1e-15);
    const double det = r[0] * (r[4] * r[8] - r[5] * r[7]) - r[1] * (r[3] * r[8] - r[5] * r[6]) +
                       r[2] * (r[3] * r[7] - r[4] * r[6]);
    EXPECT_NEAR(det, 1.0, 1e-15);
    double back[3];
    rotmat_to_rotvec(r.data(), back);
    for (int i = 0; i < 3; ++i)
      EXPECT_NEAR(back[i], w[i], 1e-12 * std::max(1.0, c.angle) + 1e-15 * c.angle)
          << c.angle << " component " << i;
    if (c.angle == kPi) {
      EXPECT_NEAR(std::sqrt(back[0] * back[0] + back[1] * back[1] + back[2] * back[2]), kPi, 1e-12);
    }
  }
}

TEST(CorotatedRotations, MatrixToVectorAndBackReturnsTheMatrixForAnyAxis) {
  // Axes with negative components too: beyond about a half turn the vector
  // found may be the equivalent one of the other sense, the matrix is the same.
  const std::array<double, 3> axes[] = {{-1, 0, 0}, {-1, 2, -3}, {0.2, -0.9, 0.1}, {-3, -1, -1}};
  for (double angle : {1e-9, 0.7, 2.0, 3.1, kPi})
    for (const auto& ax : axes) {
      const auto w = rotvec({angle, ax});
      const Mat3 r = rodrigues(w.data());
      double v[3];
      rotmat_to_rotvec(r.data(), v);
      Mat3 back;
      rotvec_to_rotmat(v, back.data());
      for (int k = 0; k < 9; ++k) EXPECT_NEAR(back[k], r[k], 1e-13) << angle << " entry " << k;
      double q[4], rq[9];
      rotmat_to_quat(r.data(), q);
      EXPECT_NEAR(q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3], 1.0, 1e-14);
      quat_to_rotmat(q, rq);
      for (int k = 0; k < 9; ++k) EXPECT_NEAR(rq[k], r[k], 1e-14) << angle << " entry " << k;
    }
}

TEST(CorotatedRotations, QuaternionsOfVerySmallVectorsAndUnnormalisedQuaternions) {
  const double w[3] = {3e-16, -4e-16, 1e-16};
  double q[4];
  rotvec_to_quat(w, q);
  EXPECT_EQ(q[0], 1.0);
  for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(q[i + 1], w[i] / 2.0);
  // A quaternion of length 2 is the same rotation as its unit quaternion.
  const double half = 0.4;
  const double q2[4] = {2 * std::cos(half), 0.0, 2 * std::sin(half), 0.0};
  double r[9];
  quat_to_rotmat(q2, r);
  const double wy[3] = {0.0, 2 * half, 0.0};
  const Mat3 ref = rodrigues(wy);
  for (int k = 0; k < 9; ++k) EXPECT_NEAR(r[k], ref[k], 1e-15) << k;
}

TEST(CorotatedRotations, DotCrossAndNormalise) {
  const double a[4] = {1, 2, 3, 4}, b[4] = {2, -1, 0.5, 1};
  EXPECT_EQ(corot_dot(a, b, 4), 5.5);
  double c[3];
  corot_cross(a, b, c);
  EXPECT_EQ(c[0], 2 * 0.5 - 3 * (-1));
  EXPECT_EQ(c[1], 3 * 2 - 1 * 0.5);
  EXPECT_EQ(c[2], 1 * (-1) - 2 * 2);
  double v[3] = {3, 0, 4};
  EXPECT_EQ(corot_normalise(v), 5.0);
  EXPECT_DOUBLE_EQ(v[0], 0.6);
  EXPECT_DOUBLE_EQ(v[2], 0.8);
}

// An element of n nodes with its state.
struct CorotElement {
  int n;
  std::vector<double> x0, u, t;
  std::array<double, 3> vref{0.0, 0.0, 1.0};
  Mat3 e{};
  std::vector<double> xl0, xl, d;
  double nodevec[6] = {};

  CorotElement(int nodes, std::vector<double> pos) : n(nodes), x0(std::move(pos)) {
    u.assign(3 * n, 0.0);
    t.assign(9 * n, 0.0);
    for (int k = 0; k < n; ++k) t[9 * k] = t[9 * k + 4] = t[9 * k + 8] = 1.0;
  }
  void run() {
    xl0.assign(3 * n, 0.0);
    xl.assign(3 * n, 0.0);
    d.assign(6 * n, 0.0);
    corot_data(n, x0.data(), u.data(), t.data(), vref.data(), e.data(), xl0.data(), xl.data(),
               d.data(), nodevec);
  }
};

std::vector<CorotElement> element_table() {
  // A skew beam, a tilted triangle and a warped, tilted quadrilateral.
  CorotElement beam(2, {1.0, 2.0, 0.5, 3.0, 2.5, 1.5});
  beam.vref = {0.0, 0.3, 1.0};
  return {beam, CorotElement(3, {0.0, 0.0, 0.0, 2.0, 0.5, 0.3, 0.4, 1.5, 1.0}),
          CorotElement(4, {0.0, 0.0, 0.0, 2.0, 0.2, 0.1, 2.2, 1.8, 0.6, -0.1, 1.5, 0.45})};
}

TEST(CorotatedFrame, RigidTranslationGivesNoDeformation) {
  for (auto el : element_table()) {
    el.run();
    const Mat3 e0 = el.e;
    for (int k = 0; k < el.n; ++k) {
      el.u[3 * k] = 3.5;
      el.u[3 * k + 1] = -1.25;
      el.u[3 * k + 2] = 7.0;
    }
    el.run();
    for (double v : el.d) EXPECT_NEAR(v, 0.0, 1e-14) << el.n;
    for (int k = 0; k < 9; ++k) EXPECT_NEAR(el.e[k], e0[k], 1e-14) << el.n;
  }
}

TEST(CorotatedFrame, RigidRotationGivesNoDeformationAndTurnsTheFrame) {
  const double w[3] = {0.4, -1.1, 0.7};
  const Mat3 r = rodrigues(w);
  const double p[3] = {5.0, -2.0, 1.0};  // the point rotated about
  for (auto el : element_table()) {
    el.run();
    const Mat3 e0 = el.e;
    for (int k = 0; k < el.n; ++k) {
      double rel[3], rot[3] = {0, 0, 0};
      for (int i = 0; i < 3; ++i) rel[i] = el.x0[3 * k + i] - p[i];
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) rot[i] += r[3 * i + j] * rel[j];
      for (int i = 0; i < 3; ++i) el.u[3 * k + i] = p[i] + rot[i] - el.x0[3 * k + i];
      for (int i = 0; i < 9; ++i) el.t[9 * k + i] = r[i];
    }
    el.run();
    for (double v : el.d) EXPECT_NEAR(v, 0.0, 1e-13) << el.n;
    // E = E0 R^T: each base vector turned by R.
    Mat3 rt;
    corot_swap_order(r.data(), 3, 3, rt.data());
    const Mat3 expected = matmul(e0.data(), rt.data());
    for (int k = 0; k < 9; ++k) EXPECT_NEAR(el.e[k], expected[k], 1e-14) << el.n << " " << k;
  }
}

TEST(CorotatedFrame, ANodeRotationAboutTheNormalIsALocalDrillingRotation) {
  // Positions unchanged, node 2 turned by alpha about the element normal:
  // its local rotation vector is (0, 0, alpha), the others are zero.
  const double alpha = 0.02;
  for (auto el : element_table()) {
    if (el.n == 2) continue;
    el.run();
    const double w[3] = {alpha * el.e[6], alpha * el.e[7], alpha * el.e[8]};
    const Mat3 r = rodrigues(w);
    for (int i = 0; i < 9; ++i) el.t[9 + i] = r[i];
    el.run();
    for (int k = 0; k < el.n; ++k)
      for (int i = 0; i < 6; ++i) {
        const double expected = (k == 1 && i == 5) ? alpha : 0.0;
        EXPECT_NEAR(el.d[6 * k + i], expected, 1e-15) << el.n << " node " << k << " dof " << i;
      }
  }
}

TEST(CorotatedFrame, AShearedSquareGetsItsAxisAtTheMeanEdgeRotation) {
  // Square of side 2 in the xy plane, sheared x += g y: edges 2->3 and 4->1
  // turn by -atan(g), edges 1->2 and 3->4 not at all; e1 turns by the mean.
  const double g = 0.1;
  CorotElement el(4, {-1, -1, 0, 1, -1, 0, 1, 1, 0, -1, 1, 0});
  for (int k = 0; k < 4; ++k) el.u[3 * k] = g * el.x0[3 * k + 1];
  el.run();
  const double theta = -0.5 * std::atan(g);
  EXPECT_NEAR(el.e[0], std::cos(theta), 1e-15);
  EXPECT_NEAR(el.e[1], std::sin(theta), 1e-15);
  EXPECT_NEAR(el.e[2], 0.0, 1e-15);
  EXPECT_NEAR(el.e[8], 1.0, 1e-15);
  // The rigid part of the node rotations (none) is seen as -theta about e3.
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(el.d[6 * k + 5], -theta, 1e-15) << k;
}

TEST(CorotatedFrame, TinyDeformationsKeepTheirDigitsFarFromTheOrigin) {
  // The triangle and the quadrilateral 1000 away from the origin, stretched
  // by 1e-12 along their local x axis (translations eps times the local x
  // about the centroid, along e1) and their nodes turned by 1e-12 about the
  // normal: the local deformations are the stretch and the turns to 1e-6 of
  // their size, although the translations are some 1e-16 of the
  // coordinates (the sum of position and translation would lose them).
  const double eps = 1e-12, spin = 1e-12;
  for (auto el : element_table()) {
    if (el.n == 2) continue;
    for (int k = 0; k < el.n; ++k) el.x0[3 * k] += 1000.0;
    el.run();
    const Mat3 e0 = el.e;
    const std::vector<double> xl0 = el.xl0;
    const double sw[3] = {spin * e0[6], spin * e0[7], spin * e0[8]};
    const Mat3 rs = rodrigues(sw);
    for (int k = 0; k < el.n; ++k) {
      for (int i = 0; i < 3; ++i) el.u[3 * k + i] = eps * xl0[3 * k] * e0[i];
      for (int i = 0; i < 9; ++i) el.t[9 * k + i] = rs[i];
    }
    el.run();
    // The stretch turns the edges that do not lie along x, and the frame's
    // fit takes their mean turn phi (small against eps): the local
    // translations are the stretch less that turn, the drilling rotations
    // spin less it. Out of the plane the frame may keep a rigid tilt of
    // the rounding of the local coordinates, some 1e-17 here.
    const double phi = spin - el.d[5];
    EXPECT_LT(std::fabs(phi), eps) << el.n;
    for (int k = 0; k < el.n; ++k) {
      const double x = xl0[3 * k], y = xl0[3 * k + 1];
      EXPECT_NEAR(el.d[6 * k], eps * x + phi * y, 1e-6 * eps) << el.n << " node " << k;
      EXPECT_NEAR(el.d[6 * k + 1], -phi * x, 1e-6 * eps) << el.n << " node " << k;
      EXPECT_NEAR(el.d[6 * k + 2], 0.0, 1e-4 * eps) << el.n << " node " << k;
      EXPECT_NEAR(el.d[6 * k + 3], 0.0, 1e-4 * spin) << el.n << " node " << k;
      EXPECT_NEAR(el.d[6 * k + 4], 0.0, 1e-4 * spin) << el.n << " node " << k;
      EXPECT_NEAR(el.d[6 * k + 5], spin - phi, 1e-6 * spin) << el.n << " node " << k;
    }
  }
}

TEST(CorotatedFrame, TwoNodeLocalCoordinatesAndNodeVectors) {
  // Beam along x of length 4 stretched to 5 along y; reference vector z.
  CorotElement el(2, {0, 0, 0, 4, 0, 0});
  el.u = {0, 0, 0, -4, 5, 0};
  // Both nodes turned by a quarter turn about z, with the beam.
  const double w[3] = {0, 0, kPi / 2};
  const Mat3 r = rodrigues(w);
  for (int k = 0; k < 2; ++k)
    for (int i = 0; i < 9; ++i) el.t[9 * k + i] = r[i];
  el.run();
  const double expected_e[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1};
  for (int k = 0; k < 9; ++k) EXPECT_NEAR(el.e[k], expected_e[k], 1e-15) << k;
  EXPECT_EQ(el.xl0[0], -2.0);
  EXPECT_EQ(el.xl0[3], 2.0);
  EXPECT_NEAR(el.xl[0], -2.5, 1e-15);
  EXPECT_NEAR(el.xl[3], 2.5, 1e-15);
  EXPECT_NEAR(el.d[0], -0.5, 1e-15);
  EXPECT_NEAR(el.d[6], 0.5, 1e-15);
  for (int k = 0; k < 2; ++k) {
    EXPECT_NEAR(el.nodevec[3 * k + 2], 1.0, 1e-15);
    for (int i = 3; i < 6; ++i) EXPECT_NEAR(el.d[6 * k + i], 0.0, 1e-15);
  }
}

TEST(CorotatedFrame, NodeCountsOtherThanTwoToFourEndTheRun) {
  for (int n : {5, 1}) {
    CorotatedCapture cap;
    CorotElement el(4, {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0});
    el.run();
    el.n = n;
    el.x0.resize(3 * 5, 0.0);
    el.u.resize(3 * 5, 0.0);
    el.t.resize(9 * 5, 0.0);
    EXPECT_EQ(corotated_stop_status([&] { el.run(); }), 1) << n;
    EXPECT_EQ(cap.err(), "Error corot_data can't handle " + std::to_string(n) +
                             " nodes pr. element\n");
  }
}

TEST(CorotatedFrame, ElementsWithoutAFrameEndTheRun) {
  const std::vector<CorotElement> cases = {
      CorotElement(3, {0, 0, 0, 0, 0, 0, 1, 1, 0}),           // coincident corners
      CorotElement(3, {0, 0, 0, 1, 0, 0, 2, 0, 0}),           // collinear corners
      CorotElement(4, {0, 0, 0, 1, 0, 0, 1, 1, 0, 1, 1, 0}),  // two corners coincide
      CorotElement(2, {1, 1, 1, 1, 1, 1}),                    // zero length
  };
  for (auto el : cases) {
    CorotatedCapture cap;
    EXPECT_EQ(corotated_stop_status([&] { el.run(); }), 1) << el.n;
    EXPECT_EQ(cap.err(), "Error corot_data: degenerate element geometry, no element frame\n");
  }
}

}  // namespace
}  // namespace zanto
