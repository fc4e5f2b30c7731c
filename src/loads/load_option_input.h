// Load options of the model input that the input processing calls only
// when the model gives them: spring forces and damping, prescribed spring
// displacements, pipe flow, push-down, fatigue-to-stress data, magnets,
// acceleration fields and pressure histories. Not available in this build:
// each reports "<NAME> is not available in this build" and fails with
// status -1. The routines take the work-array views and the record tables
// and find their arrays by name.
#pragma once

#include <cstdint>

namespace zanto {

void Pro_PushDown(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst,
                  const std::int32_t* ilast, int lpu, int& ierr);
void Pro_F2S(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
             int lpu, int& ierr);
void Pro_Magnet(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst,
                const std::int32_t* ilast, int lpu, int& ierr);

}  // namespace zanto
