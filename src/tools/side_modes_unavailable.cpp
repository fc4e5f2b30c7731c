// Placeholder of the "soil" side mode until it is built: it reports that it
// is not available in this build and returns -1.
#include "tools/side_modes.h"

#include <string>
#include <string_view>

#include "base/error_reporter.h"
#include "platform/units.h"

namespace zanto {

// The side modes run without a print file: the report goes to the terminal.
int SoilConv00() {
  report_unavailable("SoilConv00", kUnitTerminalOut);
  return -1;
}

}  // namespace zanto
