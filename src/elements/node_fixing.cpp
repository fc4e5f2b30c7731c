/*
 * Counts each node's connected elements by kind in one pass, then turns the counts into the first
 * code to fix and sets the codes from there to 6.
 */
#include "elements/node_fixing.h"

#include "base/views.h"
#include "elements/element_types.h"

namespace zanto {

void FIXDOF(int nnp, const std::int32_t* mnelnp, std::int32_t* nboun, const std::int32_t* meltyp,
            int mxelnp, const std::int32_t* melnp, const std::int32_t* melmod,
            const std::int32_t* melpas) {
  auto elements = m1(melnp, mxelnp);
  auto codes = m1(nboun, 6);
  for (int node = 1; node <= nnp; ++node) {
    const int count = v1(mnelnp)(node);
    if (count < 1) continue;
    int t = 0, a = 0, b = 0, c = 0;
    for (int j = 1; j <= count && j <= mxelnp; ++j) {
      const int e = elements(j, node);
      const int type = v1(meltyp)(e);
      if (type >= 132 && type <= 134) ++t;
      if (XELCLS(type) == 0 || v1(melpas)(e) == 1) continue;
      ++a;
      const int model = v1(melmod)(e);
      if (type == 15 && model >= 3 && model <= 5) ++b;
      if (type == 120) ++c;
    }
    // 0 leaves the node as it is; a mixed node with a = 2 and b = c = 1 matches no branch and
    // stays free.
    int first = 0;
    if (a == 0) {
      if (t == count) first = 1;
    } else if (a == b) {
      first = 4;
    } else if (a == c) {
      first = 1;
    }
    // Codes are only ever set, not cleared, so fixings already in NBOUN survive.
    if (first == 0) continue;
    for (int k = first; k <= 6; ++k) codes(k, node) = 1;
  }
}

}  // namespace zanto
