// The update phase of a super element (see superelement_update.h).
#include "elements/superelement/superelement_update.h"

namespace zanto {

void KMB_CumLoa(const double* cloadi, const std::int32_t* mlotot, int nlonotot, double* cumloa,
                double f) {
  for (int i = 0; i < nlonotot; ++i) {
    const int node = mlotot[i];
    if (node < 1) continue;
    for (int k = 0; k < 6; ++k) cumloa[6 * (node - 1) + k] += f * cloadi[6 * (node - 1) + k];
  }
}

}  // namespace zanto
