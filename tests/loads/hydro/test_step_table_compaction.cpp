// Compaction of a column-stored step table to a shorter leading dimension.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "loads/hydro/surface_geometry_files.h"

namespace zanto {
namespace {

TEST(StepTableCompaction, KeepsTheFirstEntriesOfEachColumnInPlace) {
  // Three columns of leading dimension 4: column c holds 10 c + row.
  std::vector<std::int32_t> t = {11, 12, 13, 14, 21, 22, 23, 24, 31, 32, 33, 34};
  PACKLD(t.data(), t.data(), 4, 2, 3);
  EXPECT_EQ(std::vector<std::int32_t>(t.begin(), t.begin() + 6),
            (std::vector<std::int32_t>{11, 12, 21, 22, 31, 32}));
  // b = a, b = 0 and b > a leave the table as it is.
  struct Case {
    int a, b;
  };
  for (const Case& c : {Case{4, 4}, Case{4, 0}, Case{2, 4}}) {
    std::vector<std::int32_t> u = {1, 2, 3, 4, 5, 6, 7, 8};
    PACKLD(u.data(), u.data(), c.a, c.b, 2);
    EXPECT_EQ(u, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8})) << c.a << " " << c.b;
  }
}

}  // namespace
}  // namespace zanto
