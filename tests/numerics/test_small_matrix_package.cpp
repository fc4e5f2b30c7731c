// Small matrix package: MADD over every operation against a plain loop, its
// refusals; MULT1's four products against a plain product, with and without
// accumulation; WRIMAT's blocks, layouts and refusal.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "numerics/small_matrix_package.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using std::int32_t;
using Vec = std::vector<double>;

constexpr int32_t kSmallMatrixPackageLpu = 6;

// Column-major m x n matrix with distinct entries from a seed.
Vec filled(int m, int n, double seed) {
  Vec v(std::size_t(m) * n);
  for (int k = 0; k < m * n; ++k) v[k] = seed + 1.5 * k - 0.01 * k * k;
  return v;
}

using SmallMatrix = TerminalTest;

const std::string kMaddError = "\n\n\n *** ERROR RETURN FROM MADD ***\n\n\n     ERROR FLAG =";

TEST_F(SmallMatrix, MaddEveryOperationAgainstAPlainLoop) {
  // The 2 x 3 block at (2, 1) of a 4 x 4 A into B (5 x 5) at (2, 2).
  const Vec a = filled(4, 4, 1.0);
  const Vec b0 = filled(5, 5, -3.0);
  for (int32_t iop : {1, -1, 2, -2, 3, -3, 4, -4}) {
    Vec b = b0;
    int32_t ierr = 9;
    MADD(a.data(), b.data(), 4, 4, 5, 5, 2, 1, 2, 2, 2, 3, kSmallMatrixPackageLpu, iop, ierr);
    ASSERT_EQ(ierr, 0) << iop;
    Vec want = b0;
    const int op = iop < 0 ? -iop : iop;
    const double sign = iop < 0 ? -1.0 : 1.0;
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j < 3; ++j) {
        const double v = sign * a[(1 + i) + 4 * j];
        const int ti = (op % 2 == 0) ? j : i, tj = (op % 2 == 0) ? i : j;
        double& t = want[(1 + ti) + 5 * (1 + tj)];
        t = op >= 3 ? t + v : v;
      }
    EXPECT_EQ(b, want) << iop;
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(SmallMatrix, MaddCasesAndRefusals) {
  struct Case {
    const char* what;
    int32_t mb, nb;  // target dimensions
    int32_t ia, ja, ib, jb, m, n, iop;
    int32_t ierr;
  };
  // A is 2 x 3.
  const Case cases[] = {
      {"IOP 0", 3, 2, 1, 1, 1, 1, 2, 3, 0, -1},
      {"IOP 5", 3, 2, 1, 1, 1, 1, 2, 3, 5, -1},
      {"M = 0", 3, 2, 1, 1, 1, 1, 0, 3, 1, 0},
      {"2 x 3 transposed into 3 x 2", 3, 2, 1, 1, 1, 1, 2, 3, 2, 0},
      {"target of 2 rows", 2, 2, 1, 1, 1, 1, 2, 3, 2, -2},
      {"operand past its columns", 3, 3, 1, 2, 1, 1, 2, 3, 1, -2},
      {"first row below 1", 3, 3, 0, 1, 1, 1, 2, 3, 1, -2},
      {"first target column below 1", 3, 3, 1, 1, 1, 0, 2, 3, 1, -2},
  };
  const Vec a = {1, 2, 3, 4, 5, 6};  // (1,1)=1 (2,1)=2 (1,2)=3 ...
  for (const Case& c : cases) {
    Vec b(std::size_t(c.mb) * c.nb, -7.0);
    int32_t ierr = 4;
    MADD(a.data(), b.data(), 2, 3, c.mb, c.nb, c.ia, c.ja, c.ib, c.jb, c.m, c.n,
         kSmallMatrixPackageLpu, c.iop, ierr);
    EXPECT_EQ(ierr, c.ierr) << c.what;
    if (c.ierr != 0) {
      EXPECT_EQ(b, Vec(b.size(), -7.0)) << c.what;
      EXPECT_EQ(printed(), kMaddError + (c.ierr == -1 ? " -1\n" : " -2\n")) << c.what;
    } else if (c.m == 0) {
      EXPECT_EQ(b, Vec(b.size(), -7.0)) << c.what;
    } else {
      EXPECT_EQ(b, (Vec{1, 3, 5, 2, 4, 6})) << c.what;
    }
  }
  EXPECT_EQ(printed(), "");
  // No print on a print unit of 0; the status still tells.
  Vec b(4);
  int32_t ierr = 0;
  MADD(a.data(), b.data(), 2, 3, 2, 2, 1, 1, 1, 1, 2, 3, 0, 7, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), "");
}

