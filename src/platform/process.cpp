// Ending the process.
#include "platform/process.h"

#include <cstdlib>
#include <iostream>

#include "platform/units.h"

namespace zanto {

void stop_run(int code) {
  // Closing the units flushes every file and removes the scratch files.
  units_close_all();
  std::cout.flush();
  std::cerr.flush();
  std::exit(code);
}

}  // namespace zanto
