// Condensation of beam degrees of freedom: end releases against the closed-form
// matrices and loads of propped and pinned members, the midspan node of two
// half elements against the whole member, and the Gauss solver with pivot
// test that inverts the midspan block.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/process_records.h"
#include "base/views.h"
#include "elements/beam/classic/condensation.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using Mat = std::vector<double>;  // column by column
using std::int32_t;

double& at(Mat& a, int n, int i, int j) { return a[(i - 1) + (j - 1) * n]; }
double at(const Mat& a, int n, int i, int j) { return a[(i - 1) + (j - 1) * n]; }

struct Member {
  double E = 2.1e11, G = 8.1e10, A = 0.012, J = 4.0e-4, Iy = 2.0e-4, Iz = 3.0e-4, L = 6.0;
};

// Bending block of one plane for the dofs (translation 1, rotation 1,
// translation 2, rotation 2); s = -1 for the plane whose rotation is minus
// the slope. A pinned end carries no moment.
std::array<double, 16> plane_block(double ei, double l, bool pin1, bool pin2, double s) {
  std::array<double, 16> k{};
  auto K = [&k](int i, int j) -> double& { return k[(i - 1) + (j - 1) * 4]; };
  if (!pin1 && !pin2) {
    const double c = ei / (l * l * l);
    const double v[4][4] = {{12, 6 * l, -12, 6 * l},
                            {6 * l, 4 * l * l, -6 * l, 2 * l * l},
                            {-12, -6 * l, 12, -6 * l},
                            {6 * l, 2 * l * l, -6 * l, 4 * l * l}};
    for (int i = 1; i <= 4; ++i)
      for (int j = 1; j <= 4; ++j) K(i, j) = c * v[i - 1][j - 1];
  } else if (!pin1 && pin2) {  // propped: moment released at end 2
    const double c = 3 * ei / (l * l * l);
    const double v[4][4] = {{1, l, -1, 0}, {l, l * l, -l, 0}, {-1, -l, 1, 0}, {0, 0, 0, 0}};
    for (int i = 1; i <= 4; ++i)
      for (int j = 1; j <= 4; ++j) K(i, j) = c * v[i - 1][j - 1];
  } else if (pin1 && !pin2) {
    const double c = 3 * ei / (l * l * l);
    const double v[4][4] = {{1, 0, -1, l}, {0, 0, 0, 0}, {-1, 0, 1, -l}, {l, 0, -l, l * l}};
    for (int i = 1; i <= 4; ++i)
      for (int j = 1; j <= 4; ++j) K(i, j) = c * v[i - 1][j - 1];
  }
  // Translation-rotation couplings change sign in the other plane.
  for (int i : {1, 3})
    for (int j : {2, 4}) {
      K(i, j) *= s;
      K(j, i) *= s;
    }
  return k;
}

// Equivalent nodal loads of a uniform load q on the plane's member, with the
// same end conditions, as (translation 1, rotation 1, translation 2, rotation 2).
std::array<double, 4> plane_load(double q, double l, bool pin1, bool pin2, double s) {
  if (!pin1 && !pin2) return {q * l / 2, s * q * l * l / 12, q * l / 2, -s * q * l * l / 12};
  if (!pin1 && pin2) return {5 * q * l / 8, s * q * l * l / 8, 3 * q * l / 8, 0};
  if (pin1 && !pin2) return {3 * q * l / 8, 0, 5 * q * l / 8, -s * q * l * l / 8};
  return {q * l / 2, 0, q * l / 2, 0};
}

struct Pins {
  bool torsion_free = false;    // rx released at one end
  bool z1 = false, z2 = false;  // rz released (bending in the x-y plane)
  bool y1 = false, y2 = false;  // ry released (bending in the x-z plane)
};

constexpr std::array<int, 4> kPlaneXY{2, 6, 8, 12};
constexpr std::array<int, 4> kPlaneXZ{3, 5, 9, 11};

