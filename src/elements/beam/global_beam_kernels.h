// The element kernels of beam model 10, whose stiffness is formed directly
// in global axes. Their computations are not part of this build: they keep
// their interfaces and failure rules and report through the message store
// (unit lpu), not through print lines.
#pragma once

#include <cstdint>

namespace zanto {

// Initiation kernel. ctrl: the 10-word control block; x: node 1 then node 2
// coordinates (6); rot: the element frame (9); ecc1, ecc2: the end offsets
// (3 each); mat: the first 5 material values. Fails (ierr -1, "*** ERROR IN
// ELM_3001 ***" stored) when check is not 0; otherwise returns without any
// other effect.
void ELM_3001(int iel, int phase, int check, std::int32_t* ctrl, double length, const double* x,
              const double* rot, const double* ecc1, const double* ecc2, const double* mat,
              double* work, int lpu, int& ierr);

// Stiffness kernel. u: the nodal displacements (12); rot: the nodal
// rotation matrices of both nodes (18); sk: the 12 x 12 stiffness; fe: the
// element force vector. A phase code other than 1 or 3 fails with "***
// ERROR IN ELM_3002 ***"; phases 1 and 3 fail with "ELM_3002 is not
// available in this build", since the kernel's stiffness is not part of
// this build (a zero matrix delivered as success would let a model-10 beam
// carry nothing). Both store the line and set ierr to -1.
void ELM_3002(int iel, int phase, int code, const std::int32_t* ctrl, int ndofn, int ndofe,
              const double* u, const double* rot, double* sk, double* fe, double* work, int lpu,
              int& ierr);

}  // namespace zanto
