// Area coordinates of a point in a plane triangle: inside, outside, on an
// edge, and the order in which the coordinates come back.
#include <gtest/gtest.h>

#include "loads/accidental/triangle_area_coordinates.h"

namespace zanto {
namespace {

TEST(TriangleAreaCoordinates, InsideOutsideAndEdgesOfOneTriangle) {
  // Triangle (0,0), (4,0), (1,2): area 4. A point's coordinate for corner i
  // is the area of the sub-triangle opposite corner i divided by 4.
  const double c1[2]{0, 0}, c2[2]{4, 0}, c3[2]{1, 2};
  struct Case {
    double x, y;
    int inside;
    double a3, a2, a1;  // expected when inside
  };
  const Case cases[] = {
      {1.0, 1.0, 1, 0.5, 0.125, 0.375},  // areas: opp.3 = 4*1/2=2, opp.2 = |(1,2)x(1,1)|/2=0.5
      {0.0, 0.0, 1, 0.0, 0.0, 1.0},      // corner 1
      {2.0, 0.0, 1, 0.0, 0.5, 0.5},      // on edge 1-2: counts as inside
      {1.0, 2.0, 1, 1.0, 0.0, 0.0},      // corner 3
      {3.0, 2.0, 0, 0, 0, 0},            // beyond edge 2-3
      {2.0, -0.5, 0, 0, 0, 0},           // below the x axis
      {-0.5, 0.5, 0, 0, 0, 0},           // left of edge 1-3
  };
  for (const Case& c : cases) {
    const double p[2]{c.x, c.y};
    double a[3]{-7, -7, -7};
    int inside = -1;
    Tri_AreaCoo(c1, c2, c3, p, inside, a);
    EXPECT_EQ(inside, c.inside) << c.x << " " << c.y;
    if (c.inside == 1) {
      EXPECT_NEAR(a[0], c.a3, 1e-14) << c.x << " " << c.y;
      EXPECT_NEAR(a[1], c.a2, 1e-14) << c.x << " " << c.y;
      EXPECT_NEAR(a[2], c.a1, 1e-14) << c.x << " " << c.y;
    } else {
      EXPECT_EQ(a[0], -7.0);  // outputs untouched
      EXPECT_EQ(a[2], -7.0);
    }
  }
}

}  // namespace
}  // namespace zanto
