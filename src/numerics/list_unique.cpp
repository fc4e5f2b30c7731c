// Distinct values of an integer list (see list_unique.h).
#include "numerics/list_unique.h"

#include <algorithm>

namespace zanto {

void Lst_Unique(const std::int32_t* list, int n, std::int32_t* out, int& count) {
  count = 0;
  for (int i = 0; i < n; ++i)
    if (std::find(out, out + count, list[i]) == out + count) out[count++] = list[i];
}

}  // namespace zanto
