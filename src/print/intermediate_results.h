// The mantissa-exponent form of the step prints: a mantissa in 6 columns with
// 3 decimals, "*E" and an exponent of at least 5 digits in 6 columns
// (2.500*E-00003). PRIINT and PRIPIV are declared in step_results.h.
#pragma once

#include <string>

namespace zanto {

// The text of a value a: L = log10 |a|; the exponent is L truncated toward
// zero, less 1 when |a| is below 1; the mantissa is 10^(L - exponent) with the
// sign of a. A zero value prints a zero mantissa and exponent.
std::string accuracy_form(double a);

// The text of a determinant known by its base-10 logarithm and the number of
// negative pivots: the exponent is the logarithm truncated toward zero, less
// 1 when it is negative; the mantissa is 10^(log - exponent), negative for
// an odd number of negative pivots.
std::string determinant_form(double log10_abs, int negative_pivots);

}  // namespace zanto
