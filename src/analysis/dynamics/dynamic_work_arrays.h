// Shared by the dynamic-analysis routines: named arrays and parameters of
// the work array looked up by name at each use (bookings move arrays), with
// the first failure remembered in `st`.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/named_array_register.h"
#include "data/named_parameters.h"

namespace zanto {

struct DynamicArrays {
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

// What the dynamic routines keep between instructions of one run: whether
// the tangent stiffness in TK was assembled since the last effective
// stiffness ("SYSTEM MASS" follows every assembly).
struct DynamicRunState {
  bool stiffness_assembled = false;
};
DynamicRunState& dynamic_run_state();

// The 3 x 3 matrix k of a table of such matrices (TROT, ECC), k from 1.
inline const double* dyn_matrix3(const double* table, int k) {
  return table + 9 * static_cast<std::ptrdiff_t>(k - 1);
}

}  // namespace zanto
