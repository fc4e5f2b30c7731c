// Dynamic-result series: the dynamic results of each step collected and
// written in packs to the dynamic-results file.
//
// The pack "DYNRES" of the series work area holds nDRpack rows of
// nDynRes+1 4-byte reals: the time of the step, then the value of each
// series. A full pack (and, at the final call, a partial one) is stored on
// the file as result step LOADST, followed by the file's parameter store
// (iDRpack, nDRpack, nDRstep, LOADST, Time).
#pragma once

#include <cstdint>

namespace zanto {

// Collects the dynamic results of the step and writes full packs; with
// iDRflush = 1 in the store it writes the remaining pack.
//   ndynres   number of dynamic-result series
//   rwdynr    RWDYNR; meqn  MEQN
//   u, v, a   displacements, velocities, accelerations
//   mstru     the named-parameter store MSTRU
//   ul, fl    element end displacements and forces
//   mpevec    MPEVEC; nrec  record count
//   timhst    TIMHST; r  reactions; xyz  node coordinates; trot, tnrot  rotations
//   ierr      out: 0, -1 on failure
void WriDynRes3(int ndynres, double* rwdynr, std::int32_t* meqn, double* u, double* v, double* a,
                std::int32_t* mstru, double* ul, double* fl, std::int32_t* mpevec, int nrec,
                double* timhst, double* r, double* xyz, double* trot, double* tnrot, int lpu,
                int& ierr);

// One step of WriDynRes3 on the arrays it found: dynres is the pack,
// rwdynr the series work area (its parameter store and register), mnpc and
// mpmnpc the connectivity kept there. ierr = -1 on failure.
void WriDynRes2(int ndynres, const std::int32_t* mpdynr, const std::int32_t* mdynr,
                const std::int32_t* meqn, const double* u, const double* v, const double* a,
                std::int32_t* mstru, const double* ul, const double* fl,
                const std::int32_t* mpevec, float* dynres, double* rwdynr, const double* trot,
                const double* tnrot, int nrec, const double* timhst, const double* r,
                const double* xyz, const std::int32_t* mnpc, const std::int32_t* mpmnpc, int lpu,
                int& ierr);

// out(1..3) := the TROT matrix of element iref times the translation of
// element iel's second node relative to its first (u, 6 per node).
// ierr = -1 on failure.
void MSC_0043(int iel, int iref, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
              const double* u, const double* trot, double* out, int lpu, int& ierr);

}  // namespace zanto
