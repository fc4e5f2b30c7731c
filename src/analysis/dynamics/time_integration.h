// Time integration of a dynamic step by the HHT-alpha method with Newmark
// parameters: the effective stiffness, the effective load and the update of
// velocities and accelerations after each solution, with Rayleigh damping
// a1 M + a2 KT, the damper matrix C0DAMP and the prescribed dofs.
//
// Symbols: a alpha, b beta, g gamma, a1 and a2 the Rayleigh factors, h the
// time step. The system matrices share the storage scheme of the tangent
// stiffness. The routines that evaluate element forces look the vectors up
// by name after each evaluation (bookings move arrays); they take the work
// array instead of the vectors.
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// "EFFECTIVE STIFFNESS", "EFFECTIVE LOAD" and "DYNAMIC TOTALS" (chmsg as
// the dispatcher received it).
void DYN300(std::int32_t* iwa, double* rwa, std::string_view chmsg, int idebug, int iter, int lpu,
            int& ierr);

// tk := cK tk + cM m (+ cC c0 when isysdamp > 0), ntk values, with
// cK = (1 + a)(1 + g a2/(b h)), cM = 1/(b h^2) + (1 + a) g a1/(b h),
// cC = (1 + a) g/(b h).
void DYN310(const double* c0, int isysdamp, const double* m, double* tk, int ntk, double a,
            double a1, double a2, double b, double g, double h, int nel, int idebug, int lpu,
            int& ierr);

// Effective load of the first iteration of a step into DR (from DR, RNO,
// DYNV, DYNA, SMASS, TKBCK, C0DAMP and the internal forces). share: the
// part of the load increment in DR that the time step h reaches (1, or the
// factor of a time step taken shorter than planned).
void DYN320(std::int32_t* iwa, double* rwa, int isolvr, int isysdamp, double fdamp, double a,
            double a1, double a2, double b, double g, double h, double share, int idebug,
            int neq, int nel, int lpu, int& ierr);

// Effective load of the later iterations into DR (from DR, TOTLOA, DYNV,
// DYNA, DYNVPRE, SMASS, TKBCK, TKPRE, C0DAMP, C0DMPPRE).
void DYN330(std::int32_t* iwa, double* rwa, int isolvr, int isysdamp, double a, double a1,
            double a2, double b, double g, double h, int idebug, int neq, int nel, int lpu,
            int& ierr);

// Velocities v and accelerations acc after the solution dr; dynwa receives
// the accelerations before the update. iter 0: full update from the
// previous step; later iterations: correction. fac: the factor the first
// solution is applied with (the corrections are applied whole).
void DYN340(double* dynwa, const double* dr, double* v, double* acc, double a, double a1,
            double a2, double b, double g, double fac, double h, double time, int neq, int iter,
            int lpu, int idebug, int& ierr);

// Prescribed dofs at the totals of iteration 0: rpvel := drpd/h (drpd the
// increments as applied), rpacc := 0.
void DYN341(const double* drpd, double* rpdis, double* rpvel, double* rpacc, double h,
            int npdof);

// Loads of the prescribed dofs on the free equations added to DR: first
// iteration (DYN350, from the increments DRPD) and later iterations
// (DYN360, also into DREFF). share as for DYN320: the part of DRPD that
// the time step reaches.
void DYN350(std::int32_t* iwa, double* rwa, double a, double a1, double a2, double b, double g,
            double h, double share, int neq, int npdof, int idebug, int lpu, int& ierr);
void DYN360(std::int32_t* iwa, double* rwa, double a, double a1, double a2, double b, double g,
            double h, int neq, int npdof, int idebug, int lpu, int& ierr);

// Adds factor times a nodal force vector to the system vector named r_name:
// mode -2 the internal forces of all elements, -3 the damper forces.
// Failure: "*** ERROR  IN  FORINT               ***", ierr lowered by one.
void FORINT(std::int32_t* iwa, double* rwa, std::string_view r_name, double factor, int mode,
            int& ierr);

// Product y (op) mat x of the system matrix `mat` (storage of the solver
// isolvr) with the vector x, all NEQ long; iflag as MPRMLT (1 replace, -1
// minus, 2 add, -2 subtract). False on failure. The mass and the dampers'
// matrices (SMASS, C0DAMP, C0DMPPRE) on the sparse solver are taken over
// their nonzero entries, with the same result to the bit for a finite x.
bool dynamic_product(std::int32_t* iwa, double* rwa, int isolvr, std::string_view mat,
                     const double* x, std::string_view y, int iflag, int neq, int lpu);

}  // namespace zanto
