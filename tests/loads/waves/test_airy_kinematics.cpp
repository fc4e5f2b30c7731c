// Linear wave kinematics at a point: the fixed and the stretched depth
// profile, the MacCamy-Fuchs correction and the shared wave routines.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "loads/waves/airy_kinematics.h"
#include "loads/waves/sea_surface_motion.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

constexpr int kAiryLpu = kUnitTerminalOut;
const double kAiryPi = std::acos(-1.0);
const double kAiryIdentity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

// An Airy record whose input phase 0 puts a crest at the origin at t = 0
// (the stored phase is the input one minus pi/2).
std::vector<double> airy_record(double a, double T, double d, double dir = 0.0) {
  return {1.0, a, T, dir, -1.570796, 0.0, d, 0.0, 0.0};
}

double airy_bisected_k(double omega, double d, double g) {
  double lo = 1e-9, hi = 100.0;
  for (int i = 0; i < 200; ++i) {
    const double mid = 0.5 * (lo + hi);
    (g * mid * std::tanh(mid * d) < omega * omega ? lo : hi) = mid;
  }
  return 0.5 * (lo + hi);
}

class AiryKinematics : public TerminalTest {
 protected:
  double vel[3] = {9, 9, 9}, acc[3] = {9, 9, 9};
  double elevation(double t, const std::vector<double>& rec, const double* p) {
    int st = 0;
    return SEALEV(t, rec.data(), p, kAiryLpu, st);
  }
};

TEST_F(AiryKinematics, DeepWaterUnderTheCrest) {
  // A 1, T 8, d 200: deep water, k = omega^2 / 9.81 = 0.062880 and
  // F1 = F2 = exp(k zeta). Under the crest at z = -10 the horizontal
  // velocity is omega A exp(-10 k) = 0.41880; a quarter period before the
  // crest the horizontal acceleration has its peak omega^2 A exp(-10 k) =
  // 0.32893.
  const std::vector<double> rec = airy_record(1.0, 8.0, 200.0);
  const double omega = 2 * kAiryPi / 8.0, k = omega * omega / 9.81;
  EXPECT_NEAR(k, 0.062880, 5e-7);
  const double p[4] = {0.0, 0.0, -10.0, 9.81};
  int ierr = 0;
  LOA01A(0.0, rec.data(), p, kAiryIdentity, vel, acc, elevation(0.0, rec, p), 9.81, kAiryLpu,
         ierr);
  EXPECT_NEAR(vel[0], omega * std::exp(-10 * k), 1e-5);
  EXPECT_NEAR(vel[0], 0.41880, 5e-5);
  EXPECT_NEAR(vel[1], 0.0, 1e-12);
  EXPECT_NEAR(vel[2], 0.0, 1e-5);
  EXPECT_NEAR(acc[0], 0.0, 1e-5);
  EXPECT_NEAR(acc[2], -omega * omega * std::exp(-10 * k), 1e-5);
  LOA01A(-2.0, rec.data(), p, kAiryIdentity, vel, acc, elevation(-2.0, rec, p), 9.81, kAiryLpu,
         ierr);
  EXPECT_NEAR(acc[0], 0.32893, 5e-5);
  EXPECT_NEAR(vel[0], 0.0, 1e-5);
  EXPECT_NEAR(vel[2], omega * std::exp(-10 * k), 1e-5);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(), "");
}

