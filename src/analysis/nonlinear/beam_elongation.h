// Late beam updates of a converged step: the axial part of the local
// displacements from the chord elongation, the local-buckling state of
// failed box-section beams, and the restriction of listed beams' hinges to
// the first hinge that formed.
#pragma once

#include <cstdint>

namespace zanto {

// ul(1) := 0 and ul(7) := current minus initial chord length of element iel
// (ul its 12 words); the other words are kept. An element without exactly
// two nodes stores "*** ERROR IN Update_UL_01         ***" through the
// message store and sets ierr = -1.
void Update_UL_01(int iel, const double* tcoord, const double* tcoord_0, const std::int32_t* mnpc,
                  const std::int32_t* mpmnpc, double* ul, int lpu, int& ierr);

// For every listed element k = 1..nhinglim of MHINLIM whose first hinge
// has formed (one hinge: end 1, end 2 or midspan), the hinges at the two
// other locations are barred in MELHIN, the list entry made negative, the
// restriction reported on the terminal and appended behind MHINLIM(nel+1),
// which counts them. It cannot fail.
void Hing_Lim01(int nhinglim, int nel, std::int32_t* melhin, const std::int32_t* mmfail,
                std::int32_t* mhinlim, const std::int32_t* melex, int lpu, int& ierr);

}  // namespace zanto
