// Rotor induction: the induced velocity of a blade element settles on the
// blade-element momentum balance solved here, the tip loss and skew rules,
// the edge cases of the update, and the rotor-level update of the blade
// records.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "loads/wind/rotor_induction.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

constexpr int kInductionOut = kUnitTerminalOut;

using RotorInduction = TerminalTest;

// The momentum balance of an annulus: B L = 4 pi rho r F |V| w, with the
// wind V = U + w_axial through the rotor. With the rotor axis along the
// element's z axis (n = (0, 0, 1)), Gamma = 0, a wind U3 along it and no
// skew, the settled state has w3 (U3 + w3) = -K cos(phi) and
// w2 = -K sin(phi) / (U3 + w3), K = B L / (4 pi rho r F).
TEST_F(RotorInduction, SettlesOnTheMomentumBalance) {
  const double B = 3, rho = 1.225, R = 40, r = 20, phi_deg = 30, u3 = 9, u0 = 10;
  const double phi = phi_deg * M_PI / 180;
  const double F = 2 / M_PI * std::acos(std::exp(-(B / 2) * (R - r) / (r * std::sin(phi))));
  const double kcos = 4.0;  // K cos(phi)
  const double K = kcos / std::cos(phi);
  const double lift = K * 4 * M_PI * rho * r * F / B;
  const double w3 = (-u3 + std::sqrt(u3 * u3 - 4 * kcos)) / 2;
  const double w2 = -K * std::sin(phi) / (u3 + w3);
  // The axial induction (U0 - |V|) / U0 stays below 1/3: no Glauert factor.
  ASSERT_LT((u0 - (u3 + w3)) / u0, 0.333);

  std::vector<double> w(18, 0.0);
  const double u[3] = {0, 0, u3}, n[3] = {0, 0, 1};
  for (int step = 0; step < 800; ++step) {
    int ierr = 0;
    LOA_2311(w.data(), R, r, phi_deg, lift, 0.0, rho, 0.0, u, 0.0, n, 0.5, u0, 3, 0.0, 1.0, 2.0,
             kInductionOut, ierr);
    ASSERT_EQ(ierr, 0) << step;
  }
  // Column 1 in use, column 2 filtered, column 3 quasi-static: all settled.
  for (int col = 0; col < 3; ++col) {
    EXPECT_NEAR(w[3 * col + 1], w2, 1e-5 * std::fabs(w2)) << col;
    EXPECT_NEAR(w[3 * col + 2], w3, 1e-5 * std::fabs(w3)) << col;
  }
  EXPECT_EQ(w[0], 0.0);
  EXPECT_EQ(printed(), "");
}

TEST_F(RotorInduction, TipLossAndSkewedWake) {
  // One step from the zero state: the quasi-static value is
  // -B L (sin phi, cos phi) / (4 pi rho r |U| F).
  struct Case {
    double phi_deg;
    double F;  // expected tip-loss factor
  };
  const double B = 3, rho = 1.2, R = 40, r = 39.9, L = 50, U = 10;
  auto prandtl = [&](double phi) {
    return 2 / M_PI * std::acos(std::exp(-(B / 2) * (R - r) / (r * std::sin(phi))));
  };
  const Case cases[] = {
      {0.5, 1.0},                        // sin phi below 0.01: no tip loss
      {1.0, prandtl(1.0 * M_PI / 180)},  // about 0.40
      {40.0, prandtl(40.0 * M_PI / 180)},
  };
  for (const Case& c : cases) {
    std::vector<double> w(18, 0.0);
    const double u[3] = {0, 0, U}, n[3] = {0, 0, 1};
    int ierr = 0;
    LOA_2311(w.data(), R, r, c.phi_deg, L, 0.0, rho, 0.0, u, 0.0, n, 0.1, U, 3, 0.0, 0.0, 1.0,
             kInductionOut, ierr);
    const double phi = c.phi_deg * 0.017453292519943295;
    const double qs = B * L / (4 * M_PI * rho * r * U * c.F);
    EXPECT_NEAR(w[7], -qs * std::sin(phi), 1e-9 * qs) << c.phi_deg;
    EXPECT_NEAR(w[8], -qs * std::cos(phi), 1e-9 * qs) << c.phi_deg;
  }
  // Skewed wake: column 1 = column 2 (1 + dX/Xm tan(chi/2) r/R).
  std::vector<double> w(18, 0.0);
  const double u[3] = {0, 0, U}, n[3] = {0, 0, 1};
  int ierr = 0;
  LOA_2311(w.data(), R, 20, 30, L, 0.0, rho, 0.0, u, 0.0, n, 0.1, U, 3, 60.0, 1.0, 2.0,
           kInductionOut, ierr);
  const double factor = 1 + 0.5 * std::tan(M_PI / 6) * 0.5;
  EXPECT_NEAR(w[1], w[4] * factor, 1e-12);
  EXPECT_NEAR(w[2], w[5] * factor, 1e-12);
  EXPECT_NE(w[2], 0.0);
}

