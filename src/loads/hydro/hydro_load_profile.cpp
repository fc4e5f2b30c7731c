// The vertical load profile of the hydrodynamic loads (see the header).
#include "loads/hydro/hydro_load_profile.h"

#include <algorithm>
#include <cmath>

#include "base/message_store.h"
#include "loads/hydro/level_distribution.h"

namespace zanto {

namespace {

constexpr int kProfileMaxLevels = 100;

// The three force components f of node n on its two levels.
void profile_node(int n, const double* f, const std::int32_t* mnp2kin, const double* tnp2kin,
                  int nlevels, double* wavlofor) {
  for (int s = 0; s < 2; ++s) {
    const int level = mnp2kin[2 * (n - 1) + s];
    if (level < 1 || level > nlevels) continue;
    const double w = tnp2kin[2 * (n - 1) + s];
    for (int c = 0; c < 3; ++c) wavlofor[4 * (level - 1) + 1 + c] += w * f[c];
  }
}

}  // namespace

void LOA_1102(const double*, int nel, const std::int32_t* mel2kin, const double* tel2kin, int nnp,
              const std::int32_t* mnp2kin, const double* tnp2kin, const std::int32_t* meltyp,
              const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* ginc,
              const double* gnod, int nnpwnmas, const std::int32_t* mwnmas, const double* twnmas,
              int mxtwnmas, int nlevels, double* wavlofor, int nnpwndrg, const std::int32_t* mwndrg,
              const double* twndrg, int mxtwndrg, const double* tcoord, int lpu, int& ierr) {
  if (nlevels > kProfileMaxLevels) {
    MSGSTO(lpu, -1, "*** ERROR IN LOA_1102 ***", "Store");
    ierr = -1;
    return;
  }
  for (int l = 0; l < nlevels; ++l) std::fill_n(wavlofor + 4 * l + 1, 3, 0.0);
  if (nlevels < 1) return;
  for (int e = 1; e <= nel && mel2kin != nullptr; ++e) {
    const int code = mel2kin[e - 1];
    if (code == 0) continue;
    const int first = mpmnpc[e - 1], count = mpmnpc[e] - first;
    if ((code == 1 || code == 11) && meltyp[e - 1] == 15 && count >= 2) {
      const int n1 = mnpc[first - 1], n2 = mnpc[first];
      const double z1 = tcoord[3 * (n1 - 1) + 2], z2 = tcoord[3 * (n2 - 1) + 2];
      const double* q = ginc + 6 * (e - 1);
      Prof_Distrib3(z1, z2, tel2kin[e - 1], q, q + 3, wavlofor, nlevels, 2, wavlofor);
    }
    if (code == 2 || code == 3 || code == 11) {
      for (int k = 0; k < std::min(count, 4); ++k) {
        const int n = mnpc[first - 1 + k];
        if (n < 1 || n > nnp) continue;
        profile_node(n, gnod + 24 * (e - 1) + 6 * k, mnp2kin, tnp2kin, nlevels, wavlofor);
      }
    }
  }
  for (int i = 0; i < nnpwnmas; ++i) {
    const int n = mwnmas[i];
    if (n >= 1 && n <= nnp) {
      profile_node(n, twnmas + static_cast<std::ptrdiff_t>(mxtwnmas) * i + 9, mnp2kin, tnp2kin,
                   nlevels, wavlofor);
    }
  }
  for (int i = 0; i < nnpwndrg; ++i) {
    const int n = mwndrg[i];
    if (n >= 1 && n <= nnp) {
      profile_node(n, twndrg + static_cast<std::ptrdiff_t>(mxtwndrg) * i + 3, mnp2kin, tnp2kin,
                   nlevels, wavlofor);
    }
  }
}

}  // namespace zanto
