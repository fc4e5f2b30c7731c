// Pile discretisation (see pile_discretisation.h).
#include "soil/pile_discretisation.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "base/views.h"
#include "data/named_parameters.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

int PILTAB(double depth, const double* table, int n) {
  for (int i = 0; i < n; ++i) {
    const double* t = table + 3 * i;
    if (std::abs(t[0] + t[1]) < 1.0e-10) return 0;
    if (t[0] >= depth && depth >= t[1]) return nint(t[2]);
  }
  return 0;
}

void PILS14(int line, int ifirst, int ilast, int pile_id, const std::int32_t* meltyp, int& nelgrp,
            std::int32_t* mpmegr, std::int32_t* megr, std::int32_t* icegr, int mxicegpr,
            int nlines, int lpu, int& ierr) {
  ierr = 0;
  constexpr int kPileBeamType = 15;
  const std::string id = edit_i(pile_id, 8);
  const std::string of_group = edit_i(line, 2) + " of pile group" + id;
  const std::string names[2] = {
      nlines <= 1 ? "Pile " + id : "Pipe no " + of_group,
      nlines <= 1 ? "Soil along Pile " + id : "Soil along pipe " + of_group};
  for (int k = 0; k < 2; ++k) {
    const int g = nelgrp + 1;
    int at = mpmegr[g - 1];
    for (int e = ifirst; e <= ilast; ++e) {
      if ((meltyp[e - 1] == kPileBeamType) == (k == 0)) megr[at++ - 1] = e;
    }
    mpmegr[g] = at;
    std::string name = names[k];
    name.resize(40, ' ');
    int e = 0;
    std::int32_t* row = icegr + static_cast<std::ptrdiff_t>(g - 1) * mxicegpr;
    CH2INT(&name, row, mxicegpr, 1, -1, e);
    // The store leaves the tail zero; the group names are blank-filled.
    for (int k = 0; k < mxicegpr && k < 40; ++k) {
      if (row[k] == 0) row[k] = ' ';
    }
    if (e != 0) {
      unit_write_line(lpu, " *** ERROR   IN ROUTINE PILS14 *");
      ierr = -1;
      return;
    }
    nelgrp = g;
  }
}

}  // namespace zanto
