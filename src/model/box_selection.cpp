// Elements selected by volumes: axis-parallel boxes given by two corners.
#include <algorithm>

#include "base/message_store.h"
#include "data/pointer_lists.h"
#include "model/element_geometry.h"
#include "model/element_groups.h"
#include "model/node_selections.h"
#include "numerics/weighted_points.h"

namespace zanto {

void MOD_0038(const double* boxes, int m, int nel, const double* tcoord, const double* ecc,
              const std::int32_t* melecc, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
              std::int32_t* list, int& n, int lpu, int& ierr) {
  constexpr int kMaxNodes = 27;
  n = 0;
  for (int e = 1; e <= nel; ++e) {
    const int nodes = std::min(NENTRY(e, mpmnpc), kMaxNodes);
    if (nodes < 1) continue;
    double x[3 * kMaxNodes], centre[3];
    int st = 0;
    COOELM(e, x, mnpc, mpmnpc, melecc, tcoord, ecc, 9, kMaxNodes, lpu, st);
    if (st != 0) {
      MSGSTO(lpu, -1, "*** ERROR IN MOD_0038         ***", "Store");
      ierr = -1;
      return;
    }
    Pnt_Mean(x, nodes, centre);
    // Once, however many boxes hold it: the list has room for NEL entries.
    for (int b = 0; b < m; ++b) {
      if (INBOX2(boxes + 6 * b, centre) == 1) {
        list[n++] = e;
        break;
      }
    }
  }
}

}  // namespace zanto
