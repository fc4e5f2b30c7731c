// Spring model 5, the bearing: the Euler angles of a relative rotation
// (branches, continuity through pi, the singular section), a skew bearing
// with offsets free of force at rest, the element matrix against the forces
// of small node motions, and the final update of the record and of UL.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "elements/springs/bearing_spring.h"
#include "elements/springs/spring_models.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using Mat3 = std::array<double, 9>;  // column-major

constexpr double kPi = std::numbers::pi;

// The active rotation about axis m (1..3) by a.
Mat3 axis_rotation(int m, double a) {
  Mat3 r{};
  const int i = m - 1, j = m % 3, k = (m + 1) % 3;
  r[3 * i + i] = 1.0;
  r[3 * j + j] = r[3 * k + k] = std::cos(a);
  r[3 * j + k] = std::sin(a);   // (k, j)
  r[3 * k + j] = -std::sin(a);  // (j, k)
  return r;
}

Mat3 product(const Mat3& a, const Mat3& b) {
  Mat3 c{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int l = 0; l < 3; ++l) c[3 * j + i] += a[3 * l + i] * b[3 * j + l];
  return c;
}

Mat3 transposed(const Mat3& a) {
  Mat3 t{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) t[3 * j + i] = a[3 * i + j];
  return t;
}

// Q = R_i(a_i) R_j(a_j) R_k(a_k) for order code c.
Mat3 euler_matrix(int order, const double* ang) {
  const int i = order;
  return product(product(axis_rotation(i, ang[0]), axis_rotation(i % 3 + 1, ang[1])),
                 axis_rotation((i + 1) % 3 + 1, ang[2]));
}

// The rotation by the vector th (Rodrigues).
Mat3 rotation_by(const double* th) {
  const double a = std::sqrt(th[0] * th[0] + th[1] * th[1] + th[2] * th[2]);
  Mat3 r{1, 0, 0, 0, 1, 0, 0, 0, 1};
  if (a == 0.0) return r;
  const double n[3] = {th[0] / a, th[1] / a, th[2] / a};
  const double c = std::cos(a), s = std::sin(a);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r[3 * j + i] = c * (i == j) + (1 - c) * n[i] * n[j];
  r[3 * 1 + 0] -= s * n[2];
  r[3 * 2 + 0] += s * n[1];
  r[3 * 2 + 1] -= s * n[0];
  r[3 * 0 + 1] += s * n[2];
  r[3 * 0 + 2] -= s * n[1];
  r[3 * 1 + 2] += s * n[0];
  return r;
}

using BearingEuler = TerminalTest;

TEST_F(BearingEuler, AnglesReproduceTheirMatrixInEveryOrder) {
  const std::array<double, 3> sets[] = {{0.3, -0.4, 1.2}, {2.5, 0.2, -2.9}, {-1.0, 1.3, 0.1}};
  for (int order = 1; order <= 3; ++order)
    for (const auto& a : sets) {
      const Mat3 q = euler_matrix(order, a.data());
      double out[3];
      int st = -5;
      mat_to_euler(order, q.data(), a.data(), out, st);
      EXPECT_EQ(st, 0);
      for (int m = 0; m < 3; ++m) EXPECT_NEAR(out[m], a[m], 1e-12) << order << " " << m;
    }
  // The middle angle's other branch (pi - asin) when that is nearer the
  // previous angles.
  const double a[3] = {0.2, kPi - 0.3, -0.5};
  const double prev[3] = {0.25, 2.7, -0.45};
  const Mat3 q = euler_matrix(2, a);
  double out[3];
  int st = 0;
  mat_to_euler(2, q.data(), prev, out, st);
  for (int m = 0; m < 3; ++m) EXPECT_NEAR(out[m], a[m], 1e-12) << m;
  EXPECT_EQ(printed(), "");
}

TEST_F(BearingEuler, RotationThroughPiKeepsTheAnglesContinuous) {
  // About the first axis of order 2 (global 2) and about its third (global
  // 1), each in 24 steps to 2.4 pi with a small tilt on the middle axis.
  for (int which : {0, 2}) {
    double prev[3] = {0.0, 0.0, 0.0};
    for (int s = 1; s <= 24; ++s) {
      double a[3] = {0.0, 0.05, 0.0};
      a[which] = 0.1 * kPi * s;
      const Mat3 q = euler_matrix(2, a);
      double out[3];
      int st = 0;
      mat_to_euler(2, q.data(), prev, out, st);
      ASSERT_EQ(st, 0);
      for (int m = 0; m < 3; ++m) ASSERT_NEAR(out[m], a[m], 1e-10) << which << " step " << s;
      std::copy(out, out + 3, prev);
    }
  }
}

