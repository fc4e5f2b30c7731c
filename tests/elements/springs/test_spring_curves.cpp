// Slope of a point curve at a value: the segment that contains it, the end
// segments beyond the ends, nothing for a list without a segment.
#include <gtest/gtest.h>

#include "elements/springs/spring_curves.h"

namespace zanto {
namespace {

TEST(SpringCurves, SlopeOfTheSegmentThatHoldsTheValue) {
  // Slopes 1, 3, -2 on the segments (-1, 0), (0, 1), (1, 3).
  const double curve[] = {-1.0, -1.0, 0.0, 0.0, 1.0, 3.0, 3.0, -1.0};
  struct Case {
    double x, slope;
  };
  const Case cases[] = {{-5.0, 1.0}, {-1.0, 1.0}, {-0.5, 1.0}, {0.0, 1.0}, {1e-12, 3.0},
                        {1.0, 3.0},  {2.0, -2.0}, {3.0, -2.0}, {40.0, -2.0}};
  for (const Case& c : cases) EXPECT_EQ(Crv_Interp(c.x, curve, 4), c.slope) << c.x;
  EXPECT_EQ(Crv_Interp(0.5, curve, 2), 1.0);  // two points: one segment
  EXPECT_EQ(Crv_Interp(0.5, curve, 1), 0.0);
  EXPECT_EQ(Crv_Interp(0.5, curve, 0), 0.0);
}

}  // namespace
}  // namespace zanto
