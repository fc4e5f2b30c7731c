// Fluid level of partly filled cylinders, checked against the volume under
// that level integrated independently in the test, and the internal fluid
// pressure it puts on a member surface.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "loads/hydro/cylinder_fill.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

constexpr int kFillLpu = kUnitTerminalOut;

class CylinderFill : public TerminalTest {};

// Area of a circle of diameter D filled to height h (closed form).
double segment_area(double D, double h) {
  const double R = D / 2.0;
  if (h <= 0.0) return 0.0;
  if (h >= D) return M_PI * R * R;
  const double s = R - h;
  return R * R * std::acos(s / R) - s * std::sqrt(R * R - s * s);
}

// Volume of a cylinder of diameter D and length L at inclination theta
// filled to the horizontal level `level` above its lowest point: the
// section at axial distance s from the lower end is filled to
// level / cos(theta) - s tan(theta); Simpson's rule over 2000 intervals.
double volume_under(double D, double L, double theta, double level) {
  const int n = 2000;
  const double x0 = level / std::cos(theta);
  double sum = 0.0;
  for (int i = 0; i <= n; ++i) {
    const double s = L * i / n;
    const double w = (i == 0 || i == n) ? 1.0 : (i % 2 == 1 ? 4.0 : 2.0);
    sum += w * segment_area(D, x0 - s * std::tan(theta));
  }
  return sum * L / n / 3.0;
}

TEST_F(CylinderFill, VerticalAndHorizontalLevels) {
  const double D = 1.2, L = 8.0;
  struct Case {
    const char* name;
    double theta, f, level;
  } cases[] = {
      {"vertical, 0.4 full", M_PI / 2.0, 0.4, 0.4 * L},
      {"vertical pointing down", -M_PI / 2.0, 0.4, 0.4 * L},
      {"horizontal, half full", 0.0, 0.5, D / 2.0},
      {"horizontal, 1e-7 counts as empty", 0.0, 1e-7, 0.0},
      {"horizontal, 0.9999995 counts as full", 0.0, 0.9999995, D},
      {"fill ratio above 1 is full", M_PI / 2.0, 1.7, L},
      {"negative fill ratio is empty", 0.0, -0.3, 0.0},
  };
  for (const Case& c : cases) {
    int ierr = 0;
    EXPECT_NEAR(Cyl_FillLevel(D, L, c.theta, c.f, kFillLpu, ierr), c.level, 2e-5 * D) << c.name;
    EXPECT_EQ(ierr, 0) << c.name;
  }
}

TEST_F(CylinderFill, LevelHoldsTheFilledVolume) {
  // Horizontal (segment), short inclined (wedge at the lower end, surface
  // along the whole length, empty wedge at the top) and long inclined
  // (wedge, surface cutting both caps, empty top wedge) cylinders: the
  // volume under the returned level is f times the cylinder's volume, to the
  // searches' relative tolerance 0.0008 and the volume rule's error.
  struct Case {
    const char* name;
    double D, L, theta, f;
  } cases[] = {
      {"horizontal, quarter", 1.0, 6.0, 0.0, 0.25},
      {"horizontal, 0.8", 2.0, 3.0, 0.0, 0.8},
      {"short, lower wedge", 1.0, 10.0, 0.5, 0.05},
      {"short, through the length", 1.0, 10.0, 0.5, 0.5},
      {"short, empty top wedge", 1.0, 10.0, 0.5, 0.96},
      {"long, partial wedge", 1.0, 10.0, 0.03, 0.1},
      {"long, surface cuts both caps", 1.0, 10.0, 0.03, 0.5},
      {"long, empty top wedge", 1.0, 10.0, 0.03, 0.92},
  };
  for (const Case& c : cases) {
    int ierr = 0;
    const double level = Cyl_FillLevel(c.D, c.L, c.theta, c.f, kFillLpu, ierr);
    EXPECT_EQ(ierr, 0) << c.name;
    const double full = M_PI * c.D * c.D / 4.0 * c.L;
    EXPECT_NEAR(volume_under(c.D, c.L, c.theta, level) / full, c.f, 0.004 * c.f) << c.name;
  }
  printed();
}

