// Counts over the nodes of an element (see surface_impact_input.h).
#include "loads/accidental/surface_impact_input.h"

namespace zanto {

int Nod_ElmCount(int i, const std::int32_t* list, const std::int32_t* pointers,
                 const std::int32_t* table, int value) {
  int count = 0;
  for (int p = pointers[i - 1]; p < pointers[i]; ++p) {
    const std::int32_t* row = table + 6 * (list[p - 1] - 1);
    for (int k = 0; k < 6; ++k) count += row[k] == value ? 1 : 0;
  }
  return count;
}

}  // namespace zanto
