// Acceleration-field input (see acceleration_field_input.h).
#include "loads/input/acceleration_field_input.h"

#include <algorithm>
#include <cstddef>

#include "data/pointer_lists.h"
#include "input/record_places.h"
#include "input/record_processing.h"
#include "loads/input/load_reader_frames.h"

namespace zanto {

void Pro_AccField(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                  int nAccFld, int MxAccFld, double* ACCFIELD, int NLDCS, std::int32_t* MEXLOA,
                  std::int32_t* MACCF_LC, int lpu, int& ierr) {
  RecordPlaceOnError place(lpu, ierr);
  const auto quote = [&](std::string_view text, int value) {
    load_quote_refusal(lpu, "Pro_AccField ", "ACCFIELD", text, value);
    ierr = -1;
  };
  const int slot = keyword_slot("ACCFIELD");
  if (slot == 0) {
    load_routine_line(lpu, "Pro_AccField ");
    ierr = -1;
    return;
  }
  int used = NLDCS;
  for (int j = 1; j <= NLDCS; ++j) {
    if (MEXLOA[j - 1] == 0) {
      used = j - 1;
      break;
    }
  }
  int k = 0;
  for (InputRecord r : records_of(slot, ifirst, ilast, rwa)) {
    place.at(r.pos);
    const int n = r.n();
    if (n < 9) {
      load_read_refusal(lpu, "Pro_AccField ", "ACCFIELD", "   Too few parameters given      : ", n);
      ierr = -1;
      return;
    }
    const int id = r.iv(1);
    if (id < 1) return quote("   Illegal Load Case ID                  : ", id);
    int j = IPOSIN(id, MEXLOA, used);
    if (j == 0) {
      if (used >= NLDCS) return quote("   Too many load cases                   : ", id);
      MEXLOA[used++] = id;
      j = used;
    }
    if (MACCF_LC[j - 1] > 0) return quote("   Accfield already defined for loadcase : ", j);
    const int kind = r.iv(2);
    if (kind != 2 && kind != 3) return quote("   Illegal Keyword  Type                 : ", kind);
    if (r.iv(3) != 1) return quote("   Illegal Load Type                     : ", r.iv(3));
    if (k + 1 > nAccFld) break;
    ++k;
    MACCF_LC[j - 1] = k;
    std::copy_n(r.at(2), std::min(n - 1, MxAccFld),
                ACCFIELD + static_cast<std::ptrdiff_t>(k - 1) * MxAccFld);
  }
  place.clear();
  if (k != nAccFld || records_of(slot, ifirst, ilast, rwa).count() != nAccFld) {
    load_routine_line(lpu, "Pro_AccField ");
    ierr = -1;
  }
}

}  // namespace zanto
