// Kernels of the Lanczos eigensolvers: the skyline Cholesky factor against
// the product U^T U formed in the test, its failures with their messages,
// the shift, the Gram-Schmidt orthogonalisation, the relative changes and
// the block product.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "linalg/lanczos_kernels.h"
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
