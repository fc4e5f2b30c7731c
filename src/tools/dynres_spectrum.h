// Spectral estimate of one evenly sampled result series: the mean removed,
// the series extended with zeros to a power-of-two length, a radix-2 fast
// Fourier transform, and the periodogram averaged over bands of 11 lines
// into a one-sided auto-spectral density against frequency in Hz.
#pragma once

#include <cstdint>

namespace zanto {

// Half-bandwidth of the band average (lines on each side of a band's centre).
inline constexpr int kSpectrumHalfBand = 5;

// Books the scratch arrays WR, WC, FMX, SMX and CON of the work array's
// register, runs the estimate on x(1..n) sampled at dt[0] and writes
// nout (frequency, density) pairs into pairs. ierr := -1 when a scratch array
// cannot be booked. Progress lines go to lpu when lpu >= 6.
void DynRes_Spectrum(std::int32_t* iwa, double* rwa, const float* x, const float* dt, int n,
                     float* pairs, int& nout, int lpu, int& ierr);

// The estimate of one channel into s (at least nf / 2 / 5 values) with wr (nfft
// values) and wc (nfft complex values) as work: returns the number of lines
// ns and their spacing df (ns = 0 when there is no transform).
void TS_Spectra(const float* x, int n, float dt, float* wr, float* wc, float* s, int& ns,
                float& df, int lpu);

// Mean-free, zero-extended transform of x(1..n) into wc; nf := the transform
// length (0 when there is none), fact := nf / n, the level correction for
// the appended zeros.
void COMFFT(const float* x, int n, float dt, float* wr, float* wc, int& nf, float& fact, int lpu);

// Periodogram of z (nf complex values) into p, averaged over bands of
// 2 nb + 1 lines into the one-sided density s: ns lines at spacing df.
void TS_AutoSpec(const float* z, int nf, float dt, int nb, float fact, float* p, float* s, int& ns,
                 float& df);

// Removes the mean of w(1..nused), clears w(nused+1..nused+npad) and sets
// fact := (nused + npad) / nused.
void TS_Taper(float* w, int nused, int npad, float& fact);

// In-place radix-2 transform of n complex values (re, im pairs): isign = 1
// the forward transform divided by n, isign = -1 the unscaled inverse. n not
// a power of two: ierr := -(largest power of two below n), z unchanged.
void FFT_Radix2(int isign, float* z, int n, int& ierr);

// n >= 1: the smallest p with 2^p >= n; n < 0: the largest p with 2^p <= |n|.
int FFT_Log2(int n);

// Level-1 vector primitives with element increments (a negative increment
// runs from the far end); nothing for n <= 0.
void TS_VCopy(int n, const float* x, int incx, float* y, int incy);
void TS_VSum(int n, float& s, const float* x, int incx);
void TS_VShift(int n, float a, const float* x, int incx, float* y, int incy);
void TS_VZero(int n, float* x, int incx);
// Clears n complex values (re, im pairs) with increment incz in values.
void TS_CZero(int n, float* z, int incz);

}  // namespace zanto
