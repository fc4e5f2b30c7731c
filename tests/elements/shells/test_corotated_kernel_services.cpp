// Integration rules, small inverses, plane-stress matrix and matrix print of
// the corotated shell kernels.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "elements/shells/corotated/kernel_services.h"
#include "elements/shells/corotated_test_support.h"

namespace zanto {
namespace {

// Returns double so that the ratio at the call site is not cut to an integer. Zero gives 1, so an
// exponent of 0 contributes no factor; the largest argument used is 5 + 2 = 7.
double factorial(int n) { return n <= 1 ? 1.0 : n * factorial(n - 1); }

TEST(CorotatedIntRules, GaussRulesIntegrateMonomialsUpToTheirDegree) {
  // The n-point rule on [-1, 1] is exact to degree 2n - 1 (tables to ~1e-9).
  for (int n = 1; n <= 5; ++n) {
    // Sized for the largest rule of either kind, seven area points with three coordinates each.
    // The "nat" rules fill one coordinate per point, so p is indexed by k alone here.
    double p[21], w[7];
    ASSERT_TRUE(int_rules("nat", n, p, w)) << n;
    for (int deg = 0; deg <= 2 * n - 1; ++deg) {
      double sum = 0.0;
      for (int k = 0; k < n; ++k) sum += w[k] * std::pow(p[k], deg);
      // Odd powers cancel over the symmetric interval; even ones give 2/(deg + 1), for example 2/3
      // for degree 2.
      const double exact = deg % 2 == 0 ? 2.0 / (deg + 1) : 0.0;
      EXPECT_NEAR(sum, exact, 5e-9) << "n=" << n << " degree " << deg;
    }
    // One degree more is not exact (the rule is no better than its degree).
    double sum = 0.0;
    // The gap shrinks as n grows: one point at 0 gives 0 instead of 2/3, while five points miss
    // 2/11 by about 3e-3. The limit of 1e-3 would already be too high for a six-point rule.
    for (int k = 0; k < n; ++k) sum += w[k] * std::pow(p[k], 2 * n);
    EXPECT_GT(std::fabs(sum - 2.0 / (2 * n + 1)), 1e-3) << n;
  }
}

TEST(CorotatedIntRules, AreaRulesIntegrateMonomialsUpToTheirDegree) {
  // Over a triangle of area A, the integral of L1^a L2^b L3^c is
  // 2A a! b! c! / (a + b + c + 2)!; the rules give it divided by A.
  struct Case {
    int count, degree;
  };
  for (const Case c : {Case{1, 1}, Case{3, 2}, Case{7, 5}}) {
    double p[21], w[7];
    ASSERT_TRUE(int_rules("area", c.count, p, w)) << c.count;
    for (int a = 0; a <= c.degree; ++a)
      for (int b = 0; a + b <= c.degree; ++b)
        for (int cc = 0; a + b + cc <= c.degree; ++cc) {
          double sum = 0.0;
          for (int k = 0; k < c.count; ++k)
            sum += w[k] * std::pow(p[3 * k], a) * std::pow(p[3 * k + 1], b) *
                   std::pow(p[3 * k + 2], cc);
          // With all exponents 0 this is 2/2! = 1, so the weights must sum to one; with a = 1
          // alone it is 2/3! = 1/3.
          const double exact = 2.0 * factorial(a) * factorial(b) * factorial(cc) /
                               factorial(a + b + cc + 2);
          EXPECT_NEAR(sum, exact, 5e-9) << c.count << " points: " << a << b << cc;
        }
    // Area coordinates of a point sum to one. The monomial sums alone would not tell which point
    // is off.
    for (int k = 0; k < c.count; ++k)
      EXPECT_NEAR(p[3 * k] + p[3 * k + 1] + p[3 * k + 2], 1.0, 1e-8) << c.count;
  }
}

TEST(CorotatedIntRules, RulesOutsideTheTableAreRefusedWithAMessage) {
  struct Case {
    const char* type;
    int count;
    const char* text;
  };
  // A count between two area rules, counts just past both ends of the "nat" range, and an unknown
  // type with an otherwise valid count. The text is compared character by character, so spelling
  // and spacing are part of the expectation.
  const Case cases[] = {
      {"area", 2, "**** Illigal integration in int_rules \n coordtype= area  num_intp=2\n"},
      {"nat", 6, "**** Illigal integration in int_rules \n coordtype= nat  num_intp=6\n"},
      {"nat", 0, "**** Illigal integration in int_rules \n coordtype= nat  num_intp=0\n"},
      {"line", 1, "**** Illigal integration in int_rules \n coordtype= line  num_intp=1\n"},
  };
  for (const auto& c : cases) {
    CorotatedCapture cap;
    double p[21], w[7];
    // A refused rule returns false and leaves the decision to the caller, whereas a singular
    // matrix below stops the run.
    EXPECT_FALSE(int_rules(c.type, c.count, p, w)) << c.type << c.count;
    EXPECT_EQ(cap.err(), c.text);
    EXPECT_EQ(cap.out(), "");
  }
}

TEST(CorotatedInverses, InverseTimesMatrixIsTheIdentity) {
  // The second matrix has a zero in the leading place but a determinant of 10, so dividing by a[0]
  // would fail. The third has a determinant of 1e-300.
  const std::vector<std::vector<double>> m2 = {
      {4.0, 1.0, 2.0, 3.0}, {0.0, 2.0, -5.0, 1e-3}, {1e-150, 0.0, 0.0, 1e-150}};
  for (const auto& a : m2) {
    double inv[4];
    invert2x2(a.data(), inv);
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j < 2; ++j) {
        double s = 0.0;
        for (int k = 0; k < 2; ++k) s += inv[2 * i + k] * a[2 * k + j];
        EXPECT_NEAR(s, i == j ? 1.0 : 0.0, 1e-14) << a[0] << " " << i << j;
      }
  }
  // The second matrix has a zero diagonal and a determinant of -6; the third mixes entries from
  // 1e-3 to 1e5.
  const std::vector<std::vector<double>> m3 = {
      {4.0, 1.0, 2.0, 0.5, 3.0, -1.0, 2.0, 0.0, 5.0},
      {0.0, 1.0, 0.0, 0.0, 0.0, 2.0, -3.0, 0.0, 0.0},
      {1e5, 2.0, 3.0, 4.0, 1e-3, 6.0, 7.0, 8.0, 9.0}};
  for (const auto& a : m3) {
    double inv[9];
    invert3x3(a.data(), inv);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) {
        double s = 0.0;
        for (int k = 0; k < 3; ++k) s += inv[3 * i + k] * a[3 * k + j];
        EXPECT_NEAR(s, i == j ? 1.0 : 0.0, 1e-12) << a[0] << " " << i << j;
      }
  }
}

