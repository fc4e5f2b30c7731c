#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "input/model/pointer_lists.h"

namespace zanto {
namespace {

TEST(PointerLists, EntriesPerItem) {
  // Items of 2, 0 and 3 entries.
  const std::vector<std::int32_t> mp = {1, 3, 3, 6};
  struct Case {
    int item, want;
  } const cases[] = {{1, 2}, {2, 0}, {3, 3}};
  for (const Case& c : cases) EXPECT_EQ(NENTRY(c.item, mp.data()), c.want) << c.item;
}

}  // namespace
}  // namespace zanto
