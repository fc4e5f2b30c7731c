// Energy bookkeeping of a converged step.
#pragma once

#include <cstdint>

namespace zanto {

// Adds the converged step's energies to the running sums of the run, kept as
// named real parameters of MSTRU: "Wi" internal work (the element forces over
// the element deformation increments), "Wp" plastic work and "Wpb" its part
// in the beams (their accumulated LAMBAC values), "We" elastic energy, "Wk"
// kinetic energy (1/2 v.M v of a dynamic run, 0 in a static one), "Wext"
// external work (DUI.R - 1/2 DUI.DR2 and the work of the prescribed
// displacements) and "W" the total. Nothing changes while the coordinate
// update is suspended ("IWYKOD" > 0). PREAC receives REAC.
//   ierr   lowered by one on failure ("*** ERROR IN ENG000 ***"); the sums
//          are then not stored
void ENG000(std::int32_t* iwa, double* rwa, int lpu, int& ierr);

// Turns the beams' displacement increments in duleng (12 per element) into
// deformation increments: the rigid rotation of the chord (from the end-1
// transverse translations over the length, value 1 of the RELPA record) and
// the twist at end 1 are taken out, and the translations are split equally
// and oppositely between the ends.
void ENGBM(int nel, const std::int32_t* meltyp, double* duleng, int mxelre, const double* relpa);

// One element's work increment, total . d - 1/2 increment . d, over the
// element's vector entries (n from MPEVEC): all of them for n <= 12; for
// n = 24 the entries 1, 2, 7, 8, 13, 14, 19, 20 paired with the first eight
// values of d; 0 for any other n. d is the element's block of 12 values.
double ENGEL(int iel, const std::int32_t* mpevec, const double* total, const double* disp,
             const double* increment);

}  // namespace zanto
