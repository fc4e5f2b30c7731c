// Load-case registration over the input-record store.
#include "input/load_case_numbering.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "data/pointer_lists.h"
#include "input/record_cursor.h"
#include "input/record_processing.h"

namespace zanto {

int used_load_cases(const std::int32_t* MEXLOA, int NLDCS) {
  int used = 0;
  while (used < NLDCS && MEXLOA[used] != 0) ++used;
  return used;
}

void ZanLoa_MEX(const double* rwa, int ipos, std::int32_t* MEXLOA, int NLDCS, int lpu,
                int& ierr) {
  ierr = 0;
  static constexpr std::array<std::string_view, 21> kFirstValue = {
      "WINDDATA", "WAVEDATA", "CURRENT",  "WINDFIEL", "ICELOAD",  "PIPEFLOW", "SPRIDISP",
      "SOILDISP", "SOILACC",  "NODEDISP", "NODEVELO", "NODEACC",  "FLUIDINT", "KMB_LOAD",
      "PRESSHIS", "ACCFIELD", "ELEMTEMP", "BELTEMP",  "BELPRESS", "BIMPACT",  "DYNIMPCT"};
  int used = used_load_cases(MEXLOA, NLDCS);
  const auto fail = [&] {
    say(lpu, "*** ERROR IN ZanLoa_MEX ***");
    ierr = -1;
  };
  RecordCursor walk = RecordCursor::whole_store(rwa, ipos);
  int got = 0;
  while ((got = walk.next(lpu)) > 0) {
    bool names_case = false;
    int value = 0;
    for (std::string_view k : kFirstValue) {
      if (walk.is(k)) {
        names_case = true;
        value = walk.iv(1);
        break;
      }
    }
    if (walk.is("SURFIMP") && walk.iv(1) == 1) {
      names_case = true;
      value = walk.iv(2);
    }
    if (walk.is("DRAGLOAD") && walk.n() >= 1 && walk.v(1) >= -99900.0) {
      names_case = true;
      value = walk.iv(1);
    }
    if (!names_case || value == 0 || IPOSIN(value, MEXLOA, used) != 0) continue;
    if (used >= NLDCS) return fail();
    MEXLOA[used++] = value;
  }
  if (got < 0) fail();
}

}  // namespace zanto
