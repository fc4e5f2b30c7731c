// Pipe-flow rows of one pipe element: MELFLOW (integers) and FLOWDATA
// (reals), MxFlowPr words each.
//   integer row: element, its first node, its second node, the far node of
//                the neighbour at the first node (0: none), the far node of
//                the neighbour at the second node (0: none), the history,
//                the second history, the node set
//   real row:    the two flow values, the flow area 0.25 * 3.14159 * D^2
#pragma once

#include <cstdint>

namespace zanto {

// The rows of element iel with the neighbours prev (at its first node) and
// next (at its second node), 0 for none; the far node of a neighbour is the
// neighbour's node that is not the shared node. Both rows are zeroed first.
void PFlow_RecSet(int iel, int prev, int next, const std::int32_t* MNPC,
                  const std::int32_t* MPMNPC, const std::int32_t* MNPEX,
                  const std::int32_t* MELEX, double q0, double rho0, double D, int hist, int s1,
                  int s2, std::int32_t* irow, double* rrow, int MxFlowPr, int NEL, int lpu,
                  int& ierr);

// As PFlow_RecSet with the neighbours found by a search over the elements
// that share each end node. Status -1 on failure.
void PFlow_RecFind(int iel, const std::int32_t* MNPC, const std::int32_t* MPMNPC, double q0,
                   double rho0, double D, int hist, int s1, int s2, std::int32_t* irow,
                   double* rrow, int MxFlowPr, int NEL, const std::int32_t* MELMAT, int lpu,
                   int& ierr);

}  // namespace zanto
