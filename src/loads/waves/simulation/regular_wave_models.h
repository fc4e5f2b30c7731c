// Regular-wave models of the wave simulation: one series at one point for NP
// instants DT apart (elevation, or a velocity or acceleration component) of
// a single linear or second-order wave, or of the fifth-order Stokes wave.
// Most requests also leave the point's elevation series in W(NP+1..2 NP).
//
// W the result; WPER, AMPL, PHASE the period (s), amplitude (m) and phase
// (degrees); THETA the direction (degrees from x towards y); IK 1 elevation,
// 2 velocity, 3 acceleration; IC 1 x, 2 y, 3 vertical; X, Y, Z the point (Z
// up from the still-water level); DEP the depth; IWACUR, SURCUR, NSPCP the
// current of the dispersion relation. Single precision. A wave number that
// cannot be found (a current that stops the wave) is reported on the print
// unit and leaves zeros (status -1 for Sim_RegAiry).
#pragma once

namespace zanto {

// Linear wave. IEXCOD 1 refuses a point above the still-water level (status
// 1, W untouched); 3 takes the still-water-level depth functions there;
// other codes use them as they stand. Codes other than 1 give 0 at instants
// with the point above the surface.
void Sim_RegAiry(float* w, float wper, float ampl, float phase, float theta, float dt, int np,
                 int ik, int ic, float x, float y, float z, float dep, int iexcod, int& status,
                 int iwacur, const float* surcur, int nspcp);

// Linear wave with Wheeler stretching of the level.
void Sim_RegWheeler(float* w, float wper, float ampl, float phase, float theta, int lpu, float dt,
                    int np, int ik, int ic, float x, float y, float z, float dep, int iwacur,
                    const float* surcur, int nspcp);

// Linear wave whose depth functions use the distance below the surface.
void Sim_RegStretch(float* w, float wper, float ampl, float phase, float theta, int lpu, float dt,
                    int np, int ik, int ic, float x, float y, float z, float dep, int iwacur,
                    const float* surcur, int nspcp);

// Linear wave with second-order corrections.
void Sim_RegSecOrd(float* w, float wper, float ampl, float phase, float theta, float dt, int np,
                   int ik, int ic, float x, float y, float z, float dep, int iwacur,
                   const float* surcur, int nspcp);

// Linear wave whose depth functions use the depth up to the surface.
void Sim_RegSurfDepth(float* w, float wper, float ampl, float phase, float theta, float dt, int np,
                      int ik, int ic, float x, float y, float z, float dep, int iwacur,
                      const float* surcur, int nspcp);

// Fifth-order Stokes wave; AUXS(1..24) hold its coefficient record (as
// single-precision values) and AUXS(29) the deep-water flag.
void Sim_RegStokes5(float* w, float theta, float dt, int np, int ik, int ic, float x, float y,
                    float z, float dep, const float* auxs, int lpu);

}  // namespace zanto
