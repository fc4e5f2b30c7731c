// Linear-theory engines of the measured-surface simulation: time series of
// surface elevation, particle velocity or particle acceleration at one point
// by direct summation over wave components, plain (SSAIRY) or with the depth
// functions following the instantaneous surface (SSWHCH).
//
// Arguments: CODE the model code; IK 1 elevation, 2 velocity, 3 acceleration;
// IC 1 x, 2 y, 3 vertical; NP instants DT apart; n components of amplitude
// A, angular frequency OM, phase PHI at the point, wave number K and
// direction (CS, SN); B a work array of n values; E the surface elevation at
// the point at every instant; F the frequencies that scale the velocity and
// acceleration amplitudes. Single-precision values.
#pragma once

namespace zanto {

// CODE 1 refuses a point above the still-water level (STATUS 1, R
// unchanged); 2 uses the finite-depth functions there as they stand; 3 uses
// their still-water-level values. Codes 2 and 3 give 0 at instants when the
// point is above the surface. Another code: STATUS -1 and the error lines.
void SSAIRY(int code, int ik, int ic, int np, int n, float h, float dt, float z, const float* a,
            float* r, const float* om, const float* phi, const float* k, const float* cs,
            const float* sn, float* b, const float* e, int lpu, int& status, const float* f);

// CODE 4 Wheeler stretching, 5 the distance below the surface applied from
// the still-water level, 15 no stretching with the water column up to the
// surface. Another code: STATUS -1 and the error lines.
void SSWHCH(int code, int ik, int ic, int np, int n, float h, float dt, float z, const float* a,
            float* r, const float* om, const float* phi, const float* k, const float* cs,
            const float* sn, float* b, const float* e, int lpu, int& status, const float* f);

}  // namespace zanto
