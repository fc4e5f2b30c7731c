// Lumped soil springs (see lumped_soil_springs.h).
#include "soil/lumped_soil_springs.h"

#include <cstddef>

#include "base/views.h"
#include "input/keyword_records.h"
#include "numerics/spring_curves.h"

namespace zanto {

// Turns spring elements into lumped soil springs in three passes that share the row addressing of
// tmapa and the flags array. The first pass changes element types by melmod, the second checks the
// material of each lumped spring and flags the curve materials it refers to, and the third gives
// the flagged curves their soil data through Spr2Soil. The passes must run in this order, because
// the check goes by the new types and the conversion by the flags. The first error ends the
// routine, with earlier changes left in place.
void ELM_0100(int nel, const std::int32_t* melmod, std::int32_t* meltyp, int npile, double* tmapa,
              int mxmapr, const std::int32_t* melmat, int nma, const std::int32_t* matyp,
              const std::int32_t* melex, std::int32_t* flags, int lpu, int& ierr) {
  for (int j = 0; j < nma; ++j) flags[j] = 0;
  bool changed = false;
  for (int e = 0; e < nel; ++e) {
    if (melmod[e] != 8) continue;
    if (meltyp[e] == 18) {
      meltyp[e] = 485;
      changed = true;
    } else if (meltyp[e] == 15) {
      meltyp[e] = 497;
      changed = true;
    }
  }
  // Without a changed element the routine ends here with flags all zero, so no material is
  // checked.
  if (!changed) return;
  auto row = [&](int j) { return tmapa + static_cast<std::ptrdiff_t>(j - 1) * mxmapr; };
  for (int e = 1; e <= nel; ++e) {
    if (meltyp[e - 1] != 485 && meltyp[e - 1] != 497) continue;
    const int j = melmat[e - 1];
    const bool spring = j >= 1 && j <= nma && matyp[j - 1] == 3;
    if (!spring || nint(row(j)[1]) != nint(row(j)[2])) {
      write_line(lpu, detail_i10("   Illegal Material for LumpSpring elem. : ", melex[e - 1]));
      --ierr;
      return;
    }
    // Offsets 1 and 3 are entries 2 and 4. Entry 3 needs no flag of its own, since it was just
    // found equal to entry 2.
    for (int k : {1, 3}) {
      const int r = nint(row(j)[k]);
      if (r >= 1 && r <= nma) flags[r - 1] = 1;
    }
  }
  if (npile > 0) return;
  for (int j = 1; j <= nma; ++j) {
    // A flagged material that is not of type 2 is passed over without a message.
    if (flags[j - 1] == 0 || matyp[j - 1] != 2) continue;
    double* t = row(j);
    const int p = nint(t[7]);
    int se = 0;
    // A curve that does not fit its row has no room for soil data.
    if (p < 0 || 2 * p + 8 > mxmapr) {
      write_line(lpu, "*** Error in ELM_0100 ***");
      --ierr;
      return;
    }
    // With p = 5 the curve fills offsets 8 to 17, so the soil data start at offset 18, which is
    // entry 19 = 2 * 5 + 9.
    t[6] = 2 * p + 9;
    // The soil data go behind the curve: entries 2p + 9 .. MXMAPR.
    Spr2Soil(p, t + 8, t + 2 * p + 8, mxmapr - 2 * p - 8, lpu, se);
    if (se != 0) {
      write_line(lpu, "*** Error in ELM_0100 ***");
      --ierr;
      return;
    }
  }
}

}  // namespace zanto