TEST(CorotatedInverses, ATinyDeterminantIsStillInverted) {
  CorotatedCapture cap;
  const double a[4] = {1e-150, 0.0, 0.0, 1e-150};  // det = 1e-300
  double inv[4];
  // A status of -1 here means that the call came back normally; a stopped run gives 1. A
  // singularity check using a small threshold instead of zero would stop on this matrix.
  EXPECT_EQ(corotated_stop_status([&] { invert2x2(a, inv); }), -1);
  EXPECT_DOUBLE_EQ(inv[0], 1e150);
  EXPECT_DOUBLE_EQ(inv[3], 1e150);
  // EXPECT_EQ also accepts a negative zero, which a negated off-diagonal term can produce.
  EXPECT_EQ(inv[1], 0.0);
  EXPECT_EQ(cap.out() + cap.err(), "");
}

TEST(CorotatedInverses, ASingularMatrixEndsTheRun) {
  const double nan = std::nan("");
  struct Case {
    std::vector<double> a;
    const char* text;
  };
  // The singular rows are exact multiples in small integers, so the determinant is exactly 0
  // without rounding. NaN needs its own cases because it compares unequal to zero.
  const Case cases[] = {
      {{1.0, 2.0, 2.0, 4.0}, "Error from invert2x2 : det = 0.000000\n"},
      {{nan, 0.0, 0.0, 1.0}, "Error from invert2x2 : det = nan\n"},
      {{1.0, 2.0, 3.0, 2.0, 4.0, 6.0, 0.0, 1.0, 1.0}, "Error from invert3x3 : det = 0.000000\n"},
      {{1.0, 0.0, 0.0, 0.0, nan, 0.0, 0.0, 0.0, 1.0}, "Error from invert3x3 : det = nan\n"},
  };
  for (const auto& c : cases) {
    CorotatedCapture cap;
    double inv[9];
    const int status = corotated_stop_status([&] {
      if (c.a.size() == 4)
        invert2x2(c.a.data(), inv);
      else
        invert3x3(c.a.data(), inv);
    });
    EXPECT_EQ(status, 1) << c.text;
    EXPECT_EQ(cap.out(), c.text);
    EXPECT_EQ(cap.err(), "");
  }
}

