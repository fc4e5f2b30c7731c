// Local section kernels of the three-node corotated shell, and the parts
// they share with the quadrilateral kernels.
#include "elements/shells/corotated/triangle_kernels.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "elements/shells/corotated/kernel_services.h"
#include "elements/shells/corotated/section_kernel_parts.h"
#include "elements/shells/corotated/section_material.h"
#include "platform/process.h"
#include "platform/units.h"

namespace zanto {

// Builds L with 6n rows of six entries, one row per freedom and one column per section strain,
// from the in-plane coordinates alone. Nodes are taken in cyclic order, and each one needs only
// its previous and next neighbour, which is why triangles and quadrilaterals can share the code.
// Neighbouring nodes must not coincide, because the edge lengths are divisors.
void shell_basic_lumping(int nnodes, const double* xl, double alpha, double* lmat) {
  for (int i = 0; i < 6 * nnodes * 6; ++i) lmat[i] = 0.0;
  for (int i = 0; i < nnodes; ++i) {
    const int ip = (i + nnodes - 1) % nnodes;
    const int in = (i + 1) % nnodes;
    const double xi = xl[3 * i], yi = xl[3 * i + 1];
    const double xp = xl[3 * ip], yp = xl[3 * ip + 1];
    const double xn = xl[3 * in], yn = xl[3 * in + 1];
    double* ru = lmat + 6 * (6 * i);
    double* rv = lmat + 6 * (6 * i + 1);
    double* rw = lmat + 6 * (6 * i + 2);
    double* rtx = lmat + 6 * (6 * i + 3);
    double* rty = lmat + 6 * (6 * i + 4);
    double* rtz = lmat + 6 * (6 * i + 5);
    // Membrane: the in-plane translations and the drilling rotation.
    ru[0] = 0.5 * (yn - yp);
    ru[2] = 0.5 * (xp - xn);
    rv[1] = 0.5 * (xp - xn);
    rv[2] = 0.5 * (yn - yp);
    // The drilling rotation enters only through alpha; with alpha = 0 these rows vanish and the
    // basic part has no drilling term.
    rtz[0] = alpha / 12.0 * ((yp - yi) * (yp - yi) - (yn - yi) * (yn - yi));
    rtz[1] = alpha / 12.0 * ((xp - xi) * (xp - xi) - (xn - xi) * (xn - xi));
    rtz[2] = alpha / 6.0 * ((xn - xi) * (yn - yi) - (xp - xi) * (yp - yi));
    // Bending: the edges to the next node and from the previous one.
    const double x_in = xi - xn, y_in = yi - yn;
    const double l_in = std::hypot(x_in, y_in);
    const double c_in = x_in / l_in, s_in = y_in / l_in;
    const double x_pi = xp - xi, y_pi = yp - yi;
    const double l_pi = std::hypot(x_pi, y_pi);
    const double c_pi = x_pi / l_pi, s_pi = y_pi / l_pi;
    // An edge adds its term at one end and subtracts it at the other, so the w rows sum to zero
    // over the element and a rigid translation gives no curvature.
    rw[3] = c_pi * s_pi - c_in * s_in;
    rw[4] = c_in * s_in - c_pi * s_pi;
    rw[5] = (s_pi * s_pi - c_pi * c_pi) - (s_in * s_in - c_in * c_in);
    rtx[3] = 0.5 * (x_in * s_in * s_in + x_pi * s_pi * s_pi);
    rtx[4] = 0.5 * (x_in * c_in * c_in + x_pi * c_pi * c_pi);
    rtx[5] = -(y_in * c_in * c_in + y_pi * c_pi * c_pi);
    rty[3] = 0.5 * (y_in * s_in * s_in + y_pi * s_pi * s_pi);
    rty[4] = 0.5 * (y_in * c_in * c_in + y_pi * c_pi * c_pi);
    rty[5] = -(x_in * s_in * s_in + x_pi * s_pi * s_pi);
  }
}

// Handles one section point: the strain increment goes to the material, and the returned
// resultants and tangent are added to f and k. Both are accumulated over the points, so the caller
// has to zero them first. The material is passed as a function, which lets kernels with different
// section laws use the same sums.
void shell_point_response(ShellSectionMaterial material, int commit, int mat_code,
                          const double* props, double* state, double* stored_nm,
                          double* stored_strains, double t, const double* e, double fe, double fy,
                          const double* b, int ndof, double scale, double* f, double* k) {
  double de[6], d[36], s[6];
  // The increment is measured from the last committed strains, not from the last call, so e must
  // be the total strain.
  for (int i = 0; i < 6; ++i) de[i] = e[i] - stored_strains[i];
  material(mat_code, props, state, t, stored_strains, stored_strains + 3, de, de + 3, stored_nm,
           stored_nm + 3, d, s, s + 3, fe, fy);
  // Runs after the material call, which reads the stored values as the start of the step. Without
  // a commit the stored resultants and strains stay put, and repeated calls in an iteration all
  // measure from the same start.
  if (commit != 0) {
    for (int i = 0; i < 6; ++i) {
      stored_nm[i] = s[i];
      stored_strains[i] = e[i];
    }
    state[0] = state[1];
  }
  // f += scale B^T S; k += scale B^T (D B), D by columns.
  for (int c = 0; c < ndof; ++c) {
    double sum = 0.0;
    for (int i = 0; i < 6; ++i) sum += b[i * ndof + c] * s[i];
    f[c] += scale * sum;
  }
  // Room for 24 freedoms, so ndof must not exceed that.
  double db[6 * 24];
  for (int i = 0; i < 6; ++i)
    for (int c = 0; c < ndof; ++c) {
      double sum = 0.0;
      for (int j = 0; j < 6; ++j) sum += d[i + 6 * j] * b[j * ndof + c];
      db[i * ndof + c] = sum;
    }
  for (int r = 0; r < ndof; ++r)
    for (int i = 0; i < 6; ++i) {
      const double bir = scale * b[i * ndof + r];
      // Membrane and bending rows of B leave many columns at zero, so whole inner loops are
      // skipped.
      if (bir == 0.0) continue;
      for (int c = 0; c < ndof; ++c) k[r * ndof + c] += bir * db[i * ndof + c];
    }
}

double shell_thermal_strain(const double* props, const double* stored_strains, double fexp,
                            double temp, double* e) {
  // Adds the strain of this temperature change to the total held in entry 7. With fexp * props[4]
  // = 1e-5, a rise from 20 to 120 and 0 stored, the result is 1e-3. Nothing is stored here; the
  // caller keeps the returned value when it commits.
  const double eps_t = fexp * props[4] * (temp - stored_strains[6]) + stored_strains[7];
  // Only the two direct membrane strains are reduced; shear and curvatures are untouched.
  e[0] -= eps_t;
  e[1] -= eps_t;
  return eps_t;
}

namespace {

// Positions of a node's membrane (u, v, theta_z) and bending
// (w, theta_x, theta_y) freedoms in its block of six.
constexpr int kTriMembrane[3] = {0, 1, 5};
constexpr int kTriBending[3] = {2, 3, 4};

struct TriangleGeometry {
  double x[3], y[3];
  double area;
};

TriangleGeometry triangle_geometry(const double* xl) {
  TriangleGeometry g{};
  for (int k = 0; k < 3; ++k) {
    g.x[k] = xl[3 * k];
    g.y[k] = xl[3 * k + 1];
  }
  g.area = 0.5 * ((g.x[1] - g.x[0]) * (g.y[2] - g.y[0]) - (g.x[2] - g.x[0]) * (g.y[1] - g.y[0]));
  return g;
}

// The basic strain operator B0 = L^T / A (6 x 18, by rows).
void triangle_basic(const TriangleGeometry& g, const double* xl, double alpha, double* b0) {
  double lmat[18 * 6];
  shell_basic_lumping(3, xl, alpha, lmat);
  // Transposes L while dividing. For nodes (0, 0), (1, 0) and (0, 1) the first strain gets -0.5 /
  // 0.5 = -1 from u of the first node and 1 from the second, the exact du/dx of a linear field.
  for (int i = 0; i < 6; ++i)
    for (int c = 0; c < 18; ++c) b0[i * 18 + c] = lmat[c * 6 + i] / g.area;
}

// Te: natural strains along the edges 1-2, 2-3, 3-1 to Cartesian strains.
void triangle_edge_transform(const TriangleGeometry& g, double* te) {
  double m[9];
  for (int e = 0; e < 3; ++e) {
    const int i = e, j = (e + 1) % 3;
    const double dx = g.x[j] - g.x[i], dy = g.y[j] - g.y[i];
    const double l2 = dx * dx + dy * dy;
    // A row gives the strain along one edge as c^2 ex + s^2 ey + c s gxy, with c and s its
    // direction cosines. The inverse of the three rows turns edge strains back into Cartesian
    // ones, which needs a triangle with non-zero area.
    m[3 * e] = dx * dx / l2;
    m[3 * e + 1] = dy * dy / l2;
    m[3 * e + 2] = dx * dy / l2;
  }
  invert3x3(m, te);
}

// Higher-order membrane strains at area coordinates z: Bm = Te Q(z) Ttu,
// written (times factor) into rows 0-2 of bt (6 x 18).
void triangle_membrane_higher(const TriangleGeometry& g, const double* te, const double* z,
                              double factor, double* bt) {
  const double a = g.area;
  auto len2 = [&](int i, int j) {
    const double dx = g.x[i] - g.x[j], dy = g.y[i] - g.y[j];
    return dx * dx + dy * dy;
  };
  const double c12 = 2.0 * a / (3.0 * len2(0, 1));
  const double c23 = 2.0 * a / (3.0 * len2(1, 2));
  const double c31 = 2.0 * a / (3.0 * len2(2, 0));
  // Each entry is linear in z and vanishes at z = 1/3, so the higher-order strains have zero mean
  // over the triangle and leave the constant strain to the basic part.
  const double q[9] = {
      c12 * (z[0] - 2.0 * z[1] + z[2]), c12 * (2.0 * z[0] - z[1] - z[2]), c12 * (z[0] - z[1]),
      c23 * (z[1] - z[2]), c23 * (z[0] + z[1] - 2.0 * z[2]), c23 * (2.0 * z[1] - z[0] - z[2]),
      c31 * (2.0 * z[2] - z[0] - z[1]), c31 * (z[2] - z[0]), c31 * (z[1] + z[2] - 2.0 * z[0]),
  };
  double teq[9];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      teq[3 * i + j] = te[3 * i] * q[j] + te[3 * i + 1] * q[3 + j] + te[3 * i + 2] * q[6 + j];
  // Ttu: (u, v, theta_z) of the nodes to the deviatoric corner rotations
  // theta_z,k - theta_0, theta_0 the rotation of the linear displacement field.
  const double xd[3] = {g.x[2] - g.x[1], g.x[0] - g.x[2], g.x[1] - g.x[0]};
  const double yd[3] = {g.y[2] - g.y[1], g.y[0] - g.y[2], g.y[1] - g.y[0]};
  const double a4 = 4.0 * a;
  for (int r = 0; r < 3; ++r) {
    for (int node = 0; node < 3; ++node) {
      double cu = 0.0, cv = 0.0, ct = 0.0;
      for (int kc = 0; kc < 3; ++kc) {
        // These terms subtract theta_0 from all three corner rotations at once, hence the sum over
        // kc. A rigid in-plane rotation gives corner rotations equal to theta_0 and so no strain.
        cu += teq[3 * r + kc] * xd[node] / a4;
        cv += teq[3 * r + kc] * yd[node] / a4;
      }
      ct = teq[3 * r + node];
      // Entries are assigned, not added, and only the membrane columns of rows 0-2 are touched, so
      // the caller has to hand in a zeroed bt.
      bt[r * 18 + 6 * node + kTriMembrane[0]] = factor * cu;
      bt[r * 18 + 6 * node + kTriMembrane[1]] = factor * cv;
      bt[r * 18 + 6 * node + kTriMembrane[2]] = factor * ct;
    }
  }
}

// Higher-order bending curvatures at area coordinates z, written (times
// factor) into rows 3-5 of bt (6 x 18).
void triangle_bending_higher(const TriangleGeometry& g, const double* z, double factor,
                             double* bt) {
  // Measured from the centroid, so these curvatures also vanish there and have zero mean over the
  // triangle.
  const double s[3] = {z[0] - 0.3333333333333333, z[1] - 0.3333333333333333,
                       z[2] - 0.3333333333333333};
  const double a2x4 = 4.0 * g.area * g.area;
  double row[3][18] = {};
  // Sides (i, j) with opposite node k; the side's index is k.
  const int sides[3][3] = {{1, 2, 0}, {2, 0, 1}, {0, 1, 2}};
  for (const auto& side : sides) {
    const int i = side[0], j = side[1], k = side[2];
    const double xji = g.x[j] - g.x[i], yji = g.y[j] - g.y[i];
    const double l2 = xji * xji + yji * yji;
    if (std::sqrt(l2) < 1e-20) {
      char text[64];
      std::snprintf(text, sizeof text, "Zero Length detected for i = %d ", k);
      unit_write_line(kUnitTerminalOut, text);
      unit_write_prompt(kUnitTerminalOut, " ");
    }
    // The two factors locate the foot of the perpendicular from node k on the side, and they add
    // up to 1. For i = (0, 0), j = (4, 0) and k = (1, 3) they are 12 / 16 = 0.75 and 4 / 16 =
    // 0.25.
    const double mu_i = ((g.x[k] - g.x[j]) * (g.x[i] - g.x[j]) + (g.y[k] - g.y[j]) * (g.y[i] - g.y[j])) / l2;
    const double mu_j = ((g.x[k] - g.x[i]) * (g.x[j] - g.x[i]) + (g.y[k] - g.y[i]) * (g.y[j] - g.y[i])) / l2;
    const double wi = s[i] + mu_i * s[k];
    const double wj = s[j] + mu_j * s[k];
    // l^2 times the second derivative of the side's cubic at end i and end
    // j, combined; dw/dx = -theta_y, dw/dy = theta_x.
    double crow[18] = {};
    auto put = [&](int node, double w, double tx, double ty) {
      crow[6 * node + 2] += w;
      crow[6 * node + 3] += tx;
      crow[6 * node + 4] += ty;
    };
    put(i, wi * -6.0 + wj * 6.0, wi * -4.0 * yji + wj * 2.0 * yji, wi * 4.0 * xji + wj * -2.0 * xji);
    put(j, wi * 6.0 + wj * -6.0, wi * -2.0 * yji + wj * 4.0 * yji, wi * 2.0 * xji + wj * -4.0 * xji);
    // The side's transformation to Cartesian curvatures.
    const double ax = g.x[i] - g.x[k], ay = g.y[i] - g.y[k];
    const double bx = g.x[j] - g.x[k], by = g.y[j] - g.y[k];
    const double ps[3] = {ay * by / a2x4, ax * bx / a2x4, -(ax * by + ay * bx) / a2x4};
    // The three sides are summed, so the scaling by factor has to wait until this loop over the
    // sides is done.
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 18; ++c) row[r][c] += ps[r] * crow[c];
  }
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 18; ++c)
      if (c % 6 == 2 || c % 6 == 3 || c % 6 == 4) bt[(3 + r) * 18 + c] = factor * row[r][c];
}

