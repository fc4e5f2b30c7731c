// Services of the pile-soil subsystem that the model input uses: the
// integration of distributed element masses. The soil data of a spring curve
// (Spr2Soil) are curve arithmetic, in numerics/spring_curves.h.
#pragma once

#include <cstdint>

namespace zanto {

// The three distributed-mass integrals of element e into adma(3(e-1)+1..3e):
// for each component the trapezoidal sum over the n points (positions x,
// masses three per point). factor and option are not used. Status 0, or -1
// when a position decreases.
void MACONV(double factor, int n, const double* x, const double* masses, int option, double* adma,
            int e, int& ierr);

}  // namespace zanto
