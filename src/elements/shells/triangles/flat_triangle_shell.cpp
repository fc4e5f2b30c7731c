// The linear flat shell triangle: the membrane and plate triangles laid in
// the plane of the three corners, placed into the 18 x 18 matrix by the
// freedom table and turned to global axes; and the helpers of its result
// recovery (local frame, split and merge of the part vectors, the stress
// resultant matrices at a point).
#include <algorithm>
#include <cmath>

#include "elements/shells/triangles/flat_triangle_shell.h"
#include "elements/shells/triangles/hybrid_triangles.h"
#include "elements/shells/triangles/flat_triangle_trace.h"
#include "model/member_axes.h"

namespace zanto {

namespace {

// Element freedom (1-based) of each membrane (u, v, θz) and bending
// (w, θx, θy) part freedom.
const int kMembraneDof[9] = {1, 2, 6, 7, 8, 12, 13, 14, 18};
const int kBendingDof[9] = {3, 4, 5, 9, 10, 11, 15, 16, 17};

// Corner coordinates in the element plane: corner 1 at the origin, corner 2
// on the local x axis, corner 3 on the positive y side. False when corner 2
// or 3 lies on corner 1.
bool local_plane_corners(const double* x, const double* y, const double* z, double* xl,
                         double* yl) {
  const double a[3] = {x[1] - x[0], y[1] - y[0], z[1] - z[0]};
  const double b[3] = {x[2] - x[0], y[2] - y[0], z[2] - z[0]};
  const double l12 = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
  const double l13 = std::sqrt(b[0] * b[0] + b[1] * b[1] + b[2] * b[2]);
  if (l12 == 0.0 || l13 == 0.0) return false;
  const double cosa = (a[0] * b[0] + a[1] * b[1] + a[2] * b[2]) / (l12 * l13);
  const double s2 = 1.0 - cosa * cosa;
  const double sina = s2 > 0.0 ? std::sqrt(s2) : 0.0;
  xl[0] = 0.0;
  yl[0] = 0.0;
  xl[1] = l12;
  yl[1] = 0.0;
  xl[2] = l13 * cosa;
  yl[2] = l13 * sina;
  return true;
}

}  // namespace

void TRAN31(double* t, const double* x, const double* y, const double* z, int& ierr) {
  ierr = 0;
  const double p1[3] = {x[0], y[0], z[0]}, p2[3] = {x[1], y[1], z[1]}, p3[3] = {x[2], y[2], z[2]};
  const double origin[3] = {0.0, 0.0, 0.0};
  // Each vector divided by its length; false for a zero vector.
  auto unit = [](double* v) {
    const double l = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (l == 0.0) return false;
    for (int c = 0; c < 3; ++c) v[c] /= l;
    return true;
  };
  double e1[3] = {x[1] - x[0], y[1] - y[0], z[1] - z[0]}, e2[3], e3[3];
  VCROSS(p1, p2, p1, p3, e3);
  if (!unit(e1) || !unit(e3)) {
    ierr = -2;
    return;
  }
  VCROSS(origin, e3, origin, e1, e2);
  unit(e2);
  // Rows e1, e2, e3, stored by columns.
  for (int c = 0; c < 3; ++c) {
    t[3 * c] = e1[c];
    t[3 * c + 1] = e2[c];
    t[3 * c + 2] = e3[c];
  }
}

void FTSA31(double* ek, double* wm, double* wb, const double* d, const double* x,
            const double* y, const double* z, const double* h, int option, int iel, int lpu,
            int trace, int& ierr) {
  ierr = 0;
  if (trace >= 2) flat_triangle_entry_trace("FTSA31", iel, h, 0.0, x, y, z, d, lpu);
  const double tmean = (h[0] + h[1] + h[2]) / 3.0;
  double xl[3] = {}, yl[3] = {};
  std::fill(ek, ek + 324, 0.0);
  double t[9] = {};
  int frame = 0;
  if (!local_plane_corners(x, y, z, xl, yl)) {
    ierr = -2;
  } else {
    // Collinear corners leave the frame undefined; the membrane part then
    // reports the zero area.
    TRAN31(t, x, y, z, frame);
  }
  double s9[81];
  auto place = [ek](const double* s, const int* dof) {
    for (int j = 0; j < 9; ++j)
      for (int i = 0; i < 9; ++i) ek[(dof[i] - 1) + 18 * (dof[j] - 1)] = s[i + 9 * j];
  };
  if (ierr == 0) {
    HLST31(s9, wm, d, xl, yl, tmean, option, iel, lpu, 0, ierr);
    if (ierr == 0) place(s9, kMembraneDof);
  }
  if (ierr == 0) {
    TEBA31(s9, wb, d, xl, yl, h, iel, lpu, 0, ierr);
    if (ierr == 0) place(s9, kBendingDof);
  }
  if (ierr == 0 && frame < 0) ierr = -2;
  if (ierr == 0) {
    // Each 3 x 3 block B of the upper block triangle becomes T-transposed B T.
    auto T = [&t](int i, int j) { return t[i + 3 * j]; };
    for (int bj = 0; bj < 6; ++bj)
      for (int bi = 0; bi <= bj; ++bi) {
        double b[3][3], tb[3][3];
        for (int i = 0; i < 3; ++i)
          for (int j = 0; j < 3; ++j) b[i][j] = ek[(3 * bi + i) + 18 * (3 * bj + j)];
        for (int i = 0; i < 3; ++i)
          for (int j = 0; j < 3; ++j)
            tb[i][j] = b[i][0] * T(0, j) + b[i][1] * T(1, j) + b[i][2] * T(2, j);
        for (int i = 0; i < 3; ++i)
          for (int j = 0; j < 3; ++j)
            ek[(3 * bi + i) + 18 * (3 * bj + j)] =
                T(0, i) * tb[0][j] + T(1, i) * tb[1][j] + T(2, i) * tb[2][j];
      }
    for (int j = 0; j < 18; ++j)
      for (int i = j + 1; i < 18; ++i) ek[i + 18 * j] = ek[j + 18 * i];
  } else {
    flat_triangle_error_lines("FTSA31", 0, iel, lpu);
  }
  flat_triangle_exit_trace("FTSA31", ek, 18, iel, lpu, ierr < 0 ? std::min(trace, 2) : trace);
}

void SPLT31(double* vm, double* vb, const double* v) {
  for (int k = 0; k < 9; ++k) {
    vm[k] = v[kMembraneDof[k] - 1];
    vb[k] = v[kBendingDof[k] - 1];
  }
}

void MERG31(const double* vm, const double* vb, double* list) {
  for (int k = 0; k < 9; ++k) {
    list[kMembraneDof[k] - 1] = vm[k];
    list[kBendingDof[k] - 1] = vb[k];
  }
}

void STRS31(double* rm, double* rb, const double* wm, const double* wb, const double* x,
            const double* y, const double* z, const double* al) {
  double xl[3] = {}, yl[3] = {};
  local_plane_corners(x, y, z, xl, yl);
  HLSS31(rm, wm, xl, yl, al);
  TEBS31(rb, wb, al);
}

}  // namespace zanto
