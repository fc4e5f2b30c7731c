// Dynamic-result series: the dynamic results of each step collected and
// written in packs to the dynamic-results file.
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

}  // namespace zanto
