// Water kinematics at one point of a wave load case: seabed, dry and wet
// points, the two Airy variants above the still-water level, the depth
// regimes, skipped non-wave records, the stored-kinematics form and the
// error paths. Expected values come from the linear-wave closed forms with
// the wave number found by bisection here.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "loads/waves/airy_kinematics.h"
#include "loads/waves/load_type_sizes.h"
#include "loads/waves/point_wave_kinematics.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

constexpr int kPkLpu = kUnitTerminalOut;
constexpr double kPkG = 9.81;
constexpr double kPkTwoPi = 6.2831854;
const double kPkHalfPi = std::acos(-1.0) / 2.0;

double pk_bisected_k(double T, double h) {
  const double omega = kPkTwoPi / T;
  double lo = 1e-9, hi = 100.0;
  for (int i = 0; i < 200; ++i) {
    const double mid = 0.5 * (lo + hi);
    (kPkG * mid * std::tanh(mid * h) < omega * omega ? lo : hi) = mid;
  }
  return 0.5 * (lo + hi);
}

// A store holding Airy records one after another (code 1.0 or 1.1), each
// with a crest at the origin at t = 0; extra records may follow.
struct PkStore {
  std::vector<double> W;
  std::vector<std::int32_t> list;
  void airy(double code, double a, double T, double d, double zsw = 0.0) {
    list.push_back(static_cast<std::int32_t>(W.size()) + 1);
    const std::vector<double> r = {code, a, T, 0.0, -kPkHalfPi, zsw, d, 0.0, 0.0, 0.0};
    W.insert(W.end(), r.begin(), r.end());
  }
  // A current record: not a wave component.
  void current() {
    list.push_back(static_cast<std::int32_t>(W.size()) + 1);
    const std::vector<double> r = {1001.0, 5.0, 0.0, 0.0, 0.0, 0.0, 30.0, 0.0, 0.0, 0.0};
    W.insert(W.end(), r.begin(), r.end());
  }
};

// An evaluation record: reach D, gravity, unit factors.
std::vector<double> pk_eval(double D = 0.0) {
  std::vector<double> R(50, 0.0);
  R[0] = D;
  R[6] = kPkG;
  R[7] = R[41] = R[42] = 1.0;
  return R;
}

class PointWaveKinematics : public TerminalTest {
 protected:
  std::vector<double> R = pk_eval();
  double V[6] = {0, 0, 0, 0, 0, 0};
  int ierr = 0;
  void kin01(const PkStore& s, double t, double x, double y, double z) {
    const double P[3] = {x, y, z};
    WaveKin01(t, s.W.data(), s.list.data(), static_cast<int>(s.list.size()), P, R.data(), V,
              kPkLpu, ierr);
  }
};

TEST_F(PointWaveKinematics, CrestVelocityOnStillWaterLevelIsOmegaACothKd) {
  // T 10, d 30, a 1: intermediate depth (d/L0 = 0.19). Under the crest on
  // the still-water level u = omega a coth(k d) with the converged k;
  // the record's own period goes to R12 and the elevation R11 is a.
  PkStore s;
  s.airy(1.0, 1.0, 10.0, 30.0);
  kin01(s, 0.0, 0.0, 0.0, 0.0);
  ASSERT_EQ(ierr, 0);
  const double k = pk_bisected_k(10.0, 30.0);
  const double omega = kPkTwoPi / 10.0;
  EXPECT_NEAR(R[12], omega / std::tanh(k * 30.0), 1e-9);
  EXPECT_NEAR(R[12], 0.71452, 5e-6);
  EXPECT_NEAR(R[13], 0.0, 1e-12);
  EXPECT_NEAR(R[14], 0.0, 1e-9);  // cos(theta) = 0 under the crest
  EXPECT_NEAR(R[17], -omega * omega * 1.0, 1e-9);  // w' = -omega^2 a G at ze = 0
  EXPECT_NEAR(R[10], 1.0, 1e-9);
  EXPECT_NEAR(R[9], -1.0, 1e-9);
  EXPECT_DOUBLE_EQ(R[11], 10.0);
  EXPECT_DOUBLE_EQ(R[8], 0.0);
}

