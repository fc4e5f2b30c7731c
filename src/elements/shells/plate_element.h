// The membrane plate element (type 9): the handler PLATE is declared with
// the other classic shell routines in classic_shells.h; these are its two
// steps that other code may reach directly.
#pragma once

#include <cstdint>

namespace zanto {

// Turns the element's nodal pressures (the four DLOADI values of the
// current block, positive along the element normal) into nodal loads: each
// corner gets a quarter of the mean pressure times the area along the
// element normal t (rows: element axes), added to CLOADI of its node; the
// element's DLOADI values are then cleared, so a pressure is given once.
// x and y are the corners in the element plane. ierr -1 after
// "*** ERROR IN PLTRNS ***" when the arrays are missing.
void PLTRNS(std::int32_t* iwa, double* rwa, int iel, const double* t, const double* x,
            const double* y, int lpu, int& ierr);

// The element's force increment of the step from the displacement
// increments DU: the local membrane increments go to DUL, the element
// forces less the element load vector to TDFLE (six per corner, element
// axes) and, in global axes, to DREAC of the four nodes. ierr negative on
// failure.
void PLAT05(std::int32_t* iwa, double* rwa, int iel, int lpu, int& ierr);

}  // namespace zanto
