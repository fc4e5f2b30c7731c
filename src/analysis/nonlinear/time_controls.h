// Time-triggered controls of a step: time-dependent material data, the step
// counter of the results sequence and the result/print cycles, the
// time-coded eigenvalue request, the coordinate-update suspension and the
// advance of the analysis time.
#pragma once

#include <cstdint>

namespace zanto {

// Updates the parameters of the time-dependent materials in TMAPA from their
// time histories at time (TimDepMat01). ierr: lowered by one on failure
// ("* ERROR   IN ROUTINE TimDepMat *").
void TimDepMat(std::int32_t* iwa, double* rwa, double time, int lpu, int& ierr);

// Advances the step counter of the results sequence and puts it as "ITOTST".
// Load-controlled ("NEWLTY" 0): by one every step. Time-controlled: with
// e = "Time" + "TDelta", the counter advances and "ISTFIL" is 1 at the first
// step ("Time" <= 1e-9) and when e + 1e-9 >= "ResTim" + "DtRes" (then
// "ResTim" := e); likewise "ISTTRM" with "PriTim" and "DtPri" (the counter
// stays). The six reals are rounded to six or seven significant digits.
//   mstru    the named-parameter store MSTRU
//   lststo   in/out: the step counter
//   ierr     out: lowered by one on failure ("*** ERROR IN SCyUpd ***")
void SCyUpd(std::int32_t* mstru, int& lststo, int lpu, int& ierr);

// Turns a time-coded eigenvalue/bifurcation request into a combination
// request. ieigv1 >= 10 codes the wanted time as 10 + time / 0.0001: once
// that time is reached ((ieigv1 - 10) / 10000, not truncated, <= time),
// ieigv1 := ilcomb and an idynsw of 0 becomes 1; before it, when ibifsw =
// -2, idynsw := 0. An ieigv1 below 10 leaves everything unchanged. Called in
// time-controlled runs only.
void TIMSWI(int ilcomb, double time, int& ieigv1, int ibifsw, int& idynsw);

// Switches the coordinate-update suspension "IWYKOD" on and off. 0 and
// 99999999 stay. Load-controlled: a positive code other than ilcomb becomes
// 0, a negative code whose magnitude is ilcomb becomes positive.
// Time-controlled (|code| = 10000 e + s, times in units of 0.01): a positive
// code becomes 0 once e <= time, a negative one positive once s <= time.
// mstru: the named-parameter store. ierr: lowered by one on failure
// ("* ERROR   IN ROUTINE EWYKSW *").
void EWYKSW(int ilcomb, double time, std::int32_t* mstru, int lpu, int& ierr);

// Advances the analysis time of the step: by tdelta in a dynamic run
// (idynsw != 0), to the load level curlod in a time-controlled static run
// (newlty > 0); otherwise time is unchanged. The further arguments are not
// read and ierr is not changed.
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

// The wake-up test of a sleep code a: false when a <= 0; with mode 1 true
// when a / 100000 <= t (a counts time in units of 0.00001); with any other
// mode true when a equals b.
bool Chk_StoStep(int a, int b, int mode, double t);

}  // namespace zanto