TEST_F(PointWaveKinematics, PointAtOrBelowTheSeabedGetsNothing) {
  PkStore s;
  s.airy(1.0, 1.0, 10.0, 30.0, 5.0);  // seabed at z = -25
  V[0] = 2.0;
  for (double z : {-25.0, -40.0}) {
    R = pk_eval(1.0);
    R[10] = 7.0;
    kin01(s, 0.0, 0.0, 0.0, z);
    EXPECT_EQ(ierr, 0);
    EXPECT_DOUBLE_EQ(R[8], 0.0) << z;
    EXPECT_DOUBLE_EQ(R[9], -1.0e6) << z;
    EXPECT_DOUBLE_EQ(R[10], 0.0) << z;
    for (int i = 12; i < 18; ++i) EXPECT_DOUBLE_EQ(R[i], 0.0) << z << " item " << i + 1;
  }
}

TEST_F(PointWaveKinematics, DryAboveHalfTheReachWetJustBelowWithCurrentOnly) {
  // Crest of 1 m at the origin; reach D = 2: the point counts as wet up to
  // 1 m above the surface, i.e. below z = 2. Above the surface every
  // component gives 0, so a wet point there moves with the current alone.
  PkStore s;
  s.airy(1.0, 1.0, 10.0, 30.0);
  V[0] = 0.3, V[1] = -0.2, V[2] = 0.0;
  struct Case {
    double z;
    double dry;
  } cases[] = {{2.0, 1.0}, {2.5, 1.0}, {1.999, 0.0}, {1.5, 0.0}};
  for (const Case& c : cases) {
    R = pk_eval(2.0);
    kin01(s, 0.0, 0.0, 0.0, c.z);
    ASSERT_EQ(ierr, 0);
    EXPECT_DOUBLE_EQ(R[8], c.dry) << c.z;
    EXPECT_NEAR(R[9], c.z - 1.0, 1e-9) << c.z;
    const double cur = c.dry > 0 ? 0.0 : 1.0;
    EXPECT_NEAR(R[12], cur * 0.3, 1e-12) << c.z;
    EXPECT_NEAR(R[13], cur * -0.2, 1e-12) << c.z;
    for (int i = 14; i < 18; ++i) EXPECT_DOUBLE_EQ(R[i], 0.0) << c.z;
  }
}

TEST_F(PointWaveKinematics, VariantsBetweenStillWaterAndCrest) {
  // z = 0.5 under the 1 m crest. Variant 0 (1.0) uses the still-water-level
  // kinematics omega a coth(k d); variant 1 (1.1) is Wheeler's stretching,
  // the one the element loads of the wave use: the point 0.5 under the
  // surface is taken 0.5 d/(d + eta) = 15/31 under the still-water level,
  // omega a cosh(k (30 - 15/31)) / sinh(k 30). (It was measured 0.5 down in
  // a depth d + eta = 31 with the wave number of that depth, 0.9 % below
  // the element kinematics here.)
  const double omega = kPkTwoPi / 10.0;
  const double k0 = pk_bisected_k(10.0, 30.0);
  struct Case {
    double code;
    double u;
  } cases[] = {{1.0, omega / std::tanh(k0 * 30.0)},
               {1.1, omega * std::cosh(k0 * (30.0 - 15.0 / 31.0)) / std::sinh(k0 * 30.0)}};
  for (const Case& c : cases) {
    PkStore s;
    s.airy(c.code, 1.0, 10.0, 30.0);
    R = pk_eval();
    kin01(s, 0.0, 0.0, 0.0, 0.5);
    ASSERT_EQ(ierr, 0);
    EXPECT_NEAR(R[12], c.u, 1e-9) << c.code;
  }
  EXPECT_GT(std::abs(cases[1].u - cases[0].u), 0.01);
}

