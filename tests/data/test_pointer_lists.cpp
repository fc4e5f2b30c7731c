#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "data/pointer_lists.h"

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

TEST(PointerLists, CountBelow) {
  const std::vector<std::int32_t> l = {5, -1, -7, 3, 0};
  EXPECT_EQ(NBELOW(0, l.data(), 5), 2);
  EXPECT_EQ(NBELOW(4, l.data(), 5), 4);
  EXPECT_EQ(NBELOW(0, l.data(), 0), 0);
}

TEST(PointerLists, RankListFromExternalNumbers) {
  struct Case {
    std::vector<std::int32_t> l;
    std::vector<std::int32_t> want;  // R, starting from all 99
  } const cases[] = {
      {{30, 10, 20}, {2, 3, 1}},
      {{5, -1, -7, 3}, {4, 1, 2, 3}},
      // A zero entry leaves one position unwritten.
      {{4, 0, 2}, {3, 1, 99}},
      // Equal numbers share a rank and the later index wins.
      {{6, 2, 6}, {2, 3, 99}},
  };
  for (const Case& c : cases) {
    const int n = int(c.l.size());
    std::vector<std::int32_t> r(n, 99);
    int ierr = 7;
    RNKPOS(n, NBELOW(0, c.l.data(), n), c.l.data(), r.data(), 0, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(r, c.want);
  }
}

TEST(PointerLists, RankOutsideTheListIsRefused) {
  // m = 0 although two numbers are negative: their ranks would lie beyond n.
  const std::vector<std::int32_t> l = {5, -1, -7};
  std::vector<std::int32_t> r(3, 99);
  int ierr = 0;
  RNKPOS(3, 0, l.data(), r.data(), 0, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(r, (std::vector<std::int32_t>{99, 99, 99}));
}

}  // namespace
}  // namespace zanto
