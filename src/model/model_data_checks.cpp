// Node data checks and element reference conversion (see model_data_checks.h).
#include "model/model_data_checks.h"

#include <cmath>
#include <string>

#include "base/error_reporter.h"
#include "base/views.h"
#include "data/named_array_register.h"
#include "input/input_notes.h"
#include "model/number_conversion.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

void ELMX2I(std::int32_t* melmat, const std::int32_t* mexmat, std::int32_t* melgeo,
            const std::int32_t* mexgeo, std::int32_t* melecc, const std::int32_t* mexecc,
            const std::int32_t* melex, const std::int32_t* mpmnpc, int nwmnpc, int nma, int nge, int necc, int nel, int lpu,
            int& ierr) {
  ierr = 0;
  struct Conversion {
    std::int32_t* list;
    int n;
    const std::int32_t* table;
    int ntable;
    const char* element_line;
    const char* number_line;
    const char* kind;
  } const steps[] = {
      {melmat, nel, mexmat, nma, "   Incorrect material number for element       : ",
       "   Material number                             : ", "material"},
      {melgeo, nel, mexgeo, nge, "   Incorrect geometry number for element       : ",
       "   Geometry number                             : ", "geometry"},
      {melecc, nwmnpc, mexecc, necc, "   Incorrect eccentricity number for element   : ",
       "   Eccentricity number                         : ", "eccentricity"},
  };
  for (int s = 0; s < 3; ++s) {
    const Conversion& c = steps[s];
    int ival = 0, ipos = 0, st = 0;
    EXTINT(c.n, c.ntable, c.list, c.table, ival, ipos, lpu, st);
    if (st == 0) continue;
    // The element of the failing entry: the entry itself for the per-element
    // lists; for the eccentricities, parallel to MNPC, the element whose
    // node list holds it.
    int element = ipos;
    if (s == 2) {
      element = 0;
      for (int e = 1; e <= nel && element == 0; ++e)
        if (ipos >= mpmnpc[e - 1] && ipos < mpmnpc[e]) element = e;
    }
    unit_write_line(lpu, "   Error return from  *EXTINT*         ");
    const int ext = element >= 1 && element <= nel ? melex[element - 1] : 0;
    unit_write_line(lpu, Edit(c.element_line).i(ext, 10));
    unit_write_line(lpu, Edit(c.number_line).i(ival, 10));
    // Why no record defines the number: one read and dropped, or a line of
    // unknown keyword skipped when the input was read.
    for (const std::string& l : missing_number_notes(c.kind, ival)) unit_write_line(lpu, l);
    ierr = -1;
    return;
  }
}

void CHKOCC(const std::int32_t* list, int n, int legal, int& count, int& value, int& ipos,
            int lpu, int& ierr) {
  ipos = n + 1;
  for (int i = 1; i <= n; ++i) {
    const int v = list[i - 1];
    if (v == 0) continue;
    int c = 0;
    for (int j = 0; j < n; ++j)
      if (list[j] == v) ++c;
    value = v;
    count = c;
    if (c == legal) continue;
    ierr -= 1;
    if (lpu <= 0) {
      ipos = i;
      return;
    }
    unit_write_line(lpu, "     ERROR IN *CHKOCC* ");
    unit_write_line(lpu, " WRONG NUMBER OF OCCURENCES ");
    unit_write_line(lpu, Edit(" Value               :").i(v, 10));
    unit_write_line(lpu, Edit(" First  occurece     :").i(i, 10));
    unit_write_line(lpu, Edit(" Number of occureces :").i(c, 10));
    unit_write_line(lpu, Edit(" Legal number of occs:").i(legal, 10));
  }
}

void ERRNOD(std::string_view caller, std::string_view message, std::int32_t* iwa, double* rwa,
            int node, int option, int lpu) {
  std::int32_t st = 0;
  const std::int32_t* mnpex = int_array_at(iwa, "MNPEX", lpu, st);
  const double* tcoord = real_array_at(iwa, rwa, "TCOORD", lpu, st);
  const std::int32_t* nboun = int_array_at(iwa, "NBOUN", lpu, st);
  if (st != 0 || mnpex == nullptr || tcoord == nullptr || nboun == nullptr) return;
  ERRBOX("ERRNOD", caller, message, lpu);
  if (option == 1000) return;
  if (node < 1) {
    unit_write_line(lpu, Edit(" Illegal internal node number: ").i(node, 10));
    return;
  }
  unit_write_line(lpu, Edit(" Internal node number        :").i(node, 10));
  unit_write_line(lpu, Edit(" External node number        :").i(mnpex[node - 1], 10));
  if (option <= 0) return;
  const double* x = tcoord + 3 * (node - 1);
  unit_write_line(lpu, Edit(" X- coordinate               :").e(x[0], 15, 6));
  unit_write_line(lpu, Edit(" Y- coordinate               :").e(x[1], 15, 6));
  unit_write_line(lpu, Edit(" Z- coordinate               :").e(x[2], 15, 6));
  Edit codes(" Boundary conditions         :");
  for (int k = 0; k < 6; ++k) codes.i(nboun[6 * (node - 1) + k], 3);
  unit_write_line(lpu, codes);
}

void CHKNOD(std::int32_t* iwa, double* rwa, int n, int lpu, int& ierr) {
  std::int32_t st = 0;
  const std::int32_t* mnpex = int_array_at(iwa, "MNPEX", lpu, st);
  const double* tcoord = real_array_at(iwa, rwa, "TCOORD", lpu, st);
  const std::int32_t* nboun = int_array_at(iwa, "NBOUN", lpu, st);
  if (st != 0 || mnpex == nullptr || tcoord == nullptr || nboun == nullptr) {
    ierr = -1;
    return;
  }
  auto fault = [&](std::string_view message, int node, int option) {
    ERRNOD("CHKNOD", message, iwa, rwa, node, option, lpu);
    ierr = -1;
  };
  for (int j = 1; j <= n; ++j)
    if (mnpex[j - 1] == 0) return fault("*Illegal external node number*", j, 0);
  int count = 0, value = 0, ipos = 0, occ = 0;
  CHKOCC(mnpex, n, 1, count, value, ipos, -lpu, occ);
  if (occ != 0) return fault(" Multiple occurence of EXT. NODE NUMBER ", ipos, 0);
  const double not_given = sp(1.0e20);
  for (int j = 1; j <= n; ++j)
    for (int c = 0; c < 3; ++c)
      if (tcoord[3 * (j - 1) + c] > not_given) return fault("*Coordinate not specified*", j, 0);
  for (int j = 1; j <= n; ++j)
    for (int c = 0; c < 3; ++c)
      if (std::fabs(tcoord[3 * (j - 1) + c]) > 1.0e10)
        return fault("*Coordinate value exceed limit*", j, 100);
  for (int j = 1; j <= n; ++j)
    for (int k = 0; k < 6; ++k) {
      // Code 2 is a degree of freedom whose motion a prescribed-motion
      // record of the structure file gives (BNDISPL); the others are
      // free (0, 5), fixed (1) or retained (4).
      const int code = nboun[6 * (j - 1) + k];
      if (code != 0 && code != 1 && code != 2 && code != 4 && code != 5)
        return fault("*Illegal boundary condition*", j, 100);
    }
}

}  // namespace zanto
