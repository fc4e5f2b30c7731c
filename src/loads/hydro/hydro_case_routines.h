// Loads of a wave load case that later parts of the program provide: the
// riser model, the binary grid waves and the fluid-structure coupling.
// Until they exist each one
// reports "<NAME> is not available in this build" on the print unit and
// fails (status -1); only input that needs them reaches them.
#pragma once

#include <cstdint>

namespace zanto {

// Riser (Vuxel) model set-up of the load case: the riser record and the
// current record.
void Load05c(std::int32_t* iwa, double* rwa, double* riser, const double* current, int lpu,
             int& ierr);
// Binary grid wave of the load case at time t (option 1: position the grid).
void LOA_0520(double t, double* first, int option, int lpu, int& ierr);
// Start of the fluid-structure coupling.
void fsi_ini_fin(std::int32_t* iwa, double* rwa, int lpu, int& ierr);
// The fluid forces of the coupling at time t into the nodal increment rinc
// against the nodal totals rtot; iend 1 at the end of the coupling, dt the
// coupling step.
void LOAD10_1(int& iend, double& dt, double t, const double* record, double* rinc, double* rtot,
              int nnp, const double* tcoord, int lpu, int& ierr);
}  // namespace zanto
