// Small steps of the joint expansion (see joint_expansion_utilities.h).
#include "joints/joint_expansion_utilities.h"

#include <cstddef>

namespace zanto {

// The first matching identifier wins. With k = 12, list 1 has its length in row 1 and its entries
// in rows 13, 25 and so on. In the map from JNUPDA a joint element stands for itself, so
// renumbering twice does no harm.
void JNRNUM(int n1, int n2, const std::int32_t* list, const std::int32_t* map,
            const std::int32_t* jids, std::int32_t* nref, std::int32_t* found, int k) {
  for (int m = 1; m <= n2; ++m) {
    found[m - 1] = 0;
    int j = 0;
    for (int c = 1; c <= n1 && j == 0; ++c)
      if (jids[c - 1] == list[m - 1]) j = c;
    if (j == 0) continue;
    found[m - 1] = 1;
    auto ref = [&](int row) -> std::int32_t& {
      return nref[(j - 1) + static_cast<std::ptrdiff_t>(n1) * (row - 1)];
    };
    for (int r = 1; r <= k; ++r) {
      const int n = ref(r);
      if (n == 0) break;
      if (n < 0) continue;
      for (int q = 1; q <= n; ++q) {
        std::int32_t& e = ref(r + q * k);
        e = map[e - 1];
      }
    }
  }
}

void JNBVEC(int n, int ntot, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
            const double* coord, double* bvec, const std::int32_t* nodes) {
  for (int m = 1; m <= n; ++m) {
    const int a = nodes[m - 1], e = nodes[n + m - 1];
    const int first = mnpc[mpmnpc[e - 1] - 1], second = mnpc[mpmnpc[e - 1]];
    const int b = second == a ? first : second;
    // The rows fill the end of the table: with ntot = 40 and n = 3, pair 2 goes to row 39, the row
    // JNUPDA gives to pipe braces of joint 2.
    double* row = bvec + 3 * static_cast<std::ptrdiff_t>(ntot - n + m - 1);
    for (int c = 0; c < 3; ++c) row[c] = coord[3 * (b - 1) + c] - coord[3 * (a - 1) + c];
  }
}

}  // namespace zanto
