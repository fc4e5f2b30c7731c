// Points spread between the two ends of an element.
#include <gtest/gtest.h>

#include <vector>

#include "loads/hydro/integration_points.h"

namespace zanto {
namespace {

TEST(IntegrationPoints, SpreadBetweenTheEnds) {
  struct Case {
    int np;
    std::vector<double> in, out;
  };
  const Case cases[] = {
      {1, {0, 2, 4, 10}, {2, 6}},
      {2, {0, 2, 4, 10}, {0, 2, 4, 10}},
      {3, {0, 2, 0, 0, 4, 10}, {0, 2, 2, 6, 4, 10}},
  };
  for (const Case& c : cases) {
    std::vector<double> v = c.in;
    IntPt_Fill(c.np, v.data(), 2);
    for (std::size_t i = 0; i < c.out.size(); ++i) EXPECT_DOUBLE_EQ(v[i], c.out[i]) << c.np;
  }
}

}  // namespace
}  // namespace zanto
