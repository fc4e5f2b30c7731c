// The state at the start of a load step, kept so that a step that does not
// reach equilibrium can be taken again from where it began, with a smaller
// increment: the booked part of the work array (arrays, their register and
// the named parameters) and the process-wide records that a step changes.
//
// The copy lives beside the work array, not in it: a work array sized for
// the model has no second copy of itself to spare.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/process_records.h"
#include "base/step_state.h"
#include "data/array_start_index.h"
#include "driver/main_routine_state.h"

namespace zanto {

class StepSnapshot {
 public:
  // Words per block of the copy: a block of zeros is noted, not copied.
  static constexpr std::size_t kBlockWords = 1024;

  // Copies the words in use (up to the first free word) and the records.
  void take(const std::int32_t* iwa, const MainRoutineState& state);
  // Puts the copy back; false when none was taken.
  bool restore(std::int32_t* iwa, MainRoutineState& state) const;

 private:
  // The copy block by block: most of a model's arrays hold zeros over
  // long stretches (room for records not yet made, results not yet
  // reached), and a block of zeros needs no copy, only its note. A block
  // noted as zeros keeps whatever an earlier copy left in its words.
  struct Release {
    void operator()(std::int32_t* p) const noexcept;
  };
  std::unique_ptr<std::int32_t[], Release> words_;
  std::size_t capacity_ = 0;
  std::vector<char> zero_block_;
  std::size_t used_ = 0;
  bool taken_ = false;
  ProcessRecords records_;
  ArrayStartIndexes starts_;
  std::int32_t rextra_cursor_ = 0;
  // The load-control entries the run had inserted (their log's length).
  std::size_t insertions_ = 0;
  MainRoutineState main_;
};

}  // namespace zanto
