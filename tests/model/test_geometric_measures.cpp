// Geometric measures, searches and table lookups of the geometry kit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "base/views.h"
#include "model/geometric_measures.h"
#include "model/searches_and_tables.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

// Every test here feeds hand-made coordinates or tables to free functions and compares with values
// worked out by hand. The terminal fixture lets a test check what was printed, including that
// nothing was.
class Measures : public TerminalTest {};

TEST_F(Measures, TablesWithEquidistantAbscissas) {
  const double y[3] = {0, 10, 20};
  struct Case {
    double x, want;
  };
  // The abscissas are 0, 1 and 2, so 1.5 lies halfway between 10 and 20 and gives 15. Beyond
  // either end the value is held, not extrapolated: 7 gives 20 and -1 gives 0.
  for (const Case c : {Case{1.5, 15}, Case{7, 20}, Case{-1, 0}, Case{0.25, 2.5}, Case{2, 20}})
    EXPECT_DOUBLE_EQ(TABEQD(c.x, y, 1.0, 3), c.want) << c.x;
  // One point spans no interval, so a huge marker value comes back instead of a table value.
  EXPECT_EQ(TABEQD(0.5, y, 1.0, 1), sp(9.99e30));
}

TEST_F(Measures, IntervalInATableColumn) {
  // Column 2 of a table of two rows holds 1, 2, 3.
  const double t[6] = {9, 1, 9, 2, 9, 3};
  struct Case {
    double x;
    int idx;
    double frac;
  };
  // An inner interval includes its upper end: 2 gives interval 1 with fraction 1, not interval 2
  // with fraction 0. At or below the first value the index is -1, at or above the last it is minus
  // the number of entries, -3, both with fraction 0.
  for (const Case c : {Case{1, -1, 0}, Case{0.5, -1, 0}, Case{1.5, 1, 0.5}, Case{2, 1, 1},
                       Case{2.25, 2, 0.25}, Case{3, -3, 0}, Case{4, -3, 0}}) {
    // Started at 99 so that an output left unwritten shows up.
    int idx = 99;
    double frac = 99;
    TABINT(c.x, t, 2, 3, 2, idx, frac);
    EXPECT_EQ(idx, c.idx) << c.x;
    EXPECT_DOUBLE_EQ(frac, c.frac) << c.x;
  }
  int idx = 99;
  double frac = 99;
  // With no entries both outputs are still set, to zero, which sets this case apart from the
  // negative out-of-range indices.
  TABINT(1.0, t, 2, 0, 2, idx, frac);
  EXPECT_EQ(idx, 0);
  EXPECT_EQ(frac, 0.0);
}

TEST_F(Measures, PositionAlongASegment) {
  const double p1[3] = {1, 1, 1}, p2[3] = {1, 3, 1};
  // The segment is 2 long in y. The point behind lies 1 before its start, hence -0.5; the point
  // aside has the same y as the middle one, so its sideways offset leaves the result at 0.5.
  const double mid[3] = {1, 2, 1}, behind[3] = {1, 0, 1}, aside[3] = {4, 2, -2};
  EXPECT_NEAR(GTXHIT(p1, p2, mid), 0.5, 1e-15);
  EXPECT_NEAR(GTXHIT(p1, p2, p1), 0.0, 1e-15);
  EXPECT_NEAR(GTXHIT(p1, p2, behind), -0.5, 1e-15);
  EXPECT_NEAR(GTXHIT(p1, p2, aside), 0.5, 1e-15);
  // A vertical segment takes the vertical-member reference.
  const double top[3] = {1, 1, 5};
  EXPECT_NEAR(GTXHIT(p1, top, mid), 0.0, 1e-15);
  // A segment of no length has no direction; the result is the marker 1000, and nothing is printed
  // for it.
  EXPECT_EQ(GTXHIT(p1, p1, mid), 1000.0);
  EXPECT_EQ(printed(), "");
}

