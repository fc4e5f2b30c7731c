// Local axes of members and plates: beam axes with and without a reference
// vector, the plane through three points, plate element systems, plane
// normals and the turning of axes by three angles.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "model/member_axes.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

class MemberAxes : public TerminalTest {};

// Row i of T (1-based), T column by column.
std::vector<double> row_member_axes(const double* t, int i) {
  return {t[i - 1], t[i + 2], t[i + 5]};
}

void expect_rows(const double* t, const std::vector<std::vector<double>>& rows, double tol) {
  for (int i = 1; i <= 3; ++i)
    for (int j = 0; j < 3; ++j)
      EXPECT_NEAR(row_member_axes(t, i)[j], rows[i - 1][j], tol) << i << "," << j;
}

TEST_F(MemberAxes, BeamAxesWithoutAndWithAReferenceVector) {
  const std::int32_t melloc[3] = {0, 1, 2};
  const double zloc[6] = {0, 1, 1, 1e-11, 0, 0};  // vector 2 counts as none
  struct Case {
    int iel;
    std::vector<double> ends;
    std::vector<std::vector<double>> rows;
  };
  const Case cases[] = {
      // Along +x: T = I.
      {1, {1, 2, 3, 4, 2, 3}, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
      // Vertical: reference global +y, so local z = +y.
      {1, {0, 0, 0, 0, 0, 5}, {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}},
      // Along +x with reference (0, 1, 1): z along (0, 1, 1)/sqrt 2.
      {2, {0, 0, 0, 2, 0, 0}, {{1, 0, 0}, {0, M_SQRT1_2, -M_SQRT1_2}, {0, M_SQRT1_2, M_SQRT1_2}}},
      // A negligible reference vector counts as none.
      {3, {0, 0, 0, 0, 0, -1}, {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}}},
  };
  for (const Case& c : cases) {
    double t12[12];
    int ierr = 0;
    BTRAN1(c.iel, melloc, zloc, c.ends.data(), t12, kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, 0);
    expect_rows(t12, c.rows, 1e-15);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(t12[9 + k], c.ends[k]);
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(MemberAxes, ReferenceParallelToTheBeamFailsAndLeavesTUnchanged) {
  const std::int32_t melloc[1] = {1};
  const double zloc[3] = {-3, 0, 0};
  const double ends[6] = {0, 0, 0, 2, 0, 0};
  std::vector<double> t12(12, 7.0);
  int ierr = 0;
  BTRAN1(1, melloc, zloc, ends, t12.data(), kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(t12, std::vector<double>(12, 7.0));
  EXPECT_EQ(printed(),
            "**** ERROR IN NODTRA ****\nDivision by zero  ; DIVID =   0.00000E+00\n"
            "*** ERROR IN BTRAN1 ***\n");
}

TEST_F(MemberAxes, PlaneThroughThreePoints) {
  const double p1[3] = {1, 1, 1}, p2[3] = {3, 1, 1}, p3[3] = {2, 1, 4};
  double t[9];
  int ierr = 0;
  TRAN3P(p1, p2, p3, t, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, 0);
  // x along p1->p2, p3 on the local +y side, z the normal (p2-p1) x (p3-p1).
  expect_rows(t, {{1, 0, 0}, {0, 0, 1}, {0, -1, 0}}, 1e-15);

  double n[3];
  VCROSS(p1, p2, p1, p3, n);
  EXPECT_EQ(std::vector<double>(n, n + 3), (std::vector<double>{0, -6, 0}));

  const double on_line[3] = {5, 1, 1};
  std::vector<double> kept(9, 2.0);
  TRAN3P(p1, p2, on_line, kept.data(), kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(kept, std::vector<double>(9, 2.0));
  EXPECT_NE(printed().find("*** ERROR IN TRAN3P ***\n"), std::string::npos);
}

TEST_F(MemberAxes, PlateSystemWithEccentricNodes) {
  // Element 2 is a quadrilateral over nodes 4, 1, 2, 3; node 2's end is
  // offset by (0, 0, 1) through eccentricity entry 2.
  const double tcoord[12] = {2, 0, 0, 2, 2, -1, 0, 2, 0, 0, 0, 0};
  const std::int32_t mnpc[6] = {1, 2, 4, 1, 2, 3};
  const std::int32_t mpmnpc[3] = {1, 3, 7};
  const std::int32_t melecc[6] = {0, 0, 0, 0, 2, 0};
  double ecc[18] = {};
  ecc[11] = 1.0;
  double t[9], xloc[12];
  int ierr = 0;
  QTRANS(2, melecc, tcoord, ecc, mpmnpc, mnpc, t, xloc, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(std::vector<double>(xloc, xloc + 12),
            (std::vector<double>{0, 0, 0, 2, 0, 0, 2, 2, 0, 0, 2, 0}));
  expect_rows(t, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, 1e-15);

  // Two nodes span no plane.
  QTRANS(1, melecc, tcoord, ecc, mpmnpc, mnpc, t, xloc, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), "*** ERROR IN QTRANS ***\n");
}

TEST_F(MemberAxes, PlaneNormal) {
  const double p1[3] = {0, 0, 0}, p2[3] = {2, 0, 0}, p3[3] = {0, 3, 0};
  double z[3];
  Mk_Zloc(p1, p2, p3, z);
  EXPECT_EQ(std::vector<double>(z, z + 3), (std::vector<double>{0, 0, 1}));
  EXPECT_EQ(printed(), "");

  Mk_Zloc(p1, p2, p2, z);
  EXPECT_EQ(std::vector<double>(z, z + 3), (std::vector<double>{0, 0, 0}));
  const std::string out = printed();
  EXPECT_EQ(out.rfind(" *** Error in Mk_Zloc         *** \n *** Error return from NORVEC *** \n"
                      " P1    :",
                      0),
            0u)
      << out;
  EXPECT_NE(out.find("\n Vector:"), std::string::npos);
}

TEST_F(MemberAxes, TurnedByThreeAngles) {
  const double alpha = 0.4;
  const double angles[3] = {alpha, 0, 0};
  double d[9];
  DIRCS3(angles, d);
  const double c = std::cos(alpha), s = std::sin(alpha);
  // The rows of R: (1, 0, 0), (0, cos, sin), (0, -sin, cos); the system's
  // value of pi/2 leaves about 2e-9 where a zero stands.
  expect_rows(d, {{1, 0, 0}, {0, c, s}, {0, -s, c}}, 1e-8);

  // ROTRA1 of the identity gives R; of a turned T, R T; with option 0 the
  // angles are first taken in T's axes.
  double t[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  int ierr = 0;
  ROTRA1(angles, t, 1, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, 0);
  expect_rows(t, {{1, 0, 0}, {0, c, s}, {0, -s, c}}, 1e-8);

  // T with rows y, z, x: T * (alpha, 0, 0) = (0, 0, alpha), a turn about z.
  double u[9] = {0, 0, 1, 1, 0, 0, 0, 1, 0};
  ROTRA1(angles, u, 0, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, 0);
  // R of (0, 0, alpha) has rows (cos, sin, 0), (-sin, cos, 0), (0, 0, 1).
  expect_rows(u, {{0, c, s}, {0, -s, c}, {1, 0, 0}}, 1e-8);
  EXPECT_EQ(angles[0], alpha);
}

}  // namespace
}  // namespace zanto
