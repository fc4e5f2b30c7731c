// Pitch and twist angles of the rotor-blade elements.
#pragma once

#include <cstdint>

namespace zanto {

// With mode 0 stores the initial pitch and twist angle of every blade
// element (MBLADE / MPMBLADE, TBLADE / MPTBLADE) from its axes in TROT,
// with the reference vector ref. ierr non-zero on failure.
void LOA_2050(const std::int32_t* mblade, const double* ref, const std::int32_t* mblade2,
              const std::int32_t* mpmblade, int nbladelm, double* tblade,
              const std::int32_t* mptblade, const double* trot, int mode, int mode2, int lpu,
              int& ierr);

}  // namespace zanto
