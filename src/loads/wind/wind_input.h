// The wind records of the load cases: "INIT" of one record by its load type.
// Pro_Wind itself is declared with the other environmental input processors
// (environmental_input.h).
#pragma once

#include <cstdint>

namespace zanto {

// Completes the wind record W by the set-up of its load type (20: LOAI20,
// 21: LOAI21, message "INIT"); ctx the seven-integer load-type context (LTI,
// LTO, LWind1, LWind2, LWind3, NEL, NNP). Another type: "*** ERROR IN
// LoaIni_Wind ***" and "Illegal Load Type      : " with the type, ierr
// lowered by 1; a failing set-up: the error line and ierr -1.
void LoaIni_Wind(double* w, const std::int32_t* ctx, int lpu, int& ierr);

}  // namespace zanto
