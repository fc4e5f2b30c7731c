#include "model/element_geometry.h"

#include <cmath>
#include <cstddef>

#include "base/views.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr int kElementGeometryBeamType = 15;

void too_many_nodes(int lpu, int iel, int n, int mxnod) {
  unit_write_line(lpu, "   Number of nodes per element ecceded !");
  unit_write_line(lpu, Edit("   Actual element number, (internal) : ").i(iel, 10));
  unit_write_line(lpu, Edit("   Actual number of element nodes    : ").i(n, 10));
  unit_write_line(lpu, Edit("   Max number of element nodes       : ").i(mxnod, 10));
}

}  // namespace

double DIST2P(const double* p1, const double* p2) {
  const double dx = p2[0] - p1[0];
  const double dy = p2[1] - p1[1];
  const double dz = p2[2] - p1[2];
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

void ECCXYZ(const double* entry, int nwecc, double& ex, double& ey, double& ez) {
  auto e = v1(entry);
  bool offset_form = true;
  if (nwecc == 9) {
    double s = 0.0;
    for (int k = 4; k <= 9; ++k) s += std::fabs(e(k));
    offset_form = s < 1.0e-10;
  }
  if (offset_form) {
    ex = e(1);
    ey = e(2);
    ez = e(3);
  } else {
    ex = e(8);
    ey = e(3);
    ez = e(4);
  }
}

void COOELM(int iel, double* x, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
            const std::int32_t* melecc, const double* tcoord, const double* ecc, int nwecc,
            int mxnod, int lpu, int& ierr) {
  if (iel < 1) {
    unit_write_line(lpu, " *** ERROR   IN ROUTINE COOELM ***");
    ierr -= 1;
    return;
  }
  auto mp = v1(mpmnpc);
  auto nodes = v1(mnpc);
  auto eccno = v1(melecc);
  auto xc = m1(x, 3);
  auto xyz = m1(tcoord, 3);
  int n = mp(iel + 1) - mp(iel);
  if (n > mxnod) {
    unit_write_line(lpu, " *** Warning from routine COOELM ***");
    too_many_nodes(lpu, iel, n, mxnod);
    n = mxnod;
  }
  for (int k = 1; k <= n; ++k) {
    const int at = mp(iel) + k - 1;
    const int node = nodes(at);
    double off[3] = {0.0, 0.0, 0.0};
    if (eccno(at) > 0) {
      ECCXYZ(ecc + static_cast<std::ptrdiff_t>(eccno(at) - 1) * nwecc, nwecc, off[0], off[1],
             off[2]);
    }
    for (int c = 1; c <= 3; ++c) xc(c, k) = xyz(c, node) + off[c - 1];
  }
}

void GTELNP(int iel, const std::int32_t* mnpc, const std::int32_t* mpmnpc, int& nnod,
            std::int32_t* nodes, int mxnod, int lpu, int& ierr) {
  if (iel < 1) {
    unit_write_line(lpu, " *** ERROR   IN ROUTINE GTELNP ***");
    ierr -= 1;
    return;
  }
  const int first = mpmnpc[iel - 1];
  nnod = mpmnpc[iel] - first;
  if (nnod > mxnod) {
    unit_write_line(lpu, " *** ERROR   IN ROUTINE GTELNP ***");
    too_many_nodes(lpu, iel, nnod, mxnod);
    ierr -= 1;
    return;
  }
  for (int k = 0; k < nnod; ++k) nodes[k] = mnpc[first - 1 + k];
}

void ELMCOO(int iel, double* x, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
            const std::int32_t* meltyp, const std::int32_t* melecc, const double* tcoord,
            const double* ecc, int nwecc, int lpu, int& ierr) {
  for (int k = 0; k < 6; ++k) x[k] = 0.0;
  // An element number below 1 has no type to read; the end-point routine
  // reports it as the failure it is.
  if (iel >= 1 && meltyp[iel - 1] != kElementGeometryBeamType) return;
  COOELM(iel, x, mnpc, mpmnpc, melecc, tcoord, ecc, nwecc, 2, lpu, ierr);
}

void ELMLEN(int iel, double& len, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
            const std::int32_t* meltyp, const std::int32_t* melecc, const double* tcoord,
            const double* ecc, int nwecc, int lpu, int& ierr) {
  len = 0.0;
  double ends[6];
  const int before = ierr;
  ELMCOO(iel, ends, mnpc, mpmnpc, meltyp, melecc, tcoord, ecc, nwecc, lpu, ierr);
  if (ierr != before) return;
  len = DIST2P(ends, ends + 3);
}

void BEAMLN(int iel, double& len, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
            const std::int32_t* meltyp, const std::int32_t* melecc, const double* tcoord,
            const double* ecc, int nwecc, int lpu, int& ierr) {
  ELMLEN(iel, len, mnpc, mpmnpc, meltyp, melecc, tcoord, ecc, nwecc, lpu, ierr);
}

bool beam_chord_axes(int i, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                     const std::int32_t* melecc, const double* ecc, const double* tcoord,
                     const double* yref, double& len, double* axes) {
  using Index = std::ptrdiff_t;
  const int at = mpmnpc[i - 1];
  double d[3];
  for (int c = 0; c < 3; ++c)
    d[c] = tcoord[3 * Index(mnpc[at] - 1) + c] - tcoord[3 * Index(mnpc[at - 1] - 1) + c];
  // The offset of an end: entries 8, 3 and 4 of its cross-product matrix.
  const auto offset = [&](int end, int c) {
    const int k = melecc != nullptr ? melecc[at - 1 + end] : 0;
    if (k < 1 || ecc == nullptr) return 0.0;
    static constexpr int kPlace[3] = {7, 2, 3};
    return ecc[9 * Index(k - 1) + kPlace[c]];
  };
  for (int c = 0; c < 3; ++c) d[c] += offset(1, c) - offset(0, c);
  const double l = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
  if (!(l > 1e-30)) return false;
  double x[3], y[3], z[3];
  for (int c = 0; c < 3; ++c) x[c] = d[c] / l;
  const double dot = yref[0] * x[0] + yref[1] * x[1] + yref[2] * x[2];
  for (int c = 0; c < 3; ++c) y[c] = yref[c] - dot * x[c];
  const double ny = std::sqrt(y[0] * y[0] + y[1] * y[1] + y[2] * y[2]);
  if (!(ny > 1e-30)) return false;
  for (double& v : y) v /= ny;
  z[0] = x[1] * y[2] - x[2] * y[1];
  z[1] = x[2] * y[0] - x[0] * y[2];
  z[2] = x[0] * y[1] - x[1] * y[0];
  len = l;
  for (int j = 0; j < 3; ++j) {
    axes[3 * j] = x[j];
    axes[3 * j + 1] = y[j];
    axes[3 * j + 2] = z[j];
  }
  return true;
}

}  // namespace zanto
