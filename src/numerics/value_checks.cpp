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
constexpr std::uint64_t kExponentUnit = 0x0010000000000000ULL;
constexpr std::uint64_t kSignBit = 0x8000000000000000ULL;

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
  // The exponent field plus one in its lowest bit reaches the sign bit
  // only when the field is all ones.
  const auto non_finite = [](double x) {
    return (std::bit_cast<std::uint64_t>(x) & kNonFiniteExponent) + kExponentUnit;
  };
  constexpr int kChunk = 8;
  std::uint64_t field_sums = 0;
  int k = 0;
  for (; k + kChunk <= n; k += kChunk) {
    for (int j = 0; j < kChunk; ++j) field_sums |= non_finite(values[k + j]);
  }
  for (; k < n; ++k) field_sums |= non_finite(values[k]);
  if ((field_sums & kSignBit) == 0) return 0;
  for (int i = 0; i < n; ++i) {
    if (!std::isfinite(values[i])) return i + 1;
  }
  return 0;
}

}  // namespace zanto
