// Reduction of the axial yield stress of a pipe element for the hoop stress
// of its internal pressure (von Mises condition).
#pragma once

#include <cstdint>

namespace zanto {

// For element IEL of geometry type 1 (a pipe: MGETYP(MELGEO(IEL)) = 1) the
// yield stress in the element's parameter record RELPA (slot 6 the yield
// stress, slot 7 its change in the step) is reduced for the hoop stress
// sh = p (D - t) / (2 t) of the internal pressure p, with D and t words 10
// and 11 of the section record SECTION. The pressure formula m is IPRSSW,
// less 10 when above 10, -20 - IPRSSW when below -20; m = 2 is the
// closed-end pipe, whose axial stress from the pressure is not counted.
//   MODE 0: p = PRESST(IEL); slot 6 becomes the reduced yield stress.
//   MODE 1: p = PRESST(IEL) + PRESSI(IEL); the reduced value of slot 6 plus
//           slot 7 replaces slot 7 as a change: slot 7 := reduced - slot 6.
// A pressure that exhausts the yield stress leaves 1e-6 times it (MODE 0)
// or slot 7 unchanged (MODE 1). Other geometry types are left alone. IERR
// is 0.
void DNTUPD(int iel, const std::int32_t* melgeo, const std::int32_t* mgetyp, int mode,
            const double* pressi, const double* presst, int iprssw, const double* section,
            double* relpa, int lpu, int& ierr);

// The same routine under the name the updates after an iteration use.
void PRESSY(int iel, const std::int32_t* melgeo, const std::int32_t* mgetyp, int mode,
            const double* pressi, const double* presst, int iprssw, const double* section,
            double* relpa, int lpu, int& ierr);

}  // namespace zanto
