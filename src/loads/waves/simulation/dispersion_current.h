// Wave numbers of the wave simulation: the linear dispersion relation with
// the Doppler shift of a current (one linear-shear segment, or the
// equivalent uniform current of a piecewise-linear profile).
//
// Single-precision values; lengths in m, angular frequencies in rad/s. The
// current record CUR holds NCUR points (level upward from the still-water
// level, speed, gradient), ordered from the top down.
#pragma once

namespace zanto {

// The wave number K of angular frequency W in depth H; U the equivalent
// current of the last iteration (0 when ICUR is not 1). When no wave number
// is found (a current strong enough to stop the wave) the error lines go to
// the print unit, K is 0 and IERR -1.
void Sim_WaveNumber(float w, float h, float& k, int icur, const float* cur, int ncur, float& u,
                    int& ierr);

// Sim_WaveNumber for OM(1..n): wave numbers into K, currents into U. Stops
// at the first failure with IERR -1.
void Sim_WaveNumbers(float* k, const float* om, int n, float h, int icur, const float* cur,
                     int ncur, float* u, int& ierr);

// The equivalent uniform current of the profile for wave number K:
// (2k/sinh 2kh) times the integral of U(z) cosh(2k(z + h)) over the column.
void Sim_EffCurrent(const float* cur, int ncur, float h, float k, float& u);

}  // namespace zanto
