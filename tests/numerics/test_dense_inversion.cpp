// Dense inversion and transformation routines: inverses checked by the
// product with the matrix given, transformations against plain triple loops,
// pivot tolerances on their boundary, and the printed error messages.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "numerics/dense_inversion.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using Vec = std::vector<double>;
using std::int32_t;

// Print unit handed to the routines. It has to be positive here, because with a unit of 0 or below
// they set the status and print nothing, as later tests check.
constexpr int32_t kLpu = 6;

// Start of the messages up to the routine's name. Messages are compared as whole strings, so line
// breaks and blanks count, including the one at the end.
const std::string kHeader = "\n\n\n *** ERROR RETURN FROM  H O B  LIBRARY ROUTINE ";

// Deterministic values in [-1, 1).
Vec values(std::size_t n, unsigned seed) {
  Vec v(n);
  // seed + 1 keeps the start state from being zero for seed 0. Unsigned arithmetic wraps modulo
  // 2^64, so the sequence is well defined and the same on each run.
  std::uint64_t s = 0x9E3779B97F4A7C15ULL * (seed + 1);
  for (auto& x : v) {
    s = s * 6364136223846793005ULL + 1442695040888963407ULL;
    // The upper 53 bits fit a double exactly. Divided by 2^53 they lie in [0, 1), then they are
    // stretched to [-1, 1).
    x = double(s >> 11) / double(1ULL << 53) * 2.0 - 1.0;
  }
  return v;
}

// Plain column-major products: R(m,n) = op(A) * op(B).
Vec mul(const Vec& a, const Vec& b, int m, int k, int n, bool ta = false, bool tb = false) {
  Vec r(std::size_t(m) * n, 0.0);
  for (int i = 0; i < m; ++i) {
    for (int j = 0; j < n; ++j) {
      double s = 0.0;
      for (int p = 0; p < k; ++p) {
        // k is the inner dimension. With ta, A is stored as k x m, so the entry (i, p) of its
        // transpose is a[p + i * k]. With tb, B is likewise stored as n x k.
        const double x = ta ? a[p + i * k] : a[i + p * m];
        const double y = tb ? b[j + p * n] : b[p + j * k];
        s += x * y;
      }
      r[i + j * m] = s;
    }
  }
  return r;
}

// A is m x n, so the result has n rows, which is why its stride is n.
Vec transpose(const Vec& a, int m, int n) {
  Vec t(a.size());
  for (int i = 0; i < m; ++i)
    for (int j = 0; j < n; ++j) t[j + i * n] = a[i + j * m];
  return t;
}

// Takes the upper triangle of the random values and mirrors it, so both triangles agree bit for
// bit. The shift moves the diagonal: for n = 3 and shift 4 it is at least 3 while the other
// entries of a row add up to at most 2, which makes the matrix positive definite.
Vec symmetric(int n, unsigned seed, double diag_shift) {
  Vec v = values(std::size_t(n) * n, seed);
  Vec a(v.size());
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) a[i + j * n] = (i <= j) ? v[i + j * n] : v[j + i * n];
  for (int i = 0; i < n; ++i) a[i + i * n] += diag_shift;
  return a;
}

void expect_identity(const Vec& p, int n, double tol) {
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      EXPECT_NEAR(p[i + j * n], i == j ? 1.0 : 0.0, tol) << "(" << i + 1 << "," << j + 1 << ")";
}

// ASSERT leaves this helper when the sizes differ, so the loop cannot read past the end of the
// shorter vector.
void expect_near(const Vec& got, const Vec& want, double tol) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t k = 0; k < got.size(); ++k) EXPECT_NEAR(got[k], want[k], tol) << "entry " << k;
}

using DenseInversion = TerminalTest;

// ---------------------------------------------------------------- SYMINV

