// Wave and current loads of a load case: record roles, the point force of
// the governing load type, beam end intensities and the base-shear sums.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "loads/hydro/wave_case_loads.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

constexpr int kCaseLpu = kUnitTerminalOut;
const double kCasePi = std::acos(-1.0);
// Vertical member: local x = global z, local y = global x, local z = global y.
const double kCaseVertical[9] = {0, 1, 0, 0, 0, 1, 1, 0, 0};

// A record store holding one record of each kind given (nine words each,
// only the first word matters for the roles) and the list of all of them.
struct CaseStore {
  std::vector<double> walopr;
  std::vector<std::int32_t> list;
  explicit CaseStore(const std::vector<int>& kinds) {
    for (int k : kinds) {
      list.push_back(static_cast<std::int32_t>(walopr.size()) + 1);
      walopr.insert(walopr.end(), {static_cast<double>(k), 0, 0, 0, 0, 0, 0, 0, 0});
    }
  }
};

TEST(WaveCaseRecords, GoverningTypeAndRoles) {
  struct Row {
    std::vector<int> kinds;
    int governing, current, reference;
  };
  const Row rows[] = {
      {{1}, 1, 0, 0},
      {{9, 1}, 9, 0, 0},            // a text grid governs whatever the order
      {{1, 9}, 9, 0, 0},
      {{1, 12}, 12, 0, 0},
      {{12, 9}, 9, 0, 0},
      {{1, 5}, 5, 0, 0},            // a riser record governs over Airy
      {{2, 1001, 1}, 1, 10, 0},     // the last wave record's kind
      {{1001, 1002}, 1, 10, 0},     // currents alone: the calm sea of the Airy driver
      {{2001, 4, 1001}, 4, 19, 1},  // reference level and current set apart
      {{10, 1001}, 10, 10, 0},
  };
  for (const Row& r : rows) {
    CaseStore s(r.kinds);
    const WaveCaseRecords w =
        wave_case_records(s.walopr.data(), s.list.data(), static_cast<int>(s.list.size()));
    EXPECT_EQ(w.governing, r.governing) << r.kinds.size() << " " << r.kinds[0];
    EXPECT_EQ(w.current, r.current) << r.kinds[0];
    EXPECT_EQ(w.reference, r.reference) << r.kinds[0];
  }
  CaseStore s({5, 9, 10, 12, 5});
  const WaveCaseRecords w = wave_case_records(s.walopr.data(), s.list.data(), 5);
  EXPECT_EQ(w.riser, 37);  // the last kind-5 record
  EXPECT_EQ(w.grid_text, 10);
  EXPECT_EQ(w.coupling, 19);
  EXPECT_EQ(w.grid_binary, 28);
}

class WaveCasePointForce : public TerminalTest {
 protected:
  std::vector<double> H = std::vector<double>(1006, 0.0);
  double F[3] = {7, 7, 7};
  int run(int type, CaseStore& s) {
    const double p[3] = {0, 0, -5}, zero[6] = {0, 0, 0, 0, 0, 0};
    int ierr = 0;
    wave_case_point_force(type, 0.0, s.walopr.data(), s.list.data(),
                          static_cast<int>(s.list.size()), 1, 1, p, zero, zero, H.data(),
                          kCaseVertical, zero, nullptr, F, kCaseLpu, ierr);
    return ierr;
  }
};

TEST_F(WaveCasePointForce, TypesWithoutARoutine) {
  // Currents alone govern type 0: no element routine.
  CaseStore currents({1001});
  EXPECT_EQ(run(0, currents), -1);
  EXPECT_EQ(printed(), "*** ERROR IN NewLoad00 ***\nIllegal Load Type      :     0\n");
  // Type 10 (coupling) takes its loads elsewhere: no force, no failure.
  CaseStore coupling({10});
  EXPECT_EQ(run(10, coupling), 0);
  EXPECT_EQ(F[0], 0.0);
  EXPECT_EQ(F[1], 0.0);
  EXPECT_EQ(F[2], 0.0);
  EXPECT_EQ(printed(), "");
  // The riser model: the point lies below the sea floor of its record
  // (depth 0), which gives no force and no failure.
  CaseStore riser({5, 1001});
  F[0] = F[1] = F[2] = 7.0;
  EXPECT_EQ(run(5, riser), 0);
  EXPECT_EQ(F[0], 0.0);
  EXPECT_EQ(F[1], 0.0);
  EXPECT_EQ(F[2], 0.0);
  EXPECT_EQ(printed(), "");
}

