// The transform engine of the wave simulation: surface elevation and one
// linear-theory kinematics series of a directional irregular sea at one
// point over one transform period, from one complex coefficient per
// frequency bin and an inverse FFT. The component set, coefficients and
// depth factors are kept between calls and redone only when the request
// needs it (one process-wide set; not re-entrant).
#pragma once

#include <cstdint>

namespace zanto {

// Arguments in the order of the simulation (single precision; complex
// arrays as (real, imaginary) pairs): model code; COORD (x, y, z up from the
// still-water level); depth; IC (1 x, 2 y, 3 vertical); IK (1 elevation, 2
// velocity, 3 acceleration, 4 depth-weighted elevation); DF and NF (N = 2 NF
// instants, a power of two); ITS; active bins IFL..IFH; AUXS, SINP, WINP,
// NINP; ITD, ND, EXPON, THETA (degrees); the seed IRAN; IAMP; R the measured
// record (N values, ITS 0); OUT the result (N values) and B the transform
// buffer (N complex) at the same storage; OM, A, CS, SN, PHI, K (NF + 1);
// ZC the coefficients (NF + 1 complex); F the depth factors (NF + 1); E the
// point's elevation (N); STATUS; the print unit; PM; the current IWACUR,
// CUR, NSPCP; SIG the intrinsic frequencies (NF + 1); DIA and ILOAD of the
// diffraction correction, IMCFCM set to 1 when it was applied; the phase
// flag (0 forces a new set-up, 1 on return); ISURCH with PARSUR(3); SEACOR
// the elevation scale; ISOW; S2, D2 work (NF + 1 complex each).
void AIRY(int iexcod, const float* coord, float dep, int ic, int ik, float df, int nf, int its,
          int ifl, int ifh, const float* auxs, const float* sinp, const float* winp, int ninp,
          int itd, int nd, float expon, float theta, std::int32_t& iran, int iamp, const float* r,
          float* out, float* b, float* om, float* a, float* cs, float* sn, float* phi, float* k,
          float* zc, float* f, float* e, int& status, int lpu, float pm, int iwacur,
          const float* cur, int nspcp, float* sig, float dia, int iload, int& imcfcm,
          int& phase_flag, int isurch, const float* parsur, float seacor, int isow, float* s2,
          float* d2);

// Sets n complex values to zero.
void Sim_ClearCplx(float* z, int n);

}  // namespace zanto
