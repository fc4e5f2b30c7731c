// One time series at one point of the simulated sea: the surface elevation,
// or one component of the particle velocity or acceleration, from wave
// components taken from a measured elevation record (ITS 0) or from a
// spectrum with random phases, run through the linear, stretched or
// second-order engine that the wave-model code selects.
#pragma once

#include <cstdint>

namespace zanto {

// Arguments in the order of the simulation (single precision): the model
// code; NP instants DT apart; the point COORD (x, y, z up from the still-
// water level); depth DEP; component IC (1 x, 2 y, 3 vertical); kind IK (1
// elevation, 2 velocity, 3 acceleration); the frequency grid DF, NF; the
// spectrum ITS with AUXS and the user table SINP, WINP, NINP; the active
// grid indexes IFL..IFH; the direction option ITD with ND, EXPON and the
// main direction THETA (degrees); the seed IRAN; the amplitude option IAMP;
// R the result (holding the measured record on entry when ITS is 0); the
// component arrays OM, A, CS, SN, PHI, K, PHIP (NF + 1 values; PHI must
// hold 2 NP values when ITS is 0 and 3 ND when ITD is 1, being the
// transform buffer and the spreading work space); E the point's elevation
// series; Q the engine work area (NP values); STATUS; the print unit; PM
// the cut-off ratio of models -13 and -16; the current IWACUR, CUR, NSPCP;
// SIG the equivalent currents, then the intrinsic frequencies.
void SIMSS(int iexcod, int np, float dt, const float* coord, float dep, int ic, int ik, float df,
           int nf, int its, int ifl, int ifh, const float* auxs, const float* sinp,
           const float* winp, int ninp, int itd, int nd, float expon, float theta,
           std::int32_t& iran, int iamp, float* r, float* om, float* a, float* cs, float* sn,
           float* phi, float* k, float* phip, float* e, float* q, int& status, int lpu, float pm,
           int iwacur, const float* cur, int nspcp, float* sig);

}  // namespace zanto
