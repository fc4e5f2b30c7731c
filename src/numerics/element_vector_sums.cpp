#include "numerics/element_vector_sums.h"

#include <cmath>
#include <cstddef>

namespace zanto {

namespace {

std::ptrdiff_t element_values(int iel, const std::int32_t* mpmnpc) {
  return 6 * static_cast<std::ptrdiff_t>(mpmnpc[iel] - mpmnpc[iel - 1]);
}

}  // namespace

void ELSCAL(int iel, const std::int32_t* mpmnpc, double* v, double f) {
  const std::ptrdiff_t n = element_values(iel, mpmnpc);
  for (std::ptrdiff_t i = 0; i < n; ++i) v[i] *= f;
}

void ELMADD2(int iel, const std::int32_t* mpmnpc, double* a, const double* b) {
  const std::ptrdiff_t n = element_values(iel, mpmnpc);
  for (std::ptrdiff_t i = 0; i < n; ++i) a[i] += b[i];
}

double ELWORK(const double* f, const double* df, const double* du) {
  double w = 0.0;
  for (int i = 0; i < 6; ++i) w += std::abs((f[i] + 0.5 * df[i]) * du[i]);
  return w;
}

void FDITOT(int n, const std::int32_t* list, double* table, const double* loads, int nnp,
            double factor) {
  for (int k = 0; k < n; ++k) {
    const int node = list[k];
    if (node < 1 || node > nnp) continue;
    const double* l = loads + 6 * static_cast<std::ptrdiff_t>(node - 1);
    double* t = table + 6 * static_cast<std::ptrdiff_t>(k);
    for (int i = 0; i < 6; ++i) t[i] += factor * l[i];
  }
}

}  // namespace zanto
