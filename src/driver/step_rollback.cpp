#include "driver/step_rollback.h"

#include <algorithm>
#include <cstddef>

#include "data/work_array_store.h"

namespace zanto {

void StepSnapshot::take(const std::int32_t* iwa, const MainRoutineState& state) {
  const std::int32_t used = std::max<std::int32_t>(DMSINF(iwa, 4) - 1, 1);
  // The copy is as large as the booked part of the work array. When the
  // booked part has grown, the old copy goes before the new one is made, so
  // that the two never exist side by side; the room kept beyond the need
  // lets a few words more at a later step reuse the copy.
  const auto need = static_cast<std::size_t>(used);
  if (need > words_.capacity()) {
    words_ = {};
    words_.reserve(need + need / 64);
  }
  words_.assign(iwa, iwa + used);
  records_ = process_records();
  starts_ = arpnts();
  rextra_cursor_ = rextra_cursor();
  main_ = state;
}

bool StepSnapshot::restore(std::int32_t* iwa, MainRoutineState& state) const {
  if (words_.empty()) return false;
  std::copy(words_.begin(), words_.end(), iwa);
  store_words_replaced(iwa);
  process_records() = records_;
  arpnts() = starts_;
  rextra_cursor() = rextra_cursor_;
  state = main_;
  return true;
}

}  // namespace zanto
