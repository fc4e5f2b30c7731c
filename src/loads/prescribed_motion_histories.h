// Prescribed-motion histories: velocity and acceleration histories of the
// prescribed-motion load cases turned into displacement histories, and the
// earthquake time stretch and delay of every history that drives prescribed
// motion.
//
// History columns (MXTHST reals each): type 1 (table) n; (t1, f1) ...
// (tn, fn); type 6 (samples) n; dt; f1 ... fn.
#pragma once

#include <cstdint>

namespace zanto {

// For every LOAHST assignment of a load case whose MPDTYP is 2 (velocity) or
// 3 (acceleration) makes, once per source history, a displacement history
// in the next free slot (identifier: the source's negated) and points the
// assignment to it; marks every history that drives prescribed motion in
// used(1..NTHIST); NTHIST becomes the number of defined histories. Then,
// when iQuakStr + iQuakDly > 0, stretches and delays the marked histories.
// Status 0 or -1.
void PDIHST(std::int32_t* LOAHST, int NLOHST, double* TIMHST, int MXTHST, std::int32_t* MEXHST,
            int& NTHIST, const std::int32_t* MPDTYP, std::int32_t* used, int iQuakDly,
            int iQuakStr, double QuakDly, double QuakStr, int iEqDrift,
            const std::int32_t* MEXLOA, int NLDCS, int lpu, int& ierr);

// Velocity table (type 1) to displacement; acceleration table or samples
// (type 1 or 6) to displacement. Status lowered by one for another type.
void PDI_VelInt(const double* source, double* target, int lpu, int& ierr);
void PDI_AccInt(const double* source, double* target, int iEqDrift, int lpu, int& ierr);

// The integrators, column to column, exact for a piecewise-linear input:
// HST_Trapez once, HST_DblInt (table) and HST_DblIntS (samples) twice, with
// the optional drift correction over the last tenth of the points.
void HST_Trapez(const double* source, double* target);
void HST_DblInt(const double* source, double* target, int iEqDrift);
void HST_DblIntS(const double* source, double* target, int iEqDrift);

// Earthquake modification of one history column (type 1 or 6): stretch
// (iQuakStr 1) before delay (iQuakDly 1). Messages on lpu; status -1.
void LOA_0300(double* column, int iQuakDly, int iQuakStr, double QuakDly, double QuakStr, int lpu,
              int& ierr);
// Stretch of a table's times / of the sample interval.
void LOA_0311(double* column, double QuakStr, int lpu, int& ierr);
void LOA_0316(double* column, double QuakStr, int lpu, int& ierr);
// Delay: a table gains a first point (0, 0); samples shift by the whole
// number of intervals in the delay and keep their last value.
void LOA_0301(double* column, double QuakDly, int lpu, int& ierr);
void LOA_0306(double* column, double QuakDly, int lpu, int& ierr);

}  // namespace zanto
