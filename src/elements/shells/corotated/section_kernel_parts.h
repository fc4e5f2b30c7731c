// Parts shared by the triangle and quadrilateral section kernels of the
// corotated shells: the basic lumping matrices and the work at one material
// point. Local degrees of freedom are numbered from 0, six per node
// (u, v, w, theta_x, theta_y, theta_z); generalized strains and resultants
// are ordered (membrane x, y, xy, bending x, y, xy).
#pragma once

namespace zanto {

// A section material routine (cmat_and_stress or stfpan_mat).
using ShellSectionMaterial = void (*)(int, const double*, double*, double, const double*,
                                      const double*, const double*, const double*, const double*,
                                      const double*, double*, double*, double*, double, double);

// The lumping matrix L (6n x 6, by rows) of the basic part: the membrane
// lumping matrix in the rows of (u, v, theta_z) and columns 0-2, the bending
// lumping matrix in the rows of (w, theta_x, theta_y) and columns 3-5. Each
// node takes the previous and next node of the polygon; xl holds 3 reals per
// node (x, y, z; z is not read).
void shell_basic_lumping(int nnodes, const double* xl, double alpha, double* lmat);

// The section material at one point: strains e (6) against the point's
// stored strains and resultants; with commit on, the stored resultants and
// strains take the new values and state entry 1 takes entry 2. Then
// f += scale * B^T S and k += scale * B^T D B, B being 6 x ndof by rows.
void shell_point_response(ShellSectionMaterial material, int commit, int mat_code,
                          const double* props, double* state, double* stored_nm,
                          double* stored_strains, double t, const double* e, double fe, double fy,
                          const double* b, int ndof, double scale, double* f, double* k);

// The thermal membrane strain of the basic point, subtracted from the two
// normal strains of e: fexp * alpha * (temp - T0) + epsT0, T0 and epsT0 from
// entries 7 and 8 of the point's stored strains. Returns it.
double shell_thermal_strain(const double* props, const double* stored_strains, double fexp,
                            double temp, double* e);

}  // namespace zanto
