// Nonlinear acceleration terms of the wave simulation (products of velocity
// components with their gradients, by further inverse transforms of the
// component coefficients of the transform engine) and the MacCamy-Fuchs
// diffraction factor of a vertical cylinder. Single precision.
#pragma once

namespace zanto {

// Adds the terms selected by IOPADD = (IOPADD, IMCFCM, ILOAD) to the
// acceleration series OUT(1..2 NF) of the evaluation just made by AIRY at
// COORD (or replaces OUT by them when the larger of IMCFCM and ILOAD is 2
// or more, except ILOAD 4, whose diffraction-corrected acceleration is
// kept); nothing is added below the level ZCUT. Horizontal components only
// (IC 1 or 2); a vertical request is left as it is. V, U1, U2 (2 NF), FC,
// FS (NF + 1) and BP (2 NF complex) are work space.
void Sim_ConvAccel(int iexcod, const float* coord, float dep, int ic, int nf, int ifl, int ifh,
                   int itd, float theta, float* v, float* u1, float* u2, float* fc, float* fs,
                   float* out, float* bp, const float* cs, const float* sn, const float* k,
                   const float* z, float* f, const float* e, const float* sig, float dia,
                   int& status, int& setup_flag, const int* iopadd, int lpu, float zcut);

// Inertia factor C (1 in the long-wave limit) and phase lag DELTA (degrees)
// of MacCamy-Fuchs diffraction for angular frequency W, diameter D, depth H.
void Sim_MacCamyFuchs(float& c, float& delta, float w, float d, float h, float pi);

// Wave number K of angular frequency W in depth H without current.
void Sim_PlainWaveNumber(float w, float h, float& k);

}  // namespace zanto
