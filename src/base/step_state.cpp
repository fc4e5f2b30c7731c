/*
 * Gives access to two process-wide step items: a member of the shared records and a file-local
 * cursor.
 */
#include "base/step_state.h"

#include "base/process_records.h"

namespace zanto {

StepIterationState& step_iteration_state() { return process_records().STPCOM; }

namespace {
std::int32_t g_rextra_cursor = 0;
}  // namespace

std::int32_t& rextra_cursor() { return g_rextra_cursor; }

}  // namespace zanto
