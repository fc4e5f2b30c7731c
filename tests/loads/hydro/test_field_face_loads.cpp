// Load fields of face elements: the signed share of a face on a field face,
// the field normal along a beam lying on it, and the nodal forces of a
// uniform face pressure.
#include "loads/hydro/field_face_loads.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "support/named_work_array.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

class FieldFaceLoads : public TerminalTest {};

// Nodes: 1..4 the field square (0,0,0) (2,0,0) (2,2,0) (0,2,0); 5..6 the
// right half shifted (3,0,0) (3,2,0); 7 (1,0,0), 8 (1,2,0); 9 (0,1,0);
// 10..11 a beam along the edge y = 0 from (-2,0,0) to (2,0,0); 12 (0,0,1),
// 13 (2,0,1) a beam above the field; 14..18 a pentagon.
const std::vector<double> kFieldCoord{0, 0, 0, 2,  0, 0, 2, 2, 0, 0, 2, 0, 3, 0, 0, 3, 2, 0,
                                 1, 0, 0, 1,  2, 0, 0, 1, 0, -2, 0, 0, 2, 0, 0, 0, 0, 1,
                                 2, 0, 1, 0, -1, 0, 1, -1, 0, 2, -1, 0, 2, -2, 0, 0, -2, 0};
// Elements: 1 field; 2 the same face; 3 reversed; 4 half outside (7 5 6 8);
// 5 a triangle inside (1 7 9); 6 beam 10-11; 7 beam 12-13; 8 a two-node
// "face"; 9 pentagon.
const std::vector<std::int32_t> kFieldMnpc{1, 2, 3,  4,  1,  2,  3,  4,  1,  4,  3,  2,  7,  5,
                                      6, 8, 1,  7,  9,  10, 11, 12, 13, 1,  2,  14, 15, 16,
                                      17, 18};
const std::vector<std::int32_t> kFieldMpmnpc{1, 5, 9, 13, 17, 20, 22, 24, 26, 31};

TEST_F(FieldFaceLoads, SignedShareOfAFaceOnTheField) {
  struct Case {
    int face;
    double fraction;
  };
  const Case cases[] = {
      {2, 1.0},   // coincides with the field: the 1 % inset keeps it inside
      {3, -1.0},  // the same face with the opposite orientation
      {4, 0.5},   // half outside: two of four inset corners on the field
      {5, 1.0},   // a triangle on the field
      {8, 0.0},   // fewer than three nodes
  };
  for (const Case& c : cases) {
    int ierr = 0;
    EXPECT_DOUBLE_EQ(LOA_0404(c.face, 1, 1e-3, kFieldMnpc.data(), kFieldMpmnpc.data(), kFieldCoord.data(), 6, ierr),
                     c.fraction)
        << c.face;
    EXPECT_EQ(ierr, 0);
  }
  // A face of five nodes as field is refused rather than guessed.
  int ierr = 0;
  const double p[3] = {0.5, 0.5, 0};
  EXPECT_FALSE(LOA_0403(9, p, 1e-3, kFieldMnpc.data(), kFieldMpmnpc.data(), kFieldCoord.data(), 6, ierr));
  EXPECT_EQ(ierr, -1);
  EXPECT_NE(printed().find("*** ERROR IN LOA_0403 ***"), std::string::npos);
}

TEST_F(FieldFaceLoads, BeamAlongAFaceEdgeGetsTheNormalOverItsInsidePart) {
  // 20 points from x = -1.98 to 1.98 (the ends moved 1 % inwards); the
  // points with x >= 0 lie on the field edge and take the normal (0, 0, 1).
  // The end values q1, q2 are those of the linear load with the same
  // consistent end forces (beam shape functions N1 = 1 - 3 xi^2 + 2 xi^3,
  // N2 = 3 xi^2 - 2 xi^3) as the piecewise-linear point values: with
  // I1, I2 the integrals of N1 q and N2 q over xi, q1 = (7 I1 - 3 I2) / 2 and
  // q2 = (7 I2 - 3 I1) / 2. The integrals by three-point Gauss per interval
  // (exact for these quartics).
  const int n = 20;
  const double x0 = -1.98, L = 3.96, h = L / (n - 1);
  const double gx[3] = {-std::sqrt(0.6), 0.0, std::sqrt(0.6)}, gw[3] = {5.0 / 9, 8.0 / 9, 5.0 / 9};
  double I1 = 0.0, I2 = 0.0;
  for (int j = 0; j + 1 < n; ++j) {
    const double xa = x0 + j * h;
    const double f0 = xa >= 0.0 ? 1.0 : 0.0, f1 = xa + h >= 0.0 ? 1.0 : 0.0;
    for (int g = 0; g < 3; ++g) {
      const double u = 0.5 * (1.0 + gx[g]);  // position in the interval
      const double xi = (j + u) * h / L, q = f0 + (f1 - f0) * u;
      const double w = gw[g] * 0.5 * h / L;
      I1 += w * q * (1 - 3 * xi * xi + 2 * xi * xi * xi);
      I2 += w * q * (3 * xi * xi - 2 * xi * xi * xi);
    }
  }
  const double fa = (7 * I1 - 3 * I2) / 2, fb = (7 * I2 - 3 * I1) / 2;

  double ends[6];
  int ierr = 0;
  LOA_0406(6, 1, 1e-3, kFieldMnpc.data(), kFieldMpmnpc.data(), kFieldCoord.data(), ends, 6, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_NEAR(ends[2], fa, 1e-7);  // the conversion keeps some single-precision steps
  EXPECT_NEAR(ends[5], fb, 1e-7);
  for (int k : {0, 1, 3, 4}) EXPECT_NEAR(ends[k], 0.0, 1e-12);

  // A beam above the field plane gets nothing.
  LOA_0406(7, 1, 1e-3, kFieldMnpc.data(), kFieldMpmnpc.data(), kFieldCoord.data(), ends, 6, ierr);
  EXPECT_EQ(ierr, 0);
  for (double v : ends) EXPECT_EQ(v, 0.0);
}

TEST_F(FieldFaceLoads, UniformPressureOnAFace) {
  NamedWorkArray w;
  w.book("MNPC", kFieldMnpc);
  w.book("MPMNPC", kFieldMpmnpc);
  w.book("TCOORD", kFieldCoord);
  w.book("MELECC", std::vector<std::int32_t>(kFieldMnpc.size(), 0));
  std::vector<double> cload(6 * 18, 0.0);
  int ierr = 0;
  // The square of area 4 under p = 3: 3 on each node along its normal +z.
  LOA_0405(1, 3.0, cload.data(), w.iw(), w.rw(), 6, ierr);
  // The triangle 1 7 9 of area 0.5 under p = -6: -1 on each node.
  LOA_0405(5, -6.0, cload.data(), w.iw(), w.rw(), 6, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_DOUBLE_EQ(cload[6 * 0 + 2], 3.0 - 1.0);
  EXPECT_DOUBLE_EQ(cload[6 * 2 + 2], 3.0);
  EXPECT_DOUBLE_EQ(cload[6 * 6 + 2], -1.0);
  EXPECT_DOUBLE_EQ(cload[6 * 0 + 0], 0.0);
  // A reversed face pushes the other way; a tiny pressure gives nothing.
  std::vector<double> other(6 * 18, 0.0);
  LOA_0405(3, 3.0, other.data(), w.iw(), w.rw(), 6, ierr);
  LOA_0405(2, 1e-11, other.data(), w.iw(), w.rw(), 6, ierr);
  EXPECT_DOUBLE_EQ(other[6 * 3 + 2], -3.0);
}

}  // namespace
}  // namespace zanto
