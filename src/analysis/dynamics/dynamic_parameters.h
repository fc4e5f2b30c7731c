// Parameters of a dynamic run read from the input: the time integration
// (CDYNPAR), Rayleigh damping given directly (RAYLDAMP) or by damping ratios
// (DAMPRATI), the mass formulation (LUMPMASS, CONSIMAS) and the
// predictor-corrector switch (PCOR_ON, PCOR_OFF).
#pragma once

#include <cstdint>

namespace zanto {

// Resets alpha -0.1, beta 0.3025, gamma 0.6, Alpha1 = Alpha2 = 0.0, IMASSW 1
// and XLUMPM 0.01 (single precision), then reads the records. PCOR_ON sets
// IDYNSW 2 and both PCOR records need IDYNSW 1 (a dynamic run). DAMPRATI puts
// IDAMPSW, IDMPHS1, IDMPHS2, DMPRA1, DMPRA2, DMPFQ1, DMPFQ2 into the store
// and computes Alpha1, Alpha2 (RAYCOF). Status 0 or -1.
void PRODYN(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
            double& alpha, double& beta, double& gamma, double& Alpha1, double& Alpha2,
            int& IMASSW, double& XLUMPM, int& IDYNSW, std::int32_t* store,
            const std::int32_t* MEXHST, int NTHIST, int lpu, int& ierr);

}  // namespace zanto
