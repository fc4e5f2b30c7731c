// Time-triggered controls of a step: time-dependent material data, the step
// counter of the results sequence and the result/print cycles, the
// time-coded eigenvalue request, the coordinate-update suspension and the
// advance of the analysis time.
#pragma once

#include <cstdint>

namespace zanto {

// Updates the time-dependent material table for time. ierr: nonzero on failure.
void TimDepMat(std::int32_t* iwa, double* rwa, double time, int lpu, int& ierr);

// Advances the step counter of the results sequence by one (and puts it) and
// updates the result and print cycle flags by time.
//   mstru    the named-parameter store MSTRU
//   lststo   in/out: the step counter
//   ierr     out: nonzero on failure
void SCyUpd(std::int32_t* mstru, int& lststo, int lpu, int& ierr);

// Turns a time-coded eigenvalue/bifurcation request into a combination
// request. ieigv1 >= 10 codes the wanted time as 10 + time / 0.0001: once
// that time is reached ((ieigv1 - 10) / 10000, not truncated, <= time),
// ieigv1 := ilcomb and an idynsw of 0 becomes 1; before it, when ibifsw =
// -2, idynsw := 0. An ieigv1 below 10 leaves everything unchanged. Called in
// time-controlled runs only.
void TIMSWI(int ilcomb, double time, int& ieigv1, int ibifsw, int& idynsw);

// Clears the geometry-freeze switch once its combination or time is passed.
// mstru: the named-parameter store. ierr: nonzero on failure.
void EWYKSW(int ilcomb, double time, std::int32_t* mstru, int lpu, int& ierr);

// Advances the analysis time of the step.
//   time      in/out: the analysis time
//   tdelta    time increment of the step
//   curlod    current load level
//   idynsw, newlty, ilcomb, nldcs   switches and counts of the run
//   mglres, tglres   the global result arrays MGLRES (integers), TGLRES (reals)
//   mxglpr    width of a global result record
//   timelc    the table TIMELC
//   ierr      out: nonzero on failure
void TIMACC(double& time, double tdelta, double curlod, int idynsw, int newlty, int ilcomb,
            int nldcs, std::int32_t* mglres, double* tglres, int mxglpr, double* timelc, int lpu,
            int& ierr);

}  // namespace zanto
