// Wrapping of the time of a wind field read from a file.
#include <gtest/gtest.h>

#include <vector>

#include "loads/wind/wind_time_wrap.h"

namespace zanto {
namespace {

TEST(WindTimeWrap, OffsetBringsTheTimeBackIntoTheField) {
  struct Case {
    double loop, T, offset;
    int ierr;
  };
  // Word 12 = 2: the offset is word 20.
  const Case cases[] = {
      {100.0, 250.0, -200.0, 0},  // wraps to 50
      {100.0, 300.0, -300.0, 0},  // exactly three loops: back to 0
      {100.0, 80.0, 7.0, 0},      // not yet beyond the loop: unchanged
      {0.0, 250.0, 7.0, 0},       // no loop
  };
  for (const Case& c : cases) {
    std::vector<double> record(30, 0.0);
    record[0] = 21, record[1] = -3, record[11] = 2, record[19] = 7.0;
    int ierr = 0;
    Wind_TimeLoop(record.data(), c.loop, c.T, 0, ierr);
    EXPECT_EQ(ierr, c.ierr);
    EXPECT_DOUBLE_EQ(record[19], c.offset) << c.T;
  }
  // Only a wind field from a file can loop.
  std::vector<double> record(30, 0.0);
  record[0] = 21, record[1] = 1;
  int ierr = 0;
  Wind_TimeLoop(record.data(), 100.0, 250.0, 0, ierr);
  EXPECT_EQ(ierr, -1);
}

}  // namespace
}  // namespace zanto