// The three-point rule of the higher-order parts.
void triangle_rule(const char* kernel, double* pts, double* wts) {
  if (!int_rules("area", 3, pts, wts)) {
    std::string text = "***** Illigal integration in ";
    text += kernel;
    text += " ";
    unit_write_line(kUnitStdErr, text);
    stop_run(1);
  }
}

}  // namespace

void k_shell3(int commit, const ShellKernelParams& par, const double* xl, double t,
              int mat_code, const double* props, double* mat_state, double* stored_nm,
              double* stored_strains, const double* d, double* f, double* k, int thermal,
              double fe, double fy, double fexp, double temp) {
  // shell_point_response only adds to f and k, so both start from zero.
  for (int i = 0; i < 18; ++i) f[i] = 0.0;
  for (int i = 0; i < 18 * 18; ++i) k[i] = 0.0;
  const TriangleGeometry g = triangle_geometry(xl);
  double pts[21], wts[7];
  triangle_rule("k_shell3", pts, wts);

  // Basic point.
  double b0[6 * 18];
  triangle_basic(g, xl, par.alpha_b, b0);
  double e0[6] = {};
  for (int i = 0; i < 6; ++i)
    for (int c = 0; c < 18; ++c) e0[i] += b0[i * 18 + c] * d[c];
  double eps_t = 0.0;
  // Changes e0 in place before it is used, and since each integration point starts from e0, the
  // thermal part reaches all of them from this single call.
  if (thermal != 0) eps_t = shell_thermal_strain(props, stored_strains, fexp, temp, e0);
  shell_point_response(&cmat_and_stress, commit, mat_code, props, mat_state, stored_nm,
                       stored_strains, t, e0, fe, fy, b0, 18, g.area, f, k);
  // Stored only now, because shell_thermal_strain measures its increment from the old entries.
  // Only the basic point's record carries the temperature and the thermal strain.
  if (commit != 0 && thermal != 0) {
    stored_strains[7] = eps_t;
    stored_strains[6] = temp;
  }

  // Integration points.
  double te[9];
  triangle_edge_transform(g, te);
  // The strain operator enters the stiffness twice, so its factor is the square root: beta = 0.25
  // scales the strains by 0.5 and the stiffness by 0.25. Neither beta may be negative.
  const double fm = std::sqrt(par.beta_m), fb = std::sqrt(par.beta_b);
  // Counts from 1 because record 0 of each array belongs to the basic point. A point has 5 state
  // values, 6 resultants and 8 strain entries, so the arrays need at least 20, 24 and 32 values.
  for (int p = 1; p <= 3; ++p) {
    double bt[6 * 18] = {};
    triangle_membrane_higher(g, te, pts + 3 * (p - 1), fm, bt);
    triangle_bending_higher(g, pts + 3 * (p - 1), fb, bt);
    double ep[6];
    for (int i = 0; i < 6; ++i) {
      ep[i] = e0[i];
      // The material sees the full strain, basic plus higher-order, but its response is projected
      // with bt alone, as the basic part has already been integrated with b0 over the whole area.
      for (int c = 0; c < 18; ++c) ep[i] += bt[i * 18 + c] * d[c];
    }
    shell_point_response(&cmat_and_stress, commit, mat_code, props, mat_state + 5 * p,
                         stored_nm + 6 * p, stored_strains + 8 * p, t, ep, fe, fy, bt, 18,
                         g.area * wts[p - 1], f, k);
  }
}