TEST_F(PointWaveKinematics, StretchedNodeKinematicsAreThoseOfTheElements) {
  // Deep water (d 200 m, T 8 s), where the node and the element routines
  // take the same wave number omega^2/g: under and around a 1.5 m crest
  // the stretched node kinematics equal those the beam loads use, and both
  // are Wheeler's, omega a exp(k (z - eta) d/(d + eta)) under the crest
  // (to the 2 pi of 6.2832 that the element routine takes).
  PkStore s;
  s.airy(1.1, 1.5, 8.0, 200.0);
  const double omega = kPkTwoPi / 8.0, k = omega * omega / kPkG;
  for (double t : {0.0, 0.7, 2.1}) {
    for (double z : {1.2, 0.3, -2.0, -15.0}) {
      R = pk_eval();
      kin01(s, t, 0.0, 0.0, z);
      ASSERT_EQ(ierr, 0);
      const double eta = R[10];
      if (z >= eta) continue;
      const double P[4] = {0.0, 0.0, z, kPkG};
      const double M[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
      double v[3], a[3];
      int st = 0;
      LOA01B(t, s.W.data(), P, M, v, a, eta, kPkG, kPkLpu, st);
      ASSERT_EQ(st, 0);
      for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(R[12 + i], v[i], 1e-5 * omega * 1.5) << t << " " << z;
        EXPECT_NEAR(R[15 + i], a[i], 1e-5 * omega * omega * 1.5) << t << " " << z;
      }
      if (t == 0.0) {
        EXPECT_NEAR(R[12], omega * 1.5 * std::exp(k * (z - eta) * 200.0 / (200.0 + eta)), 1e-8);
      }
    }
  }
}

TEST_F(PointWaveKinematics, RecordsAboveCode1000AreNotComponents) {
  // A current record in the list changes neither elevation nor kinematics.
  PkStore a, b;
  a.airy(1.0, 1.0, 10.0, 30.0);
  b.airy(1.0, 1.0, 10.0, 30.0);
  b.current();
  std::vector<double> Ra, Rb;
  for (double t : {0.0, 1.3, 4.1}) {
    R = pk_eval();
    kin01(a, t, 3.0, 1.0, -4.0);
    Ra = R;
    R = pk_eval();
    kin01(b, t, 3.0, 1.0, -4.0);
    Rb = R;
    ASSERT_EQ(ierr, 0);
    for (int i = 8; i < 18; ++i) EXPECT_DOUBLE_EQ(Ra[i], Rb[i]) << t << " item " << i + 1;
  }
}

TEST_F(PointWaveKinematics, DepthRegimesAtTheirBorders) {
  // Velocity under the crest on the still-water level (ze = 0): shallow
  // (d/L0 < 0.05) and intermediate alike omega a coth(k d) with the
  // converged k, so nothing jumps at 0.05 (the long-wave omega a / (k h)
  // with k = omega / sqrt(g h) would be 5 % higher at 0.049); deep (> 0.5):
  // omega a. L0 = g T^2 / 2 pi = 156.13 m for T 10.
  const double T = 10.0, omega = kPkTwoPi / T, L0 = kPkG * T * T / kPkTwoPi;
  auto inter = [&](double d) { return omega / std::tanh(pk_bisected_k(T, d) * d); };
  struct Case {
    double ratio;
    double u;
  } cases[] = {{0.02, inter(0.02 * L0)},       {0.049, inter(0.049 * L0)},
               {0.051, inter(0.051 * L0)},
               {0.5, inter(0.5 * L0)},       {0.51, omega}};
  for (const Case& c : cases) {
    PkStore s;
    s.airy(1.0, 1.0, T, c.ratio * L0);
    R = pk_eval();
    kin01(s, 0.0, 0.0, 0.0, 0.0);
    ASSERT_EQ(ierr, 0);
    EXPECT_NEAR(R[12], c.u, 1e-9 * c.u) << c.ratio;
  }
}

