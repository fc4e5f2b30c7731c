// Test support: named arrays of a test's work array booked and filled from
// vectors, and read back.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/named_array_register.h"

namespace zanto {

// Books `name` (class "STRU"; "RE" for reals, "IN" for integers) with the
// values' length and copies them in.
template <class T>
void book_filled(std::int32_t* iwa, double* rwa, std::string_view name,
                 const std::vector<T>& values, int lpu) {
  std::int32_t ptr = 0, e = 0;
  constexpr bool real = std::is_same_v<T, double>;
  ARBOOK(iwa, name, ptr, static_cast<std::int32_t>(values.size()), "STRU", real ? "RE" : "IN",
         lpu, e);
  ASSERT_EQ(e, 0) << name;
  if constexpr (real) {
    std::copy(values.begin(), values.end(), rwa + ptr - 1);
  } else {
    std::copy(values.begin(), values.end(), iwa + ptr - 1);
  }
}

// The first n values of a booked array.
inline std::vector<std::int32_t> booked_ints(std::int32_t* iwa, std::string_view name, int n) {
  std::int32_t e = 0;
  const std::int32_t* p = int_array_at(iwa, name, 0, e);
  return p == nullptr ? std::vector<std::int32_t>{} : std::vector<std::int32_t>(p, p + n);
}
inline std::vector<double> booked_reals(std::int32_t* iwa, double* rwa, std::string_view name,
                                        int n) {
  std::int32_t e = 0;
  const double* p = real_array_at(iwa, rwa, name, 0, e);
  return p == nullptr ? std::vector<double>{} : std::vector<double>(p, p + n);
}

}  // namespace zanto
