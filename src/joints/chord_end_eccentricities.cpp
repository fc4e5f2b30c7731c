// Member-end eccentricities of a joint coordinate system (see
// chord_end_eccentricities.h).
#include "joints/chord_end_eccentricities.h"

#include <cstdlib>

#include "input/keyword_records.h"

namespace zanto {

namespace {

// Reals per eccentricity record.
constexpr int kChordEccWords = 9;
// The trace level with which a caller asks that no entry be cleared.
constexpr int kKeepEntries = -99;

}  // namespace

void CHCKEC(int element, int node1, int node2, double* pos1, double* pos2,
            const std::int32_t* mnpc, const std::int32_t* mpmnpc, std::int32_t* melecc,
            const double* ecc, int node, int flag, int trace, int lpu, int& ierr) {
  const int first = mpmnpc[element - 1];  // position of the element's first end
  const int end_nodes[2] = {mnpc[first - 1], mnpc[first]};
  if (end_nodes[0] != node1 && end_nodes[0] != node2) {
    write_line(lpu, "*** ERROR IN CHCKEC ***");
    write_line(lpu, "ACUAL ELEMENT HAS ILLEGAL NODE NUMBERS");
    write_line(lpu, detail_i10("     ELEMENT NO. = ", element));
    write_line(lpu, detail_i10("     NODE 1      = ", node1));
    write_line(lpu, detail_i10("     NODE 2      = ", node2));
    ierr = -1;
    return;
  }
  for (int end = 0; end < 2; ++end) {
    std::int32_t& entry = melecc[first - 1 + end];
    if (entry == 0) continue;
    const double* offset = ecc + static_cast<std::ptrdiff_t>(std::abs(entry) - 1) * kChordEccWords;
    // The first end's offset belongs to node 2's point only when it is
    // node 2; the second end's to node 1's point only when it is node 1.
    const bool at_node1 = end == 0 ? end_nodes[0] != node2 : end_nodes[1] == node1;
    double* pos = at_node1 ? pos1 : pos2;
    for (int c = 0; c < 3; ++c) pos[c] += offset[c];
    if (flag == 1 && trace != kKeepEntries && end_nodes[end] == node) entry = 0;
  }
}

}  // namespace zanto
