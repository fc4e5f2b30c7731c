// Dynamic stall of rotor-blade sections: a separation-lag model of the lift.
#pragma once

#include <cstdint>

namespace zanto {

// Appends the dynamic-stall table to the coefficient record (ELMCOEFF,
// mxcoefpr words per element) of the element of every blade element, once
// at the first wind evaluation. A table that does not fit fails:
// "*** ERROR IN LOA_2400 ***" in the message store, ierr -1.
void LOA_2400(double* elmcoeff, int mxcoefpr, const std::int32_t* mblade,
              const std::int32_t* mpmblade, int nbladelm, int lpu, int& ierr);

// The table of one coefficient record (mxcoefpr words): nothing for a
// section kind other than 6. Behind the four curves (from word
// j0 = 8 + 2 (nT + nD + nL + nM)): a flag (1 valid, 0 none), the row count
// and rows (angle, static separation, attached lift, separated lift). A
// table that does not fit fails ("*** ERROR IN LOA_2401 ***"); a lift curve
// that cannot be split gets flag 0 and a terminal warning.
void LOA_2401(double* coef, int mxcoefpr, int lpu, int& ierr);

// Splits the static lift curve cl(alpha) of n points (degrees) into the
// attached lift cl_inv (the steepest line through the zero-lift angle and a
// point of the curve), the separated lift cl_fs and the static separation
// f_st. No zero crossing of the angles, or no attached range: ierr -1.
void LOA_2402(int& n, const double* alpha, const double* cl, double* cl_inv, double* cl_fs,
              double* f_st, int lpu, int& ierr);

// All ncol columns of a row table (n rows of a key and ncol values, keys
// ascending) at key x: linear between the rows around x, extended from the
// two end rows beyond them; n = 0 gives zeros, n = 1 its row.
void Tab_RowInt(double x, const double* table, int n, int ncol, double* values, int lpu, int& ierr);

// One time step of the separation lag model at angle alpha (degrees) for the
// coefficient record `coef` of a blade section: the separation value follows
// its static value with the time constant 4 chord / u (u the relative
// speed); cl (the static lift coefficient) is replaced by the mix of the
// attached and separated lifts, unless that is more than twice the static
// one (and above 0.1), when cl and fprev stay. Without a valid table, or
// with u below 1e-12, nothing changes.
void DynStall_Step(double alpha, const double* coef, double fprev, double dt, double u,
                   double& fnew, double& cl, int lpu, int& ierr);

}  // namespace zanto