TEST_F(AiryKinematics, SurfaceAndAboveStillWater) {
  const std::vector<double> rec = airy_record(1.0, 8.0, 200.0);
  const double omega = 2 * kAiryPi / 8.0;
  struct Case {
    const char* what;
    double z, eta;
    double ux;
  };
  const Case cases[] = {
      // At the total surface itself, and above it: nothing.
      {"at the crest", 1.0, 1.0, 0.0},
      {"above the crest", 1.5, 1.0, 0.0},
      // Between the still-water level and the crest the profile is held
      // at its still-water value: zeta = 0.
      {"between SWL and crest", 0.6, 1.0, omega},
      {"at SWL", 0.0, 1.0, omega},
  };
  for (const Case& c : cases) {
    const double p[4] = {0.0, 0.0, c.z, 9.81};
    int ierr = 0;
    LOA01A(0.0, rec.data(), p, kAiryIdentity, vel, acc, c.eta, 9.81, kAiryLpu, ierr);
    EXPECT_NEAR(vel[0], c.ux, 1e-5) << c.what;
    if (c.ux == 0.0) {
      EXPECT_EQ(vel[2], 0.0) << c.what;
      EXPECT_EQ(acc[2], 0.0) << c.what;
    }
    EXPECT_EQ(ierr, 0);
  }
}

TEST_F(AiryKinematics, StretchedProfileOverTheWaterColumn) {
  // T 15 s in 20 m (intermediate depth, k from the dispersion relation).
  // Under the crest (eta = A = 1.5) the stretched profile puts the surface
  // at zeta = 0, the sea floor at -d and the middle of the actual column at
  // -d/2.
  const double A = 1.5, d = 20.0, T = 15.0, omega = 6.2832 / T;
  const double k = airy_bisected_k(6.2831854 / T, d, 9.81);
  std::vector<double> rec = airy_record(A, T, d);
  rec[0] = 1.1;
  struct Case {
    double z, zeta;
  };
  const double mid = A - 0.5 * (d + A);
  for (const Case& c : {Case{-d, -d}, Case{mid, -d / 2}, Case{A - 1e-9, 0.0}}) {
    const double p[4] = {0.0, 0.0, c.z, 9.81};
    int ierr = 0;
    LOA01B(0.0, rec.data(), p, kAiryIdentity, vel, acc, A, 9.81, kAiryLpu, ierr);
    EXPECT_NEAR(vel[0], omega * A * std::cosh(k * (c.zeta + d)) / std::sinh(k * d), 1e-6) << c.z;
    EXPECT_NEAR(acc[2], -omega * omega * A * std::sinh(k * (c.zeta + d)) / std::sinh(k * d), 1e-6)
        << c.z;
    EXPECT_EQ(ierr, 0);
  }
  const double top[4] = {0.0, 0.0, A, 9.81};
  int ierr = 0;
  LOA01B(0.0, rec.data(), top, kAiryIdentity, vel, acc, A, 9.81, kAiryLpu, ierr);
  EXPECT_EQ(vel[0], 0.0);
}

TEST_F(AiryKinematics, ShallowWaterProfile) {
  // d/L0 = 0.01: the linear theory's F1 = cosh(k (zeta + d)) / sinh(k d),
  // F2 = sinh(k (zeta + d)) / sinh(k d) with k from the dispersion relation
  // (the long-wave 1/(k d) and (zeta + d)/d with k = omega / sqrt(g d) are
  // within 1 % here).
  const double T = 10.0, g = 9.81, d = 0.01 * g * T * T / 6.2831854;
  const double k = airy_bisected_k(6.2831854 / T, d, g), omega = 6.2832 / T;
  const std::vector<double> rec = airy_record(0.2, T, d);
  // A quarter period before the crest: vertical velocity at its peak.
  const double t = -T / 4, p[4] = {0.0, 0.0, -d / 4, g};
  int ierr = 0;
  LOA01A(t, rec.data(), p, kAiryIdentity, vel, acc, elevation(t, rec, p), g, kAiryLpu, ierr);
  EXPECT_NEAR(acc[0], omega * omega * 0.2 * std::cosh(k * 0.75 * d) / std::sinh(k * d), 1e-5);
  EXPECT_NEAR(vel[2], omega * 0.2 * std::sinh(k * 0.75 * d) / std::sinh(k * d), 1e-5);
  EXPECT_EQ(ierr, 0);
}

