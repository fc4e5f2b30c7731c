// Iteration set-up and stiffness assembly: the option check before a step,
// the set-up of each equilibrium iteration and the assembly of the system
// stiffness TK.
#pragma once

#include <cstdint>

namespace zanto {

// Refuses iterations with substructure elements or the shell option.
//   iwa   the work array as integers (not read)
//   ierr  out: nonzero on refusal
void CHKOPT(std::int32_t* iwa, int lpu, int& ierr);

// Set-up of one equilibrium iteration (constraint equations, prescribed
// values, solver scratch TSCRA). ierr: nonzero on failure.
void ItrCtr(std::int32_t* iwa, double* rwa, int iter, int lpu, int& ierr);

// Assembles the tangent stiffness TK of the current state.
//   iter          the iteration number within the step
//   first_event, last_event  positions in the event list of the step (the
//                 main routine passes its unloading counter and flag here;
//                 other callers pass 0)
//   ierr          out: 0 on success, nonzero (1) on failure
void STIFMA(std::int32_t* iwa, double* rwa, int iter, int first_event, int last_event,
            int& ierr);

}  // namespace zanto
