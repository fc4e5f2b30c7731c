// Wing and ice surfaces: stations, profile points against the profile
// table, the twist of a tapered wing against its rotation by hand, the ice
// cylinder's closure and outward faces against the prism it approximates,
// and the limits of both.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "model/meshes/surface_mesh_fixture.h"
#include "model/meshes/template_and_wing_meshes.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

class WingIce : public TerminalTest {};

constexpr double kSpan[6] = {0, 0, 0, 10, 0, 0};  // along global x, length 10
const std::string kMax = "\n*** Max Nodes Exceeded      ***\n";

// Wing_1: chord 2, thickness ratio 0.1, property 7, pivot offset 0.3.
std::vector<double> wing1() {
  std::vector<double> s(40, 0.0);
  s[0] = 9.0;
  s[2] = 1.0;
  s[3] = 2.0;
  s[4] = 0.1;
  s[5] = 7.0;
  s[7] = 0.3;
  return s;
}

// Wing_2 with chord 2, growth g, ratio 0.1, property 7, twist w, pivot 0.3.
std::vector<double> wing2(double g, double w) {
  std::vector<double> s(40, 0.0);
  s[0] = 9.0;
  s[2] = 2.0;
  s[3] = 2.0;
  s[4] = g;
  s[5] = 0.1;
  s[6] = 7.0;
  s[7] = w;
  s[9] = 0.3;
  return s;
}