TEST_F(AiryKinematics, DirectionAndTransformation) {
  // Direction 90 degrees: the horizontal components go to global y; the
  // matrix M turns both outputs (here global y becomes the first output).
  const std::vector<double> rec = airy_record(1.0, 8.0, 200.0, 90.0);
  const double p[4] = {0.0, 0.0, -5.0, 9.81};
  int ierr = 0;
  LOA01A(0.0, rec.data(), p, kAiryIdentity, vel, acc, 1.0, 9.81, kAiryLpu, ierr);
  const double uy = vel[1], uz = vel[2];
  // (cos 90 degrees in the program's single-precision degree is 1e-8.)
  EXPECT_NEAR(vel[0], 0.0, 1e-7);
  EXPECT_GT(uy, 0.3);
  // Rows of M: global y, global z, global x.
  const double M[9] = {0, 0, 1, 1, 0, 0, 0, 1, 0};
  LOA01A(0.0, rec.data(), p, M, vel, acc, 1.0, 9.81, kAiryLpu, ierr);
  EXPECT_DOUBLE_EQ(vel[0], uy);
  EXPECT_DOUBLE_EQ(vel[1], uz);
  EXPECT_NEAR(vel[2], 0.0, 1e-7);
  EXPECT_EQ(ierr, 0);
}

TEST_F(AiryKinematics, OtherLoadTypesAreRefused) {
  std::vector<double> rec = airy_record(1.0, 8.0, 200.0);
  rec[0] = 2.0;
  const double p[4] = {0.0, 0.0, -5.0, 9.81};
  int ierr = 0;
  LOA01A(0.0, rec.data(), p, kAiryIdentity, vel, acc, 0.0, 9.81, kAiryLpu, ierr);
  LOA01B(0.0, rec.data(), p, kAiryIdentity, vel, acc, 0.0, 9.81, kAiryLpu, ierr);
  Loa01a_McCamy(0.0, rec.data(), p, kAiryIdentity, 1.0, acc, 0.0, 9.81, kAiryLpu, ierr);
  EXPECT_EQ(ierr, -3);
  EXPECT_EQ(vel[0], 9.0);
  EXPECT_EQ(printed(),
            "*** ERROR IN LOA01A ***\nIllegal Load Type      :      2\n"
            "*** ERROR IN LOA01B ***\nIllegal Load Type      :      2\n"
            "*** ERROR IN Loa01a_McCamy ***\nIllegal Load Type      :      2\n");
}