TEST(CorotatedPlaneStress, IsotropicAndGivenMatrices) {
  // Plane stress: sx = E/(1-nu^2) (ex + nu ey), txy = G gxy, G = E/(2(1+nu)).
  const double props[2] = {2.1e11, 0.3};
  double c[9];
  get2D_Cmat(1, props, c);
  const double e = 2.1e11, nu = 0.3;
  const double ex = 1e-3, ey = -4e-4, gxy = 2e-4;
  // The stresses are about 2e8, 2e7 and 1.6e7, so a tolerance of 1.0 is tight in relative terms.
  // All three strains are nonzero, so a wrong coupling term shows up.
  EXPECT_NEAR(c[0] * ex + c[1] * ey + c[2] * gxy, e / (1 - nu * nu) * (ex + nu * ey), 1.0);
  EXPECT_NEAR(c[3] * ex + c[4] * ey + c[5] * gxy, e / (1 - nu * nu) * (ey + nu * ex), 1.0);
  EXPECT_NEAR(c[6] * ex + c[7] * ey + c[8] * gxy, e / (2 * (1 + nu)) * gxy, 1.0);
  const double given[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  // Code 4 takes the nine entries as given. They are distinct and not symmetric, so a transposed
  // copy would fail.
  get2D_Cmat(4, given, c);
  for (int k = 0; k < 9; ++k) EXPECT_EQ(c[k], given[k]);
}

TEST(CorotatedPlaneStress, AnUnknownCodeEndsTheRun) {
  for (int code : {2, 0, 5}) {
    CorotatedCapture cap;
    const double props[9] = {};
    double c[9];
    EXPECT_EQ(corotated_stop_status([&] { get2D_Cmat(code, props, c); }), 1) << code;
    EXPECT_EQ(cap.err(), "\n***** Unable to form constitutive matrix in get2D_Cmat\n");
  }
}

TEST(CorotatedMatrixPrint, BlocksOfSixColumnsAndAPartialBlock) {
  // Two lines of eight: one full block and a partial block of two columns.
  double m[16];
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 8; ++j) m[8 * i + j] = 10.0 * (i + 1) + (j + 1);
  // Lines of the partial block have two more spaces after the line number than those of a full
  // block, and column numbers carry on across blocks.
  const std::string expected =
      "A =\n"
      "        Col =   1      Col =   2      Col =   3      Col =   4      Col =   5      Col =   6 \n"
      "  1   1.100000e+01   1.200000e+01   1.300000e+01   1.400000e+01   1.500000e+01   1.600000e+01\n"
      "  2   2.100000e+01   2.200000e+01   2.300000e+01   2.400000e+01   2.500000e+01   2.600000e+01\n"
      "        Col =   7      Col =   8 \n"
      "  1     1.700000e+01   1.800000e+01\n"
      "  2     2.700000e+01   2.800000e+01\n";
  {
    CorotatedCapture cap;
    print_matrix(kUnitTerminalOut, "A =", m, 2, 8);
    EXPECT_EQ(cap.out(), expected);
  }
  {
    CorotatedCapture cap;
    // Pointers to the two lines of the same storage, so both print functions must give identical
    // text.
    const double* lines[2] = {m, m + 8};
    print_matrix_cols(kUnitTerminalOut, "A =", lines, 2, 8);
    EXPECT_EQ(cap.out(), expected);
  }
}

TEST(CorotatedMatrixPrint, EighteenColumnsHaveThreeFullBlocksTwentyAPartialOne) {
  struct Case {
    int n, headers, partial_rows;
  };
  // 18 columns make 18/6 = 3 full blocks and no partial one; 20 leave two columns over, giving a
  // fourth header and 20 partial lines.
  for (const Case c : {Case{18, 3, 0}, Case{20, 4, 20}}) {
    std::vector<double> m(c.n * c.n, 1.0);
    CorotatedCapture cap;
    print_matrix(kUnitTerminalOut, "stiff =", m.data(), c.n, c.n);
    const std::string text = cap.out();
    int headers = 0, partial = 0, lines = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
      const std::size_t end = text.find('\n', pos);
      const std::string line = text.substr(pos, end - pos);
      ++lines;
      // The line number takes the first three characters. Four blanks after it mark a partial
      // block, since a full block has only three before the first digit.
      if (line.rfind("        Col =", 0) == 0)
        ++headers;
      else if (line.size() > 5 && line.substr(3, 4) == "    ") ++partial;
      pos = end + 1;
    }
    EXPECT_EQ(headers, c.headers) << c.n;
    EXPECT_EQ(partial, c.partial_rows) << c.n;
    // One title, then a header and n lines per block: 1 + 3 * 19 = 58 for 18 columns, 1 + 4 * 21 =
    // 85 for 20.
    EXPECT_EQ(lines, 1 + c.headers * (1 + c.n)) << c.n;
    if (c.n == 20) {
      EXPECT_NE(text.find("\n        Col =  19      Col =  20 \n  1     1.0"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace zanto