TEST_F(PointWaveKinematics, ShallowVerticalVelocityVanishesAtTheSeabed) {
  // Shallow water (d 3, T 10): G = sinh(k (ze + h)) / sinh(k h) with the
  // converged k. A quarter period after the crest passes (theta = pi)
  // w = omega a G cos(theta): about -omega a G at 0.01 below the
  // still-water level, about 0 just above the seabed.
  PkStore s;
  s.airy(1.0, 0.1, 10.0, 3.0);
  const double omega = kPkTwoPi / 10.0;
  const double t = 0.25 * 10.0;
  const double theta = omega * t + kPkHalfPi;
  kin01(s, t, 0.0, 0.0, -0.01);
  ASSERT_EQ(ierr, 0);
  const double k = pk_bisected_k(10.0, 3.0);
  EXPECT_NEAR(R[14], omega * 0.1 * std::sinh(k * (3.0 - 0.01)) / std::sinh(k * 3.0) * std::cos(theta),
              1e-12);
  R = pk_eval();
  kin01(s, t, 0.0, 0.0, -3.0 + 1e-9);
  EXPECT_NEAR(R[14], 0.0, 1e-9);
}

TEST_F(PointWaveKinematics, KinematicsFactorsScaleTheWaveNotTheCurrent) {
  PkStore s;
  s.airy(1.0, 1.0, 10.0, 30.0);
  kin01(s, 1.7, 2.0, 0.0, -5.0);
  const std::vector<double> plain = R;
  R = pk_eval();
  R[7] = 0.5, R[41] = 2.0, R[42] = 3.0;
  V[0] = 0.25;
  kin01(s, 1.7, 2.0 + 0.25 * 1.7, 0.0, -5.0);  // same drifted point
  ASSERT_EQ(ierr, 0);
  const double f[3] = {0.5, 2.0, 3.0};
  for (int m = 0; m < 3; ++m) {
    EXPECT_NEAR(R[12 + m], (m == 0 ? 0.25 : 0.0) + f[m] * plain[12 + m], 1e-12) << m;
    EXPECT_NEAR(R[15 + m], f[m] * plain[15 + m], 1e-12) << m;
  }
}

TEST_F(PointWaveKinematics, ComponentRoutinesAgreeAndRefuseOtherTypes) {
  // LOA08A is the variant-0 computation; a record of load type 2 is refused
  // with the routine's own line and the type in a field of 10.
  PkStore s;
  s.airy(1.0, 1.0, 10.0, 30.0);
  const double pt[4] = {1.0, 0.5, -3.0, kPkG};
  double va[3], aa[3], vb[3], ab[3];
  WaveKin01a(0.8, s.W.data(), pt, va, aa, 0.2, kPkG, kPkLpu, ierr);
  LOA08A(0.8, s.W.data(), pt, vb, ab, 0.2, kPkG, kPkLpu, ierr);
  ASSERT_EQ(ierr, 0);
  for (int m = 0; m < 3; ++m) {
    EXPECT_DOUBLE_EQ(va[m], vb[m]);
    EXPECT_DOUBLE_EQ(aa[m], ab[m]);
  }
  std::vector<double> bad = s.W;
  bad[0] = 2.0;
  const char* names[] = {"WaveKin01a", "WaveKin01b", "LOA08A"};
  for (int i = 0; i < 3; ++i) {
    double v[3] = {7, 7, 7}, a[3] = {7, 7, 7};
    int st = 0;
    if (i == 0) WaveKin01a(0.0, bad.data(), pt, v, a, 0.0, kPkG, kPkLpu, st);
    if (i == 1) WaveKin01b(0.0, bad.data(), pt, v, a, 0.0, kPkG, kPkLpu, st);
    if (i == 2) LOA08A(0.0, bad.data(), pt, v, a, 0.0, kPkG, kPkLpu, st);
    EXPECT_EQ(st, -1);
    const std::string out = printed();
    EXPECT_NE(out.find(std::string("*** ERROR IN ") + names[i] + " ***"), std::string::npos);
    EXPECT_NE(out.find("Illegal Load Type      :          2"), std::string::npos) << out;
    EXPECT_DOUBLE_EQ(v[0], 7.0);
  }
}

