// Ending the process.
#include "platform/process.h"

#include <cstdlib>
#include <iostream>

#include "platform/units.h"

namespace zanto {

namespace {

StopHook& stop_hook() {
  static StopHook hook = nullptr;
  return hook;
}

}  // namespace

void set_stop_hook(StopHook hook) { stop_hook() = hook; }

void stop_run(int code) {
  // Closing the units flushes every file and removes the scratch files.
  units_close_all();
  std::cout.flush();
  std::cerr.flush();
  if (stop_hook() != nullptr) stop_hook()(code);
  std::exit(code);
}

}  // namespace zanto
