// Ring buffers: the slot order while a buffer fills and once it wraps, the
// newest slot, the average velocity between the oldest and newest snapshot,
// and the gather into chronological order.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "numerics/ring_buffers.h"

namespace zanto {
namespace {

using i32 = std::int32_t;

TEST(RingBuffers, SlotsFillInOrderThenTheOldestIsReused) {
  std::vector<i32> list(3, 0);
  struct Step {
    int slot;
    std::vector<i32> list;
    int newest;
  };
  const Step steps[] = {
      {1, {1, 0, 0}, 1}, {2, {1, 2, 0}, 2}, {3, {1, 2, 3}, 3},
      {1, {2, 3, 1}, 1}, {2, {3, 1, 2}, 2}, {3, {1, 2, 3}, 3},
  };
  EXPECT_EQ(HSTLST(list.data(), 3), 0);
  for (const Step& s : steps) {
    int slot = -1;
    HSTFRE(list.data(), 3, slot);
    EXPECT_EQ(slot, s.slot);
    EXPECT_EQ(list, s.list);
    EXPECT_EQ(HSTLST(list.data(), 3), s.newest);
  }
}

TEST(RingBuffers, PutWritesTheNewestSlot) {
  const std::vector<i32> list = {2, 3, 1};
  std::vector<double> table(6, 0.0);
  const double values[] = {7.0, 8.0};
  HSTPUT(3, 2, list.data(), values, table.data());
  EXPECT_EQ(table, (std::vector<double>{7.0, 8.0, 0.0, 0.0, 0.0, 0.0}));
  // An empty list has no newest slot: nothing is written.
  const std::vector<i32> empty(3, 0);
  HSTPUT(3, 2, empty.data(), values, table.data() + 2);
  EXPECT_EQ(table[2], 0.0);
}

// One node; the snapshots of slots 1..3 at times 1, 2, 4 hold the
// displacement 10 t of the first component.
TEST(RingBuffers, AverageUsesTheOldestAndNewestSnapshot) {
  std::vector<double> times = {1.0, 2.0, 4.0};
  std::vector<double> u(18, 0.0);
  for (int s = 0; s < 3; ++s) u[static_cast<std::size_t>(6 * s)] = 10.0 * times[s];
  struct Case {
    const char* what;
    std::vector<i32> list;
    double dt_in, dt, v1;
  };
  const Case cases[] = {
      {"one snapshot", {1, 0, 0}, 5.0, 5.0, 0.0},
      {"filling: slots 1 and 2", {1, 2, 0}, 0.0, 1.0, 10.0},
      {"full: oldest slot 2, newest slot 1", {2, 3, 1}, 0.0, -1.0, 10.0},
      {"full in order", {1, 2, 3}, 0.0, 3.0, 10.0},
  };
  for (const Case& c : cases) {
    std::vector<double> v(6, 99.0);
    double dt = c.dt_in;
    HSTAVG(c.list.data(), 3, dt, 1, times.data(), u.data(), v.data());
    EXPECT_DOUBLE_EQ(dt, c.dt) << c.what;
    EXPECT_DOUBLE_EQ(v[0], c.v1) << c.what;
    EXPECT_EQ(v[1], 0.0) << c.what;
  }
}

TEST(RingBuffers, AverageNeedsOneHundredthOfTheSlotsAndATimeWindow) {
  std::vector<double> times(200, 0.0), u(6 * 200, 0.0);
  times[1] = 0.5;
  u[6] = 2.0;
  std::vector<i32> list(200, 0);
  list[0] = 1;
  std::vector<double> v(6, 99.0);
  double dt = 7.0;
  // Two of 200 slots: 100 * 2 / 200 = 1, an average is formed.
  list[1] = 2;
  HSTAVG(list.data(), 200, dt, 1, times.data(), u.data(), v.data());
  EXPECT_DOUBLE_EQ(dt, 0.5);
  EXPECT_DOUBLE_EQ(v[0], 4.0);
  // Two of 201 slots: 200 / 201 = 0, no average, the window stays.
  list.push_back(0);
  times.push_back(0.0);
  u.resize(u.size() + 6, 0.0);
  dt = 7.0;
  HSTAVG(list.data(), 201, dt, 1, times.data(), u.data(), v.data());
  EXPECT_DOUBLE_EQ(dt, 7.0);
  EXPECT_EQ(v[0], 0.0);
  // Two snapshots at the same time: no velocity, the window stays.
  times[1] = 0.0;
  v.assign(6, 99.0);
  dt = 7.0;
  HSTAVG(list.data(), 200, dt, 1, times.data(), u.data(), v.data());
  EXPECT_DOUBLE_EQ(dt, 7.0);
  EXPECT_EQ(v, std::vector<double>(6, 0.0));
}

TEST(RingBuffers, GatherPutsTheRecordsInTheGivenOrder) {
  const std::vector<double> src = {1, 1, 2, 2, 3, 3};
  std::vector<double> dst(6, 0.0);
  const std::vector<i32> order = {3, 1, 2};
  int ierr = 0;
  Hist_Gather(3, 2, order.data(), src.data(), dst.data(), ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(dst, (std::vector<double>{3, 3, 1, 1, 2, 2}));
  // A free position in the order refuses the whole copy.
  const std::vector<i32> partly = {1, 0, 2};
  std::vector<double> untouched(6, -1.0);
  Hist_Gather(3, 2, partly.data(), src.data(), untouched.data(), ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(untouched, std::vector<double>(6, -1.0));
}

}  // namespace
}  // namespace zanto
