// Spring conversions: the local 6 x 6 tangent to the element stiffness in
// global axes (two-node expansion, rotation, end eccentricities, node
// systems), the recall of the kept matrix under a changed rotation, the
// node-system transformation alone, and the relative displacement.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "elements/element_instructions.h"
#include "elements/springs/spring_conversion.h"
#include "elements/springs/spring_models.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using Matrix = std::vector<double>;  // square, column by column

double& at(Matrix& a, int n, int i, int j) { return a[(i - 1) + (j - 1) * n]; }
double at(const Matrix& a, int n, int i, int j) { return a[(i - 1) + (j - 1) * n]; }

// G^T A G for square n x n matrices.
Matrix congruence(const Matrix& a, const Matrix& g, int n) {
  Matrix ag(n * n, 0.0), r(n * n, 0.0);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      for (int k = 1; k <= n; ++k) at(ag, n, i, j) += at(a, n, i, k) * at(g, n, k, j);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      for (int k = 1; k <= n; ++k) at(r, n, i, j) += at(g, n, k, i) * at(ag, n, k, j);
  return r;
}

Matrix identity(int n) {
  Matrix a(n * n, 0.0);
  for (int i = 1; i <= n; ++i) at(a, n, i, i) = 1.0;
  return a;
}

// Rows are the local axes in global components; column-major storage.
Matrix rotation_z(double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  Matrix t(9, 0.0);
  at(t, 3, 1, 1) = c;
  at(t, 3, 1, 2) = s;
  at(t, 3, 2, 1) = -s;
  at(t, 3, 2, 2) = c;
  at(t, 3, 3, 3) = 1.0;
  return t;
}

Matrix rotation_x(double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  Matrix t(9, 0.0);
  at(t, 3, 1, 1) = 1.0;
  at(t, 3, 2, 2) = c;
  at(t, 3, 2, 3) = s;
  at(t, 3, 3, 2) = -s;
  at(t, 3, 3, 3) = c;
  return t;
}

// The eccentricity matrix E of an offset e: E * theta = theta x e.
Matrix eccentricity(double ex, double ey, double ez) {
  Matrix e(9, 0.0);
  at(e, 3, 1, 2) = ez;
  at(e, 3, 1, 3) = -ey;
  at(e, 3, 2, 1) = -ez;
  at(e, 3, 2, 3) = ex;
  at(e, 3, 3, 1) = ey;
  at(e, 3, 3, 2) = -ex;
  return e;
}

// A symmetric positive 6 x 6 local tangent with coupling terms.
Matrix local_tangent() {
  Matrix k(36, 0.0);
  for (int i = 1; i <= 6; ++i) at(k, 6, i, i) = 10.0 * i;
  at(k, 6, 1, 5) = at(k, 6, 5, 1) = 3.0;
  at(k, 6, 2, 6) = at(k, 6, 6, 2) = -2.0;
  at(k, 6, 3, 4) = at(k, 6, 4, 3) = 1.5;
  return k;
}

// [K -K; -K K] of a 6 x 6 K.
Matrix two_node(const Matrix& k) {
  Matrix s(144, 0.0);
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 6; ++j) {
      const double v = at(k, 6, i, j);
      at(s, 12, i, j) = v;
      at(s, 12, i + 6, j + 6) = v;
      at(s, 12, i + 6, j) = -v;
      at(s, 12, i, j + 6) = -v;
    }
  return s;
}

// One node's block of the transformation from nodal dofs to local end dofs:
// u_local = diag(T, T) [I E; 0 I] u_node (E left out when absent).
Matrix node_block(const Matrix& t, const Matrix* e) {
  Matrix rot(36, 0.0), ecc = identity(6), r(36, 0.0);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) {
      at(rot, 6, i, j) = at(t, 3, i, j);
      at(rot, 6, i + 3, j + 3) = at(t, 3, i, j);
      if (e != nullptr) at(ecc, 6, i, j + 3) = at(*e, 3, i, j);
    }
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 6; ++j)
      for (int k = 1; k <= 6; ++k) at(r, 6, i, j) += at(rot, 6, i, k) * at(ecc, 6, k, j);
  return r;
}

// Global dofs of a node from its own axes: u_global = R^T u_node.
Matrix node_system(const Matrix& rn) {
  Matrix b(36, 0.0);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) {
      at(b, 6, i, j) = at(rn, 3, j, i);
      at(b, 6, i + 3, j + 3) = at(rn, 3, j, i);
    }
  return b;
}

Matrix block_diagonal(const std::vector<Matrix>& blocks) {
  const int n = 6 * static_cast<int>(blocks.size());
  Matrix g(n * n, 0.0);
  for (std::size_t b = 0; b < blocks.size(); ++b)
    for (int i = 1; i <= 6; ++i)
      for (int j = 1; j <= 6; ++j)
        at(g, n, 6 * static_cast<int>(b) + i, 6 * static_cast<int>(b) + j) = at(blocks[b], 6, i, j);
  return g;
}

