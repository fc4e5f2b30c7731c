// Midspan section forces and plastic displacements of the beams after a
// step, as the strain update and the coating check read them.
#pragma once

#include <cstdint>

namespace zanto {

// For every beam (type 15): TMIDFO (6 per element) the midspan section
// forces and TMIDPL (6 per element) the midspan plastic displacements. A
// beam with a midspan node (failure mode of magnitude 4 or more) takes both
// from words 79 to 84 and 529 to 534 of its extra record; any other beam,
// and one whose extra record is missing, gets plastic displacements 0 and the forces of the midspan shape function of
// the analysis (the beam-column solution for the sine/cosine shape, and for
// the combined shape above its axial-force level; else the cubic one).
// Elements of other types are left unchanged; nothing happens when the model
// has no beam arrays.
void Strain_UpdB15(std::int32_t* iwa, double* rwa);

}  // namespace zanto
