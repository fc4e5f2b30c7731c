// Element record look-ups of the element routines (see
// element_vector_services.h).
#include "elements/element_vector_services.h"

#include <algorithm>
#include <cstddef>

#include "data/pointer_lists.h"

namespace zanto {

namespace {

// Words of the surface-impact record that the look-up reads.
constexpr int kImpactWords = 4;
// Largest damage taken into account, and the damage below which an item is
// intact.
constexpr double kMaxDamage = 0.99;
constexpr double kNoDamage = 1e-10;

}  // namespace

void ELGTFV(int iel, int& itype, double& r1, double& r3, double& r4, int width,
            const std::int32_t* mtab, const double* rtab) {
  itype = 0;
  r1 = r3 = r4 = 0.0;
  if (width < kImpactWords) return;
  const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(iel - 1) * width;
  if (mtab[at] <= 0) return;
  itype = mtab[at + 1];
  r1 = rtab[at];
  r3 = rtab[at + 2];
  r4 = rtab[at + 3];
}

int ELTABV(int iel, int k, const std::int32_t* mlotyp, const std::int32_t* mexloa, int nldcs,
           int nel) {
  const int pos = IPOSIN(k, mexloa, nldcs);
  if (pos < 1) return 0;
  return mlotyp[static_cast<std::ptrdiff_t>(pos - 1) * nel + iel - 1];
}

double RESFAC(int iel, int item, int width, const double* elmdamg, int /*lpu*/, int& ierr) {
  ierr = 0;
  if (item < 1 || item > width) {
    ierr = -1;
    return 1.0;
  }
  const double x = std::min(elmdamg[static_cast<std::ptrdiff_t>(iel - 1) * width + item - 1],
                            kMaxDamage);
  if (x < kNoDamage) return 1.0;
  return 1.0 - x;
}

}  // namespace zanto
