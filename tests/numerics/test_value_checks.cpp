// The search for values that are not finite: the position of the first
// NaN or infinity of a list, and none in lists of finite values, extreme
// ones included.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <vector>

#include "numerics/value_checks.h"

namespace zanto {
namespace {

TEST(FirstNonFinite, NamesTheFirstNaNOrInfinity) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* what;
    std::vector<double> values;
    int expected;
  };
  const Case cases[] = {
      {"finite, extremes included", {0.0, -0.0, DBL_MAX, -DBL_MAX, DBL_MIN, DBL_TRUE_MIN, 1.0}, 0},
      {"NaN first", {nan, 1.0, 2.0}, 1},
      {"infinity last of a stiffness-sized list", std::vector<double>(144, 3.5), 144},
      {"negative infinity before a NaN", {1.0, 2.0, -inf, nan}, 3},
      {"empty", {}, 0},
  };
  for (Case c : cases) {
    SCOPED_TRACE(c.what);
    if (std::string_view(c.what).starts_with("infinity")) c.values.back() = inf;
    EXPECT_EQ(first_non_finite(c.values.data(), static_cast<int>(c.values.size())), c.expected);
  }
  // A count of zero or below looks at nothing.
  const double bad[1] = {nan};
  EXPECT_EQ(first_non_finite(bad, 0), 0);
  EXPECT_EQ(first_non_finite(bad, -1), 0);
}

}  // namespace
}  // namespace zanto