Mat member_matrix(const Member& m, const Pins& p) {
  Mat k(144, 0.0);
  const double ea = m.E * m.A / m.L;
  at(k, 12, 1, 1) = at(k, 12, 7, 7) = ea;
  at(k, 12, 1, 7) = at(k, 12, 7, 1) = -ea;
  if (!p.torsion_free) {
    const double gj = m.G * m.J / m.L;
    at(k, 12, 4, 4) = at(k, 12, 10, 10) = gj;
    at(k, 12, 4, 10) = at(k, 12, 10, 4) = -gj;
  }
  const auto xy = plane_block(m.E * m.Iz, m.L, p.z1, p.z2, 1.0);
  const auto xz = plane_block(m.E * m.Iy, m.L, p.y1, p.y2, -1.0);
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      at(k, 12, kPlaneXY[i], kPlaneXY[j]) = xy[i + 4 * j];
      at(k, 12, kPlaneXZ[i], kPlaneXZ[j]) = xz[i + 4 * j];
    }
  return k;
}

Mat member_load(const Member& m, const Pins& p, double qy, double qz) {
  Mat q(12, 0.0);
  const auto xy = plane_load(qy, m.L, p.z1, p.z2, 1.0);
  const auto xz = plane_load(qz, m.L, p.y1, p.y2, -1.0);
  for (int i = 0; i < 4; ++i) {
    q[kPlaneXY[i] - 1] = xy[i];
    q[kPlaneXZ[i] - 1] = xz[i];
  }
  return q;
}

void expect_close(const Mat& got, const Mat& want, double scale, const std::string& what) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t k = 0; k < got.size(); ++k)
    EXPECT_NEAR(got[k], want[k], 1e-9 * scale) << what << " entry " << k + 1;
}

double max_abs(const Mat& a) {
  double m = 0.0;
  for (double x : a) m = std::max(m, std::fabs(x));
  return m;
}

// ------------------------------------------------------------------ releases

struct ReleaseCase {
  const char* name;
  int32_t code1, code2;
  Pins pins;  // the member the codes describe
};

const ReleaseCase kReleaseCases[] = {
    {"fully connected", 111111, 111111, {}},
    {"propped, moment released at end 2", 111111, 111110, {false, false, true, false, false}},
    {"propped, moment released at end 1", 111110, 111111, {false, true, false, false, false}},
    {"pinned at both ends in both planes", 111100, 111100, {false, true, true, true, true}},
    {"torsion released at end 1", 111011, 111111, {true, false, false, false, false}},
    {"ry at end 1 and rz at end 2", 111101, 111110, {false, false, true, true, false}},
    {"digit 2 keeps its freedom", 111110, 111112, {false, true, false, false, false}},
    // Six released flags give code 0, which both readings keep connected.
    {"code 0 keeps its node connected", 0, 111110, {false, false, true, false, false}},
};

