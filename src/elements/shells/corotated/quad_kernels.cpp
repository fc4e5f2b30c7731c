// Local section kernels of the four-node corotated shell.
#include "elements/shells/corotated/quad_kernels.h"

#include <cmath>

#include "elements/shells/corotated/kernel_services.h"
#include "elements/shells/corotated/section_kernel_parts.h"
#include "elements/shells/corotated/section_material.h"
#include "platform/process.h"
#include "platform/units.h"

namespace zanto {
namespace {

constexpr int kQuadDof = 24;

double quad_cross2(const double* a, const double* b) { return a[0] * b[1] - a[1] * b[0]; }

// Shape functions and their natural derivatives at (xi, eta).
void quad_shape(double xi, double eta, double* n, double* dxi, double* deta) {
  n[0] = 0.25 * (1.0 - xi) * (1.0 - eta);
  n[1] = 0.25 * (1.0 + xi) * (1.0 - eta);
  n[2] = 0.25 * (1.0 + xi) * (1.0 + eta);
  n[3] = 0.25 * (1.0 - xi) * (1.0 + eta);
  dxi[0] = -0.25 * (1.0 - eta);
  dxi[1] = 0.25 * (1.0 - eta);
  dxi[2] = 0.25 * (1.0 + eta);
  dxi[3] = -0.25 * (1.0 + eta);
  deta[0] = -0.25 * (1.0 - xi);
  deta[1] = -0.25 * (1.0 + xi);
  deta[2] = 0.25 * (1.0 + xi);
  deta[3] = 0.25 * (1.0 - xi);
}

// |dx/dxi x dx/deta| from all three local coordinates.
double quad_jacobian(const double* xl, double xi, double eta) {
  double n[4], dxi[4], deta[4];
  quad_shape(xi, eta, n, dxi, deta);
  double a[3] = {}, b[3] = {};
  for (int k = 0; k < 4; ++k)
    for (int c = 0; c < 3; ++c) {
      a[c] += dxi[k] * xl[3 * k + c];
      b[c] += deta[k] * xl[3 * k + c];
    }
  const double cx = a[1] * b[2] - a[2] * b[1];
  const double cy = a[2] * b[0] - a[0] * b[2];
  const double cz = a[0] * b[1] - a[1] * b[0];
  return std::sqrt(cx * cx + cy * cy + cz * cz);
}

// The inverse of the 3 x 3 matrix with rows (c^2, s^2, c s) of three
// directions: strains along them to Cartesian strains.
void quad_direction_inverse(const double (*dir)[2], double* inv) {
  double m[9];
  for (int r = 0; r < 3; ++r) {
    const double c = dir[r][0], s = dir[r][1];
    m[3 * r] = c * c;
    m[3 * r + 1] = s * s;
    m[3 * r + 2] = c * s;
  }
  invert3x3(m, inv);
}

// Corner bending matrices (3 x 24 each): at corner h, the curvatures of the
// cubic interpolation of w along the lines to the three other nodes, turned
// to Cartesian curvatures.
void quad_corner_bending(const double* xl, double (*cb)[3][kQuadDof]) {
  for (int h = 0; h < 4; ++h) {
    double dir[3][2];
    double line[3][kQuadDof] = {};
    int r = 0;
    for (int l = 0; l < 4; ++l) {
      if (l == h) continue;
      const double dx = xl[3 * l] - xl[3 * h], dy = xl[3 * l + 1] - xl[3 * h + 1];
      const double len = std::hypot(dx, dy);
      const double c = dx / len, s = dy / len;
      dir[r][0] = c;
      dir[r][1] = s;
      line[r][6 * l + 2] += 6.0 / (len * len);
      line[r][6 * h + 2] -= 6.0 / (len * len);
      line[r][6 * h + 4] += 4.0 / len * c;
      line[r][6 * h + 3] -= 4.0 / len * s;
      line[r][6 * l + 4] += 2.0 / len * c;
      line[r][6 * l + 3] -= 2.0 / len * s;
      ++r;
    }
    double inv[9];
    quad_direction_inverse(dir, inv);
    for (int i = 0; i < 3; ++i)
      for (int c = 0; c < kQuadDof; ++c)
        cb[h][i][c] = inv[3 * i] * line[0][c] + inv[3 * i + 1] * line[1][c] + inv[3 * i + 2] * line[2][c];
  }
}

// Corner membrane matrices (3 x 24 each): the natural strains along the two
// median lines and a diagonal from the seven generalized parameters, turned
// to Cartesian strains, times the parameters' matrix.
void quad_corner_membrane(const double* xl, double (*cm)[3][kQuadDof]) {
  double ph[4][2];
  double xc = 0.0, yc = 0.0;
  for (int k = 0; k < 4; ++k) {
    xc += 0.25 * xl[3 * k];
    yc += 0.25 * xl[3 * k + 1];
  }
  for (int k = 0; k < 4; ++k) {
    ph[k][0] = xl[3 * k] - xc;
    ph[k][1] = xl[3 * k + 1] - yc;
  }
  double g1[2], g2[2];
  for (int c = 0; c < 2; ++c) {
    g1[c] = ph[1][c] + ph[2][c] - ph[0][c] - ph[3][c];
    g2[c] = ph[2][c] + ph[3][c] - ph[0][c] - ph[1][c];
  }
  const double n1 = std::hypot(g1[0], g1[1]), n2 = std::hypot(g2[0], g2[1]);
  const double a1 = 0.5 * n1, a2 = 0.5 * n2;
  for (int c = 0; c < 2; ++c) {
    g1[c] /= n1;
    g2[c] /= n2;
  }
  const double d13[2] = {ph[2][0] - ph[0][0], ph[2][1] - ph[0][1]};
  const double d24[2] = {ph[3][0] - ph[1][0], ph[3][1] - ph[1][1]};
  const double l13 = std::hypot(d13[0], d13[1]), l24 = std::hypot(d24[0], d24[1]);
  const double u13[2] = {d13[0] / l13, d13[1] / l13};
  const double u24[2] = {d24[0] / l24, d24[1] / l24};

  // The seven generalized parameters from the membrane freedoms.
  double gen[7][kQuadDof] = {};
  for (int k = 0; k < 4; ++k)
    for (int j = 0; j < 4; ++j) gen[k][6 * j + 5] = j == k ? 0.75 : -0.25;
  const double j00 = quad_jacobian(xl, 0.0, 0.0);
  const double v = 1.0 / (16.0 * j00);
  for (int k = 0; k < 4; ++k) {
    const int kn = (k + 1) % 4, kp = (k + 3) % 4;
    gen[4][6 * k + 5] = 0.25;
    gen[4][6 * k] = -v * (xl[3 * kn] - xl[3 * kp]);
    gen[4][6 * k + 1] = -v * (xl[3 * kn + 1] - xl[3 * kp + 1]);
  }
  double n[4], dxi[4], deta[4];
  quad_shape(0.0, 0.0, n, dxi, deta);
  double j0[4] = {};
  for (int k = 0; k < 4; ++k) {
    j0[0] += dxi[k] * xl[3 * k];
    j0[1] += deta[k] * xl[3 * k];
    j0[2] += dxi[k] * xl[3 * k + 1];
    j0[3] += deta[k] * xl[3 * k + 1];
  }
  double j0i[4];
  invert2x2(j0, j0i);
  double hk[4], hmean = 0.0;
  for (int k = 0; k < 4; ++k) {
    const double xh = j0i[0] * ph[k][0] + j0i[1] * ph[k][1];
    const double eh = j0i[2] * ph[k][0] + j0i[3] * ph[k][1];
    hk[k] = xh * eh;
    hmean += 0.25 * hk[k];
  }
  for (int k = 0; k < 4; ++k) hk[k] -= hmean;
  for (int k = 0; k < 4; ++k) {
    const double h = hk[(k + 2) % 4];
    gen[5][6 * k] = h * g1[0];
    gen[5][6 * k + 1] = h * g1[1];
    gen[6][6 * k] = h * g2[0];
    gen[6][6 * k + 1] = h * g2[1];
  }

  // Natural corner strains from the parameters.
  double t[4], u[4], tm = 0.0, um = 0.0;
  for (int k = 0; k < 4; ++k) {
    t[k] = quad_cross2(g1, ph[k]) / a1;
    u[k] = quad_cross2(g2, ph[k]) / a2;
    tm += 0.25 * t[k];
    um += 0.25 * u[k];
  }
  for (int k = 0; k < 4; ++k) {
    t[k] -= tm;
    u[k] -= um;
  }
  t[0] = -t[0];
  t[1] = -t[1];
  u[1] = -u[1];
  u[2] = -u[2];
  double m1 = 0.0, m2 = 0.0;
  for (int k = 0; k < 4; ++k) {
    m1 += 0.25 * t[k];
    m2 += 0.25 * u[k];
  }
  const double rho = a2 / a1;
  const double del13 = quad_cross2(u13, d24) / (2.0 * l13);
  const double del24 = -quad_cross2(u24, d13) / (2.0 * l24);
  // The table of corner rows, by corner: the patterns on the four
  // deviatoric corner rotations and the signs of the other entries.
  const double tpat[4][4] = {{1, -1, -1, 1}, {1, -1, -1, 1}, {-1, 1, 1, -1}, {-1, 1, 1, -1}};
  const double upat[4][4] = {{-1, -1, 1, 1}, {1, 1, -1, -1}, {1, 1, -1, -1}, {-1, -1, 1, 1}};
  const double srho[4] = {1, -1, 1, -1};
  const double sirho[4] = {-1, 1, -1, 1};
  const double st[4] = {-1, -1, 1, 1};
  const double su[4] = {-1, 1, 1, -1};
  for (int k = 0; k < 4; ++k) {
    double nat[3][7] = {};
    for (int j = 0; j < 4; ++j) {
      nat[0][j] = 0.1 * t[k] * tpat[k][j];
      nat[1][j] = 0.1 * u[k] * upat[k][j];
    }
    nat[0][4] = 0.1 * rho * srho[k];
    nat[0][5] = 0.6 * t[k] / (m1 * a1) * st[k];
    nat[1][4] = 0.1 / rho * sirho[k];
    nat[1][6] = 0.6 * u[k] / (m2 * a2) * su[k];
    double dir[3][2] = {{g1[0], g1[1]}, {g2[0], g2[1]}, {0.0, 0.0}};
    if (k == 0 || k == 2) {
      const double sg = k == 0 ? 1.0 : -1.0;
      nat[2][1] = 0.5 * del24 * sg;
      nat[2][3] = -0.5 * del24 * sg;
      dir[2][0] = u24[0];
      dir[2][1] = u24[1];
    } else {
      const double sg = k == 1 ? 1.0 : -1.0;
      nat[2][0] = -0.5 * del13 * sg;
      nat[2][2] = 0.5 * del13 * sg;
      dir[2][0] = u13[0];
      dir[2][1] = u13[1];
    }
    double inv[9];
    quad_direction_inverse(dir, inv);
    for (int i = 0; i < 3; ++i) {
      double cart[7];
      for (int p = 0; p < 7; ++p)
        cart[p] = inv[3 * i] * nat[0][p] + inv[3 * i + 1] * nat[1][p] + inv[3 * i + 2] * nat[2][p];
      for (int c = 0; c < kQuadDof; ++c) {
        double sum = 0.0;
        for (int p = 0; p < 7; ++p) sum += cart[p] * gen[p][c];
        cm[k][i][c] = sum;
      }
    }
  }
}

void quad_kernel(ShellSectionMaterial material, int stride, int commit,
                 const ShellKernelParams& par, const double* xl, double t, int mat_code,
                 const double* props, double* mat_state, double* stored_nm,
                 double* stored_strains, const double* d, double* f, double* k, int thermal,
                 double fe, double fy, double fexp, double temp) {
  for (int i = 0; i < kQuadDof; ++i) f[i] = 0.0;
  for (int i = 0; i < kQuadDof * kQuadDof; ++i) k[i] = 0.0;
  double gp[21], gw[7];
  if (!int_rules("nat", 2, gp, gw)) {
    unit_write_line(kUnitStdErr, "***** Illigal integration in k_lin_quad ");
    stop_run(1);
  }
  const double area = 4.0 * quad_jacobian(xl, 0.0, 0.0);

  // Basic point.
  double lmat[kQuadDof * 6], b0[6 * kQuadDof];
  shell_basic_lumping(4, xl, par.alpha_b, lmat);
  for (int i = 0; i < 6; ++i)
    for (int c = 0; c < kQuadDof; ++c) b0[i * kQuadDof + c] = lmat[c * 6 + i] / area;
  double e0[6] = {};
  for (int i = 0; i < 6; ++i)
    for (int c = 0; c < kQuadDof; ++c) e0[i] += b0[i * kQuadDof + c] * d[c];
  double eps_t = 0.0;
  if (thermal != 0) eps_t = shell_thermal_strain(props, stored_strains, fexp, temp, e0);
  shell_point_response(material, commit, mat_code, props, mat_state, stored_nm, stored_strains, t,
                       e0, fe, fy, b0, kQuadDof, area, f, k);
  if (commit != 0 && thermal != 0) {
    stored_strains[7] = eps_t;
    stored_strains[6] = temp;
  }

  // Higher-order operators at the Gauss points (xi varying slowest).
  double cm[4][3][kQuadDof], cb[4][3][kQuadDof];
  quad_corner_membrane(xl, cm);
  quad_corner_bending(xl, cb);
  double bm[4][3][kQuadDof] = {}, bb[4][3][kQuadDof] = {}, jw[4];
  double mean_m[3][kQuadDof] = {}, mean_b[3][kQuadDof] = {}, wsum = 0.0;
  for (int p = 0; p < 4; ++p) {
    const double xi = gp[p / 2], eta = gp[p % 2];
    double n[4], dxi[4], deta[4];
    quad_shape(xi, eta, n, dxi, deta);
    jw[p] = quad_jacobian(xl, xi, eta) * gw[p / 2] * gw[p % 2];
    wsum += jw[p];
    for (int i = 0; i < 3; ++i)
      for (int c = 0; c < kQuadDof; ++c) {
        for (int h = 0; h < 4; ++h) {
          bm[p][i][c] += n[h] * cm[h][i][c];
          bb[p][i][c] += n[h] * cb[h][i][c];
        }
        mean_m[i][c] += jw[p] * bm[p][i][c];
        mean_b[i][c] += jw[p] * bb[p][i][c];
      }
  }
  // Both higher-order operators have their element mean taken out. The
  // point strains are the basic strains plus B d, while each point's tangent
  // is B^T D B alone: the force's share B^T D B0 d summed over the points is
  // (sum J w B)^T D B0 d, which only a mean-free B removes. On a quadrilateral
  // that is not a parallelogram the interpolated corner membrane matrices
  // have a mean, so without its removal a constant membrane stress gives
  // extra nodal forces and the tangent is not the derivative of the force.
  const double fm = std::sqrt(par.beta_m), fb = std::sqrt(par.beta_b);
  for (int p = 0; p < 4; ++p) {
    double bt[6 * kQuadDof];
    for (int i = 0; i < 3; ++i)
      for (int c = 0; c < kQuadDof; ++c) {
        bt[i * kQuadDof + c] = fm * (bm[p][i][c] - mean_m[i][c] / wsum);
        bt[(3 + i) * kQuadDof + c] = fb * (bb[p][i][c] - mean_b[i][c] / wsum);
      }
    double ep[6];
    for (int i = 0; i < 6; ++i) {
      ep[i] = e0[i];
      for (int c = 0; c < kQuadDof; ++c) ep[i] += bt[i * kQuadDof + c] * d[c];
    }
    const int q = p + 1;
    shell_point_response(material, commit, mat_code, props, mat_state + stride * q,
                         stored_nm + 6 * q, stored_strains + 8 * q, t, ep, fe, fy, bt, kQuadDof,
                         jw[p], f, k);
  }
}

}  // namespace

void k_lin_quad(int commit, const ShellKernelParams& par, const double* xl, double t,
                int mat_code, const double* props, double* mat_state, double* stored_nm,
                double* stored_strains, const double* d, double* f, double* k, int thermal,
                double fe, double fy, double fexp, double temp) {
  quad_kernel(&cmat_and_stress, 5, commit, par, xl, t, mat_code, props, mat_state, stored_nm,
              stored_strains, d, f, k, thermal, fe, fy, fexp, temp);
}

void k_stfpan_quad(int commit, const ShellKernelParams& par, const double* xl, double t,
                   int mat_code, const double* props, double* mat_state, double* stored_nm,
                   double* stored_strains, const double* d, double* f, double* k, int thermal,
                   double fe, double fy, double fexp, double temp) {
  quad_kernel(&stfpan_mat, 15, commit, par, xl, t, mat_code, props, mat_state, stored_nm,
              stored_strains, d, f, k, thermal, fe, fy, fexp, temp);
}

}  // namespace zanto
