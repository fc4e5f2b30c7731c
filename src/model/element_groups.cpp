// Element groups and internal parts.
#include "model/element_groups.h"

#include <algorithm>

#include "base/error_reporter.h"
#include "base/message_store.h"
#include "data/pointer_lists.h"
#include "model/element_geometry.h"
#include "model/node_selections.h"
#include "numerics/weighted_points.h"

namespace zanto {

void MOD_0047(int m, const double* segs, double t, int nel, const double* tcoord,
              const double* ecc, const std::int32_t* melecc, const std::int32_t* mnpc,
              const std::int32_t* mpmnpc, std::int32_t* list, int& n, int lpu, int& ierr) {
  n = 0;
  for (int e = 1; e <= nel; ++e) {
    if (NENTRY(e, mpmnpc) != 2) continue;
    double x[6], centre[3];
    int st = 0;
    COOELM(e, x, mnpc, mpmnpc, melecc, tcoord, ecc, 9, 2, lpu, st);
    if (st != 0) {
      MSGSTO(lpu, -1, "*** ERROR IN MOD_0047         ***", "Store");
      ierr = -1;
      return;
    }
    Pnt_Mean(x, 2, centre);
    // Once, however many segments it lies on: the list has room for NEL
    // entries.
    for (int s = 0; s < m; ++s) {
      const double* seg = segs + 6 * s;
      const double pos = SEGPOS(seg, seg + 3, centre, t);
      if (0.0 <= pos && pos <= 1.0) {
        list[n++] = e;
        break;
      }
    }
  }
}

void ELMSPN(int nn, const std::int32_t* nodes, int q, int nel, const std::int32_t* mnpc,
            const std::int32_t* mpmnpc, std::int32_t* list, int& n) {
  n = 0;
  for (int a = 0; a < nn; ++a)
    for (int e = 1; e <= nel; ++e) {
      if (NENTRY(e, mpmnpc) != q || IPOSIN(e, list, n) != 0) continue;
      const std::int32_t* first = mnpc + mpmnpc[e - 1] - 1;
      const std::int32_t* last = mnpc + mpmnpc[e] - 1;
      if (std::find(first, last, nodes[a]) == last) continue;
      const bool spanned = std::all_of(first, last, [&](std::int32_t v) {
        return IPOSIN(v, nodes, nn) != 0;
      });
      if (spanned) list[n++] = e;
    }
}

void GRPCHK(int nn, const std::int32_t* nodes, int q, int nel, const std::int32_t* mnpc,
            const std::int32_t* mpmnpc, std::int32_t* list, int& n) {
  ELMSPN(nn, nodes, q, nel, mnpc, mpmnpc, list, n);
}

void GRPMEM(int ng, const std::int32_t* groups, int& n, std::int32_t* list,
            const std::int32_t* megr, const std::int32_t* mpmegr, int lpu, int& ierr) {
  n = 0;
  for (int g = 0; g < ng; ++g) {
    const int grp = groups[g];
    if (grp < 1) {
      if (lpu > 0) write_error_in(lpu, "GRPMEM");
      ierr = -1;
      n = 0;
      return;
    }
    for (int p = mpmegr[grp - 1]; p < mpmegr[grp]; ++p)
      if (IPOSIN(megr[p - 1], list, n) == 0) list[n++] = megr[p - 1];
  }
}

int GRPNUM(int id, const std::int32_t* mpmgrp, const std::int32_t* mmgrup, int ngroups) {
  if (id <= 0) return 0;
  for (int g = 1; g <= ngroups; ++g)
    if (mpmgrp[g] > mpmgrp[g - 1] && mmgrup[mpmgrp[g - 1] - 1] == id) return g;
  return 0;
}

void PART_001(int i, std::string_view name, int a1, int a2, int a3, int a4, int a5, int a6,
              int a7, std::int32_t* icpartid, std::int32_t* mpartinf, int lpu, int& ierr) {
  const std::size_t b = name.find_first_not_of(' ');
  const std::size_t e = name.find_last_not_of(' ');
  const std::string_view text = b == std::string_view::npos ? "" : name.substr(b, e - b + 1);
  if (text.size() > 40) {
    MSGSTO(lpu, -1, "*** ERROR IN PART_001 ***", "Store");
    ierr = -1;
    return;
  }
  std::int32_t* info = mpartinf + static_cast<std::ptrdiff_t>(i - 1) * 10;
  const std::int32_t row[10] = {a1, a2, a5, a6, a7, a3, a4, 0, 0, 0};
  std::copy(row, row + 10, info);
  std::int32_t* codes = icpartid + static_cast<std::ptrdiff_t>(i - 1) * 40;
  for (int k = 0; k < 40; ++k)
    codes[k] = k < static_cast<int>(text.size()) ? static_cast<unsigned char>(text[k]) : ' ';
}

}  // namespace zanto
