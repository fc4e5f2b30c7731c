// Time-dependent material factors: the factor of every material of type 2
// follows a time history (optionally scaled by an element force) or the load
// level of a load combination.
#pragma once

#include <cstdint>

namespace zanto {

// Material type of a time-dependent material in MATYP.
inline constexpr int kTimeDependentMaterial = 2;

// Recomputes TMAPA(3) of every material of type 2 whose TMAPA(2) = h is at
// least 1 (materials of other types, and h below 1, are not touched):
//   TMAPA(4) = -9999: the load level lambda = TLCOMB(1, h) of combination h
//     (five values a combination), lambda for sign mode TMAPA(5) = 1 and
//     1 - lambda for -1, clamped to [0, 1];
//   otherwise time history h (MXTHST values a history) at time; for
//     TMAPA(4) = 10 e + c > 0 scaled by |component c of the force vector of
//     element e (TFLE through MPEVEC)| and by TMAPA(5).
// A failing history, a sign mode other than +-1, a history beyond nthist, or
// a force reference without a component or element prints "*** ERROR IN
// TimDepMat01 ***" on lpu, sets ierr -1 and ends the loop; later materials
// keep their factors.
void TimDepMat01(int nma, const std::int32_t* matyp, double* tmapa, int mxmapr, int nthist,
                 const double* timhst, int mxthst, const std::int32_t* mpevec, const double* tfle,
                 const double* tlcomb, int ilcomb, double time, int lpu, int& ierr);

}  // namespace zanto
