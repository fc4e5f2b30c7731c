// Corotated element frame, local deformations and rotation conversions.
#include "elements/shells/corotated/corotated_frame.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/process.h"
#include "platform/units.h"

namespace zanto {
namespace {

// Entry (i, j), 1-based, of a 3 x 3 matrix stored by rows.
inline double corot_at(const double* r, int i, int j) { return r[3 * (i - 1) + (j - 1)]; }

// y = A x for A stored by rows.
void corot_matvec(const double* a, const double* x, double* y) {
  for (int i = 0; i < 3; ++i) y[i] = a[3 * i] * x[0] + a[3 * i + 1] * x[1] + a[3 * i + 2] * x[2];
}

// c = A B for matrices stored by rows.
void corot_matmul(const double* a, const double* b, double* c) {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      c[3 * i + j] = a[3 * i] * b[j] + a[3 * i + 1] * b[3 + j] + a[3 * i + 2] * b[6 + j];
}

[[noreturn]] void corot_fail(const std::string& text) {
  unit_write_line(kUnitStdErr, text);
  stop_run(1);
}

// Normalises a frame vector; a vector of no length (or not a number) leaves
// the element without a frame.
void corot_frame_vector(double* a) {
  const double len = corot_normalise(a);
  if (!(len > 0.0) || !std::isfinite(len))
    corot_fail("Error corot_data: degenerate element geometry, no element frame");
}

// Frame of a two-node element with nodes p (2 x 3): e1 along the axis,
// e2 normal to the side vector s and e1, e3 = e1 x e2. Returns the length.
double corot_axis_frame(const double* p, const double* s, double* e) {
  for (int i = 0; i < 3; ++i) e[i] = p[3 + i] - p[i];
  const double len = std::sqrt(corot_dot(e, e, 3));
  corot_frame_vector(e);
  corot_cross(s, e, e + 3);
  corot_frame_vector(e + 3);
  corot_cross(e, e + 3, e + 6);
  corot_frame_vector(e + 6);
  return len;
}

// Frame of a 3- or 4-node configuration p (rows of e), before the in-plane fit.
void corot_plane_frame(int n, const double* p, double* e) {
  double a[3], b[3];
  double* e1 = e;
  double* e2 = e + 3;
  double* e3 = e + 6;
  if (n == 4) {
    for (int k = 0; k < 3; ++k) {
      a[k] = p[6 + k] - p[k];
      b[k] = p[9 + k] - p[3 + k];
    }
    corot_cross(a, b, e3);
    corot_frame_vector(e3);
    for (int k = 0; k < 3; ++k) a[k] = p[3 + k] - p[k];
    corot_cross(e3, a, e2);
    corot_frame_vector(e2);
    corot_cross(e2, e3, e1);
    corot_frame_vector(e1);
  } else {
    for (int k = 0; k < 3; ++k) {
      e1[k] = p[3 + k] - p[k];
      a[k] = p[6 + k] - p[k];
    }
    corot_frame_vector(e1);
    corot_cross(e1, a, e3);
    corot_frame_vector(e3);
    corot_cross(e3, e1, e2);
    corot_frame_vector(e2);
  }
}

// Local coordinates e (p_k - centroid).
void corot_local_coords(int n, const double* p, const double* e, double* xl) {
  const double f = n == 4 ? 0.25 : 0.3333333333333333;
  double c[3] = {0.0, 0.0, 0.0};
  for (int k = 0; k < n; ++k)
    for (int i = 0; i < 3; ++i) c[i] += p[3 * k + i];
  for (int i = 0; i < 3; ++i) c[i] *= f;
  for (int k = 0; k < n; ++k) {
    double r[3];
    for (int i = 0; i < 3; ++i) r[i] = p[3 * k + i] - c[i];
    corot_matvec(e, r, xl + 3 * k);
  }
}

// Quaternion product c = a b: the rotation of b followed by that of a.
void corot_quat_mul(const double* a, const double* b, double* c) {
  double v[3];
  corot_cross(a + 1, b + 1, v);
  const double c0 = a[0] * b[0] - corot_dot(a + 1, b + 1, 3);
  for (int i = 0; i < 3; ++i) c[i + 1] = a[0] * b[i + 1] + b[0] * a[i + 1] + v[i];
  c[0] = c0;
}

// R - I of the rotation of a unit quaternion, 2 q0 S(v) + 2 S(v)^2 (by
// rows): each entry as small as the rotation, without the rounding that
// subtracting the identity from the matrix would leave.
void corot_quat_minus_identity(const double* q, double* r) {
  const double a = q[1], b = q[2], c = q[3], w = q[0];
  r[0] = -2.0 * (b * b + c * c);
  r[4] = -2.0 * (a * a + c * c);
  r[8] = -2.0 * (a * a + b * b);
  r[1] = 2.0 * (a * b - w * c);
  r[2] = 2.0 * (a * c + w * b);
  r[3] = 2.0 * (a * b + w * c);
  r[5] = 2.0 * (b * c - w * a);
  r[6] = 2.0 * (a * c - w * b);
  r[7] = 2.0 * (b * c + w * a);
}

void corot_quat_normalise(double* q) {
  const double len = std::sqrt(corot_dot(q, q, 4));
  for (int i = 0; i < 4; ++i) q[i] /= len;
}

// Rotation vector of a unit quaternion, taken with the angle in [0, pi].
void corot_quat_to_rotvec(const double* qin, double* w) {
  const double sg = qin[0] < 0.0 ? -1.0 : 1.0;
  const double q0 = sg * qin[0];
  const double v[3] = {sg * qin[1], sg * qin[2], sg * qin[3]};
  const double s = std::sqrt(corot_dot(v, v, 3));
  if (s >= 1e-15) {
    const double f = 2.0 * std::atan2(s, q0) / s;
    for (int i = 0; i < 3; ++i) w[i] = f * v[i];
  } else {
    for (int i = 0; i < 3; ++i) w[i] = 2.0 * v[i];
  }
}

// Frame and local deformations of a three- or four-node element from its
// initial frame e0 and local initial coordinates xl0. Everything is worked
// in the initial frame's axes and relative to the centroid, and the
// current frame is carried as its rotation Q from the initial one (E = Q
// E0), so that no current position is formed from an initial position and a
// translation: the translations of a stiff membrane are tiny beside the
// coordinates, and their low digits would be lost in such a sum, giving
// membrane forces of rounding that no iteration can remove. The local
// translations are (Q - I)(s + v) + v (s the local initial coordinates, v
// the translations about their mean in the initial axes) and the local
// rotations come from the quaternion product of Q and the node rotation, so
// that both are as accurate as the deformation itself.
void corot_plane_deformation(int n, const double* u, const double* t, const double* e0,
                             const double* xl0, double* e, double* xl, double* d) {
  const double f = n == 4 ? 0.25 : 0.3333333333333333;
  double um[3] = {0.0, 0.0, 0.0};
  for (int k = 0; k < n; ++k)
    for (int i = 0; i < 3; ++i) um[i] += u[3 * k + i];
  for (int i = 0; i < 3; ++i) um[i] *= f;
  double v[12], y[12];
  for (int k = 0; k < n; ++k) {
    const double r[3] = {u[3 * k] - um[0], u[3 * k + 1] - um[1], u[3 * k + 2] - um[2]};
    corot_matvec(e0, r, v + 3 * k);
    for (int i = 0; i < 3; ++i) y[3 * k + i] = xl0[3 * k + i] + v[3 * k + i];
  }

  // The frame of the current nodes in the initial axes, before the in-plane
  // fit, as a rotation from the initial frame. (Its rounding is a tiny rigid
  // turn of the element, which strains nothing.)
  double q1[9], q[4], qm[9];
  corot_plane_frame(n, y, q1);
  rotmat_to_quat(q1, q);
  corot_quat_normalise(q);
  corot_quat_minus_identity(q, qm);

  // In-plane fit: turn e1 about e3 to the mean rotation of the edges (for
  // three nodes the edge 1->2 lies along e1 in both frames). Each edge's
  // turn comes from its change (Q - I)(edge) + (change of v), not from the
  // difference of two nearly equal directions.
  double sum = 0.0;
  for (int k = n == 4 ? 0 : 1; k < n; ++k) {
    const int k2 = (k + 1) % n;
    double ye[3], ve[3], de[3];
    for (int i = 0; i < 3; ++i) {
      ye[i] = y[3 * k2 + i] - y[3 * k + i];
      ve[i] = v[3 * k2 + i] - v[3 * k + i];
    }
    corot_matvec(qm, ye, de);
    for (int i = 0; i < 2; ++i) de[i] += ve[i];
    const double ax = xl0[3 * k2] - xl0[3 * k], ay = xl0[3 * k2 + 1] - xl0[3 * k + 1];
    const double la = std::hypot(ax, ay), lb = std::hypot(ax + de[0], ay + de[1]);
    if (!(la > 0.0) || !(lb > 0.0) || !std::isfinite(lb))
      corot_fail("Error corot_data: degenerate element geometry, no element frame");
    sum += std::asin((de[0] * ay - de[1] * ax) / (la * lb));
  }
  const double theta = n == 4 ? -0.25 * sum : -sum * 0.3333333333333333;
  // E1 = R(theta e3) E1' turns the frame's rows about their own e3: in the
  // initial axes Q = Rz(-theta) Q'.
  const double qz[4] = {std::cos(0.5 * theta), 0.0, 0.0, -std::sin(0.5 * theta)};
  double qf[4];
  corot_quat_mul(qz, q, qf);
  corot_quat_normalise(qf);
  corot_quat_minus_identity(qf, qm);
  double qmat[9];
  for (int i = 0; i < 9; ++i) qmat[i] = qm[i] + (i % 4 == 0 ? 1.0 : 0.0);
  corot_matmul(qmat, e0, e);

  for (int k = 0; k < n; ++k) {
    double dq[3];
    corot_matvec(qm, y + 3 * k, dq);
    for (int i = 0; i < 3; ++i) {
      d[6 * k + i] = dq[i] + v[3 * k + i];
      xl[3 * k + i] = xl0[3 * k + i] + d[6 * k + i];
    }
    // R_k = E T_k E0^T = Q (E0 T_k E0^T): the node's quaternion with its
    // axis in the initial frame, after which the frame's rotation.
    double qt[4], qw[4], qr[4];
    rotmat_to_quat(t + 9 * k, qt);
    corot_quat_normalise(qt);
    qw[0] = qt[0];
    corot_matvec(e0, qt + 1, qw + 1);
    corot_quat_mul(qf, qw, qr);
    corot_quat_to_rotvec(qr, d + 6 * k + 3);
  }
}

}  // namespace

double corot_dot(const double* a, const double* b, int m) {
  double s = 0.0;
  for (int i = 0; i < m; ++i) s += a[i] * b[i];
  return s;
}

void corot_cross(const double* a, const double* b, double* c) {
  c[0] = a[1] * b[2] - a[2] * b[1];
  c[1] = a[2] * b[0] - a[0] * b[2];
  c[2] = a[0] * b[1] - a[1] * b[0];
}

double corot_normalise(double* a) {
  const double len = std::sqrt(corot_dot(a, a, 3));
  for (int i = 0; i < 3; ++i) a[i] /= len;
  return len;
}

void corot_swap_order(const double* a, int nrows, int ncols, double* at) {
  for (int i = 0; i < nrows; ++i)
    for (int j = 0; j < ncols; ++j) at[j * nrows + i] = a[i * ncols + j];
}

void rotmat_to_quat(const double* r, double* q) {
  const double t = corot_at(r, 1, 1) + corot_at(r, 2, 2) + corot_at(r, 3, 3);
  // The largest of q0^2 = (1 + t)/4 and qm^2 = Rmm/2 + (1 - t)/4 is taken
  // from its square root and the others from it, so that no division is by
  // a small number. The comparisons are of the signed values: near a half
  // turn a diagonal entry of -1 (or a trace of -1) belongs to a component
  // that vanishes.
  int m = 1;
  if (corot_at(r, 2, 2) > corot_at(r, 1, 1)) m = 2;
  if (corot_at(r, 3, 3) > corot_at(r, m, m)) m = 3;
  if (t > corot_at(r, m, m)) {
    q[0] = std::sqrt(t + 1.0) / 2.0;
    q[1] = (corot_at(r, 3, 2) - corot_at(r, 2, 3)) / (4.0 * q[0]);
    q[2] = (corot_at(r, 1, 3) - corot_at(r, 3, 1)) / (4.0 * q[0]);
    q[3] = (corot_at(r, 2, 1) - corot_at(r, 1, 2)) / (4.0 * q[0]);
    return;
  }
  const int i = m;
  const int j = m % 3 + 1;
  const int k = j % 3 + 1;
  const double qi = std::sqrt(corot_at(r, i, i) / 2.0 + (1.0 - t) / 4.0);
  q[i] = qi;
  q[0] = (corot_at(r, k, j) - corot_at(r, j, k)) / (4.0 * qi);
  q[j] = (corot_at(r, j, i) + corot_at(r, i, j)) / (4.0 * qi);
  q[k] = (corot_at(r, k, i) + corot_at(r, i, k)) / (4.0 * qi);
}

void quat_to_rotmat(const double* qin, double* r) {
  double q[4] = {qin[0], qin[1], qin[2], qin[3]};
  const double len = std::sqrt(corot_dot(q, q, 4));
  if (len != 1.0)
    for (double& x : q) x /= len;
  r[0] = 2.0 * (q[0] * q[0] + q[1] * q[1]) - 1.0;
  r[4] = 2.0 * (q[0] * q[0] + q[2] * q[2]) - 1.0;
  r[8] = 2.0 * (q[0] * q[0] + q[3] * q[3]) - 1.0;
  r[1] = 2.0 * (q[1] * q[2] - q[0] * q[3]);
  r[2] = 2.0 * (q[1] * q[3] + q[0] * q[2]);
  r[3] = 2.0 * (q[1] * q[2] + q[0] * q[3]);
  r[5] = 2.0 * (q[2] * q[3] - q[0] * q[1]);
  r[6] = 2.0 * (q[1] * q[3] - q[0] * q[2]);
  r[7] = 2.0 * (q[2] * q[3] + q[0] * q[1]);
}

void rotvec_to_quat(const double* w, double* q) {
  const double phi = std::sqrt(corot_dot(w, w, 3));
  q[0] = std::cos(phi / 2.0);
  if (phi >= 1e-15) {
    const double f = std::sin(phi / 2.0) / phi;
    for (int i = 0; i < 3; ++i) q[i + 1] = f * w[i];
  } else {
    for (int i = 0; i < 3; ++i) q[i + 1] = w[i] / 2.0;
  }
  const double len = std::sqrt(corot_dot(q, q, 4));
  if (len != 1.0)
    for (int i = 0; i < 4; ++i) q[i] /= len;
}

void rotvec_to_rotmat(const double* w, double* r) {
  double q[4];
  rotvec_to_quat(w, q);
  quat_to_rotmat(q, r);
}

void rotmat_to_rotvec(const double* r, double* w) {
  double q[4];
  rotmat_to_quat(r, q);
  double s = std::sqrt(corot_dot(q + 1, q + 1, 3));
  const double half = s >= 0.7 ? std::acos(q[0]) : std::asin(s);
  if (s >= 1e-15) {
    if (s > 1.0) s = 1.0;
    for (int i = 0; i < 3; ++i) w[i] = 2.0 * half * q[i + 1] / s;
  } else {
    for (int i = 0; i < 3; ++i) w[i] = 2.0 * q[i + 1];
  }
}

void corot_data(int nnodes, const double* x0, const double* u, const double* t, const double* vref,
                double* e, double* xl0, double* xl, double* d, double* nodevec) {
  const int n = nnodes;
  if (n < 2 || n > 4) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "Error corot_data can't handle %d nodes pr. element", n);
    corot_fail(buf);
  }
  double e0[9];
  if (n == 2) {
    double x[6];
    for (int k = 0; k < 6; ++k) x[k] = x0[k] + u[k];
    const double l0 = corot_axis_frame(x0, vref, e0);
    double r[6];
    corot_matvec(t, e0 + 6, r);
    corot_matvec(t + 9, e0 + 6, r + 3);
    const double rs[3] = {r[0] + r[3], r[1] + r[4], r[2] + r[5]};
    const double l = corot_axis_frame(x, rs, e);
    for (int i = 0; i < 6; ++i) {
      xl0[i] = 0.0;
      xl[i] = 0.0;
    }
    xl0[0] = -l0 / 2.0;
    xl0[3] = l0 / 2.0;
    xl[0] = -l / 2.0;
    xl[3] = l / 2.0;
    corot_matvec(e, r, nodevec);
    corot_matvec(e, r + 3, nodevec + 3);
    // Local deformations: translations relative to the frame, rotations
    // R_k = E T_k E0^T as rotation vectors.
    double e0t[9];
    corot_swap_order(e0, 3, 3, e0t);
    for (int k = 0; k < n; ++k) {
      for (int i = 0; i < 3; ++i) d[6 * k + i] = xl[3 * k + i] - xl0[3 * k + i];
      double a[9], rk[9];
      corot_matmul(e, t + 9 * k, a);
      corot_matmul(a, e0t, rk);
      rotmat_to_rotvec(rk, d + 6 * k + 3);
    }
    return;
  }
  corot_plane_frame(n, x0, e0);
  corot_local_coords(n, x0, e0, xl0);
  corot_plane_deformation(n, u, t, e0, xl0, e, xl, d);
}

}  // namespace zanto
