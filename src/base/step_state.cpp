#include "base/step_state.h"

#include "base/process_records.h"

namespace zanto {

StepIterationState& step_iteration_state() { return process_records().STPCOM; }

}  // namespace zanto