TEST(EndReleases, MatrixAndLoadsEqualTheClosedFormOfTheReleasedMember) {
  const Member m;
  const double qy = 12.0e3, qz = -7.0e3;
  const Mat fixed = member_matrix(m, {});
  const Mat fixed_load = member_load(m, {}, qy, qz);
  const std::array<int32_t, 3> mpmnpc{1, 3, 5};  // element 2 has nodes 3 and 4
  for (const auto& c : kReleaseCases) {
    SCOPED_TRACE(c.name);
    const Mat want_k = member_matrix(m, c.pins);
    const Mat want_q = member_load(m, c.pins, qy, qz);
    const std::array<int32_t, 4> melfix{111111, 111111, c.code1, c.code2};

    // First iteration: loads and matrix.
    Mat k = fixed, q = fixed_load;
    int ierr = 99;
    ENDREL(2, k.data(), mpmnpc.data(), melfix.data(), q.data(), 12, 0, -1, ierr);
    EXPECT_EQ(ierr, 0);
    expect_close(k, want_k, max_abs(fixed), "ENDREL K");
    expect_close(q, want_q, max_abs(fixed_load), "ENDREL Q");

    // Later iterations leave the load vector alone.
    k = fixed;
    q = fixed_load;
    ENDREL(2, k.data(), mpmnpc.data(), melfix.data(), q.data(), 12, 3, -1, ierr);
    EXPECT_EQ(ierr, 0);
    expect_close(k, want_k, max_abs(fixed), "ENDREL K, ITER 3");
    expect_close(q, fixed_load, max_abs(fixed_load), "ENDREL Q, ITER 3");

    // The force update's entry always condenses both.
    k = fixed;
    q = fixed_load;
    const std::array<int32_t, 2> codes{c.code1, c.code2};
    BCSOLV(codes.data(), k.data(), q.data(), 2, 12, -1, ierr);
    EXPECT_EQ(ierr, 0);
    expect_close(k, want_k, max_abs(fixed), "BCSOLV K");
    expect_close(q, want_q, max_abs(fixed_load), "BCSOLV Q");
  }
}

TEST(EndReleases, AReleasedEndMomentIsZeroForAnyDisplacement) {
  const Member m;
  Mat k = member_matrix(m, {});
  Mat q = member_load(m, {}, 5.0e3, 0.0);
  const std::array<int32_t, 2> codes{111111, 111110};
  int ierr = 0;
  BCSOLV(codes.data(), k.data(), q.data(), 2, 12, -1, ierr);
  ASSERT_EQ(ierr, 0);
  const std::array<double, 12> d{1e-3,  2e-3, -1e-3, 3e-4,  -2e-4, 5e-4,
                                 -2e-3, 1e-3, 4e-3,  -1e-4, 6e-4,  7e-4};
  double mz2 = -q[11];
  for (int j = 1; j <= 12; ++j) mz2 += at(k, 12, 12, j) * d[j - 1];
  EXPECT_EQ(mz2, 0.0);
}

TEST(EndReleases, CodeZeroInTheForceUpdateKeepsTheNodeConnected) {
  const Member m;
  Mat k = member_matrix(m, {});
  Mat q = member_load(m, {}, 4.0e3, 2.0e3);
  const std::array<int32_t, 2> codes{0, 111110};
  int ierr = 0;
  BCSOLV(codes.data(), k.data(), q.data(), 2, 12, -1, ierr);
  ASSERT_EQ(ierr, 0);
  const Pins propped{false, false, true, false, false};
  expect_close(k, member_matrix(m, propped), max_abs(k), "K");
  expect_close(q, member_load(m, propped, 4.0e3, 2.0e3), 1e5, "Q");
}

TEST(EndReleases, AReleasedFreedomWithoutStiffnessOnlyLosesItsRowAndColumn) {
  Mat k(144);
  for (int j = 1; j <= 12; ++j)
    for (int i = 1; i <= 12; ++i) at(k, 12, i, j) = (i == j) ? 10.0 + i : 1.0 / (i + j);
  at(k, 12, 6, 6) = 0.0;
  Mat want = k;
  for (int i = 1; i <= 12; ++i) at(want, 12, i, 6) = at(want, 12, 6, i) = 0.0;
  RELDOF(k.data(), 111110, 1, 12, 6);
  EXPECT_EQ(k, want);
}

