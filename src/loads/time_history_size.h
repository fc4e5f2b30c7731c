// The size of a stored time-history column by its type.
#pragma once

namespace zanto {

// column points at word 1 (the type) of a stored history column. The number
// of words the column holds: type 1 2k + 2 (k = word 2), 2 seven, 3 six,
// 4 five, 5 nine, 6 N + 3 (N = word 2), 7 six, 8 ten; -1 for any other type.
int THI_Size(const double* column);

}  // namespace zanto
