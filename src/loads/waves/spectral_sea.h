// The second-order terms of a spectral sea (load type 8) behind the routines
// of wave_data_routines.h: component phases, the second-order elevation, its
// time window, and the pair sums of the second-order kinematics.
//
// Phases follow the second-order convention: phi = k (x cos b + y sin b) -
// omega t + epsilon + pi/2, so that a component's first-order elevation is
// a cos(phi). Per-component table: L rows per component, row 1 the wave
// number k, row 3 the amplitude a of the second-order sums. Difference and
// sum tables: N x N, column-major.
#pragma once

namespace zanto {

// The largest number of components the second-order routines serve.
inline constexpr int kSecondOrderComponents = 20000;

// The phase of every component at the point and time.
void Wav2nd_Phase(double t, const double* point, int N, const double* comps, const double* table,
                  int L, double* phases, int lpu, int& ierr);
// The elevation: first-order sum plus the sum- and difference-frequency
// double sum over all ordered pairs.
double Wav2nd_Elev(int N, const double* comps, const double* table, int L, double depth,
                   const double* dminus, const double* dplus, const double* phases);
// True when the record's second-order elevation applies at time t.
bool Wav2nd_ElevOn(double t, const double* record);

// The second-order kinematics at the point: first-order terms of every
// component and the pair terms of every ordered pair; zero above the
// instantaneous surface swl + eta. A value beyond 1e100 stops the run.
void LOA_1087(double t, const double* point, double D, int N, const double* comps,
              const double* table, int L, double swl, double depth, double eta,
              const double* dminus, const double* dplus, const double* phases, double* vel,
              double* acc, int lpu, int& ierr);
// First-order velocity and acceleration of one component (added to the
// outputs), depth functions continued linearly above the still-water level.
void LOA_1087_Int1(const double* point, double swl, double depth, double a, double omega,
                   double beta, double k, double phase, double* vel, double* acc, int lpu,
                   int& ierr);
// Second-order velocity and acceleration of the ordered pair (i, j) (added
// to the outputs), held at their still-water values above that level.
void LOA_1087_Int2(const double* point, double swl, double depth, double ai, double wi,
                   double bi, double ki, double aj, double wj, double bj, double kj, double phi,
                   double phj, double dplus, double dminus, double* vel, double* acc, int lpu,
                   int& ierr);

}  // namespace zanto
