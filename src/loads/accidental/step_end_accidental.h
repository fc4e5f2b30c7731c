// Accidental-action updates of single elements after a converged step:
// damage of friction springs and the state of elements under surface impact.
#pragma once

#include <cstdint>

namespace zanto {

// Damage of the friction spring iel after the step; hist is the element's
// history record. Status negative on failure.
void DamCtr_Apply(int iel, double* hist, std::int32_t* meldamg, double* elmdamg, int mxdamgpr,
                  int lpu, int& ierr);

// Surface impact on element iel after the step: a contact element
// (MSURFIMP word 1 = -1) gets its dent curve rebuilt for the struck
// member's current axial force, scaled against the measured dent, written
// over its TMAPA row and into its history data. Other elements are left
// alone. Failure: "*** ERROR IN SurfImp_05 ***" through the message store,
// ierr -1.
void SurfImp_05(int iel, const std::int32_t* mpevec, const double* tfle, int mxsrfimp,
                std::int32_t* msurfimp, double* tsurfimp, int mxmapr, const std::int32_t* melmat,
                double* tmapa, const std::int32_t* mpelhi, double* elhist, double* tdent,
                int mxdnpr, int lpu, int& ierr);

}  // namespace zanto
