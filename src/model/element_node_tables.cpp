#include "model/element_node_tables.h"

#include <algorithm>
#include <cstdlib>

#include "base/views.h"
#include "data/pointer_lists.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

void MKELNP(const std::int32_t* mnpc, const std::int32_t* mpmnpc, int nel, int nnp, int mxelnp,
            std::int32_t* mnelnp, std::int32_t* melnp, const std::int32_t* melex,
            const std::int32_t* mnpex, int lpu, int& ierr) {
  const int unit = std::abs(lpu);
  std::fill_n(mnelnp, std::max(nnp, 0), 0);
  std::fill_n(melnp, std::max(std::ptrdiff_t(nnp) * mxelnp, std::ptrdiff_t(0)), 0);
  auto count = v1(mnelnp);
  for (int e = 1; e <= nel; ++e) {
    for (int at = v1(mpmnpc)(e); at < v1(mpmnpc)(e + 1); ++at) {
      const int node = v1(mnpc)(at);
      if (node < 1 || node > nnp) {
        unit_write_line(unit, "*** ERROR IN MKELNP ***");
        unit_write_line(unit, Edit("   Element ").i(v1(melex)(e), 10)
                                  .a(" connected to illegal node: ").i(node, 10));
        ierr = -1;
        return;
      }
      const int k = ++count(node);
      if (k > mxelnp) {
        unit_write_line(unit, "*** ERROR IN MKELNP ***");
        unit_write_line(unit, "   Number of elements pr. node exceeds limit  ");
        unit_write_line(unit, Edit("   Limit                      ").i(mxelnp, 10));
        unit_write_line(unit, Edit("   Calculated number of elem. ").i(k, 10));
        unit_write_line(unit, Edit("   Node causing the error     ").i(v1(mnpex)(node), 10));
        ierr = -1;
        return;
      }
      melnp[std::ptrdiff_t(node - 1) * mxelnp + (k - 1)] = e;
    }
  }
  if (lpu <= 0) return;
  for (int node = 1; node <= nnp; ++node) {
    if (count(node) != 0) continue;
    unit_write_line(unit, Edit("   No elements connected to node: ").i(v1(mnpex)(node), 10));
    ierr -= 1;
  }
}

void MKMNOD(const std::int32_t* mpmnpc, int nel, std::int32_t* melnod, int /*lpu*/,
            int& /*ierr*/) {
  for (int e = 1; e <= nel; ++e) v1(melnod)(e) = NENTRY(e, mpmnpc);
}

void SPRTR1(int nel, const std::int32_t* meltyp, std::int32_t* melloc,
            const std::int32_t* mnpex, int nnp, int lpu, int& ierr) {
  for (int e = 1; e <= nel; ++e) {
    const int t = v1(meltyp)(e);
    if (t != 18 && t != 48 && t != 49) continue;
    std::int32_t& loc = v1(melloc)(e);
    if (loc >= 0) continue;
    const int internal = IPOSIN(-loc, mnpex, nnp);
    if (internal == 0) {
      unit_write_line(lpu, " * ERROR   IN ROUTINE SPRTR1 *");
      ierr -= 1;
      return;
    }
    loc = -internal;
  }
}

}  // namespace zanto
