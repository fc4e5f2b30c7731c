// Fuzz target: a turbine controller command file read into a controller
// record laid out by CTR_0010 (its general block, Cmd_Read60), and read as
// the built-in controller's file (its own block and the general block,
// Cmd_Read62) into the SWAP array of that controller.
#include <cstdint>
#include <string>
#include <vector>

#include "control/builtin_controllers.h"
#include "control/turbine_command_file.h"
#include "control/turbine_record.h"
#include "harness_support.h"
#include "platform/units.h"

using namespace zanto;

namespace {
constexpr int kCommandUnit = 41;
constexpr int kSwapLength = 1662;  // the SWAP array of a record of 3000 reals
}  // namespace

int zanto_fuzz_controller_command_file(const std::uint8_t* data, std::size_t size) {
  fuzz::run_catching_stops([&] {
    fuzz::start_up();
    const std::string file = fuzz::write_input(data, size, "controller.ctl");
    std::vector<double> record(kCtrRecordLength, 0.0);
    int ierr = 0;
    CTR_0010(record.data(), kCtrRecordLength, 4, kUnitPrint, ierr);
    if (ierr == 0) Cmd_Read60(record.data(), file, kCommandUnit, kUnitPrint, ierr);
    unit_close(kCommandUnit);
    std::vector<double> swap(kSwapLength, 0.0);
    swap[0] = kSwapLength;
    ierr = 0;
    Cmd_Read62(swap.data(), file, kCommandUnit, kUnitPrint, ierr);
    unit_close(kCommandUnit);
  });
  fuzz::finish();
  return 0;
}
