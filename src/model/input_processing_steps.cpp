// Small computations of the model input processing (see
// input_processing_steps.h).
#include "model/input_processing_steps.h"

#include <cstddef>

#include "base/views.h"
#include "model/element_geometry.h"
#include "model/section_measures.h"

namespace zanto {

void CPYSLO(int n, int nldcs, const std::int32_t* meltyp, const double* surloa, double* disloa) {
  for (int i = 1; i <= n; ++i) {
    const int type = meltyp[i - 1];
    if (type != 9 && type != 24 && type != 25) continue;
    for (int l = 1; l <= nldcs; ++l) {
      const std::ptrdiff_t at =
          6 * (static_cast<std::ptrdiff_t>(l - 1) * n + static_cast<std::ptrdiff_t>(i - 1));
      for (int k = 0; k < 6; ++k) disloa[at + k] = surloa[at + k];
    }
  }
}

void SETLEN(int nnset, const std::int32_t* mpmnset, const std::int32_t* mnset, double* setlengt,
            const double* tcoord) {
  auto xyz = [&](int node) { return tcoord + 3 * static_cast<std::ptrdiff_t>(node - 1); };
  for (int s = 1; s <= nnset; ++s) {
    const int first = mpmnset[s - 1], end = mpmnset[s];
    if (first >= end) continue;
    setlengt[first - 1] = 0.0;
    for (int p = first + 1; p < end; ++p)
      setlengt[p - 1] = setlengt[p - 2] + DIST2P(xyz(mnset[p - 2]), xyz(mnset[p - 1]));
  }
}

double DEFULN(int nge, int mxgepr, const double* tcrgeo, const std::int32_t* mgetyp, int, int&) {
  return GEOMIN(mgetyp, tcrgeo, nge, mxgepr) > sp(0.1) ? 1000.0 : 1.0;
}

double ENDTIM(const double* ctrloa, int mxlds) {
  double end = 0.0;
  for (int row = 1; row <= mxlds; ++row) {
    const double first = ctrloa[10 * static_cast<std::ptrdiff_t>(row - 1)];
    if (first < 1e-20) break;
    end = first;
  }
  return end;
}

}  // namespace zanto
