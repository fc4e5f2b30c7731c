// Consistent tangent transformation of the corotated shell kernels.
#include "elements/shells/corotated/tangent_transformation.h"

#include <cmath>
#include <cstdio>

#include "elements/shells/corotated/corotated_frame.h"
#include "platform/process.h"
#include "platform/units.h"

namespace zanto {
namespace {

// S(a), the skew matrix with S(a) b = a x b, by rows.
void tangent_skew(const double* a, double* s) {
  // Entry (i, j) sits at 3 * i + j. For a = (1, 2, 3) the rows are (0, -3, 2), (3, 0, -1) and (-2,
  // 1, 0).
  s[0] = 0.0;
  s[1] = -a[2];
  s[2] = a[1];
  s[3] = a[2];
  s[4] = 0.0;
  s[5] = -a[0];
  s[6] = -a[1];
  s[7] = a[0];
  s[8] = 0.0;
}

// The output c must not overlap a or b, because its entries are written while both are still being
// read.
void tangent_matmul(const double* a, const double* b, double* c) {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      c[3 * i + j] = a[3 * i] * b[j] + a[3 * i + 1] * b[3 + j] + a[3 * i + 2] * b[6 + j];
}

// The factor of S(theta)^2 in Ts^-1; below phi = 0.05 its series, where the
// closed form loses its digits.
double tangent_eta(double phi) {
  // The numerator is the difference of two nearly equal numbers for small h, hence the switch to
  // the series. The closed form needs phi below 2 pi, where sin(h) reaches 0.
  if (phi >= 0.05) {
    const double h = phi / 2.0;
    return (std::sin(h) - h * std::cos(h)) / (phi * phi * std::sin(h));
  }
  const double p2 = phi * phi;
  return 0.08333333333333333 + 0.001388888888888889 * p2 + 3.306878306878307e-05 * p2 * p2;
}

// This is the derivative of tangent_eta with respect to phi, divided by phi, so the two functions
// must change together. The series shows it: the term p2 / 720 of eta gives 2 / 720 = 0.002777...,
// the constant here.
double tangent_mu(double phi) {
  if (phi >= 0.05) {
    const double s = std::sin(phi / 2.0);
    return (phi * (phi + std::sin(phi)) - 8.0 * s * s) / (4.0 * phi * phi * phi * phi * s * s);
  }
  const double p2 = phi * phi;
  return 0.002777777777777778 + 0.00013227513227513228 * p2 + 4.96031746031746e-06 * p2 * p2;
}

}  // namespace

// Evaluates I - S / 2 + eta S^2 with S = S(theta). A zero vector needs no special case, since the
// series branch of eta avoids the division by phi and the result is the identity. For theta = (0,
// 0, 1), eta is about 0.0848, so the first row is about (0.915, 0.5, 0).
void tinv_rotvec(const double* theta, double* tinv) {
  const double phi = std::sqrt(corot_dot(theta, theta, 3));
  const double eta = tangent_eta(phi);
  double s[9], s2[9];
  tangent_skew(theta, s);
  tangent_matmul(s, s, s2);
  for (int k = 0; k < 9; ++k) tinv[k] = -0.5 * s[k] + eta * s2[k];
  // Steps of four visit entries 0, 4 and 8, the diagonal of a 3 x 3 matrix.
  for (int k = 0; k < 9; k += 4) tinv[k] += 1.0;
}

void moment_stiffness(const double* theta, const double* m, double* kh) {
  const double phi = std::sqrt(corot_dot(theta, theta, 3));
  const double eta = tangent_eta(phi);
  const double mu = tangent_mu(phi);
  double sm[9], st[9], st2[9];
  tangent_skew(m, sm);
  tangent_skew(theta, st);
  tangent_matmul(st, st, st2);
  // S(theta)^2 m
  double s2m[3];
  for (int i = 0; i < 3; ++i) s2m[i] = st2[3 * i] * m[0] + st2[3 * i + 1] * m[1] + st2[3 * i + 2] * m[2];
  const double tm = corot_dot(theta, m, 3);
  double b[9];
  // Differentiates m + theta x m / 2 + eta S(theta)^2 m term by term: the cross product gives
  // -S(m) / 2, the square gives the eta bracket, and the change of eta itself gives the mu term.
  // At theta = 0 only -S(m) / 2 remains, so the result is not symmetric in general.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      b[3 * i + j] = -0.5 * sm[3 * i + j] +
                     eta * (theta[i] * m[j] - 2.0 * m[i] * theta[j] + (i == j ? tm : 0.0)) +
                     mu * s2m[i] * theta[j];
  double tinv[9];
  tinv_rotvec(theta, tinv);
  tangent_matmul(b, tinv, kh);
}

void gmat(int nnodes, const double* xl, const double* nodevec, double* g) {
  const int n = nnodes;
  for (int k = 0; k < 3 * 24; ++k) g[k] = 0.0;
  auto x = [&](int k) { return xl[3 * k]; };
  auto y = [&](int k) { return xl[3 * k + 1]; };
  auto z = [&](int k) { return xl[3 * k + 2]; };
  auto at = [&](int row, int col) -> double& { return g[24 * row + col]; };
  if (n == 2) {
    // The two-node element lies along the local x axis, so l is a plain difference of x and must
    // not be zero.
    const double l = x(1) - x(0);
    at(1, 2) = 1.0 / l;
    at(1, 8) = -1.0 / l;
    at(2, 1) = -1.0 / l;
    at(2, 7) = 1.0 / l;
    const double* r1 = nodevec;
    const double* r2 = nodevec + 3;
    const double rx = r1[0] + r2[0];
    const double rz = r1[2] + r2[2];
    // Row 0 is built from row 2, which has to be filled first. It follows from keeping the sum of
    // the two node vectors free of an e2 component while the frame turns, which divides by rz, so
    // rz must not be zero.
    for (int k = 0; k < 2; ++k)
      for (int j = 0; j < 3; ++j) at(0, 6 * k + j) = rx / rz * at(2, 6 * k + j);
    at(0, 3) = r1[2] / rz;
    at(0, 5) = -r1[0] / rz;
    at(0, 9) = r2[2] / rz;
    at(0, 11) = -r2[0] / rz;
    return;
  }
  if (n == 4) {
    // Twice the area from the diagonals, positive for counterclockwise nodes. On a unit square it
    // is 2, and the field w = y gives 0.5 from each of the two upper nodes in row 0, a rotation of
    // 1 about e1.
    const double a2 = (x(2) - x(0)) * (y(3) - y(1)) - (x(3) - x(1)) * (y(2) - y(0));
    for (int k = 0; k < 4; ++k) {
      const int prev = (k + 3) % 4;
      const int next = (k + 1) % 4;
      at(0, 6 * k + 2) = (x(prev) - x(next)) / a2;
      at(1, 6 * k + 2) = (y(prev) - y(next)) / a2;
    }
  } else {
    // Any count other than 2 and 4 is taken as a triangle here; pmat_nonlin checks the count
    // before it calls.
    const double a2 = (x(1) - x(0)) * (y(2) - y(0)) - (x(2) - x(0)) * (y(1) - y(0));
    for (int k = 0; k < 3; ++k) {
      const int k1 = (k + 1) % 3;
      const int k2 = (k + 2) % 3;
      at(0, 6 * k + 2) = (x(k2) - x(k1)) / a2;
      at(1, 6 * k + 2) = (y(k2) - y(k1)) / a2;
    }
  }
  // In-plane row: the mean rotation of the edges; node f ends edge k -> f
  // and starts edge f -> next.
  const double w = n == 4 ? 0.25 : 0.3333333333333333;
  for (int f = 0; f < n; ++f) {
    const int k = (f + n - 1) % n;
    const int nx = (f + 1) % n;
    const double dxa = x(f) - x(k), dya = y(f) - y(k);
    const double dxb = x(nx) - x(f), dyb = y(nx) - y(f);
    const double la = dxa * dxa + dya * dya;
    const double lb = dxb * dxb + dyb * dyb;
    // An edge (dx, dy) turns by (dx dv - dy du) / l^2, with du and dv the end displacement less
    // the start displacement. A node therefore enters with opposite signs for its two edges, and a
    // rigid translation adds nothing.
    at(2, 6 * f) = w * (dyb / lb - dya / la);
    at(2, 6 * f + 1) = w * (dxa / la - dxb / lb);
  }
  if (n == 4) {
    // Warping: the edges' out-of-plane slopes turn them with the rotations
    // about e1 and e2.
    for (int f = 0; f < 4; ++f) {
      // This reads rows 0 and 1, so it has to follow the loop that fills them. A flat element has
      // dz = 0 on each edge and gains nothing.
      const int k = (f + 3) % 4;
      const double dx = x(f) - x(k), dy = y(f) - y(k);
      const double l2 = dx * dx + dy * dy;
      const double dz = z(f) - z(k);
      for (int j = 0; j < 4; ++j)
        at(2, 6 * j + 2) += (dx * at(0, 6 * j + 2) + dy * at(1, 6 * j + 2)) * dz / (4.0 * l2);
    }
  }
}

void pmat_nonlin(int nnodes, const double* xl, const double* nodevec, double* p) {
  const int n = nnodes;
  // The count is checked before any array is touched: g and p have room for 24 freedoms, which is
  // four nodes.
  if (n < 2 || n > 4) {
    unit_write_line(kUnitStdErr, "");
    unit_write_line(kUnitStdErr, "Illigal number of nodes in pmat_nonlin!");
    char buf[64];
    std::snprintf(buf, sizeof buf, "   nnodes = %d", n);
    unit_write_line(kUnitStdErr, buf);
    stop_run(1);
  }
  double g[3 * 24];
  gmat(n, xl, nodevec, g);
  const int nd = 6 * n;
  for (int r = 0; r < 24 * 24; ++r) p[r] = 0.0;
  for (int k = 0; k < n; ++k) {
    const double* xk = xl + 3 * k;
    for (int c = 0; c < nd; ++c) {
      const double gc[3] = {g[c], g[24 + c], g[48 + c]};
      double xg[3];
      corot_cross(xk, gc, xg);
      for (int j = 0; j < 3; ++j) {
        // The lever arm is measured from the origin of xl, so a rigid rotation is removed
        // completely only if the mean of the node positions lies there. The 1 / n term removes the
        // mean translation: with four nodes moved by 1, each keeps 1 - 4 * 0.25 = 0.
        double v = xg[j];
        if (c % 6 == j) v -= 1.0 / n;
        p[24 * (6 * k + j) + c] = v;
        p[24 * (6 * k + 3 + j) + c] = -gc[j];
      }
    }
  }
  // The row length stays 24 for any node count, so a step of 25 walks down the diagonal.
  for (int r = 0; r < nd; ++r) p[25 * r] += 1.0;
}

}  // namespace zanto

