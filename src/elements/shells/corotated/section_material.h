// Section material of the corotated shell kernels: elastic or elastic-plastic
// response written directly in the six stress resultants of a shell section
// (Nx, Ny, Nxy, Mx, My, Mxy), with a quadratic yield function and
// piecewise-linear isotropic hardening.
#pragma once

namespace zanto {

// One material point of a shell section.
//   mat_code      1 linear elastic, 6 elastic-plastic
//   props         E, nu, yield stress, hardening modulus, -, -, eps1, sigma_u,
//                 eps_u, ... (entries counted from 1 as the material input)
//   state         point state: [0] plastic measure at the start of the step,
//                 [1] at the end (written by a plastic return), [2] the yield
//                 residual of the step
//   t             shell thickness
//   eps0, kap0    total membrane strains and curvatures at the start of the
//                 step (not read)
//   deps, dkap    membrane strain and curvature increments
//   n0, m0        resultants at the start of the step
//   d             out: 6 x 6 tangent, stored by columns
//   n, m          out: resultants at the end of the step
//   fe, fy        factors on E and on the strength (codes other than 1)
// A material code outside the list writes "Illegal material in
// cmat_and_stress" on standard output and ends the run with status 1.
void cmat_and_stress(int mat_code, const double* props, double* state, double t,
                     const double* eps0, const double* kap0, const double* deps,
                     const double* dkap, const double* n0, const double* m0, double* d,
                     double* n, double* m, double fe, double fy);

// The same for the stiffened-panel shell, with material code 16 besides 1 and
// 6: elastic-plastic with the moments reduced near and at yield by the factor
// props[13] (entry 14).
void stfpan_mat(int mat_code, const double* props, double* state, double t, const double* eps0,
                const double* kap0, const double* deps, const double* dkap, const double* n0,
                const double* m0, double* d, double* n, double* m, double fe, double fy);

}  // namespace zanto
