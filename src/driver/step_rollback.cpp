#include "driver/step_rollback.h"

#include <algorithm>

#include "data/work_array_store.h"

namespace zanto {

void StepSnapshot::take(const std::int32_t* iwa, const MainRoutineState& state) {
  const std::int32_t used = std::max<std::int32_t>(DMSINF(iwa, 4) - 1, 1);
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
