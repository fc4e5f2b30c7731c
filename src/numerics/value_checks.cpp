// Checks of short lists of reals: against a tolerance, and for values that
// are not finite.
#include "numerics/value_checks.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace zanto {

namespace {

// The exponent field of a double.
constexpr std::uint64_t kNonFiniteExponent = 0x7ff0000000000000ULL;

}  // namespace

bool Chk_AllSmall(const double* values, int n, double tol) {
  for (int k = 0; k < n; ++k) {
    if (std::fabs(values[k]) > tol) return false;
  }
  return true;
}

int first_non_finite(const double* values, int n) {
  // A quick pass over the exponent bits (all ones only for an infinity or
  // a NaN) clears the common case of finite values without a search.
  std::uint64_t all_ones = 0;
  for (int k = 0; k < n; ++k) {
    const std::uint64_t e = std::bit_cast<std::uint64_t>(values[k]) & kNonFiniteExponent;
    all_ones |= static_cast<std::uint64_t>(e == kNonFiniteExponent);
  }
  if (all_ones == 0) return 0;
  for (int k = 0; k < n; ++k) {
    if (!std::isfinite(values[k])) return k + 1;
  }
  return 0;
}

}  // namespace zanto
