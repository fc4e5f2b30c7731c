// Yield function of a beam element that represents a tubular joint of the
// older joint rules (formulation codes -1 "API", -2 "DoE", -3 "USR"), and the
// user-defined interaction function with its finite-difference gradient that
// the joint springs share.
//
// Joint property record P (1-based words): 1, 5, 6 the axial and the two
// bending capacities divided by the yield stress; 9 the torsion term; 15 the
// formulation code; 16-20 the user exponents alpha1..alpha5.
#pragma once

#include <string_view>

namespace zanto {

// F and, unless IFLAG is 0, the gradient G (6) at the forces S (6, N, Vy, Vz,
// Mx, My, Mz) for the joint rule of P(15); M(6) is the yield stress. F is set
// to 0 first; IFLAG -1 returns at once. Errors are printed on LPU and leave G
// untouched.
void JNTSEC(int lpu, int iflag, const double* s, const double* p, const double* m, double& f,
            double* g);

// User interaction function of the ratios X (6) with the exponents ALPHA (5).
// IERR := -1 (and 0 returned) when |x1|, |x4| or |x5| exceeds 5; otherwise
// IERR is left as it is. LPU is not used.
double JNTGAM(const double* x, const double* alpha, int lpu, int& ierr);

// dF/dS of JNTGAM for the component NAME ("Fx", "Fy", "Fz", "Mx", "My", "Mz")
// with the capacities CAP (6). IERR := -1 for another name or a failing
// JNTGAM; never cleared.
double JNDGAM(std::string_view name, const double* x, const double* alpha, const double* cap,
              int lpu, int& ierr);

}  // namespace zanto