TEST(EndReleases, MoreThanTwentyFourFreedomsCondenseTheMatrixButNotTheLoads) {
  // Five nodes: 30 freedoms, rz of node 1 released.
  const int n = 30;
  Mat k(n * n);
  for (int j = 1; j <= n; ++j)
    for (int i = 1; i <= n; ++i) at(k, n, i, j) = (i == j) ? 50.0 + i : 1.0 / (1 + std::abs(i - j));
  Mat q(n);
  for (int i = 1; i <= n; ++i) q[i - 1] = 0.5 * i;
  const int e = 6;
  Mat want = k;
  for (int j = 1; j <= n; ++j)
    for (int i = 1; i <= n; ++i)
      if (i != e && j != e) at(want, n, i, j) -= at(k, n, i, e) * at(k, n, e, j) / at(k, n, e, e);
  for (int i = 1; i <= n; ++i) at(want, n, i, e) = at(want, n, e, i) = 0.0;

  const std::array<int32_t, 2> mpmnpc{1, 6};
  const std::array<int32_t, 5> melfix{111110, 111111, 111111, 111111, 111111};
  const Mat q0 = q;
  int ierr = 0;
  ENDREL(1, k.data(), mpmnpc.data(), melfix.data(), q.data(), n, 0, -1, ierr);
  EXPECT_EQ(ierr, 0);
  expect_close(k, want, 100.0, "K");
  EXPECT_EQ(q, q0);
}

TEST(EndReleases, ASingularReleasedBlockFailsAndChangesNothing) {
  const Member m;
  Mat k = member_matrix(m, {});
  at(k, 12, 6, 6) = 0.0;
  Mat q = member_load(m, {}, 1.0e3, 0.0);
  const Mat k0 = k, q0 = q;
  const std::array<int32_t, 2> mpmnpc{1, 3};
  const std::array<int32_t, 2> melfix{111110, 111111};
  int ierr = 0;
  ENDREL(1, k.data(), mpmnpc.data(), melfix.data(), q.data(), 12, 0, -1, ierr);
  EXPECT_LT(ierr, 0);
  EXPECT_EQ(k, k0);
  EXPECT_EQ(q, q0);
}

// ------------------------------------------------------------------ SOLBC

std::vector<int32_t> full_diagonal(int n) {
  std::vector<int32_t> d(n);
  for (int i = 1; i <= n; ++i) d[i - 1] = (i - 1) * (n + 1) + 1;
  return d;
}

// A = L D L^T with a unit lower L: the pivots of elimination are D.
Mat ldlt(const std::vector<double>& dvals) {
  const int n = static_cast<int>(dvals.size());
  Mat l(n * n, 0.0), a(n * n, 0.0);
  for (int i = 1; i <= n; ++i) {
    at(l, n, i, i) = 1.0;
    for (int j = 1; j < i; ++j) at(l, n, i, j) = 0.1 * (i + 2 * j) / n;
  }
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      double s = 0.0;
      for (int p = 1; p <= n; ++p) s += at(l, n, i, p) * dvals[p - 1] * at(l, n, j, p);
      at(a, n, i, j) = s;
    }
  return a;
}

TEST(SolbcSolver, SolvesAndReportsPivotStatistics) {
  struct Case {
    std::vector<double> pivots;
    int negatives;
  };
  const Case cases[] = {{{4, 3, 2, 5, 1.5, 2.5}, 0}, {{2, -3, 0.5, -1, 6}, 2}, {{-7}, 1}};
  for (const auto& c : cases) {
    const int n = static_cast<int>(c.pivots.size());
    SCOPED_TRACE(n);
    const Mat a0 = ldlt(c.pivots);
    // Two right-hand sides from known solutions.
    Mat x(n * 2), b(n * 2, 0.0);
    for (int i = 0; i < n * 2; ++i) x[i] = 1.0 + 0.25 * i - 0.1 * (i % 3);
    for (int r = 0; r < 2; ++r)
      for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) b[(i - 1) + r * n] += at(a0, n, i, j) * x[(j - 1) + r * n];
    Mat a = a0;
    const auto diag = full_diagonal(n);
    double pivot = 0, detlog = 0, ratio = 0;
    int nneg = -1, ierr = -5;
    SOLBC(6, a.data(), b.data(), n, 2, n, diag.data(), sp(1e-20), pivot, nneg, detlog, ratio, ierr);
    EXPECT_EQ(ierr, 0);
    for (int i = 0; i < n * 2; ++i) EXPECT_NEAR(b[i], x[i], 1e-10) << "entry " << i;
    EXPECT_EQ(nneg, c.negatives);
    double want_det = 0, big = 0, small = 1e300;
    for (double p : c.pivots) {
      want_det += std::log10(std::fabs(p));
      big = std::max(big, std::fabs(p));
      small = std::min(small, std::fabs(p));
    }
    EXPECT_NEAR(detlog, want_det, 1e-12);
    EXPECT_NEAR(ratio, small / big, 1e-12);
    EXPECT_NEAR(pivot, c.pivots.back(), 1e-12);
  }
}

