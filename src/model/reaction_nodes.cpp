#include "model/reaction_nodes.h"

#include "base/views.h"

namespace zanto {

namespace {

bool supported(const std::int32_t* codes) {
  for (int d = 0; d < 6; ++d) {
    if (codes[d] == 1 || codes[d] == 2 || codes[d] == 5) return true;
  }
  return false;
}

}  // namespace

void Reac_Nodes(int nnp, const std::int32_t* nboun, int& count, double* reacnp,
                const double* tcoord, int mode, double* point, const std::int32_t* mnelnp,
                int /*lpu*/, int& /*ierr*/) {
  count = 0;
  const auto xyz = m1(tcoord, 3);
  for (int node = 1; node <= nnp; ++node) {
    if (v1(mnelnp)(node) <= 0 || !supported(nboun + std::ptrdiff_t(node - 1) * 6)) continue;
    ++count;
    if (mode == 0) {
      for (int d = 1; d <= 3; ++d) v1(point)(d) += xyz(d, node);
    } else {
      const auto reac = m1(reacnp, 4);
      reac(1, count) = node;
      for (int d = 1; d <= 3; ++d) reac(d + 1, count) = xyz(d, node) - v1(point)(d);
    }
  }
  if (mode == 0 && count > 1) {
    for (int d = 1; d <= 3; ++d) v1(point)(d) /= count;
  }
}

}  // namespace zanto
