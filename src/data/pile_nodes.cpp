// The nodes of the pile elements.
#include "data/pile_nodes.h"

#include <algorithm>
#include <cstdint>

#include "base/views.h"
#include "data/pointer_lists.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr int kPileNodesFixed = 1;
// Boundary code of the translations of a one-node pile element's node.
constexpr int kPileNodesSoilCode = 5;

}  // namespace

void Pile_Nodes(const std::int32_t* mnpc, const std::int32_t* mpmnpc, int nel, std::int32_t* mel2pi,
                int nnp, std::int32_t* mnp2pi, std::int32_t* mpilex, int npile, std::int32_t* nboun,
                int lpu, int& ierr) {
  std::fill_n(mnp2pi, std::max(nnp, 0), 0);
  std::fill_n(mpilex, std::max(npile, 0), 0);
  int count = 0;
  for (int e = 1; e <= nel; ++e) {
    const int pile = mel2pi[2 * (e - 1)];
    if (pile == 0) continue;
    int k = IPOSIN(pile, mpilex, std::min(count, npile));
    if (k == 0) {
      if (count < npile) {
        k = ++count;
        v1(mpilex)(count) = pile;
      } else {
        // No room: the ID is counted once (when no earlier element has it)
        // for the check below, and its nodes get no pile.
        bool earlier = false;
        for (int f = 1; f < e && !earlier; ++f) earlier = mel2pi[2 * (f - 1)] == pile;
        if (!earlier) ++count;
        continue;
      }
    }
    const int sign = mel2pi[2 * (e - 1) + 1] < 0 ? -1 : 1;
    const int nodes = NENTRY(e, mpmnpc);
    for (int j = 0; j < nodes; ++j) {
      const int node = v1(mnpc)(v1(mpmnpc)(e) + j);
      std::int32_t* codes = nboun + static_cast<std::ptrdiff_t>(6) * (node - 1);
      if (std::find(codes, codes + 6, kPileNodesFixed) != codes + 6) continue;
      if (nodes == 1) {
        std::fill_n(codes, 3, kPileNodesSoilCode);
        v1(mnp2pi)(node) = sign * k;
      } else {
        v1(mnp2pi)(node) = k;
      }
    }
  }
  if (count == npile) return;
  if (lpu >= 1) {
    unit_write_line(lpu, "");
    unit_write_line(lpu, "  *** ERROR IN Pile_Nodes ***");
    unit_write_line(lpu, "");
    unit_write_line(lpu, "");
    unit_write_line(lpu, "   Number_of_piles error ");
    unit_write_line(lpu, Edit("   Calculated number of piles ").i(count, 10).str());
    unit_write_line(lpu, Edit("   Input      number of piles ").i(npile, 10).str());
  }
  ierr = -1;
}

}  // namespace zanto
