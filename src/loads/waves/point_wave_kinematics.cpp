// Water kinematics at one point of a wave load case (see the header): the
// common frame of the point routines (seabed, drift, elevation, dry test,
// sum over the components) and the velocity and acceleration of one Airy
// component, held at its mean level (variant 0) or stretched to the
// instantaneous surface by Wheeler's mapping (variant 1).
#include "loads/waves/point_wave_kinematics.h"

#include <cmath>

#include "base/error_reporter.h"
#include "base/views.h"
#include "loads/waves/airy_kinematics.h"
#include "loads/waves/nonlinear_wave_kinematics.h"
#include "loads/waves/sea_surface_motion.h"
#include "loads/waves/wave_data_routines.h"
#include "loads/waves/wave_dispersion.h"
#include "loads/waves/wave_records.h"
#include "numerics/number_utilities.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr double kPointKinTwoPi = 6.2831854;
constexpr double kPointKinDegree = 0.01745329277777778;
// Identity turn for the component routines that take one.
constexpr double kPointKinIdentity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

// Per-component kinematics of the point routines.
enum class PointKinTheory { Airy, Stokes, Stream };

// Step 1 of every point routine: outputs cleared, period of the first record.
void point_kin_clear(double* R, double period) {
  auto r = v1(R);
  r(9) = 0.0;
  r(10) = -1.0e6;
  r(11) = 0.0;
  r(12) = period;
  for (int i = 13; i <= 18; ++i) r(i) = 0.0;
}

void point_kin_fail(const char* name, int lpu, int& ierr) {
  write_error_in(lpu, name);
  ierr -= 1;
}

// One Airy component at the drifted point: ze the evaluation height below
// the reference level, h the effective depth.
void airy_component(double t, const double* Wc, const double* pt, double ze, double h, double g,
                    double* vel, double* acc) {
  auto w = v1(Wc);
  const double T = w(3);
  const double beta = w(4) * kPointKinDegree;
  const double xw = pt[0] * std::cos(beta) + pt[1] * std::sin(beta);
  const double a = WavAmp_Fac(t, T, xw, Wc + 7) * w(2);
  const double omega = kPointKinTwoPi / T;
  // The wave number of the converged dispersion relation in its regime, the
  // one the surface elevation uses as well.
  const AiryWaveLength wl = airy_wave_length(T, h, g);
  const double k = kPointKinTwoPi / wl.length;
  double F = 0.0, G = 0.0;
  switch (wl.regime) {
    case AiryRegime::Shallow:
    case AiryRegime::Intermediate:
      F = std::cosh(k * (ze + h)) / std::sinh(k * h);
      G = std::sinh(k * (ze + h)) / std::sinh(k * h);
      break;
    case AiryRegime::Deep:
      F = G = std::exp(k * ze);
      break;
  }
  const double theta = omega * t - w(5) - k * xw;
  const double s = std::sin(theta), c = std::cos(theta);
  vel[0] = std::cos(beta) * omega * a * F * s;
  vel[1] = std::sin(beta) * omega * a * F * s;
  vel[2] = omega * a * G * c;
  acc[0] = std::cos(beta) * omega * omega * a * F * c;
  acc[1] = std::sin(beta) * omega * omega * a * F * c;
  acc[2] = -omega * omega * a * G * s;
}

// The common flow of the component routines; stretched selects variant 1.
void airy_component_routine(const char* name, bool stretched, double t, const double* Wc,
                            const double* pt, double* vel, double* acc, double eta_tot, double g,
                            int lpu, int& ierr) {
  const int type = nint(Wc[0]);
  if (type != 1) {
    write_error_in(lpu, name);
    if (lpu > 0) unit_write_line(lpu, Edit("Illegal Load Type      : ").i(type, 10).str());
    ierr -= 1;
    return;
  }
  int st = 0;
  const double eta_i = SEALEV(t, Wc, pt, lpu, st);
  if (st != 0) return point_kin_fail(name, lpu, ierr);
  const double zsw = Wc[5], d = Wc[6];
  const double S = zsw + eta_tot;
  if (pt[2] - S >= 0.0) {
    for (int i = 0; i < 3; ++i) vel[i] = acc[i] = 0.0;
    return;
  }
  double ze = 0.0, h = d;
  if (stretched) {
    // Wheeler stretching, as the element loads of the same wave take it:
    // the water column from the sea bed to the instantaneous surface is
    // mapped onto the still-water column, so that the point's distance
    // below the surface shrinks by d/(d + eta) in a crest.
    ze = (pt[2] - S) * d / (d + eta_tot);
  } else {
    const double A = zsw + eta_tot - eta_i;
    ze = pt[2] < A ? pt[2] - A : 0.0;
  }
  airy_component(t, Wc, pt, ze, h, g, vel, acc);
}