TEST_F(BearingEuler, SingularSectionKeepsTheThirdAngleAndReproducesTheMatrix) {
  struct Case {
    double mid;
  };
  for (const Case& c : {Case{kPi / 2}, Case{-kPi / 2}, Case{kPi / 2 - 0.02}}) {
    const double a[3] = {0.4, c.mid, 0.25};
    const double prev[3] = {0.3, c.mid > 0 ? 1.5 : -1.5, 0.25};
    const Mat3 q = euler_matrix(2, a);
    double out[3];
    int st = 0;
    mat_to_euler(2, q.data(), prev, out, st);
    EXPECT_EQ(st, 1);
    EXPECT_EQ(printed(), "####### Singular section mat_to_euler ######\n");
    EXPECT_DOUBLE_EQ(out[1], c.mid > 0 ? kPi / 2 : -kPi / 2);
    EXPECT_EQ(out[2], 0.25);
    if (std::abs(std::abs(c.mid) - kPi / 2) < 1e-15) {
      const Mat3 back = euler_matrix(2, out);
      for (int m = 0; m < 9; ++m) EXPECT_NEAR(back[m], q[m], 1e-12) << m;
    }
  }
}

// Element 1 on nodes 1 and 2, material 1 (k1..k6 = 10..60), eccentricity
// entries 1 and 2 at the two ends; the element axes are skew.
struct BearingModel {
  static constexpr int kMx = 10;
  std::vector<std::int32_t> mnpc{1, 2}, mpmnpc{1, 3}, melmat{1}, melecc{1, 2};
  std::vector<double> tcoord{0.0, 0.0, 0.0, 1.0, 2.0, 3.0};
  std::vector<double> ecc = std::vector<double>(18, 0.0);
  std::vector<double> tmapa{4.0, 10.0, 20.0, 30.0, 40.0, 50.0, 60.0, 0.0, 0.0, 0.0};
  Mat3 t = product(axis_rotation(3, 0.7), axis_rotation(1, -0.4));
  std::vector<double> hist = std::vector<double>(107, -3.0);
  std::vector<double> u = std::vector<double>(12, 0.0);
  std::vector<double> tnrot = std::vector<double>(18, 0.0);
  std::vector<double> ul = std::vector<double>(12, -1.0);
  std::vector<double> ek = std::vector<double>(144, -1.0);
  std::vector<double> fe = std::vector<double>(12, -1.0);

  BearingModel(std::array<double, 3> e1, std::array<double, 3> e2) {
    for (int c = 0; c < 3; ++c) ecc[c] = e1[c], ecc[9 + c] = e2[c];
    for (int n = 0; n < 2; ++n) tnrot[9 * n] = tnrot[9 * n + 4] = tnrot[9 * n + 8] = 1.0;
  }
  int init() {
    int ierr = 0;
    Spring50(1, hist.data(), 107, mnpc.data(), mpmnpc.data(), tcoord.data(), tmapa.data(), kMx,
             melmat.data(), melecc.data(), ecc.data(), t.data(), kUnitTerminalOut, ierr);
    return ierr;
  }
  // Node n (0, 1) moved by (du, th): displacement du, rotation matrix R with
  // R^T the rotation by th.
  void move(int n, const double* du, const double* th) {
    for (int c = 0; c < 3; ++c) u[6 * n + c] = du[c], u[6 * n + 3 + c] = th[c];
    const Mat3 r = transposed(rotation_by(th));
    std::copy(r.begin(), r.end(), tnrot.begin() + 9 * n);
  }
  int stiffness() {
    int ierr = 0;
    Spring51(1, hist.data(), ek.data(), 1, mnpc.data(), mpmnpc.data(), tnrot.data(), u.data(),
             kUnitTerminalOut, ierr);
    return ierr;
  }
  int update() {
    int ierr = 0;
    Spring52(1, hist.data(), fe.data(), 1, mnpc.data(), mpmnpc.data(), tnrot.data(), u.data(),
             ul.data(), kUnitTerminalOut, ierr);
    return ierr;
  }
};

