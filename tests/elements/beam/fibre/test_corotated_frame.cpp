// Current frame, natural deformations and the transformation of end forces
// and stiffness to the nodes: rigid motions deform nothing, relative
// rotations come out about the current axes, and the transformations equal
// the matrix products formed here.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "elements/beam/fibre/corotated_frame.h"
#include "elements/beam/fibre/end_transformations.h"
#include "support/rotation_matrix.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using CorotatedFrame = TerminalTest;

using Mat3 = std::vector<double>;  // 3 x 3, column by column

double& frame_at(Mat3& a, int i, int j) { return a[(i - 1) + 3 * (j - 1)]; }
double frame_get(const Mat3& a, int i, int j) { return a[(i - 1) + 3 * (j - 1)]; }

Mat3 frame_identity() { return {1, 0, 0, 0, 1, 0, 0, 0, 1}; }

Mat3 frame_mul(const Mat3& a, const Mat3& b) {
  Mat3 c(9, 0.0);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      for (int k = 1; k <= 3; ++k) frame_at(c, i, j) += frame_get(a, i, k) * frame_get(b, k, j);
  return c;
}


std::vector<double> frame_apply(const Mat3& r, const std::vector<double>& v) {
  std::vector<double> w(3, 0.0);
  for (int i = 1; i <= 3; ++i)
    for (int k = 1; k <= 3; ++k) w[i - 1] += frame_get(r, i, k) * v[k - 1];
  return w;
}

struct FrameResult {
  int iecc[2] = {-9, -9};
  double eccd1[3] = {}, eccd2[3] = {}, eldisp[7] = {};
  Mat3 tc0n = Mat3(9, 5.0);
  int ierr = 7;
};

struct Beam {
  double al;
  std::vector<double> x1, x2, e1, e2;
  Mat3 tc0;
};

// A skew beam with eccentric ends; its frame has row 1 along the beam ends.
Beam frame_beam(std::vector<double> e1 = {0.1, -0.2, 0.3}, std::vector<double> e2 = {0, 0.4, 0}) {
  Beam b{0.0, {1.0, 2.0, 3.0}, {4.0, 6.0, 3.5}, e1, e2, {}};
  double d[3];
  for (int i = 0; i < 3; ++i) d[i] = b.x2[i] + b.e2[i] - b.x1[i] - b.e1[i];
  b.al = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
  const double x[3] = {d[0] / b.al, d[1] / b.al, d[2] / b.al};
  double z[3] = {x[1] * 0 - x[2] * 1, x[2] * 0 - x[0] * 0, x[0] * 1 - x[1] * 0};  // x cross Y
  const double zl = std::sqrt(z[0] * z[0] + z[1] * z[1] + z[2] * z[2]);
  for (double& v : z) v /= zl;
  const double y[3] = {z[1] * x[2] - z[2] * x[1], z[2] * x[0] - z[0] * x[2],
                       z[0] * x[1] - z[1] * x[0]};
  b.tc0 = Mat3(9);
  for (int j = 0; j < 3; ++j) {
    b.tc0[0 + 3 * j] = x[j];
    b.tc0[1 + 3 * j] = y[j];
    b.tc0[2 + 3 * j] = z[j];
  }
  return b;
}

FrameResult frame_state(const Beam& b, const Mat3& tn1, const Mat3& tn2,
                        const std::vector<double>& u1, const std::vector<double>& u2,
                        const Mat3& start = Mat3(9, 5.0)) {
  FrameResult r;
  r.tc0n = start;
  BECO3D(0, 6, b.al, b.e1.data(), b.e2.data(), b.tc0.data(), tn1.data(), tn2.data(), b.x1.data(),
         b.x2.data(), u1.data(), u2.data(), r.iecc, r.eccd1, r.eccd2, r.eldisp, r.tc0n.data(),
         r.ierr);
  return r;
}

