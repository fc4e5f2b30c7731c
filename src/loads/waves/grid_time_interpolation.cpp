// Node kinematics of a grid wave file interpolated in time.
#include <cstddef>

#include "loads/waves/grid_wave_kinematics.h"
#include "loads/waves/wave_data_routines.h"

namespace zanto {

// Gives a node's three components between time steps i1 and i2, weighted 1 - r and r; kind 1 hands
// the work to GWF_KinAtPt, and another kind leaves result untouched.
void GWF_TimInt(int i1, int i2, double r, int kind, const double* corners, const double* local,
                const double* V, int nx, int ny, int nz, int i, int j, int k, double* result) {
  if (kind == 0) {
    const std::ptrdiff_t nodes = static_cast<std::ptrdiff_t>(nx) * ny * nz;
    // The first index runs fastest: with nx = 4 and ny = 3, node (2, 3, 1) is number 1 + 4 * 2 =
    // 9, counted from 0.
    const std::ptrdiff_t node = (i - 1) + static_cast<std::ptrdiff_t>(nx) * ((j - 1) +
                                static_cast<std::ptrdiff_t>(ny) * (k - 1));
    for (int c = 0; c < 3; ++c) {
      result[c] = (1.0 - r) * V[3 * (node + nodes * (i1 - 1)) + c] + r * V[3 * (node + nodes * (i2 - 1)) + c];
    }
  } else if (kind == 1) {
    GWF_KinAtPt(i1, i2, r, 0, corners, local, V, nx, ny, nz, i, j, k, result);
  }
}

}  // namespace zanto