using BearingSpring = TerminalTest;

TEST_F(BearingSpring, SkewBearingWithOffsetsIsFreeOfForceAtRest) {
  BearingModel m({0.1, 0.0, 0.0}, {0.0, 0.0, 0.2});
  ASSERT_EQ(m.init(), 0);
  EXPECT_EQ(m.hist[0], 107);
  EXPECT_EQ(m.hist[11], 4);
  for (int c = 0; c < 3; ++c) {
    EXPECT_NEAR(m.hist[33 + c], m.ecc[c], 1e-15);
    EXPECT_NEAR(m.hist[36 + c], m.ecc[9 + c], 1e-15);
  }
  ASSERT_EQ(m.update(), 0);
  for (int i = 0; i < 12; ++i) EXPECT_NEAR(m.fe[i], 0.0, 1e-12) << i;
  // The translational measure at rest is T times the end-point distance.
  const double d0[3] = {1.0 - 0.1, 2.0, 3.2};
  for (int r = 0; r < 3; ++r) {
    double v = 0.0;
    for (int c = 0; c < 3; ++c) v += m.t[3 * c + r] * d0[c];
    EXPECT_NEAR(m.hist[95 + r], v, 1e-14) << r;
    EXPECT_NEAR(m.hist[89 + r], v, 1e-14) << r;
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(BearingSpring, TranslationAlongAnElementAxisGivesItsSpringForce) {
  BearingModel m({0.5, 1.0, 0.3}, {-0.5, -1.0, -2.7});  // both end points at (0.5, 1, 0.3)
  ASSERT_EQ(m.init(), 0);
  for (int axis = 0; axis < 3; ++axis) {
    const double delta = 1e-3;
    const double du[3] = {delta * m.t[axis], delta * m.t[3 + axis], delta * m.t[6 + axis]};
    const double zero[3] = {0.0, 0.0, 0.0};
    m.move(1, du, zero);
    ASSERT_EQ(m.update(), 0);
    const double k = m.tmapa[1 + axis];
    for (int c = 0; c < 3; ++c) {
      EXPECT_NEAR(m.fe[6 + c], k * du[c], 1e-12) << axis;
      EXPECT_NEAR(m.fe[c], -k * du[c], 1e-12) << axis;
    }
    EXPECT_NEAR(m.hist[77 + 6 + axis], k * delta, 1e-12);
    EXPECT_NEAR(m.hist[77 + axis], -k * delta, 1e-12);
  }
}

// The turn of node 2 about one element axis is the deformation of that axis
// (the fourth angle the bearing's axis, as a blade's pitch is read from it)
// and is held by that axis's spring; a reference turn of the same size, as
// a pitch controller prescribes it, leaves no moment.
TEST_F(BearingSpring, TurnAboutAnElementAxisIsItsDeformationAndItsReferenceHoldsIt) {
  for (int axis = 0; axis < 3; ++axis) {
    for (double turn : {0.3, -0.05}) {
      BearingModel m({0.0, 0.0, 0.0}, {0.0, 0.0, 0.0});
      m.tcoord = {0, 0, 0, 0, 0, 0};
      ASSERT_EQ(m.init(), 0);
      const double zero[3] = {0.0, 0.0, 0.0};
      const double a[3] = {m.t[axis], m.t[3 + axis], m.t[6 + axis]};  // element axis in global
      const double th[3] = {turn * a[0], turn * a[1], turn * a[2]};
      m.move(1, zero, th);
      ASSERT_EQ(m.update(), 0);
      for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(m.ul[9 + c], c == axis ? turn : 0.0, 1e-12) << axis << " " << c;
      // The element's internal forces: k times the turn about the axis at
      // node 2, the opposite at node 1.
      const double k = m.tmapa[4 + axis];
      for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(m.fe[9 + c], k * turn * a[c], 1e-10) << axis;
        EXPECT_NEAR(m.fe[3 + c], -k * turn * a[c], 1e-10) << axis;
      }
      m.hist[92 + axis] = turn;
      ASSERT_EQ(m.update(), 0);
      for (int i = 0; i < 12; ++i) EXPECT_NEAR(m.fe[i], 0.0, 1e-10) << axis << " " << i;
    }
  }
}

TEST_F(BearingSpring, ElementMatrixGivesTheForcesOfSmallNodeMotions) {
  BearingModel m({0.5, 1.0, 0.3}, {-0.5, -1.0, -2.7});
  ASSERT_EQ(m.init(), 0);
  ASSERT_EQ(m.stiffness(), 0);
  const std::vector<double> ek = m.ek;
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < 12; ++j) EXPECT_NEAR(ek[12 * j + i], ek[12 * i + j], 1e-12);
  const double v[12] = {0.3, -0.2, 0.5, 0.1, -0.4, 0.2, -0.6, 0.1, 0.4, 0.3, 0.2, -0.1};
  const double eps = 1e-7;
  double du[6], th[6];
  for (int n = 0; n < 2; ++n)
    for (int c = 0; c < 3; ++c) du[3 * n + c] = eps * v[6 * n + c], th[3 * n + c] = eps * v[6 * n + 3 + c];
  m.move(0, du, th);
  m.move(1, du + 3, th + 3);
  ASSERT_EQ(m.update(), 0);
  for (int i = 0; i < 12; ++i) {
    double kv = 0.0;
    for (int j = 0; j < 12; ++j) kv += ek[12 * j + i] * v[j];
    EXPECT_NEAR(m.fe[i] / eps, kv, 1e-3) << i;  // first order in eps
  }
  // Moment balance of the nodal forces about the origin.
  const double p[6] = {0, 0, 0, 1, 2, 3};
  for (int c = 0; c < 3; ++c) {
    double s = m.fe[3 + c] + m.fe[9 + c];
    for (int n = 0; n < 2; ++n) {
      const double* x = p + 3 * n;
      const double* f = m.fe.data() + 6 * n;
      const int a = (c + 1) % 3, b = (c + 2) % 3;
      s += (x[a] + du[3 * n + a]) * f[b] - (x[b] + du[3 * n + b]) * f[a];
    }
    EXPECT_NEAR(s, 0.0, 1e-12) << c;
  }
}

