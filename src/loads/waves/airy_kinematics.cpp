#include "loads/waves/airy_kinematics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/error_reporter.h"
#include "base/message_store.h"
#include "base/views.h"
#include "loads/waves/sea_surface_elevation.h"
#include "loads/waves/wave_dispersion.h"
#include "numerics/dense_inversion.h"
#include "numerics/number_utilities.h"
#include "platform/edit.h"
#include "platform/units.h"
#include "loads/waves/wave_record_type.h"

namespace zanto {

namespace {

constexpr double kAiryDegree = 0.01745329277777778;

// Writes M v into out (3 reals); false when the transformation fails.
bool airy_turn(const double* M, const double* v, double* out, int lpu) {
  double w[3];
  for (int i = 0; i < 3; ++i) out[i] = v[i];
  std::int32_t st = 0;
  VECTRA(M, out, w, 3, 3, 1, 1, lpu, st);
  return st == 0;
}

// Depth functions of the profile at zeta (<= 0) below the reference level.
struct AiryProfile {
  double k;
  double f1;
  double f2;
};

AiryProfile airy_profile(const AiryWaveLength& wl, double zeta, double d) {
  const double k = 6.2831854 / wl.length;
  switch (wl.regime) {
    case AiryRegime::Shallow:
    case AiryRegime::Intermediate:
      return {k, std::cosh(k * (zeta + d)) / std::sinh(k * d),
              std::sinh(k * (zeta + d)) / std::sinh(k * d)};
    case AiryRegime::Deep:
      break;
  }
  const double e = std::exp(k * zeta);
  return {k, e, e};
}

// The wave length of the kinematics: the one of the record's elevation, so
// that surface and kinematics stay in phase along the direction of travel.
AiryWaveLength airy_kinematics_length(const double* record, const double* point, double g) {
  const double gg = g > 0.0 ? g : (point[3] > 0.0 ? point[3] : 9.81);
  return airy_wave_length(record[2], record[6], gg);
}

// The vertical coordinate of the fixed profile (LOA01A and the MacCamy-Fuchs
// form): false when the point lies at or above the total surface.
bool airy_fixed_zeta(double t, const double* record, const double* point, double eta,
                     const char* name, double& zeta, int lpu, int& ierr) {
  int st = 0;
  const double eta_c = SEALEV(t, record, point, lpu, st);
  if (st != 0) {
    write_error_in(lpu, name);
    ierr -= 1;
    return false;
  }
  const double swl = record[5];
  if (point[2] >= swl + eta) {
    zeta = 1.0;
    return true;
  }
  zeta = std::min(point[2] - (swl + eta - eta_c), 0.0);
  return true;
}

// Velocity and acceleration of the record at profile coordinate zeta, both
// turned by M; a zeta above 0 means "above the surface": zero kinematics.
void airy_point(double t, const double* record, const double* point, const double* M, double* vel,
                double* acc, double zeta, double g, const char* name, int lpu, int& ierr) {
  double u[3] = {0.0, 0.0, 0.0}, a[3] = {0.0, 0.0, 0.0};
  if (zeta <= 0.0) {
    const double beta = record[3] * kAiryDegree;
    const double xp = point[0] * std::cos(beta) + point[1] * std::sin(beta);
    const double T = record[2];
    const double amp = record[1] * WavAmp_Fac(t, T, xp, record + 7);
    const AiryProfile p = airy_profile(airy_kinematics_length(record, point, g), zeta, record[6]);
    const double omega = 6.2832 / T;
    const double psi = omega * t - record[4] - p.k * xp;
    const double h = omega * amp * p.f1;
    u[0] = h * std::cos(beta) * std::sin(psi);
    u[1] = h * std::sin(beta) * std::sin(psi);
    u[2] = omega * amp * p.f2 * std::cos(psi);
    a[0] = omega * h * std::cos(beta) * std::cos(psi);
    a[1] = omega * h * std::sin(beta) * std::cos(psi);
    a[2] = -omega * omega * amp * p.f2 * std::sin(psi);
  }
  if (!airy_turn(M, u, vel, lpu) || !airy_turn(M, a, acc, lpu)) {
    write_error_in(lpu, name);
    ierr -= 1;
  }
}

}  // namespace

void LOA01A(double t, const double* record, const double* point, const double* M, double* vel,
            double* acc, double eta, double g, int lpu, int& ierr) {
  if (!wave_record_type_ok(record, 1, "LOA01A", lpu, ierr)) return;
  double zeta = 0.0;
  if (!airy_fixed_zeta(t, record, point, eta, "LOA01A", zeta, lpu, ierr)) return;
  airy_point(t, record, point, M, vel, acc, zeta, g, "LOA01A", lpu, ierr);
}

void LOA01B(double t, const double* record, const double* point, const double* M, double* vel,
            double* acc, double eta, double g, int lpu, int& ierr) {
  if (!wave_record_type_ok(record, 1, "LOA01B", lpu, ierr)) return;
  const double swl = record[5], d = record[6];
  const double surface = swl + eta;
  const double zeta = point[2] >= surface ? 1.0 : (point[2] - surface) * d / (d + eta);
  airy_point(t, record, point, M, vel, acc, zeta, g, "LOA01B", lpu, ierr);
}

void Loa01a_McCamy(double t, const double* record, const double* point, const double* M,
                   double D, double* acc, double eta, double g, int lpu, int& ierr) {
  if (!wave_record_type_ok(record, 1, "Loa01a_McCamy", lpu, ierr)) return;
  double zeta = 0.0;
  if (!airy_fixed_zeta(t, record, point, eta, "Loa01a_McCamy", zeta, lpu, ierr)) return;
  double a[3] = {0.0, 0.0, 0.0};
  if (zeta <= 0.0) {
    const double beta = record[3] * kAiryDegree;
    const double xp = point[0] * std::cos(beta) + point[1] * std::sin(beta);
    const double T = record[2], d = record[6];
    const double amp = record[1] * WavAmp_Fac(t, T, xp, record + 7);
    const AiryWaveLength wl = airy_kinematics_length(record, point, g);
    const AiryProfile p = airy_profile(wl, zeta, d);
    double cmc = 1.0, delta = 0.0;
    int st = 0;
    McCamy_Coef(wl.length, d, D, cmc, delta, lpu, st);
    const double omega = 6.2831854 / T;
    const double psi = omega * t - record[4] - p.k * xp - delta;
    const double w2 = omega * omega * amp;
    a[0] = cmc * w2 * p.f1 * std::cos(beta) * std::cos(psi);
    a[1] = cmc * w2 * p.f1 * std::sin(beta) * std::cos(psi);
    a[2] = -cmc * w2 * p.f2 * std::sin(psi);
  }
  if (!airy_turn(M, a, acc, lpu)) {
    write_error_in(lpu, "Loa01a_McCamy");
    ierr -= 1;
  }
}

double WavNum_Apx(double omega, double d) {
  const double b = 5.551 * std::sqrt(1.0 / d);
  if (omega >= b) return omega * omega / 9.81;
  return dispersion_wave_number(omega, d, 9.81);
}

void McCamy_Coef(double L, double, double D, double& factor, double& shift, int lpu, int& ierr) {
  if (ierr != 0) MSGSTO(lpu, -1, " ", "Store");
  const double x = 3.1415927 * D / L;
  factor = std::min(1.05 / std::pow(1.0 + std::pow(std::abs(x - 0.2), 2.2), 0.85), 1.0);
  shift = 0.0;
  if (factor < 0.99) shift = -(56.25 * (x - 2.0) + 75.0 / ((x + 0.5) * (x + 0.5))) * kAiryDegree;
}

double WavAmp_Fac(double t, double T, double xp, const double* curve) {
  const int n = nint(curve[0]);
  if (n <= 1) return 1.0;
  return XYINTP(xp - 1.56 * T * t, curve + 1, n);
}

}  // namespace zanto
