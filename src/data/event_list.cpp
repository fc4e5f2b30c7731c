#include "data/event_list.h"

#include <string>

#include "base/step_state.h"
#include "data/named_array_register.h"
#include "platform/units.h"

namespace zanto {

void UPEVEN(int& nev, std::int32_t* mevent, int iel, int icode, int ipos, int lpu, int& ierr) {
  const int room = step_iteration_state().NEVMAX;
  if (nev < 0 || nev >= room || mevent == nullptr) {
    // A full list keeps what it holds: the words past its room belong to
    // other arrays.
    if (lpu > 0) {
      unit_write_line(lpu, "*** ERROR IN UPEVEN ***");
      unit_write_line(lpu, " Event list full, room for " + std::to_string(room));
    }
    ierr = -1;
    return;
  }
  ++nev;
  std::int32_t* entry = mevent + 3 * (nev - 1);
  entry[0] = iel;
  entry[1] = ipos;
  entry[2] = icode;
}

bool replace_event(int nev, std::int32_t* mevent, int iel, int ipos, int old_code, int new_code) {
  if (mevent == nullptr) return false;
  for (int k = 0; k < nev; ++k) {
    std::int32_t* entry = mevent + 3 * k;
    if (entry[0] == iel && entry[1] == ipos && entry[2] == old_code) {
      entry[2] = new_code;
      return true;
    }
  }
  return false;
}

int event_list_room(std::int32_t* iwa) {
  std::int32_t err = 0;
  if (ArStat(iwa, "MEVENT", 0, err) != 3 || err != 0) return 0;
  const std::int32_t words = ARSIZE(iwa, "MEVENT", 0, err);
  return err == 0 ? words / 3 : 0;
}

}  // namespace zanto
