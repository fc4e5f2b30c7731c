// Line models, body glyphs and element surfaces: counts, tags, property
// columns, messages, and closed bodies checked by their area vectors and
// enclosed volumes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "model/meshes/line_and_glyph_meshes.h"
#include "model/meshes/surface_mesh_fixture.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

// Packing puts the second integer in the thousandths and the third in the millionths: 2, 3, 4 give
// 2 + 0.003 + 0.000004 = 2.003004. So 999 is the largest value either of them can hold without
// carrying into its neighbour, which the row 5, 999, 999 tries.
TEST(PackTag3, PacksAndUnpacksThreeIntegers) {
  struct Case {
    int i1, i2, i3;
    double packed;
  };
  const Case cases[] = {{2, 3, 4, 2.003004}, {0, 1, 7, 0.001007}, {5, 999, 999, 5.999999},
                        {0, 12, 3, 0.012003}};
  for (const Case& c : cases) {
    int i1 = c.i1, i2 = c.i2, i3 = c.i3, ierr = 0;
    double r = 0.0;
    PackTag3(r, i1, i2, i3, 1, 0, ierr);
    EXPECT_NEAR(r, c.packed, 1e-12);
    // Starting at -1, a value that no row holds, an output left unwritten cannot pass. The
    // integers must come back exactly even though the packed double holds the decimals only
    // approximately.
    int o1 = -1, o2 = -1, o3 = -1;
    PackTag3(r, o1, o2, o3, 2, 0, ierr);
    EXPECT_EQ(o1, c.i1);
    EXPECT_EQ(o2, c.i2);
    EXPECT_EQ(o3, c.i3);
    EXPECT_EQ(ierr, 0);
  }
  double r = 9.5;
  int a = 1, b = 2, c = 3, ierr = 0;
  PackTag3(r, a, b, c, 3, 0, ierr);  // another mode does nothing
  EXPECT_EQ(r, 9.5);
  EXPECT_EQ(a + b + c, 6);
}

class LineAndGlyphs : public TerminalTest {};

