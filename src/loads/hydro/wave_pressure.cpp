// Point pressure of the wave load cases.
#include "loads/hydro/wave_pressure.h"

#include <algorithm>
#include <cmath>

#include "base/error_reporter.h"
#include "base/message_store.h"
#include "base/views.h"
#include "loads/hydro/airy_kinematics.h"
#include "loads/hydro/sea_surface_motion.h"
#include "loads/hydro/wave_dispersion.h"

namespace zanto {

namespace {

constexpr double kPressureG = 9.81;
constexpr double kPressureTwoPi = 6.2831854;
constexpr double kPressureDegree = 0.01745329277777778;

// The point advected by the current: (x - t c1, y - t c2, z - t c3, g).
void pressure_shifted(double t, const double* P, const double* c, double* q) {
  for (int i = 0; i < 3; ++i) q[i] = P[i] - (c != nullptr ? t * c[i] : 0.0);
  q[3] = kPressureG;
}

}  // namespace

double WavPres_Airy(double t, const double* W, const double* P, double rho, const double* c,
                    int lpu, int& ierr) {
  double q[4];
  pressure_shifted(t, P, c, q);
  const double dir = W[3] * kPressureDegree;
  const double s = q[0] * std::cos(dir) + q[1] * std::sin(dir);
  const double d0 = W[5], d = W[6], T = W[2];
  const double E = P[2] - (d0 + SEALEV(t, W, q, lpu, ierr));
  if (E >= 0.0) return 0.0;
  const double a = W[1] * WavAmp_Fac(t, T, s, W + 7);
  const double omega = kPressureTwoPi / T;
  // The wave number and depth regime of the surface elevation of the same
  // wave, so that pressure and surface stay in phase.
  const AiryWaveLength wl = airy_wave_length(T, d, kPressureG);
  const double k = kPressureTwoPi / wl.length;
  double Z = 1.0;
  if (wl.regime == AiryRegime::Intermediate) {
    Z = std::cosh(k * (d + E)) / std::cosh(k * d);
  } else if (wl.regime == AiryRegime::Deep) {
    Z = std::exp(k * E);
  }
  return rho * kPressureG * a * std::sin(omega * t - W[4] - k * s) * Z;
}

double WavPres_Irr(double t, const double* W, const double* P, double rho, const double* c,
                   int lpu, int& ierr) {
  double q[4];
  pressure_shifted(t, P, c, q);
  const double h = W[5] + SEALEV(t, W, q, lpu, ierr);
  const double l = P[2] - h;
  if (l >= 0.0) return 0.0;
  const double T = W[2];
  const double k0 = kPressureTwoPi / (T * T * kPressureG / kPressureTwoPi);
  return rho * kPressureG * (h - P[2]) * std::exp(k0 * l);
}

double WavPres_Spec(double, const double*, const double*, double, const double*, int lpu,
                    int& ierr) {
  report_unavailable("WavPres_Spec", lpu);
  ierr -= 1;
  return 0.0;
}

double WavPres09(double, const double*, const double*, int lpu, int& ierr) {
  report_unavailable("WavPres09", lpu);
  ierr -= 1;
  return 0.0;
}

double WavPres(double t, const double* W, const double* P, const double* H, const double* c,
               int lpu, int& ierr) {
  const int type = nint(W[0]);
  // Load types without a pressure give 0 whatever the surface does.
  if (type != 1 && type != 2 && type != 4 && type != 7 && type != 8 && type != 9) return 0.0;
  const double z = P[2];
  double q[4];
  pressure_shifted(t, P, c, q);
  int st = 0;
  const double eta = SEALEV(t, W, q, lpu, st);
  const double d0 = W[5];
  double result = 0.0;
  if (st == 0 && eta + d0 > z) {
    const double rho = H[5];
    const double ps = (d0 - z) * rho * kPressureG;
    double pd = 0.0;
    switch (type) {
      case 1:
      case 2:
      case 4: pd = WavPres_Airy(t, W, P, rho, c, lpu, st); break;
      case 7: pd = WavPres_Irr(t, W, P, rho, c, lpu, st); break;
      case 8: pd = WavPres_Spec(t, W, P, rho, c, lpu, st); break;
      case 9: pd = WavPres09(t, W, P, lpu, st) - ps; break;
      default: break;
    }
    result = ps + pd + pd * std::max(0.0, H[2] - 1.0);
  }
  if (st != 0) {
    write_error_in(lpu, "WavPres");
    ierr -= 1;
    return 0.0;
  }
  return std::max(0.0, result);
}

double WavPres_Hydro(double t, const double* W, const double* P, const double* H,
                     const double* c, int lpu, int& ierr) {
  double q[4];
  pressure_shifted(t, P, c, q);
  int st = 0;
  const double surface = W[5] + SEALEV(t, W, q, lpu, st);
  if (st != 0) {
    ierr -= 1;
    return 0.0;
  }
  if (P[2] >= surface) return 0.0;
  return std::max(0.0, (surface - P[2]) * H[5] * kPressureG);
}

double Grid_Trilin(const double* point, const double* cell, const double* v) {
  double r[3];
  for (int i = 0; i < 3; ++i) {
    const double lo = cell[2 * i], hi = cell[2 * i + 1];
    r[i] = hi != lo ? 2.0 * (point[i] - lo) / (hi - lo) - 1.0 : 0.0;
  }
  static constexpr double kSign[8][3] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                                         {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};
  double value = 0.0;
  for (int k = 0; k < 8; ++k)
    value += (1 + kSign[k][0] * r[0]) * (1 + kSign[k][1] * r[1]) * (1 + kSign[k][2] * r[2]) /
             8.0 * v[k];
  return value;
}

namespace {

constexpr double kHeadRhoG = 10055.25;  // 1025 x 9.81, the head of the stored points

// Checks the kind (2001) and option (1) of a pressure-head record; a wrong
// one puts the routine's error line into the message store.
bool head_record_ok(const double* D, const char* line, int lpu, int& ierr) {
  if (nint(D[0]) == 2001 && nint(D[1]) == 1) return true;
  MSGSTO(lpu, -1, line, "Store");
  ierr = -1;
  return false;
}

}  // namespace

void LOA_1300(double t, const double* W, double* D, const double* xyz, int lpu, int& ierr) {
  static constexpr char kLine[] = "*** ERROR IN LOA_1300  ***";
  if (!head_record_ok(D, kLine, lpu, ierr)) return;
  const int n = nint(D[2]);
  const double d0 = W[5];
  D[7 * n + 3] = d0;
  // Density 1025, no inertia scaling, no current.
  double H[8] = {0, 0, 0, 0, 0, 1025.0, kPressureG, 0};
  for (int j = 0; j < n; ++j) {
    const int a = nint(D[3 + 3 * j]), b = nint(D[4 + 3 * j]);
    if (a < 1 || b < 1) {
      MSGSTO(lpu, -1, kLine, "Store");
      ierr = -1;
      return;
    }
    double M[4];
    for (int c = 0; c < 3; ++c) M[c] = 0.5 * (xyz[3 * (a - 1) + c] + xyz[3 * (b - 1) + c]);
    M[3] = kPressureG;
    int st = 0;
    const double p = WavPres(t, W, M, H, nullptr, lpu, st);
    if (st != 0) {
      MSGSTO(lpu, -1, kLine, "Store");
      ierr = -1;
      return;
    }
    double* rec = D + 3 * n + 3 + 4 * j;
    rec[0] = M[0];
    rec[1] = M[1];
    rec[2] = M[2];
    rec[3] = p / kHeadRhoG - (d0 - M[2]);
  }
}

int LOA_1302(const double* P, const double* D, int lpu, int& ierr) {
  if (!head_record_ok(D, "*** ERROR IN LOA_1302  ***", lpu, ierr)) return 0;
  const int n = nint(D[2]);
  for (int j = 0; j < n; ++j) {
    const double* rec = D + 3 * n + 3 + 4 * j;
    if (std::hypot(P[0] - rec[0], P[1] - rec[1]) <= D[5 + 3 * j]) return j + 1;
  }
  return 0;
}

double LOA_1303(int j, const double* D, int lpu, int& ierr) {
  if (!head_record_ok(D, "*** ERROR IN LOA_1303  ***", lpu, ierr)) return 0.0;
  const int n = nint(D[2]);
  if (j < 1 || j > n) {
    MSGSTO(lpu, -1, "*** ERROR IN LOA_1303  ***", "Store");
    ierr = -1;
    return 0.0;
  }
  return D[3 * n + 3 + 4 * (j - 1) + 3];
}

void LOA_1304(const double* P, const double* D, int& index, double& head, int lpu, int& ierr) {
  index = 0;
  head = 0.0;
  int st = 0;
  const int j = LOA_1302(P, D, lpu, st);
  if (j >= 1) head = LOA_1303(j, D, lpu, st);
  if (st != 0) {
    MSGSTO(lpu, -1, "*** ERROR IN LOA_1304  ***", "Store");
    ierr = -1;
    return;
  }
  index = j;
}

void LOA_1305(const double* P, const double* D, double d0, int& index, double& pressure, int lpu,
              int& ierr) {
  index = 0;
  pressure = 0.0;
  int st = 0;
  double head = 0.0;
  const int j = LOA_1302(P, D, lpu, st);
  if (j >= 1) head = LOA_1303(j, D, lpu, st);
  if (st != 0) {
    MSGSTO(lpu, -1, "*** ERROR IN LOA_1305  ***", "Store");
    ierr = -1;
    return;
  }
  index = j;
  if (j < 1) return;
  const double e = head + d0 - P[2];
  pressure = e > 0.0 ? e * 1025.0 * kPressureG : 0.0;
}

}  // namespace zanto
