// Local section kernels of the three-node corotated shell: a membrane with
// drilling rotations and a plate in bending, each a basic (constant strain)
// part plus a higher-order part. Matrices are stored by rows.
#pragma once

namespace zanto {

// The fixed parameter set of an element family, built by the corotated
// kernel on every call and read by the local kernels.
struct ShellKernelParams {
  int lead[3];             // not read by the kernels
  int bending_variant;     // basic-bending variant
  double bending_real;     // not read
  int bending_selector;    // higher-order bending (read by the triangles)
  double beta_b;           // higher-order bending factor
  int drilling_int;        // not read
  double alpha_b;          // drilling parameter
  int membrane_mean;       // not read: the quad's Bm always loses its element mean
  double beta_m;           // higher-order membrane factor
};

// Triangle with the section material cmat_and_stress at four material points
// (the basic point and three integration points).
//   commit        non-zero: write the new section state into mat_state,
//                 stored_nm and stored_strains
//   xl            local initial coordinates, 3 per node
//   mat_state     5 reals per point; stored_nm 6 per point (N, M);
//   stored_strains 8 per point (strains, curvatures; point 0 then the
//                 temperature and the thermal strain at the last commit)
//   d             local deformation vector (18)
//   f, k          out: local force (18) and stiffness (18 x 18, by rows)
//   thermal       non-zero: a thermal membrane strain is subtracted
//   fe, fy, fexp  factors on E, on the strength, on the expansion coefficient
//   temp          element temperature
void k_shell3(int commit, const ShellKernelParams& par, const double* xl, double t,
              int mat_code, const double* props, double* mat_state, double* stored_nm,
              double* stored_strains, const double* d, double* f, double* k, int thermal,
              double fe, double fy, double fexp, double temp);

// Linear-elastic triangle: stiffness (18 x 18, by rows) from the membrane
// matrix dm and the bending matrix db (3 x 3 each, by rows).
void k_shell3_lin(const ShellKernelParams& par, const double* xl, const double* dm,
                  const double* db, double* k);

}  // namespace zanto