void expect_near(const Matrix& got, const Matrix& want, const std::string& what) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t q = 0; q < got.size(); ++q)
    EXPECT_NEAR(got[q], want[q], 1e-10) << what << " entry " << q;
}

// A small model of springs for the conversion routines: elements 1 (nodes
// 1, 2) and 2 (node 3); TROT entries 1 and 2 the element frames, entry 3 a
// node system; MELECC per element end; ECC entries 1 and 2.
struct SpringModel {
  std::vector<std::int32_t> mpmnpc{1, 3, 4};
  std::vector<std::int32_t> mnpc{1, 2, 3};
  std::vector<std::int32_t> melecc{0, 0, 0};
  std::vector<std::int32_t> mnt{0, 0, 0};
  std::vector<double> trot = std::vector<double>(27, 0.0);
  std::vector<double> ecc = std::vector<double>(18, 0.0);

  SpringModel() {
    set_trot(1, identity(3));
    set_trot(2, identity(3));
    set_trot(3, identity(3));
  }
  void set_trot(int entry, const Matrix& t) {
    std::copy(t.begin(), t.end(), trot.begin() + 9 * (entry - 1));
  }
  void set_ecc(int entry, const Matrix& e) {
    std::copy(e.begin(), e.end(), ecc.begin() + 9 * (entry - 1));
  }
  void convert(std::string_view literal, int iel, const Matrix& kloc, Matrix& kept, Matrix& s,
               int& ierr) {
    const std::string instr = element_instruction(literal);
    SpringU1(instr, 40, iel, kloc.data(), kept.data(), s.data(), mnpc.data(), mpmnpc.data(),
             melecc.data(), ecc.data(), trot.data(), mnt.data(), kUnitTerminalOut, ierr);
  }
};

using SpringConversion = TerminalTest;

TEST_F(SpringConversion, TwoNodeSpringKeepsAndTurnsTheExpandedTangent) {
  struct Case {
    const char* what;
    Matrix t;
    bool ecc_end2;
    bool node2_system;
  };
  const Matrix tz = rotation_z(0.6);
  const Case cases[] = {
      {"identity frame", identity(3), false, false},
      {"rotated frame", tz, false, false},
      {"eccentric second end", tz, true, false},
      {"node system at node 2", tz, true, true},
  };
  const Matrix k = local_tangent();
  const Matrix e2 = eccentricity(0.5, -1.0, 2.0);
  const Matrix rn = rotation_x(0.4);
  for (const Case& c : cases) {
    SpringModel m;
    m.set_trot(1, c.t);
    if (c.ecc_end2) {
      m.set_ecc(2, e2);
      m.melecc[1] = 2;
    }
    if (c.node2_system) {
      m.set_trot(3, rn);
      m.mnt[1] = 3;
    }
    Matrix kept(144, -7.0), s(144, -7.0);
    int ierr = 0;
    m.convert(kInstrCalculateStiffness, 1, k, kept, s, ierr);
    EXPECT_EQ(ierr, 0) << c.what;
    EXPECT_EQ(printed(), "") << c.what;
    expect_near(kept, two_node(k), std::string(c.what) + ": kept");

    Matrix b1 = node_block(c.t, nullptr);
    Matrix b2 = node_block(c.t, c.ecc_end2 ? &e2 : nullptr);
    Matrix g = block_diagonal({b1, b2});
    if (c.node2_system) {
      Matrix g2(144, 0.0);
      const Matrix ns = block_diagonal({identity(6), node_system(rn)});
      for (int i = 1; i <= 12; ++i)
        for (int j = 1; j <= 12; ++j)
          for (int q = 1; q <= 12; ++q) at(g2, 12, i, j) += at(g, 12, i, q) * at(ns, 12, q, j);
      g = g2;
    }
    expect_near(s, congruence(two_node(k), g, 12), std::string(c.what) + ": global");
  }
}

TEST_F(SpringConversion, OneNodeSpringKeepsTheTangentItself) {
  SpringModel m;
  const Matrix t = rotation_z(-1.1);
  m.set_trot(2, t);
  const Matrix k = local_tangent();
  Matrix kept(36, 0.0), s(36, 0.0);
  int ierr = 0;
  m.convert(kInstrCalculateStiffness, 2, k, kept, s, ierr);
  EXPECT_EQ(ierr, 0);
  expect_near(kept, k, "kept");
  expect_near(s, congruence(k, node_block(t, nullptr), 6), "global");
}