TEST_F(WaveCasePointForce, FailingRoutineAddsTheCallersLine) {
  // An Airy record of an unknown variant fails in LOAD01.
  CaseStore s({1});
  s.walopr = {1.2, 1.0, 8.0, 0.0, 0.0, 0.0, 200.0, 0.0, 0.0};
  EXPECT_EQ(run(1, s), -1);
  EXPECT_EQ(printed(), "*** ERROR IN LOAD01 ***\n*** ERROR IN NewLoad00 ***\n");
}

TEST(WaveCaseShear, DirectionInWholeDegrees) {
  const struct {
    double fx, fy;
    int dir;
  } rows[] = {{1, 0, 0}, {0, 1, 90}, {-1, 0, 180}, {0, -1, 270}, {1, 1, 45}, {1, -1e-9, 0},
              {-1, -0.0, 180}, {3, -4, 307}};  // atan2(-4, 3) = -53.13 degrees
  for (const auto& r : rows)
    EXPECT_EQ(wave_case_shear_direction(r.fx, r.fy), r.dir) << r.fx << " " << r.fy;
}

TEST(WaveCaseShear, MemberNodeAndVectorSums) {
  // A member from z = -10 to -6 (three points) with end intensities
  // (2, 1) and (4, 3): L = 4, F = (12, 8) at z = -8, 22 above zref = -30:
  // Mx = -8 * 22 = -176, My = 12 * 22 = 264.
  const double Q[6] = {2, 1, 0, 4, 3, 0};
  const double P[9] = {1, 2, -10, 1, 2, -8, 1, 2, -6};
  double S[2] = {0, 0}, M[2] = {0, 0};
  BSh_EndLoad(Q, P, -30.0, S, M, 3);
  EXPECT_DOUBLE_EQ(S[0], 12.0);
  EXPECT_DOUBLE_EQ(S[1], 8.0);
  EXPECT_DOUBLE_EQ(M[0], -176.0);
  EXPECT_DOUBLE_EQ(M[1], 264.0);
  // Node loads (5, -2) at z = -20 and (1, 1) at z = 0 add on: arms 10, 30.
  const double Fn[12] = {5, -2, 99, 99, 99, 99, 1, 1, 99, 99, 99, 99};
  const double Pn[6] = {0, 0, -20, 7, 7, 0};
  BSh_NodLoad(Fn, Pn, -30.0, S, M, 2);
  EXPECT_DOUBLE_EQ(S[0], 18.0);
  EXPECT_DOUBLE_EQ(S[1], 7.0);
  EXPECT_DOUBLE_EQ(M[0], -176.0 + 20.0 - 30.0);
  EXPECT_DOUBLE_EQ(M[1], 264.0 + 50.0 + 30.0);
  // The whole nodal vector gives the same as its nodes one by one.
  double S2[2] = {0, 0}, M2[2] = {0, 0};
  BSh_LoadVec(2, Pn, Fn, -30.0, S2, M2);
  EXPECT_DOUBLE_EQ(S2[0], 6.0);
  EXPECT_DOUBLE_EQ(M2[0], -10.0);
  EXPECT_DOUBLE_EQ(M2[1], 80.0);
}

