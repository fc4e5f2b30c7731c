// Equally spaced points on a segment and runs of consecutive numbers.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "numerics/point_sequences.h"

namespace zanto {
namespace {

TEST(PointSequences, PointsOnASegment) {
  struct Case {
    int n;
    std::vector<double> expected;  // x of each point; y = 2x, z = -x
  };
  const double e1[3] = {1, 2, -1}, e2[3] = {4, 8, -4};
  const Case cases[] = {{1, {1}}, {2, {1, 4}}, {4, {1, 2, 3, 4}}, {5, {1, 1.75, 2.5, 3.25, 4}}};
  for (const Case& c : cases) {
    std::vector<double> pts(3 * static_cast<std::size_t>(c.n) + 3, -7.0);
    Lin_Subdiv(e1, e2, c.n, pts.data());
    for (int i = 0; i < c.n; ++i) {
      EXPECT_DOUBLE_EQ(pts[3 * i], c.expected[static_cast<std::size_t>(i)]) << c.n << " " << i;
      EXPECT_DOUBLE_EQ(pts[3 * i + 1], 2.0 * c.expected[static_cast<std::size_t>(i)]);
      EXPECT_DOUBLE_EQ(pts[3 * i + 2], -c.expected[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(pts[3 * static_cast<std::size_t>(c.n)], -7.0) << c.n;  // nothing beyond
  }
}

TEST(PointSequences, RunsOfNumbers) {
  std::vector<std::int32_t> list(5, 0);
  Seq_Fill(list.data(), 4);
  EXPECT_EQ(list, (std::vector<std::int32_t>{1, 2, 3, 4, 0}));
  Seq_Offs(list.data(), 3, 10);
  EXPECT_EQ(list, (std::vector<std::int32_t>{11, 12, 13, 4, 0}));
}

}  // namespace
}  // namespace zanto
