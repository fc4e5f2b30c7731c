// Tubular-joint input and expansion: joint capacity records, fatigue
// joints, brace eccentricities, joint expansion, joint options and grouted
// joints (the connection records are in joint_records.h). Not available in
// this build: each reports "<NAME> is not available in this build" and fails
// with status -1. The routines take the work-array views and the record tables
// and find their arrays by name.
#pragma once

#include <cstdint>

#include "joints/joint_records.h"

namespace zanto {

void PROJNT(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
            int nnpin, int nelin, int ngein, int lpu, int& ierr);
void Pro_Fatigue(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst,
                 const std::int32_t* ilast, int saved, int lpu, int& ierr);
void Jnt_UpdEcc(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst,
                const std::int32_t* ilast, int& necc, int lpu, int& ierr);
void JNTEXP(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
            double eyelift, int lpu, int& ierr);
void Pro_JntOpt(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst,
                const std::int32_t* ilast, int lpu, int& ierr);
void Jnt_Grout00(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst,
                 const std::int32_t* ilast, int& nma, int lpu, int& ierr);

}  // namespace zanto