TEST_F(WingIce, WingStationsPanelsAndProfile) {
  struct Case {
    double variant;
    std::int32_t m1, m2;
    int nodes, panels;
  };
  const Case cases[] = {
      {1, 2, 0, 48, 32}, {1, 0, 0, 16, 0}, {3, 2, 0, 0, 0},
      {1, 2, 2, 48 + 32 * 2, 64},  // every quadrilateral in two
      {2, 2, 1, 48, 32},
  };
  for (const Case& c : cases) {
    SurfaceMeshArrays m;
    std::vector<double> s = c.variant == 2 ? wing2(0, 0) : wing1();
    s[2] = c.variant;
    std::int32_t mesh[5] = {c.m1, c.m2, 0, 0, 0};
    int ierr = 0;
    m.move(4, kSpan, s.data(), kMeshIdentity, mesh, kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(m.nodes(), c.nodes) << c.variant << " " << c.m1 << " " << c.m2;
    EXPECT_EQ(m.panels(), c.panels) << c.variant << " " << c.m1 << " " << c.m2;
    EXPECT_EQ(printed(), "");
    if (c.variant == 1 && c.m1 == 2 && c.m2 == 0) {
      for (int seg = 0; seg < 2; ++seg)  // the last panel of a bay closes the profile
        EXPECT_EQ(m.panel(16 * seg + 16),
                  (std::vector<int>{16 * seg + 16, 16 * seg + 1, 16 * seg + 17, 16 * seg + 32}));
      for (int n = 1; n <= 48; ++n) {
        EXPECT_EQ(m.tag(n), ((n - 1) / 16) / 2.0);
        EXPECT_EQ(m.prop(n), 7.0);
      }
      // Profile point 4 (x 0.25 c, y 0.7 t - 0.2 t) and point 1 (x -0.5 c,
      // y -(0.2 t + 0.3 t)) with c = 2, t = 0.2, the pivot c/2 - 0.3 = 0.7
      // on the axis, at station 2 (x = 5).
      EXPECT_NEAR(m.xyz(20)[0], 5.0, 1e-12);
      EXPECT_NEAR(m.xyz(20)[1], 0.5 - 0.7, 1e-6);
      EXPECT_NEAR(m.xyz(20)[2], 0.14 - 0.04, 1e-6);
      EXPECT_NEAR(m.xyz(17)[1], -1.0 - 0.7, 1e-6);
      EXPECT_NEAR(m.xyz(17)[2], -0.1, 1e-6);
    }
  }
}

TEST_F(WingIce, TaperedWingTwistsAndGrows) {
  auto sweep = [](const std::vector<double>& s) {
    SurfaceMeshArrays m;
    std::vector<double> r = s;
    std::int32_t mesh[5] = {2, 1, 0, 0, 0};
    int ierr = 0;
    m.move(4, kSpan, r.data(), kMeshIdentity, mesh, kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, 0);
    return m;
  };
  const SurfaceMeshArrays one = sweep(wing1());
  const SurfaceMeshArrays flat = sweep(wing2(0, 0));
  ASSERT_EQ(flat.nodes(), one.nodes());
  for (int n = 1; n <= one.nodes(); ++n) {
    EXPECT_EQ(flat.xyz(n), one.xyz(n)) << n;
    EXPECT_EQ(flat.yzloc[2 * n - 2], one.yzloc[2 * n - 2]);
    EXPECT_EQ(flat.yzloc[2 * n - 1], one.yzloc[2 * n - 1]);
  }
  // Twist 3 degrees a metre over 10 m: the end profile turned by -30
  // degrees from the untwisted one.
  const SurfaceMeshArrays twisted = sweep(wing2(0, 3));
  const double th = -30.0 * M_PI / 180.0;
  for (int n = 33; n <= 48; ++n) {
    const double u = flat.yzloc[2 * n - 2], v = flat.yzloc[2 * n - 1];
    EXPECT_NEAR(twisted.yzloc[2 * n - 2], u * std::cos(th) + v * std::sin(th), 1e-6) << n;
    EXPECT_NEAR(twisted.yzloc[2 * n - 1], v * std::cos(th) - u * std::sin(th), 1e-6) << n;
    EXPECT_NEAR(twisted.xyz(n)[1], twisted.yzloc[2 * n - 2], 1e-12);
  }
  for (int n = 1; n <= 16; ++n) EXPECT_EQ(twisted.xyz(n), flat.xyz(n));  // end 1 untouched
  // Growth 0.1 a metre: the chord at the end is 2 + 0.1 x 10 = 3 (profile
  // points 1 and 8 at -0.5 c and 0.5 c).
  const SurfaceMeshArrays grown = sweep(wing2(0.1, 0));
  EXPECT_NEAR(grown.yzloc[2 * 40 - 2] - grown.yzloc[2 * 33 - 2], 3.0, 1e-6);
  EXPECT_NEAR(grown.yzloc[2 * 24 - 2] - grown.yzloc[2 * 17 - 2], 2.5, 1e-6);
}

TEST_F(WingIce, WingSplitFailureIsStored) {
  SurfaceMeshArrays m;
  std::vector<double> s = wing1();
  std::int32_t mesh[5] = {1, 5000, 0, 0, 0};
  int ierr = 0;
  m.move(4, kSpan, s.data(), kMeshIdentity, mesh, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, -1);
  const std::string out = printed();
  EXPECT_TRUE(out.ends_with("*** ERROR IN Wing_1         ***" + kMax +
                            "*** ERROR IN Cone_IP        ***" + kMax + "*** ERROR IN MOVEX1 ***\n"))
      << out;
  EXPECT_EQ(m.nodes(), 32);  // the stations stay
}

TEST_F(WingIce, IceCylinderClosedAndOutward) {
  const double centre[6] = {1, 2, 3, 1, 2, 3};
  struct Case {
    double variant;
    std::int32_t m2;
    int nodes, panels;
    std::string lines;
  };
  const Case cases[] = {
      {1, 0, 34, 48, ""},  // the dispatcher's 16 a ring
      {1, 99, 200, 99 * 3, ""},
      {1, 100, 0, 0, "*** ERROR IN Cone_IP        ***" + kMax + "*** ERROR IN MOVEX1 ***\n"},
      {2, 16, 0, 0, ""},
  };
  for (const Case& c : cases) {
    SurfaceMeshArrays m;
    std::vector<double> s(40, 0.0);
    s[0] = 15.0;
    s[1] = c.variant;
    s[2] = 4.0;  // diameter
    s[3] = 6.0;  // height
    std::int32_t mesh[5] = {0, c.m2, 0, 0, 0};
    int ierr = 0;
    m.move(5, centre, s.data(), kMeshIdentity, mesh, kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, c.lines.empty() ? 0 : -1) << c.m2;
    EXPECT_EQ(m.nodes(), c.nodes) << c.m2;
    EXPECT_EQ(m.panels(), c.panels) << c.m2;
    EXPECT_EQ(printed(), c.lines) << c.m2;
    if (m.panels() == 0) continue;
    const int n2 = mesh[1];
    for (int p = 1; p <= m.panels(); ++p) {
      EXPECT_EQ(m.panel(p).size(), p <= n2 ? 4u : 3u);
      std::vector<int> nd = m.panel(p);
      MeshVec mid{0, 0, 0};
      for (int n : nd)
        for (int j = 0; j < 3; ++j) mid[j] += m.xyz(n)[j] / nd.size();
      const MeshVec out = mesh_sub(mid, MeshVec{1, 2, 3});
      EXPECT_GT(mesh_dot(m.area_vector(p), out), 0.0) << p;
    }
    const MeshVec sum = m.total_area_vector(1, m.panels());
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(sum[j], 0.0, 1e-9);
    // The prism on the regular polygon of radius 2 and height 6 (the
    // generator's 2 pi being 6.28318, the last sector a little wider).
    const double prism = 0.5 * n2 * 4.0 * std::sin(2.0 * M_PI / n2) * 6.0;
    EXPECT_NEAR(m.volume(1, m.panels()), prism, 1e-4);
    for (int n = 1; n <= m.nodes(); ++n) {
      EXPECT_EQ(m.tag(n), 1.0);
      EXPECT_EQ(m.prop(n), 6.0);
      EXPECT_EQ(m.mastel[n - 1], 5);
    }
    EXPECT_EQ(m.xyz(1), (MeshVec{3, 2, 0}));
    EXPECT_EQ(m.xyz(m.nodes()), (MeshVec{1, 2, 6}));
  }
}

}  // namespace
}  // namespace zanto
