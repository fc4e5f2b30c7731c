// The global results record: one row per step of the integer record MGLRES
// and the real record TGLRES (MXGLPR values a row, row LSTSTO for the
// current step), packed at every step and unpacked on restart, and the
// control displacement that column 3 records.
#pragma once

#include <cstdint>

namespace zanto {

// The control displacement of the step.
//   ncnods   number of control degrees of freedom
//   mcnodi   (node, degree of freedom) pairs; mcnodr  weights
//   u        nodal displacements (6 per node)
//   dflt     value returned without control nodes
// One: the displacement times its weight; several: sqrt(sum w^2 u^2 /
// sum w^2), or dflt when sum w^2 is 1e-35 or less.
double CTLDSP(int ncnods, std::int32_t* mcnodi, double* mcnodr, double* u, double dflt);

// Packs (mode 1) or unpacks (mode 2) the global results record.
// Mode 1 writes row LSTSTO from the step state and the named parameters of
// MSTRU; mode 2 finds the restart row for (ircomb, irstep) -- ircomb below 0
// is a time code, minus the time times 1000 -- replays the rows up to it
// into the step state and the combination states MCOMB/TLCOMB, restores the
// values given by reference and clears the rows after it.
//   ires, irst   result and restart hit of the step
//   irsrow       out: the restart row (mode 2)
//   nlowst       out: count of trailing steps with a current stiffness
//                below 1e-20 (mode 2)
//   ierr         out: 0, 1 after a reported failure
// Any other mode does nothing.
void GLORES(int mode, int irstep, int ircomb, int& ires, double& curstf, double& enrgy1,
            double& tol, int& irst, int& ievelm, int& ievcod, int& irsrow, int& nlowst,
            std::int32_t* mcomb, double* tlcomb, std::int32_t* mstru, std::int32_t* mcnodi,
            double* mcnodr, double* u, std::int32_t* mglres, double* tglres,
            const double* timelc, int& ierr);

// The restart row of a request for step irstep of combination ircomb (or,
// with ircomb < 0, for the time -ircomb / 1000): the last row, at or before
// the requested step, at which restart data were stored; it may belong to
// an earlier combination. 0 for a restart from the beginning (combination
// or step 0), -1 when no row qualifies.
int restart_row(const std::int32_t* mglres, const double* tglres, int mxglpr, int mxstep,
                int irstep, int ircomb);

// The analysis time of load level curlod in combination ilcomb: linear from
// the end time of the combination before to that of ilcomb (TIMELC). 0 when
// the combination times add up to less than 1e-10; -9.99e20 when ilcomb or
// curlod is negative or the combination has no row.
double TIMCMB(int ilcomb, double curlod, int nlcomb, const std::int32_t* mglres, int mxglpr,
              const double* timelc);

// The combination and step of the last restart row whose time is not above
// t (0 and 0 when there is none). ierr always 0.
void RSTTIM(const std::int32_t* mglres, const double* tglres, int mxglpr, int mxstep, double t,
            int& icomb, int& istep, int& ierr);

// The number of leading rows whose word 2 or word 3 is not 0.
void CNTNZR(const std::int32_t* mglres, int& count, int mxglpr, int mxstep, int& ierr);

}  // namespace zanto
