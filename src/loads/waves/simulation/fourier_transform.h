// The transform of the wave simulation package: one radix-2 complex FFT in
// place, the routine that prepares its input from a segment of a real or
// complex series, and the means of real and complex series.
//
// All values are single-precision; a complex array is a sequence of
// (real, imaginary) pairs, element j (1-based) at floats 2j-1 and 2j.
#pragma once

namespace zanto {

// Transforms the N complex values of X in place. ISIGN +1: forward with the
// 1/N scaling; -1: inverse, unscaled. N must be 2^M (0 <= M <= 31; another M
// admits only N = 0). Bad input writes the error lines on LPU and leaves X
// unchanged.
void CFFT(int isign, int lpu, float* x, int n, int m);

// Moves the segment NL..NH of the input series (A real when IITYP 1, X
// complex when 2) to elements 1..n of the output series (IOTYP 1 real in A,
// 2 complex in X) and fills it up to NP elements with the segment's mean.
// Inconsistent arguments stop the program. A and X may share storage.
void TRASE(float* a, float* x, int nl, int nh, int np, int iityp, int iotyp, int lpu);

// Mean of the n real values of X (0 when n < 1).
void RMEAN(const float* x, int n, float& mean);

// Means of the real (mean[0]) and imaginary (mean[1]) parts of the n complex
// values of Z; n >= 1.
void CMEAN(const float* z, int n, float* mean);

}  // namespace zanto
