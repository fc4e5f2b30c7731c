// The work-array forms of the push-down, fatigue-to-stress and magnet
// readers that the input processing calls when the model gives them: each
// finds its arrays by name and reads its records (the full forms are in
// push_down_and_linear_mode_input.h and magnet_input.h).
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