namespace zanto {
namespace {

// The 3 x 3 block (bi, bj) of a matrix with row length ld, copied out and in.
void tangent_get_block(const double* k, int ld, int bi, int bj, double* b) {
  // Block indices count triples of freedoms, so a node owns block 2 * node for translations and 2
  // * node + 1 for rotations. With ld = 18, block (1, 2) starts at entry 18 * 3 + 6 = 60.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) b[3 * i + j] = k[ld * (3 * bi + i) + 3 * bj + j];
}

void tangent_put_block(double* k, int ld, int bi, int bj, const double* b) {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) k[ld * (3 * bi + i) + 3 * bj + j] = b[3 * i + j];
}

// c = A^T B.
void tangent_tmatmul(const double* a, const double* b, double* c) {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      c[3 * i + j] = a[i] * b[j] + a[3 + i] * b[3 + j] + a[6 + i] * b[6 + j];
}

// y = A^T x.
void tangent_tmatvec(const double* a, const double* x, double* y) {
  for (int i = 0; i < 3; ++i) y[i] = a[i] * x[0] + a[3 + i] * x[1] + a[6 + i] * x[2];
}

// Block rows bi of k (row length ld, nb blocks across) become A^T times
// them; block columns bj become them times B. Either matrix may be null.
void tangent_rows_left(double* k, int ld, int nb, int bi, const double* a) {
  double b[9], c[9];
  // Each block is copied out, multiplied into a separate array and put back, so the product never
  // reads entries it has already replaced.
  for (int bj = 0; bj < nb; ++bj) {
    tangent_get_block(k, ld, bi, bj, b);
    tangent_tmatmul(a, b, c);
    tangent_put_block(k, ld, bi, bj, c);
  }
}

void tangent_cols_right(double* k, int ld, int nb, int bj, const double* a) {
  double b[9], c[9];
  for (int bi = 0; bi < nb; ++bi) {
    tangent_get_block(k, ld, bi, bj, b);
    tangent_matmul(b, a, c);
    tangent_put_block(k, ld, bi, bj, c);
  }
}

}  // namespace

