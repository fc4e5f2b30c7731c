// Local stiffness of the two-node codes of the corotated kernel: a straight
// beam along local x, 12 x 12, degrees of freedom (ux, uy, uz, thx, thy, thz)
// of node 1 then node 2. Section constants sec[0..5]: axial area, shear area
// and shear area for bending in the local x-y and x-z planes, torsion
// constant, second moments for bending in the x-z and x-y planes.
#pragma once

namespace zanto {

// Code 20: the linear beam; a negative shear area makes the bending in its
// plane shear-flexible with that area's magnitude, a non-negative one leaves
// it Euler-Bernoulli. e Young's modulus, g shear modulus, length the initial
// length. k (144 reals) is zeroed first.
void k_beam_lin(double e, double g, const double* sec, double length, double* k);

// Code 21: the shear-flexible beam with one-point shear integration.
void k_beam_red(double e, double g, const double* sec, double length, double* k);

}  // namespace zanto
