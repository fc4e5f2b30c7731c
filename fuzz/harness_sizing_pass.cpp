// Fuzz target: a structure deck read into the store and through the sizing
// pass (PROPAR).
#include "harness_support.h"
#include "setup/sizing_pass.h"

using namespace zanto;

int zanto_fuzz_sizing_pass(const std::uint8_t* data, std::size_t size) {
  fuzz::run_catching_stops([&] {
    fuzz::Run& run = fuzz::start_up();
    const std::string deck = fuzz::write_input(data, size, "structure.fem");
    if (fuzz::read_deck(run, deck) != 0) return;
    InputPhaseTables& t = run.tables;
    int ierr = 0;
    PROPAR(t.occurrences.data(), t.first_positions.data(), t.last_positions.data(), run.mstru(),
           run.iwa(), run.rwa(), run.store_start, ierr);
  });
  fuzz::finish();
  return 0;
}
