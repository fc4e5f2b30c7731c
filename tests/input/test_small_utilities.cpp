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
#include "input/small_utilities.h"
#include "model/arbitrary_section.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;
using R = std::vector<double>;

// Captures what the routines print on the terminal unit 6.
class SmallUtilities : public TerminalTest {
 protected:
};

// ---------------------------------------------------------------- messages

TEST_F(SmallUtilities, IllegalValueLines) {
  ERRVAL("PROCNO", "Illegal CNODE node-number", 17, kUnitTerminalOut);
  EXPECT_EQ(printed(),
            " *ERROR* in routine PROCNO\n"
            " Illegal CNODE node-number\n"
            " Illegal value     =        17\n");
  ERRVAL("GELMNT1", "x", -123456789, kUnitTerminalOut);  // name cut to 6
  ERRVAL("AB", "y", 2147483647, kUnitTerminalOut);        // name padded to 6
  EXPECT_EQ(printed(),
            " *ERROR* in routine GELMNT\n x\n Illegal value     =-123456789\n"
            " *ERROR* in routine AB    \n y\n Illegal value     =2147483647\n");
}

// ---------------------------------------------------------------- digit codes

TEST_F(SmallUtilities, DigitSplittingAndJoining) {
  struct Case {
    int value, nd, nd_after;
    I digits;
  } const cases[] = {
      {1035, 6, 6, {0, 0, 1, 0, 3, 5}},
      {1035, 0, 6, {0, 0, 1, 0, 3, 5}},      // nd <= 0 taken as 6
      {1234, 2, 2, {123, 4}},                // a larger value: leading part first
      {-35, 3, 3, {0, 0, 0}},                // negative: zeros
      {2147483647, 11, 10, {2, 1, 4, 7, 4, 8, 3, 6, 4, 7}},  // nd > 10 taken as 10
  };
  for (const Case& c : cases) {
    I d(10, -9);
    int value = c.value, nd = c.nd;
    IDIGIT(d.data(), value, 2, nd);
    EXPECT_EQ(nd, c.nd_after) << c.value;
    EXPECT_EQ(I(d.begin(), d.begin() + nd), c.digits) << c.value;
    EXPECT_EQ(value, c.value);
  }

  I d = {0, 0, 1, 0, 3, 5};
  int value = -1, nd = 6;
  IDIGIT(d.data(), value, 1, nd);
  EXPECT_EQ(value, 1035);

  I untouched = {4, 4};
  value = 99;
  nd = 2;
  IDIGIT(untouched.data(), value, 3, nd);
  EXPECT_EQ(untouched, (I{4, 4}));
  EXPECT_EQ(value, 99);
}

TEST_F(SmallUtilities, DegreeOfFreedomList) {
  struct Case {
    int code, count;
    I list;
  } const cases[] = {
      {1035, 3, {1, 3, 5, 0, 0, 0}},
      {0, 0, {0, 0, 0, 0, 0, 0}},
      {123456, 6, {1, 2, 3, 4, 5, 6}},
      {100001, 2, {1, 1, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    I list(6, -9);
    int count = -1, ierr = 0;
    DOFLST(c.code, count, list.data(), 6, ierr);
    EXPECT_EQ(count, c.count) << c.code;
    EXPECT_EQ(list, c.list) << c.code;
    EXPECT_EQ(ierr, 0);
  }
}

TEST_F(SmallUtilities, StepIntervalTest) {
  struct Case {
    int interval, step, a, mode, force, b, want;
  } const cases[] = {
      {5, 10, 0, 0, 0, 0, 1},  {5, 11, 0, 0, 0, 0, 0},
      {0, 10, 0, 0, 0, 0, 0},  {0, 10, 0, 0, 1, 0, 1},  {0, 10, 0, 0, 2, 0, 0},
      {-10, 20, 1, 0, 0, 2, 1}, {-10, 15, 1, 0, 0, 2, 0},
      {-10, 15, 1, 7, 0, 2, 1},  // scaled step
      {-10, 15, 3, 0, 0, 3, 1},  // last step of the entry
      {5, 11, 0, 0, 1, 0, 1},
  };
  for (const Case& c : cases) {
    int hit = -1;
    STPHIT(c.interval, hit, c.step, c.a, c.mode, c.force, c.b);
    EXPECT_EQ(hit, c.want) << c.interval << " step " << c.step;
  }
}

}  // namespace
}  // namespace zanto
