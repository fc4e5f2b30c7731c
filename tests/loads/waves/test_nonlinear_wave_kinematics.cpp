// Kinematics of the regular nonlinear waves at a point: Stokes fifth order
// and stream function, checked against the linear wave for a low wave and
// for their handling of direction, amplitude curve and surface.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "loads/waves/load_type_sizes.h"
#include "loads/waves/nonlinear_wave_kinematics.h"
#include "loads/waves/sea_surface_motion.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

constexpr int kNonlinearLpu = kUnitTerminalOut;
const double kNonlinearPi = std::acos(-1.0);
const double kNonlinearIdentity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

class NonlinearKinematics : public TerminalTest {
 protected:
  // A solved record of load type 2 or 4: amplitude A, period T, depth d,
  // direction dir, the amplitude curve (n pairs) given.
  std::vector<double> solved(int type, double A, double T, double d, double dir,
                             const std::vector<double>& curve = {}) {
    std::vector<double> rec = {static_cast<double>(type), A, T, dir, 0.0, 0.0, d,
                               static_cast<double>(curve.size() / 2)};
    rec.insert(rec.end(), curve.begin(), curve.end());
    rec.resize(rec.size() + 1 + (type == 2 ? 30 : 123 * 10 + 451), 0.0);
    const std::int32_t ctx[11] = {5, kNonlinearLpu, 0, 0, 0, 10, 20, 100000000, 0, 0, 0};
    int size = 0, ierr = 0;
    if (type == 2) LOAI02(rec.data(), "INIT", size, ctx, kNonlinearLpu, ierr);
    if (type == 4) LOAI04(rec.data(), "INIT", size, ctx, kNonlinearLpu, ierr);
    EXPECT_EQ(ierr, 0);
    printed();
    return rec;
  }
  void kin(int type, const std::vector<double>& rec, const double* p, const double* M, double* v,
           double* a, int& ierr) {
    if (type == 2) LOA02A(0.0, rec.data(), p, M, v, a, 0.0, 9.81, kNonlinearLpu, ierr);
    if (type == 4) LOA04A(0.0, rec.data(), p, M, v, a, 0.0, 9.81, kNonlinearLpu, ierr);
  }
  // The crest position along x over one wave length (by the elevation).
  double crest_x(const std::vector<double>& rec, double L) {
    double best = -1e9, xb = 0.0;
    for (int j = 0; j < 2000; ++j) {
      const double p[4] = {L * j / 2000.0, 0, 0, 9.81};
      int st = 0;
      const double eta = SEALEV(0.0, rec.data(), p, kNonlinearLpu, st);
      if (eta > best) best = eta, xb = p[0];
    }
    return xb;
  }
};

TEST_F(NonlinearKinematics, LowWaveHasTheLinearKinematicsUnderTheCrest) {
  // A 0.1, T 10 s, d 200 m: deep water, k = omega^2 / g. Under the crest at
  // z = -10 the linear wave has u_x = omega A exp(k z) and u_z = 0; the
  // nonlinear terms are below 1 % of it.
  const double A = 0.1, T = 10.0, d = 200.0, omega = 2 * kNonlinearPi / T;
  const double k = omega * omega / 9.81, L = 2 * kNonlinearPi / k;
  for (int type : {2, 4}) {
    const std::vector<double> rec = solved(type, A, T, d, 0.0);
    const double p[4] = {crest_x(rec, L), 0.0, -10.0, 9.81};
    double v[3], a[3];
    int ierr = 0;
    kin(type, rec, p, kNonlinearIdentity, v, a, ierr);
    EXPECT_EQ(ierr, 0);
    const double ux = omega * A * std::exp(-10 * k);
    EXPECT_NEAR(v[0], ux, 0.01 * ux) << type;
    EXPECT_NEAR(v[2], 0.0, 0.02 * ux) << type;
    EXPECT_NEAR(a[0], 0.0, 0.02 * omega * ux) << type;
    // Under the crest the water falls back: a_z = -omega^2 A exp(k z).
    EXPECT_NEAR(a[2], -omega * ux, 0.02 * omega * ux) << type;
  }
}

