// KC-dependent hydrodynamic coefficients: the KC number of a member against
// the linear-wave closed form, the table splits, the bilinear lookup with
// held ends and the flow angle in the member's system.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "loads/hydro/kc_coefficients.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

constexpr int kKcLpu = kUnitTerminalOut;

// Wave number of omega^2 = g k tanh(k d), by bisection.
double kc_bisected_k(double omega, double d) {
  double lo = 1e-9, hi = 100.0;
  for (int i = 0; i < 200; ++i) {
    const double mid = 0.5 * (lo + hi);
    (9.81 * mid * std::tanh(mid * d) < omega * omega ? lo : hi) = mid;
  }
  return 0.5 * (lo + hi);
}

class KcCoefficients : public TerminalTest {};

TEST_F(KcCoefficients, KcNumberUnderTheCrest) {
  // H 6, T 10, d 30, D 1.2: under the crest at elevation z (below H/2)
  // u = omega (H/2) cosh(k (z + d)) / sinh(k d); KC = u T / D. Above the
  // still-water level the still-water value holds. Below the sea bed and
  // above H + D/2 = 6.6 there is no KC.
  const double H = 6.0, T = 10.0, d = 30.0, D = 1.2;
  const double omega = 2.0 * std::acos(-1.0) / T, k = kc_bisected_k(omega, d);
  auto kc = [&](double z) {
    return omega * H / 2.0 * std::cosh(k * (z + d)) / std::sinh(k * d) * T / D;
  };
  struct Case {
    double z;
    double kc;
  } cases[] = {{-20.0, kc(-20.0)}, {0.0, kc(0.0)}, {2.0, kc(0.0)},
               {-30.5, 0.0},       {6.61, 0.0}};
  for (const Case& c : cases) {
    int ierr = 0;
    EXPECT_NEAR(LOA_1009(c.z, H, T, D, d, kKcLpu, ierr), c.kc, 1e-5 * (1.0 + c.kc)) << c.z;
    EXPECT_EQ(ierr, 0);
  }
  // KC = 17.86 at the still-water level, by hand: u = 0.71452 * 3.
  EXPECT_NEAR(kc(0.0), 0.71452 * 3.0 * 10.0 / 1.2, 1e-3);
}

TEST_F(KcCoefficients, TableSplits) {
  const double rows[] = {0.0, 1.0, 1.2, 10.0, 0.6, 0.8};
  double t1[4], t2[4];
  int ierr = 0;
  KCTab_Split3(2, rows, t1, t2, kKcLpu, ierr);
  const double e1[] = {0.0, 1.0, 10.0, 0.6}, e2[] = {0.0, 1.2, 10.0, 0.8};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(t1[i], e1[i]);
    EXPECT_EQ(t2[i], e2[i]);
  }
  // Two directions, three KC values: pairs direction by direction.
  const double pairs[] = {1, -1, 2, -2, 3, -3, 4, -4, 5, -5, 6, -6};
  double g1[6], g2[6];
  KCTab_SplitGrid(3, 2, pairs, g1, g2, kKcLpu, ierr);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(g1[i], i + 1.0);
    EXPECT_EQ(g2[i], -(i + 1.0));
  }
  EXPECT_EQ(ierr, 0);
}

TEST_F(KcCoefficients, BilinearLookupHoldsTheEnds) {
  // KC axis (0, 10, 20), direction axis (0, 90): T(KC, dir) = KC + dir / 10.
  const double kc[] = {0, 10, 20}, dir[] = {0, 90};
  const double tab[] = {0, 10, 20, 9, 19, 29};
  struct Case {
    double x, y, v;
  } cases[] = {{5, 45, 5 + 4.5}, {15, 0, 15}, {25, 45, 20 + 4.5}, {-3, 45, 4.5},
               {10, 200, 19},    {30, -5, 20}};
  for (const Case& c : cases) {
    EXPECT_NEAR(Tab2D_Interp(c.x, c.y, 3, 2, kc, dir, tab), c.v, 1e-12) << c.x << " " << c.y;
  }
}

TEST_F(KcCoefficients, FlowAngleInTheMemberSystem) {
  // A vertical member: local y is global x, local z global y; the angle is
  // measured in the y-z plane from -y towards +z. A wave towards -y (270)
  // gives -90, looked up as 270; a wave towards -x (180) gives 0; 135 gives
  // 45 and 225 gives -45, i.e. 315, beyond the last direction: held.
  const std::vector<double> tcoord = {0, 0, -20, 0, 0, 0, 5, 0, 0};
  const std::vector<std::int32_t> mnpc = {1, 2, 1, 2, 3}, mpmnpc = {1, 3, 6};
  const std::vector<std::int32_t> melecc = {0, 0, 0, 0, 0}, melloc = {0, 0};
  const std::vector<double> ecc(9, 0.0), zloc(3, 0.0);
  const double kcs[] = {0, 100}, dirs[] = {0, 90, 180, 270};
  // Value = direction / 10 at every KC.
  const double grid[] = {0, 0, 9, 9, 18, 18, 27, 27};
  struct Case {
    double wave;
    double v;
  } cases[] = {{270.0, 27.0}, {180.0, 0.0}, {135.0, 4.5}, {225.0, 27.0}};
  for (const Case& c : cases) {
    double result = -1.0;
    int ierr = 0;
    LOA_1095(1, 2, 4, grid, kcs, dirs, mnpc.data(), mpmnpc.data(), tcoord.data(), melloc.data(),
             zloc.data(), melecc.data(), ecc.data(), 50.0, c.wave, result, kKcLpu, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_NEAR(result, c.v, 1e-3) << c.wave;
  }
  // Element 2 has three nodes: no member system.
  double T[9], result = -1.0;
  int ierr = 0;
  MSC_0097(2, mnpc.data(), mpmnpc.data(), tcoord.data(), melloc.data(), zloc.data(),
           melecc.data(), ecc.data(), T, kKcLpu, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_NE(printed().find("*** ERROR IN MSC_0097         ***"), std::string::npos);
  ierr = 0;
  LOA_1095(2, 2, 4, grid, kcs, dirs, mnpc.data(), mpmnpc.data(), tcoord.data(), melloc.data(),
           zloc.data(), melecc.data(), ecc.data(), 50.0, 0.0, result, kKcLpu, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_NE(printed().find("*** ERROR IN LOA_1095 ***"), std::string::npos);
  EXPECT_EQ(result, -1.0);
}

}  // namespace
}  // namespace zanto
