// Stream-function wave (load type 4): a regular steep wave whose stream
// function, steady in a frame moving with the wave, is a current (uniform or
// linearly sheared) plus N Fourier terms,
//   psi(theta, z) = psi_s - (c - U)(z - d) + Omega z^2 / 2
//                   - sum X(n) sinh(n k z) cos(n theta),
// z up from the seabed, fitted by iterative least squares so that the
// Bernoulli value is as constant as possible along the surface (61 points
// over half a wave, crest at theta = 0, trough at 180 degrees) while the
// surface is a streamline, the mean level is 0 and crest - trough = H.
// The solver works in feet and seconds with g = 32.17 ft/s^2; the front end
// and the evaluation take and return metres.
//
// Record R of the special data (reals, positions from 1):
//   1 11, 2 21, 3 N + 24 (cosine table), 4 N + 24 + 61 (N + 3) (sine table),
//   5 N + 24 + 122 (N + 3) (elevation table); 11 N; 12 61; 13 U (ft/s);
//   14 Us (ft/s); 15 Omega (1/s); 16 k (1/m); 17 L (m); 18..20 0;
//   21 L (ft); 22..21+N X(1..N); 22+N psi_s.
//   Tables: cos(n theta_j), sin(n theta_j) at offset 61 n + j - 1 from their
//   start (n = 0..N+2), elevations eta_j (ft) j = 1..61.
// It takes 123 N + 450 words.
#pragma once

#include <cstdint>

namespace zanto {

constexpr int kStrFunMaxOrder = 50;
constexpr int kStrFunPoints = 61;

// Words of the record of order n.
inline std::int64_t strfun_record_words(std::int64_t n) { return 123 * n + 450; }

// Solves the wave of the load record W (item 2 amplitude, item 3 period,
// item 7 depth, metres) into the record R, with the seabed current U and
// the still-water-level current Us (m/s) and order n; npts is 61. Terminal
// messages go to unit lto. ierr = -1 when the order exceeds 50 (nothing
// solved) or the iteration cannot converge (the last iterate is kept).
void StrFun_Front(const double* W, double* R, double U, double Us, int n, int npts, int lto,
                  int& ierr);

// The solution proper: H, T, d in feet and seconds; a = (L, X(1..N), psi_s)
// from position 21 of the record; the three tables; omega out. sw and val
// are passed as 0 by the front end and not used. ierr as for StrFun_Front.
void StrFun_Setup(double H, double T, double d, int n, double U, double Us, int sw, double val,
                  double* a, double* ctab, double* stab, double* etab, double& omega, double& w1,
                  double& w2, int lto, int& ierr);

// The least-squares iteration with relaxation r (reduced on divergence).
// Returns 0 when done, -1 to restart from new start values with the reduced
// r; `failed` is set when the solution had to be given up.
int StrFun_Solve(double H, double T, double d, int n, double U, double omega, double* a,
                 double* ctab, double* stab, double* etab, double& r, bool& failed, int lto);

// Locates all 61 surface points (etab updated); returns the height error
// H - (eta_1 - eta_61).
double StrFun_SurfAll(double H, double T, double d, int n, double U, double omega,
                      const double* a, const double* ctab, double* etab);

// Locates the surface at table point j (1..61) from the stored estimate.
void StrFun_SurfPt(int j, double T, double d, int n, double U, double omega, const double* a,
                   const double* ctab, double* etab);

// F(eta) and F'(eta): the stream function at the surface elevation eta of
// table point j, and its derivative in eta.
void StrFun_Psi(double eta, int j, double T, double d, int n, double U, double omega,
                const double* a, const double* ctab, double& f, double& df);

// One least-squares correction with relaxation r: errors eM (mean level)
// and eQ (root-mean-square scatter of the Bernoulli value); with
// `apply` false only the errors. singular is set when the system is.
void StrFun_Step(double H, double T, double d, int n, double U, double omega, double* a,
                 const double* ctab, const double* stab, const double* etab, double r,
                 bool apply, double& em, double& eq, int& singular);

// Solves A x = b (A m x m, column-major) in place by Gauss-Jordan
// elimination with row interchange on the largest pivot; b receives x.
// singular := 1 when a pivot column is all zero.
void GaussJ_Solve(double* A, double* b, int m, int& singular);

// Elevation (m) at time t, period T, phase phi (rad) and position x (m).
double StrFun_ElevM(double t, double T, double phi, const double* R, double x);

// Velocity (u, w) and acceleration (du, dw) at time t, position x and
// height z above the seabed (m).
void StrFun_Elev(double t, double T, double phi, const double* R, double x, double z,
                 double* vel, double* acc);

// The table point (1..61) of the phase 2 pi t / T - phi - k x, folded onto
// half a wave, and the sign of its sine (+1 at sin >= 0).
void StrFun_Phase(double t, double T, double phi, double k, double x, int npts, int& j, int& sign);

// Kinematics (ft, s) at table point j and height z (ft) above the seabed.
// np1 is N + 1.
void StrFun_Kin(const double* a, const double* ctab, const double* stab, int np1, int j, double T,
                double omega, double U, double z, double* vel, double* acc);

}  // namespace zanto
