// Spectra and random components of the wave simulation: the uniform random
// generator whose whole state is the seed, random phases, the frequency grid
// with component amplitudes from a spectral density, the spectral densities
// themselves, the gamma function of the two-peak spectrum, and directions
// drawn from a cosine-power spreading function.
//
// Single-precision values throughout; arrays are passed by their first
// element and indexed from 1 in the comments.
#pragma once

#include <cstdint>

namespace zanto {

// Uniform number in [0, 1); replaces the seed. The number is formed in
// double and kept below 1, so that -ln(1 - u) is always finite.
double Sim_Random(std::int32_t& seed);

// PHI(i) = 2 pi u_i for i = 1..n, one draw each in order.
void Sim_RandPhases(float* phi, int n, std::int32_t& seed);

// OM(1..NF+1) = (i-1) 2 pi DF; A(i0..i1) the component amplitudes of the
// spectrum ITS (Rayleigh-distributed when IAMP is 1, one draw each).
void Sim_SpecAmps(float* a, float* om, int nf, float df, int i0, int i1, int its,
                  const float* auxs, const float* sinp, const float* winp, int ninp, int iamp,
                  std::int32_t& seed);

// S(i) = spectral density of type ITS at OM(i), i = 1..m.
void Sim_Spectrum(float* s, const float* om, int m, int its, const float* auxs, const float* sinp,
                  const float* winp, int ninp);

// The gamma function.
float Sim_Gamma(float x);

// n directions drawn around the main direction THETA (radians) from the
// cosine-power spreading EXPON on a grid of ND angles; CS and SN receive
// their cosines and sines. The grid is printed on LPU when LPU >= 1.
void Sim_SpreadDirs(float* cs, float* sn, int nd, float expon, float theta, int n, float* ang,
                    float* dens, float* cum, int lpu, std::int32_t& seed);

// The normalised cosine-power density on the grid; P = (exponent, factor,
// main direction). KIND 2 leaves DENS as it is.
void Sim_SpreadDens(float* dens, const float* ang, int nd, int kind, const float* p);

// Cumulative distribution of DENS by the trapezoidal rule.
void Sim_CumTrapez(const float* dens, float* cum, int nd, float first, float last);

// The angle at which the cumulative distribution reaches u.
float Sim_InvCum(const float* cum, const float* ang, double u, int nd);

}  // namespace zanto