TEST_F(CorotatedFrame, RigidMotionsDeformNothing) {
  const Beam b = frame_beam();
  const Mat3 id = frame_identity();
  FrameResult r = frame_state(b, id, id, {0, 0, 0}, {0, 0, 0});
  EXPECT_EQ(r.ierr, 0);
  EXPECT_EQ(r.iecc[0], 1);
  EXPECT_EQ(r.iecc[1], 1);
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(r.tc0n[i], b.tc0[i], 1e-15);
  for (double d : r.eldisp) EXPECT_NEAR(d, 0.0, 1e-15);

  // One random rigid rotation about a random centre, nodes translated with it.
  std::mt19937 gen(53);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  for (int trial = 0; trial < 5; ++trial) {
    const Mat3 rot = rotation_about({u(gen), u(gen), u(gen)}, 3.0 * u(gen));
    const std::vector<double> c = {u(gen), u(gen), u(gen)};
    auto moved = [&](const std::vector<double>& x) {
      std::vector<double> rel = {x[0] - c[0], x[1] - c[1], x[2] - c[2]};
      std::vector<double> w = frame_apply(rot, rel);
      for (int i = 0; i < 3; ++i) w[i] += c[i] - x[i] + 0.3;  // plus a translation
      return w;
    };
    const Mat3 tnod = transpose3(rot);  // carries v to rot v
    r = frame_state(b, tnod, tnod, moved(b.x1), moved(b.x2));
    ASSERT_EQ(r.ierr, 0);
    for (double d : r.eldisp) EXPECT_NEAR(d, 0.0, 1e-12);
    // The frame turned with the beam: its rows are rot times the old rows.
    const Mat3 turned = frame_mul(b.tc0, tnod);
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(r.tc0n[i], turned[i], 1e-12);
    const std::vector<double> e1 = frame_apply(rot, b.e1);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(r.eccd1[i], e1[i], 1e-15);
  }
}

TEST_F(CorotatedFrame, EndRotationsAboutTheCurrentAxes) {
  const Mat3 id = frame_identity();
  for (double phi : {0.7, 2.5}) {
    double rot[3];
    int ierr = 5;
    const Mat3 tnod = transpose3(rotation_about({0, 0, 1}, phi));
    LNOROT(0, 6, id.data(), id.data(), tnod.data(), rot, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_NEAR(rot[0], 0.0, 1e-15);
    EXPECT_NEAR(rot[1], 0.0, 1e-15);
    EXPECT_NEAR(rot[2], phi, 1e-12);
  }
  // A half turn, exactly and all but exactly, about a skew axis.
  for (double phi : {M_PI, M_PI - 1e-9}) {
    double rot[3];
    int ierr = 5;
    const Mat3 tnod = transpose3(rotation_about({1, 2, 2}, phi));
    LNOROT(0, 6, id.data(), id.data(), tnod.data(), rot, ierr);
    EXPECT_NEAR(std::sqrt(rot[0] * rot[0] + rot[1] * rot[1] + rot[2] * rot[2]), phi, 1e-9);
    EXPECT_NEAR(std::fabs(rot[0]) * 3, phi, 1e-6);
    EXPECT_NEAR(rot[1], 2 * rot[0], 1e-6);
    EXPECT_NEAR(rot[2], 2 * rot[0], 1e-6);
  }
  // A bending rotation of end 2 of a beam along x shows in ELDISP(7).
  Beam b{2.0, {0, 0, 0}, {2, 0, 0}, {0, 0, 0}, {0, 0, 0}, id};
  const Mat3 bend = transpose3(rotation_about({0, 0, 1}, 0.01));
  const FrameResult r = frame_state(b, id, bend, {0, 0, 0}, {0, 0, 0});
  EXPECT_EQ(r.iecc[0], 0);
  EXPECT_EQ(r.iecc[1], 0);
  EXPECT_NEAR(r.eldisp[6], 0.01, 1e-12);
  EXPECT_NEAR(r.eldisp[2], 0.0, 1e-12);
  EXPECT_NEAR(r.eldisp[3], 0.0, 1e-15);
}

TEST_F(CorotatedFrame, EccentricityOnOneEndOnly) {
  const Beam b = frame_beam({0, 0, 0.5}, {0, 0, 0});
  const Mat3 tn = transpose3(rotation_about({1, 0, 0}, 0.2));
  const FrameResult r = frame_state(b, tn, tn, {0, 0, 0}, {0, 0, 0});
  EXPECT_EQ(r.iecc[0], 1);
  EXPECT_EQ(r.iecc[1], 0);
  for (double e : r.eccd2) EXPECT_EQ(e, 0.0);
  const std::vector<double> e1 = frame_apply(rotation_about({1, 0, 0}, 0.2), b.e1);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(r.eccd1[i], e1[i], 1e-15);
}

TEST_F(CorotatedFrame, DegenerateFramesAndEnds) {
  // The carried y axes lie along the beam: row 3 keeps what it held (here
  // the initial frame's, as the section core starts from it) and row 2 is
  // formed from it.
  const Mat3 id = frame_identity();
  Beam b{3.0, {0, 0, 0}, {0, 3, 0}, {0, 0, 0}, {0, 0, 0}, id};
  FrameResult r = frame_state(b, id, id, {0, 0, 0}, {0, 0, 0}, id);
  EXPECT_EQ(r.ierr, 0);
  const double rows[3][3] = {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}};
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(frame_get(r.tc0n, i, j), rows[i - 1][j - 1]);
  EXPECT_EQ(printed(), "");
  // The ends meet: no current axis.
  r = frame_state(b, id, id, {0, 0, 0}, {0, -3, 0});
  EXPECT_EQ(r.ierr, -1);
  const std::string out = printed();
  EXPECT_EQ(out.rfind(" *** ERROR RETURN FROM BECO3D\n     ERROR FLAG =    -1\n"
                      "     WITH INPUT PARAMETERS:\n",
                      0),
            0u);
  EXPECT_NE(out.find("     WITH OUTPUT PARAMETERS:\n"), std::string::npos);
}

