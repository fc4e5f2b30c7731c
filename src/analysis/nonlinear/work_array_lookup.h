// Named arrays of the work array as the update phases find them: the first
// item in the integer or the real view, nullptr when the model has no such
// array. Positions move when arrays are booked: look up again after any call
// that may book.
#pragma once

#include <cstdint>
#include <string_view>

#include "data/named_array_register.h"

namespace zanto {

struct WorkArrays {
  std::int32_t* iwa;
  double* rwa;
  std::int32_t* ints(std::string_view name) const {
    std::int32_t err = 0;
    return int_array_at(iwa, name, 0, err);
  }
  double* reals(std::string_view name) const {
    std::int32_t err = 0;
    return real_array_at(iwa, rwa, name, 0, err);
  }
};

}  // namespace zanto
