// Kernels of the Lanczos eigensolvers: the skyline Cholesky factor against
// the product U^T U formed in the test, its failures with their messages,
// the shift, the Gram-Schmidt orthogonalisation, the relative changes and
// the block product.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "linalg/lanczos_kernels.h"
#include "linalg/subspace_eigensolvers.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using I32 = std::int32_t;
using Vec = std::vector<double>;

class LanczosKernels : public TerminalTestBase<> {};

// Dense (i, j), i <= j, of a skyline matrix (0 outside the profile).
double lanker_entry(const Vec& sm, const std::vector<I32>& msky, I32 i, I32 j) {
  const I32 height = j == 1 ? 1 : msky[j - 1] - msky[j - 2];
  if (j - i >= height) return 0.0;
  return sm[msky[j - 1] - (j - i) - 1];
}

TEST_F(LanczosKernels, SkylineCholeskyReproducesTheMatrix) {
  // Order 4 with a variable profile: columns of heights 1, 2, 1, 4.
  const std::vector<I32> msky = {1, 3, 4, 8};
  const Vec a = {4.0,  1.0, 5.0,  6.0,  0.5, 0.0, 1.0, 7.0};
  Vec u = a;
  I32 ieq = -1, ierr = 99;
  FACSKY(u.data(), msky.data(), 1e-10, 4, kUnitTerminalOut, ieq, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(ieq, 0);
  for (I32 j = 1; j <= 4; ++j)
    for (I32 i = 1; i <= j; ++i) {
      double s = 0.0;
      for (I32 k = 1; k <= i; ++k) s += lanker_entry(u, msky, k, i) * lanker_entry(u, msky, k, j);
      EXPECT_NEAR(s, lanker_entry(a, msky, i, j), 1e-13) << i << "," << j;
    }
  EXPECT_EQ(printed(), "");
}

TEST_F(LanczosKernels, SkylineCholeskyFailures) {
  const std::string head = "\n\n\n *** ERROR RETURN from  H O B  LIBRARY routine FACSKY\n\n";
  struct Case {
    const char* what;
    std::vector<I32> msky;
    Vec a;
    I32 n, ierr, ieq;
    std::string lines;
  };
  const std::vector<Case> cases = {
      {"no equations", {1}, {1.0}, 0, -1, 0, head + "     Illegal matrix dimension:   N =    0\n"},
      {"negative first pivot", {1, 3}, {-1.0, 0.0, 1.0}, 2, -2, 1,
       head + "     Matrix is not pos.def.  (eqn.    1 )\n"},
      {"indefinite", {1, 3}, {1.0, 2.0, 1.0}, 2, -2, 2, head + "     Matrix is not pos.def.  (eqn.    2 )\n"},
      {"near-singular", {1, 3}, {1.0, 1.0, 1.0 + 1e-14}, 2, -3, 2,
       head + "     Singular or near-singular matrix  (eqn.    2 )\n"},
      {"column too high", {1, 4}, {1.0, 0.0, 0.0, 1.0}, 2, -4, 2,
       head + "     Incorrect entries in MSKY :  J   MSKY(J-1)  MSKY(J)\n"
              "                                   2         1        4\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Vec a = c.a;
    I32 ieq = -1, ierr = 99;
    FACSKY(a.data(), c.msky.data(), 1e-10, c.n, kUnitTerminalOut, ieq, ierr);
    EXPECT_EQ(ierr, c.ierr);
    EXPECT_EQ(ieq, c.ieq);
    EXPECT_EQ(printed(), c.lines);
  }
}

TEST_F(LanczosKernels, ShiftOrthogonaliseChangesAndBlockProduct) {
  // Shift of the whole skyline and of the diagonal; none for sigma 0.
  const std::vector<I32> msky = {1, 3};
  Vec a = {4.0, 1.0, 5.0};
  LANSHF(a.data(), Vec{1.0, 2.0, 3.0}.data(), msky.data(), 2.0, 2, 1);
  EXPECT_EQ(a, (Vec{2.0, -3.0, -1.0}));
  LANSHF(a.data(), Vec{1.0, 2.0}.data(), msky.data(), 1.0, 2, 2);
  EXPECT_EQ(a, (Vec{1.0, -3.0, -3.0}));
  LANSHF(a.data(), Vec{1.0, 2.0}.data(), msky.data(), 0.0, 2, 2);
  EXPECT_EQ(a, (Vec{1.0, -3.0, -3.0}));

  // Against e1 and e2: only the third component stays, normalised.
  const Vec v = {1, 0, 0, 0, 1, 0};
  Vec x = {3.0, -2.0, 4.0};
  LANORT(v.data(), x.data(), 3, 2);
  EXPECT_NEAR(x[0], 0.0, 1e-15);
  EXPECT_NEAR(x[1], 0.0, 1e-15);
  EXPECT_NEAR(x[2], 1.0, 1e-15);

  Vec rerr(4);
  LANRER(Vec{2.0, -3.0, 1.0, 0.0}.data(), Vec{4.0, 3.0, 0.0, 0.0}.data(), rerr.data(), 4);
  EXPECT_EQ(rerr, (Vec{0.5, 0.0, 1.0, 0.0}));

  // Z = V S for V 3 x 2 and S 2 x 2, in place, then subtract and add.
  Vec z = {1, 2, 3, 4, 5, 6};
  const Vec s = {1, 1, 0, 2};  // columns (1,1) and (0,2)
  Vec buf(2);
  BLKRTZ(z.data(), s.data(), z.data(), buf.data(), 3, 2, 2, 0);
  EXPECT_EQ(z, (Vec{5, 7, 9, 8, 10, 12}));
  const Vec v2 = {1, 0, 0, 0, 1, 0};
  BLKRTZ(v2.data(), s.data(), z.data(), buf.data(), 3, 2, 2, -1);
  EXPECT_EQ(z, (Vec{4, 6, 9, 8, 8, 12}));
  BLKRTZ(v2.data(), s.data(), z.data(), buf.data(), 3, 2, 1, 1);
  EXPECT_EQ(z, (Vec{5, 7, 9, 8, 8, 12}));
}

// The block products of the eigensolvers on blocks of more rows than one
// pass takes (full passes and a shorter last one), against each entry's sum
// taken in the test from 0 in index order: equal to the bit, also in place.
TEST_F(LanczosKernels, BlockProductsEqualTheirSumsInOrder) {
  const I32 n = 37, k = 5, m = 3;
  Vec v(std::size_t(n) * k), s(std::size_t(k) * m);
  for (std::size_t i = 0; i < v.size(); ++i) v[i] = std::sin(0.7 * double(i)) * (1.0 + double(i % 3));
  for (std::size_t i = 0; i < s.size(); ++i) s[i] = std::cos(1.3 * double(i)) / 3.0;
  auto sum_of = [&](const Vec& a, I32 lda, const Vec& b, I32 ldb, I32 row, I32 c, I32 terms) {
    double sum = 0.0;
    for (I32 i = 0; i < terms; ++i) sum += a[std::size_t(i) * lda + row] * b[std::size_t(c) * ldb + i];
    return sum;
  };
  struct Case {
    I32 mode;
    bool in_place;
  };
  for (const Case c : {Case{0, false}, {-1, false}, {1, false}, {0, true}}) {
    Vec z(std::size_t(n) * m);
    for (std::size_t i = 0; i < z.size(); ++i) z[i] = 0.25 * double(i);
    Vec want = z;
    for (I32 col = 0; col < m; ++col) {
      for (I32 row = 0; row < n; ++row) {
        const double p = sum_of(v, n, s, k, row, col, k);
        double& w = want[std::size_t(col) * n + row];
        w = c.mode == 0 ? p : (c.mode < 0 ? w - p : w + p);
      }
    }
    Vec buf(m);
    if (c.in_place) {
      Vec vz = v;  // Z = the first M columns of V
      BLKRTZ(vz.data(), s.data(), vz.data(), buf.data(), n, k, m, 0);
      EXPECT_EQ(Vec(vz.begin(), vz.begin() + std::ptrdiff_t(n) * m), want) << "in place";
      EXPECT_EQ(Vec(vz.begin() + std::ptrdiff_t(n) * m, vz.end()),
                Vec(v.begin() + std::ptrdiff_t(n) * m, v.end()));
    } else {
      BLKRTZ(v.data(), s.data(), z.data(), buf.data(), n, k, m, c.mode);
      EXPECT_EQ(z, want) << c.mode;
    }
  }
  // SUBRTZ: columns 2..4 of a 37 x 5 block X := X Q(:, 2..4), Q 5 x 5.
  {
    Vec q(25);
    for (std::size_t i = 0; i < q.size(); ++i) q[i] = std::sin(2.1 * double(i) + 0.3);
    Vec x = v, want = v;
    for (I32 col = 1; col <= 3; ++col) {
      for (I32 row = 0; row < n; ++row) want[std::size_t(col) * n + row] = sum_of(v, n, q, k, row, col, k);
    }
    Vec scratch(k);
    SUBRTZ(q.data(), x.data(), scratch.data(), n, k, 2, 4);
    EXPECT_EQ(x, want);
  }
  // SUBPRJ over more rows than one stretch: R = X^T Y with column 1 locked.
  {
    const I32 rows = 600, cols = 4;
    Vec x(std::size_t(rows) * cols), y(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) {
      x[i] = std::sin(0.37 * double(i));
      y[i] = std::cos(0.11 * double(i)) * (1.0 + double(i % 5));
    }
    const Vec evl = {7.0, 0.0, 0.0, 0.0};
    for (I32 flag : {0, 1}) {
      Vec r(std::size_t(cols) * cols, -1.0);
      SUBPRJ(x.data(), y.data(), r.data(), evl.data(), rows, cols, 2, flag);
      for (I32 j = 0; j < cols; ++j) {
        for (I32 i = 0; i < cols; ++i) {
          const I32 lo = std::min(i, j), hi = std::max(i, j);
          double want = 0.0;
          if (hi == 0) {  // the locked column: its value (or 1) on the diagonal
            want = flag == 0 ? 7.0 : 1.0;
          } else {  // x_lo . y_hi, mirrored below the diagonal
            for (I32 t = 0; t < rows; ++t) want += x[std::size_t(lo) * rows + t] * y[std::size_t(hi) * rows + t];
          }
          EXPECT_EQ(r[std::size_t(j) * cols + i], want) << flag << " " << i << " " << j;
        }
      }
    }
  }
}

TEST_F(LanczosKernels, OrthogonalityEstimateAndAcceptance) {
  // Step j = 2 of T with alpha (1, 2) and the coupling 0.5, next coupling
  // 0.25. Estimates (eps, 1) of v2 and (1) of v1: the recurrence gives
  // 0.5 - eps - 0.5 = -eps, with the rounding term -0.75 eps, over 0.25:
  // -7 eps, below the threshold.
  const double eps = 1e-15;
  const Vec alpha = {1.0, 2.0};
  const Vec beta = {1.0, 0.5};
  Vec next(3, 9.0);
  double wmax = 0.0;
  EXPECT_FALSE(LANOMG(alpha.data(), beta.data(), Vec{eps, 1.0}.data(), Vec{1.0}.data(),
                      next.data(), 0.25, eps, 1e-8, 2, wmax));
  EXPECT_NEAR(next[0], -7.0 * eps, 1e-17);
  EXPECT_EQ(next[1], eps);
  EXPECT_EQ(next[2], 1.0);
  EXPECT_NEAR(wmax, 7.0 * eps, 1e-17);
  // A lost orthogonality of 0.01: (-0.01 - 0.75 eps) / 0.25.
  EXPECT_TRUE(LANOMG(alpha.data(), beta.data(), Vec{0.01, 1.0}.data(), Vec{1.0}.data(),
                     next.data(), 0.25, eps, 1e-8, 2, wmax));
  EXPECT_NEAR(next[0], -0.04, 1e-14);
  EXPECT_NEAR(wmax, 0.04, 1e-14);

  // Acceptance at step 9: positions 1, 2 and 4 settle; position 1 kept its
  // step from the previous solution, position 2 is new, so only the first
  // is good.
  const Vec rerr = {1e-12, 1e-12, 1e-3, 1e-12};
  const std::vector<I32> previous = {5, 0, 3, 7};
  std::vector<I32> current = {5, 0, 3, 0};
  I32 good = -1, acceptable = -1;
  LANGOO(rerr.data(), previous.data(), current.data(), 1e-10, 4, 9, good, acceptable);
  EXPECT_EQ(current, (std::vector<I32>{5, 9, 0, 9}));
  EXPECT_EQ(acceptable, 3);
  EXPECT_EQ(good, 1);
}

}  // namespace
}  // namespace zanto
