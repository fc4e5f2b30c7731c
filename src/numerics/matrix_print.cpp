// PRMAT9: a matrix in blocks of nine columns.
#include "numerics/matrix_print.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

void PRMAT9(const double* a, std::int32_t m, std::int32_t n, std::string_view title,
            std::int32_t lpu) {
  if (m <= 0 || n <= 0 || lpu <= 0) return;
  unit_write_line(lpu, "     " + std::string(title) + " = ");
  constexpr std::int32_t kBlock = 9;
  for (std::int32_t first = 1; first <= n; first += kBlock) {
    const std::int32_t last = std::min(n, first + kBlock - 1);
    std::string head = edit_x(5);
    for (std::int32_t j = first; j <= last; ++j) head += edit_i(j, 14);
    unit_write_line(lpu, head);
    for (std::int32_t i = 1; i <= m; ++i) {
      std::string row = edit_i(i, 5);
      for (std::int32_t j = first; j <= last; ++j) {
        row += edit_e(a[(i - 1) + std::int64_t{j - 1} * m], 14, 6);
      }
      unit_write_line(lpu, row);
    }
  }
}

}  // namespace zanto
