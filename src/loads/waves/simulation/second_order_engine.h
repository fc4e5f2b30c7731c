// Second-order engine of the measured-surface simulation: first- and
// second-order parts of one wave component's elevation, velocity or
// acceleration, with depth functions taken at the depth under the
// first-order surface, and the series of a point summed over components.
// Single-precision values.
#pragma once

namespace zanto {

// M 1 elevation, 2 velocity, 3 acceleration (another M sets nothing);
// THETA the component's phase, Z the point's level above the still-water
// level, K, H, A the wave number, depth and amplitude, ETA1 the first-order
// surface, SIGMA the angular frequency of velocities and accelerations; C 3
// vertical, another value horizontal. O1, O2: first- and second-order part.
void Sim_SecOrdComp(int m, float theta, float z, float k, float h, float a, float eta1,
                    float sigma, float& o1, float& o2, int c);

// The series R(1..NP) of kind IK (1 elevation, 2 velocity, 3 acceleration)
// and component IC (1 x, 2 y, 3 vertical) at level Z, summed over the n
// components; E1 receives the first-order elevation series, E2 is the
// point's elevation series (velocity and acceleration are 0 above it), F
// the frequencies of velocities and accelerations. STATUS and LPU are not
// used.
void Sim_SecOrdSeries(int ik, int ic, int np, int n, float h, float dt, float z, const float* a,
                      float* r, const float* om, const float* phi, const float* k,
                      const float* cs, const float* sn, float* e1, const float* e2, int lpu,
                      int& status, const float* f);

}  // namespace zanto
