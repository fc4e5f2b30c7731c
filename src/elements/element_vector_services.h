// Small look-ups on element records that the element stiffness routines and
// the element updates share: an element's surface-impact data, its load type
// in a load case and the residual factor of a damaged element.
#pragma once

#include <cstdint>

namespace zanto {

// The surface-impact record of element IEL: WIDTH words per element in the
// integer table MTAB and in the real table RTAB. When integer word 1 of the
// element's record is positive, ITYPE := integer word 2 and R1, R3, R4 :=
// real words 1, 3 and 4; otherwise all four are 0 (also when the records are
// too short to hold four words).
void ELGTFV(int iel, int& itype, double& r1, double& r3, double& r4, int width,
            const std::int32_t* mtab, const double* rtab);

// The load type of element IEL in the load case whose external number is K:
// MLOTYP((k-1) NEL + IEL) for the position k of K among the NLDCS entries of
// MEXLOA; 0 when K is not among them.
int ELTABV(int iel, int k, const std::int32_t* mlotyp, const std::int32_t* mexloa, int nldcs,
           int nel);

// Residual factor of damage item ITEM (1 Young's modulus, 2 yield stress) of
// element IEL, WIDTH damage values per element in ELMDAMG: 1 - x with the
// damage x capped at 0.99, and 1 when x is below 1e-10. An item outside
// 1..WIDTH gives IERR -1 and the factor 1; IERR is 0 otherwise.
double RESFAC(int iel, int item, int width, const double* elmdamg, int lpu, int& ierr);

}  // namespace zanto
