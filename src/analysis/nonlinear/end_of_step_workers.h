// Per-element workers of the end-of-step updates, and the process-wide
// record of the structure's centre of gravity that persists from step to
// step.
#pragma once

#include <cstdint>

#include "soil/soil_history.h"

namespace zanto {

// The centre of gravity (x, y, z) and the mass totals of the last
// evaluation.
struct CentreOfGravityRecord {
  double centre[3] = {0.0, 0.0, 0.0};
  double masses[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
};
CentreOfGravityRecord& centre_of_gravity();

// Adds the magnitudes of the step's plastic displacements of beam iel
// (DUPL components 1, 5, 6, 7, 11, 12, and with a midspan hinge extra
// record words 523, 527, 528) to its first nine TACCUP accumulators. An
// element without entries, or not a beam, is left alone. mpevec and tduple
// are not read. It cannot fail.
void Acc_Up01(int iel, const double* dupl, const std::int32_t* mpevec, const double* tduple,
              const std::int32_t* mmfail, const std::int32_t* meltyp, const std::int32_t* mpxtra,
              const double* rextra, int mxelrx, const std::int32_t* mpaccup, double* taccup,
              int lpu, int& ierr);

// Current chord length of the asleep beam iel into its history record (word
// k+3, k the offset in word 2); SleepUpd1 also keeps its rotation matrix
// (TROT) in words k+18 to k+26.
void SleepUpd1(int iel, const std::int32_t* mpelhi, double* elhist, const double* u,
               const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* trot);
void SleepUpd3(int iel, const std::int32_t* mpelhi, double* elhist, const double* u,
               const std::int32_t* mnpc, const std::int32_t* mpmnpc);

// The pile-soil history routines SoilHist_00 calls, each entry the program's
// routine; a test replaces entries to steer them and puts the real routines
// back with reset_soil_history_services().
struct SoilHistoryServices {
  decltype(&::zanto::SoilHist_01) SoilHist_01 = &::zanto::SoilHist_01;
  decltype(&::zanto::SoilHist_Find) SoilHist_Find = &::zanto::SoilHist_Find;
  decltype(&::zanto::SoilHist_02) SoilHist_02 = &::zanto::SoilHist_02;
  decltype(&::zanto::SoilHist_04) SoilHist_04 = &::zanto::SoilHist_04;
};
SoilHistoryServices& soil_history_services();
void reset_soil_history_services();

}  // namespace zanto
