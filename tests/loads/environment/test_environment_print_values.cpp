// Element values for the environmental-data prints: drag-coefficient
// tables, the drag area of a member for eight directions, the heights of
// its load points, its highest and lowest point, and the wind profile.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "loads/environment/environment_print_values.h"
#include "loads/wind/wind_field.h"
#include "loads/wind/wind_section_angle.h"
#include "platform/edit.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

// Element 1 a vertical member 10 long (nodes 1, 2), element 2 of zero length
// (nodes 3, 4 at one point), element 3 with three nodes, element 4 along X.
struct PrintValuesModel {
  std::vector<std::int32_t> mnpc = {1, 2, 3, 4, 1, 2, 3, 1, 5};
  std::vector<std::int32_t> mpmnpc = {1, 3, 5, 8, 10};
  std::vector<std::int32_t> melecc = std::vector<std::int32_t>(9, 0);
  std::vector<std::int32_t> melloc = std::vector<std::int32_t>(4, 0);
  std::vector<double> tcoord = {0, 0, 0, 0, 0, 10, 3, 3, 3, 3, 3, 3, 7, 0, 0};
  std::vector<double> ecc = std::vector<double>(9, 0.0);
  std::vector<double> zloc = std::vector<double>(3, 0.0);
};

class EnvironmentPrintValues : public TerminalTest {
 protected:
  PrintValuesModel m;
  std::array<double, kDragAreaLength> areas(int iel, double d, const double* t, int& ierr) {
    std::array<double, kDragAreaLength> table{};
    table.fill(-1.0);
    LOA_2022(iel, d, t, m.mnpc.data(), m.mpmnpc.data(), m.melecc.data(), m.melloc.data(),
             m.zloc.data(), m.tcoord.data(), m.ecc.data(), table.data(), kUnitTerminalOut, ierr);
    return table;
  }
};

TEST_F(EnvironmentPrintValues, HydrodynamicDiameterAndTable) {
  struct Case {
    const char* name;
    double d1, cd, switch24;
    double d, t0, t1;
  };
  const Case cases[] = {{"dry element", 0.0, 0.7, 0, 0.0, 1, 0},
                        {"below 1e-9", 5e-10, 0.7, 0, 0.0, 1, 0},
                        {"constant coefficient", 1.5, 0.7, 0, 1.5, 1, 0.7},
                        {"undefined switch counts as none", 1.5, 0.7, 3.5e38, 1.5, 1, 0.7}};
  for (const Case& c : cases) {
    std::vector<double> twlhyd(30, 0.0);
    twlhyd[0] = c.d1, twlhyd[1] = c.cd, twlhyd[23] = c.switch24;
    double d = -1.0;
    std::array<double, kDragTableLength> t{};
    int ierr = 0;
    LOA_2023(1, twlhyd.data(), 30, nullptr, 0, d, t.data(), kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, 0) << c.name;
    EXPECT_EQ(d, c.d) << c.name;
    EXPECT_EQ(t[0], c.t0) << c.name;
    EXPECT_EQ(t[1], c.t1) << c.name;
  }
}

TEST_F(EnvironmentPrintValues, DragAreasForEightDirections) {
  const double t[2] = {1, 0.8};
  int ierr = 0;
  // A vertical member in a horizontal wind: L D Cd in every direction.
  std::array<double, kDragAreaLength> a = areas(1, 0.5, t, ierr);
  EXPECT_EQ(ierr, 0) << printed();
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(a[2 * k], 45.0 * k);
    EXPECT_NEAR(a[2 * k + 1], 10 * 0.5 * 0.8, 1e-12) << k;
  }
  // A member along X: nothing in the wind along X, L D Cd across it, the
  // cube of the sine in between.
  a = areas(4, 0.5, t, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_NEAR(a[1], 0.0, 1e-12);
  EXPECT_NEAR(a[5], 7 * 0.5 * 0.8, 1e-5);
  EXPECT_NEAR(a[3], 7 * 0.5 * 0.8 * std::pow(std::sqrt(0.5), 3), 1e-5);
  // A zero-length member: eight zero areas.
  a = areas(2, 0.5, t, ierr);
  EXPECT_EQ(ierr, 0);
  for (int k = 0; k < 8; ++k) EXPECT_EQ(a[2 * k + 1], 0.0);
  // Three nodes: refused.
  areas(3, 0.5, t, ierr);
  EXPECT_EQ(ierr, -1);
}

