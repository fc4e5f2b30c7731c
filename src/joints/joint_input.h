// Tubular-joint input and expansion: joint capacity records, fatigue
// joints, joint connection sizes and records, brace eccentricities, joint
// expansion, joint options and grouted joints. Not available in this build:
// each reports "<NAME> is not available in this build" and fails with
// status -1. The routines take the work-array views and the record tables
// and find their arrays by name.
#pragma once

#include <cstdint>

namespace zanto {

void PROJNT(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
            int nnpin, int nelin, int ngein, int lpu, int& ierr);
void Pro_Fatigue(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst,
                 const std::int32_t* ilast, int saved, int lpu, int& ierr);
void JNT_Size(int njoint, int nnp, const std::int32_t* mnelnp, const std::int32_t* mjntda,
              const std::int32_t* meltyp, const std::int32_t* melnp, int mxelnp, int& nconnect,
              int& nwmjcd, int& nwtjpd, int& nwtjcr, int& maxbrace, int lpu, int& ierr);
void JNT_MkMPs(int njoint, int nnp, const std::int32_t* mnelnp, const std::int32_t* mjntda,
               const std::int32_t* meltyp, const std::int32_t* melnp, int mxelnp,
               std::int32_t* mjcd, std::int32_t* mpmjcd, std::int32_t* mptjpd, double* tjpd,
               int lpu, int& ierr);
void Jnt_UpdEcc(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst,
                const std::int32_t* ilast, int& necc, int lpu, int& ierr);
void JNTEXP(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
            double eyelift, int lpu, int& ierr);
void Pro_JntOpt(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst,
                const std::int32_t* ilast, int lpu, int& ierr);
void Jnt_Grout00(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst,
                 const std::int32_t* ilast, int& nma, int lpu, int& ierr);

}  // namespace zanto
