// Loads of a wave load case that later parts of the program provide: the
// binary grid waves, floating
// bodies and vessels moved by response tables. Until they exist each one
// reports "<NAME> is not available in this build" on the print unit and
// fails (status -1); only input that needs them reaches them.
#pragma once

#include <cstdint>

#include "loads/hydro/riser_pair_loads.h"

namespace zanto {

// Binary grid wave of the load case at time t (option 1: position the grid).
void LOA_0520(double t, double* first, int option, int lpu, int& ierr);
// Fluid-structure coupling (fluid_structure_coupling.h), built: the start
// of the message-interface coupling (orientations, the initial send, the
// model on the results file, "T_INI" and "INI_TIME" put).
void fsi_ini_fin(std::int32_t* iwa, double* rwa, int lpu, int& ierr);
// The fluid forces of the coupling at time t into the nodal increment rinc
// against the nodal totals rtot; iend 1 at the end of the coupling, dt the
// coupling step. A record not of load type 10 and kind 1:
// "*** ERROR IN LOAD10_1 ***".
void LOAD10_1(int& iend, double& dt, double t, const double* record, double* rinc, double* rtot,
              int nnp, const double* tcoord, int lpu, int& ierr);
// Floating body (element kinds 111 to 113): node loads f (6 per node) with
// flag nodal.
void Hyd_Body00(int iel, int kind, double tprev, double t, const double* first, double* f,
                int& nodal, int idynsw, int lpu, int& ierr);
// Vessel moved by response tables (element kind 120): node loads f (6 per
// node) with flag nodal.
void RAO_For00(int iel, double tprev, double t, const double* walopr, double* f, int& nodal,
               int lpu, int& ierr);
}  // namespace zanto