TEST_F(RotorInduction, EdgeCasesOfAnUpdate) {
  const double n[3] = {0, 0, 1};
  // |V'| below 1e-10: only W(1,1) and W(1,2) are cleared.
  std::vector<double> w(18, 0.0);
  for (int i = 0; i < 18; ++i) w[i] = i + 1;
  const double still[3] = {0, 0, 0};
  w[2] = 0, w[1] = 0;  // no induced velocity either
  std::vector<double> before = w;
  int ierr = 0;
  LOA_2311(w.data(), 40, 20, 30, 50, 0, 1.2, 0, still, 0, n, 0.1, 10, 3, 0, 0, 1, kInductionOut,
           ierr);
  EXPECT_EQ(ierr, 0);
  before[0] = before[3] = 0.0;
  EXPECT_EQ(w, before);

  // A step of no length moves no filter and leaves the previous
  // quasi-static value for the next step; nothing turns into NaN.
  std::vector<double> z(18, 0.0);
  z[4] = 0.3, z[16] = 0.2;  // W(2,2), W(2,6)
  const double u[3] = {0, 0, 10};
  LOA_2311(z.data(), 40, 20, 30, 50, 0, 1.2, 0, u, 0, n, 0.0, 10, 3, 0, 0, 1, kInductionOut, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(z[4], 0.3);
  EXPECT_EQ(z[16], 0.2);
  EXPECT_EQ(z[10], 0.0);  // W(2,4) still the old quasi-static value
  EXPECT_NE(z[7], 0.0);   // W(2,3) the new one
  EXPECT_EQ(z[1], 0.3);   // W(2,1) = W(2,2) without skew

  // An induced velocity above twice the mean wind fails with the dump.
  std::vector<double> big(18, 0.0);
  LOA_2311(big.data(), 40, 20, 30, 5e6, 7, 1.2, 0, u, 0, n, 0.1, 10, 3, 0, 0, 1, kInductionOut,
           ierr);
  EXPECT_EQ(ierr, -1);
  const std::string out = printed();
  EXPECT_EQ(out.rfind("*** ERROR IN LOA_2311 ***, try to move last elemen further away from tip\n"
                      "======== Input Parameters=======\n"
                      " rRotor      :   2.000000E+01\n",
                      0),
            0u)
      << out;
  for (const char* line :
       {" ForceD      :   7.000000E+00\n", " W                   .\n", " Y-Component calc:\n",
        " w(2,6)      : ", " Z-Component calc:\n", " w(3,6)      : "}) {
    EXPECT_NE(out.find(line), std::string::npos) << line;
  }
  // A tip element (r = R) has no tip loss left: an infinite induction fails.
  std::vector<double> tip(18, 0.0);
  ierr = 0;
  LOA_2311(tip.data(), 40, 40, 30, 50, 0, 1.2, 0, u, 0, n, 0.1, 10, 3, 0, 0, 1, kInductionOut,
           ierr);
  EXPECT_EQ(ierr, -1);
  printed();
}

TEST_F(RotorInduction, SkewAngle) {
  // Rotor axis into the wind: a = (-1, 0, 0) for a wind along +x.
  const double a[3] = {-1, 0, 0}, neg_a[3] = {1, 0, 0};
  struct Case {
    double v[3], mean[3];
    double skew;
  };
  const Case cases[] = {
      {{10, 0, 0}, {0, 0, 0}, 0.0},  // wind along the axis
      {{10, 0, 0}, {-2, 1, 0}, 0.0},
      {{10, 10, 0}, {0, 0, 0}, 45.0},
      // The axial part of the mean induction, s = mean . a = 5, is added
      // along a: P = (5, 5, 0).
      {{10, 5, 0}, {-5, 0, 0}, 45.0},
  };
  for (const Case& c : cases) {
    double skew = -1;
    int ierr = 0;
    LOA_2303(a, neg_a, c.mean, c.v, skew, kInductionOut, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_NEAR(skew, c.skew, 1e-3) << c.v[1];
  }
  EXPECT_EQ(printed(), "");
  double skew = 0;
  int ierr = 0;
  const double v[3] = {-10, 1, 0}, mean[3] = {0, 0, 0};
  LOA_2303(a, neg_a, mean, v, skew, kInductionOut, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed().rfind("*** ERROR IN LOA_2303   ***\n*** Referance axle points dwnwind\n"
                            "*** Skew_angle :",
                            0),
            0u);
}

// One blade element along global z above the hub (element axes: x = global
// z, y = global y, z = global -x, the rotor axis), its centre 5 m downwind
// of the hub.
class RotorUpdate : public RotorInduction {
 protected:
  const double tcoord[9] = {5, 0, 95, 5, 0, 105, 0, 0, 90};
  const std::int32_t mnpc[2] = {1, 2}, mpmnpc[2] = {1, 3};
  const std::int32_t mblade[5] = {1, 1, 0, 0, 0}, mpmblade[2] = {1, 6};
  const std::int32_t mptblade[2] = {1, 101}, refs[1] = {1};
  // T column by column: T(3,1) = -1, T(2,2) = 1, T(1,3) = 1.
  const double trot[9] = {0, 0, -1, 0, 1, 0, 1, 0, 0};
  const double a[3] = {-1, 0, 0}, f[3] = {1, 1, 1};
  std::vector<double> tblade = std::vector<double>(100, 0.0);

  void SetUp() override {
    tblade[0] = 40, tblade[1] = 10;                   // R, r
    tblade[10] = 50, tblade[9] = 5;                   // lift, drag
    tblade[12] = 0, tblade[13] = 3, tblade[14] = -4;  // relative wind, element axes
    tblade[46] = 10, tblade[47] = 0, tblade[48] = 0;  // free wind
  }
  int update(double ux, double type, double& dxwakmax) {
    // A constant wind (sub-type -1) from the datum 0 up.
    const double w[11] = {type, -1, ux, 0, 0, 0, 0, 1.225, 0, 11, 10};
    int ierr = 0;
    LOA_2300(0.0, f, 0.1, w, trot, mblade, mpmblade, 1, tblade.data(), mptblade, 1, a, 0.0, 1.225,
             mnpc, mpmnpc, tcoord, dxwakmax, 3, refs, kInductionOut, ierr);
    return ierr;
  }
};

TEST_F(RotorUpdate, RecordsOfAnUpdate) {
  double dxwakmax = 4.0;
  ASSERT_EQ(update(10.0, 21, dxwakmax), 0) << printed();
  EXPECT_EQ(dxwakmax, 5.0);
  // Xm = 0.25 Xg + 0.75 * 4 with Xg = R cos(1.570795) (wind along the axis):
  // the downwind distance 5 is clamped to it.
  EXPECT_NEAR(tblade[40], 3.0 + 0.25 * 40 * std::cos(1.570795), 1e-12);
  EXPECT_NEAR(tblade[63], 0.0, 1e-3);  // skew angle
  // Flow angle: the relative wind across the element (3, -4) against the
  // rotor plane: atan(4 / 3).
  EXPECT_NEAR(tblade[39], std::atan(4.0 / 3.0) * 180 / M_PI, 1e-3);
  // The induced velocity back in global axes: T^T W(:,1).
  EXPECT_NE(tblade[22], 0.0);
  EXPECT_NEAR(tblade[5], -tblade[23], 1e-15);
  EXPECT_NEAR(tblade[6], tblade[22], 1e-15);
  EXPECT_NEAR(tblade[7], tblade[21], 1e-15);
}

TEST_F(RotorUpdate, NothingChangesWithoutUsableWind) {
  const std::vector<double> before = tblade;
  // Another wind type: at once back.
  double dxwakmax = 1.0;
  ASSERT_EQ(update(10.0, 20, dxwakmax), 0);
  EXPECT_EQ(tblade, before);
  EXPECT_EQ(dxwakmax, 1.0);
  // A hub wind below 0.001 m/s: no record changes, but the first element's
  // downwind distance enters dXWakMax.
  ASSERT_EQ(update(0.0009, 21, dxwakmax), 0);
  EXPECT_EQ(tblade, before);
  EXPECT_EQ(dxwakmax, 5.0);
  // No wind at all at the hub: nothing either.
  dxwakmax = 0.0;
  ASSERT_EQ(update(0.0, 21, dxwakmax), 0) << printed();
  EXPECT_EQ(tblade, before);
  EXPECT_EQ(printed(), "");
}

TEST(MatrixPrint, LayoutAndRefusal) {
  TerminalCapture cap;
  const double m[4] = {1, 2, 3, 4};
  MatPri_MN(" T", m, 2, 2, kInductionOut);
  EXPECT_EQ(cap.take(),
            " T\n"
            "                1           2\n"
            "    1  1.0000E+00  3.0000E+00\n"
            "    2  2.0000E+00  4.0000E+00\n");
  MatPri_MN("", m, 1, 24, kInductionOut);
  EXPECT_EQ(cap.take(),
            " *** M & N are too big. Max=24 ***** \n     M    =        1\n"
            "     N    =       24\n");
}

}  // namespace
}  // namespace zanto
