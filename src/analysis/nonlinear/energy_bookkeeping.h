// Energy bookkeeping of a converged step.
#pragma once

#include <cstdint>

namespace zanto {

// Adds the converged step's energies to the running sums of the run, kept as
// named real parameters of MSTRU: "Wi" internal work (the element forces over
// the element deformation increments; a beam's end forces with the fixed-end
// forces of its line load added back, since the load vector carries those,
// their mean over the step kept in ENERGYST), "Wp" plastic work and "Wpb" its part
// in the beams (their accumulated LAMBAC values), "We" elastic energy, "Wk"
// kinetic energy (1/2 v.M v of a dynamic run, 0 in a static one), "Wd" the
// work of the damping forces, "Wn" the numerical dissipation of the time
// integration, "Wext" external work and "W" the total of elastic, plastic,
// kinetic, damping and numerical energy, which in a dynamic run balances
// the external work. External work: in a static run DUI.R - 1/2
// DUI.DR2; in a dynamic run the trapezoidal rule, the mean of the total
// loads R at the step's two ends on DUI (R of the last step kept in
// ENERGYST); both with the work of the prescribed displacements. The
// first step of a dynamic run adds to the external work the kinetic energy
// of the velocities the run starts with (taken by the dynamic routines at
// the first system mass), energy given to the structure at the start. Damping
// work (dynamic runs): the mean of the damping forces at the step's ends
// (ALFA1 M v + ALFA2 KT v and the dampers of "iSysDamp") on DUI. The
// numerical dissipation (dynamic runs): the mean of the scheme's inertia
// forces at the step's ends on DUI less the change of the kinetic energy;
// the inertia force r of the HHT-alpha scheme follows (1 + alpha) r1 -
// alpha r0 = M a1 (kept in ENERGYST). A mass matrix changed since the last
// step changes the kinetic energy of the step's start velocities (kept by
// ENGSTA): that change is external work. Nothing
// changes while the coordinate update is suspended ("IWYKOD" > 0). PREAC
// receives REAC.
//   ierr   lowered by one on failure ("*** ERROR IN ENG000 ***"); the sums
//          are then not stored
void ENG000(std::int32_t* iwa, double* rwa, int lpu, int& ierr);

// The start of a time step of a dynamic run, after the velocities given
// for it are set: keeps the velocities the step starts with (DYNV) and
// their kinetic energy with the mass matrix of the last step (SMASS) in the
// balance state, and adds given, the kinetic energy the given velocities
// brought, to the work of the step. Nothing before the state of the
// balance is booked (the run's first step, which counts the velocities it
// starts with as its initial kinetic energy).
//   ierr   lowered by one on failure ("*** ERROR IN ENGSTA ***")
void ENGSTA(std::int32_t* iwa, double* rwa, double given, int lpu, int& ierr);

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
