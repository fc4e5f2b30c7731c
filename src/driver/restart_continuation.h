// A restart that continues its run exactly.
//
// At the end of every step whose restart data were stored, the loop writes
// the whole state of the run beside them (results/restart_state.h): every
// named array and the words of the step state below. A restart puts that
// state back in two moves around the restart input, which may change what
// the stored model holds:
//   - after the structure and control data are recalled: the control arrays
//     (among them the parameter store) as they stood at the restart step,
//     so that the restart input is read on top of them as on top of the
//     stored ones;
//   - after the restart row is recalled and the restart data generated:
//     every other array and the step state, in their own precision, in
//     place of the four-byte restart data and of the values derived from
//     them.
// What the restart input changes (load control, iteration and dynamic
// switches, control nodes, combinations, hinge restrictions, fracture
// criteria) is left as the restart input set it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "driver/main_routine_state.h"
#include "results/restart_checks.h"
#include "results/restart_state.h"

namespace zanto {

// The step-state words: the step and loop words of the step state that are
// not switches of the control input, the loop words of the main routine,
// the fracture counts, the end of the extra records in use and the load
// scales of the run, and the state the built-in version-5 turbine
// controller keeps between its calls.
std::vector<std::int32_t> loop_state_words(std::int32_t* iwa, const MainRoutineState& st);

// Writes the state of the current step to the results file, when the step
// stored restart data. False after a failure of the results file.
bool store_continuation(std::int32_t* iwa, const MainRoutineState& st, std::int32_t row,
                        std::int32_t lunraf);

// The state of restart row `row`, read once by the first move and kept for
// the second.
class Continuation {
 public:
  Continuation() = default;
  // The parsed views point into the words: not copied.
  Continuation(const Continuation&) = delete;
  Continuation& operator=(const Continuation&) = delete;
  // Finds the restart row of the request (step irstep of combination
  // ircomb, or a time code) in the global results record of the file and
  // reads its state. False when there is no restart row (a restart from
  // the beginning, or a request the restart will refuse) or the file holds
  // no state for it; `row` is then the row found (0 or -1).
  bool recall(std::int32_t* iwa, double* rwa, std::int32_t irstep, std::int32_t ircomb,
              std::int32_t lunraf, std::int32_t& row);
  bool present() const { return !words_.empty(); }
  // After recall: true when the restart row's entry of the full state is
  // damaged (its mark neither that of a state nor the 0 of a row without
  // one, or a marked state that cannot be read); `damage` names the word.
  bool damaged() const { return damaged_; }
  const DamagedWord& damage() const { return damage_; }
  // The words of the state as read.
  std::span<const std::int32_t> words() const { return words_; }
  // First move: the control arrays. Returns the names that could not be put
  // back.
  std::vector<std::string> restore_control(std::int32_t* iwa) const;
  // Second move: the other arrays and the step state.
  std::vector<std::string> restore_state(std::int32_t* iwa, MainRoutineState& st) const;

 private:
  std::vector<std::int32_t> words_;
  bool damaged_ = false;
  DamagedWord damage_;
  RestartState state_;  // the views of words_, parsed once by recall
};

}  // namespace zanto
