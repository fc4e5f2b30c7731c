// Local axes of members, plates and shells.
#include "model/member_axes.h"

#include <cmath>

#include "base/views.h"
#include "model/plane_axes.h"
#include "numerics/dense_inversion.h"
#include "numerics/dense_primitives.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

void terminal_vector(std::string_view label, const double* v) {
  unit_write_line(kUnitTerminalOut,
                  Edit(label).e(v[0], 15, 6).e(v[1], 15, 6).e(v[2], 15, 6));
}

}  // namespace

// Both edge vectors are formed before n is written, so n may overlap any of the four points.
void VCROSS(const double* p1, const double* p2, const double* p3, const double* p4, double* n) {
  const double a[3] = {p2[0] - p1[0], p2[1] - p1[1], p2[2] - p1[2]};
  const double b[3] = {p4[0] - p3[0], p4[1] - p3[1], p4[2] - p3[2]};
  n[0] = a[1] * b[2] - a[2] * b[1];
  n[1] = a[2] * b[0] - a[0] * b[2];
  n[2] = a[0] * b[1] - a[1] * b[0];
}

void TRAN3P(const double* p1, const double* p2, const double* p3, double* t, int lpu, int& ierr) {
  double n[3];
  VCROSS(p1, p2, p1, p3, n);
  // NODTRA takes a third point, not a direction, so the normal is laid off from p1.
  const double third[3] = {p1[0] + n[0], p1[1] + n[1], p1[2] + n[2]};
  int st = 0;
  NODTRA(p1, p2, third, t, 0, lpu, st);
  if (st != 0) {
    unit_write_line(lpu, "*** ERROR IN TRAN3P ***");
    ierr = -1;
  }
}

void BTRAN1(int iel, const std::int32_t* melloc, const double* zloc, const double* xe,
            double* t12, int lpu, int& ierr) {
  const double* end1 = xe;
  const double* end2 = xe + 3;
  double ref[3] = {0.0, 0.0, 1.0};
  bool given = false;
  const int loc = melloc[iel - 1];
  if (loc > 0) {
    const double* v = zloc + 3 * (loc - 1);
    if (std::fabs(v[0]) + std::fabs(v[1]) + std::fabs(v[2]) >= 1.0e-10) {
      for (int c = 0; c < 3; ++c) ref[c] = v[c];
      given = true;
    }
  }
  // A vertical member would be parallel to the default +z reference, so +y replaces it: ends
  // (0,0,0) and (0,0,5) give ref (0,1,0). A reference vector that was given is kept whatever the
  // member's direction.
  if (!given && std::fabs(end2[0] - end1[0]) < 1.0e-10 && std::fabs(end2[1] - end1[1]) < 1.0e-10) {
    ref[1] = 1.0;
    ref[2] = 0.0;
  }
  const double third[3] = {end1[0] + ref[0], end1[1] + ref[1], end1[2] + ref[2]};
  int st = 0;
  NODTRA(end1, end2, third, t12, 0, lpu, st);
  if (st != 0) {
    unit_write_line(lpu, "*** ERROR IN BTRAN1 ***");
    ierr = -1;
    return;
  }
  // The origin follows the nine values of T and is written last, after the error return, so a
  // failed call does not reach it.
  for (int c = 0; c < 3; ++c) t12[9 + c] = end1[c];
}

void QTRANS(int iel, const std::int32_t* melecc, const double* tcoord, const double* ecc,
            const std::int32_t* mpmnpc, const std::int32_t* mnpc, double* t, double* xloc,
            int lpu, int& ierr) {
  auto mp = v1(mpmnpc);
  auto xl = m1(xloc, 3);
  auto xyz = m1(tcoord, 3);
  const int n = mp(iel + 1) - mp(iel);
  // Fewer than three points span no plane (and give no point n to read).
  if (n < 3) {
    unit_write_line(lpu, "*** ERROR IN QTRANS ***");
    ierr -= 1;
    return;
  }
  for (int k = 1; k <= n; ++k) {
    const int at = mp(iel) + k - 1;
    const int node = mnpc[at - 1];
    // melecc runs parallel to mnpc, one entry per element node, so two elements that share a node
    // can shift it differently. Entry 2 reads ecc[9] to ecc[11].
    const int entry = melecc[at - 1];
    for (int c = 1; c <= 3; ++c) {
      xl(c, k) = xyz(c, node);
      if (entry > 0) xl(c, k) += ecc[9 * (entry - 1) + c - 1];
    }
  }
  // Point 1 is subtracted from every point including itself, so it must come last; counting
  // upwards would zero it first and leave the others unshifted.
  for (int k = n; k >= 1; --k)
    for (int c = 1; c <= 3; ++c) xl(c, k) -= xl(c, 1);
  const double origin[3] = {0.0, 0.0, 0.0};
  double normal[3];
  VCROSS(origin, &xl(1, 2), origin, &xl(1, n), normal);
  int st = 0;
  NODTRA(origin, &xl(1, 2), normal, t, 0, lpu, st);
  if (st != 0) {
    unit_write_line(lpu, "*** ERROR IN QTRANS ***");
    ierr -= 1;
  }
}

void Mk_Zloc(const double* p1, const double* p2, const double* p3, double* z) {
  VCROSS(p1, p2, p1, p3, z);
  int st = 0;
  NORVEC(z, 3, 1, st);
  if (st == 0) return;
  unit_write_line(kUnitTerminalOut, " *** Error in Mk_Zloc         *** ");
  unit_write_line(kUnitTerminalOut, " *** Error return from NORVEC *** ");
  terminal_vector(" P1    :", p1);
  terminal_vector(" P2    :", p2);
  terminal_vector(" P3    :", p3);
  terminal_vector(" Vector:", z);
}

// Each entry is the cosine of a sum or difference of angles. With all angles zero the diagonal is
// 1 and the other entries are about 1.8e-9, because h is not quite pi/2. A small z of 0.01 alone
// gives d[3] about 0.01 and d[1] about -0.01.
void DIRCS3(const double* a, double* d) {
  // Slightly below pi/2, as the system has always taken it.
  constexpr double h = 1.570796325;
  const double x = a[0], y = a[1], z = a[2];
  d[0] = std::cos(y - z);
  d[1] = std::cos(-(z + h));
  d[2] = std::cos(y - h);
  d[3] = std::cos(h - z);
  d[4] = std::cos(-(x + z));
  d[5] = std::cos(-(x + h));
  d[6] = std::cos(y + h);
  d[7] = std::cos(h - x);
  d[8] = std::cos(y - x);
}

void ROTRA1(const double* angles, double* t, int option, int lpu, int& ierr) {
  // VECTRA works on this copy, which keeps the caller's angles const.
  double a[3] = {angles[0], angles[1], angles[2]};
  if (option == 0) {
    double work[3];
    int st = 0;
    VECTRA(t, a, work, 3, 3, 1, 1, lpu, st);
    if (st != 0) {
      unit_write_line(lpu, "*** ERROR IN ROTRA1 ***");
      ierr = -1;
      return;
    }
  }
  double r[9];
  DIRCS3(a, r);
  // The product needs its own array because t is still being read as a factor; it is copied back
  // once complete.
  double product[9];
  MPRDAB(r, t, product, 3, 3, 3, 0);
  CPYRVS(product, t, 3, 3, 0);
}

}  // namespace zanto
