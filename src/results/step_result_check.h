// The check of a finished step's results before they are stored: a step
// whose displacements, reactions, element forces or element state hold a
// value that is not a finite number is never stored as a result.
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// The first value of the step's results that is not a finite number.
struct NonFiniteResult {
  enum class Kind { kNone, kNode, kElement };
  Kind kind = Kind::kNone;
  int number = 0;             // external node or element number
  std::string_view quantity;  // "displacement", "reaction", "force", "state value"
  double value = 0.0;
  explicit operator bool() const { return kind != Kind::kNone; }
};

// The step's result arrays (1-based contents as booked, 0-based pointers);
// a null pointer is an array the model lacks, not scanned.
struct StepResultArrays {
  int nnp = 0, neq = 0, nel = 0;
  const std::int32_t* meqn = nullptr;    // 6 equation numbers a node (< 1: none)
  const std::int32_t* mnpex = nullptr;   // external node numbers (null: internal ones)
  const std::int32_t* melex = nullptr;   // external element numbers (null: internal ones)
  const double* u = nullptr;             // displacements, one a equation
  const double* reac = nullptr;          // reactions, six a node
  const double* tfle = nullptr;          // element forces, the slice of element e
  int tfle_length = 0;                   //   starting at mpevec[e - 1]
  const std::int32_t* mpevec = nullptr;
  const double* relpa = nullptr;         // element state, mxelre values an element
  int mxelre = 0;
};

// The first non-finite value, in the order displacements (by node),
// reactions (by node), element forces, element state (by element).
NonFiniteResult first_non_finite_result(const StepResultArrays& a);

// The arrays of the current step from the work array and the process-wide
// records.
StepResultArrays step_result_arrays(std::int32_t* iwa, const double* rwa);

}  // namespace zanto
