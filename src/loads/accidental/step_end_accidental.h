// Accidental-action updates of single elements after a converged step:
// damage of friction springs and the state of elements under surface impact.
#pragma once

#include <cstdint>

namespace zanto {

// Damage of the friction spring iel after the step (MELDAMG not 0): with p
// value 2 of its history record hist, values p + 8 and p + 9 become values
// p + 11 and p + 12 times the factors of damage values 1 and 2. Status
// negative on failure.
void DamCtr_Apply(int iel, double* hist, std::int32_t* meldamg, double* elmdamg, int mxdamgpr,
                  int lpu, int& ierr);

// 1 - d for the damage value d = ELMDAMG(k) of element iel (d at most
// 0.999999999; 1.0 below 1e-10); k outside 1..mxdamgpr sets ierr -1.
double DamCtr_Factor(int iel, int k, int mxdamgpr, const double* elmdamg, int& ierr);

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
