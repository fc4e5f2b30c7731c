// Checks of the index arrays that a restart takes from the results file.
//
// A restart recalls the model arrays, the arrays of the restart step and
// the full state of that step from the results file; the analysis then
// indexes the work array with what they hold. Before anything uses them,
// every stored index array is checked against the bounds it indexes: node,
// element, equation, material, geometry, eccentricity and local-system
// numbers within their counts, pointer lists starting at 1, monotone and
// within the table they point into (or equal to what the model gives
// them), the text store's slot words within the store, and the sections
// of the solver area within the area and in the places the model gives
// them. A file that fails is refused with the array, the word and its value.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zanto {

// The first damaged word found.
struct DamagedWord {
  std::string array;          // name of the array
  std::int64_t position = 0;  // word in the array, from 1
  std::int64_t value = 0;
  std::string expected;  // what the word must hold
  std::string value_text;  // the value as printed when it is not an integer
};

// Which arrays are checked: those recalled with the structure and control
// data, or also those of the restart step (MCYCL, MPESEL).
enum class RestartCheckScope { kStructure, kAll };

// The words of a named array as the restart will use them; `present` false
// when there are none to check.
struct ArrayView {
  const std::int32_t* words = nullptr;
  std::int64_t size = 0;
  bool present = false;
};
using ArrayViews = std::function<ArrayView(std::string_view name)>;

// The checks on the arrays that `views` gives. True when every word is in
// its bounds; otherwise false with the first damaged word in `damage`.
bool check_restart_arrays(const ArrayViews& views, RestartCheckScope scope, DamagedWord& damage);

// The checks on the arrays of the work array.
bool check_work_array_indexes(std::int32_t* iwa, RestartCheckScope scope, DamagedWord& damage);

// The checks on the arrays of a stored full state (results/restart_state.h)
// that the restart will put back, read together with the work array's
// arrays for those it keeps.
bool check_stored_state_indexes(std::int32_t* iwa, std::span<const std::int32_t> state_words,
                                DamagedWord& damage);

// The header of a named-parameter store of `size` words (8-character names,
// data/named_parameters.h) as recalled: its type word -1, its capacity
// (size - 10) / 3 in word 2 and at the head of its identifier table, a count
// of identifiers from 2 to the capacity, and case and auto-add flags of 0 or
// 1. True when sound; otherwise false with the first damaged word in
// `damage`, named `name`. A store whose header is damaged cannot be read at
// all: every name would be "not found".
bool check_parameter_store_header(const std::int32_t* words, std::int64_t size,
                                  std::string_view name, DamagedWord& damage);

// The refusal of a damaged results file `file`, line by line.
std::vector<std::string> damaged_file_lines(std::string_view file, const DamagedWord& damage);

// The damaged word that the recall of the restart step found last (RECRES
// ends with status kDamagedRestartStatus then).
DamagedWord& restart_damage();
inline constexpr int kDamagedRestartStatus = -52;

}  // namespace zanto
