// Shared by the dynamic-analysis routines: their array lookups and the state
// they keep between instructions of one run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/work_array_lookups.h"

namespace zanto {

// The dynamic routines look their arrays up through the common lookups.
using DynamicArrays = WorkArrayLookups;

// What the dynamic routines keep between instructions of one run: whether
// the tangent stiffness in TK was assembled since the last effective
// stiffness ("SYSTEM MASS" follows every assembly).
struct DynamicRunState {
  bool stiffness_assembled = false;
  // The kinetic energy 1/2 v.M v of the velocities the run starts with
  // (its initial velocities), taken when the run's first system mass is
  // formed, before its first solution: energy the structure has without work of the
  // loads, which the energy balance counts beside that work.
  double initial_kinetic_energy = 0.0;
  bool initial_kinetic_taken = false;
};
DynamicRunState& dynamic_run_state();

// The 3 x 3 matrix k of a table of such matrices (TROT, ECC), k from 1.
inline const double* dyn_matrix3(const double* table, int k) {
  return table + 9 * static_cast<std::ptrdiff_t>(k - 1);
}

}  // namespace zanto
