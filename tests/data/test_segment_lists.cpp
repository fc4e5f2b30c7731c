#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "base/message_store.h"
#include "base/views.h"
#include "data/pointer_lists.h"
#include "model/arbitrary_section.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;
using R = std::vector<double>;

// Captures what the routines print on the terminal unit 6.
class SegmentLists : public TerminalTest {
 protected:
};

// Five elements over nodes 1..6: (1 2) (2 3) (2 4 5) () (6 6); node 2 is held
// by three elements, node 6 twice by element 5, element 4 has no node.
const I kMp = {1, 3, 5, 8, 8, 10};
const I kL = {1, 2, 2, 3, 2, 4, 5, 6, 6};
const I kTypes = {15, 15, 9, 15, 18};

// ---------------------------------------------------------------- pointer lists

TEST_F(SegmentLists, SegmentEntryAndAddress) {
  struct Case {
    int i, j;
    std::int32_t want;
  } const cases[] = {{1, 1, 1}, {1, 2, 2}, {3, 2, 4}, {5, 2, 6}, {0, 1, 0}, {1, 0, 0}, {-1, 1, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(SEGVAL(c.i, c.j, kMp.data(), kL.data()), c.want) << c.i << "," << c.j;
  }

  int iwpos = 0, ipos = 0;
  SEGADR(3, kMp.data(), 2, iwpos, ipos);
  EXPECT_EQ(ipos, 6);
  EXPECT_EQ(iwpos, 11);  // the double at position 6 covers words 11 and 12
}

TEST_F(SegmentLists, PlaceOfValueInSegment) {
  struct Case {
    int i, v, want;
  } const cases[] = {
      {3, 4, 2}, {3, 2, 1}, {5, 6, 1},  // first of two equal entries
      {4, 2, 0},                        // empty segment
      {1, 9, 0},                        // absent
      {0, 2, 0}, {1, 0, 0}, {1, -1, 0}, // i or v not positive
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IPOSSG(c.i, c.v, kL.data(), kMp.data()), c.want) << c.i << "," << c.v;
  }
}

TEST_F(SegmentLists, OccurrencesOverSegments) {
  struct Case {
    int v, n, want;
  } const cases[] = {
      {2, 5, 3},  // a node listed by three elements
      {6, 5, 2}, {2, 1, 1}, {2, 4, 3}, {7, 5, 0}, {2, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NOCCSG(c.v, c.n, kL.data(), kMp.data()), c.want) << c.v << "," << c.n;
  }
  const I empty_mp = {1, 1};
  EXPECT_EQ(NOCCSG(0, 1, kL.data(), empty_mp.data()), 0);
}

TEST_F(SegmentLists, SegmentsHoldingValue) {
  struct Case {
    int v;
    bool typed;
    I want;
  } const cases[] = {
      {2, false, {1, 2, 3}},
      {6, false, {5, 5}},  // once per entry
      {7, false, {}},
      {2, true, {1, 2}},   // element 3 is of another type
      {6, true, {}},
  };
  for (const Case& c : cases) {
    I list(10, -9);
    int count = -1;
    if (c.typed) {
      ELMOFT(c.v, 5, kL.data(), kMp.data(), count, list.data(), kTypes.data(), 15);
    } else {
      ELMOFN(c.v, 5, kL.data(), kMp.data(), count, list.data());
    }
    ASSERT_EQ(count, static_cast<int>(c.want.size())) << c.v;
    EXPECT_EQ(I(list.begin(), list.begin() + count), c.want) << c.v;
  }
}

TEST_F(SegmentLists, NodalValuesOfAnElement) {
  R nodal;  // two values per node p: 10p, 10p+1
  for (int p = 1; p <= 6; ++p) {
    nodal.push_back(10.0 * p);
    nodal.push_back(10.0 * p + 1);
  }
  R elem(6, -1.0);
  int ierr = 0;
  NODVAL(3, kL.data(), kMp.data(), nodal.data(), elem.data(), 2, 6, ierr);
  EXPECT_EQ(elem, (R{20, 21, 40, 41, 50, 51}));
  EXPECT_EQ(ierr, 0);

  const R before = elem;
  ierr = -2;
  NODVAL(0, kL.data(), kMp.data(), nodal.data(), elem.data(), 2, 6, ierr);
  EXPECT_EQ(ierr, -3);
  EXPECT_EQ(elem, before);
  EXPECT_EQ(printed(), "\n\n * ERROR   IN ROUTINE NODVAL *\n");
}

TEST_F(SegmentLists, PositionInIntegerList) {
  struct Case {
    int value;
    I list;
    int n, want;
  } const cases[] = {
      {7, {3, 7, 7}, 3, 2}, {9, {3, 7, 7}, 3, 0}, {7, {3, 7, 7}, 1, 0},
      {3, {3}, 0, 0}, {3, {3}, -1, 0},
      {0, {5, 0, 0}, 3, 2},  // the first free entry of a list with a free tail
  };
  for (const Case& c : cases) EXPECT_EQ(IPOSIN(c.value, c.list.data(), c.n), c.want) << c.value;
}

}  // namespace
}  // namespace zanto
