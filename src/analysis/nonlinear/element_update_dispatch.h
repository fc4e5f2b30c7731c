// Element update dispatch: the update instruction sent to every active
// element handler in each iteration.
#pragma once

#include <cstdint>

namespace zanto {

// The equilibrium-correction factor of the element routines for the step
// scaling d: 1/d (1 for |d| <= 1e-20), raised to eqcmin and lowered to eqcmax.
double equilibrium_correction_factor(double d, double eqcmin, double eqcmax);

// Sends "**Update**" to the handler of every active, not passive element of
// the element layer ("**Initiate**" to sleeping four-node shells), appends
// the events they report (beams at position 1, springs at position 2; a
// spring fracture, event 6, also sets MFRACT -2 and raises "NEWFRA"), copies
// the returned force vectors into TFLE when the run iterates, stores
// "EqCorFac", and runs Mk_FleLoc, CTR_0100 and LOA_4200 with "UPD". A
// failure of any of them gives "*** ERROR IN X_ELEM ***" and ierr -1.
//   nev      in/out: number of events of the step
//   mevent   the event list MEVENT
//   d        step-scaling factor of the iteration (dRMin after GEONEW)
//   iter     iteration number
//   ierr     out: nonzero on failure
void X_ELEM(std::int32_t* iwa, double* rwa, int& nev, std::int32_t* mevent, double d, int iter,
            int lpu, int& ierr);

}  // namespace zanto
