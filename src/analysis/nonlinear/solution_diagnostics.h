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
//   Nothing is printed when ieq is 0 or names no equation of MEQN. A zero
//   pivot (ieq > 0) opens with the boxed notice; a negative pivot (ieq < 0)
//   with the negative-diagonal line. ERRSOL does not fail.
void ERRSOL(int ieq, int nnp, int ndof, std::int32_t* meqn, std::int32_t* madof,
            std::int32_t* mnpex, std::int32_t* melex, std::int32_t* mnelnp, std::int32_t* melnp,
            int mxelnp, int lpu, int& ierr);

// The node (internal number) and degree of freedom (1-6) of equation ieq:
// the first dof of the ndof entries of MEQN that holds ieq, and the node
// whose dofs (MADOF) contain it. Both 0 when ieq is not positive or not
// found.
void EQN2ND(int ieq, int& node, int& dof, int nnp, int ndof, const std::int32_t* meqn,
            const std::int32_t* madof, int& ierr);

}  // namespace zanto
