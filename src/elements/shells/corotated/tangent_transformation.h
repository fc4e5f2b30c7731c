// Consistent tangent transformation of the corotated shell kernels: the
// change from rotation-vector to spin variables. 3 x 3 matrices are stored
// by rows.
#pragma once

namespace zanto {

// Inverse of the tangent operator of the rotation vector theta (3 x 3).
void tinv_rotvec(const double* theta, double* tinv);

// The moment term Kh (3 x 3) of a node with rotation vector theta and local
// moment m: the derivative of Ts^-T m with respect to theta, times Ts^-1.
void moment_stiffness(const double* theta, const double* m, double* kh);

// G (3 x 6n, by rows, row length 24): the derivative of the element frame's
// rotation (about e1, e2, e3) with respect to the local degrees of freedom,
// from the local current coordinates xl (3n) and, for two nodes, the local
// node vectors nodevec (6).
void gmat(int nnodes, const double* xl, const double* nodevec, double* g);

// The projector P = I - Pt - Psi G (6n x 6n, by rows, row length 24) that
// removes the element's rigid motion from local degrees of freedom. A node
// count other than 2, 3 or 4 ends the run.
void pmat_nonlin(int nnodes, const double* xl, const double* nodevec, double* p);

}  // namespace zanto
