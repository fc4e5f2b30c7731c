// Local date and time of day.
#include "platform/clock.h"

#include <chrono>
#include <ctime>
#include <optional>

namespace zanto {

namespace {

// The one store shared by the three clock functions; an empty optional means the system clock is
// read. It has no lock, so do not fix or release it while another thread reads the clock.
std::optional<ClockReading>& fixed_reading() {
  static std::optional<ClockReading> fixed;
  return fixed;
}

}  // namespace

ClockReading clock_now() {
  if (const auto& fixed = fixed_reading()) return *fixed;
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  ::localtime_r(&now, &tm);
  ClockReading r;
  // std::tm counts years from 1900 and months from 0.
  r.year = tm.tm_year + 1900;
  r.month = tm.tm_mon + 1;
  r.day = tm.tm_mday;
  r.hour = tm.tm_hour;
  r.minute = tm.tm_min;
  r.second = tm.tm_sec;
  return r;
}

void clock_fix(const ClockReading& fixed) { fixed_reading() = fixed; }

void clock_release() { fixed_reading().reset(); }

}  // namespace zanto
