// Checks on the beams after the element loop of the force update: whether a
// beam with a midspan hinge buckles or stabilises, local buckling of tubes
// from the local dent depth, and the switch of the cyclic material
// parameters of a tube position that unloads after enough plastic rotation.
// Each appends its events to the event list.
#pragma once

#include <cstdint>

namespace zanto {

// True when the element is buckling: its end-1 axial force (compression
// positive) is at least 0.15 of the reference force, the end-2 axial force
// grows and the element shortens over the step.
//   tdfle, tfle  the element's force increments and forces (12 each)
//   dul          its displacement increments (12)
//   relpa        its results record (words 1, 2, 3, 14)
bool BUCKTS(const double* tdfle, const double* dul, const double* tfle, const double* relpa);

// Buckling state of every beam with a midspan hinge: MELBUC n > 0 buckling
// for the n-th time, -n not buckling after n episodes; a change appends
// (external number, 4, 2) on buckling, (external number, 4, 10) on
// stabilising. ierr: 0, or the event list's failure.
void BUCKST(int nel, const std::int32_t* mpmnpc, const std::int32_t* mpevec,
            const double* tdfle, const double* dul, int& nev, std::int32_t* mevent,
            const std::int32_t* melex, std::int32_t* melbuc, int mxelre, const double* relpa,
            const double* tfle, const std::int32_t* meltyp, const std::int32_t* mmfail, int lpu,
            int& ierr);

// Local buckling of the tubular beams: a position whose local dent depth
// exceeds 1.5 % of the diameter is marked once and appends (external number,
// position, 11). ierr: 0, negative on failure.
void CHKLBU(std::int32_t* iwa, double* rwa, int lpu, int& ierr);

// The cyclic parameters of one position that has just unloaded to elastic:
// in compression its cyclic-state flag becomes 1; after a plastic rotation
// parameter above 0.05 at first loading its size-ratio index moves to 4, its
// stage to 13, the flag to 2 and the yield-surface centre y to the new size
// ratio.
//   mmfc, mmfco  hinge state now and at the end of the previous step
//   relpa, geo   results record (word 6) and geometry record (words 5, 6)
//   lambda       accumulated plastic rotation parameter
//   f            the position's six section forces
//   mcycl        the position's two cyclic words (in/out)
//   y            the yield-surface centre (6, in/out)
//   tzyb         the geometry's size-ratio record (words 2 and 5)
//   flag         cyclic-state flag (in/out)
void CYCPAR(int mmfc, int mmfco, const double* relpa, const double* geo, double lambda,
            const double* f, std::int32_t* mcycl, double* y, const double* tzyb, double& flag,
            int lpu, int& ierr);

// CYCPAR for every active, intact tubular beam and its positions; a position
// whose flag becomes 2 appends (external number, position, 12).
// ierr: 0, negative on failure.
void PLASMA(std::int32_t* iwa, double* rwa, int& ierr);

}  // namespace zanto
