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

}  // namespace zanto