// An all-zero section gives evenly spaced points. M1 counts the segments, so M1 = 4 gives five
// points with tags 0, 0.25, 0.5, 0.75 and 1.
TEST_F(LineAndGlyphs, LinePointsAndSegments) {
  const double x[6] = {1, 2, 3, 5, 2, 3};  // along global x, length 4
  struct Case {
    int m1;
    int points;
  };
  // M1 = -1 and M1 = 0 both give three points (one point has no place on the
  // member).
  const Case cases[] = {{1, 2}, {-1, 3}, {0, 3}, {4, 5}};
  for (const Case& c : cases) {
    SurfaceMeshArrays m;
    std::vector<double> section(25, 0.0);
    std::int32_t mesh[5] = {c.m1, 0, 0, 0, 0};
    int ierr = 0;
    m.call(Line, 17, x, section.data(), kMeshIdentity, mesh, kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, 0);
    ASSERT_EQ(m.nodes(), c.points) << c.m1;
    ASSERT_EQ(m.panels(), c.points - 1);
    for (int i = 1; i <= c.points; ++i) {
      const double s = static_cast<double>(i - 1) / (c.points - 1);
      EXPECT_NEAR(m.xyz(i)[0], 1 + 4 * s, 1e-12);
      EXPECT_EQ(m.tag(i), s);
      // The property has the same layout as a packed tag of 0, 1 and the point number: point 2
      // gives 0.001002.
      EXPECT_NEAR(m.prop(i), (1000.0 + i) / 1e6, 1e-15);
      EXPECT_EQ(m.mastel[i - 1], 17);
    }
    // Neighbouring segments share their common point, so there is one panel fewer than there are
    // points. Node numbers start at 1.
    for (int p = 1; p < c.points; ++p) EXPECT_EQ(m.panel(p), (std::vector<int>{p, p + 1}));
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(LineAndGlyphs, LineAtGivenPositionsAndItsLimit) {
  const double x[6] = {0, 0, 0, 0, 0, 10};
  SurfaceMeshArrays m;
  std::vector<double> section(25, 0.0);
  // Words 20 onward hold the relative positions of the points, one more than the segments.
  // Position 0.3 on the length of 10 must put the second point at z = 3, and its tag is the
  // position itself.
  section[20] = 0.0;
  section[21] = 0.3;
  section[22] = 1.0;
  std::int32_t mesh[5] = {2, 0, 0, 0, 0};
  int ierr = 0;
  m.call(Line, 1, x, section.data(), kMeshIdentity, mesh, kUnitTerminalOut, ierr);
  ASSERT_EQ(m.nodes(), 3);
  EXPECT_NEAR(m.xyz(2)[2], 3.0, 1e-12);
  EXPECT_EQ(m.tag(2), 0.3);

  // 2000 points pass; 2001 are refused with nothing appended.
  SurfaceMeshArrays big(2100, 2100);
  std::vector<double> plain(25, 0.0);
  // 1999 segments need 2000 points, the last count accepted.
  std::int32_t limit[5] = {1999, 0, 0, 0, 0};
  big.call(Line, 1, x, plain.data(), kMeshIdentity, limit, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(big.nodes(), 2000);
  EXPECT_EQ(printed(), "");
  // The arrays have room for 2100 nodes, so the refusal comes from the generator's own limit of
  // 2000. The call passes no array sizes, so the caller has to provide enough room.
  SurfaceMeshArrays over(2100, 2100);
  limit[0] = 2000;
  over.call(Line, 1, x, plain.data(), kMeshIdentity, limit, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(over.nodes(), 0);
  EXPECT_EQ(printed(), "*** ERROR IN Line         ***\n*** Max Nodes Exceeded      ***\n");
}

TEST_F(LineAndGlyphs, SphereRingsPointsAndOutwardPanels) {
  const double centre[3] = {1, -2, 5};
  struct Case {
    int m1, m2, rings, around;
  };
  // M1 = 0 and M2 = 0 select 7 rings of 8 points. Otherwise M1 gives M1 + 1 rings, while M2 = 4 is
  // raised to 8 points and 12 is kept.
  const Case cases[] = {{0, 0, 7, 8}, {1, 8, 2, 8}, {3, 4, 4, 8}, {4, 12, 5, 12}};
  for (const Case& c : cases) {
    SurfaceMeshArrays m;
    std::vector<double> section(25, 0.0);
    section[1] = 2.0;
    std::int32_t mesh[5] = {c.m1, c.m2, 0, 0, 0};
    int ierr = 0;
    m.call(SPHERE, 4, centre, section.data(), kMeshIdentity, mesh, kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, 0);
    ASSERT_EQ(m.nodes(), c.rings * c.around) << c.m1;
    // Each ring has as many panels as points because the last panel closes back onto the first
    // point; no seam nodes are doubled.
    ASSERT_EQ(m.panels(), (c.rings - 1) * c.around);
    for (int n = 1; n <= m.nodes(); ++n) {
      const int k = (n - 1) / c.around + 1;
      const double t = static_cast<double>(k - 1) / (c.rings - 1);
      const MeshVec p = m.xyz(n);
      // Ring k at height zc - R + 2 R t, radius R sqrt(1 - (2|t - 1/2|)^2),
      // at least R / 100.
      EXPECT_NEAR(p[2], 5 - 2 + 4 * t, 1e-12);
      const double u = 2 * std::fabs(t - 0.5);
      // The inner limit keeps rounding from making the root's argument negative at the poles. The
      // outer one is the R / 100 floor, 0.02 for R = 2, so the end rings stay small circles
      // instead of collapsing to a point.
      const double r = std::fmax(2 * std::sqrt(std::fmax(0.0, 1 - u * u)), 0.02);
      EXPECT_NEAR(std::hypot(p[0] - 1, p[1] + 2), r, 1e-9);
      // Tag and yzloc store the centre minus the node, so their signs are opposite to the offset
      // from the centre.
      EXPECT_EQ(m.tag(n), 1 - p[0]);
      EXPECT_EQ(m.yzloc[2 * (n - 1)], -2 - p[1]);
      EXPECT_EQ(m.yzloc[2 * (n - 1) + 1], 5 - p[2]);
    }
    for (int p = 1; p <= m.panels(); ++p) {
      MeshVec mid{0, 0, 0};
      for (int n : m.panel(p))
        for (int j = 0; j < 3; ++j) mid[j] += m.xyz(n)[j] / 4;
      // The node order sets the normal. A positive product with the vector from the centre to the
      // panel's middle means that it points outward.
      EXPECT_GT(mesh_dot(m.area_vector(p), mesh_sub(mid, {1, -2, 5})), 0.0) << p;
    }
  }
  SurfaceMeshArrays m;
  std::vector<double> section(25, 0.0);
  section[1] = 1.0;
  // 199 + 1 rings of 11 points make 2200 nodes, above the limit of 2000.
  std::int32_t mesh[5] = {199, 11, 0, 0, 0};
  int ierr = 0;
  m.call(SPHERE, 4, centre, section.data(), kMeshIdentity, mesh, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(m.nodes(), 0);
  EXPECT_EQ(printed(), "*** ERROR IN  SPHERE***\nMax Nodes Exceeded, MXNODE & actual:      2000      2200\n");
}

TEST_F(LineAndGlyphs, SpringTubeWithThreeBulges) {
  // Along global z (local x = z, y = x, z = y), length 8: tube 8/80, bulges 8/10.
  const double x[6] = {0, 0, 0, 0, 0, 8};
  const double t[9] = {0, 1, 0, 0, 0, 1, 1, 0, 0};
  SurfaceMeshArrays m;
  // The section stays zero, so the radii come from the member length alone: 8 / 80 = 0.1 for the
  // tube and 8 / 10 = 0.8 for the bulges.
  std::vector<double> section(25, 0.0);
  std::int32_t mesh[5] = {};
  int ierr = 0;
  m.call(Spring_Surf, 3, x, section.data(), t, mesh, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, 0);
  ASSERT_EQ(m.nodes(), 72);
  ASSERT_EQ(m.panels(), 64);
  // The tags are compared exactly, so the four-digit positions matter: 11/30 in place of 0.3666
  // would fail.
  const double at[9] = {0, 0.3, 0.3666, 0.4333, 0.5, 0.5666, 0.6333, 0.7, 1};
  const double radius[9] = {0.1, 0.1, 0.8, 0.1, 0.8, 0.1, 0.8, 0.1, 0.1};
  for (int n = 1; n <= 72; ++n) {
    const int k = (n - 1) / 8;
    const MeshVec p = m.xyz(n);
    EXPECT_NEAR(std::hypot(p[0], p[1]), radius[k], 1e-12) << n;
    EXPECT_NEAR(p[2], 8 * at[k], 1e-12);
    EXPECT_EQ(m.tag(n), at[k]);
  }
  // Point 3 of a ring is a quarter turn (0.7853975 x 2) from local y
  // towards local z: global y.
  EXPECT_NEAR(m.xyz(3)[1], 0.1, 1e-6);
  for (int p = 1; p <= 64; ++p) {
    MeshVec mid{0, 0, 0};
    for (int n : m.panel(p))
      for (int j = 0; j < 3; ++j) mid[j] += m.xyz(n)[j] / 4;
    // The axial part is left out because the bulge flanks also face along z, and the height of the
    // panel would then weigh on the sign.
    EXPECT_GT(mesh_dot(m.area_vector(p), {mid[0], mid[1], 0}), 0.0) << p;
  }
}

TEST_F(LineAndGlyphs, ClosedBodiesAreOutward) {
  // Pontoon: top corners counter-clockwise from above, depth 3: a 4 x 2 x 3 box.
  {
    const double x[12] = {0, 0, 0, 4, 0, 0, 4, 2, 0, 0, 2, 0};
    // Two property rows per node, both prefilled with -7, show that the generator clears the whole
    // column and not just its first row.
    SurfaceMeshArrays m(100, 100, 2);
    std::vector<double> section(25, 0.0);
    section[1] = 3.0;
    std::int32_t mesh[5] = {};
    int ierr = 0;
    m.call(Pontoon, 9, x, section.data(), kMeshIdentity, mesh, kUnitTerminalOut, ierr);
    ASSERT_EQ(m.nodes(), 8);
    ASSERT_EQ(m.panels(), 6);
    // A closed surface with consistent node order has area vectors that sum to zero, but so does
    // one turned inside out. The positive volume, 4 x 2 x 3 = 24, settles the direction.
    const MeshVec s = m.total_area_vector(1, 6);
    for (double v : s) EXPECT_NEAR(v, 0.0, 1e-12);
    EXPECT_NEAR(m.volume(1, 6), 24.0, 1e-12);
    for (int n = 1; n <= 8; ++n) {
      EXPECT_EQ(m.tag(n), (n - 1) % 4 + 1);
      EXPECT_EQ(m.vrtxpr[2 * (n - 1)], 0.0);
      EXPECT_EQ(m.vrtxpr[2 * (n - 1) + 1], 0.0);
    }
    // Node 7 lies below top corner 3, lowered by the depth of 3; the bottom nodes repeat tags 1 to
    // 4.
    EXPECT_EQ(m.xyz(7)[2], -3.0);
  }
  // Solid: a 2 x 3 x 4 brick (corners 1-4 the bottom, counter-clockwise from above).
  {
    const double x[24] = {0, 0, 0, 2, 0, 0, 2, 3, 0, 0, 3, 0,
                          0, 0, 4, 2, 0, 4, 2, 3, 4, 0, 3, 4};
    SurfaceMeshArrays m;
    std::vector<double> section(25, 0.0);
    std::int32_t mesh[5] = {};
    int ierr = 0;
    m.call(Solid8_Surf, 9, x, section.data(), kMeshIdentity, mesh, kUnitTerminalOut, ierr);
    ASSERT_EQ(m.nodes(), 24);
    ASSERT_EQ(m.panels(), 6);
    const MeshVec s = m.total_area_vector(1, 6);
    for (double v : s) EXPECT_NEAR(v, 0.0, 1e-12);
    EXPECT_NEAR(m.volume(1, 6), 24.0, 1e-12);
    // Every face has nodes of its own: each of the 24 nodes is used once.
    std::vector<int> used(25, 0);
    for (int p = 1; p <= 6; ++p)
      for (int n : m.panel(p)) ++used[n];
    for (int n = 1; n <= 24; ++n) {
      EXPECT_EQ(used[n], 1) << n;
      // Three consecutive nodes share a tag: nodes 1 to 3 carry 1, nodes 22 to 24 carry 8.
      EXPECT_EQ(m.tag(n), (n - 1) / 3 + 1);
      EXPECT_EQ(m.prop(n), 0.0);
    }
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(LineAndGlyphs, ShellTriangleWholeOrInThreeQuadrilaterals) {
  const double x[9] = {0, 0, 1, 3, 0, 1, 0, 2, 1};  // area 3, normal +z
  struct Case {
    int m2, nodes, panels;
  };
  // M2 = 1 keeps the triangle whole; 2 and 0 both split it, adding three edge midpoints and the
  // centroid to the corners for 7 nodes.
  const Case cases[] = {{1, 3, 1}, {2, 7, 3}, {0, 7, 3}};
  for (const Case& c : cases) {
    SurfaceMeshArrays m;
    std::vector<double> section(25, 0.0);
    std::int32_t mesh[5] = {1, c.m2, 0, 0, 0};
    int ierr = 0;
    m.call(Shell3_Surf, 5, x, section.data(), kMeshIdentity, mesh, kUnitTerminalOut, ierr);
    ASSERT_EQ(m.nodes(), c.nodes);
    ASSERT_EQ(m.panels(), c.panels);
    const MeshVec s = m.total_area_vector(1, c.panels);
    EXPECT_NEAR(s[2], 3.0, 1e-12);
    // The total alone could hide a reversed panel balanced by overlapping ones, so each panel must
    // face +z by itself.
    for (int p = 1; p <= c.panels; ++p) EXPECT_GT(m.area_vector(p)[2], 0.0);
    for (int n = 1; n <= c.nodes; ++n) {
      EXPECT_EQ(m.tag(n), n);
      EXPECT_EQ(m.prop(n), -7.0);  // not written
    }
    if (c.nodes == 7) {
      EXPECT_NEAR(m.xyz(7)[0], 1.0, 1e-15);  // centroid
      EXPECT_NEAR(m.xyz(7)[1], 2.0 / 3.0, 1e-15);
      EXPECT_EQ(m.xyz(5)[0], 1.5);  // midpoint of edge 2-3
    }
  }
}

}  // namespace
}  // namespace zanto
