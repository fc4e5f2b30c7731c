// Element local systems of the data generation and the element error report,
// on a small model in a work array as the model allocation leaves it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/element_systems.h"
#include "support/element_model.h"

namespace zanto {
namespace {

class ElementSystems : public ElementModel {
 protected:
  // Row i (1-based) of element k's TROT.
  std::vector<double> trot_row(int k, int i) {
    const double* t = reals("TROT") + 9 * (k - 1);
    return {t[i - 1], t[i + 2], t[i + 5]};
  }
  void expect_axes(int k, const std::vector<std::vector<double>>& rows, double tol = 1e-15) {
    for (int i = 1; i <= 3; ++i)
      for (int j = 0; j < 3; ++j)
        EXPECT_NEAR(trot_row(k, i)[j], rows[i - 1][j], tol) << "element " << k << " row " << i;
    const double* y = reals("YLOC") + 3 * (k - 1);
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(y[j], rows[1][j], tol) << "YLOC of " << k;
  }
  void order_as_given(int nel) {
    for (int k = 1; k <= nel; ++k) ints("MELSO")[k - 1] = k;
  }
  // Eccentricity entry e as the data generation leaves it: the matrix form.
  void put_eccentricity(int e, double ex, double ey, double ez) {
    const double m[9] = {0, -ez, ey, ez, 0, -ex, -ey, ex, 0};
    for (int q = 0; q < 9; ++q) reals("ECC")[9 * (e - 1) + q] = m[q];
  }
};

TEST_F(ElementSystems, BeamsAndSpringsGetTheirAxes) {
  build({{15, 0, {1, 2}}, {15, 0, {1, 3}}, {491, 0, {3, 1}}, {494, 0, {1, 4}}, {18, 0, {2}}},
        {{0, 0, 0}, {2, 0, 0}, {0, 0, 3}, {0, 0, 0}});
  order_as_given(5);
  reals("TROT")[9 * 3] = 42.0;
  int ierr = -5;
  Mk_ElmSys(iw(), rw(), kLpu, ierr);
  EXPECT_EQ(ierr, 0);
  expect_axes(1, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
  // Along global Z the reference is global Y.
  expect_axes(2, {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}});
  expect_axes(3, {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}});
  // A friction spring with coincident nodes is skipped.
  EXPECT_EQ(reals("TROT")[9 * 3], 42.0);
  EXPECT_EQ(printed(), "");
}

TEST_F(ElementSystems, ReferenceVectorAndLSectionAngle) {
  // Element 3, the same L-section made a shell super element (model 2),
  // keeps the member's axes that its shell model is meshed and solved in.
  build({{15, 0, {1, 2}}, {15, 0, {1, 2}}, {15, 2, {1, 2}}}, {{0, 0, 0}, {4, 0, 0}});
  order_as_given(3);
  ints("MELLOC")[0] = 1;
  const double ref[3] = {0, 1, 1};
  for (int c = 0; c < 3; ++c) reals("ZLOC")[c] = ref[c];
  // Element 2 is an L-section turned by alpha.
  const double alpha = 0.3;
  ints("MGETYP")[0] = 5;
  reals("TGEPA")[11] = alpha;
  ints("MELGEO")[0] = 0;
  int ierr = 0;
  Mk_ElmSys(iw(), rw(), kLpu, ierr);
  EXPECT_EQ(ierr, 0);
  const double h = M_SQRT1_2;
  expect_axes(1, {{1, 0, 0}, {0, h, -h}, {0, h, h}});
  const double c = std::cos(alpha), s = std::sin(alpha);
  expect_axes(2, {{1, 0, 0}, {0, c, s}, {0, -s, c}}, 1e-8);
  expect_axes(3, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
}

TEST_F(ElementSystems, EccentricitiesEnterTheAxisForModelCodesZeroOneAndSix) {
  // Nodes along x; end 2 offset by (0, 0, 2) makes the chord (2, 0, 2).
  for (int model : {0, 1, 2, 6}) {
    build({{15, model, {1, 2}}}, {{0, 0, 0}, {2, 0, 0}});
    order_as_given(1);
    put_eccentricity(1, 0, 0, 2);
    ints("MELECC")[1] = 1;
    int ierr = 0;
    Mk_ElmSys(iw(), rw(), kLpu, ierr);
    EXPECT_EQ(ierr, 0);
    const double h = M_SQRT1_2;
    if (model == 2)
      expect_axes(1, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
    else
      expect_axes(1, {{h, 0, h}, {0, 1, 0}, {-h, 0, h}});
  }
}

// The report of element 1 (a beam over nodes 1 and 2) as the data
// generation prints it, after the boxed notice.
std::string beam_report(std::string_view message) {
  const std::string stars = " " + std::string(57, '*');
  return " \n \n \n" + stars + "\n ERROR  print from  ZANTO  error handling routine: ERRELM\n" +
         stars + "\n\n  Error detected by the routine: DTGEND\n    \n" + stars + "\n" +
         " " + std::string(message) + "\n" + stars + "\n    \n" +
         " Element type                      :   Beam               \n"
         " Element type number               :        15\n"
         " Internal elem number              :         1\n"
         " External elem number              :       101\n"
         " Material reference ( external )   :         7\n"
         " Material reference ( internal )   :         1\n"
         " Geometry reference ( external )   :         0\n"
         " Geometry reference ( internal )   :         0\n"
         " Local coordinate definition number:         1\n"
         "  \n"
         " Element is connected to  2 node(s)\n"
         " Element node  1   :         11\n"
         " Element node  2   :         12\n";
}

TEST_F(ElementSystems, ZeroLengthAndIllegalZAxisAreReported) {
  struct Case {
    std::vector<ModelPoint> points;
    std::vector<double> ref;
    std::string_view message;
  };
  const Case cases[] = {
      {{{1, 1, 1}, {1, 1, 1}}, {0, 0, 1}, " Element has zero length                "},
      {{{0, 0, 0}, {3, 0, 0}}, {-2, 0, 0}, " Element has illegal Z-axis definition  "},
      {{{0, 0, 0}, {3, 0, 0}}, {0, 0, 0}, " Element has illegal Z-axis definition  "},
  };
  for (const Case& c : cases) {
    build({{15, 0, {1, 2}}, {15, 0, {1, 2}}}, c.points);
    order_as_given(2);
    ints("MEXMAT")[0] = 7;
    ints("MELGEO")[0] = 0;
    ints("MELLOC")[0] = 1;
    for (int q = 0; q < 3; ++q) reals("ZLOC")[q] = c.ref[q];
    reals("TROT")[0] = 9.0;
    int ierr = 0;
    Mk_ElmSys(iw(), rw(), kLpu, ierr);
    EXPECT_EQ(ierr, 1);
    EXPECT_EQ(printed(), beam_report(c.message));
    EXPECT_EQ(reals("TROT")[0], 9.0);
  }
}

TEST_F(ElementSystems, ErrorReportOptions) {
  build({{70, 0, {1, 2}}, {15, 0, {1, 2}}}, {{0, 0, 0}, {1, 0, 0}});
  const std::string message = " Something is wrong                     ";
  ERRELM("CHKELM", message, iw(), rw(), 1, 1000, kLpu);
  const std::string box = printed();
  EXPECT_EQ(box.substr(box.size() - 6), "\n    \n");
  EXPECT_NE(box.find("  Error detected by the routine: CHKELM\n"), std::string::npos);

  ERRELM("CHKELM", message, iw(), rw(), 0, 100, kLpu);
  EXPECT_EQ(printed(), box + " Illegal internal elem number:          0\n");
  ERRELM("CHKELM", message, iw(), rw(), 3, 100, kLpu);
  EXPECT_EQ(printed(), box + " Illegal internal elem number:          3\n");

  // Option 0: no node lines; type 70 is not a known type.
  ERRELM("CHKELM", message, iw(), rw(), 1, 0, kLpu);
  const std::string out = printed();
  EXPECT_EQ(out.find(box), 0u);
  EXPECT_NE(out.find(" Element type                      :   Unknown / illegal  \n"),
            std::string::npos);
  EXPECT_EQ(out.find("node(s)"), std::string::npos);
}

}  // namespace
}  // namespace zanto
