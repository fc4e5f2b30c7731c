// Wave spectra of a spectral sea and the frequency grids that cut the range
// between the shortest and the longest period into component intervals.
//
// Spectrum header S (reals, S(1) is s[0]): S2 the spectrum kind (1
// Pierson-Moskowitz, 2 JONSWAP, 3 numerical directional spectrum, 4 user
// table, 5 components from a file), S3 and S4 the shortest and longest
// period, S5 the grid type, S6 the peakedness gamma (kind 2) or the number of
// table points (kind 4), S7 on the user table; the grid parameters of grid
// types 4 to 6 start at S(Spect_HdLen(S)).
//
// Densities take the angular frequency in rad/s, Hs in m and periods in s;
// a frequency table holds n + 1 ascending angular frequencies bounding n
// component intervals.
#pragma once

#include <string_view>

namespace zanto {

// Pierson-Moskowitz density 124 Hs^2 Tz^-4 w^-5 exp(-496 Tz^-4 w^-4); 0 for
// w <= 0 (its limit).
double Spect_PM(double w, double hs, double tz);
// JONSWAP density with peakedness gamma; a gamma of 0.01 or less is derived
// from Hs and Tp as Spect_JonswapG does. 0 for w <= 0.
double Spect_Jonswap(double w, double hs, double tp, double gamma);
double Spect_JonswapG(double w, double hs, double tp);
// The user table of nu (w, S) pairs, interpolated linearly with linear
// extrapolation; 0 when nu < 2.
double Spect_User(double w, int nu, const double* table);

// The energy between w1 and w2 of the spectrum of header s (trapezoidal
// sum over 1000 steps); 0 when w2 <= w1. A kind other than 1, 2 or 4 gives
// 0 with ierr = -1 and no message (the caller reports).
double Spect_Energy(double w1, double w2, double hs, double t, const double* s, int lpu, int& ierr);

// The frequency table (n + 1 boundaries) of n intervals between 2 pi/tmax
// and 2 pi/tmin by the grid type nint(S5): 1 equal spacing, 3 equal energy,
// 4 Loai08h, 5 Loai08i, 6 Loai08e_2, any other a geometric series around Tp
// (n becomes even). Tp outside [tmin, tmax]: "*** ERROR IN Loai08c  ***"
// with "   T_Max is smaller than Tp " or "   T_Min is greater than Tp ".
void Loai08c(double tmin, double tmax, double tp, int& n, double* freq, const double* s,
             double hs, int lpu, int& ierr);

// The grid routines of Loai08c (same arguments): type 4, higher density at
// the peak periods of the header; type 5, user period intervals; type 6,
// equal energy refined around the period Tn of the header.
void Loai08h(double tmin, double tmax, int n, double hs, double tp, const double* s,
             double* freq, int lpu, int& ierr);
void Loai08i(double tmin, double tmax, int n, double hs, double tp, const double* s,
             double* freq, int lpu, int& ierr);
void Loai08e_2(double tmin, double tmax, int n, double hs, double tp, const double* s,
               double* freq, int lpu, int& ierr);

// n + 1 boundaries between 2 pi/tmax and 2 pi/tmin placed at equal steps of
// the integral of a density over frequency that is 1 except within 10 % of
// each of the np peak frequencies 1/tpeak(i), where it rises linearly to
// `factor` at the peak, the rise taken to the power `power`.
void LOA_1070(double tmin, double tmax, int n, int np, const double* tpeak, double factor,
              double power, double* freq);
// n + 1 boundaries from a walk over the periods from tmin to tmax through ni
// intervals (T1, T2, share) (T1 not used): each interval but the last takes
// nint(n share / sum of shares) points from the current period towards its
// T2, the last one the remaining points up to tmax. False when the shares do
// not sum to a positive value or the points run out.
bool LOA_1080(double tmin, double tmax, int n, int ni, const double* triples, double* freq);

// Re-divides the equal-energy boundaries b(1..m+1) around wn so that the
// table holds n + 1 boundaries (d = n - m extra intervals near wn). wn must
// lie in (b(1), b(m+1)]; otherwise "*** ERROR IN Spect_PeakIdx ***" and
// ierr lowered by 1.
void Spect_PeakIdx(const double* b, int m, int n, double wn, double* out, int lpu, int& ierr);

// Geometric series: option "a" (or "A") sets a1 so that N intervals growing
// by the ratio r sum to L. False (a1 unchanged) for another option.
bool Geo_Series(std::string_view option, double& a1, double r, int N, double L);
// Partial sums s(i) of the series, i = 1..N.
void Geo_PartSum(double a1, double r, int N, double L, double* sums);

}  // namespace zanto
