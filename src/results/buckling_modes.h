// The buckling-mode imperfection: the structure's nodes moved by a scaled
// buckling mode of its first tangent stiffness.
#pragma once

#include <cstdint>

namespace zanto {

// Computes the lowest eigenmodes of the tangent stiffness TK (Bifurc2), adds
// mode IBUCMODE times BUCFAC (the mode normalised so that its largest
// component is 1; its three translations per node) to the node coordinates
// TCOORD, stores them on the results file (key 0), writes the
// updated-coordinates model file, initiates the elements at the new
// geometry and assembles the stiffness again. A mode number outside 1 to
// the number of modes found is refused. ierr: 0 or -1.
void BuckMode(std::int32_t* iwa, double* rwa, int lpu, int& ierr);

}  // namespace zanto
