// Element values checked before they are added into the equations. A value
// that is not a finite number (NaN or infinite) cannot be solved for and
// would spread through every later result: the element matrix or vector
// that holds one is refused, with a report that names the element's
// external number and the entry, and the caller fails its phase so that
// the run stops before the solver or the results see the value.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zanto {

// The words that describe a value in such a report: "not a number",
// "infinite (positive)", "infinite (negative)", or "finite".
std::string non_finite_words(double x);

// True when every entry of the ndof x ndof element matrix em (column by
// column) is finite. Otherwise false after writing on lpu, for the first
// entry that is not (routine as the caller's own error line has it):
//   *** ERROR IN <routine> ***
//    Element stiffness entry (row    2, column    1) is not a number
//    Element Number :      101
bool element_stiffness_finite(const double* em, int ndof, std::int32_t ext,
                              std::string_view routine, int lpu);

// The same for the n entries of an element vector:
//   *** ERROR IN <routine> ***
//    Element vector entry    7 is infinite (positive)
//    Element Number :      101
bool element_vector_finite(const double* ev, int n, std::int32_t ext, std::string_view routine,
                           int lpu);

}  // namespace zanto