// ---- End transformations ----------------------------------------------------

using Mat12 = std::vector<double>;  // 12 x 12, column by column

Mat12 frame_mul12(const Mat12& a, const Mat12& b) {
  Mat12 c(144, 0.0);
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < 12; ++j)
      for (int k = 0; k < 12; ++k) c[i + 12 * j] += a[i + 12 * k] * b[k + 12 * j];
  return c;
}
Mat12 frame_transpose12(const Mat12& a) {
  Mat12 t(144);
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < 12; ++j) t[i + 12 * j] = a[j + 12 * i];
  return t;
}
// The frame on each of the four blocks: local = Tb global.
Mat12 frame_blocks(const Mat3& t) {
  Mat12 tb(144, 0.0);
  for (int b = 0; b < 4; ++b)
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) tb[3 * b + i + 12 * (3 * b + j)] = t[i + 3 * j];
  return tb;
}
// The rigid links: end displacement = node displacement + rotation x e.
Mat12 frame_links(const std::vector<double>& e1, const std::vector<double>& e2) {
  Mat12 e(144, 0.0);
  for (int i = 0; i < 12; ++i) e[i + 12 * i] = 1.0;
  const std::vector<double>* ecc[2] = {&e1, &e2};
  for (int k = 0; k < 2; ++k) {
    const std::vector<double>& v = *ecc[k];
    const double s[3][3] = {{0, v[2], -v[1]}, {-v[2], 0, v[0]}, {v[1], -v[0], 0}};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) e[6 * k + i + 12 * (6 * k + 3 + j)] = s[i][j];
  }
  return e;
}

