#include "data/node_value_scaling.h"

#include <cstddef>

#include "data/pointer_lists.h"
#include "numerics/dense_primitives.h"

namespace zanto {

void SCLNOD(int i, const std::int32_t* mp, double* table, double factor) {
  const int n = NENTRY(i, mp);
  if (n <= 0) return;
  double* v = table + 6 * std::ptrdiff_t(mp[i - 1] - 1);
  SCLRMA(v, v, 6, n, factor);
}

}  // namespace zanto
