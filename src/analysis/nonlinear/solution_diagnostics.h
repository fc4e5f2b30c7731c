// Explanation of a failed equation solution.
#pragma once

#include <cstdint>

namespace zanto {

// Prints the node, degree of freedom and connected elements of the failing
// equation on lpu.
//   ieq      failing equation number (negative for a negative pivot)
//   nnp      number of nodes; ndof  6 * nnp
//   meqn, madof, mnpex, melex, mnelnp, melnp   model tables MEQN, MADOF,
//            MNPEX, MELEX, MNELNP, MELNP
//   mxelnp   maximum number of elements per node
//   ierr     status
void ERRSOL(int ieq, int nnp, int ndof, std::int32_t* meqn, std::int32_t* madof,
            std::int32_t* mnpex, std::int32_t* melex, std::int32_t* mnelnp, std::int32_t* melnp,
            int mxelnp, int lpu, int& ierr);

}  // namespace zanto