// One component of the record by the theory of the routine; false on failure.
bool point_kin_component(PointKinTheory theory, double t, const double* rec, const double* pt,
                         double eta, double g, double* vel, double* acc, int lpu) {
  int st = 0;
  switch (theory) {
    case PointKinTheory::Airy: {
      const int variant = nint(10.0 * (rec[0] - nint(rec[0])));
      if (variant == 0) {
        WaveKin01a(t, rec, pt, vel, acc, eta, g, lpu, st);
      } else if (variant == 1) {
        WaveKin01b(t, rec, pt, vel, acc, eta, g, lpu, st);
      } else {
        return false;
      }
      break;
    }
    case PointKinTheory::Stokes:
      LOA02A(t, rec, pt, kPointKinIdentity, vel, acc, eta, g, lpu, st);
      break;
    case PointKinTheory::Stream:
      LOA04A(t, rec, pt, kPointKinIdentity, vel, acc, eta, g, lpu, st);
      break;
  }
  return st == 0;
}

// The frame of WaveKin01, WaveKin02 and WaveKin04.
void point_kin_regular(PointKinTheory theory, const char* name, double t, const double* W,
                       const std::int32_t* list, int n, const double* P, double* R,
                       const double* V, int lpu, int& ierr) {
  auto r = v1(R);
  if (n < 1) {
    point_kin_clear(R, 0.0);
    return;
  }
  const double* first = W + (list[0] - 1);
  point_kin_clear(R, first[2]);
  const double zsw = first[5], d = first[6];
  if (zsw - d >= P[2]) return;
  const double g = r(7);
  const double pt[4] = {P[0] - V[0] * t, P[1] - V[1] * t, P[2] - V[2] * t, g};
  double eta = 0.0;
  int st = 0;
  for (int i = 0; i < n; ++i) {
    const double* rec = W + (list[i] - 1);
    if (nint(rec[0]) > 1000) continue;
    eta += SEALEV(t, rec, pt, lpu, st);
  }
  if (st != 0) return point_kin_fail(name, lpu, ierr);
  r(10) = P[2] - (zsw + eta);
  r(11) = eta;
  if (r(1) / 2.0 - r(10) <= 0.0) {
    r(9) = 1.0;
    return;
  }
  const double f[3] = {r(8), r(42), r(43)};
  double u[3] = {V[0], V[1], V[2]}, a[3] = {0.0, 0.0, 0.0};
  for (int i = 0; i < n; ++i) {
    const double* rec = W + (list[i] - 1);
    if (nint(rec[0]) > 1000) continue;
    double vel[3] = {0, 0, 0}, acc[3] = {0, 0, 0};
    if (!point_kin_component(theory, t, rec, pt, eta, g, vel, acc, lpu))
      return point_kin_fail(name, lpu, ierr);
    for (int m = 0; m < 3; ++m) u[m] += f[m] * vel[m], a[m] += f[m] * acc[m];
  }
  for (int m = 0; m < 3; ++m) r(13 + m) = u[m], r(16 + m) = a[m];
}

}  // namespace

void WaveKin01(double t, const double* W, const std::int32_t* list, int n, const double* P,
               double* R, const double* V, int lpu, int& ierr) {
  point_kin_regular(PointKinTheory::Airy, "WaveKin01", t, W, list, n, P, R, V, lpu, ierr);
}

void WaveKin02(double t, const double* W, const std::int32_t* list, int n, const double* P,
               double* R, const double* V, int lpu, int& ierr) {
  point_kin_regular(PointKinTheory::Stokes, "WaveKin02", t, W, list, n, P, R, V, lpu, ierr);
}

void WaveKin04(double t, const double* W, const std::int32_t* list, int n, const double* P,
               double* R, const double* V, int lpu, int& ierr) {
  point_kin_regular(PointKinTheory::Stream, "WaveKin04", t, W, list, n, P, R, V, lpu, ierr);
}