TEST_F(EnvironmentPrintValues, HighestLowestAndLoadPointHeights) {
  int ierr = 0;
  const auto high = Get_ZHigh(1, m.mnpc.data(), m.mpmnpc.data(), m.melecc.data(), m.tcoord.data(),
                              m.ecc.data(), kUnitTerminalOut, ierr);
  const auto low = Get_ZLow(1, m.mnpc.data(), m.mpmnpc.data(), m.melecc.data(), m.tcoord.data(),
                            m.ecc.data(), kUnitTerminalOut, ierr);
  EXPECT_EQ(high, 10.0);
  EXPECT_EQ(low, 0.0);
  struct Case {
    int np;
    std::vector<double> z;
  };
  const Case cases[] = {{1, {3.0}}, {2, {-2.0, 8.0}}, {5, {-2.0, 0.5, 3.0, 5.5, 8.0}}};
  for (const Case& c : cases) {
    std::array<double, 6> x{};
    std::vector<double> z(c.z.size(), 0.0);
    LOA_1099(1, 2.0, m.mnpc.data(), m.mpmnpc.data(), m.melecc.data(), m.tcoord.data(), m.ecc.data(),
             c.np, x.data(), z.data(), kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(x[5], 10.0);
    for (std::size_t j = 0; j < z.size(); ++j) EXPECT_DOUBLE_EQ(z[j], c.z[j]) << c.np;
  }
}

TEST_F(EnvironmentPrintValues, SectionAngleOfAFlowVector) {
  // The element's axes are the global ones: the angle is measured from -y
  // towards +z.
  const double t[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  struct Case {
    double v[3];
    double angle;
  };
  // The conversion uses pi as 3.14159, so a flow along +y comes out just
  // above 180 degrees and is turned to just above -180.
  const double pi = 3.14159265358979323846;
  const Case cases[] = {{{0, -1, 0}, 0},
                        {{0, 0, 1}, 90},
                        {{0, 1, 0}, pi * 180.0 / 3.14159 - 360.0},
                        {{0, 0, -1}, -90}};
  for (const Case& c : cases) {
    double local[3], angle = 0;
    int ierr = 0;
    LOA_2011(c.v, t, local, angle, kUnitTerminalOut, ierr);
    EXPECT_NEAR(angle, c.angle, 1e-4);
  }
}

TEST_F(EnvironmentPrintValues, WindProfileTable) {
  // A power-law profile of 10 m/s along X at 10 m, exponent 0.1, datum 0.
  const double w[17] = {21, -2, 10, 0, 0, 0, 0, 1.225, 0.1, 17, 10, 0, 0, 0, 0, 0, 0};
  int ierr = 0;
  LOA_2149(w, kUnitTerminalOut, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, 0);
  const std::string out = printed();
  EXPECT_EQ(
      out.find(
          "  ----------   Wind Profile ---------          \n"
          "Z_Glob     Z_Wind       Ux         Uy         Uz         U \n" +
          Edit().f(0, 11, 3).f(0, 11, 3).f(0, 11, 3).f(0, 11, 3).f(0, 11, 3).f(0, 11, 3).str()),
      0u)
      << out;
  EXPECT_NE(
      out.find(
          Edit().f(10, 11, 3).f(10, 11, 3).f(10, 11, 3).f(0, 11, 3).f(0, 11, 3).f(10, 11, 3).str()),
      std::string::npos);
  EXPECT_NE(out.find(Edit().f(100, 11, 3).f(100, 11, 3).f(10 * std::pow(10.0, 0.1), 11, 3).str()),
            std::string::npos);
  // Another load type or field type: the error line in the message store.
  const double gust[17] = {21, -3, 10, 0, 0, 0, 0, 1.225, 0.1, 17, 10, 0, 0, 0, 0, 0, 0};
  LOA_2149(gust, kUnitTerminalOut, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, -1);
}

}  // namespace
}  // namespace zanto
