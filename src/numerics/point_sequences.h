// Short sequences that several searches share: equally spaced points on a
// segment and runs of consecutive numbers.
#pragma once

#include <cstdint>

namespace zanto {

// pts(3, n) := n points from e1 to e2: point 1 is e1, point n is e2 and each
// inner point the previous one plus (e2 - e1) / (n - 1). n = 1 gives e1 only;
// n < 1 gives nothing.
void Lin_Subdiv(const double* e1, const double* e2, int n, double* pts);

// list(1..n) := 1, 2, ..., n.
void Seq_Fill(std::int32_t* list, int n);

// list(1..n) := k + 1, ..., k + n.
void Seq_Offs(std::int32_t* list, int n, int k);

}  // namespace zanto
