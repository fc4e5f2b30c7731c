// The corotated shell kernel.
#include "elements/shells/corotated/kernel_entries.h"

#include "elements/shells/corotated/beam_kernels.h"
#include "elements/shells/corotated/corotated_frame.h"
#include "elements/shells/corotated/kernel_services.h"
#include "elements/shells/corotated/quad_kernels.h"
#include "elements/shells/corotated/tangent_transformation.h"
#include "elements/shells/corotated/triangle_kernels.h"
#include "platform/process.h"
#include "platform/units.h"

namespace zanto {
namespace {

// The quadrilateral kernel takes the square roots of beta_m and beta_b and passes alpha_b to the
// basic lumping, so neither beta may be negative.
constexpr ShellKernelParams kQuadParams = {{1, 2, 1}, 2, 0.0, 1, 1.3, 1, 1.5, 1, 1.0};
constexpr ShellKernelParams kTriangleParams = {{1, 2, 0}, 2, 0.0, 3, 1.0, 1, 1.5, 1, 0.5};

// Node count of an element code with the material code, 0 for a code that
// forms no stiffness. Codes 32 to 39 name three-node variants that no local
// kernel serves (and 31 serves only the linear-elastic material); their
// matrices would be whatever the caller's arrays held, so they are refused
// like unknown codes.
int kernel_entry_nodes(int elcode, int matcode) {
  switch (elcode) {
    case 20:
    case 21:
      return 2;
    case 30:
      return 3;
    case 31:
      // The local branch for code 31 builds its elastic matrix with material code 1 fixed, so any
      // other material has to be turned away here.
      return matcode == 1 ? 3 : 0;
    case 40:
      return 4;
    default:
      return 0;
  }
}

// y = A x for A (nd x nd, by rows).
void kernel_entry_matvec(const double* a, const double* x, int nd, double* y) {
  // y must not overlap x, because y[i] is stored while later rows still read all of x.
  for (int i = 0; i < nd; ++i) {
    double s = 0.0;
    for (int j = 0; j < nd; ++j) s += a[nd * i + j] * x[j];
    y[i] = s;
  }
}

// Both entry points run through here. The motion is split into a frame and local deformations d, a
// local kernel gives fl and kl, and these are turned to spin variables, projected, and carried to
// global axes and then to each node's own connection. f and k are first written at the projection
// step and changed in place after it.
void kernel_entry_run(bool stiffened, int commit, int elcode, int matcode, const int* ecc_flags,
                      const int* trans_flags, const double* matprops, const double* secdata,
                      const double* refvec, const double* x0, const double* offsets,
                      const double* u, const double* t, const double* const* nodesys,
                      double* frame, double* mat_state, double* stored_nm,
                      double* stored_strains, double* f, double* k, int thermal, double efac,
                      double yfac, double alphafac, const double* temps) {
  const int n = kernel_entry_nodes(elcode, matcode);
  // The refusal comes before any output or section state is touched. The switch below depends on
  // it, since its default branch treats every code left over as the quadrilateral.
  if (n == 0) {
    unit_write_line(kUnitStdErr, stiffened ? "**** Wrong element type in StfPan_00  ****"
                                           : "**** Wrong element type in corElement ****");
    stop_run(1);
  }
  const int nd = 6 * n;

  // Frame and local deformations.
  double xl0[12], xl[12], d[24], nodevec[6] = {};
  // xl0 goes to the local kernels and xl to the projection, so the two must not be swapped. The
  // arrays are sized for four nodes; smaller elements use the leading part.
  corot_data(n, x0, u, t, refvec, frame, xl0, xl, d, nodevec);

  // Local stiffness and force.
  double kl[24 * 24], fl[24];
  switch (elcode) {
    case 20:
    case 21: {
      // This is the element length only if the local x axis runs from the first node to the
      // second.
      const double length = xl0[3] - xl0[0];
      if (elcode == 20)
        k_beam_lin(matprops[0], matprops[1], secdata, length, kl);
      else
        k_beam_red(matprops[0], matprops[1], secdata, length, kl);
      // The beams are linear in d: the force is just kl times d, and commit, the stored state and
      // the thermal arguments play no part.
      kernel_entry_matvec(kl, d, nd, fl);
      break;
    }
    case 30: {
      // The mean is formed even with thermal off, so temps must hold a value for each node of the
      // element.
      const double temp = (temps[0] + temps[1] + temps[2]) * (1.0 / 3.0);
      k_shell3(commit, kTriangleParams, xl0, secdata[0], matcode, matprops, mat_state, stored_nm,
               stored_strains, d, fl, kl, thermal, efac, yfac, alphafac, temp);
      break;
    }
    case 31: {
      double cps[9], dm[9], db[9];
      get2D_Cmat(1, matprops, cps);
      const double th = secdata[0];
      for (int i = 0; i < 9; ++i) {
        dm[i] = th * cps[i];
        // Integrating z squared through the thickness gives th^3/12. With th = 0.2 the membrane
        // factor is 0.2 and the bending factor 0.008/12, about 0.00067.
        db[i] = th * th * th / 12.0 * cps[i];
      }
      k_shell3_lin(kTriangleParams, xl0, dm, db, kl);
      kernel_entry_matvec(kl, d, nd, fl);
      break;
    }
    default: {
      const double temp = (temps[0] + temps[1] + temps[2] + temps[3]) * 0.25;
      if (stiffened)
        k_stfpan_quad(commit, kQuadParams, xl0, secdata[0], matcode, matprops, mat_state,
                      stored_nm, stored_strains, d, fl, kl, thermal, efac, yfac, alphafac, temp);
      else
        k_lin_quad(commit, kQuadParams, xl0, secdata[0], matcode, matprops, mat_state, stored_nm,
                   stored_strains, d, fl, kl, thermal, efac, yfac, alphafac, temp);
      break;
    }
  }

  // Spin variables.
  double fs[24];
  spin_transformation(n, d, fl, kl, fs);

  // Projection of the rigid motion, with its geometric terms.
  double p[24 * 24], g[3 * 24];
  // p, g, w, kgr and kgp keep a row length of 24 for every element, while kl and k are packed with
  // nd. For a triangle, the second row starts at 24 in p but at 18 in kl.
  pmat_nonlin(n, xl, nodevec, p);
  gmat(n, xl, nodevec, g);
  for (int i = 0; i < nd; ++i) {
    double s = 0.0;
    // Reading p down its column gives f = P^T fs. This must be complete before geo_stiffness,
    // which takes the projected force.
    for (int j = 0; j < nd; ++j) s += p[24 * j + i] * fs[j];
    f[i] = s;
  }
  double w[24 * 24];
  for (int i = 0; i < nd; ++i)
    for (int j = 0; j < nd; ++j) {
      double s = 0.0;
      // The product P^T K P is formed in two steps, with w = P^T K kept between them, so the work
      // grows with nd^3 and not nd^4.
      for (int m = 0; m < nd; ++m) s += p[24 * m + i] * kl[nd * m + j];
      w[24 * i + j] = s;
    }
  double kgr[24 * 24], kgp[24 * 24];
  geo_stiffness(n, g, p, f, kgr, kgp);
  for (int i = 0; i < nd; ++i)
    for (int j = 0; j < nd; ++j) {
      double s = 0.0;
      for (int m = 0; m < nd; ++m) s += w[24 * i + m] * p[24 * m + j];
      // The tangent is the projected material stiffness plus the two geometric terms, which depend
      // on the current force.
      k[nd * i + j] = s + kgr[24 * i + j] + kgp[24 * i + j];
    }

  // Global axes, eccentric nodes, node systems.
  element_frame_to_global(n, frame, k, f);
  // Offsets are handled while f and k are still in global axes, so this loop has to come before
  // the one that turns nodes into their own systems.
  for (int node = 0; node < n; ++node)
    if (ecc_flags[node] == 1) eccentric_node_offset(n, node, t + 9 * node, offsets + 3 * node, k, f);
  for (int node = 0; node < n; ++node)
    if (trans_flags[node] == 1) node_system_transformation(n, node, nodesys[node], k, f);
}

}  // namespace

// Here the quadrilateral goes to k_lin_quad, which keeps 5 state reals at each of 5 points, so
// mat_state needs 25.
void corElement(int commit, int elcode, int matcode, const int* ecc_flags, const int* trans_flags,
                const double* matprops, const double* secdata, const double* refvec,
                const double* x0, const double* offsets, const double* u, const double* t,
                const double* const* nodesys, double* frame, double* mat_state, double* stored_nm,
                double* stored_strains, double* f, double* k, int thermal, double efac,
                double yfac, double alphafac, const double* temps) {
  kernel_entry_run(false, commit, elcode, matcode, ecc_flags, trans_flags, matprops, secdata,
                   refvec, x0, offsets, u, t, nodesys, frame, mat_state, stored_nm,
                   stored_strains, f, k, thermal, efac, yfac, alphafac, temps);
}

// The flag changes only the quadrilateral's kernel and the error text; beams and triangles give
// the same result as in corElement. The quadrilateral's mat_state grows to 5 points of 15 reals,
// 75 in all.
void StfPan_00(int commit, int elcode, int matcode, const int* ecc_flags, const int* trans_flags,
               const double* matprops, const double* secdata, const double* refvec,
               const double* x0, const double* offsets, const double* u, const double* t,
               const double* const* nodesys, double* frame, double* mat_state, double* stored_nm,
               double* stored_strains, double* f, double* k, int thermal, double efac,
               double yfac, double alphafac, const double* temps) {
  kernel_entry_run(true, commit, elcode, matcode, ecc_flags, trans_flags, matprops, secdata,
                   refvec, x0, offsets, u, t, nodesys, frame, mat_state, stored_nm,
                   stored_strains, f, k, thermal, efac, yfac, alphafac, temps);
}

}  // namespace zanto
