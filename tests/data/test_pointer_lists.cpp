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

TEST(PointerLists, ListAndPointerUtilities) {
  // Elements of 2 and 4 nodes; three elements of 2 nodes for the damping
  // blocks, whose records (w = 2 reals) mark element 2 alone as damped.
  const std::vector<std::int32_t> mp24 = {1, 3, 7};
  const std::vector<std::int32_t> mp222 = {1, 3, 5, 7};
  const std::vector<std::int32_t> types = {15, 15, 15};
  const std::vector<double> damp = {0.0, 9.0, 0.6, 9.0, -1.0, 9.0};
  int ierr = 5;  // none of them touches the status
  auto maplst = [&] {
    std::vector<std::int32_t> l = {11, 22, 33};
    const std::vector<std::int32_t> m = {0, 1, 2};
    MAPLST(3, m.data(), l.data(), 6, ierr);
    return l;
  };
  auto pointers = [&](auto builder, const std::vector<std::int32_t>& mp, int k) {
    std::vector<std::int32_t> p(mp.size(), -9);
    builder(mp.data(), int(mp.size()) - 1, p.data(), k, 6, ierr);
    return p;
  };
  auto mpemat = [&](int s) {
    std::vector<std::int32_t> p(4, -9);
    MPEMAT(3, types.data(), mp222.data(), 2, damp.data(), p.data(), s, 6, ierr);
    return p;
  };
  struct Case {
    const char* what;
    std::vector<std::int32_t> got, want;
  } const cases[] = {
      // Entry 3 takes the old entry 2 before entry 2 takes entry 1.
      {"MAPLST", maplst(), {11, 11, 22}},
      {"MPKNOD", pointers(MPKNOD, mp24, 6), {1, 13, 37}},
      {"MPKSQR", pointers(MPKSQR, mp24, 6), {1, 145, 721}},
      {"MPEMAT s=0", mpemat(0), {1, 1, 1, 1}},
      // 0.6 rounds to 1 (damped), -1 is not positive.
      {"MPEMAT s=1", mpemat(1), {1, 1, 145, 145}},
      {"MPKNOD none", pointers(MPKNOD, {1}, 6), {1}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
  EXPECT_EQ(ierr, 5);

  const std::vector<std::int32_t> l = {4, 7, 4, 0, 4};
  EXPECT_EQ(CNTVAL(4, l.data(), 5), 3);
  EXPECT_EQ(CNTVAL(4, l.data(), 2), 1);
  EXPECT_EQ(CNTVAL(4, l.data(), 0), 0);
  EXPECT_EQ(CNTVAL(4, l.data(), -3), 0);
}

}  // namespace
}  // namespace zanto
