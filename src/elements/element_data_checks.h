// The checks of the element data during input processing: external
// numbers, eccentricity references, and for every element of the element
// classes its material type, geometry, local coordinate reference and length
// (CHKELM, right after the node check); the re-check of the beams once all
// element options are known, and the shape of four-node plates and shells
// (ChkElm2, ChkElm3).
#pragma once

#include <cstdint>

namespace zanto {

// The element check of elements 1..n (ntrans node transformations bound the
// references of springs to ground). Empty eccentricities (all three offsets
// below 1e-20) are cleared in MELECC and hinges at eccentric beam ends are
// removed first; these changes stay. The first fault: ERRELM under
// "CHKELM" and ierr -1; a failed look-up or length ends it with -1 and no
// report.
void CHKELM(std::int32_t* iwa, double* rwa, int n, int ntrans, int lpu, int& ierr);

// Unique external element numbers, and every beam of model code 0 of
// material type 1 or 3; then ChkElm3. Faults are reported under "CHKEL2";
// ierr -1.
void ChkElm2(std::int32_t* iwa, double* rwa, int lpu, int& ierr);

// Every four-node plate (type 9) or shell (type 24) must have a sound shape
// (MSC_0060); each bad one is reported under "CHKEL3" with " Illegal Shaped
// Quad", then "*** ERROR IN ChkElm3      ***" and ierr -1.
void ChkElm3(std::int32_t* iwa, double* rwa, int lpu, int& ierr);

}  // namespace zanto
