// Pipe-flow rows built from given neighbours (see pipe_flow_rows.h).
#include "loads/hydro/pipe_flow_rows.h"

#include <algorithm>

namespace zanto {

namespace {

// The node of neighbour `other` that is not the shared node `at` (its first
// node unless that is the shared one); 0 without a neighbour.
int pipe_flow_far_node(int other, int at, const std::int32_t* mnpc, const std::int32_t* mpmnpc) {
  if (other < 1) return 0;
  const int p = mpmnpc[other - 1];
  const int first = mnpc[p - 1], second = mnpc[p];
  return first == at ? second : first;
}

}  // namespace

void PFlow_RecSet(int iel, int prev, int next, const std::int32_t* MNPC,
                  const std::int32_t* MPMNPC, const std::int32_t* /*MNPEX*/,
                  const std::int32_t* /*MELEX*/, double q0, double rho0, double D, int hist,
                  int s1, int s2, std::int32_t* irow, double* rrow, int MxFlowPr, int /*NEL*/,
                  int /*lpu*/, int& /*ierr*/) {
  std::fill(irow, irow + MxFlowPr, 0);
  std::fill(rrow, rrow + MxFlowPr, 0.0);
  const int p = MPMNPC[iel - 1];
  const int na = MNPC[p - 1], nb = MNPC[p];
  const std::int32_t ints[8] = {iel,
                                na,
                                nb,
                                pipe_flow_far_node(prev, na, MNPC, MPMNPC),
                                pipe_flow_far_node(next, nb, MNPC, MPMNPC),
                                hist,
                                s1,
                                s2};
  std::copy_n(ints, std::min(8, MxFlowPr), irow);
  const double reals[3] = {q0, rho0, 0.25 * 3.14159 * D * D};
  std::copy_n(reals, std::min(3, MxFlowPr), rrow);
}

}  // namespace zanto
