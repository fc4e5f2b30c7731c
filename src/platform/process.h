// Ending the process.
#pragma once

namespace zanto {

// The one way to end the process early: flushes and closes every open unit,
// then exits with `code` (0 for a stop the user asked for, non-zero on error).
[[noreturn]] void stop_run(int code);

// A harness that runs the program's routines many times in one process (the
// fuzz targets and their replay test) sets a hook that stop_run calls after
// closing the units, in place of ending the process; the hook must not
// return (it throws). The program itself never sets one; nullptr removes it.
using StopHook = void (*)(int code);
void set_stop_hook(StopHook hook);

}  // namespace zanto
