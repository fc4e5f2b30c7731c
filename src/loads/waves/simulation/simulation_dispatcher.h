// The wave simulation's single entry for one series at one point: chooses
// the engine from the spectrum type and the wave-model code, lays out the
// frequency grid and the work space, runs the engine (three times with
// interpolation for the stretched models 6 and 7) and adds the convective
// acceleration terms. Also the spectrum-parameter vector of a set-up, the
// frequency grid of a transform and the extremes of a series.
#pragma once

#include <cstdint>

namespace zanto {

// W the work space of NWORK single reals, the series returned in W(1..NP);
// ISURF returns the position of the point's elevation series in W. IOPADD
// holds (IOPADD, IMCFCM, ILOAD) one after another; the transform engine
// sets IMCFCM to 1 when it applied the diffraction factor. The other
// arguments are the simulation's parameters of the same names. Status 0,
// -1 work space too small, -2 model not implemented, -3 engine failure.
void SIMKIN(float* w, int nwork, int np, float dt, int iexcod, int its, int nw, float flow,
            float fhigh, float* auxs, int itd, int nd, float expon, float theta,
            const float* coord, float dep, int ic, int ik, const float* sinp, const float* winp,
            int ninp, std::int32_t& iran, int iamp, float pm, int& isurf, int lpu, int& status,
            int iwacur, const float* surcur, int nspcp, int ntsno, float dia, int* iopadd,
            int isurch, float* parsur, float seacor, float zcut, int isow);

// AUXS for the spectrum type ITS of the simulation's parameter store.
void WavKin_Mk_Auxs(float* auxs, std::int32_t* store, int lpu, int& status);

// Frequency grid of an N-point transform of time step DT with the band
// FLOW..FHIGH: NF bins of DF; IFL..IFH the active ones (never the zero
// frequency).
void Sim_FreqGrid(int n, float dt, float flow, float fhigh, int& nf, float& df, int& ifl,
                  int& ifh);

// Largest and smallest of A(1..N).
void Sim_MaxMin(const float* a, int n, float& amax, float& amin);

}  // namespace zanto
