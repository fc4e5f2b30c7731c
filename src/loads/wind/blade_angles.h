// Pitch and twist angles of the rotor-blade elements.
#pragma once

#include <cstdint>

namespace zanto {

// The twist between every blade element (MBLADE / MPMBLADE, nbladelm
// entries) and its pitch element, as the difference of the angles of the
// reference vector ref in their cross-sections (axes from TROT): mode 0
// (set-up) stores it in word 92 of the element's TBLADE record, mode 1 (each
// wind evaluation) in word 93; word 94 holds the change since the set-up
// and word 96 the section rotation (word 94 less word 95). With iwingrot 1
// the rotated section is formed as a check. Failure (another mode, a failed
// transformation): "*** ERROR IN LOA_2050 ***" in the message store, ierr -1.
void LOA_2050(const double* ref, const std::int32_t* mblade, const std::int32_t* mpmblade,
              int nbladelm, double* tblade, const std::int32_t* mptblade, const double* trot,
              int mode, int iwingrot, int lpu, int& ierr);

}  // namespace zanto