TEST_F(Measures, AnglesBetweenVectorsAndLines) {
  const double x[3] = {1, 0, 0}, mx[3] = {-1, 0, 0}, y2[3] = {0, 2, 0}, zero[3] = {0, 0, 0};
  int nerr = 0;
  EXPECT_EQ(VECANG(x, x, nerr), 0.0);
  // The looser tolerance allows for the arc cosine near -1, where a tiny rounding error in the
  // argument becomes a much larger one in the angle.
  EXPECT_NEAR(VECANG(x, mx, nerr), M_PI, 1e-7);
  EXPECT_NEAR(VECANG(x, y2, nerr), M_PI / 2, 1e-15);
  EXPECT_EQ(nerr, 0);
  EXPECT_EQ(VECANG(x, zero, nerr), 0.0);
  EXPECT_EQ(nerr, -1);

  // Lines: the angle between their directions; a zero line is counted.
  const double p1[3] = {1, 1, 0}, p2[3] = {2, 2, 0}, p3[3] = {5, 0, 0}, p4[3] = {5, 3, 0};
  // Cleared so that the -1 left by the zero vector can't be mistaken for a result of the line
  // checks.
  nerr = 0;
  EXPECT_NEAR(LINANG(p1, p2, p3, p4, nerr), M_PI / 4, 1e-15);
  // Lines count as directed: swapping the ends of the first turns 45 degrees into 135.
  EXPECT_NEAR(LINANG(p2, p1, p3, p4, nerr), 3 * M_PI / 4, 1e-15);
  EXPECT_EQ(nerr, 0);
  EXPECT_EQ(LINANG(p1, p1, p3, p4, nerr), 0.0);
  EXPECT_EQ(nerr, -1);
}

TEST_F(Measures, TriangleAreasHeightsAndPolygons) {
  EXPECT_DOUBLE_EQ(HERONA(3, 4, 5), 6.0);
  // A flat triangle, 1 + 2 = 3, has area zero. The comparison also fails for NaN, which a square
  // root of a slightly negative product would give.
  EXPECT_GE(HERONA(1, 2, 3), 0.0);
  const double p1[3] = {0, 0, 0}, p2[3] = {4, 0, 0}, p3[3] = {1, 3, 0}, on[3] = {2, 0, 0};
  EXPECT_NEAR(TRIHGT(p1, p2, p3), 3.0, 1e-14);
  EXPECT_NEAR(TRIHGT(p1, p2, on), 0.0, 1e-7);
  EXPECT_EQ(TRIHGT(p1, p2, p1), 0.0);

  // Convex plane polygons against the shoelace area, turned into 3-D.
  for (int n = 3; n <= 8; ++n) {
    std::vector<double> xy, p;
    for (int k = 0; k < n; ++k) {
      // Odd corners are turned by a further 0.1 radian, so the polygons are irregular and a
      // formula that holds only for regular ones would fail.
      const double phi = 2.0 * M_PI * k / n + 0.1 * (k % 2);
      xy.push_back((1.0 + 0.2 * n) * std::cos(phi));
      xy.push_back(0.7 * std::sin(phi));
    }
    double shoelace = 0.0;
    for (int k = 0; k < n; ++k) {
      const int q = (k + 1) % n;
      // The sum is twice the signed area, which is why the expected value takes its magnitude and
      // halves it.
      shoelace += xy[2 * k] * xy[2 * q + 1] - xy[2 * q] * xy[2 * k + 1];
    }
    // The plane z = x + 2y, shifted: area grows by |normal| = sqrt(6).
    for (int k = 0; k < n; ++k) {
      const double x = xy[2 * k], y = xy[2 * k + 1];
      p.insert(p.end(), {x + 1, y - 2, x + 2 * y + 3});
    }
    EXPECT_NEAR(POLARE(n, p.data()), std::fabs(shoelace) / 2 * std::sqrt(6.0), 1e-12) << n;
  }
  EXPECT_EQ(POLARE(2, p1), 0.0);
}

TEST_F(Measures, SignedDistancesFromPlanes) {
  const double p1[3] = {0, 0, 1}, p2[3] = {1, 0, 1}, p3[3] = {0, 1, 1};
  const double above[3] = {5, -3, 4}, below[3] = {0, 0, -1};
  int ierr = 0;
  // The order of the three points sets the normal, here +z. The plane is z = 1 and the point has z
  // = 4, hence 3.
  EXPECT_NEAR(P3DIST(p1, p2, p3, above, kUnitTerminalOut, ierr), 3.0, 1e-15);
  // The other orientation of the plane turns the sign.
  EXPECT_NEAR(P3DIST(p1, p3, p2, above, kUnitTerminalOut, ierr), -3.0, 1e-15);
  EXPECT_NEAR(P3DIST(p1, p2, p3, below, kUnitTerminalOut, ierr), -2.0, 1e-15);
  EXPECT_EQ(ierr, 0);
  const double t[9] = {0, 0, 1, 0, 1, 0, 1, 0, 0};  // local z = global x
  // The third row of the matrix is the plane's normal, so only the x difference counts: 5 - 0.
  EXPECT_EQ(PLDIST(above, p1, t, kUnitTerminalOut, ierr), 5.0);
  EXPECT_EQ(printed(), "");
  const double on_line[3] = {2, 0, 1};
  // The third point lies on the line through the first two, so there is no plane: the distance is
  // 0, and only the error code tells this from a point in the plane.
  EXPECT_EQ(P3DIST(p1, p2, on_line, above, kUnitTerminalOut, ierr), 0.0);
  EXPECT_EQ(ierr, -1);
  const std::string out = printed();
  EXPECT_NE(out.find("*** ERROR IN TRAN3P ***\n*** ERROR IN P3DIST ***\n"), std::string::npos);
}

