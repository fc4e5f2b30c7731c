// Fuzz target: a whole deck through the free-format reader, the record
// readers and the input-record store (RDINPF), then every record walked and
// printed back as the input phase lists it.
#include <span>

#include "harness_support.h"
#include "input/identifier_vocabulary.h"
#include "input/input_record_store.h"
#include "input/record_cursor.h"
#include "platform/units.h"

using namespace zanto;

int zanto_fuzz_deck_reader(const std::uint8_t* data, std::size_t size) {
  fuzz::run_catching_stops([&] {
    fuzz::Run& run = fuzz::start_up();
    const std::string deck = fuzz::write_input(data, size, "deck.fem");
    if (fuzz::read_deck(run, deck) != 0) return;
    RecordCursor c = RecordCursor::whole_store(run.rwa(), run.store_start);
    while (c.next(kUnitPrint) > 0) {
      for (int k = 1; k <= c.n(); ++k) (void)c.iv(k);
    }
    for (int slot = 1; slot <= kIdentifierSlots; ++slot) {
      RecordCursor s = RecordCursor::of_slot(slot, run.tables.first_positions.data(),
                                             run.tables.last_positions.data(), run.rwa());
      while (s.next(kUnitPrint) > 0) {
      }
    }
    int err = 0;
    const std::size_t from = static_cast<std::size_t>(run.store_start - 1);
    PRICTR(std::span<const double>(run.mem.data() + from, run.mem.size() - from), kUnitPrint, err);
  });
  fuzz::finish();
  return 0;
}