TEST_F(BearingSpring, FinalUpdateCommitsForcesAnglesAndDeformation) {
  BearingModel m({0.0, 0.0, 0.0}, {0.0, 0.0, 0.0});
  m.tcoord = {0, 0, 0, 0, 0, 0};
  ASSERT_EQ(m.init(), 0);
  const double du[3] = {0.01, -0.02, 0.03}, th0[3] = {0.0, 0.0, 0.0}, th[3] = {0.02, 0.0, -0.01};
  m.move(0, du, th0);
  m.move(1, du, th);
  ASSERT_EQ(m.update(), 0);
  // A relative rotation only: no force, a moment pair.
  for (int c = 0; c < 3; ++c) {
    EXPECT_NEAR(m.fe[c], 0.0, 1e-14);
    EXPECT_NEAR(m.fe[3 + c], -m.fe[9 + c], 1e-14);
  }
  for (int i = 0; i < 6; ++i) EXPECT_EQ(m.ul[i], 0.0);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(m.ul[6 + i], m.hist[95 + i]);
  const std::vector<double> h = m.hist;
  m.ul.assign(12, -1.0);
  int ierr = 0;
  Spring53(m.hist.data(), m.ul.data(), kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, 0);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(m.hist[53 + i], h[41 + i]);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(m.hist[71 + i], h[65 + i]);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(m.hist[101 + i], h[95 + i]);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(m.ul[i], 0.0);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(m.ul[6 + i], h[95 + i]);
}

TEST_F(BearingSpring, RefusesAHistoryRecordNotOf107Words) {
  BearingModel m({0.0, 0.0, 0.0}, {0.0, 0.0, 0.0});
  int ierr = 0;
  Spring50(1, m.hist.data(), 106, m.mnpc.data(), m.mpmnpc.data(), m.tcoord.data(), m.tmapa.data(),
           BearingModel::kMx, m.melmat.data(), m.melecc.data(), m.ecc.data(), m.t.data(),
           kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_NE(printed().find("*** ERROR IN Spring50 ***"), std::string::npos);
}

}  // namespace
}  // namespace zanto