TEST_F(AiryKinematics, MacCamyFuchsFactorAndPhase) {
  struct Case {
    double x, factor, shift_deg, tol;
  };
  // x = pi D / L. x = 0.2: 1.05 limited to 1, no shift. x = 1: 1.05 /
  // (1 + 0.8^2.2)^0.85 = 0.6997 and -(56.25 (1 - 2) + 75 / 1.5^2) = +22.92
  // degrees.
  const Case cases[] = {{0.2, 1.0, 0.0, 1e-12}, {1.0, 0.6997, 22.917, 5e-4}, {0.05, 1.0, 0.0, 1e-12}};
  for (const Case& c : cases) {
    const double L = 100.0, D = c.x * L / 3.1415927;
    double f = 0.0, s = 9.0;
    int ierr = 0;
    McCamy_Coef(L, 50.0, D, f, s, kAiryLpu, ierr);
    EXPECT_NEAR(f, c.factor, c.tol) << c.x;
    EXPECT_NEAR(s * 180.0 / kAiryPi, c.shift_deg, 1e-2) << c.x;
    EXPECT_EQ(ierr, 0);
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(AiryKinematics, MacCamyFuchsAcceleration) {
  // A slender member (factor 1, no shift) gets the plain acceleration; a
  // member with pi D / L = 1 gets it scaled by the factor and shifted.
  const std::vector<double> rec = airy_record(1.0, 8.0, 200.0);
  const double L = 9.81 * 64 / 6.2831854;
  const double p[4] = {3.0, 0.0, -6.0, 9.81};
  int ierr = 0;
  const double eta = elevation(1.0, rec, p);
  LOA01A(1.0, rec.data(), p, kAiryIdentity, vel, acc, eta, 9.81, kAiryLpu, ierr);
  const double plain[3] = {acc[0], acc[1], acc[2]};
  double mc[3];
  Loa01a_McCamy(1.0, rec.data(), p, kAiryIdentity, 0.01, mc, eta, 9.81, kAiryLpu, ierr);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(mc[i], plain[i], 1e-5) << i;
  const double D = L / 3.1415927;
  Loa01a_McCamy(1.0, rec.data(), p, kAiryIdentity, D, mc, eta, 9.81, kAiryLpu, ierr);
  double f = 0.0, s = 0.0;
  McCamy_Coef(L, 200.0, D, f, s, kAiryLpu, ierr);
  const double amp = std::hypot(plain[0], plain[2]);
  EXPECT_NEAR(std::hypot(mc[0], mc[2]), f * amp, 1e-5);
  // The shift delays the phase: a_x = C w^2 A F cos(psi - delta).
  const double omega = 6.2831854 / 8, k = 6.2831854 / L;
  const double psi = omega * 1.0 + 1.570796 - k * 3.0;
  EXPECT_NEAR(mc[0], f * omega * omega * std::exp(-6 * k) * std::cos(psi - s), 1e-6);
  EXPECT_EQ(ierr, 0);
}

TEST(AiryWaveRoutines, WaveNumberOfAComponent) {
  // Deep branch omega^2 / 9.81 where d is at least half the deep-water wave
  // length (omega = 5.551 / sqrt(d)); below it the root of the linear
  // dispersion relation omega^2 = g k tanh(k d) (Dean and Dalrymple, Water
  // Wave Mechanics for Engineers and Scientists, 1991, eq. 3.37), found
  // here by bisection. The line that stood for the root was 2.8 % high at
  // the 10 s wave in 30 m.
  EXPECT_DOUBLE_EQ(WavNum_Apx(0.7854, 200.0), 0.7854 * 0.7854 / 9.81);
  const double d = 30.0, b = 5.551 / std::sqrt(d);
  for (double omega : {0.2, 0.5, 2.0 * 3.14159265358979 / 10.0, 0.9, b * (1 - 1e-12)}) {
    double lo = 1e-9, hi = 10.0;
    for (int i = 0; i < 200; ++i) {
      const double m = 0.5 * (lo + hi);
      (omega * omega > 9.81 * m * std::tanh(m * d) ? lo : hi) = m;
    }
    EXPECT_NEAR(WavNum_Apx(omega, d), lo, 1e-12 * lo) << omega;
  }
  // The branches meet within the deep-water form's error there (tanh pi).
  EXPECT_NEAR(WavNum_Apx(b * (1 - 1e-12), d), WavNum_Apx(b, d), 4e-3 * WavNum_Apx(b, d));
}

TEST(AiryWaveRoutines, AmplitudeFactor) {
  const double one[3] = {1, 50, 7};
  EXPECT_EQ(WavAmp_Fac(3.0, 8.0, 10.0, one), 1.0);
  const double none[1] = {0};
  EXPECT_EQ(WavAmp_Fac(3.0, 8.0, 10.0, none), 1.0);
  const double two[5] = {2, 0, 0, 100, 1};
  EXPECT_DOUBLE_EQ(WavAmp_Fac(0.0, 8.0, 50.0, two), 0.5);
  EXPECT_NEAR(WavAmp_Fac(10.0, 8.0, 50.0, two), (50.0 - 1.56 * 80.0) / 100.0, 1e-12);
  EXPECT_NEAR(WavAmp_Fac(0.0, 8.0, 150.0, two), 1.5, 1e-12);
}

}  // namespace
}  // namespace zanto
