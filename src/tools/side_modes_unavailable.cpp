// Placeholder of the "dynres" and "soil" side modes until they are built.
// Each reports that it is not available in this build and returns -1.
#include "tools/side_modes.h"

#include <string>
#include <string_view>

#include "base/error_reporter.h"
#include "platform/units.h"

namespace zanto {

// The side modes run without a print file: the report goes to the terminal.
int DynRes_Menu(std::int32_t*, double*, int) {
  report_unavailable("DynRes_Menu", kUnitTerminalOut);
  return -1;
}

int SoilConv00() {
  report_unavailable("SoilConv00", kUnitTerminalOut);
  return -1;
}

}  // namespace zanto
