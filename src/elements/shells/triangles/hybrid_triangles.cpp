// The two hybrid-stress triangles of the flat shell, each in its own plane:
// the membrane triangle with drilling rotations (seven stress parameters of
// an equilibrated linear field, edge displacements only) and the Kirchhoff
// plate triangle (corner moments varying linearly, cubic deflection and
// linear normal slope on the edges, thickness linear over the element).
// Both give S = G-transposed H^-1 G and the recovery matrix W = H^-1 G.
#include <algorithm>
#include <cmath>
#include <vector>

#include "base/views.h"
#include "elements/shells/triangles/hybrid_triangles.h"
#include "elements/shells/triangles/flat_triangle_library.h"
#include "elements/shells/triangles/flat_triangle_trace.h"

namespace zanto {

namespace {

// Pivot tolerance of the inversions, 1.0e-6 held in single precision.
const double kHybridEps = sp(1.0e-6);

// Corners, sides, area and outward normals of a triangle in its plane; side
// k runs from corner k to corner next(k).
struct HybridGeometry {
  double x[3], y[3];
  double len[3], nx[3], ny[3];
  double lmax = 0.0, area = 0.0;
  static int next(int k) { return (k + 1) % 3; }

  HybridGeometry(const double* xs, const double* ys) {
    for (int k = 0; k < 3; ++k) {
      x[k] = xs[k];
      y[k] = ys[k];
    }
    for (int k = 0; k < 3; ++k) {
      const int j = next(k);
      len[k] = std::hypot(x[j] - x[k], y[j] - y[k]);
      lmax = std::max(lmax, len[k]);
    }
    area = 0.5 * (x[0] * (y[1] - y[2]) + x[1] * (y[2] - y[0]) + x[2] * (y[0] - y[1]));
  }
  // 0, or -1 clockwise, -2 zero area or not above Lmax^2/50.
  int check() const {
    if (area < 0.0) return -1;
    if (area == 0.0 || 50.0 * area <= lmax * lmax) return -2;
    return 0;
  }
  void normals() {
    for (int k = 0; k < 3; ++k) {
      const int j = next(k);
      nx[k] = (y[j] - y[k]) / len[k];
      ny[k] = (x[k] - x[j]) / len[k];
    }
  }
  // Gradients of the area coordinates.
  double dldx(int i) const { return (y[next(i)] - y[next(next(i))]) / (2.0 * area); }
  double dldy(int i) const { return (x[next(next(i))] - x[next(i)]) / (2.0 * area); }
};

// W = H^-1 G (nb x 9) and S = G-transposed W (9 x 9, both triangles).
void hybrid_recovery_and_stiffness(const double* hinv, const double* g, int nb, double* w,
                                   double* s) {
  std::vector<double> out(static_cast<std::size_t>(nb) * 9, 0.0);
  for (int c = 0; c < 9; ++c)
    for (int i = 0; i < nb; ++i) {
      double sum = 0.0;
      for (int k = 0; k < nb; ++k) sum += hinv[i + k * nb] * g[k + c * nb];
      out[i + c * nb] = sum;
    }
  std::copy(out.begin(), out.end(), w);
  for (int c = 0; c < 9; ++c)
    for (int r = 0; r <= c; ++r) {
      double sum = 0.0;
      for (int k = 0; k < nb; ++k) sum += g[k + r * nb] * w[k + c * nb];
      s[r + c * 9] = sum;
      s[c + r * 9] = sum;
    }
}

// Three-point Gauss rule on [0, 1]: exact for the quartic products of a
// linear edge traction and a cubic edge displacement.
const double kEdgeXi[3] = {0.5 - 0.5 * std::sqrt(0.6), 0.5, 0.5 + 0.5 * std::sqrt(0.6)};
const double kEdgeWt[3] = {5.0 / 18.0, 8.0 / 18.0, 5.0 / 18.0};

// Boundary matrix G (7 x 9) of the membrane triangle.
void membrane_boundary(const HybridGeometry& g, const double* xb, const double* yb, int option,
                       double* gm) {
  std::fill(gm, gm + 63, 0.0);
  // Rotation of the linear interpolation of the corner translations,
  // theta0 = (dv/dx - du/dy)/2, per unit freedom.
  double theta0[9] = {};
  for (int c = 0; c < 3; ++c) {
    theta0[3 * c] = -0.5 * g.dldy(c);
    theta0[3 * c + 1] = 0.5 * g.dldx(c);
  }
  for (int k = 0; k < 3; ++k) {
    const int i = k, j = HybridGeometry::next(k);
    const double L = g.len[k], nx = g.nx[k], ny = g.ny[k];
    const double mx = -ny, my = nx;
    for (int p = 0; p < 3; ++p) {
      const double xi = kEdgeXi[p], wt = kEdgeWt[p] * L;
      const double s = xi * L;
      const double xs = xb[i] - ny * s, ys = yb[i] + nx * s;
      const double l1 = 1.0 - xi, l2 = xi;
      const double f1 = 1.0 - 3.0 * xi * xi + 2.0 * xi * xi * xi;
      const double f2 = 3.0 * xi * xi - 2.0 * xi * xi * xi;
      const double f3 = L * (xi - 2.0 * xi * xi + xi * xi * xi);
      const double f4 = L * (xi * xi * xi - xi * xi);
      // Edge displacement (ux, uy) per unit freedom.
      double ux[9] = {}, uy[9] = {};
      if (option > 0) {
        ux[3 * i] += l1;
        uy[3 * i + 1] += l1;
        ux[3 * j] += l2;
        uy[3 * j + 1] += l2;
        // Drilling term on the deviatoric corner rotations.
        ux[3 * i + 2] -= f3 * nx;
        uy[3 * i + 2] -= f3 * ny;
        ux[3 * j + 2] -= f4 * nx;
        uy[3 * j + 2] -= f4 * ny;
        for (int q = 0; q < 9; ++q) {
          ux[q] += (f3 + f4) * theta0[q] * nx;
          uy[q] += (f3 + f4) * theta0[q] * ny;
        }
      } else {
        // Tangential part linear, normal part cubic with the rotations.
        const int corner[2] = {i, j};
        const double lt[2] = {l1, l2}, fn[2] = {f1, f2}, fr[2] = {f3, f4};
        for (int e = 0; e < 2; ++e) {
          const int c = corner[e];
          ux[3 * c] += lt[e] * mx * mx + fn[e] * nx * nx;
          uy[3 * c] += lt[e] * mx * my + fn[e] * nx * ny;
          ux[3 * c + 1] += lt[e] * my * mx + fn[e] * ny * nx;
          uy[3 * c + 1] += lt[e] * my * my + fn[e] * ny * ny;
          ux[3 * c + 2] -= fr[e] * nx;
          uy[3 * c + 2] -= fr[e] * ny;
        }
      }
      // Traction per unit stress parameter.
      const double px[7] = {nx, 0.0, ny, nx * xs - ny * ys, 0.0, nx * ys, -ny * xs};
      const double py[7] = {0.0, ny, nx, -nx * ys, ny * xs, 0.0, ny * ys - nx * xs};
      for (int b = 0; b < 7; ++b)
        for (int q = 0; q < 9; ++q) gm[b + 7 * q] += wt * (px[b] * ux[q] + py[b] * uy[q]);
    }
  }
}

}  // namespace

void HLST31(double* s, double* w, const double* d, const double* x, const double* y, double t,
            int option, int iel, int lpu, int trace, int& ierr) {
  FlatTriangleMessages& lib = flat_triangle_messages();
  lib.unit = lpu;
  const int kept_trace = lib.trace;
  lib.trace = 0;
  ierr = 0;
  if (trace >= 2) flat_triangle_entry_trace("HLST31", iel, nullptr, t, x, y, nullptr, d, lpu);
  HybridGeometry g(x, y);
  ierr = g.check();
  if (ierr == 0) {
    g.normals();
    const double xc = (x[0] + x[1] + x[2]) / 3.0, yc = (y[0] + y[1] + y[2]) / 3.0;
    double xb[3], yb[3];
    for (int k = 0; k < 3; ++k) {
      xb[k] = x[k] - xc;
      yb[k] = y[k] - yc;
    }
    const double f = g.area / (12.0 * t);
    const double ixx = f * (xb[0] * xb[0] + xb[1] * xb[1] + xb[2] * xb[2]);
    const double ixy = f * (xb[0] * yb[0] + xb[1] * yb[1] + xb[2] * yb[2]);
    const double iyy = f * (yb[0] * yb[0] + yb[1] * yb[1] + yb[2] * yb[2]);
    double yc3[9];
    std::copy(d, d + 9, yc3);
    int st = 0;
    SINV12(yc3, 3, kHybridEps, st);
    if (st < 0) ierr = -3;
    if (ierr == 0) {
      auto Y = [&yc3](int i, int j) { return yc3[(i - 1) + (j - 1) * 3]; };
      double h[49] = {};
      auto H = [&h](int i, int j) -> double& { return h[(i - 1) + (j - 1) * 7]; };
      const double a = g.area / t;
      H(1, 1) = a * Y(1, 1);
      H(1, 2) = a * Y(1, 2);
      H(2, 2) = a * Y(2, 2);
      H(1, 3) = a * Y(1, 3);
      H(2, 3) = a * Y(2, 3);
      H(3, 3) = a * Y(3, 3);
      H(4, 4) = ixx * Y(1, 1) - 2.0 * ixy * Y(1, 3) + iyy * Y(3, 3);
      H(4, 5) = ixx * Y(1, 2) - ixy * Y(2, 3);
      H(5, 5) = ixx * Y(2, 2);
      H(4, 6) = ixy * Y(1, 1) - iyy * Y(1, 3);
      H(5, 6) = ixy * Y(1, 2);
      H(6, 6) = iyy * Y(1, 1);
      H(4, 7) = (Y(1, 2) + Y(3, 3)) * ixy - ixx * Y(1, 3) - iyy * Y(2, 3);
      H(5, 7) = ixy * Y(2, 2) - ixx * Y(2, 3);
      H(6, 7) = iyy * Y(1, 2) - ixy * Y(1, 3);
      H(7, 7) = iyy * Y(2, 2) - 2.0 * ixy * Y(2, 3) + ixx * Y(3, 3);
      for (int j = 1; j <= 7; ++j)
        for (int i = j + 1; i <= 7; ++i) H(i, j) = H(j, i);
      SINV12(h, 7, kHybridEps, st);
      if (st < 0) ierr = -4;
      if (ierr == 0) {
        double gm[63];
        membrane_boundary(g, xb, yb, option, gm);
        hybrid_recovery_and_stiffness(h, gm, 7, w, s);
      }
    }
  }
  if (ierr < 0) flat_triangle_error_lines("HLST31", ierr, iel, lpu);
  flat_triangle_exit_trace("HLST31", s, 9, iel, lpu, ierr < 0 ? std::min(trace, 2) : trace);
  lib.trace = kept_trace;
}

void HLSS31(double* r, const double* w, const double* x, const double* y, const double* al) {
  const double xc = (x[0] + x[1] + x[2]) / 3.0, yc = (y[0] + y[1] + y[2]) / 3.0;
  double xp = 0.0, yp = 0.0;
  for (int k = 0; k < 3; ++k) {
    xp += al[k] * (x[k] - xc);
    yp += al[k] * (y[k] - yc);
  }
  for (int c = 0; c < 9; ++c) {
    const double* wc = w + 7 * c;
    r[3 * c] = wc[0] + xp * wc[3] + yp * wc[5];
    r[3 * c + 1] = wc[1] + xp * wc[4] + yp * wc[6];
    r[3 * c + 2] = wc[2] - yp * wc[3] - xp * wc[6];
  }
}

// Seven-point rule of degree five on the triangle, constants in single
// precision.
namespace {
const double kPlateA = 0.3333333432674408, kPlateB1 = 0.0597158707678318,
             kPlateB2 = 0.47014206647872925, kPlateC1 = 0.7974269986152649,
             kPlateC2 = 0.10128650814294815;
const double kPlateL[7][3] = {{kPlateA, kPlateA, kPlateA},    {kPlateB1, kPlateB2, kPlateB2},
                              {kPlateB2, kPlateB1, kPlateB2}, {kPlateB2, kPlateB2, kPlateB1},
                              {kPlateC1, kPlateC2, kPlateC2}, {kPlateC2, kPlateC1, kPlateC2},
                              {kPlateC2, kPlateC2, kPlateC1}};
const double kPlateW[7] = {0.22499999403953552, 0.13239414989948273, 0.13239414989948273,
                           0.13239414989948273, 0.12593917548656464, 0.12593917548656464,
                           0.12593917548656464};

// Boundary matrix G = Phi Delta (9 x 9) of the plate triangle.
void plate_boundary(const HybridGeometry& g, double* gb) {
  // Phi: edge quantity e (R1..R3, V1..V3, Mn1s, Mn1e, ..., Mn3e) per unit
  // moment parameter b (Mx1..3, My1..3, Mxy1..3): phi[b][e].
  double phi[9][12] = {};
  auto mns = [&g](int k, double* c) {  // twisting moment of side k per (Mx, My, Mxy)
    const double nx = g.nx[k], ny = g.ny[k];
    c[0] = -nx * ny;
    c[1] = nx * ny;
    c[2] = nx * nx - ny * ny;
  };
  auto mn = [&g](int k, double* c) {  // normal moment of side k per (Mx, My, Mxy)
    const double nx = g.nx[k], ny = g.ny[k];
    c[0] = nx * nx;
    c[1] = ny * ny;
    c[2] = 2.0 * nx * ny;
  };
  for (int k = 0; k < 3; ++k) {
    const int prev = (k + 2) % 3;
    double a[3], b[3];
    mns(k, a);
    mns(prev, b);
    for (int comp = 0; comp < 3; ++comp) phi[3 * comp + k][k] += a[comp] - b[comp];
    // Effective shear of side k: Qx nx + Qy ny + dMns/ds.
    const double nx = g.nx[k], ny = g.ny[k], mx = -ny, my = nx;
    for (int i = 0; i < 3; ++i) {
      const double bx = g.dldx(i), by = g.dldy(i);
      const double ds = mx * bx + my * by;
      phi[i][3 + k] += bx * nx - nx * ny * ds;
      phi[3 + i][3 + k] += by * ny + nx * ny * ds;
      phi[6 + i][3 + k] += by * nx + bx * ny + (nx * nx - ny * ny) * ds;
    }
    double c[3];
    mn(k, c);
    for (int comp = 0; comp < 3; ++comp) {
      phi[3 * comp + k][6 + 2 * k] += c[comp];
      phi[3 * comp + HybridGeometry::next(k)][7 + 2 * k] += c[comp];
    }
  }
  // Delta: conjugate edge displacement e per freedom, first with the
  // corner slopes (dw/dx, dw/dy) in place of (θx, θy).
  double del[12][9] = {};
  for (int k = 0; k < 3; ++k) {
    del[k][3 * k] = 1.0;
    const int i = k, j = HybridGeometry::next(k);
    const double L = g.len[k], nx = g.nx[k], ny = g.ny[k], mx = -ny, my = nx;
    del[3 + k][3 * i] += L / 2.0;
    del[3 + k][3 * j] += L / 2.0;
    del[3 + k][3 * i + 1] += L * L / 12.0 * mx;
    del[3 + k][3 * i + 2] += L * L / 12.0 * my;
    del[3 + k][3 * j + 1] -= L * L / 12.0 * mx;
    del[3 + k][3 * j + 2] -= L * L / 12.0 * my;
    const double near = -L / 3.0, far = -L / 6.0;
    del[6 + 2 * k][3 * i + 1] += near * nx;
    del[6 + 2 * k][3 * i + 2] += near * ny;
    del[6 + 2 * k][3 * j + 1] += far * nx;
    del[6 + 2 * k][3 * j + 2] += far * ny;
    del[7 + 2 * k][3 * i + 1] += far * nx;
    del[7 + 2 * k][3 * i + 2] += far * ny;
    del[7 + 2 * k][3 * j + 1] += near * nx;
    del[7 + 2 * k][3 * j + 2] += near * ny;
  }
  // dw/dx = -θy, dw/dy = θx.
  for (auto& row : del)
    for (int c = 0; c < 3; ++c) {
      const double dx = row[3 * c + 1], dy = row[3 * c + 2];
      row[3 * c + 1] = dy;
      row[3 * c + 2] = -dx;
    }
  for (int b = 0; b < 9; ++b)
    for (int q = 0; q < 9; ++q) {
      double sum = 0.0;
      for (int e = 0; e < 12; ++e) sum += phi[b][e] * del[e][q];
      gb[b + 9 * q] = sum;
    }
}
}  // namespace

void TEBA31(double* s, double* w, const double* d, const double* x, const double* y,
            const double* h, int iel, int lpu, int trace, int& ierr) {
  FlatTriangleMessages& lib = flat_triangle_messages();
  lib.unit = lpu;
  lib.trace = 0;
  ierr = 0;
  if (trace >= 2) flat_triangle_entry_trace("TEBA31", iel, h, 0.0, x, y, nullptr, d, lpu);
  HybridGeometry g(x, y);
  ierr = g.check();
  double yc3[9];
  if (ierr == 0) {
    g.normals();
    std::copy(d, d + 9, yc3);
    int st = 0;
    SINV12(yc3, 3, kHybridEps, st);
    if (st < 0) ierr = -3;
  }
  if (ierr == 0) {
    double q[9] = {};
    for (int k = 0; k < 7; ++k) {
      const double* pt = kPlateL[k];
      const double hk = pt[0] * h[0] + pt[1] * h[1] + pt[2] * h[2];
      const double f = 12.0 * g.area * kPlateW[k] / (hk * hk * hk);
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) q[i + 3 * j] += f * pt[i] * pt[j];
    }
    double hm[81];
    for (int a = 0; a < 3; ++a)
      for (int b = 0; b < 3; ++b)
        for (int i = 0; i < 3; ++i)
          for (int j = 0; j < 3; ++j) hm[(3 * a + i) + 9 * (3 * b + j)] = yc3[a + 3 * b] * q[i + 3 * j];
    int st = 0;
    SINV12(hm, 9, kHybridEps, st);
    if (st < 0) ierr = -4;
    if (ierr == 0) {
      double gb[81];
      plate_boundary(g, gb);
      hybrid_recovery_and_stiffness(hm, gb, 9, w, s);
    }
  }
  if (ierr < 0) flat_triangle_error_lines("TEBA31", ierr, iel, lpu);
  flat_triangle_exit_trace("TEBA31", s, 9, iel, lpu, ierr < 0 ? std::min(trace, 2) : trace);
}

void TEBS31(double* r, const double* w, const double* al) {
  for (int c = 0; c < 9; ++c)
    for (int comp = 0; comp < 3; ++comp) {
      double sum = 0.0;
      for (int i = 0; i < 3; ++i) sum += al[i] * w[3 * comp + i + 9 * c];
      r[comp + 3 * c] = sum;
    }
}

}  // namespace zanto
