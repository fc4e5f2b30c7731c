// The strain-rate strength factor of the material points of beams and
// shells (Cowper-Symonds form).
#pragma once

namespace zanto {

// 1 for a rate below 1e-6; otherwise 1 + (rate / D)^(1/q) with D = c1 and
// q = c2, each taken only when above 1e-6 (D = 4000 and 1/q = 0.2 else).
double SHFAC1(double rate, double c1, double c2);

}  // namespace zanto
