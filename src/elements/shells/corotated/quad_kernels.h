// Local section kernels of the four-node corotated shell: the quadrilateral
// member of the triangle family, with a basic point and 2 x 2 Gauss points.
// Matrices are stored by rows.
#pragma once

#include "elements/shells/corotated/triangle_kernels.h"

namespace zanto {

// Arguments as k_shell3, with 24 degrees of freedom and five material
// points; the section material is cmat_and_stress.
void k_lin_quad(int commit, const ShellKernelParams& par, const double* xl, double t,
                int mat_code, const double* props, double* mat_state, double* stored_nm,
                double* stored_strains, const double* d, double* f, double* k, int thermal,
                double fe, double fy, double fexp, double temp);

// The same for the stiffened panel: section material stfpan_mat, 15 reals of
// material state per point.
void k_stfpan_quad(int commit, const ShellKernelParams& par, const double* xl, double t,
                   int mat_code, const double* props, double* mat_state, double* stored_nm,
                   double* stored_strains, const double* d, double* f, double* k, int thermal,
                   double fe, double fy, double fexp, double temp);

}  // namespace zanto
