// Unloading test and plastic displacement increments of the nonlinear
// springs (types 48, 49 and 491) during the elastic-unloading pass.
//
// The spring's material record in TMAPA (MXMAPR reals per material): word k
// (k = 1..6) the curve number of degree of freedom k (a whole number held in
// a real; 0 no curve), word 20 + k the elastic stiffness of degree of
// freedom k. A curve is a material record of its own: word 8 its type, its
// data from word 9. ELHIST holds 4 reals per degree of freedom of the
// spring from MPELHI(IEL); the first of them is the curve state (its whole
// part the state number).
#pragma once

#include <cstdint>

namespace zanto {

// answer := 1 when any of the six curves of spring IEL unloads under the
// increment, else 0; at ITER above 0 answer 0 without looking at the
// curves. ul and dul are the element's 12 local totals and increments. The
// relative quantities are X = UL(k+6) - UL(k), D = DUL(k+6) - DUL(k) for the
// two-node types and X = UL(k), D = DUL(k) for type 48; D is multiplied by
// drmin. A failing curve routine or another type prints
// "*** SPUNLO : INCORRECT EL-TYP OR MAT-TYP *** " and sets ierr -1.
void SPUNLO(int iel, int& answer, const std::int32_t* melmat, const double* tmapa, int mxmapr,
            double* elhist, const std::int32_t* mpelhi, const double* ul, const double* dul,
            int type, double drmin, int iter, int lpu, int& ierr);

// 1 when isoilunl is -1 and word 1 of element IEL's two words in MEL2PI is
// positive (a pile-soil spring); else 0.
int PILUNL(int iel, const std::int32_t* mel2pi, int isoilunl);

// Plastic displacement increments dupl (the element's 12 values) of spring
// IEL from its displacement increments dul and force increments dfle
// (TDFLE) for every degree of freedom with a curve and an elastic stiffness
// of magnitude 1e-20 or more; other degrees of freedom are left as they
// are. ierr is not changed (kept for the callers' error path).
void SPRPLA(int iel, const std::int32_t* melmat, const double* tmapa, const double* dfle,
            int mxmapr, const double* elhist, const std::int32_t* mpelhi, const double* dul,
            double* dupl, int type, int lpu, int& ierr);

}  // namespace zanto