TEST_F(CylinderFill, ShortCylinderRegimeBounds) {
  // E = D / (2 L tan theta) is the fill ratio at which the surface passes
  // the top of the lower end cap (level D cos theta); 1 - E the one at
  // which it passes the bottom of the upper cap (level L sin theta).
  const double D = 1.0, L = 10.0, theta = 0.5;
  const double E = D / (2.0 * L * std::tan(theta));
  int ierr = 0;
  EXPECT_NEAR(Cyl_FillLevel(D, L, theta, E, kFillLpu, ierr), D * std::cos(theta), 1e-12);
  EXPECT_NEAR(Cyl_FillLevel(D, L, theta, 1.0 - E, kFillLpu, ierr), L * std::sin(theta), 1e-12);
  EXPECT_EQ(ierr, 0);
  // A regime routine asked outside its own range fails.
  ierr = 0;
  Cyl_FillMid(D, L, theta, 0.5 * E, kFillLpu, ierr);
  EXPECT_EQ(ierr, -1);
  ierr = 0;
  Cyl_WedgeLow(D, L, 2.0, 0.01, kFillLpu, ierr);
  EXPECT_EQ(ierr, -1);
}

TEST_F(CylinderFill, SegmentAreaAndSliceVolume) {
  const double hs[] = {-0.1, 0.0, 0.2, 0.5, 0.7, 1.0, 1.3};
  for (double h : hs)
    EXPECT_NEAR(Seg_AreaUnit(h), segment_area(1.0, h), 1e-6) << h;
  // A horizontal fill height (h1 = h2) gives the segment area times the
  // length, whatever the diameter.
  int ierr = 0;
  EXPECT_NEAR(Cyl_SliceVol(0.6, 0.6, 5.0, 2.0, 50, kFillLpu, ierr), segment_area(2.0, 0.6) * 5.0,
              1e-5);
}

TEST_F(CylinderFill, InternalFluidPressureBelowTheLevel) {
  // Vertical cylinder from z = 0 to 10, D 1, wall 0.05, half full of
  // density 800: the level stands at 5 above the lowest node; a node below
  // gets ((D - 2t)/D)^2 rho g (5 - z), against the outer pressure (sign
  // -1); a node at the level or above is unchanged.
  const double X[6] = {0, 0, 0, 0, 0, 10};
  const double D = 1.0, t = 0.05, rho = 800.0, g = 9.81;
  const std::vector<double> xyz = {0.5, 0, 0, -0.5, 0, 2, 0, 0.5, 5, 0, -0.5, 7, 0.5, 0, 10};
  std::vector<double> p = {100, 100, 100, 100, 100};
  int ierr = 0;
  Cyl_FluidPres(X, D, t, 0.5, rho, g, 5, xyz.data(), p.data(), -1.0, kFillLpu, ierr);
  EXPECT_EQ(ierr, 0);
  const double ratio = 0.9 * 0.9;
  EXPECT_NEAR(p[0], 100.0 - ratio * rho * g * 5.0, 1e-9);
  EXPECT_NEAR(p[1], 100.0 - ratio * rho * g * 3.0, 1e-9);
  EXPECT_DOUBLE_EQ(p[2], 100.0);
  EXPECT_DOUBLE_EQ(p[3], 100.0);
  EXPECT_DOUBLE_EQ(p[4], 100.0);
  // An empty member adds nothing.
  std::vector<double> q(5, 0.0);
  Cyl_FluidPres(X, D, t, 1e-7, rho, g, 5, xyz.data(), q.data(), 1.0, kFillLpu, ierr);
  for (double v : q) EXPECT_EQ(v, 0.0);
}

TEST_F(CylinderFill, NodesBeyondTheCylinderAreWarnedAndClipped) {
  // A node 1 m above the top of a vertical member: the level of a full
  // member is taken at the top (10 + |cos(pi/2) D|), not at the stray node.
  const double X[6] = {0, 0, 0, 0, 0, 10};
  const std::vector<double> xyz = {0, 0, 0, 0, 0, 11};
  std::vector<double> p(2, 0.0);
  int ierr = 0;
  Cyl_FluidPres(X, 1.0, 0.0, 1.0, 1000.0, 10.0, 2, xyz.data(), p.data(), 1.0, kFillLpu, ierr);
  EXPECT_NEAR(p[0], 1000.0 * 10.0 * 10.0, 1e-6);
  EXPECT_NE(printed().find("Z_CylTop .Gt. ZtopChk+Tol"), std::string::npos);
}

}  // namespace
}  // namespace zanto