void geo_stiffness(int nnodes, const double* g, const double* p, const double* f, double* kgr,
                   double* kgp) {
  const int nd = 6 * nnodes;
  // Fnm (nd x 3): per node S(n) over S(m); Fn the same without S(m).
  double fnm[24 * 3];
  // Each node takes 18 entries of fnm: nine for its force, then nine for its moment.
  for (int k = 0; k < nnodes; ++k) {
    tangent_skew(f + 6 * k, fnm + 18 * k);
    tangent_skew(f + 6 * k + 3, fnm + 18 * k + 9);
  }
  for (int i = 0; i < 24 * 24; ++i) kgr[i] = kgp[i] = 0.0;
  // kgr = -Fnm G.
  for (int i = 0; i < nd; ++i)
    for (int j = 0; j < nd; ++j)
      kgr[24 * i + j] =
          -(fnm[3 * i] * g[j] + fnm[3 * i + 1] * g[24 + j] + fnm[3 * i + 2] * g[48 + j]);
  // Fn^T P (3 x nd): only the translational rows of Fn are non-zero.
  double fnp[3 * 24] = {};
  for (int r = 0; r < 3; ++r)
    for (int k = 0; k < nnodes; ++k)
      for (int i = 0; i < 3; ++i) {
        // Picks out only the force half of the node's 18 entries, which is how Fn is had from fnm
        // without a second array.
        const double v = fnm[18 * k + 3 * i + r];  // Fn(6k + i, r)
        if (v == 0.0) continue;
        for (int j = 0; j < nd; ++j) fnp[24 * r + j] += v * p[24 * (6 * k + i) + j];
      }
  // kgp = -G^T (Fn^T P).
  for (int i = 0; i < nd; ++i)
    for (int j = 0; j < nd; ++j)
      kgp[24 * i + j] = -(g[i] * fnp[j] + g[24 + i] * fnp[24 + j] + g[48 + i] * fnp[48 + j]);
}

