// Services on the wave records of a load case: the wave and current table of
// a load case (with the crest and trough of a regular wave and the data,
// components and spectrum of a spectral sea), the search for crests,
// troughs and wave cycles in time, and the shift of a spectral sea in time.
#pragma once

#include <cstdint>

namespace zanto {

// The wave table of one load case: its n records (1-based start positions
// in positions) of walopr, printed under the load-case number lc; header 1
// prints the title block first. Records other than Airy, Stokes, user,
// stream-function and spectral waves are not listed. A failure writes
// "*** ERROR IN PriWDa_2 ***" and lowers ierr by 1.
void PriWDa_2(int n, const std::int32_t* positions, const double* walopr, int lc, int header,
              int lpu, int& ierr);

// Crest, trough and skewness (crest / height) of a regular wave record at
// the origin over five periods; height = twice the amplitude.
void PriWav01(const double* record, double& height, double& crest, double& trough,
              double& skewness, int lpu, int& ierr);

// The spectrum table of a full spectrum header s for the significant height
// hs and the spectrum period tspec.
void LOA_1017(const double* s, double hs, double tspec, int lpu, int& ierr);

// The density S(omega) of the spectrum table: kind 1 Pierson-Moskowitz
// (hs, zero-crossing period tspec), 2 JONSWAP (hs, peak period tspec, the
// peakedness gamma when above 0.01, else derived), 4 the user table of npts
// points. ierr lowered by 1 on failure.
double wave_table_density(int kind, double omega, double hs, double tspec, double gamma, int npts,
                          const double* table, int lpu, int& ierr);

// The time of the n-th highest crest between t0 and t1 in steps dt, the
// point (px, py, pz) travelling against the velocity vel (vx, vy); dump 1
// prints every sample. GtMinElev: the time of the n-th lowest trough at the
// fixed point (vel is not used).
double GtMxElev(double t0, double t1, double dt, const double* record, int dump,
                const double* vel, const double* point, int n, int lpu, int& ierr);
double GtMinElev(double t0, double t1, double dt, const double* record, int dump,
                 const double* vel, const double* point, int n, int lpu, int& ierr);

// Time and height of the n-th highest trough-to-crest cycle.
void GtMxCyc(double t0, double t1, double dt, const double* record, int dump, const double* vel,
             double& time, double& height, const double* point, int n, int lpu, int& ierr);

// The local maxima and minima of y(1..n): values into x, their 1-based
// sample numbers into at, their number into m.
void Cyc_PeakChk(const double* y, int n, double* x, int& m, std::int32_t* at);

// The cycles of a series: its m extremes x (sample numbers at, 1-based,
// into times) paired as they come, height |x(2i) - x(2i-1)| at the time of
// extreme 2i; time and height of the n-th highest (ties to the earlier, at
// most 100 ranked). Returns the cycle number, 0 when there is no such
// cycle (time and height then unchanged).
int rank_wave_cycles(const double* x, const std::int32_t* at, int m, const double* times, int n,
                     double& time, double& height);

// Shifts a spectral sea by the time dt: every component phase less
// omega * dt. Another kind: "*** ERROR IN Loai08g ***".
void Loai08g(double dt, double* record, int lpu, int& ierr);

}  // namespace zanto
