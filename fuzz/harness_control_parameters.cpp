// Fuzz target: a control deck read into the store and through the
// control-parameter reader (CTRPAR, with the switches and the step limit).
#include <array>

#include "harness_support.h"
#include "input/control_parameters.h"

using namespace zanto;

int zanto_fuzz_control_parameters(const std::uint8_t* data, std::size_t size) {
  fuzz::run_catching_stops([&] {
    fuzz::Run& run = fuzz::start_up();
    const std::string deck = fuzz::write_input(data, size, "control.fem");
    if (fuzz::read_deck(run, deck) != 0) return;
    std::array<double, kSurfacePlotValues> surfplot{};
    int irest1 = 0, irest2 = 0, ierr = 0;
    InputPhaseTables& t = run.tables;
    CTRPAR(t.occurrences.data(), t.first_positions.data(), run.rwa(), surfplot.data(),
           run.mstru(), t.last_positions.data(), irest2, irest1, t.heading_lines, t.short_text,
           ierr);
  });
  fuzz::finish();
  return 0;
}
