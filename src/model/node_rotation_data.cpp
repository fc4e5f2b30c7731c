#include "model/node_rotation_data.h"

#include <algorithm>
#include <cstddef>

#include "model/member_axes.h"
#include "model/plane_axes.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

const double* point_node_rotation_data(const double* tcoord, int node) {
  return tcoord + 3 * static_cast<std::ptrdiff_t>(node - 1);
}

}  // namespace

void ADDROT(int nshell, int nel, int nrot, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
            const std::int32_t* mnenod, const std::int32_t* mchelm, std::int32_t* mnt,
            const double* tcoord, double* trot, int& ipri, int lpu, int& ierr) {
  ierr = 0;
  ipri = 0;
  bool degenerate = false;
  int p = nel - nshell;
  for (int k = 1; k <= nshell; ++k) {
    const int e = mnenod[k - 1];
    const int given = mnenod[nshell + k - 1];
    const int actual = mpmnpc[e] - mpmnpc[e - 1];
    if (given != actual) {
      ierr = -1;
      unit_write_line(lpu, "*** ERROR IN ADDROT ***");
      unit_write_line(lpu, "NUMBER OF NODES,(NENOD), PR ELEM MISMATCHES");
      unit_write_line(lpu, Edit("     ELEMENT NO  = ").i(e, 8));
      unit_write_line(lpu, Edit("     NENOD INPUT = ").i(given, 8));
      unit_write_line(lpu, Edit("     NENOD CALC. = ").i(actual, 8));
      return;
    }
    const int f = mnpc[mpmnpc[e - 1] - 1];
    const int chord = mchelm[nshell + k - 1];
    const int c1 = mnpc[mpmnpc[chord - 1] - 1];
    const int h = c1 == f ? mnpc[mpmnpc[chord - 1]] : c1;
    for (int pos = 2; pos <= given; ++pos) {
      const int n = mnpc[mpmnpc[e - 1] + pos - 2];
      // The triads are kept only within the transformations booked.
      if (++p > nrot) {
        ierr = -1;
        return;
      }
      int st = 0;
      NODTRA(point_node_rotation_data(tcoord, f), point_node_rotation_data(tcoord, h),
             point_node_rotation_data(tcoord, n), trot + 9 * static_cast<std::ptrdiff_t>(p - 1), 0,
             lpu, st);
      if (st != 0) degenerate = true;
      mnt[n - 1] = p;
    }
  }
  if (degenerate) ierr = -1;
}

void SPRTRA2(int nel, const std::int32_t* meltyp, const std::int32_t* melloc, const double* du,
             double* trot, int lpu, int& ierr) {
  for (int iel = 1; iel <= nel; ++iel) {
    const int type = meltyp[iel - 1];
    if (type != 18 && type != 48 && type != 49) continue;
    if (melloc[iel - 1] >= 0) continue;
    const int n = -melloc[iel - 1];
    int st = 0;
    ROTRA1(du + 6 * static_cast<std::ptrdiff_t>(n - 1) + 3,
           trot + 9 * static_cast<std::ptrdiff_t>(iel - 1), 0, lpu, st);
    if (st != 0) {
      unit_write_line(lpu, " * ERROR   IN ROUTINE SPRTRA2 *");
      ierr -= 1;
      return;
    }
  }
}

void ROTID3(int n, std::int32_t* list, double* a, double* b) {
  static constexpr double kIdentity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  for (int k = 0; k < n; ++k) {
    list[k] = k + 1;
    std::copy(kIdentity, kIdentity + 9, a + 9 * static_cast<std::ptrdiff_t>(k));
    std::copy(kIdentity, kIdentity + 9, b + 9 * static_cast<std::ptrdiff_t>(k));
  }
}

}  // namespace zanto
