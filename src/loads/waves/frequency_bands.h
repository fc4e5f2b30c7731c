// Component frequencies of a spectral sea concentrated around listed wave
// periods: an even grid, a weight table peaking at the listed frequencies,
// a grid stretched by the weights, mapped so that grid points fall on the
// listed frequencies, and the band edges of the components. Frequencies
// are in hertz; the band edges come out in rad/s.
#pragma once

#include <cstdint>

namespace zanto {

// G(1..m+2) = (fmin, 1/T(m), ..., 1/T(1), fmax); F(1..n) n equally spaced
// frequencies from fmin to fmax.
void Rao_Recip(int n, int m, const double* T, double fmin, double fmax, double* F, double* G);

// The weight table (fmin, 1), then around each listed frequency f (from
// T(m) down to T(1)) (0.9 f, 1), (f, peak(1)), (1.1 f, 1) where they keep
// the table ascending and below the next listed frequency, then (fmax, 1);
// D(j) = table(F(j)) (1 / F(j))^expo by linear interpolation.
void Rao_Interp(int n, int m, const double* T, double fmin, double fmax, const double* peak,
                double expo, const double* F, double* D, int lpu, int& ierr);

// IDX(1..m+2): the positions of G on the even grid of n points (first 1,
// last n); F(1..n): a grid from fmin whose spacing is inversely
// proportional to the weights D.
void Rao_Spline(int n, int m, const double* G, double fmin, double fmax, double* F,
                const double* D, std::int32_t* idx, int lpu, int& ierr);

// FOUT(1..n): F mapped piecewise linearly so that F(IDX(s)) lands on G(s),
// s = 1..nseg.
void Rao_Integr(int n, int nseg, const double* G, const double* F, const std::int32_t* idx,
                double* fout, int lpu, int& ierr);

// W(1..n+1): the band edges (rad/s) of the n component frequencies fout.
void LOA_FrqMid(int n, const double* fout, double fmin, double fmax, double* W, int lpu,
                int& ierr);

}  // namespace zanto
