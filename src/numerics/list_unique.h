// The distinct values of an integer list.
#pragma once

#include <cstdint>

namespace zanto {

// out(1..count) := the distinct values of list(1..n) in the order of their
// first occurrence; count 0 for an empty list. out needs room for n values.
void Lst_Unique(const std::int32_t* list, int n, std::int32_t* out, int& count);

}  // namespace zanto
