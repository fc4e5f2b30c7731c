// Corotated element frame of a 2-, 3- or 4-node element, local deformations
// relative to the element's rigid motion, and the rotation conversions
// (matrix, quaternion, rotation vector). 3 x 3 matrices are stored by rows;
// quaternions are (q0, q1, q2, q3) with q0 the scalar part.
#pragma once

namespace zanto {

// Dot product of length m, cross product c = a x b, and normalisation of a
// 3-vector by its length (returns the length it had).
double corot_dot(const double* a, const double* b, int m);
void corot_cross(const double* a, const double* b, double* c);
double corot_normalise(double* a);

// The matrix stored by rows as stored by columns (its transpose), n x m -> m x n.
void corot_swap_order(const double* a, int nrows, int ncols, double* at);

void rotmat_to_quat(const double* r, double* q);
void quat_to_rotmat(const double* q, double* r);
void rotvec_to_quat(const double* w, double* q);
void rotvec_to_rotmat(const double* w, double* r);
void rotmat_to_rotvec(const double* r, double* w);

// Frame and local deformations of an element of nnodes (2, 3 or 4) nodes.
// In: initial positions x0 (3n), translations u (3n), node rotation
// matrices t (9n), and for two nodes the reference vector vref (3).
// Out: current frame e (rows e1, e2, e3), local initial coordinates xl0
// (3n), local current coordinates xl (3n), local deformations d (6n: per
// node three translations and the local rotation vector) and, for two
// nodes, the local node vectors nodevec (6). Another node count, or a
// geometry without a frame (coincident nodes, collinear corners), ends the
// run.
void corot_data(int nnodes, const double* x0, const double* u, const double* t, const double* vref,
                double* e, double* xl0, double* xl, double* d, double* nodevec);

}  // namespace zanto