TEST_F(NonlinearKinematics, DirectionNinetyDegreesGoesToGlobalY) {
  const double A = 0.5, T = 8.0, d = 60.0;
  for (int type : {2, 4}) {
    const std::vector<double> rec0 = solved(type, A, T, d, 0.0);
    const std::vector<double> rec90 = solved(type, A, T, d, 90.0);
    const double p0[4] = {7.0, 0.0, -4.0, 9.81}, p90[4] = {0.0, 7.0, -4.0, 9.81};
    double v0[3], a0[3], v[3], a[3];
    int ierr = 0;
    kin(type, rec0, p0, kNonlinearIdentity, v0, a0, ierr);
    kin(type, rec90, p90, kNonlinearIdentity, v, a, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_NEAR(v[0], 0.0, 1e-6 * std::abs(v0[0]) + 1e-12) << type;
    EXPECT_NEAR(v[1], v0[0], 1e-6) << type;
    EXPECT_NEAR(v[2], v0[2], 1e-6) << type;
    EXPECT_NEAR(a[1], a0[0], 1e-6) << type;
    // M turns the outputs: rows global z, global x, global y.
    const double M[9] = {0, 1, 0, 0, 0, 1, 1, 0, 0};
    double w[3], b[3];
    kin(type, rec0, p0, M, w, b, ierr);
    EXPECT_DOUBLE_EQ(w[0], v0[2]);
    EXPECT_DOUBLE_EQ(w[1], v0[0]);
  }
}

TEST_F(NonlinearKinematics, StokesPointAboveTheCrest) {
  // Full amplitude: a point above the crest gets nothing, at once. With a
  // flat amplitude curve of 0.5 the point is lowered by 0.5 A and, in the
  // water there, gets half the kinematics of that lower point.
  const double A = 1.0, T = 10.0, d = 100.0;
  const double L = 9.81 * T * T / (2 * kNonlinearPi);
  const std::vector<double> full = solved(2, A, T, d, 0.0);
  const double xc = crest_x(full, L);
  const double above[4] = {xc, 0.0, 1.2 * A, 9.81};
  double v[3] = {9, 9, 9}, a[3] = {9, 9, 9};
  int ierr = 0;
  kin(2, full, above, kNonlinearIdentity, v, a, ierr);
  EXPECT_EQ(v[0], 0.0);
  EXPECT_EQ(a[2], 0.0);
  const std::vector<double> half = solved(2, A, T, d, 0.0, {-1e6, 0.5, 1e6, 0.5});
  const double point[4] = {xc, 0.0, 1.2 * A, 9.81}, lowered[4] = {xc, 0.0, 0.7 * A, 9.81};
  double vf[3], af[3];
  kin(2, half, point, kNonlinearIdentity, v, a, ierr);
  kin(2, full, lowered, kNonlinearIdentity, vf, af, ierr);
  EXPECT_GT(vf[0], 0.1);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(v[i], 0.5 * vf[i], 1e-9) << i;
    EXPECT_NEAR(a[i], 0.5 * af[i], 1e-9) << i;
  }
  EXPECT_EQ(ierr, 0);
}

TEST_F(NonlinearKinematics, StreamFunctionDoesNotTestTheSurface) {
  const double A = 1.0, T = 10.0, d = 100.0;
  const double L = 9.81 * T * T / (2 * kNonlinearPi);
  const std::vector<double> rec = solved(4, A, T, d, 0.0);
  const double above[4] = {crest_x(rec, L), 0.0, 2.0 * A, 9.81};
  double v[3], a[3];
  int ierr = 0;
  kin(4, rec, above, kNonlinearIdentity, v, a, ierr);
  EXPECT_GT(v[0], 0.1);
  EXPECT_EQ(ierr, 0);
}

TEST_F(NonlinearKinematics, OtherLoadTypesAreRefused) {
  const std::vector<double> rec = {1.0, 1, 8, 0, 0, 0, 50, 0, 0};
  const double p[4] = {0, 0, -1, 9.81};
  double v[3] = {9, 9, 9}, a[3] = {9, 9, 9};
  int ierr = 0;
  kin(2, rec, p, kNonlinearIdentity, v, a, ierr);
  kin(4, rec, p, kNonlinearIdentity, v, a, ierr);
  EXPECT_EQ(ierr, -2);
  EXPECT_EQ(v[0], 9.0);
  EXPECT_EQ(printed(),
            "*** ERROR IN LOA02A ***\nIllegal Load Type      :      1\n"
            "*** ERROR IN LOA04A ***\nIllegal Load Type      :      1\n");
}

}  // namespace
}  // namespace zanto