class WaveCaseTube : public TerminalTest {
 protected:
  // A tube of D 1, Cd 0.7, Cm 2.0 in sea water (rho 1025, g 9.81).
  std::vector<double> H = std::vector<double>(1006, 0.0);
  WaveCaseTube() {
    H[0] = 1.0, H[1] = 0.7, H[2] = 2.0, H[5] = 1025.0, H[6] = 9.81;
    H[7] = H[41] = H[42] = 1.0;
  }
  // Runs one vertical beam from z1 to z2 with nip points; Q the end
  // intensities.
  int beam(CaseStore& s, double t, double z1, double z2, int nip, double zbot, double* Q,
           std::vector<double>& P) {
    return beam(s, t, z1, z2, nip, zbot, Q, P, 0, 0.0);
  }
  // The same with the structural-acceleration switch `sacc` and every point
  // of the structure accelerating at `ax` along global x.
  int beam(CaseStore& s, double t, double z1, double z2, int nip, double zbot, double* Q,
           std::vector<double>& P, int sacc, double ax) {
    P.assign(3 * static_cast<std::size_t>(nip), 0.0);
    for (int j = 0; j < nip; ++j)
      P[3 * static_cast<std::size_t>(j) + 2] = nip == 1 ? (z1 + z2) / 2 : z1 + (z2 - z1) * j / (nip - 1);
    std::vector<double> V(6 * static_cast<std::size_t>(nip), 0.0), Fp(3 * static_cast<std::size_t>(nip)),
        b10(static_cast<std::size_t>(nip));
    std::vector<double> A(V.size(), 0.0);
    for (int j = 0; j < nip; ++j) A[6 * static_cast<std::size_t>(j)] = ax;
    const double c[6] = {0, 0, 0, 0, 0, 0};
    int ierr = 0;
    wave_case_beam_intensities(1, t, s.walopr.data(), s.list.data(),
                               static_cast<int>(s.list.size()), 0, 1.0, sacc, 1, nip, P.data(),
                               V.data(), A.data(), H.data(), kCaseVertical, c, zbot, nullptr, 0,
                               nullptr, nullptr, Fp.data(), b10.data(), Q, kCaseLpu, ierr);
    return ierr;
  }
};

TEST_F(WaveCaseTube, BaseShearAndMomentOfAVerticalTubeInAnAiryWave) {
  // d 30, T 10, H 6 (a 3), crest at the origin at t = 0. A quarter period
  // earlier the surface is at still water and the water accelerates most:
  // the Morison load is pure inertia,
  //   f(z) = rho pi/4 D^2 Cm omega^2 a cosh(k (z + d)) / sinh(k d),
  // with omega^2 = g k tanh(k d) solved here by bisection; base shear and
  // overturning moment about the sea floor are integrated by Simpson's rule.
  // The tube runs from the sea floor to z = 0.2 in 0.2 m elements with three
  // points each (0.1 m apart): the point on the sea floor and the point on
  // the surface carry nothing, so the loads linear through the points miss
  // the triangles f(-d) h/2 and f(0) h/2 (h = 0.1) of the end pieces; those
  // are taken off the exact integrals (together 0.4 % of the shear, so the
  // tolerance of 0.02 % would catch a lost end piece or a wrong profile).
  const double d = 30.0, a = 3.0, T = 10.0, g = 9.81, omega = 2 * kCasePi / T;
  double lo = 1e-4, hi = 1.0;
  for (int it = 0; it < 200; ++it) {
    const double k = (lo + hi) / 2;
    (g * k * std::tanh(k * d) < omega * omega ? lo : hi) = k;
  }
  const double k = (lo + hi) / 2;
  const double f0 = 1025 * kCasePi / 4 * 1 * 2.0 * omega * omega * a / std::sinh(k * d);
  const auto f = [&](double z) { return f0 * std::cosh(k * (z + d)); };
  double shear = 0, moment = 0;
  const int n = 3000;
  for (int i = 0; i <= n; ++i) {
    const double z = -d + d * i / n, w = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
    shear += w * f(z) * d / n / 3;
    moment += w * f(z) * (z + d) * d / n / 3;
  }
  const double h = 0.1;
  shear -= (f(-d) + f(0)) * h / 2;
  moment -= f(0) * h / 2 * (d - h / 3) + f(-d) * h / 2 * (h / 3);

  CaseStore s({1});
  s.walopr = {1.0, a, T, 0.0, -kCasePi / 2, 0.0, d, 0.0, 0.0};
  double S[2] = {0, 0}, M[2] = {0, 0};
  std::vector<double> P;
  for (int e = 0; e < 151; ++e) {
    double Q[6];
    ASSERT_EQ(beam(s, -T / 4, -d + 0.2 * e, -d + 0.2 * (e + 1), 3, -d, Q, P), 0) << printed();
    BSh_EndLoad(Q, P.data(), -d, S, M, 3);
  }
  EXPECT_NEAR(S[0], shear, 2e-4 * shear);
  EXPECT_NEAR(S[1], 0.0, 1e-9 * shear);
  EXPECT_NEAR(M[1], moment, 2e-4 * moment);
  EXPECT_NEAR(M[0], 0.0, 1e-9 * moment);
  EXPECT_EQ(wave_case_shear_direction(S[0], S[1]), 0);
  EXPECT_EQ(printed(), "");
}