class SolbcMessages : public TerminalTest {};

TEST_F(SolbcMessages, WrongArgumentsAreRefused) {
  struct Case {
    const char* name;
    int n, nrhs, npiv;
    double eps;
    bool wrong_diagonal;
  };
  const Case cases[] = {
      {"no equations", 0, 1, 1, 1e-20, false},
      {"negative right-hand sides", 3, -1, 3, 1e-20, false},
      {"no pivots", 3, 1, 0, 1e-20, false},
      {"too many pivots", 3, 1, 4, 1e-20, false},
      {"zero tolerance", 3, 1, 3, 0.0, false},
      {"not a full matrix", 3, 1, 3, 1e-20, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Mat a(9, 1.0), b(9, 1.0);
    std::vector<int32_t> diag = full_diagonal(3);
    if (c.wrong_diagonal) diag[1] = 4;
    double pivot = 0, detlog = 0, ratio = 0;
    int nneg = 0, ierr = 0;
    SOLBC(0, a.data(), b.data(), c.n, c.nrhs, c.npiv, diag.data(), c.eps, pivot, nneg, detlog,
          ratio, ierr);
    EXPECT_EQ(ierr, -1);
    EXPECT_EQ(printed(), "");
    SOLBC(6, a.data(), b.data(), c.n, c.nrhs, c.npiv, diag.data(), c.eps, pivot, nneg, detlog,
          ratio, ierr);
    EXPECT_EQ(ierr, 1);
    EXPECT_EQ(printed(), " * ERROR   IN ROUTINE SOLBC - INPUT ARGUMENTS WRONG\n");
    EXPECT_EQ(a, Mat(9, 1.0));
  }
}

TEST_F(SolbcMessages, AZeroPivotIsConditionedAndTheSystemSolved) {
  Mat a{2, 0, 0, 0, 0, 0, 0, 0, 3};
  Mat b{4, 5e-10, 9};
  const auto diag = full_diagonal(3);
  double pivot = 0, detlog = 0, ratio = 0;
  int nneg = 0, ierr = 0;
  SOLBC(6, a.data(), b.data(), 3, 1, 3, diag.data(), sp(1e-20), pivot, nneg, detlog, ratio, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_DOUBLE_EQ(b[0], 2.0);
  EXPECT_NEAR(b[1], 5.0, 1e-9);
  EXPECT_DOUBLE_EQ(b[2], 3.0);
  EXPECT_EQ(printed(), "");
}

TEST_F(SolbcMessages, ARetryStartsFromTheGivenMatrix) {
  // The first pivot is negative and the second diagonal value zero: the
  // retry solves the given system with a(2,2) raised to 1e-10, counts the
  // negative first pivot and includes it in the determinant.
  Mat a{-4, 0, 0, 0};
  Mat b{8, 3e-10};
  const auto diag = full_diagonal(2);
  double pivot = 0, detlog = 0, ratio = 0;
  int nneg = 0, ierr = 0;
  SOLBC(6, a.data(), b.data(), 2, 1, 2, diag.data(), sp(1e-20), pivot, nneg, detlog, ratio, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(nneg, 1);
  EXPECT_NEAR(detlog, std::log10(4.0) - 10.0, 1e-12);
  EXPECT_NEAR(ratio, 1e-10 / 4.0, 1e-22);
  EXPECT_DOUBLE_EQ(b[0], -2.0);
  EXPECT_NEAR(b[1], 3.0, 1e-12);
  EXPECT_EQ(printed(), "");
}

TEST_F(SolbcMessages, APivotThatVanishesDuringEliminationIsNotRescued) {
  // The second pivot vanishes only after the first row is eliminated; the
  // given diagonal holds no small value to condition, so every attempt
  // fails at the same row.
  const Mat a0{2, 1, 0, 1, 0.5, 1, 0, 1, 3};
  Mat a = a0, b{1, 2, 3};
  const auto diag = full_diagonal(3);
  double pivot = 0, detlog = 0, ratio = 0;
  int nneg = 0, ierr = 0;
  SOLBC(0, a.data(), b.data(), 3, 1, 3, diag.data(), sp(1e-20), pivot, nneg, detlog, ratio, ierr);
  EXPECT_EQ(ierr, 2);
  EXPECT_EQ(printed(), "");
}

TEST_F(SolbcMessages, APivotRatioBelowTheToleranceFailsAfterThreeAttempts) {
  const auto diag = full_diagonal(2);
  double pivot = 0, detlog = 0, ratio = 0;
  int nneg = 0, ierr = 0;
  const std::string indent(30, ' ');
  for (int lpu : {0, 6}) {
    SCOPED_TRACE(lpu);
    Mat a{4, 0, 0, 1e-9};
    Mat b{1, 1};
    SOLBC(lpu, a.data(), b.data(), 2, 1, 2, diag.data(), 1e-8, pivot, nneg, detlog, ratio, ierr);
    if (lpu == 0) {
      EXPECT_EQ(ierr, 2);  // the failing row
      EXPECT_EQ(printed(), "");
    } else {
      EXPECT_EQ(ierr, 1);
      EXPECT_EQ(printed(),
                "\n\n * ERROR   IN ROUTINE SOLBC - QUOTIENT OF SMALLEST AND GREATEST PIVOT \n" +
                    indent + "IS SMALLER THAN EPS =  0.1000E-07\n" + indent +
                    "GREATEST PIVOT =  0.4000E+01 AT ROW NO.     1\n" + indent +
                    "SMALLEST PIVOT =  0.1200E-08 AT ROW NO.     2\n");
    }
  }
}

TEST_F(SolbcMessages, APivotBelowTheToleranceFailsAfterThreeAttempts) {
  Mat a{2e-7, 0, 0, 1e-7};
  Mat b{1, 1};
  const auto diag = full_diagonal(2);
  double pivot = 0, detlog = 0, ratio = 0;
  int nneg = 0, ierr = 0;
  SOLBC(6, a.data(), b.data(), 2, 1, 2, diag.data(), 1e-6, pivot, nneg, detlog, ratio, ierr);
  EXPECT_EQ(ierr, 1);
  const std::string indent(30, ' ');
  EXPECT_EQ(printed(), "\n\n * ERROR   IN ROUTINE SOLBC - ABS. VALUE SMALLEST PIVOT\n" + indent +
                           "IS SMALLER THAN EPS =  0.1000E-05\n" + indent +
                           "GREATEST PIVOT =  0.2002E-06 AT ROW NO.     1\n" + indent +
                           "SMALLEST PIVOT =  0.2002E-06 AT ROW NO.     1\n");
}

// ------------------------------------------------------------------ midspan node

Mat beam_matrix(const Member& m, double l) {
  Member h = m;
  h.L = l;
  return member_matrix(h, {});
}

class MidspanCondensation : public TerminalTest {
 protected:
  void SetUp() override {
    saved_lpu_ = unitcm().LPU;
    saved_eps_ = swtcom().EPSSOL;
    unitcm().LPU = 6;
    swtcom().EPSSOL = sp(1e-20);
  }
  void TearDown() override {
    unitcm().LPU = saved_lpu_;
    swtcom().EPSSOL = saved_eps_;
  }
  int32_t saved_lpu_ = 0;
  double saved_eps_ = 0;
};

TEST_F(MidspanCondensation, TwoHalvesCondenseToTheWholeMember) {
  const Member m;
  const double qy = 9.0e3, qz = 4.0e3;
  const Mat half = beam_matrix(m, m.L / 2);
  Member hm = m;
  hm.L = m.L / 2;
  const Mat fhalf = member_load(hm, {}, qy, qz);
  const Mat zero(12, 0.0);
  Mat k(144, -1.0), q(12, -1.0), y(6, -1.0), z(72, -1.0);
  int ierr = 5;
  MIDCON(0, half.data(), half.data(), fhalf.data(), fhalf.data(), zero.data(), zero.data(),
         k.data(), q.data(), y.data(), z.data(), ierr);
  ASSERT_EQ(ierr, 0);
  const Mat whole = member_matrix(m, {});
  expect_close(k, whole, max_abs(whole), "K");
  expect_close(q, member_load(m, {}, qy, qz), 1e5, "Q");
  EXPECT_EQ(printed(), "");

  // Midspan displacements are Y - Z u_end: rigid motions of the ends carry
  // the midspan node along.
  const double theta = 1e-3, shift = 2e-3;
  std::array<double, 12> ue{};  // translation along y plus rotation about z
  ue[1] = shift;
  ue[5] = theta;
  ue[7] = shift + theta * m.L;
  ue[11] = theta;
  std::array<double, 6> um{};
  for (int i = 0; i < 6; ++i) {
    double s = 0.0;
    for (int j = 0; j < 12; ++j) s += z[i + 6 * j] * ue[j];
    um[i] = -s;
  }
  const std::array<double, 6> want{0, shift + theta * m.L / 2, 0, 0, 0, theta};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(um[i], want[i], 1e-12) << "midspan dof " << i + 1;
  // Uniform load: the midspan deflection of the clamped member, q L^4 / 384 EI.
  EXPECT_NEAR(y[1], qy * std::pow(m.L, 4) / (384 * m.E * m.Iz), 1e-12);
  EXPECT_NEAR(y[2], qz * std::pow(m.L, 4) / (384 * m.E * m.Iy), 1e-12);
}

TEST_F(MidspanCondensation, LaterIterationsTakeTheHalvesInternalForcesOff) {
  const Member m;
  const Mat half = beam_matrix(m, m.L / 2);
  const Mat zero(12, 0.0);
  Mat g1(12, 0.0), g2(12, 0.0);
  for (int i = 0; i < 12; ++i) {
    g1[i] = 100.0 * (i + 1);
    g2[i] = -30.0 * (i + 2);
  }
  Mat k(144), q(12), y(6), z(72);
  int ierr = 0;
  for (int iter : {0, 2}) {
    SCOPED_TRACE(iter);
    MIDCON(iter, half.data(), half.data(), zero.data(), zero.data(), g1.data(), g2.data(), k.data(),
           q.data(), y.data(), z.data(), ierr);
    ASSERT_EQ(ierr, 0);
    // Kmm Y = Qm = -(G1 midspan + G2 midspan) from the second iteration on.
    for (int i = 1; i <= 6; ++i) {
      double s = 0.0;
      for (int j = 1; j <= 6; ++j)
        s += (at(half, 12, i + 6, j + 6) + at(half, 12, i, j)) * y[j - 1];
      const double want = iter == 0 ? 0.0 : -(g1[i + 5] + g2[i - 1]);
      EXPECT_NEAR(s, want, 1e-6 * 3000) << "row " << i;
    }
  }
}

TEST_F(MidspanCondensation, AMidspanBlockThatCannotBeInvertedWritesNothing) {
  swtcom().EPSSOL = 1e-3;
  Mat half(144, 0.0);
  for (int i = 1; i <= 12; ++i) at(half, 12, i, i) = 1e-6;
  const Mat zero(12, 0.0);
  Mat k(144, -1.0), q(12, -1.0), y(6, -1.0), z(72, -1.0);
  int ierr = 0;
  MIDCON(0, half.data(), half.data(), zero.data(), zero.data(), zero.data(), zero.data(), k.data(),
         q.data(), y.data(), z.data(), ierr);
  EXPECT_NE(ierr, 0);
  EXPECT_EQ(k, Mat(144, -1.0));
  EXPECT_EQ(q, Mat(12, -1.0));
  EXPECT_NE(printed().find(" * ERROR   IN ROUTINE SOLBC - ABS. VALUE SMALLEST PIVOT"),
            std::string::npos);
}

// The negative pivots that the condensation hides: two halves of length l
// under an axial compression P each carry the string -P / l on their
// lateral degrees of freedom. At the midspan the halves' couplings to the
// rotation cancel, so the lateral stiffness of a plane is 2 (12 E I / l^3 -
// P / l): negative once P exceeds 12 E I / l^2, the plane's pivot turns
// negative (Iz for the deflection along y, Iy along z). Without the string
// (or in tension) the block is positive definite.
TEST_F(MidspanCondensation, NegativePivotsOfTheMidspanBlockAreCounted) {
  const Member m;
  const double l = m.L / 2;
  const double py = 12.0 * m.E * m.Iz / (l * l), pz = 12.0 * m.E * m.Iy / (l * l);
  struct Case {
    double p;  // compression (negative: tension)
    int negative;
  };
  const Case cases[] = {{0.0, 0},        {-2.0 * py, 0},      {0.9 * pz, 0},
                        {1.1 * pz, 1},   {0.99 * py, 1},      {1.01 * py, 2},
                        {3.0 * py, 2}};
  for (const Case& c : cases) {
    Mat half = beam_matrix(m, l);
    for (const auto& [a, b] : {std::pair{2, 8}, std::pair{3, 9}}) {
      at(half, 12, a, a) -= c.p / l;
      at(half, 12, b, b) -= c.p / l;
      at(half, 12, a, b) += c.p / l;
      at(half, 12, b, a) += c.p / l;
    }
    EXPECT_EQ(midspan_negative_pivots(half.data(), half.data()), c.negative) << c.p;
  }
  EXPECT_EQ(printed(), "");
  // A block that cannot be eliminated (its pivots, negative, all below the
  // solver's accuracy) counts nothing, as MIDCON removes the element, and
  // prints nothing.
  swtcom().EPSSOL = 1e-3;
  Mat tiny(144, 0.0);
  for (int i = 1; i <= 12; ++i) at(tiny, 12, i, i) = -1e-6;
  EXPECT_EQ(midspan_negative_pivots(tiny.data(), tiny.data()), 0);
  EXPECT_EQ(printed(), "");
}

TEST_F(MidspanCondensation, TheRemovalLineNamesTheElement) {
  report_midspan_removal(1234, 6);
  EXPECT_EQ(printed(), " Removal of element      1234 due to problems in *SOLBC*\n");

  // With a print file, once there and once on the terminal.
  const std::string file = ::testing::TempDir() + "zanto_removal_line.txt";
  OpenSpec spec;
  spec.file = file;
  spec.status = OpenStatus::Unknown;
  ASSERT_EQ(unit_open(41, spec), 0);
  report_midspan_removal(77, 41);
  unit_close(41);
  EXPECT_EQ(printed(), " Removal of element        77 due to problems in *SOLBC*\n");
  ASSERT_EQ(unit_open(41, spec), 0);
  std::string line;
  ASSERT_EQ(unit_read_line(41, line), 0);
  EXPECT_EQ(line, " Removal of element        77 due to problems in *SOLBC*");
  unit_close(41, true);
}

}  // namespace
}  // namespace zanto
