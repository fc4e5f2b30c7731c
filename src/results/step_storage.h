// Step storage: each converged step on the results file, the initial node
// coordinates, and the question whether the structure dump is due.
#pragma once

#include <cstdint>

namespace zanto {

// Stores the step on the results file.
//   curstf    current stiffness parameter
//   enrgy1    reference energy measure
//   tol       the determinant value of the step
//   ievelm    event value; ievcod  event code
//   ierr      out: 0, negative after a reported failure
void STORES(std::int32_t* iwa, double* rwa, double curstf, double enrgy1, double tol, int ievelm,
            int ievcod, int& ierr);

// Stores the initial node coordinates on the results file. ierr: 0 or -1.
void INIFIN(std::int32_t* iwa, double* rwa, int lpu, int& ierr);

// True when the structure dump is due at this step.
//   mstru    the named-parameter store MSTRU
//   ilcomb   current load combination; icstep  step within the combination
//   time     analysis time
bool Wri_StepChk(std::int32_t* mstru, int ilcomb, int icstep, double time, int lpu);

}  // namespace zanto
