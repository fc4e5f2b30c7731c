// Wind at the rotor hub and at element points, and the wake of the tower,
// against the cylinder-wake formula written out here.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "loads/wind/wind_turbine_inflow.h"

namespace zanto {
namespace {

// A constant wind (sub-type -1) from the datum 0 up.
std::array<double, 11> constant_wind(double ux, double uy) {
  return {21, -1, ux, uy, 0, 0, 0, 1.293, 0, 11, 10};
}

TEST(HubWind, SpeedDirectionYawAndBladeRows) {
  struct Case {
    double ux, uy;
    double fy;  // history factor of the y component
    double speed, direction, yaw;
  };
  // Rotor axis a = (-1, 0, 0): the rotor faces wind along +x.
  const Case cases[] = {
      {10, 0, 1, 10, 0, 0},
      {0, 10, 0.5, 5, 0.5 * M_PI * 57.29600143432617, -M_PI / 2},
      {1e-7, 0, 1, 1e-7, 0, 0},  // too little wind for a direction
  };
  for (const Case& c : cases) {
    const auto w = constant_wind(c.ux, c.uy);
    const double tcoord[6] = {0, 0, 0, 3, 4, 90};
    const double a[3] = {-1, 0, 0}, f[3] = {1, c.fy, 1};
    std::vector<double> tblade(140, 0.0), mill(40, 0.0);
    const std::int32_t mptblade[2] = {1, 71};
    int ierr = 0;
    LOA_2020(0.0, f, w.data(), tcoord, a, 2, tblade.data(), mptblade, 2, mill.data(), 0, ierr);
    ASSERT_EQ(ierr, 0);
    EXPECT_NEAR(mill[32], c.speed, 1e-15) << c.uy;
    EXPECT_NEAR(mill[34], c.direction, 1e-9) << c.uy;
    EXPECT_NEAR(mill[31], c.yaw, 1e-6) << c.uy;
    EXPECT_NEAR(mill[30], 0.0, 1e-6);  // azimuth of the axis: along x
    for (int row : {0, 70}) {
      EXPECT_EQ(tblade[std::size_t(row) + 61], mill[32]);
      EXPECT_EQ(tblade[std::size_t(row) + 62], mill[34]);
    }
  }
  // Another load type fails.
  auto w = constant_wind(10, 0);
  w[0] = 20;
  const double tcoord[3] = {0, 0, 0}, a[3] = {-1, 0, 0}, f[3] = {1, 1, 1};
  std::vector<double> mill(40, 0.0);
  int ierr = 0;
  LOA_2020(0.0, f, w.data(), tcoord, a, 1, nullptr, nullptr, 0, mill.data(), 0, ierr);
  EXPECT_EQ(ierr, -1);
}

// Vh - Vh sqrt(e / c) exp(-0.693 (xr / b)^2), c = xa + 4 D / Cd, e = Cd D,
// b = 0.25 sqrt(c e).
double cylinder_wake(double xa, double xr, double d, double cd, double vh) {
  const double c = xa + 4 * d / cd, e = cd * d, b = 0.25 * std::sqrt(c * e);
  return vh - vh * std::sqrt(e / c) * std::exp(-double(0.693f) * (xr / b) * (xr / b));
}

TEST(TowerWake, DeficitBehindTheTowerLine) {
  // Tower from (0, 0, -20) to (0, 0, 80), D 6, Cd 0.6; wind 10 m/s along +x.
  const double s[6] = {0, 0, -20, 0, 0, 80};
  const double v[3] = {10, 0, 1};
  struct Case {
    const char* name;
    double x, y, z;
    double expected_factor;  // f / Vh
  };
  const Case cases[] = {
      {"foot line", 0, 0, 10, 1 - 0.6 / 2},  // 7.0 of 10
      {"downstream, across", 12, 2, 10, cylinder_wake(12, 2, 6, 0.6, 10) / 10},
      {"upstream", -5, 0, 10, 1.0},
      {"above the top", 12, 0, 80.5, 1.0},
  };
  for (const Case& c : cases) {
    const double x[3] = {c.x, c.y, c.z};
    double vw[3];
    int ierr = 0;
    Wake_Apply(0.0, x, s, 0.6, 6.0, v, vw, 0, ierr);
    EXPECT_EQ(ierr, 0);
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(vw[k], (c.expected_factor - 1) * v[k], 1e-12) << c.name << " " << k;
    }
  }
  EXPECT_NEAR(Wake_Deficit(0.0, 0.0, 6.0, 0.6, 10.0), 7.0, 1e-12);
  // Drag coefficient or diameter 0: no wake.
  for (const auto& cd_d : {std::array<double, 2>{0.0, 6.0}, std::array<double, 2>{0.6, 0.0}}) {
    const double x[3] = {0, 0, 10};
    double vw[3] = {9, 9, 9};
    int ierr = 0;
    Wake_Apply(0.0, x, s, cd_d[0], cd_d[1], v, vw, 0, ierr);
    EXPECT_EQ(vw[0], 0.0);
    EXPECT_EQ(vw[2], 0.0);
  }
}

TEST(ElementWind, BladeElementsGetWakeAndExtraVelocityOthersNot) {
  const auto w = constant_wind(10, 0);
  const double s[6] = {0, 0, -20, 0, 0, 80}, f[3] = {1, 1, 1};
  const double x[3] = {0, 0, 10};  // on the foot line
  std::vector<double> tblade(70, 0.0);
  tblade[5] = 0.5, tblade[6] = -1.0, tblade[7] = 2.0;  // extra velocity
  const std::int32_t mptblade[1] = {1};
  double v[3];
  int ierr = 0;
  LOA_2100(0.0, f, w.data(), x, s, 0.6, 6.0, tblade.data(), mptblade, 1, 1, 0, 0, 0, 0, v, 0,
           ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_NEAR(v[0], 7.0 + 0.5, 1e-12);
  EXPECT_NEAR(v[1], -1.0, 1e-12);
  EXPECT_NEAR(v[2], 2.0, 1e-12);
  EXPECT_EQ(tblade[58], 10.0);  // the unfactored wind kept
  // Not a blade element (ib 0), or no rotor (n 0): the factored wind only.
  for (const auto& ib_n : {std::array<int, 2>{0, 1}, std::array<int, 2>{1, 0}}) {
    std::vector<double> rows(70, 0.0);
    rows[5] = 0.5;
    const double half[3] = {0.5, 1, 1};
    LOA_2100(0.0, half, w.data(), x, s, 0.6, 6.0, rows.data(), mptblade, ib_n[0], ib_n[1], 0, 0,
             0, 0, v, 0, ierr);
    EXPECT_EQ(v[0], 5.0);
    EXPECT_EQ(v[1], 0.0);
    EXPECT_EQ(rows[58], 0.0);
  }
}

}  // namespace
}  // namespace zanto