TEST_F(CorotatedFrame, EndForcesToTheNodes) {
  // An axial force at an end offset along z makes a moment e P about y.
  const Mat3 id = frame_identity();
  const int one[2] = {1, 0};
  const double e1[3] = {0, 0, 0.5}, e2[3] = {0, 0, 0};
  double f[12] = {100.0, 0, 0, 0, 0, 0, -100.0, 0, 0, 0, 0, 0};
  int ierr = 3;
  TBEF3D(one, 0, 6, e1, e2, id.data(), f, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(f[3], 0.0);
  EXPECT_EQ(f[4], 50.0);
  EXPECT_EQ(f[5], 0.0);
  EXPECT_EQ(f[10], 0.0);

  // Any frame and eccentricities: E^T Tb^T f.
  std::mt19937 gen(7);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  const Mat3 t = rotation_about({u(gen), u(gen), u(gen)}, 2.0);
  const std::vector<double> a = {u(gen), u(gen), u(gen)}, b = {u(gen), u(gen), u(gen)};
  const int both[2] = {1, 1};
  std::vector<double> g(12);
  for (double& x : g) x = u(gen);
  const Mat12 m = frame_mul12(frame_transpose12(frame_links(a, b)),
                              frame_transpose12(frame_blocks(t)));
  std::vector<double> want(12, 0.0);
  for (int i = 0; i < 12; ++i)
    for (int k = 0; k < 12; ++k) want[i] += m[i + 12 * k] * g[k];
  TBEF3D(both, 0, 6, a.data(), b.data(), t.data(), g.data(), ierr);
  for (int i = 0; i < 12; ++i) EXPECT_NEAR(g[i], want[i], 1e-14) << i;
}

TEST_F(CorotatedFrame, StiffnessToTheNodes) {
  std::mt19937 gen(11);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  Mat12 k(144);
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j <= i; ++j) k[i + 12 * j] = k[j + 12 * i] = u(gen);
  const Mat3 t = rotation_about({u(gen), u(gen), u(gen)}, 1.3);
  const std::vector<double> a = {u(gen), u(gen), u(gen)}, b = {u(gen), u(gen), u(gen)};
  const int both[2] = {1, 1};
  const Mat12 tb = frame_blocks(t), e = frame_links(a, b);
  const Mat12 want =
      frame_mul12(frame_transpose12(e), frame_mul12(frame_mul12(frame_transpose12(tb), k), tb));
  const Mat12 expected = frame_mul12(want, e);
  Mat12 got = k;
  int ierr = 3;
  TBES3D(both, 0, 6, a.data(), b.data(), t.data(), got.data(), ierr);
  EXPECT_EQ(ierr, 0);
  for (int i = 0; i < 144; ++i) EXPECT_NEAR(got[i], expected[i], 1e-13) << i;

  // No frame and no offsets: a symmetric matrix stays; an unsymmetric one
  // gets its lower triangle over its upper.
  const Mat3 id = frame_identity();
  const int none[2] = {0, 0};
  got = k;
  TBES3D(none, 0, 6, a.data(), b.data(), id.data(), got.data(), ierr);
  EXPECT_EQ(got, k);
  Mat12 uns = k;
  uns[0 + 12 * 5] = 99.0;  // above the diagonal
  TBES3D(none, 0, 6, a.data(), b.data(), id.data(), uns.data(), ierr);
  EXPECT_EQ(uns, k);
  EXPECT_EQ(printed(), "");
}

TEST_F(CorotatedFrame, TraceLines) {
  const Mat3 id = frame_identity();
  double rot[3];
  int ierr = 0;
  LNOROT(3, 6, id.data(), id.data(), id.data(), rot, ierr);
  EXPECT_EQ(printed(), " ENTERING SUBROUTINE LNOROT\n");
  const int none[2] = {0, 0};
  const double e[3] = {0, 0, 0};
  double f[12] = {};
  TBEF3D(none, 4, 6, e, e, id.data(), f, ierr);
  const std::string out = printed();
  EXPECT_EQ(out.rfind(" ENTERING SUBROUTINE TBEF3D\n     WITH INPUT PARAMETERS:\n", 0), 0u);
  EXPECT_NE(out.find(" LEAVING SUBROUTINE  TBEF3D\n"), std::string::npos);
  EXPECT_EQ(out.find("WITH OUTPUT"), std::string::npos);
}

}  // namespace
}  // namespace zanto
