// Ending the process.
#pragma once

namespace zanto {

// The one way to end the process early: flushes and closes every open unit,
// then exits with `code` (0 for a stop the user asked for, non-zero on error).
[[noreturn]] void stop_run(int code);

}  // namespace zanto
