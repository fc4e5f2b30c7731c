// The six load components that the acceleration of a rigid-body rotation
// puts on a nodal mass. alpha, omega, x, x0: three reals; fac, out: six
// reals (fac the nodal masses, translational then rotational).
#pragma once

namespace zanto {

// Angular acceleration alpha about x0: out(1..3) = fac(1..3) * (alpha x r)
// with r = x - x0, out(4..6) = fac(4..6) * alpha.
void Acc_Cross(const double* alpha, const double* x, const double* x0, const double* fac,
               double* out);

// Rotation at the rate omega about an axis through x0: out(1) = fac(1) rx
// (wy^2 + wz^2), out(2) = fac(2) ry (wx^2 + wz^2), out(3) = fac(3) rz (wx^2 +
// wy^2), out(4..6) = 0. The coupling terms of a skew axis are left out.
void Acc_Centr(const double* omega, const double* x, const double* x0, const double* fac,
               double* out);

}  // namespace zanto
