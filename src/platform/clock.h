// Local date and time of day, replaceable in tests.
#pragma once

namespace zanto {

struct ClockReading {
  int year = 0;  // four digits
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// The current local date and time, or the fixed reading set by clock_fix.
ClockReading clock_now();
// Makes clock_now return `fixed` until clock_release is called.
void clock_fix(const ClockReading& fixed);
void clock_release();

}  // namespace zanto