TEST_F(WaveCaseTube, MemberBelowTheSeaFloorAndPointCount) {
  CaseStore s({1});
  s.walopr = {1.0, 3.0, 10.0, 0.0, -kCasePi / 2, 0.0, 30.0, 0.0, 0.0};
  double Q[6] = {9, 9, 9, 9, 9, 9};
  std::vector<double> P;
  // Below z_botm = -30: booked with zero intensities.
  ASSERT_EQ(beam(s, -2.5, -40.0, -32.0, 3, -30.0, Q, P), 0);
  for (double q : Q) EXPECT_EQ(q, 0.0);
  // One point: the load at the midpoint, uniform.
  ASSERT_EQ(beam(s, -2.5, -12.0, -8.0, 1, -30.0, Q, P), 0);
  EXPECT_GT(Q[0], 0.0);
  EXPECT_EQ(Q[0], Q[3]);
  EXPECT_EQ(printed(), "");
  // More than 99 points are refused.
  EXPECT_EQ(beam(s, -2.5, -12.0, -8.0, 100, -30.0, Q, P), -1);
  EXPECT_EQ(printed(),
            "*** ERROR IN NewLoad00 ***\n"
            "Too many Integration Points for Element :        1\n"
            "Specified Number                        :      100\n"
            "Maximum   Number                        :       99\n");
}

TEST_F(WaveCaseTube, StructureAccelerationLeavesTheMorisonForceToTheWater) {
  // A submerged member (z -20 to -10) in still water (an Airy record of no
  // height) while the structure accelerates at 5 m/s^2 along x: its added
  // mass (Cm - 1) rho pi/4 D^2 is in the mass matrix, so the Morison force
  // stays that of the water alone (here none), with the structural-
  // acceleration switch on or off. Taking the structure's acceleration too
  // would load the member with -(Cm - 1) rho pi/4 D^2 5 = -4024 N/m: the
  // added mass a second time.
  CaseStore s({1});
  s.walopr = {1.0, 0.0, 10.0, 0.0, 0.0, 0.0, 30.0, 0.0, 0.0};
  std::vector<double> P;
  for (int sacc : {0, 1}) {
    double Q[6] = {9, 9, 9, 9, 9, 9};
    EXPECT_EQ(beam(s, 3.0, -20.0, -10.0, 3, -30.0, Q, P, sacc, 5.0), 0);
    for (double q : Q) EXPECT_NEAR(q, 0.0, 1e-9) << "switch " << sacc;
  }
  // In a wave the switch changes nothing either: the same end intensities.
  s.walopr = {1.0, 3.0, 10.0, 0.0, 0.0, 0.0, 30.0, 0.0, 0.0};
  double Q0[6], Q1[6];
  EXPECT_EQ(beam(s, 1.0, -20.0, -10.0, 3, -30.0, Q0, P, 0, 0.0), 0);
  EXPECT_EQ(beam(s, 1.0, -20.0, -10.0, 3, -30.0, Q1, P, 1, 5.0), 0);
  for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(Q1[i], Q0[i]) << i;
  EXPECT_GT(std::abs(Q0[0]), 100.0);
  EXPECT_EQ(printed(), "");
}

}  // namespace
}  // namespace zanto
