// PRMAT9: the matrix print of the traces of the beam section family (and of
// the error dumps that reuse it).
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// Prints the M x N matrix A (column by column, leading dimension M) on LPU:
// nothing when M <= 0, N <= 0 or LPU <= 0; otherwise a line of five blanks,
// the title and " = ", then the columns in blocks of at most nine, each
// block headed by a line of its column numbers (I14 after 5 blanks) and
// followed by one line per row: the row number (I5) and the row's values of
// the block in exponent form (1PE14.6).
void PRMAT9(const double* a, std::int32_t m, std::int32_t n, std::string_view title,
            std::int32_t lpu);

}  // namespace zanto
