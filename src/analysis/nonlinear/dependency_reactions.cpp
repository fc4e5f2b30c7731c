// Force increments at dependent degrees of freedom moved to their masters
// (see dependency_reactions.h).
#include "analysis/nonlinear/dependency_reactions.h"

#include <array>

#include "base/process_records.h"
#include "elements/beam/classic/section_interaction.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

void REACSL(const std::int32_t* mmceq, const std::int32_t* mnt, const std::int32_t* mpmceq,
            const std::int32_t* mtceq, const double* trot, const double* ttcc, double* dreac,
            int& ierr) {
  const int lpu = unitcm().LPU > 0 ? unitcm().LPU : kUnitPrint;
  const int nldp = sizcom().NLDP;
  const int nceq = sizcom().NCEQ;
  std::array<double, 12> v{};
  int iceq = 0;
  for (int j = 1; j <= nldp; ++j) {
    const std::int32_t* entry = mtceq + 8 * (j - 1);
    const int node = entry[0];
    v.fill(0.0);
    // Working on a copy leaves the node's own values in DREAC unrotated. Additions from earlier
    // entries are already included, so the order of entries matters when a master is itself
    // dependent.
    for (int i = 0; i < 6; ++i) v[static_cast<std::size_t>(i)] = dreac[6 * (node - 1) + i];
    if (mnt[node - 1] > 0) {
      int st = 0;
      const double* t = trot + 9 * (mnt[node - 1] - 1);
      RCTTRA(1, 0, v.data(), t, t, st);
      if (st != 0) {
        unit_write_line(lpu, "*** REACSL : ERROR RETURN FROM TGSV01 ***");
        ierr = -1;
        return;
      }
    }
    for (int flag = 3; flag <= 8; ++flag) {
      if (entry[flag - 1] == 0) continue;
      ++iceq;
      // Tested before MPMCEQ is read, so a surplus flag cannot index past the equations.
      if (iceq > nceq) {
        unit_write_line(lpu, "*** REACSL : ERROR IN NO OF CONSTRAINT EQUATIONS");
        unit_write_line(lpu, "    ICEQ =" + edit_i(iceq, 8));
        unit_write_line(lpu, "    NCEQ =" + edit_i(nceq, 8));
        ierr = -1;
        return;
      }
      const int first = mpmceq[iceq - 1];
      // An equation ends just before the next one starts, so MPMCEQ needs NCEQ + 1 entries. Starts
      // 1 and 4 give terms 1 to 3, with 2 and 3 as masters.
      const int last = mpmceq[iceq] - 1;
      // Dof 15 gives component 3; dof 12 gives 0, hence 6.
      int comp = mmceq[first - 1] % 6;
      if (comp == 0) comp = 6;
      const double f = v[static_cast<std::size_t>(comp - 1)];
      for (int t = first + 1; t <= last; ++t) dreac[mmceq[t - 1] - 1] += ttcc[t - 1] * f;
    }
  }
}

}  // namespace zanto
