// Fuzz target: a result file of the soil program TERVOL converted by the
// "soil" side mode (SoilConv00) with the answers of its dialogue, the echo
// listing included. The first byte of the input picks the layout (odd: the
// old one), the rest is the file.
#include <cstdint>
#include <sstream>
#include <string>

#include "harness_support.h"
#include "platform/units.h"
#include "tools/side_modes.h"

using namespace zanto;

int zanto_fuzz_soil_file(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::istringstream answers;
  std::ostringstream terminal;
  fuzz::run_catching_stops([&] {
    fuzz::start_up();
    const std::string in = fuzz::write_input(data + 1, size - 1, "soil.tv");
    const std::string out = fuzz::work_folder() + "/soil_out.fem";
    const std::string layout = (data[0] & 1) != 0 ? "O" : "N";
    answers.str(layout + "\n" + in + "\nPOS\n-5.0\n1.0\n1.0\n0\n" +
                               std::to_string(1 + (data[0] >> 1 & 1)) + "\n" + out + "\nY\n");
    set_terminal_streams(&answers, &terminal, &terminal);
    SoilConv00();
  });
  fuzz::finish();
  return 0;
}