// Here k has row length 6n, unlike the matrices of pmat_nonlin and geo_stiffness with their fixed
// 24. For three nodes that is 18 against 24, so those have to be repacked before they are combined
// with k. The array fs must be separate from f, whose original moments are read again in the
// second loop.
void spin_transformation(int nnodes, const double* d, const double* f, double* k, double* fs) {
  const int nd = 6 * nnodes;
  const int nb = 2 * nnodes;
  for (int i = 0; i < nd; ++i) fs[i] = f[i];
  for (int node = 0; node < nnodes; ++node) {
    const double* theta = d + 6 * node + 3;
    double h[9];
    tinv_rotvec(theta, h);
    tangent_rows_left(k, nd, nb, 2 * node + 1, h);
    tangent_cols_right(k, nd, nb, 2 * node + 1, h);
    tangent_tmatvec(h, f + 6 * node + 3, fs + 6 * node + 3);
  }
  for (int node = 0; node < nnodes; ++node) {
    double kh[9];
    // Added after the congruence above, because kh already carries its factor Ts^-1 and must not
    // be multiplied by it again.
    moment_stiffness(d + 6 * node + 3, f + 6 * node + 3, kh);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) k[nd * (6 * node + 3 + i) + 6 * node + 3 + j] += kh[3 * i + j];
  }
}

