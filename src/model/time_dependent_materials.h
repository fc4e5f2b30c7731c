// Time-dependent material data: the parameters of the materials of type 2
// follow their time histories.
#pragma once

#include <cstdint>

namespace zanto {

// Material type of a time-dependent material in MATYP.
inline constexpr int kTimeDependentMaterial = 2;

// Updates the parameters in TMAPA of every material of type 2 from its time
// history at time (code -9999: from the load level of the combination in
// TLCOMB). Materials of other types are not touched.
//   tmapa, nma, matyp, mxmapr   material table, count, types, record width
//   nthist, timhst, mxthst      the time histories and their record width
//   mpevec, tfle, tlcomb        element vectors and combination state
//   ilcomb, time                current combination and analysis time
//   ierr   out: -1 on failure ("*** ERROR IN TimDepMat01 ***")
void TimDepMat01(double* tmapa, int nma, const std::int32_t* matyp, int mxmapr, int nthist,
                 const double* timhst, int mxthst, const std::int32_t* mpevec, const double* tfle,
                 const double* tlcomb, int ilcomb, double time, int lpu, int& ierr);

}  // namespace zanto
