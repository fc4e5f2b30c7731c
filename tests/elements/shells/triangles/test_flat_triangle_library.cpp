// The small library of the flat triangle: symmetric inversion through a
// checked Cholesky factor, the scalar product and the matrix print.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "elements/shells/triangles/flat_triangle_library.h"
#include "elements/shells/triangles/flat_triangle_support.h"
#include "platform/units.h"

namespace zanto {
namespace {

// Feeds SINV12, CHOL12, SDOT12 and PRMT31 small inputs with known answers and compares the
// returned status, the array overwritten in place and the captured terminal text. The message
// settings are shared state reached through flat_triangle_messages(), so SetUp points them at the
// terminal unit before each test and TearDown puts them back to their empty value.
class FlatTriangleLibrary : public TerminalTest {
 protected:
  void SetUp() override { flat_triangle_messages() = {kUnitTerminalOut, 0}; }
  void TearDown() override { flat_triangle_messages() = {}; }
};

TEST_F(FlatTriangleLibrary, InversionAndFactorCases) {
  struct Case {
    const char* what;
    bool invert;  // SINV12, else CHOL12
    int ma;
    double eps;
    std::vector<double> a;         // by columns
    int status;
    std::vector<double> expected;  // the whole matrix after a success
    const char* printed;           // a line the failure must print
  };
  // The pivots can be followed by hand. In the zero-pivot case the factor entry is 2/2 = 1 and the
  // second pivot 1 - 1 = 0, giving -2. In the next case 1 + 1e-7 - 1 leaves 1e-7, still positive
  // but below eps = 1e-6 times its diagonal, giving -3.
  const std::vector<Case> cases = {
      {"1 x 1", true, 1, 1e-6, {4.0}, 0, {0.25}, ""},
      {"diagonal, lower triangle ignored", true, 3, 1e-6,
       {2.0, 77.0, -5.0, 0.0, 4.0, 123.0, 0.0, 0.0, 5.0}, 0,
       {0.5, 0.0, 0.0, 0.0, 0.25, 0.0, 0.0, 0.0, 0.2}, ""},
      {"zero pivot in row 2", false, 2, 1e-6, {4.0, 2.0, 2.0, 1.0}, -2, {},
       "     ERROR FLAG = -2"},
      {"pivot lost to 1e-7 of its diagonal", false, 2, 1e-6, {1.0, 1.0, 1.0, 1.0 + 1e-7}, -3,
       {}, "     ERROR FLAG = -3"},
      {"first pivot negative", true, 1, 1e-6, {-1.0}, -2, {},
       " *** ERROR RETURN FROM SINV12 ***"},
      {"order 101", false, 101, 1e-6, std::vector<double>(101 * 101, 1.0), -1, {},
       "     INPUT PARAMETER MA = 101"},
      {"order 0", true, 0, 1e-6, {1.0}, -1, {}, "     INPUT PARAMETER MA =   0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<double> a = c.a;
    int ierr = 99;
    if (c.invert)
      SINV12(a.data(), c.ma, c.eps, ierr);
    else
      CHOL12(a.data(), c.ma, c.eps, ierr);
    EXPECT_EQ(ierr, c.status);
    const std::string out = printed();
    if (c.status == 0) {
      EXPECT_EQ(out, "");
      for (std::size_t k = 0; k < c.expected.size(); ++k) EXPECT_DOUBLE_EQ(a[k], c.expected[k]);
    } else {
      // Failing SINV12 cases must show this block too, since the inversion runs through the
      // factor; the next search looks for the line particular to the case.
      EXPECT_NE(out.find(" *** ERROR RETURN FROM CHOL12 ***\n"), std::string::npos) << out;
      EXPECT_NE(out.find(std::string(c.printed) + "\n"), std::string::npos) << out;
    }
  }
}

TEST_F(FlatTriangleLibrary, FactorKeepsLowerTriangleAndGivesUpperFactor) {
  // [[4, 2], [2, 5]] = U^T U with U = [[2, 1], [0, 2]].
  std::vector<double> a = {4.0, -9.0, 2.0, 5.0};
  int ierr = 1;
  CHOL12(a.data(), 2, 1e-6, ierr);
  EXPECT_EQ(ierr, 0);
  // Position 1 is row 2, column 1, so its -9 must survive. Exact comparison works because the
  // steps are exact: sqrt(4) = 2, 2/2 = 1, sqrt(5 - 1) = 2.
  EXPECT_EQ(a, (std::vector<double>{2.0, -9.0, 1.0, 2.0}));
}

TEST_F(FlatTriangleLibrary, InverseOfRandomSpdMatricesTimesInputIsIdentity) {
  std::mt19937 gen(7);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  for (int n : {3, 7, 9}) {
    SCOPED_TRACE(n);
    std::vector<double> b(n * n), a(n * n, 0.0);
    for (double& x : b) x = u(gen);
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) {
        for (int k = 0; k < n; ++k) a[i + n * j] += b[i + n * k] * b[j + n * k];
        if (i == j) a[i + n * j] += 0.5;
      }
    std::vector<double> inv = a;
    int ierr = 1;
    SINV12(inv.data(), n, 1e-6, ierr);
    ASSERT_EQ(ierr, 0);
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) {
        double s = 0.0;
        for (int k = 0; k < n; ++k) s += inv[i + n * k] * a[k + n * j];
        EXPECT_NEAR(s, i == j ? 1.0 : 0.0, 1e-12);
        // No tolerance here: both triangles must hold the same number, not two separately rounded
        // ones.
        EXPECT_EQ(inv[i + n * j], inv[j + n * i]);
      }
  }
}

TEST_F(FlatTriangleLibrary, ScalarProductCombinations) {
  const double x[] = {1.0, 2.0, 3.0, 4.0};
  const double y[] = {10.0, 20.0};
  struct Case {
    int n, incx, sign;
    double c, expected;
  };
  // Sign 0 gives the plain product, 1 gives c plus it and -1 gives c minus it; a count of zero or
  // below makes the product 0. With n = 2 and incx = 2, x supplies 1 and 3, so the product is 10 +
  // 60 = 70 and the signs give 70, 75 and -65.
  const Case cases[] = {
      {0, 1, 0, 5.0, 0.0},   {0, 1, 1, 5.0, 5.0},      {0, 1, -1, 5.0, 5.0},
      {-3, 1, 1, 5.0, 5.0},  {2, 2, 0, 5.0, 70.0},     {2, 2, 1, 5.0, 75.0},
      {2, 2, -1, 5.0, -65.0}, {2, 1, -1, 100.0, 50.0},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(SDOT12(x, y, c.c, c.incx, 1, c.n, c.sign), c.expected)
        << c.n << " " << c.incx << " " << c.sign;
}

TEST_F(FlatTriangleLibrary, MatrixPrintInGroupsOfEightColumns) {
  std::vector<double> a(2 * 9);
  for (int j = 0; j < 9; ++j) {
    // The values identify row and column, so a misplaced entry shows up; nine columns force a
    // second group holding just column 9.
    a[2 * j] = j + 1;
    a[2 * j + 1] = -(j + 1) * 0.5;
  }
  PRMT31(a.data(), 2, 9, kUnitTerminalOut);
  const std::string out = printed();
  const std::string head1 = "     " + [] {
    std::string s;
    for (int j = 1; j <= 8; ++j) s += std::string(14, ' ') + std::to_string(j);
    return s;
  }();
  const std::string expected = "\n" + head1 + "\n" +
                               "    1  0.1000000E+01  0.2000000E+01  0.3000000E+01"
                               "  0.4000000E+01  0.5000000E+01  0.6000000E+01"
                               "  0.7000000E+01  0.8000000E+01\n"
                               "    2 -0.5000000E+00 -0.1000000E+01 -0.1500000E+01"
                               " -0.2000000E+01 -0.2500000E+01 -0.3000000E+01"
                               " -0.3500000E+01 -0.4000000E+01\n"
                               "\n" + "     " + std::string(14, ' ') + "9\n" +
                               "    1  0.9000000E+01\n"
                               "    2 -0.4500000E+01\n";
  EXPECT_EQ(out, expected);
}

}  // namespace
}  // namespace zanto
