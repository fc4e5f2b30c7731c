// Services of the pile-soil subsystem that the model input uses: the
// integration of distributed element masses and the soil data of a spring
// curve.
#pragma once

#include <cstdint>

namespace zanto {

// The three distributed-mass integrals of element e into adma(3(e-1)+1..3e):
// for each component the trapezoidal sum over the n points (positions x,
// masses three per point). factor and option are not used. Status 0, or -1
// when a position decreases.
void MACONV(double factor, int n, const double* x, const double* masses, int option, double* adma,
            int e, int& ierr);

// The soil-history data of a spring curve of p points (p pairs displacement,
// force) into out (room for len reals). Status -1 on failure.
void Spr2Soil(int p, const double* curve, double* out, int len, int lpu, int& ierr);

}  // namespace zanto
