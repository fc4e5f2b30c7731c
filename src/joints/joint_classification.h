// Joint classification of a load step.
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// Joint classification of the step on unit lpu; returns at once when
// JntClass <= 0. Note the order: the status comes fourth.
//   ierr       decremented by one on failure
//   ilcomb     load combination; istep  step number
//   curlod     load level; step_word  a word of the step (not printed)
//   title      the 72-character title
void Jnt_Class00(std::int32_t* iwa, double* rwa, int lpu, int& ierr, int ilcomb, int istep,
                 double curlod, int step_word, std::string_view title);

}  // namespace zanto
