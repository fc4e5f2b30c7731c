// Explanation of a failed equation solution (see solution_diagnostics.h).
#include "analysis/nonlinear/solution_diagnostics.h"

#include <cstdlib>
#include <string>

#include "base/error_reporter.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

void EQN2ND(int ieq, int& node, int& dof, int nnp, int ndof, const std::int32_t* meqn,
            const std::int32_t* madof, int& /*ierr*/) {
  node = 0;
  dof = 0;
  if (ieq <= 0) return;
  int p = 0;
  for (int k = 1; k <= ndof; ++k) {
    if (meqn[k - 1] == ieq) {
      p = k;
      break;
    }
  }
  if (p == 0) return;
  int n = 1;
  while (n < nnp && p >= madof[n]) ++n;
  node = n;
  dof = p - madof[n - 1] + 1;
}

void ERRSOL(int ieq, int nnp, int ndof, std::int32_t* meqn, std::int32_t* madof,
            std::int32_t* mnpex, std::int32_t* melex, std::int32_t* mnelnp, std::int32_t* melnp,
            int mxelnp, int lpu, int& ierr) {
  if (ieq == 0) return;
  int node = 0, dof = 0;
  EQN2ND(std::abs(ieq), node, dof, nnp, ndof, meqn, madof, ierr);
  if (node == 0 || dof == 0) return;
  if (ieq > 0) {
    ERRBOX("ERRSOL", "ZANTO", std::string(40, ' '), lpu);
    unit_write_line(lpu, "  Error in equation number                   : " + edit_i(ieq, 8));
  } else {
    unit_write_line(lpu, "  Negative Diagonal Term in Equation number  : " + edit_i(-ieq, 8));
  }
  const int count = mnelnp[node - 1];
  unit_write_line(lpu, "  Corresponding node number                  : " +
                           edit_i(mnpex[node - 1], 8));
  unit_write_line(lpu, "  Corresponding degree of freedom            : " + edit_i(dof, 8));
  unit_write_line(lpu, "  Number of element(s) connected to the node : " + edit_i(count, 8));
  unit_write_line(lpu, "  Element number(s) follows ");
  for (int k = 1; k <= count && k <= mxelnp; ++k) {
    const int iel = melnp[static_cast<std::ptrdiff_t>(node - 1) * mxelnp + (k - 1)];
    unit_write_line(lpu, "  Element " + edit_i(k, 5) + " : " + edit_i(melex[iel - 1], 8));
  }
}

}  // namespace zanto