TEST_F(Measures, EquivalentDiameters) {
  std::vector<double> g(12, 0.0);
  g[1] = 1.0;  // tube D1 = 1, no second end
  EXPECT_EQ(EQVDIA(g.data(), 1), 1.0);
  g[5] = 1.0;
  EXPECT_DOUBLE_EQ(EQVDIA(g.data(), 1), 1.0);
  g[5] = 2.0;
  // The mean of the squared diameter along a linear taper from 1 to 2 is (1 + 2 + 4) / 3 = 7/3.
  // Averaging the two end areas would give 2.5 instead.
  EXPECT_DOUBLE_EQ(EQVDIA(g.data(), 1), std::sqrt(7.0 / 3.0));
  std::vector<double> box(12, 0.0);
  box[0] = 2.0, box[4] = 2.0;
  // The circle of equal area, with area 2 x 2 = 4. Pi is the rounded 3.14159 here; the full
  // constant would miss this tight comparison.
  EXPECT_DOUBLE_EQ(EQVDIA(box.data(), 3), std::sqrt(16 / 3.14159));
  box[9] = 1.0, box[10] = 4.0;  // second end 1 x 4: mean area 4 as well
  EXPECT_DOUBLE_EQ(EQVDIA(box.data(), 3), std::sqrt(16 / 3.14159));
  EXPECT_EQ(EQVDIA(box.data(), 2), 0.0);
}

TEST_F(Measures, NearestPointsOtherEndsAndSegments) {
  const double pts[9] = {1, 0, 0, -1, 0, 0, 0, 3, 0};
  const double origin[3] = {0, 0, 0}, up[3] = {0, 2, 0};
  EXPECT_EQ(NEARPT(origin, pts, 3), 1);  // equally near: the first
  EXPECT_EQ(NEARPT(up, pts, 3), 3);
  EXPECT_EQ(NEARPT(up, pts, 0), 0);
  const std::int32_t flags[3] = {0, 1, 0}, none[3] = {0, 0, 0};
  // Points 1 and 2 are equally near, but only point 2 is flagged, so the flag decides. With no
  // flag set the result is 0.
  EXPECT_EQ(NEARFL(origin, pts, 3, flags), 2);
  EXPECT_EQ(NEARFL(up, pts, 3, none), 0);

  // Element 1 over nodes 4, 7; element 2 over 7, 8, 9.
  const std::int32_t mnpc[5] = {4, 7, 7, 8, 9};
  const std::int32_t mpmnpc[3] = {1, 3, 6};
  EXPECT_EQ(OTHEND(1, 4, mnpc, mpmnpc), 7);
  EXPECT_EQ(OTHEND(1, 7, mnpc, mpmnpc), 4);
  // Node 5 isn't on element 1, yet the answer is its first node, 4, and not 0. A caller can't use
  // the result to test whether a node belongs to the element.
  EXPECT_EQ(OTHEND(1, 5, mnpc, mpmnpc), 4);
  // Element 2 has three nodes, so there is no single other end and the result is 0.
  EXPECT_EQ(OTHEND(2, 7, mnpc, mpmnpc), 0);
  EXPECT_EQ(OTHEND(0, 7, mnpc, mpmnpc), 0);
  EXPECT_EQ(OTHEND(1, 0, mnpc, mpmnpc), 0);

  EXPECT_EQ(FSTSEG(7, mpmnpc, mnpc, 1, 2), 1);
  // The last two arguments bound the search: starting at element 2 skips element 1, which also
  // holds node 7. Below, node 9 isn't found because the search ends before element 2.
  EXPECT_EQ(FSTSEG(7, mpmnpc, mnpc, 2, 2), 2);
  EXPECT_EQ(FSTSEG(9, mpmnpc, mnpc, 1, 1), 0);
  EXPECT_EQ(FSTSEG(5, mpmnpc, mnpc, 1, 2), 0);
}

}  // namespace
}  // namespace zanto
