// The titles of the load cases of a MERLA interface file: its TDLOAD records,
// read from the input files themselves (see merla_loads.h).
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "base/error_reporter.h"
#include "formats/merla/merla_loads.h"
#include "input/file_prompts.h"
#include "input/free_format_reader.h"
#include "input/record_readers.h"
#include "platform/edit.h"
#include "platform/text_conversion.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Items of one TDLOAD record: the identifier, the field count, the load
// case, two codes and a title of a few words.
constexpr int kTdloadItems = 200;
// The least item count of a record: up to the title's first word, so that a
// title on a line of its own belongs to the record.
constexpr int kTdloadLeastItems = 6;

// The title of one record: items from `from` on, each in a piece of 16
// characters (an integer in 8, a real in 12 with 3 decimals, a text as it
// is), joined by blanks, every run of blanks reduced to one.
std::string merla_load_titles_label(int npar, int from, const std::array<int, kTdloadItems>& type,
                                    const std::array<double, kTdloadItems>& value,
                                    const std::array<std::string, kTdloadItems>& text) {
  std::string label;
  for (int k = from; k <= npar; ++k) {
    const std::size_t i = static_cast<std::size_t>(k - 1);
    std::string piece = type[i] == 1   ? edit_i(std::lround(value[i]), 8)
                        : type[i] == 2 ? edit_f(value[i], 12, 3)
                                       : text[i];
    piece.resize(16, ' ');
    if (k > from) label += ' ';
    label += piece;
  }
  FIICPY(label, static_cast<int>(label.size()));
  label.erase(label.find_last_not_of(' ') + 1);
  return label;
}

}  // namespace

void Pro_TDLOAD(int nldcs, const std::int32_t* mexloa, std::int32_t* icloty, int lablen,
                const std::int32_t* icfile, int lrufem, int lpu, int& ierr) {
  ierr = 0;
  auto fail = [&]() {
    write_error_in(lpu, "Pro_TDLOAD");
    ierr = -1;
  };
  // Without the arrays there is nowhere to look or to store.
  if (mexloa == nullptr || icloty == nullptr || icfile == nullptr) return fail();
  for (int f = 0; f < 3; ++f) {
    std::string name(256, ' ');
    int st = 0;
    INT2CH(name, icfile + 256 * f, 256, lpu, st);
    name.erase(name.find_last_not_of(' ') + 1);
    if (name.size() < 3 || name.compare(name.size() - 3, 3, "fem") != 0) continue;
    OPNNAM(name, lrufem, 1, st);
    if (st != 0) return fail();
    INIFII(lrufem, lpu, st);
    if (st != 0) {
      unit_close(lrufem);
      return fail();
    }
    std::array<int, kTdloadItems> type{};
    std::array<double, kTdloadItems> value{};
    std::array<std::string, kTdloadItems> text;
    text.fill(std::string(16, ' '));
    std::string next(16, ' ');
    for (;;) {
      int nchar = 6;
      FIIFND("TDLOAD", nchar, "Forward", lpu, st);
      if (st != 0 || nchar == 0) break;
      int npar = kTdloadLeastItems;
      GEN_RDMIX(npar, type, value, text, next, lpu, st);
      if (npar < 0 || st != 0) break;
      // A record that ends the file: the search steps back one line before
      // it looks on, and would find this record again.
      const bool last = FIIEOF();
      // Item 1 is the identifier; then the field count and the load case.
      if (npar < 3) {
        if (last) break;
        continue;
      }
      const long fields = std::lround(value[1]);
      const long lc = std::lround(value[2]);
      int slot = 0;
      for (int c = 1; c <= nldcs && slot == 0; ++c)
        if (mexloa[c - 1] == lc) slot = c;
      if (slot == 0) {
        if (last) break;
        continue;
      }
      const int from = static_cast<int>(std::max(fields + 2, 4L));
      const std::string label = merla_load_titles_label(npar, from, type, value, text);
      if (lablen < 1) {
        unit_close(lrufem);
        return fail();
      }
      std::int32_t* row = icloty + static_cast<std::size_t>(lablen) * (slot - 1);
      for (int k = 0; k < lablen; ++k)
        row[k] = k < static_cast<int>(label.size()) ? static_cast<unsigned char>(label[k]) : ' ';
      if (last) break;
    }
    unit_close(lrufem);
  }
}

}  // namespace zanto
