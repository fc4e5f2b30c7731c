// The "convert" side mode: the program reserves the mode but provides no
// conversion, and says so.
#include "tools/side_modes.h"

#include "platform/units.h"

namespace zanto {

int MRLCON(std::int32_t*, double*, int) {
  constexpr const char* kRule = " -----------------------------------------------";
  unit_write_line(kUnitTerminalOut, kRule);
  unit_write_line(kUnitTerminalOut, " --              Empty Program.               --");
  unit_write_line(kUnitTerminalOut, kRule);
  return 1;
}

}  // namespace zanto
