#include "base/step_state.h"

namespace zanto {

StepIterationState& step_iteration_state() {
  static StepIterationState state;
  return state;
}

}  // namespace zanto