void WaveKin08(double t, const double* W, const std::int32_t* list, int n, const double* P,
               double* R, const double* V, int lpu, int& ierr) {
  auto r = v1(R);
  if (n < 1) {
    point_kin_clear(R, 0.0);
    return;
  }
  const double* rec = W + (list[0] - 1);
  point_kin_clear(R, rec[2]);
  const double zsw = rec[5], d = rec[6];
  if (zsw - d >= P[2]) return;
  const double g = r(7);
  const double pt[4] = {P[0] - V[3] * t, P[1] - V[4] * t, P[2] - V[5] * t, g};
  int st = 0;
  const double eta = SEALEV(t, rec, pt, lpu, st);
  if (st != 0) return point_kin_fail("WaveKin08", lpu, ierr);
  r(10) = P[2] - (zsw + eta);
  r(11) = eta;
  if (r(1) / 2.0 - r(10) <= 0.0) {
    r(9) = 1.0;
    return;
  }
  const double f[3] = {r(8), r(42), r(43)};
  double u[3] = {V[0], V[1], V[2]}, a[3] = {0.0, 0.0, 0.0};
  // The spectral components: groups (amplitude, omega, phase, direction in
  // radians) from word c of the record on.
  int m = 0, stride = 0, c0 = 0, kblock = 0, dminus = 0, dplus = 0, header = 0;
  Spect_Layout(rec, m, stride, c0, kblock, dminus, dplus, header, lpu, st);
  auto w = v1(rec);
  double airy[10] = {1.0, 0.0, 0.0, 0.0, 0.0, rec[5], rec[6], 0.0, 0.0, 0.0};
  for (int i = 0; i < m; ++i) {
    const int c = c0 + 4 * i;
    airy[1] = w(c);
    airy[2] = kPointKinTwoPi / w(c + 1);
    airy[3] = w(c + 3) / kPointKinDegree;
    airy[4] = w(c + 2);
    double vel[3] = {0, 0, 0}, acc[3] = {0, 0, 0};
    LOA08A(t, airy, pt, vel, acc, eta, g, lpu, st);
    if (st != 0) return point_kin_fail("WaveKin08", lpu, ierr);
    for (int k = 0; k < 3; ++k) u[k] += f[k] * vel[k], a[k] += f[k] * acc[k];
  }
  for (int k = 0; k < 3; ++k) r(13 + k) = u[k], r(16 + k) = a[k];
}

void WaveKin07(double t, const double* W, int k, int j, const double* P, double* R,
               const double* V, const std::int32_t* mp, int lpu, int& ierr) {
  auto r = v1(R);
  const bool elevation = nint(r(10)) != 0;
  point_kin_clear(R, W[2]);
  const double zsw = W[5], d = W[6];
  if (zsw - d >= P[2]) return;
  const double g = r(7);
  double eta = 0.0;
  if (elevation) {
    const double pt[4] = {P[0] - V[0] * t, P[1] - V[1] * t, P[2] - V[2] * t, g};
    int st = 0;
    eta = SEALEV(t, W, pt, lpu, st);
    if (st != 0) return point_kin_fail("WaveKin07", lpu, ierr);
  }
  r(10) = P[2] - (zsw + eta);
  r(11) = eta;
  if (elevation && r(1) / 2.0 - r(10) <= 0.0) {
    r(9) = 1.0;
    return;
  }
  // The stored kinematics of point k run from pointer entry k to entry k+1.
  const std::int32_t from = mp[k - 1], to = mp[k];
  if (!(to > from)) return;
  const double* data = W + LOASPW(W);
  double vel[3] = {0, 0, 0}, acc[3] = {0, 0, 0};
  int st = 0;
  LOAD07A(reinterpret_cast<const std::int32_t*>(data), data, from + j - 1, t, vel, acc, lpu, st);
  if (st != 0) return point_kin_fail("WaveKin07", lpu, ierr);
  for (int m = 0; m < 3; ++m) r(13 + m) = vel[m] + V[m], r(16 + m) = acc[m];
}

void WaveKin01a(double t, const double* Wc, const double* pt, double* vel, double* acc,
                double eta_tot, double g, int lpu, int& ierr) {
  airy_component_routine("WaveKin01a", false, t, Wc, pt, vel, acc, eta_tot, g, lpu, ierr);
}

void WaveKin01b(double t, const double* Wc, const double* pt, double* vel, double* acc,
                double eta_tot, double g, int lpu, int& ierr) {
  airy_component_routine("WaveKin01b", true, t, Wc, pt, vel, acc, eta_tot, g, lpu, ierr);
}

void LOA08A(double t, const double* Wc, const double* pt, double* vel, double* acc,
            double eta_tot, double g, int lpu, int& ierr) {
  airy_component_routine("LOA08A", false, t, Wc, pt, vel, acc, eta_tot, g, lpu, ierr);
}

}  // namespace zanto
