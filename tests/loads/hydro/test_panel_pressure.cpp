// Node forces of flat panels under node pressures: the resultant against
// the normal, its share among the nodes, and the panels that give nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "loads/hydro/panel_pressure.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

constexpr int kPanLpu = kUnitTerminalOut;

class PanelPressure : public TerminalTest {};

// A horizontal square of side a at height 0, nodes counter-clockwise seen
// from above (normal +z), and a vertical one in the x-z plane
// (normal (0, -1, 0)).
struct PanelCase {
  const char* name;
  std::vector<double> xyz;
  double normal[3];
  double area;
};

TEST_F(PanelPressure, UniformPressureOnSquarePanels) {
  // F = p A against the normal, a quarter at each node.
  const double a = 2.0, p = 5000.0;
  const PanelCase cases[] = {
      {"horizontal", {0, 0, 0, a, 0, 0, a, a, 0, 0, a, 0}, {0, 0, 1}, a * a},
      {"vertical", {0, 0, 0, a, 0, 0, a, 0, a, 0, 0, a}, {0, -1, 0}, a * a},
      {"rectangle", {1, 1, -3, 4, 1, -3, 4, 3, -3, 1, 3, -3}, {0, 0, 1}, 6.0},
  };
  for (const PanelCase& c : cases) {
    const std::int32_t list[4] = {1, 2, 3, 4};
    const std::int32_t ptr[2] = {1, 5};
    const std::vector<double> pr(4, p);
    std::vector<double> f(24, 0.0);
    f[5] = 7.0;  // rotations are left alone
    int ierr = 0;
    PanPres_Int(1, list, ptr, c.xyz.data(), pr.data(), f.data(), kPanLpu, ierr);
    EXPECT_EQ(ierr, 0) << c.name;
    for (int k = 0; k < 4; ++k)
      for (int j = 0; j < 3; ++j)
        EXPECT_NEAR(f[6 * k + j], -p * c.area * c.normal[j] / 4, 1e-9) << c.name << k << j;
    EXPECT_EQ(f[5], 7.0);
  }
}

TEST_F(PanelPressure, QuadrilateralSharesByNodePressure) {
  // Pressures 1, 2, 3, 4 on the unit square: mean 2.5 over area 1, node k
  // takes p_k / 10 of it; the forces add to what is there.
  const double xyz[12] = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0};
  const double pr[4] = {1, 2, 3, 4};
  const std::int32_t list[4] = {1, 2, 3, 4};
  const std::int32_t ptr[2] = {1, 5};
  std::vector<double> f(24, 0.0);
  f[2] = 100.0;
  int ierr = 0;
  PanPres_Int(1, list, ptr, xyz, pr, f.data(), kPanLpu, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_NEAR(f[2], 100.0 - 2.5 * 0.1, 1e-12);
  for (int k = 1; k < 4; ++k) EXPECT_NEAR(f[6 * k + 2], -2.5 * pr[k] / 10, 1e-12) << k;
}

TEST_F(PanelPressure, PressuresSummingToZeroGiveNoLoad) {
  const double xyz[12] = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0};
  const double pr[4] = {3, -1, -4, 2};
  const std::int32_t list[4] = {1, 2, 3, 4};
  const std::int32_t ptr[2] = {1, 5};
  std::vector<double> f(24, 0.0);
  int ierr = 0;
  PanPres_Int(1, list, ptr, xyz, pr, f.data(), kPanLpu, ierr);
  EXPECT_EQ(ierr, 0);
  for (double v : f) EXPECT_EQ(v, 0.0);
}

TEST_F(PanelPressure, EquilateralTriangleSharesEqually) {
  // Side 2: area sqrt(3); the inverse-distance weights of the corners are
  // all 1/3, whatever the node pressures; the normal is +z.
  const double h = std::sqrt(3.0);
  const double xyz[9] = {0, 0, 1, 2, 0, 1, 1, h, 1};
  const double pr[3] = {10, 20, 60};
  double w[3];
  Tri_CentWgt(xyz, xyz + 3, xyz + 6, w);
  for (double wi : w) EXPECT_NEAR(wi, 1.0 / 3, 1e-12);
  const std::int32_t list[3] = {1, 2, 3};
  const std::int32_t ptr[2] = {1, 4};
  std::vector<double> f(18, 0.0);
  int ierr = 0;
  PanPres_Int(1, list, ptr, xyz, pr, f.data(), kPanLpu, ierr);
  EXPECT_EQ(ierr, 0);
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(f[6 * k + 2], -30.0 * h / 3, 1e-9) << k;
    EXPECT_NEAR(f[6 * k], 0.0, 1e-12);
    EXPECT_NEAR(f[6 * k + 1], 0.0, 1e-12);
  }
  // A right triangle: the corner nearest the centroid weighs most.
  const double r[9] = {0, 0, 0, 4, 0, 0, 0, 3, 0};
  Tri_CentWgt(r, r + 3, r + 6, w);
  EXPECT_NEAR(w[0] + w[1] + w[2], 1.0, 1e-12);
  EXPECT_GT(w[0], w[2]);
  EXPECT_GT(w[2], w[1]);
}

TEST_F(PanelPressure, SeveralPanelsShareNodes) {
  // Two unit squares side by side under p: the two shared nodes take half
  // of each panel's quarter twice.
  const double xyz[18] = {0, 0, 0, 1, 0, 0, 2, 0, 0, 0, 1, 0, 1, 1, 0, 2, 1, 0};
  const double pr[6] = {4, 4, 4, 4, 4, 4};
  const std::int32_t list[8] = {1, 2, 5, 4, 2, 3, 6, 5};
  const std::int32_t ptr[3] = {1, 5, 9};
  std::vector<double> f(36, 0.0);
  int ierr = 0;
  PanPres_Int(2, list, ptr, xyz, pr, f.data(), kPanLpu, ierr);
  EXPECT_EQ(ierr, 0);
  const double expected[6] = {-1, -2, -1, -1, -2, -1};
  for (int k = 0; k < 6; ++k) EXPECT_NEAR(f[6 * k + 2], expected[k], 1e-12) << k;
}

TEST_F(PanelPressure, PanelsThatCannotBeIntegrated) {
  // Five nodes, and corners on one line: status -1.
  {
    const double xyz[15] = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0.5, 1.5, 0};
    const double pr[5] = {1, 1, 1, 1, 1};
    const std::int32_t list[5] = {1, 2, 3, 4, 5};
    const std::int32_t ptr[2] = {1, 6};
    std::vector<double> f(30, 0.0);
    int ierr = 0;
    PanPres_Int(1, list, ptr, xyz, pr, f.data(), kPanLpu, ierr);
    EXPECT_EQ(ierr, -1);
  }
  {
    const double xyz[9] = {0, 0, 0, 1, 0, 0, 2, 0, 0};
    const double pr[3] = {1, 1, 1};
    const std::int32_t list[3] = {1, 2, 3};
    const std::int32_t ptr[2] = {1, 4};
    std::vector<double> f(18, 0.0);
    int ierr = 0;
    PanPres_Int(1, list, ptr, xyz, pr, f.data(), kPanLpu, ierr);
    EXPECT_EQ(ierr, -1);
    EXPECT_NE(printed().find("*** ERROR IN MSC_0126         ***"), std::string::npos);
  }
}

}  // namespace
}  // namespace zanto
