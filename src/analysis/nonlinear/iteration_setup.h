// Iteration set-up and stiffness assembly: the option check before a step,
// the set-up of each equilibrium iteration and the assembly of the system
// stiffness TK.
#pragma once

#include <cstdint>

namespace zanto {

// Refuses equilibrium iterations (ITMAX not 0) in a model with
// substructure elements (NEL70 > 0): "*** ERROR IN CHKOPT ***" with the
// lines that name the element type, ierr = -1.
//   iwa   the work array as integers (not read)
void CHKOPT(std::int32_t* iwa, int lpu, int& ierr);

// Set-up of one equilibrium iteration: at ITER 1 of a model with prescribed
// dofs (NPDOF >= 1) the prescribed increments in TTCC are set to 0 (the
// first iteration has applied them), through the scratch TSCRA. Any other
// iteration does nothing. ierr: nonzero on failure.
void ItrCtr(std::int32_t* iwa, double* rwa, int iter, int lpu, int& ierr);

// Assembles the tangent stiffness TK of the current state and the coupling
// SKIE of the free equations with the prescribed dofs (reversed sign, NEQ x
// NPDOF): every active, non-passive element of the element classes adds its
// matrix through MADDEM. Elements of model code 1 or more go through
// X_Stiffness, the others through the classic routine of their type; an
// element of model code 0 whose type has no classic routine is refused
// ("*** Illegal Element type:"), and so is an element matrix with an entry
// that is not a finite number (element_stiffness_finite), before anything of
// it is added.
//   iter          the iteration number within the step
//   first_event, last_event  positions in the event list MEVENT of the step:
//                 first 0 makes every element calculate its matrix; first
//                 positive makes only the elements named in entries
//                 first..last calculate, all others recall their kept matrix
//   ierr          out: 0 on success, 1 on failure
void STIFMA(std::int32_t* iwa, double* rwa, int iter, int first_event, int last_event,
            int& ierr);

}  // namespace zanto
