// Coefficients of the linear dependencies (a slave node tied to the end
// nodes of a master element) from the current coordinates and element axes.
#pragma once

#include <cstdint>

namespace zanto {

// For each of the NLDP dependencies (MTCEQ: 8 words each, slave node,
// master element, one flag per slave dof) the constraint equations of the
// flagged dofs get, from position MPMCEQ(c) of TTCC on, the constant term 0
// and one coefficient per free dof (NBOUN code neither 1 nor 3) of the
// master's first and second node: the interpolation along the element of
// the master dofs turned into the element axes (TROT), with the eccentric
// ends' offset operators (ECC through MELECC, 9 words an entry) and, for
// flags of 1 on dofs 2 and 3, the coupling with the element's torsion.
// RELPA and MEXECC are not read. IERR 0, or -1 for a master element of zero
// length or a position outside 1..NMMCEQ (processing stops there).
void LIDPFC(const std::int32_t* mpmceq, const std::int32_t* mtceq, const std::int32_t* nboun,
            const std::int32_t* melecc, const std::int32_t* mnpc, const double* tcoord,
            const double* ecc, const double* relpa, const double* trot, double* ttcc,
            const std::int32_t* mexecc, const std::int32_t* mpmnpc, int nldp, int nmmceq,
            int& ierr);

}  // namespace zanto