TEST_F(DenseInversion, SyminvOfTwoByTwo) {
  // The determinant is 4 * 3 - 2 * 2 = 8, so the inverse is (3, -2, -2, 4) / 8. These are exact
  // binary fractions, which allows the comparison without a tolerance.
  Vec a = {4, 2, 2, 3};
  // A start value the routine does not return in these tests, so that the 0 below must have been
  // set by the call.
  int32_t ierr = 99;
  SYMINV(a.data(), 1e-12, 2, kLpu, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(a, (Vec{0.375, -0.25, -0.25, 0.5}));
  EXPECT_EQ(printed(), "");
}

TEST_F(DenseInversion, SyminvInvertsDefiniteAndIndefiniteMatrices) {
  struct Case {
    const char* name;
    int n;
    unsigned seed;
    double shift;
  };
  const Case cases[] = {{"1x1", 1, 1, 2.0},        {"definite 3", 3, 2, 4.0},
                        {"definite 7", 7, 3, 8.0}, {"indefinite 5", 5, 4, 0.3},
                        {"indefinite 6", 6, 5, -0.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // SYMINV overwrites its matrix with the inverse, so the original is kept for the product
    // check.
    const Vec a0 = symmetric(c.n, c.seed, c.shift);
    Vec a = a0;
    int32_t ierr = 0;
    SYMINV(a.data(), 1e-10, c.n, kLpu, ierr);
    ASSERT_EQ(ierr, 0);
    expect_identity(mul(a0, a, c.n, c.n, c.n), c.n, 1e-11);
    // The symmetry is checked exactly: both triangles must hold the same values, not merely close
    // ones.
    for (int i = 0; i < c.n; ++i)
      for (int j = 0; j < c.n; ++j) EXPECT_EQ(a[i + j * c.n], a[j + i * c.n]);
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(DenseInversion, SyminvPivotToleranceBoundary) {
  // Row 2 pivot: 2 - 1*1/1 = 1, exactly TOL = 0.5 times the diagonal 2.
  Vec a = {1, 1, 1, 2};
  int32_t ierr = 0;
  // A pivot equal to the threshold still passes. The inverse of a matrix with determinant 1 and
  // integer entries is again integer, here (2, -1, -1, 1).
  SYMINV(a.data(), 0.5, 2, kLpu, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(a, (Vec{2, -1, -1, 1}));

  // The coupling 1 + 2^-20 makes the pivot 1 - 2^-19 - 2^-40, just below.
  const double c = 1.0 + std::ldexp(1.0, -20);
  // Set anew, since the call before left the inverse in a.
  a = {1, c, c, 2};
  SYMINV(a.data(), 0.5, 2, kLpu, ierr);
  EXPECT_EQ(ierr, -2);
  // Only the latest message is expected here and in the checks after it, so printed() must be
  // called after each failure or the next comparison would also see the older text.
  EXPECT_EQ(printed(),
            kHeader + "SYMINV\n\n     SINGULAR OR NEAR-SINGULAR MATRIX  (ROW    2 )\n");

  // The row reported is the failing one: row 3 of a 3x3 whose third
  // diagonal is fully cancelled (pivot 3 - 2 - 1 = 0 whatever TOL).
  a = {1, 0, 1, 0, 2, 2, 1, 2, 3};
  // With TOL 0 the threshold is 0 too, and a pivot equal to the threshold passes in the first case
  // above. This one is still refused, so a zero pivot counts as singular on its own.
  SYMINV(a.data(), 0.0, 3, kLpu, ierr);
  EXPECT_EQ(ierr, -2);
  EXPECT_EQ(printed(),
            kHeader + "SYMINV\n\n     SINGULAR OR NEAR-SINGULAR MATRIX  (ROW    3 )\n");
}

TEST_F(DenseInversion, SyminvZeroFirstDiagonalAndIllegalSize) {
  for (double tol : {0.0, 1e-6}) {
    Vec a = {0, 1, 1, 0};  // regular, but no pivoting
    int32_t ierr = 0;
    SYMINV(a.data(), tol, 2, kLpu, ierr);
    EXPECT_EQ(ierr, -2);
    EXPECT_EQ(printed(),
              kHeader + "SYMINV\n\n     SINGULAR OR NEAR-SINGULAR MATRIX  (ROW    1 )\n");
  }
  Vec a = {5};
  int32_t ierr = 0;
  // N = 0 is refused before the matrix is changed: the 5 must still be there afterwards.
  SYMINV(a.data(), 0.0, 0, kLpu, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(a[0], 5.0);
  EXPECT_EQ(printed(), kHeader + "SYMINV\n\n     ILLEGAL MATRIX DIMENSION  N =     0\n");

  SYMINV(a.data(), 0.0, -3, -1, ierr);  // negative unit: no message
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), "");
}

// ---------------------------------------------------------------- MINVIP

TEST_F(DenseInversion, MinvipInvertsAGeneralMatrix) {
  const int n = 5;
  Vec a0 = values(n * n, 11);
  for (int i = 0; i < n; ++i) a0[i + i * n] += 3.0;  // no small pivots
  Vec a = a0;
  int32_t ierr = 7;
  MINVIP(a.data(), 1e-8, n, kLpu, ierr);
  ASSERT_EQ(ierr, 0);
  // The matrix is not symmetric, so the inverse is checked from both sides. Each product has its
  // own rounding errors.
  expect_identity(mul(a0, a, n, n, n), n, 1e-12);
  expect_identity(mul(a, a0, n, n, n), n, 1e-12);

  Vec one = {-4};
  // The pivot -4 is accepted with TOL 0, so its size counts and not its sign.
  MINVIP(one.data(), 0.0, 1, kLpu, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(one[0], -0.25);
  EXPECT_EQ(printed(), "");
}

TEST_F(DenseInversion, MinvipRefusesZeroDiagonalOfARegularMatrix) {
  const std::string singular = kHeader + "MINVIP\n\n     SINGULAR OR NEAR-SINGULAR MATRIX\n";
  // Both diagonal entries are 0, so their norm and with it the threshold are 0 for either TOL. The
  // refusal cannot come from the tolerance alone.
  for (double tol : {1e-6, 0.0}) {
    Vec a = {0, 1, 1, 0};
    int32_t ierr = 0;
    MINVIP(a.data(), tol, 2, kLpu, ierr);
    EXPECT_EQ(ierr, -2) << "TOL " << tol;
    EXPECT_EQ(printed(), singular);
  }
}

TEST_F(DenseInversion, MinvipThresholdIsTolTimesTheDiagonalNorm) {
  // Diagonal (3, 4): norm 5; with TOL 0.6 the threshold is exactly 3.
  Vec a = {3, 0, 0, 4};
  int32_t ierr = 0;
  // 0.6 as a double lies just below 0.6, but its product with 5 rounds to exactly 3. The pivot 3
  // then equals the threshold and passes.
  MINVIP(a.data(), 0.6, 2, kLpu, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(a, (Vec{1.0 / 3.0, 0, 0, 0.25}));

  a = {3, 0, 0, 4};
  // The next double above 0.6 gives a product that rounds to the next double above 3, so the pivot
  // 3 now falls short by the smallest possible step.
  MINVIP(a.data(), std::nextafter(0.6, 1.0), 2, kLpu, ierr);
  EXPECT_EQ(ierr, -2);
  EXPECT_EQ(printed(), kHeader + "MINVIP\n\n     SINGULAR OR NEAR-SINGULAR MATRIX\n");

  MINVIP(a.data(), 0.0, 0, kLpu, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), kHeader + "MINVIP\n\n     HILLEGAL MATRIX DIMENSION  N =     0\n");
}

// ---------------------------------------------------------------- VECTRA

TEST_F(DenseInversion, VectraTransformsASegment) {
  // T rotates about z by 90 degrees: T*(1,2,3) = (-2,1,3).
  const Vec t = {0, 1, 0, -1, 0, 0, 0, 0, 1};
  Vec w(3);
  int32_t ierr = 9;
  // The 7 and the 8 lie outside the segment and must survive. IPOS counts from 1, so IPOS 2 with N
  // = 3 covers the values 1, 2, 3.
  Vec v = {7, 1, 2, 3, 8};
  VECTRA(t.data(), v.data(), w.data(), 5, 3, 2, 1, kLpu, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(v, (Vec{7, -2, 1, 3, 8}));
  // ITRANS 2 applies the transpose of T. For a rotation that is the inverse, so the segment
  // returns to (1, 2, 3).
  VECTRA(t.data(), v.data(), w.data(), 5, 3, 2, 2, kLpu, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(v, (Vec{7, 1, 2, 3, 8}));

  // A block at the very end and ITRANS 3 (nothing done, success).
  v = {7, 1, 2, 3, 8};
  // The last position that fits: 3 + 3 - 1 = 5 = M. The segment (2, 3, 8) becomes (-3, 2, 8).
  VECTRA(t.data(), v.data(), w.data(), 5, 3, 3, 1, kLpu, ierr);
  EXPECT_EQ(v, (Vec{7, 1, -3, 2, 8}));
  VECTRA(t.data(), v.data(), w.data(), 5, 3, 3, 3, kLpu, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(v, (Vec{7, 1, -3, 2, 8}));
  EXPECT_EQ(printed(), "");
}

// Results must not change between versions: each entry is the sum from
// zero of its products taken in order, bit for bit (so a negative zero
// product leaves +0, and terms of very different size round in order).
TEST_F(DenseInversion, VectraSumsEachEntryFromZeroInOrder) {
  // Above 2^53 neighbouring doubles are 2 apart, so adding 1 to this value is lost in rounding and
  // the order of summation shows in the result.
  const double big = 1.0e16;
  // Columns of T (column-major): row 1 is (big, 1, -big), row 2 (0, 0, 0)
  // times a segment with a negative entry, row 3 (1/3, 2/3, 2/3).
  const Vec t = {big, 0.0, 1.0 / 3.0, 1.0, 0.0, 2.0 / 3.0, -big, 0.0, 2.0 / 3.0};
  const double seg[3] = {1.0, 1.0, 1.0};
  // The reference sum. It must start at +0 and add in rising k, since a different start or order
  // could change the bits compared below.
  const auto in_order = [&](int i, bool transposed) {
    double s = 0.0;
    for (int k = 0; k < 3; ++k) s += (transposed ? t[k + 3 * i] : t[i + 3 * k]) * seg[k];
    return s;
  };
  for (const int itrans : {1, 2}) {
    Vec v = {seg[0], seg[1], seg[2]};
    Vec w(3);
    int32_t ierr = 9;
    VECTRA(t.data(), v.data(), w.data(), 3, 3, 1, itrans, kLpu, ierr);
    ASSERT_EQ(ierr, 0);
    for (int i = 0; i < 3; ++i) {
      // The bit patterns are compared because == takes +0 and -0 as equal and would hide a wrong
      // sign of zero.
      EXPECT_EQ(std::bit_cast<std::uint64_t>(v[i]), std::bit_cast<std::uint64_t>(in_order(i, itrans == 2)))
          << itrans << " " << i;
    }
  }
  // Row 1: big + 1 rounds to big, minus big gives 0 (not 1 as exact sums would).
  Vec v = {1.0, 1.0, 1.0}, w(3);
  int32_t ierr = 0;
  VECTRA(t.data(), v.data(), w.data(), 3, 3, 1, 1, kLpu, ierr);
  EXPECT_EQ(v[0], 0.0);
  // A row of zeros times (-1, -1, -1): every product is -0, the sum from +0 is +0.
  v = {-1.0, -1.0, -1.0};
  VECTRA(t.data(), v.data(), w.data(), 3, 3, 1, 1, kLpu, ierr);
  EXPECT_FALSE(std::signbit(v[1]));
}

TEST_F(DenseInversion, VectraAndMattraRefuseABlockOutsideTheArray) {
  // With T all ones, a transformed segment of ones would become threes, so the unchanged arrays
  // below show that nothing was applied.
  const Vec t(9, 1.0);
  Vec v(6, 1.0), w(3), a(36, 1.0);
  int32_t ierr = 0;
  VECTRA(t.data(), v.data(), w.data(), 6, 3, 5, 1, kLpu, ierr);  // IPOS+N-1 = M+1
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(v, Vec(6, 1.0));
  EXPECT_EQ(printed(), kHeader +
                           "VECTRA\n\n"
                           "     ILLEGAL MATRIX DIMENSION(S) :  M, N  =       6       3\n"
                           "     AND/OR SUBMATRIX POSITION            =       5\n");

  // IPOS 0 lies before the first position, the opposite end of the range from the VECTRA case.
  MATTRA(t.data(), a.data(), w.data(), 6, 3, 0, kLpu, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(a, Vec(36, 1.0));
  EXPECT_EQ(printed(), kHeader +
                           "MATTRA\n\n"
                           "     ILLEGAL MATRIX DIMENSION(S) :  M, N =       6       3\n"
                           "     AND/OR SUBMATRIX POSITION           =       0\n");

  // Print unit 0 (or negative): the status only.
  VECTRA(t.data(), v.data(), w.data(), 6, 0, 1, 1, 0, ierr);
  EXPECT_EQ(ierr, -1);
  // Here M is zero, where the call before had N zero.
  MATTRA(t.data(), a.data(), w.data(), 0, 3, 1, 0, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), "");
}

// ---------------------------------------------------------------- MATTRA, TRAINP, TRIPRD

TEST_F(DenseInversion, MattraEqualsTheFullCongruence) {
  const int m = 7, n = 3;
  const Vec a0 = symmetric(m, 21, 0.0);
  const Vec t = values(n * n, 22);
  // The first, a middle and the last possible block: 5 + 3 - 1 = 7 = M.
  for (int ipos : {1, 3, 5}) {
    SCOPED_TRACE(testing::Message() << "IPOS " << ipos);
    // G is the identity of full size with T in the block at IPOS. The expected result is G
    // transposed times A times G, which also covers the rows and columns that couple the block to
    // the rest.
    Vec g(m * m, 0.0);
    for (int i = 0; i < m; ++i) g[i + i * m] = 1.0;
    for (int p = 0; p < n; ++p)
      for (int q = 0; q < n; ++q) g[(ipos - 1 + p) + (ipos - 1 + q) * m] = t[p + q * n];
    const Vec want = mul(mul(g, a0, m, m, m, true), g, m, m, m);

    Vec a = a0, s(n);
    int32_t ierr = 5;
    MATTRA(t.data(), a.data(), s.data(), m, n, ipos, kLpu, ierr);
    EXPECT_EQ(ierr, 0);
    // The reference sums its terms in another way, so values are compared with a tolerance, while
    // the symmetry after it must be exact.
    expect_near(a, want, 1e-13);
    EXPECT_EQ(a, transpose(a, m, m));
  }
  EXPECT_EQ(printed(), "");
}

TEST(DenseTransformations, TrainpEqualsTTransposedATAndKeepsIdentity) {
  const int n = 6;
  const Vec a0 = symmetric(n, 31, 0.0);
  const Vec t = values(n * n, 32);
  Vec a = a0, s(n);
  TRAINP(t.data(), a.data(), s.data(), n);
  expect_near(a, mul(mul(t, a0, n, n, n, true), t, n, n, n), 1e-13);
  EXPECT_EQ(a, transpose(a, n, n));

  Vec id(n * n, 0.0);
  for (int i = 0; i < n; ++i) id[i + i * n] = 1.0;
  a = a0;
  // With the identity each sum has at most one nonzero term, so nothing is rounded and A must come
  // back exactly.
  TRAINP(id.data(), a.data(), s.data(), n);
  EXPECT_EQ(a, a0);
}

TEST(DenseTransformations, TriprdEqualsBTransposedAB) {
  const int m = 5, n = 3;
  const Vec a = symmetric(m, 41, 1.0);
  const Vec b = values(m * n, 42);
  // The -7 entries would show up in the result if the routine added to R instead of overwriting
  // it.
  Vec r(n * n, -7.0), s(m);
  TRIPRD(a.data(), b.data(), r.data(), s.data(), m, n);
  expect_near(r, mul(mul(b, a, n, m, m, true), b, n, m, n), 1e-13);
  EXPECT_EQ(r, transpose(r, n, n));

  // With M = 0 the routine leaves R as it was and does not set it to zero.
  Vec untouched(n * n, -7.0);
  TRIPRD(a.data(), b.data(), untouched.data(), s.data(), 0, n);
  EXPECT_EQ(untouched, Vec(n * n, -7.0));
}

// ---------------------------------------------------------------- MPRDIP

TEST(DenseTransformations, MprdipOptions) {
  const int m = 4, n = 3;
  const Vec a = values(n * n, 51);
  const Vec b0 = values(m * n, 52);
  const Vec ba = mul(b0, a, m, n, n);
  const Vec bat = mul(b0, a, m, n, n, false, true);
  // keep = 0 replaces B by the product, keep = 1 adds the product to B, and sign = -1 subtracts
  // it.
  auto combine = [&](const Vec& prod, double keep, double sign) {
    Vec r(b0.size());
    for (std::size_t k = 0; k < r.size(); ++k) r[k] = keep * b0[k] + sign * prod[k];
    return r;
  };
  struct Case {
    int32_t iop;
    Vec want;
  };
  // Odd options use A and even ones its transpose; 1 and 2 replace B, 3 and 4 accumulate, and a
  // negative option turns the sign of the product. The values 0 and 5 leave B unchanged.
  const Case cases[] = {{1, combine(ba, 0, 1)},   {2, combine(bat, 0, 1)},
                        {3, combine(ba, 1, 1)},   {4, combine(bat, 1, 1)},
                        {-1, combine(ba, 0, -1)}, {-2, combine(bat, 0, -1)},
                        {-3, combine(ba, 1, -1)}, {-4, combine(bat, 1, -1)},
                        {0, b0},                  {5, b0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "IOP " << c.iop);
    // MPRDIP writes its result into B, so each case starts from a fresh copy.
    Vec b = b0, s(n);
    MPRDIP(a.data(), b.data(), s.data(), m, n, c.iop);
    expect_near(b, c.want, 1e-14);
  }
  // IOP -3 on a hand case: B = B - B*A.
  Vec b = {1, 2, 3, 4};  // 2x2: [[1,3],[2,4]]
  const Vec a2 = {1, 0, 1, 1};  // [[1,1],[0,1]]
  Vec s(2);
  MPRDIP(a2.data(), b.data(), s.data(), 2, 2, -3);
  // All numbers are small integers, so the result is exact.
  EXPECT_EQ(b, (Vec{0, 0, -1, -2}));  // [[1,3],[2,4]] - [[1,4],[2,6]]
}

}  // namespace
}  // namespace zanto