// Plain product of op(A) op(B) for the four operations.
Vec plain_product(int op, const Vec& a, const Vec& b, int ma, int na, int mb, int nb, int mc,
                  int nc) {
  auto A = [&](int i, int j) { return (op == 2 || op == 4) ? a[j + ma * i] : a[i + ma * j]; };
  auto B = [&](int i, int j) { return (op == 3 || op == 4) ? b[j + mb * i] : b[i + mb * j]; };
  const int inner = (op == 1 || op == 3) ? na : ma;
  (void)nb;
  Vec r(std::size_t(mc) * nc, 0.0);
  for (int i = 0; i < mc; ++i)
    for (int j = 0; j < nc; ++j)
      for (int k = 0; k < inner; ++k) r[i + mc * j] += A(i, k) * B(k, j);
  return r;
}

TEST_F(SmallMatrix, Mult1FourProductsReplacingAddingSubtracting) {
  struct Dims {
    int op, ma, na, mb, nb, mc, nc;
  };
  const Dims dims[] = {
      {1, 3, 4, 4, 2, 3, 2}, {2, 4, 3, 4, 2, 3, 2}, {3, 3, 4, 2, 4, 3, 2}, {4, 4, 3, 2, 4, 3, 2}};
  for (const Dims& d : dims) {
    const Vec a = filled(d.ma, d.na, 0.5);
    const Vec b = filled(d.mb, d.nb, -2.0);
    const Vec p = plain_product(d.op, a, b, d.ma, d.na, d.mb, d.nb, d.mc, d.nc);
    const Vec r0 = filled(d.mc, d.nc, 10.0);
    struct Mode {
      int32_t sign, iadd;
    };
    for (const Mode md : {Mode{1, 0}, Mode{-1, 0}, Mode{1, 1}, Mode{-1, 1}}) {
      Vec r = r0;
      int32_t ierr = 3;
      MULT1(a.data(), b.data(), r.data(), d.ma, d.na, d.mb, d.nb, d.mc, d.nc, md.iadd,
            md.sign * d.op, kSmallMatrixPackageLpu, ierr);
      ASSERT_EQ(ierr, 0) << d.op;
      for (std::size_t k = 0; k < r.size(); ++k) {
        const double want = md.iadd == 0 ? md.sign * p[k] : r0[k] + md.sign * p[k];
        EXPECT_NEAR(r[k], want, 1e-12 * (1.0 + std::abs(want)))
            << "IOP " << md.sign * d.op << " IADD " << md.iadd;
      }
    }
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(SmallMatrix, Mult1Refusals) {
  const Vec a(12, 1.0), b(12, 1.0);
  struct Case {
    int32_t iop, ma, na, mb, nb, mc, nc;
    const char* params;
  };
  const Case cases[] = {
      {1, 3, 4, 3, 2, 3, 2,
       "     IOP =  1     MA =    3     NA =    4     MB =    3     NB =    2     MC =    3"
       "     NC =    2"},
      {-5, 2, 2, 2, 2, 2, 2,
       "     IOP = -5     MA =    2     NA =    2     MB =    2     NB =    2     MC =    2"
       "     NC =    2"},
  };
  for (const Case& c : cases) {
    Vec r(12, 4.0);
    int32_t ierr = 0;
    MULT1(a.data(), b.data(), r.data(), c.ma, c.na, c.mb, c.nb, c.mc, c.nc, 0, c.iop,
          kSmallMatrixPackageLpu, ierr);
    EXPECT_EQ(ierr, -1);
    EXPECT_EQ(r, Vec(12, 4.0));
    EXPECT_EQ(printed(), std::string("\n\n\n *** ERROR RETURN FROM MULT1 ***\n\n\n"
                                     "NON-DEFINED OPERATION OR NON-COMPATIBLE DIMENSIONS\n") +
                             c.params + "\n");
  }
}

TEST_F(SmallMatrix, DotaccModes) {
  const double x[] = {1, 9, 2, 9, 3};
  const double y[] = {4, 5, 6};
  EXPECT_EQ(DOTACC(x, y, 100.0, 2, 1, 3, 0), 32.0);
  EXPECT_EQ(DOTACC(x, y, 100.0, 2, 1, 3, 1), 132.0);
  EXPECT_EQ(DOTACC(x, y, 100.0, 2, 1, 3, -4), 68.0);
  EXPECT_EQ(DOTACC(x, y, 100.0, 2, 1, 0, 1), 100.0);
}

// ------------------------------------------------------------ WRIMAT

TEST_F(SmallMatrix, WrimatIntegersInBlocksOfTwenty) {
  std::vector<int32_t> a(3 * 25);
  for (int j = 1; j <= 25; ++j)
    for (int i = 1; i <= 3; ++i) a[(i - 1) + 3 * (j - 1)] = 100 * i + j;
  int32_t ierr = 5;
  WRIMAT(a.data(), 3, 25, 3, "    ", "I4  ", kSmallMatrixPackageLpu, ierr);
  EXPECT_EQ(ierr, 0);
  auto block = [&](int first, int last) {
    std::string s = "\n\n\n" + std::string(8, ' ');
    for (int j = first; j <= last; ++j) s += std::string(6 - std::to_string(j).size(), ' ') +
                                             std::to_string(j);
    s += "\n \n";
    for (int i = 1; i <= 3; ++i) {
      s += "    " + std::to_string(i) + "   ";
      for (int j = first; j <= last; ++j) s += "   " + std::to_string(100 * i + j);  // 2X, I4
      s += "\n";
    }
    return s;
  };
  EXPECT_EQ(printed(), block(1, 20) + block(21, 25));
}

TEST_F(SmallMatrix, WrimatDoublesWithTitle) {
  const double a[] = {1.0, 3.5e8, 99.0, -0.25, 0.0, 99.0};  // 2 x 2 with leading dimension 3
  int32_t ierr = 0;
  WRIMAT(a, 2, 2, 3, "KMAT", "D4  ", kSmallMatrixPackageLpu, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(),
            "\n\n\n * KMAT :\n"
            "\n\n\n                1           2\n"
            " \n"
            "    1      1.000E+00  -2.500E-01\n"
            "    2      3.500E+08   0.000E+00\n");
}

TEST_F(SmallMatrix, WrimatRealLayouts) {
  const float a[] = {1.5f, -2.0e-3f, 1234.5f, 0.125f};  // 2 x 2
  struct Case {
    const char* code;
    const char* out;
  };
  const Case cases[] = {
      {"E8  ", "\n\n\n                1              2\n \n    1     1.5000000E+00  1.2345000E+03\n    2    -2.0000001E-03  1.2500000E-01\n"},
      {"F3  ", "\n\n\n                 1           2\n \n    1          1.500    1234.500\n    2         -0.002       0.125\n"},
      {"F6  ", "\n\n\n                1           2\n \n    1       1.500000 1234.500000\n    2      -0.002000    0.125000\n"},
  };
  for (const Case& c : cases) {
    int32_t ierr = 0;
    WRIMAT(a, 2, 2, 2, "    ", c.code, kSmallMatrixPackageLpu, ierr);
    EXPECT_EQ(ierr, 0) << c.code;
    EXPECT_EQ(printed(), c.out) << c.code;
  }
  // G codes print as the E codes.
  for (const auto& [g, e] : {std::pair{"G8  ", "E8  "}, std::pair{"G4  ", "E4  "}}) {
    int32_t ierr = 0;
    WRIMAT(a, 2, 2, 2, "TTL ", g, kSmallMatrixPackageLpu, ierr);
    const std::string with_g = printed();
    WRIMAT(a, 2, 2, 2, "TTL ", e, kSmallMatrixPackageLpu, ierr);
    EXPECT_EQ(with_g, printed()) << g;
    EXPECT_EQ(ierr, 0);
  }
}

TEST_F(SmallMatrix, WrimatRefusesAnUnknownCode) {
  const float a[] = {1.0f};
  int32_t ierr = 0;
  WRIMAT(a, 1, 1, 1, "NAME", "X4  ", kSmallMatrixPackageLpu, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(),
            "\n\n\n *** ERROR RETURN FROM WRIMAT ***\n\n\n     ILLEGAL FORMAT SPECIFICATION\n");
}

}  // namespace
}  // namespace zanto
