// Rigid-body rotation loads on nodal masses.
#include "loads/rigid_body_accelerations.h"

namespace zanto {

void Acc_Cross(const double* alpha, const double* x, const double* x0, const double* fac,
               double* out) {
  const double r[3] = {x[0] - x0[0], x[1] - x0[1], x[2] - x0[2]};
  out[0] = fac[0] * (alpha[1] * r[2] - alpha[2] * r[1]);
  out[1] = fac[1] * (alpha[2] * r[0] - alpha[0] * r[2]);
  out[2] = fac[2] * (alpha[0] * r[1] - alpha[1] * r[0]);
  for (int k = 0; k < 3; ++k) out[3 + k] = fac[3 + k] * alpha[k];
}

void Acc_Centr(const double* omega, const double* x, const double* x0, const double* fac,
               double* out) {
  const double w2[3] = {omega[0] * omega[0], omega[1] * omega[1], omega[2] * omega[2]};
  out[0] = fac[0] * (x[0] - x0[0]) * (w2[1] + w2[2]);
  out[1] = fac[1] * (x[1] - x0[1]) * (w2[0] + w2[2]);
  out[2] = fac[2] * (x[2] - x0[2]) * (w2[0] + w2[1]);
  out[3] = out[4] = out[5] = 0.0;
}

}  // namespace zanto
