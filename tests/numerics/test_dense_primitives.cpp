// Dense matrix and vector primitives: element-wise routines, strided dot
// products and updates, products against a plain triple loop, sub-matrix
// copies, gathering, normalisation, extreme values, sorting and skyline
// expansion.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "numerics/dense_primitives.h"

namespace zanto {
namespace {

using Vec = std::vector<double>;
using IVec = std::vector<std::int32_t>;

// Values of widely varying magnitude so that the order of summation shows.
Vec random_values(std::size_t n, unsigned seed) {
  // A fixed seed makes each vector repeatable from run to run. Magnitudes reach up to 256, since a
  // factor below 1 is scaled by at most 2^8; for example, ldexp(0.5, 3) gives 4.
  std::mt19937 gen(seed);
  std::uniform_real_distribution<double> mant(-1.0, 1.0);
  std::uniform_int_distribution<int> expo(-8, 8);
  Vec v(n);
  for (auto& x : v) x = std::ldexp(mant(gen), expo(gen));
  return v;
}

// ---------------------------------------------------------------- element-wise

struct Size {
  std::int32_t m, n;
};
// Sizes that do nothing (zero or negative) and sizes around the unrolled
// groups of 7.
const Size kSizes[] = {{0, 3}, {3, 0}, {0, 0}, {-1, 4}, {4, -1}, {-2, -3}, {1, 1},
                       {2, 3}, {1, 7}, {7, 2}, {3, 5}, {4, 5}, {1, 29}};
constexpr std::size_t kLen = 40;  // room beyond every size, filled with sentinels

// Both sizes must be positive before they are multiplied: {-2, -3} would otherwise give 6 entries
// instead of none. The largest case, {1, 29}, uses 29 of the 40 entries, so at least 11 sentinels
// follow every block.
std::size_t used(const Size& s) { return (s.m > 0 && s.n > 0) ? std::size_t(s.m) * s.n : 0; }

TEST(DensePrimitives, ElementWiseRoutinesTouchExactlyMTimesNValues) {
  const Vec a = random_values(kLen, 1);
  const Vec b = random_values(kLen, 2);
  const Vec r0 = random_values(kLen, 3);
  IVec ia(kLen);
  // The source integers are 1, 4, 7 and so on, all positive, so none can be mistaken for the -7
  // sentinel in the target.
  for (std::size_t k = 0; k < kLen; ++k) ia[k] = std::int32_t(3 * k + 1);

  for (const Size& s : kSizes) {
    SCOPED_TRACE(testing::Message() << "M=" << s.m << " N=" << s.n);
    const std::size_t len = used(s);
    // Expected result: r0 with the first len entries replaced by f(k).
    auto expect = [&](const Vec& got, auto f) {
      // The whole buffer is compared, so a write past len fails just as a wrong value inside it
      // does. Equality is exact, and f is called only for k below len.
      for (std::size_t k = 0; k < kLen; ++k) EXPECT_EQ(got[k], k < len ? f(k) : r0[k]) << "entry " << k;
    };

    Vec r = r0;
    SETRVA(r.data(), s.m, s.n, 2.5);
    expect(r, [](std::size_t) { return 2.5; });

    IVec ir(kLen, -7);
    SETIVA(ir.data(), s.m, s.n, 42);
    for (std::size_t k = 0; k < kLen; ++k) EXPECT_EQ(ir[k], k < len ? 42 : -7);

    // Resetting to r0 before each call keeps the result of one routine from passing as the result
    // of the next.
    r = r0;
    CPYRVS(a.data(), r.data(), s.m, s.n, 0);
    expect(r, [&](std::size_t k) { return a[k]; });
    r = r0;
    // Only the sign of the last argument matters: 0 and 5 both copy, while -1 copies with the sign
    // reversed.
    CPYRVS(a.data(), r.data(), s.m, s.n, 5);
    expect(r, [&](std::size_t k) { return a[k]; });
    r = r0;
    CPYRVS(a.data(), r.data(), s.m, s.n, -1);
    expect(r, [&](std::size_t k) { return -a[k]; });

    // CPYIVA takes one count: M*N when positive, else the non-positive one.
    IVec ib(kLen, -7);
    // When nothing is to be copied, at least one size is zero or negative, so the smaller one is a
    // non-positive count: {-1, 4} passes -1 and {3, 0} passes 0.
    const std::int32_t cnt = len > 0 ? std::int32_t(len) : std::min(s.m, s.n);
    CPYIVA(ia.data(), ib.data(), cnt);
    for (std::size_t k = 0; k < kLen; ++k) EXPECT_EQ(ib[k], k < len ? ia[k] : -7);

    r = r0;
    SCLRMA(a.data(), r.data(), s.m, s.n, -1.5);
    expect(r, [&](std::size_t k) { return -1.5 * a[k]; });
    r = r0;  // in place
    SCLRMA(r.data(), r.data(), s.m, s.n, 3.0);
    // The expected values come from r0 because the source itself has been overwritten by the call.
    expect(r, [&](std::size_t k) { return 3.0 * r0[k]; });

    r = r0;
    AXPYMA(a.data(), b.data(), r.data(), s.m, s.n, 0.75);
    expect(r, [&](std::size_t k) { return a[k] + 0.75 * b[k]; });

    r = r0;
    ADDRMA(a.data(), b.data(), r.data(), s.m, s.n, 0);
    expect(r, [&](std::size_t k) { return a[k] + b[k]; });
    r = r0;
    // The value -2 selects subtraction and is not a factor: the result is a - b, not a - 2b.
    ADDRMA(a.data(), b.data(), r.data(), s.m, s.n, -2);
    expect(r, [&](std::size_t k) { return a[k] - b[k]; });
  }
}

// ------------------------------------------------------------------ DOTSTR

double dot_reference(const double* a, const double* b, int ia, int ib, int n) {
  double s = 0.0;
  // A stride of 0 reads the same first element n times. The largest offset the tests reach is 22 *
  // 5 = 110, inside the 200 values available.
  for (int k = 0; k < n; ++k) s += a[std::ptrdiff_t(k) * ia] * b[std::ptrdiff_t(k) * ib];
  return s;
}

TEST(DensePrimitives, DotProductSumsInIncreasingOrderForEveryStride) {
  const Vec a = random_values(200, 11);
  const Vec b = random_values(200, 12);
  struct Strides {
    int ia, ib;
  };
  for (Strides st : {Strides{1, 1}, Strides{3, 1}, Strides{1, 4}, Strides{5, 2}, Strides{0, 1},
                     Strides{2, 0}}) {
    for (int n = 1; n <= 23; ++n) {
      // Bitwise equal: the grouping must not change the order of summation.
      EXPECT_EQ(DOTSTR(a.data(), b.data(), st.ia, st.ib, n),
                dot_reference(a.data(), b.data(), st.ia, st.ib, n))
          << "IA=" << st.ia << " IB=" << st.ib << " N=" << n;
    }
  }
}

// These sums involve small integers, so they are exact in double and can be checked by hand
// without the reference loop.
TEST(DensePrimitives, DotProductHandCases) {
  // A(2,3) = [1 2 3; 4 5 6] by columns; row 2 times (1,1,1) with IA = M.
  const double a[] = {1, 4, 2, 5, 3, 6};
  const double ones[] = {1, 1, 1};
  // Starting at a + 1 with stride 2 walks along row 2: 4 + 5 + 6 = 15.
  EXPECT_EQ(DOTSTR(a + 1, ones, 2, 1, 3), 15.0);
  EXPECT_EQ(DOTSTR(a, a, 1, 1, 6), 91.0);
  // A zero or negative count gives 0 rather than reading any element.
  EXPECT_EQ(DOTSTR(a, a, 1, 1, 0), 0.0);
  EXPECT_EQ(DOTSTR(a, a, 2, 2, -4), 0.0);
}

// ------------------------------------------------------------------ AXPYST

TEST(DensePrimitives, StridedUpdate) {
  const Vec x = random_values(60, 21);
  const Vec y0 = random_values(60, 22);
  struct Strides {
    int incy, incx;
  };
  for (Strides st : {Strides{1, 1}, Strides{2, 1}, Strides{1, 3}, Strides{3, 2}}) {
    // Counts -1 and 0 leave the expected vector equal to y0. At the top, n = 13 with stride 3
    // reaches offset 36, within the 60 values.
    for (int n = -1; n <= 13; ++n) {
      Vec y = y0;
      AXPYST(y.data(), x.data(), st.incy, st.incx, -0.5, n);
      Vec expect = y0;
      for (int k = 0; k < n; ++k) expect[std::size_t(k) * st.incy] += -0.5 * x[std::size_t(k) * st.incx];
      // Comparing whole vectors also checks the entries that lie between the strides and beyond
      // the last update, which must stay as they were.
      EXPECT_EQ(y, expect) << "INCY=" << st.incy << " INCX=" << st.incx << " N=" << n;
    }
  }
  // A factor of 0 does nothing at all, even where 0*X would not be 0.
  const double inf = std::numeric_limits<double>::infinity();
  // Carrying out the update would form 0 * inf, which is NaN, and all three entries would become
  // NaN. Keeping 1, 2, 3 shows that X is not multiplied in.
  double y[] = {1, 2, 3};
  const double xi[] = {inf, inf, inf};
  AXPYST(y, xi, 1, 1, 0.0, 3);
  EXPECT_EQ(y[0], 1.0);
  EXPECT_EQ(y[1], 2.0);
  EXPECT_EQ(y[2], 3.0);
}

// ---------------------------------------------------------------- products

enum class Kind { AB, TA, AT, SYRK };

// R op product by a plain triple loop, each entry summed over k in order.
void product_reference(Kind kind, const Vec& a, const Vec& b, Vec& r, int m, int k, int n,
                       int isign) {
  // Everything is stored by columns, and R is m by n in each case. The layout of the inputs
  // depends on the kind: A is k by m for TA and m by k otherwise, B is n by k for AT and k by n
  // for AB and TA. SYRK uses A twice and ignores B, so it needs m equal to n.
  for (int j = 0; j < n; ++j) {
    for (int i = 0; i < m; ++i) {
      double d = 0.0;
      for (int l = 0; l < k; ++l) {
        switch (kind) {
          case Kind::AB: d += a[i + l * m] * b[l + j * k]; break;
          case Kind::TA: d += a[l + i * k] * b[l + j * k]; break;
          case Kind::AT: d += a[i + l * m] * b[j + l * n]; break;
          case Kind::SYRK: d += a[i + l * m] * a[j + l * m]; break;
        }
      }
      // The sum is built up in d first and then applied to R once. Adding each term straight into
      // R would round differently and break the exact comparison. Only the sign of isign counts,
      // so 3 adds d once.
      double& e = r[i + j * m];
      e = isign == 0 ? d : isign > 0 ? e + d : e - d;
    }
  }
}

TEST(DensePrimitives, ProductsMatchPlainTripleLoop) {
  unsigned seed = 100;
  for (Kind kind : {Kind::AB, Kind::TA, Kind::AT, Kind::SYRK}) {
    for (int m = 1; m <= 7; m += 2) {
      for (int k = 1; k <= 13; k += 3) {
        for (int n = 1; n <= 6; n += 2) {
          // SYRKUP produces a square result from one order n, so only the pairs 1, 3 and 5 run; m
          // = 7 has no matching n.
          if (kind == Kind::SYRK && n != m) continue;
          for (int isign : {0, 3, -1}) {
            // Advancing the seed for each vector gives A, B and R different values in every
            // combination.
            const Vec a = random_values(std::size_t(m) * k + std::size_t(n) * k, ++seed);
            const Vec b = random_values(std::size_t(k) * n, ++seed);
            const Vec r0 = random_values(std::size_t(m) * n, ++seed);
            Vec r = r0;
            Vec expect = r0;
            product_reference(kind, a, b, expect, m, k, n, isign);
            switch (kind) {
              case Kind::AB: MPRDAB(a.data(), b.data(), r.data(), m, k, n, isign); break;
              case Kind::TA: MPRDTA(a.data(), b.data(), r.data(), m, k, n, isign); break;
              case Kind::AT: MPRDAT(a.data(), b.data(), r.data(), m, k, n, isign); break;
              case Kind::SYRK: SYRKUP(a.data(), r.data(), n, k, isign); break;
            }
            EXPECT_EQ(r, expect) << "kind " << int(kind) << " M=" << m << " K=" << k
                                 << " N=" << n << " ISIGN=" << isign;
          }
        }
      }
    }
  }
}

TEST(DensePrimitives, ProductHandCasesAndEmptySizes) {
  // [1 2; 3 4] * [5 6; 7 8] = [19 22; 43 50], all by columns.
  const double a[] = {1, 3, 2, 4};
  const double b[] = {5, 7, 6, 8};
  double r[] = {1, 1, 1, 1};
  // R starts at 1 so that ISIGN 0 is seen to overwrite: the first entry is 1*5 + 2*7 = 19, not 20.
  // The later calls build on this R: subtracting the same product returns it to 0, and adding it
  // twice gives 38.
  MPRDAB(a, b, r, 2, 2, 2, 0);
  EXPECT_EQ(Vec(r, r + 4), (Vec{19, 43, 22, 50}));
  MPRDAB(a, b, r, 2, 2, 2, -1);
  EXPECT_EQ(Vec(r, r + 4), (Vec{0, 0, 0, 0}));
  MPRDAB(a, b, r, 2, 2, 2, 1);
  MPRDAB(a, b, r, 2, 2, 2, 1);
  EXPECT_EQ(Vec(r, r + 4), (Vec{38, 86, 44, 100}));

  // A product with any size not positive leaves R as it was, whatever ISIGN.
  struct Mkn {
    int m, k, n;
  };
  for (Mkn s : {Mkn{2, 0, 2}, Mkn{0, 2, 2}, Mkn{2, 2, 0}, Mkn{2, -1, 2}}) {
    for (int isign : {0, 1, -1}) {
      double q[] = {9, 9, 9, 9};
      MPRDAB(a, b, q, s.m, s.k, s.n, isign);
      MPRDTA(a, b, q, s.m, s.k, s.n, isign);
      MPRDAT(a, b, q, s.m, s.k, s.n, isign);
      // With only one order to pass, SYRKUP is tried just where m equals n, which are the two
      // cases with K of 0 and -1.
      if (s.m == s.n) SYRKUP(a, q, s.n, s.k, isign);
      EXPECT_EQ(Vec(q, q + 4), (Vec{9, 9, 9, 9})) << s.m << " " << s.k << " " << s.n;
    }
  }

  // A * A-transposed adds to the diagonal once: [1 2; 3 4] gives [5 11; 11 25].
  double s[] = {1, 1, 1, 1};
  // R starts at 1, so the diagonal becomes 1 + 5 = 6 and 1 + 25 = 26. Both off-diagonal entries
  // become 1 + 11 = 12, so both triangles are filled.
  SYRKUP(a, s, 2, 2, 1);
  EXPECT_EQ(Vec(s, s + 4), (Vec{6, 12, 12, 26}));
}

// --------------------------------------------------------- GETSUB / PUTSUB

Vec matrix_6x6() {
  // Each value spells its own position, tens for the row and units for the column: 32 is row 3,
  // column 2. A misplaced copy is then readable from the failure message.
  Vec a(36);
  for (int j = 1; j <= 6; ++j)
    for (int i = 1; i <= 6; ++i) a[(i - 1) + (j - 1) * 6] = 10 * i + j;
  return a;
}

TEST(DensePrimitives, SubMatrixCopies) {
  const Vec a = matrix_6x6();
  Vec b(6, 0.0);
  GETSUB(a.data(), b.data(), 6, 6, 2, 3, 3, 2);  // rows 3-4, columns 2-4
  EXPECT_EQ(b, (Vec{32, 42, 33, 43, 34, 44}));

  Vec p = a;
  const double blk[] = {1, 2, 3, 4};  // [1 3; 2 4]
  PUTSUB(p.data(), blk, 6, 6, 2, 2, 5, 5, 1);  // bottom right corner fits
  EXPECT_EQ(p[4 + 4 * 6], 1.0);
  EXPECT_EQ(p[5 + 4 * 6], 2.0);
  EXPECT_EQ(p[4 + 5 * 6], 3.0);
  EXPECT_EQ(p[5 + 5 * 6], 4.0);
  // Row 4, column 5 lies directly above the block and must keep its original 45.
  EXPECT_EQ(p[3 + 4 * 6], 45.0);
  // Option 2 adds where option 1 overwrote, so the corner entries go from 1 to 2 and from 4 to 8.
  PUTSUB(p.data(), blk, 6, 6, 2, 2, 5, 5, 2);
  EXPECT_EQ(p[4 + 4 * 6], 2.0);
  EXPECT_EQ(p[5 + 5 * 6], 8.0);

  // Blocks that do not fit, sizes or positions that are not positive, and
  // options other than 1 and 2 do nothing.
  const Vec nine(9, -1.0);
  struct Bad {
    int ma, na, mb, nb, ir, ic, iop;
  };
  // Positions are 1-based, so a block of 3 starting at 5 would end at 7, beyond 6. The second and
  // third cases overrun in one direction only: starting at 4 ends at 6 and fits, starting at 5
  // does not.
  for (Bad c : {Bad{6, 6, 3, 3, 5, 5, 1}, Bad{6, 6, 3, 3, 4, 5, 2}, Bad{6, 6, 3, 3, 5, 4, 1},
                Bad{6, 6, 3, 3, 0, 1, 1}, Bad{6, 6, 3, 3, 1, -1, 1}, Bad{6, 6, 0, 3, 1, 1, 1},
                Bad{6, 6, 3, -3, 1, 1, 1}, Bad{0, 6, 3, 3, 1, 1, 1}, Bad{6, 6, 3, 3, 1, 1, 3},
                Bad{6, 6, 3, 3, 1, 1, 0}}) {
    SCOPED_TRACE(testing::Message() << c.mb << "x" << c.nb << " at (" << c.ir << "," << c.ic
                                    << ") IOP " << c.iop);
    Vec q = a;
    PUTSUB(q.data(), nine.data(), c.ma, c.na, c.mb, c.nb, c.ir, c.ic, c.iop);
    EXPECT_EQ(q, a);
    // GETSUB has no option argument, so it is checked only in the cases where the size or position
    // alone is at fault.
    if (c.iop == 1) {
      Vec g(9, 7.0);
      GETSUB(a.data(), g.data(), c.ma, c.na, c.mb, c.nb, c.ir, c.ic);
      EXPECT_EQ(g, Vec(9, 7.0));
    }
  }
}

// ------------------------------------------------------------------ GATHCL

TEST(DensePrimitives, GatherStretchesOfListedItems) {
  const double rv[] = {1, 2, 3, 4, 5, 6};
  // Item 1: RV(1..2), item 2: empty, item 3: RV(3..5), item 4: RV(6).
  const std::int32_t ip[] = {1, 3, 3, 6, 7};
  // Element 1 lists items 3, 2; element 2 items 1, 4; element 3 nothing.
  const std::int32_t ipe[] = {1, 3, 5, 5};
  // Both pointer arrays are 1-based, with entry i + 1 marking one past the end of stretch i.
  // Element 2 owns list positions 3 and 4, that is items 1 and 4, which yield 1, 2 and then 6.
  const std::int32_t list[] = {3, 2, 1, 4};
  struct Case {
    std::int32_t iel;
    Vec expect;
  };
  for (const Case& c : {Case{1, {3, 4, 5}}, Case{2, {1, 2, 6}}, Case{3, {}}}) {
    Vec out(8, -1.0);
    // Starting from -5 shows that the count is set by the call, even for element 3, where it must
    // become 0.
    std::int32_t nout = -5;
    GATHCL(rv, ip, ipe, list, c.iel, out.data(), nout);
    // This has to stop the test on failure, because nout is used below as an offset into out.
    ASSERT_EQ(nout, std::int32_t(c.expect.size())) << "IEL " << c.iel;
    EXPECT_EQ(Vec(out.begin(), out.begin() + nout), c.expect);
    EXPECT_EQ(out[nout], -1.0);
  }
}

// ------------------------------------------------------------------ NRMVEC

TEST(DensePrimitives, Normalisation) {
  struct Case {
    Vec v;
    int iop;
    int ierr;
    Vec expect;
  };
  // A positive option divides by the Euclidean length, while 0 or a negative one divides by the
  // entry of largest magnitude, sign included: {0, -3, 3} is divided by -3. The expected values
  // for {3, 0, 4} are written as products with 1/5 because the comparison is exact, and 3 * 0.2
  // differs from 0.6 in the last bit. A zero vector gives -1 and stays unchanged.
  const Case cases[] = {
      {{0, -3, 3}, 0, 0, {0, 1, -1}},  // first element of largest magnitude, with sign
      {{2, 4, -1}, -7, 0, {0.5, 1, -0.25}},
      {{3, 0, 4}, 1, 0, {3.0 * (1.0 / 5.0), 0, 4.0 * (1.0 / 5.0)}},
      {{-2}, 3, 0, {-1}},
      {{0, 0, 0}, 1, -1, {0, 0, 0}},
      {{0, 0, 0}, 0, -1, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    Vec v = c.v;
    std::int32_t ierr = -99;
    NRMVEC(v.data(), std::int32_t(v.size()), c.iop, ierr);
    EXPECT_EQ(ierr, c.ierr);
    EXPECT_EQ(v, c.expect);
  }
  double one = 5.0;
  std::int32_t ierr = 0;
  // An empty vector reports -1 just as a zero vector does, and the value behind the pointer is
  // left alone.
  NRMVEC(&one, 0, 1, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(one, 5.0);
}

// ---------------------------------------------------------- IXTREM / SRTVEC

TEST(DensePrimitives, ExtremeIndex) {
  const double v[] = {1, -5, 5, 0.5, -5};
  struct Case {
    int i, n, mode, expect;
  };
  // Modes 1 to 4 pick the smallest value, smallest magnitude, largest value and largest magnitude.
  // Ties go to the first: -5 at 2 wins over 5 at 3. The result is a 1-based index into the whole
  // vector, not into the range, so searching 3 to 5 can return 5. An empty range, a start of 0 or
  // an unknown mode returns 0.
  for (Case c : {Case{1, 3, 4, 2}, Case{1, 3, 3, 3}, Case{1, 3, 1, 2}, Case{1, 3, 2, 1},
                 Case{1, 5, 4, 2}, Case{3, 5, 4, 3}, Case{3, 5, 1, 5}, Case{3, 5, 2, 4},
                 Case{2, 2, 3, 2}, Case{4, 3, 1, 0}, Case{1, 3, 0, 0}, Case{1, 3, 5, 0},
                 Case{0, 3, 1, 0}}) {
    EXPECT_EQ(IXTREM(v, c.i, c.n, c.mode), c.expect)
        << "I=" << c.i << " N=" << c.n << " MODE=" << c.mode;
  }
}

TEST(DensePrimitives, Sorting) {
  struct Case {
    Vec v;
    int mode;
    Vec expect;
  };
  // Modes 1 and 3 sort by value, rising and falling; modes 2 and 4 do the same by magnitude, with
  // the signs kept. The repeated 4 must survive, and modes 0 and 5 leave the order as it was.
  const Case cases[] = {
      {{2, 7, 1}, 3, {7, 2, 1}},
      {{2, 7, 1}, 1, {1, 2, 7}},
      {{-3, 1, 2, -0.5}, 2, {-0.5, 1, 2, -3}},
      {{-3, 1, 2, -0.5}, 4, {-3, 2, 1, -0.5}},
      {{4, -1, 4, 0, 9, -8, 2}, 1, {-8, -1, 0, 2, 4, 4, 9}},
      {{2, 7, 1}, 0, {2, 7, 1}},
      {{2, 7, 1}, 5, {2, 7, 1}},
  };
  for (const Case& c : cases) {
    Vec v = c.v;
    SRTVEC(v.data(), std::int32_t(v.size()), c.mode);
    EXPECT_EQ(v, c.expect) << "MODE " << c.mode;
  }
  double one[] = {3, 1};
  // With a count of 1 the second entry is outside the vector; sorting both would give 1, 3.
  SRTVEC(one, 1, 1);
  EXPECT_EQ(one[0], 3.0);
  EXPECT_EQ(one[1], 1.0);
}

// ------------------------------------------------------------------ SKYFUL

TEST(DensePrimitives, SkylineToFull) {
  struct Case {
    Vec sky;
    IVec msky;
    int iform;
    Vec full;  // 3 x 3 by columns
  };
  // MSKY holds the 1-based position of each diagonal term, and each column is stored from its top
  // row down to the diagonal. With {1, 3, 4}, column 2 takes words 2 and 3, and column 3 only word
  // 4. The result is symmetric, so the stored upper part also appears below the diagonal.
  const Case cases[] = {
      // Column 2 reaches row 1, column 3 only its diagonal: entry (1,3) is 0.
      {{4, 1, 5, 6}, {1, 3, 4}, 1, {4, 1, 0, 1, 5, 0, 0, 0, 6}},
      // Full profile.
      {{4, 1, 5, 2, 3, 6}, {1, 3, 6}, 1, {4, 1, 2, 1, 5, 3, 2, 3, 6}},
      // Column 3 reaches row 2 only.
      {{4, 5, 3, 6}, {1, 2, 4}, 0, {4, 0, 0, 0, 5, 3, 0, 3, 6}},
      // Diagonal form.
      {{4, 5, 6}, {}, 2, {4, 0, 0, 0, 5, 0, 0, 0, 6}},
  };
  for (const Case& c : cases) {
    // Filling with 99 shows that the zeros outside the profile are really written, and the tenth
    // word guards the end of the matrix.
    Vec full(10, 99.0);
    SKYFUL(c.sky.data(), c.msky.data(), full.data(), 3, c.iform);
    EXPECT_EQ(Vec(full.begin(), full.begin() + 9), c.full);
    EXPECT_EQ(full[9], 99.0);
  }
  double f = 1.0;
  const double s = 2.0;
  const std::int32_t ms = 1;
  // An order of 0 must leave the target as it was.
  SKYFUL(&s, &ms, &f, 0, 1);
  EXPECT_EQ(f, 1.0);
}

// A double preserves any decimal number of up to 15 significant digits, the same value as
// std::numeric_limits<double>::digits10.
TEST(DensePrimitives, MachineDigits) { EXPECT_EQ(MACHCO(3), 15); }

}  // namespace
}  // namespace zanto
