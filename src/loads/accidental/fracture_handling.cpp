/*
 * Keeps the equation system solvable once a node has lost its last intact element. It scans the
 * nodes, skips those with an unfractured element, and for the free directions of the others turns
 * the equation into a unit diagonal with zero vector entries. The equation number from SEGVAL
 * leads to the diagonal's place, which depends on the solver.
 */
#include "loads/accidental/fracture_handling.h"

#include <cstddef>

#include "base/process_records.h"
#include "data/pointer_lists.h"
#include "linalg/solver_interface.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

void FRSING(int nnp, int, std::int32_t* mfract, std::int32_t* melnp, std::int32_t* mnelnp,
            int mxelnp, std::int32_t* mnpex, int isolvr, std::int32_t* madof, std::int32_t* meqn,
            std::int32_t* msol, double* tk, double* dr, double* dr2, double* r, double* drno,
            double* rno, double* reac, double* dreac, std::int32_t* nboun, int run_switch,
            int lpu, int& ierr) {
  ierr = 0;
  if (run_switch != 1) return;
  const int ntk = sizcom().NTK;
  const int neq = sizcom().NEQ;
  for (int node = 1; node <= nnp; ++node) {
    const std::ptrdiff_t row = std::ptrdiff_t(mxelnp) * (node - 1);
    const int n = mnelnp[node - 1];
    bool all = true;
    for (int j = 0; j < n && all; ++j) all = mfract[melnp[row + j] - 1] != 0;
    if (!all) continue;
    for (int d = 1; d <= 6; ++d) {
      const std::ptrdiff_t v = 6 * std::ptrdiff_t(node - 1) + (d - 1);
      if (nboun[v] != 0) continue;
      // The diagonal where the solver in use keeps it.
      const int eq = SEGVAL(node, d, madof, meqn);
      const std::int64_t pos = eq > 0 ? system_diagonal_position(isolvr, msol, neq, eq) : 0;
      // Positions count from 1, and an ntk of 0 or less switches the upper bound off. Nodes
      // handled before a failure keep their changes.
      if (eq <= 0 || pos < 1 || (ntk > 0 && pos > ntk)) {
        unit_write_line(lpu, "   Updating stiffnes matrix due to element   ");
        unit_write_line(lpu, "   fracture failed for node number " + edit_i(mnpex[node - 1], 8));
        ierr = -1;
        return;
      }
      tk[pos - 1] = 1.0;
      dr[eq - 1] = dr2[eq - 1] = r[eq - 1] = drno[eq - 1] = rno[eq - 1] = 0.0;
      reac[v] = dreac[v] = 0.0;
    }
  }
}

}  // namespace zanto