void element_frame_to_global(int nnodes, const double* e, double* k, double* f) {
  const int nd = 6 * nnodes;
  const int nb = 2 * nnodes;
  for (int b = 0; b < nb; ++b) {
    // The product goes through v because tangent_tmatvec would otherwise overwrite components it
    // still has to read.
    double v[3];
    tangent_tmatvec(e, f + 3 * b, v);
    for (int i = 0; i < 3; ++i) f[3 * b + i] = v[i];
    tangent_rows_left(k, nd, nb, b, e);
    tangent_cols_right(k, nd, nb, b, e);
  }
}

void eccentric_node_offset(int nnodes, int node, const double* t, const double* offset, double* k,
                           double* f) {
  const int nd = 6 * nnodes;
  double e[3];
  // The offset turns with the node, so the current arm e is used throughout. The connection point
  // then moves by u + theta x e, which is u - S(e) theta, the source of the signs below.
  for (int i = 0; i < 3; ++i) e[i] = t[3 * i] * offset[0] + t[3 * i + 1] * offset[1] + t[3 * i + 2] * offset[2];
  double se[9];
  tangent_skew(e, se);
  const int ct = 6 * node;  // first translation of the node
  const int cr = ct + 3;    // first rotation
  // Columns: K[:, rot] += K[:, trans] (-S(e)).
  for (int r = 0; r < nd; ++r) {
    double* row = k + nd * r;
    double add[3];
    for (int j = 0; j < 3; ++j)
      add[j] = -(row[ct] * se[j] + row[ct + 1] * se[3 + j] + row[ct + 2] * se[6 + j]);
    for (int j = 0; j < 3; ++j) row[cr + j] += add[j];
  }
  // Rows: K[rot, :] += (-S(e))^T K[trans, :] = S(e) K[trans, :].
  for (int c = 0; c < nd; ++c) {
    // This pass reads rows whose rotational columns were already updated, and so the node's
    // rotational block also receives the product S(e) K (-S(e)).
    double add[3];
    for (int i = 0; i < 3; ++i)
      add[i] = se[3 * i] * k[nd * ct + c] + se[3 * i + 1] * k[nd * (ct + 1) + c] +
               se[3 * i + 2] * k[nd * (ct + 2) + c];
    for (int i = 0; i < 3; ++i) k[nd * (cr + i) + c] += add[i];
  }
  // Geometric offset term S(n) S(e) on the node's rotational block.
  double sn[9], sns[9];
  // The term comes from the arm e turning under the force n. It reads only the translational part
  // of f, which this function never changes.
  tangent_skew(f + ct, sn);
  tangent_matmul(sn, se, sns);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) k[nd * (cr + i) + cr + j] += sns[3 * i + j];
  // Force: the moment about the node, m + e x n.
  double en[3];
  corot_cross(e, f + ct, en);
  // With e = (0, 0, 1) and n = (10, 0, 0) the added moment is (0, 10, 0).
  for (int i = 0; i < 3; ++i) f[cr + i] += en[i];
}

void node_system_transformation(int nnodes, int node, const double* m, double* k, double* f) {
  const int nd = 6 * nnodes;
  const int nb = 2 * nnodes;
  // Only the two blocks of this node are turned, so the coupling blocks with other nodes change on
  // one side and the node's own blocks on both. The eccentric offset works in global axes and
  // therefore has to be applied to this node earlier.
  for (int b = 2 * node; b < 2 * node + 2; ++b) {
    double v[3];
    tangent_tmatvec(m, f + 3 * b, v);
    for (int i = 0; i < 3; ++i) f[3 * b + i] = v[i];
    tangent_rows_left(k, nd, nb, b, m);
    tangent_cols_right(k, nd, nb, b, m);
  }
}

}  // namespace zanto
