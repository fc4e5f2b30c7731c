// The supported nodes of the model and the point about which their
// reactions are summed.
#pragma once

#include <cstdint>

namespace zanto {

// A node counts as supported when it has at least one element (MNELNP > 0)
// and one of its six boundary codes (NBOUN) is 1, 2 or 5. count := their
// number.
//   mode 0: their coordinates (TCOORD, three reals a node) are added to
//           point; with count > 1 the sum is divided by count (the caller
//           clears point first, so that it becomes the centroid; with
//           count 0 it stays as given).
//   mode 1: REACNP(1..4, c) := (node, x - x0, y - y0, z - z0) for the c-th
//           supported node, (x0, y0, z0) = point.
// No failure: lpu and ierr are accepted and left untouched.
void Reac_Nodes(int nnp, const std::int32_t* nboun, int& count, double* reacnp,
                const double* tcoord, int mode, double* point, const std::int32_t* mnelnp,
                int lpu, int& ierr);

}  // namespace zanto