TEST_F(SpringConversion, RecallTurnsTheKeptMatrixWithTheCurrentRotation) {
  SpringModel m;
  m.set_trot(1, rotation_z(0.3));
  const Matrix k = local_tangent();
  Matrix kept(144, 0.0), s(144, 0.0);
  int ierr = 0;
  m.convert(kInstrCalculateStiffness, 1, k, kept, s, ierr);
  ASSERT_EQ(ierr, 0);

  // The element turned since; the local buffer holds something else now.
  const Matrix t2 = rotation_z(1.2);
  m.set_trot(1, t2);
  const Matrix other(36, 99.0);
  Matrix recalled(144, 0.0);
  m.convert(kInstrRecallStiffness, 1, other, kept, recalled, ierr);
  EXPECT_EQ(ierr, 0);
  expect_near(kept, two_node(k), "kept is not rewritten");
  const Matrix b = node_block(t2, nullptr);
  expect_near(recalled, congruence(two_node(k), block_diagonal({b, b}), 12), "recalled");
}

TEST_F(SpringConversion, SpringWithoutOneOrTwoNodesFails) {
  SpringModel m;
  m.mpmnpc = {1, 4};  // one element of three nodes
  Matrix kept(324, 0.0), s(324, 0.0);
  int ierr = 0;
  m.convert(kInstrCalculateStiffness, 1, local_tangent(), kept, s, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), "*** ERROR IN SpringU1 ***\n");
}

TEST_F(SpringConversion, NodeSystemsTurnOnlyTheNodesThatHaveOne) {
  struct Case {
    const char* what;
    int mnt1, mnt2;
  };
  const Case cases[] = {
      {"no node system", 0, 0},
      {"node 2 only", 0, 3},
      {"both nodes", 3, 2},
  };
  const Matrix r3 = rotation_x(0.7);
  const Matrix r2 = rotation_z(-0.2);
  Matrix a = two_node(local_tangent());
  at(a, 12, 4, 10) = at(a, 12, 10, 4) = 5.0;  // couples the rotations of both nodes
  for (const Case& c : cases) {
    SpringModel m;
    m.set_trot(2, r2);
    m.set_trot(3, r3);
    m.mnt = {c.mnt1, c.mnt2, 0};
    Matrix s = a;
    int ierr = 0;
    TGSMAT(1, m.mnpc.data(), m.mpmnpc.data(), m.mnt.data(), m.trot.data(), s.data(),
           kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, 0) << c.what;
    auto block = [&](int t) { return t > 0 ? node_system(t == 3 ? r3 : r2) : identity(6); };
    const Matrix g = block_diagonal({block(c.mnt1), block(c.mnt2)});
    expect_near(s, congruence(a, g, 12), c.what);
  }
}

TEST(SpringRelativeDisplacement, ByNodeCount) {
  const double row[12] = {1, 2, 3, 4, 5, 6, 11, 13, 15, 17, 19, 21};
  struct Case {
    int nenod;
    std::vector<double> want;
  };
  const Case cases[] = {
      {1, {1, 2, 3, 4, 5, 6}},
      {2, {10, 11, 12, 13, 14, 15}},
      {3, {-1, -1, -1, -1, -1, -1}},  // left as it was
  };
  for (const Case& c : cases) {
    std::vector<double> d(6, -1.0);
    Spring_RelDisp(row, c.nenod, d.data());
    EXPECT_EQ(d, c.want) << c.nenod << " nodes";
  }
}

using SpringForceVector = TerminalTest;

TEST_F(SpringForceVector, LocalForcesSpreadOverTheNodes) {
  const double f[6] = {1, -2, 3, -4, 5, -6};
  // The friction spring keeps its current local forces in history words 27-32.
  std::vector<double> hist(40, 0.0);
  std::copy(f, f + 6, hist.begin() + 26);
  using Router = void (*)(const double*, int, double*, int, int&);
  struct Case {
    const char* routine;
    Router call;
  };
  const Case cases[] = {
      {"Spring1_Aux1", &Spring1_Aux1},
      {"Spring4_Aux1", &Spring4_Aux1},
  };
  for (const Case& c : cases) {
    std::vector<double> fe(12, 0.0);
    int ierr = 0;
    c.call(f, 1, fe.data(), kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(fe, (std::vector<double>{1, -2, 3, -4, 5, -6, 0, 0, 0, 0, 0, 0})) << c.routine;
    c.call(f, 2, fe.data(), kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(fe, (std::vector<double>{-1, 2, -3, 4, -5, 6, 1, -2, 3, -4, 5, -6})) << c.routine;
    EXPECT_EQ(printed(), "");
    ierr = -3;
    c.call(f, 3, fe.data(), kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, -1) << c.routine;
    EXPECT_EQ(printed(), std::string("*** ERROR IN ") + c.routine + " ***\n");
  }
  std::vector<double> fe(12, 0.0);
  int ierr = 0;
  Spring41b(hist.data(), 2, fe.data(), kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(fe, (std::vector<double>{-1, 2, -3, 4, -5, 6, 1, -2, 3, -4, 5, -6}));
}

}  // namespace
}  // namespace zanto
