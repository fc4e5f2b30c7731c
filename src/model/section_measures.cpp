#include "model/section_measures.h"

#include <algorithm>
#include <cmath>

#include "base/views.h"
#include "data/pointer_lists.h"
#include "model/arbitrary_section.h"
#include "model/element_geometry.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

// ---------------------------------------------------------------- cross sections

double GEODIA(const double* g, int type) {
  auto G = v1(g);
  switch (type) {
    case 1:
      return G(6) > 1.0e-6 ? (G(2) + G(6)) / 2.0 : G(2);
    case 2:
      return std::max({G(1), G(3), G(5)});
    case 3:
      return std::max(G(1), G(5));
    case 4:
      return 5.0 * std::sqrt(G(1) / sp(3.14));
    case 5:
      return std::max(G(5), G(1) + G(2));
    case 9: {
      double width = 0.0;
      double height = 0.0;
      SECBOX(g, width, height);
      return std::max(width, height);
    }
    case 21:
      return G(2);
    default:
      return -9.9999e23;
  }
}

double GEOMIN(const std::int32_t* types, const double* records, int n, int length) {
  double smallest = 1.0e20;
  for (int k = 1; k <= n; ++k) {
    int word = 0;
    switch (v1(types)(k)) {
      case 1:
        word = 3;
        break;
      case 2:
      case 3:
        word = 4;
        break;
      case 10:
        word = 1;
        break;
      default:
        continue;
    }
    smallest = std::min(smallest, v1(records)((k - 1) * length + word));
  }
  return std::max(smallest, 1.0e-10);
}

void SECBOX(const double* g, double& width, double& height) {
  // Buffers for the largest outline a section record holds, so that every
  // point of the record takes part.
  double points[2 * kArbitraryMaxPoints];
  double thick[kArbitraryMaxSegments];
  std::int32_t pairs[2 * kArbitraryMaxSegments];
  int npt = 0;
  int nseg = 0;
  // The record is only read: unpacking never writes into it.
  ARBGEO(const_cast<double*>(g), points, thick, pairs, npt, nseg, 2);
  double ymin = 1.0e20, ymax = -1.0e20, zmin = 1.0e20, zmax = -1.0e20;
  for (int i = 0; i < npt; ++i) {
    ymin = std::min(ymin, points[2 * i]);
    ymax = std::max(ymax, points[2 * i]);
    zmin = std::min(zmin, points[2 * i + 1]);
    zmax = std::max(zmax, points[2 * i + 1]);
  }
  width = ymax - ymin;
  height = zmax - zmin;
}

int NINBOX(const double* box, const double* points, int n) {
  auto b = v1(box);
  const int code = nint(b(1));
  if (code != 1 && code != -1) return 0;
  auto p = m1(points, 3);
  int inside = 0;
  for (int k = 1; k <= n; ++k) {
    bool in = true;
    for (int c = 1; c <= 3; ++c) {
      const double lo = b(1 + c);
      const double hi = b(4 + c);
      in = in && std::fabs(p(c, k) - (lo + hi) / 2.0) <= std::fabs(hi - lo) / 2.0;
    }
    if (in) ++inside;
  }
  return inside;
}

int MEMGAP(int e1, int e2, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
           const std::int32_t* meltyp, const std::int32_t* melecc, const double* tcoord,
           const double* ecc, int nwecc, double tol, int lpu, int& ierr) {
  constexpr int kBeam = 15;
  if (e1 < 1 || e2 < 1) return 0;
  if (v1(meltyp)(e1) != kBeam || v1(meltyp)(e2) != kBeam) return 0;
  double len1 = 0.0;
  double len2 = 0.0;
  int status = 0;
  BEAMLN(e1, len1, mnpc, mpmnpc, meltyp, melecc, tcoord, ecc, nwecc, lpu, status);
  if (status == 0) BEAMLN(e2, len2, mnpc, mpmnpc, meltyp, melecc, tcoord, ecc, nwecc, lpu, status);
  if (status != 0) {
    ierr += status;
    return 0;
  }
  auto far_node = [&](int e, int other) {
    const std::int32_t first = SEGVAL(e, 1, mpmnpc, mnpc);
    return IPOSSG(other, first, mnpc, mpmnpc) == 0 ? first : SEGVAL(e, 2, mpmnpc, mnpc);
  };
  const std::int32_t far1 = far_node(e1, e2);
  const std::int32_t far2 = far_node(e2, e1);
  if (far1 == far2) return 0;
  // Two beams of no length have no direction to compare.
  const double lengths = len1 + len2;
  if (!(lengths > 0.0)) return 0;
  const double gap = DIST2P(tcoord + 3 * static_cast<std::ptrdiff_t>(far1 - 1),
                            tcoord + 3 * static_cast<std::ptrdiff_t>(far2 - 1));
  return gap / lengths > tol ? -1 : 0;
}

}  // namespace zanto
