// Corotational line loads (see corotational_loads.h).
#include "loads/corotational_loads.h"

#include <cstddef>

#include "data/pointer_lists.h"

namespace zanto {

namespace {

// Words of a combination in MCOMB: three load cases, then a step count.
constexpr int kCombinationInts = 4;
constexpr int kCombinationCases = 3;

}  // namespace

bool corotational_line_load(int iel, int ilcomb, int iccombsw, int newlty,
                            const std::int32_t* mlotyp, const std::int32_t* mexloa,
                            const std::int32_t* mcomb, const double* dloadi, int nldcs, int nel) {
  if (newlty != 0 || mlotyp == nullptr || mexloa == nullptr || iel < 1 || iel > nel) return false;
  const auto flagged = [&](int pos) {
    return mlotyp[static_cast<std::ptrdiff_t>(pos - 1) * nel + iel - 1] == 1;
  };
  if (iccombsw == 0) {
    const int pos = IPOSIN(ilcomb, mexloa, nldcs);
    return pos >= 1 && flagged(pos);
  }
  if (mcomb == nullptr || ilcomb < 1) return false;
  int follow = 0;
  for (int k = 0; k < kCombinationCases; ++k) {
    const int lc = mcomb[static_cast<std::ptrdiff_t>(ilcomb - 1) * kCombinationInts + k];
    const int pos = lc != 0 ? IPOSIN(lc, mexloa, nldcs) : 0;
    if (pos < 1) continue;
    bool loads = true;
    if (dloadi != nullptr) {
      const double* q = dloadi + 6 * (static_cast<std::ptrdiff_t>(pos) * nel + iel - 1);
      loads = false;
      for (int i = 0; i < 6; ++i) loads = loads || q[i] != 0.0;
    }
    if (!loads) continue;
    // A case whose line load stays in global axes: the combined load
    // cannot be split, so it is not turned with the element.
    if (!flagged(pos)) return false;
    ++follow;
  }
  return follow > 0;
}

}  // namespace zanto
