// Checks of short lists of reals against a tolerance.
#pragma once

namespace zanto {

// True when no |values(k)|, k = 1..n, exceeds tol (also true for n <= 0).
bool Chk_AllSmall(const double* values, int n, double tol);

}  // namespace zanto
