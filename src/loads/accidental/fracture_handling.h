// Fracture handling: the free degrees of freedom of nodes whose elements
// have all fractured.
#pragma once

#include <cstdint>

namespace zanto {

// When run_switch is 1: every node whose connected elements (the mnelnp
// entries of its melnp row of mxelnp) are all marked in mfract, a node
// without elements included, gets a unit stiffness diagonal in tk on each
// free degree of freedom (nboun 0), at the place where the solver isolvr
// (1 skyline, 2 sparse; msol its control array) keeps the diagonal, and
// that equation's entries of dr, dr2, r, drno and rno and the node's values
// of reac and dreac are zeroed, so that the equations stay solvable.
//   unused1   not read
//   ierr   out: -1 when a free degree of freedom has no equation number
//          ("   fracture failed for node number " with its external number)
void FRSING(int nnp, int unused1, std::int32_t* mfract, std::int32_t* melnp,
            std::int32_t* mnelnp, int mxelnp, std::int32_t* mnpex, int isolvr,
            std::int32_t* madof, std::int32_t* meqn, std::int32_t* msol, double* tk, double* dr,
            double* dr2, double* r, double* drno, double* rno, double* reac, double* dreac,
            std::int32_t* nboun, int run_switch, int lpu, int& ierr);

}  // namespace zanto
