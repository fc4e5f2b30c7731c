// Checks of short lists of reals: against a tolerance, and for values that
// are not finite.
#pragma once

namespace zanto {

// True when no |values(k)|, k = 1..n, exceeds tol (also true for n <= 0).
bool Chk_AllSmall(const double* values, int n, double tol);

// The position k (1-based) of the first values(k), k = 1..n, that is not a
// finite number (NaN or infinite); 0 when all are finite or n <= 0.
int first_non_finite(const double* values, int n);

}  // namespace zanto
