// The energy kernels of the six-node triangular shell (element type 25,
// model code 2): the corners carry the translations, the midside nodes the
// rotations. The strain energy is written in the plane of the reference
// triangle: constant membrane strains with the quadratic terms of the
// normal deflection, and the constant curvature of Morley's triangle.
// TriSh13a returns its gradient, TriSh13k its second derivatives, both over
// the 36 element freedoms (six nodes, six freedoms each) in global axes.
//
// x0: reference coordinates of the six nodes (18 reals; only the corners
// are read); ue: the element displacements (36 reals; only the corner
// translations and the midside rotations are read). The midside slope of
// edge k is the rotation component along the counter-clockwise edge
// tangent, so a rotation vector taken from a deflection field w (about x:
// w,y; about y: -w,x) gives the inward normal slope of that field.
#pragma once

namespace zanto {

// Tangent stiffness, 36 x 36 by columns.
void TriSh13k(const double* x0, double e_mod, double nu, double t, const double* ue, double* k);
// Internal force, 36 reals.
void TriSh13a(const double* x0, double e_mod, double nu, double t, const double* ue, double* f);

}  // namespace zanto
