// Water velocity and acceleration at one point for the load type of the
// wave record: the dispatcher that pontoons, riser pairs, panels and nodal
// hydrodynamic loads share.
#pragma once

#include <cstdint>

namespace zanto {

// lt the load type (1, 2, 4, 7, 8); wdata the wave data array with the
// 1-based positions list(1..nlist) of the records acting together; P the
// point (x, y, z); kin out: u, v, w, ax, ay, az (global); hrec the caller's
// hydrodynamic record (words 9-18 written by the kinematics routine); cur
// the current record; iel, ip and mp (pointer array of the stored
// kinematics) are read by load type 7 only. An unknown type or a failing
// routine: "*** ERROR IN WaveKin00 ***" and the status lowered by 1.
void WaveKin00(int lt, double t, const double* wdata, const std::int32_t* list, int nlist,
               const double* P, double* kin, double* hrec, const double* cur, int iel, int ip,
               const std::int32_t* mp, int lpu, int& ierr);

}  // namespace zanto
