// Services on the wave records of a load case that the sea-state print
// uses: the wave and current table, the search for crests, troughs and wave cycles in time, and the shift of a
// spectral sea in time.
#pragma once

#include <cstdint>

namespace zanto {

// The wave and current table of one load case with external number lc: its
// n records (start positions in positions) of walopr, with the wave
// kinematics reduction factor wavkrf; count is the running number of
// printed load cases. ierr non-zero on failure.
void PriWDa_2(int n, const std::int32_t* positions, const double* walopr, double wavkrf, int lc,
              int count, int lpu, int& ierr);

// The time of the n-th highest crest (GtMinElev) or the n-th lowest trough
// (GtNthCrest) of the wave record at the search point between the times t0
// and t1 in steps dt, the point drifting back with the velocity drift;
// dump = 1 prints one line per step.
double GtMinElev(double t0, double t1, double dt, const double* record, int dump,
                 const double* drift, const double* point, int n, int lpu, int& ierr);
double GtNthCrest(double t0, double t1, double dt, const double* record, int dump,
                  const double* drift, const double* point, int n, int lpu, int& ierr);

// The time and height of the n-th largest trough-to-crest cycle.
void GtMxCyc(double t0, double t1, double dt, const double* record, int dump, const double* drift,
             double& time, double& height, const double* point, int n, int lpu, int& ierr);

// Shifts the phases of every component of a spectral record by the time
// offset.
void Loai08g(double offset, double* record, int lpu, int& ierr);

}  // namespace zanto