// Stiffness alone, from given membrane and bending matrices: no displacements, material calls or
// stored point data take part. The sum over the basic point and three integration points is the
// same as in k_shell3.
void k_shell3_lin(const ShellKernelParams& par, const double* xl, const double* dm,
                  const double* db, double* k) {
  for (int i = 0; i < 18 * 18; ++i) k[i] = 0.0;
  const TriangleGeometry g = triangle_geometry(xl);
  double pts[21], wts[7];
  triangle_rule("k_shell3", pts, wts);
  // The section matrix (by columns) with Dm and Db on the diagonal.
  double dsec[36] = {};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      // The inputs are read by rows and stored by columns. The blocks off the diagonal stay zero,
      // so membrane and bending do not couple.
      dsec[i + 6 * j] = dm[3 * i + j];
      dsec[(3 + i) + 6 * (3 + j)] = db[3 * i + j];
    }
  // Adds scale B^T D B for one operator, with the same loops as shell_point_response but a fixed
  // section matrix.
  auto add = [&](const double* b, double scale) {
    double dbm[6 * 18];
    for (int i = 0; i < 6; ++i)
      for (int c = 0; c < 18; ++c) {
        double sum = 0.0;
        for (int j = 0; j < 6; ++j) sum += dsec[i + 6 * j] * b[j * 18 + c];
        dbm[i * 18 + c] = sum;
      }
    for (int r = 0; r < 18; ++r)
      for (int i = 0; i < 6; ++i) {
        const double bir = scale * b[i * 18 + r];
        if (bir == 0.0) continue;
        for (int c = 0; c < 18; ++c) k[r * 18 + c] += bir * dbm[i * 18 + c];
      }
  };
  double b0[6 * 18];
  triangle_basic(g, xl, par.alpha_b, b0);
  add(b0, g.area);
  double te[9];
  triangle_edge_transform(g, te);
  const double fm = std::sqrt(par.beta_m), fb = std::sqrt(par.beta_b);
  for (int p = 0; p < 3; ++p) {
    // Zeroed afresh for each point, since the two functions below fill only their own rows and
    // columns.
    double bt[6 * 18] = {};
    triangle_membrane_higher(g, te, pts + 3 * p, fm, bt);
    triangle_bending_higher(g, pts + 3 * p, fb, bt);
    add(bt, g.area * wts[p]);
  }
}

}  // namespace zanto
