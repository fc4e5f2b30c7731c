// Rayleigh damping: the mass and stiffness factors of the damping matrix
// Alpha1 M + Alpha2 K from two damping ratios at two frequencies.
#pragma once

namespace zanto {

// With w = 2 pi f: Alpha1 = 2 w1 w2 (xi1 w2 - xi2 w1) / (w2^2 - w1^2),
// Alpha2 = 2 (xi2 w2 - xi1 w1) / (w2^2 - w1^2). The caller ensures f2 > f1.
// ierr: 0, or negative when the factors could not be computed.
void RAYCOF(double& Alpha1, double& Alpha2, double xi1, double xi2, double f1, double f2,
            int& ierr);

}  // namespace zanto
