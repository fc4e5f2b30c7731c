// Twist tracking of the rotor-blade elements against their pitch elements.
#include "loads/wind/blade_angles.h"

#include <cstddef>

#include "base/message_store.h"
#include "loads/wind/wind_section_angle.h"
#include "loads/wind/wind_section_loads.h"

namespace zanto {

void LOA_2050(const double* ref, const std::int32_t* mblade, const std::int32_t* mpmblade,
              int nbladelm, double* tblade, const std::int32_t* mptblade, const double* trot,
              int mode, int iwingrot, int lpu, int& ierr) {
  const auto fail = [&] {
    MSGSTO(lpu, -1, "*** ERROR IN LOA_2050 ***", "Store");
    ierr = -1;
  };
  if (nbladelm < 1) return;
  if (mode != 0 && mode != 1) return fail();
  for (int k = 1; k <= nbladelm; ++k) {
    const std::int32_t* entry = mblade + (mpmblade[k - 1] - 1);
    const int e = entry[1];
    // Without a pitch element the blade element is compared with itself, which gives a twist of 0.
    const int p = entry[2] > 0 ? entry[2] : e;
    const double* te = trot + 9 * static_cast<std::ptrdiff_t>(e - 1);
    const double* tp = trot + 9 * static_cast<std::ptrdiff_t>(p - 1);
    double local[3], a1 = 0.0, a2 = 0.0;
    int st = 0;
    LOA_2011(ref, te, local, a1, lpu, st);
    LOA_2011(ref, tp, local, a2, lpu, st);
    if (st != 0) return fail();
    const double d = a2 - a1;
    double* rec = tblade + (mptblade[k - 1] - 1);
    auto word = [rec](int j) -> double& { return rec[j - 1]; };
    // Mode 0 has to run first, because the next line subtracts word 92 in both modes. A set-up
    // twist of 0.05 and a later one of 0.08 leave 0.03 in word 94; the set-up call itself leaves
    // 0.
    word(mode == 0 ? 92 : 93) = d;
    word(94) = d - word(92);
    const double rot = word(94) - word(95);
    if (iwingrot == 1) {
      double rotated[9];
      // The rotated axes are dropped; only the status counts, and a failure returns before word 96
      // is updated.
      MSC_0040(te, rot, rotated, lpu, st);
      if (st != 0) return fail();
    }
    word(96) = rot;
  }
}

}  // namespace zanto
