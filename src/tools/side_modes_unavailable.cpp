// Placeholder of the "dynres" and "soil" side modes until they are built.
// Each reports that it is not available in this build and returns -1.
#include "tools/side_modes.h"

#include <string>
#include <string_view>

#include "driver/error_reporter.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Reports on unit lpu that the routine is missing from this build.
void report_unavailable(std::string_view routine, int lpu) {
  std::string text(routine);
  text += " is not available in this build";
  ZANERR(routine, -201, 0, 0, 0.0, 0.0, text, 0, lpu);
}

}  // namespace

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
