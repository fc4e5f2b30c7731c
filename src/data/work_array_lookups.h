// Named arrays and parameters of the work array looked up by name at each
// use (bookings move arrays), with the first failure remembered in `st`.
#pragma once

#include <cstdint>
#include <string_view>

#include "data/named_array_register.h"
#include "data/named_parameters.h"

namespace zanto {

struct WorkArrayLookups {
  std::int32_t* iw;
  double* rw;
  int lpu;
  std::int32_t st = 0;

  std::int32_t* ints(std::string_view name) { return int_array_at(iw, name, lpu, st); }
  double* reals(std::string_view name) { return real_array_at(iw, rw, name, lpu, st); }
  std::int32_t size(std::string_view name) { return ARSIZE(iw, name, lpu, st); }
  std::int32_t* store() { return ints("MSTRU"); }
  // Named parameters of the model store; a failure lowers st.
  int get(std::string_view name) {
    int e = 0;
    const std::int32_t* s = store();
    const int v = s != nullptr ? GTSTRU(s, name, lpu, e) : 0;
    if (e != 0) st = -1;
    return v;
  }
  double get_real(std::string_view name) {
    int e = 0;
    const std::int32_t* s = store();
    const double v = s != nullptr ? GTTSTR(s, name, lpu, e) : 0.0;
    if (e != 0) st = -1;
    return v;
  }
  void put_real(std::string_view name, double value) {
    int e = 0;
    std::int32_t* s = store();
    if (s != nullptr) PTTSTR(s, name, value, lpu, e);
    if (s == nullptr || e != 0) st = -1;
  }
  bool ok() const { return st == 0; }
};

}  // namespace zanto
