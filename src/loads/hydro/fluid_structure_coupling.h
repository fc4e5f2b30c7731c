// Fluid-structure coupling: the step-end exchange with the fluid solver.
#pragma once

#include <cstdint>

namespace zanto {

// Writes the structure displacements for the fluid solver.
//   w       the coupling load record (the IPFSI-th real of WALOPR on)
//   u, du   displacements and their increments
//   tnrot   coupling orientations (TNROT from its real 9 * NNP + 1 on)
//   mstru   the named-parameter store MSTRU
//   ierr    out: nonzero on failure
void FSID00(double* w, double* u, double* du, double* tnrot, std::int32_t* mstru, int lpu,
            int& ierr);

}  // namespace zanto