TEST_F(PointWaveKinematics, UnknownVariantFailsThePointRoutine) {
  PkStore s;
  s.airy(1.2, 1.0, 10.0, 30.0);
  kin01(s, 0.0, 0.0, 0.0, -2.0);
  EXPECT_EQ(ierr, -1);
  EXPECT_NE(printed().find("*** ERROR IN WaveKin01 ***"), std::string::npos);
  for (int i = 12; i < 18; ++i) EXPECT_DOUBLE_EQ(R[i], 0.0);
}

TEST_F(PointWaveKinematics, StoredKinematicsWithoutElevation) {
  // Load type 7 with R10 = 0 on input: no elevation, R10 = z - z_sw and the
  // point is never dry; an empty range of stored kinematics leaves them 0.
  const std::vector<double> W = {7.0, 1.0, 10.0, 0.0, 0.0, 2.0, 30.0, 0.0, 0.0, 0.0};
  const std::int32_t mp[3] = {1, 1, 1};
  const double P[3] = {0.0, 0.0, 50.0};
  R = pk_eval(1.0);
  R[9] = 0.0;
  V[0] = 1.0;
  WaveKin07(0.0, W.data(), 1, 1, P, R.data(), V, mp, kPkLpu, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_DOUBLE_EQ(R[8], 0.0);
  EXPECT_DOUBLE_EQ(R[9], 48.0);
  EXPECT_DOUBLE_EQ(R[10], 0.0);
  EXPECT_DOUBLE_EQ(R[11], 10.0);
  for (int i = 12; i < 18; ++i) EXPECT_DOUBLE_EQ(R[i], 0.0);
}

TEST_F(PointWaveKinematics, LowNonlinearWavesAgreeWithTheLinearCrest) {
  // A low wave (a 0.05, T 10, d 30) of Stokes fifth order and of the stream
  // function: the highest elevation along x is a, and the horizontal
  // velocity there on the still-water level omega a coth(k d), within 2 %.
  const double a = 0.05, T = 10.0, d = 30.0;
  const double k = pk_bisected_k(T, d), omega = kPkTwoPi / T;
  const double L = kPkTwoPi / k;
  for (int type : {2, 4}) {
    SCOPED_TRACE(type);
    std::vector<double> rec = {static_cast<double>(type), a, T, 0.0, 0.0, 0.0, d, 0.0};
    rec.resize(rec.size() + 1 + (type == 2 ? 30 : 123 * 10 + 451), 0.0);
    const std::int32_t ctx[11] = {5, kPkLpu, 0, 0, 0, 10, 20, 100000000, 0, 0, 0};
    int size = 0, st = 0;
    if (type == 2) LOAI02(rec.data(), "INIT", size, ctx, kPkLpu, st);
    if (type == 4) LOAI04(rec.data(), "INIT", size, ctx, kPkLpu, st);
    ASSERT_EQ(st, 0);
    printed();
    const std::int32_t list[1] = {1};
    double best_eta = -1.0, u_at_crest = 0.0;
    for (int j = 0; j < 400; ++j) {
      const double P[3] = {L * j / 400.0, 0.0, -1e-6};
      R = pk_eval();
      if (type == 2) WaveKin02(0.0, rec.data(), list, 1, P, R.data(), V, kPkLpu, ierr);
      if (type == 4) WaveKin04(0.0, rec.data(), list, 1, P, R.data(), V, kPkLpu, ierr);
      ASSERT_EQ(ierr, 0) << printed();
      if (R[10] > best_eta) best_eta = R[10], u_at_crest = R[12];
    }
    EXPECT_NEAR(best_eta, a, 0.02 * a);
    EXPECT_NEAR(u_at_crest, omega * a / std::tanh(k * d), 0.02 * omega * a / std::tanh(k * d));
  }
}

}  // namespace
}  // namespace zanto
