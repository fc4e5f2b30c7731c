// Whole numbers held in reals: the nearest integer with halves away from
// zero, as the library's rounding gives it, on the values where a hand-made
// rounding goes wrong (just below a half, halves, the largest reals whose
// fraction still shows, and reals too large for a fraction).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "base/views.h"

namespace zanto {
namespace {

TEST(WholeNumberInReal, NearestWithHalvesAwayFromZero) {
  struct Case {
    double x;
    std::int32_t expected;
  };
  const double below_half = std::nextafter(0.5, 0.0);  // 0.49999999999999994
  const Case cases[] = {
      {0.0, 0},
      {-0.0, 0},
      {below_half, 0},
      {-below_half, 0},
      {0.5, 1},
      {-0.5, -1},
      {1.5, 2},
      {2.5, 3},
      {-2.5, -3},
      {2.4999999999999996, 2},
      {7.0, 7},
      {-7.000000000000001, -7},
      {3.9999999999999996, 4},
      {4503599627370495.5, static_cast<std::int32_t>(4503599627370496LL)},  // 2^52 - 0.5
      {2147483647.0, 2147483647},
      {-2147483648.0, std::numeric_limits<std::int32_t>::min()},
      {1e6 + 0.5, 1000001},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(nint(c.x), c.expected) << c.x;
    // The same as the library's rounding.
    EXPECT_EQ(nint(c.x), static_cast<std::int32_t>(std::lround(c.x))) << c.x;
  }
  // Beyond 2^52 every real is whole: the library's value, cut to 32 bits.
  for (const double x : {4503599627370496.0, -4503599627370497.0, 1e17}) {
    EXPECT_EQ(nint(x), static_cast<std::int32_t>(std::lround(x))) << x;
  }
}

}  // namespace
}  // namespace zanto
