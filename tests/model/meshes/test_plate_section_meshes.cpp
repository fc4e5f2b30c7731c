// Panel subdivision and plate-section member meshes: node and panel
// counts, the plate-kind marks, packed tags and densities, and the
// geometry against hand values (strip areas, outward normals, the corner
// points of a box section).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "model/meshes/panel_subdivision.h"
#include "model/meshes/plate_section_meshes.h"
#include "model/meshes/surface_mesh_fixture.h"
#include "numerics/number_utilities.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

// A member along global x from (0, 0, 0) to (10, 0, 0), local axes global.
constexpr double kEnds[6] = {0, 0, 0, 10, 0, 0};

class PanelSplit : public TerminalTest {};
class PlateSections : public TerminalTest {};

// One panel: the rectangle (0, 0) (3, 0) (3, 1) (0, 1) in the plane z = 0,
// tags eta = x / 3 and yzloc = (y, x), member 7, vrtxpr 2.5 at corner 4.
SurfaceMeshArrays one_panel() {
  SurfaceMeshArrays m;
  const double c[4][2] = {{0, 0}, {3, 0}, {3, 1}, {0, 1}};
  for (int k = 0; k < 4; ++k) {
    const double p[3] = {c[k][0], c[k][1], 0.0};
    m.mastel[k] = 0;
    const int before = m.nnode;
    m.expcoo[3 * k] = p[0];
    m.expcoo[3 * k + 1] = p[1];
    m.expcoo[3 * k + 2] = 0.0;
    m.eta[k] = p[0] / 3.0;
    m.yzloc[2 * k] = p[1];
    m.yzloc[2 * k + 1] = p[0];
    m.nnode = before + 1;
  }
  m.mastel[3] = 7;
  m.vrtxpr[3] = 2.5;
  for (int k = 0; k < 4; ++k) m.mnpcex[k] = k + 1;
  m.mpnpcx[1] = 5;
  m.npanel = 2;
  return m;
}

TEST_F(PanelSplit, SplitsInPlaceKeepingOrientationAndTags) {
  struct Case {
    int n1, n2, panels, nodes;
    std::vector<int> first;  // panel 1 after the split
  };
  const Case cases[] = {
      {3, 1, 3, 8, {1, 5, 7, 4}},   // three strips, 4 new nodes
      {1, 1, 1, 4, {1, 2, 3, 4}},   // nothing to split
      {0, 2, 1, 4, {1, 2, 3, 4}},   // sum below 3: unchanged
      {2, 3, 6, 12, {1, 5, 7, 6}},  // grid 3 x 4
  };
  for (const Case& c : cases) {
    SurfaceMeshArrays m = one_panel();
    int nnode = m.nnode, npanel = m.npanel, ierr = 0;
    Q4MSH1(1, npanel, nnode, c.n1, c.n2, m.mnpcex.data(), m.mpnpcx.data(), m.expcoo.data(),
           m.mastel.data(), m.eta.data(), m.yzloc.data(), m.vrtxpr.data(), 1, kUnitTerminalOut,
           ierr);
    m.nnode = nnode;
    m.npanel = npanel;
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(m.panels(), c.panels) << c.n1 << "x" << c.n2;
    EXPECT_EQ(m.nodes(), c.nodes) << c.n1 << "x" << c.n2;
    EXPECT_EQ(m.panel(1), c.first) << c.n1 << "x" << c.n2;
    double total = 0.0;
    for (int p = 1; p <= m.panels(); ++p) {
      const MeshVec a = m.area_vector(p);
      EXPECT_GT(a[2], 0.0) << "panel " << p;  // the parent's normal, +z
      EXPECT_NEAR(a[0], 0.0, 1e-12);
      EXPECT_NEAR(a[1], 0.0, 1e-12);
      total += a[2];
    }
    EXPECT_NEAR(total, 3.0, 1e-12);  // the parent's area
    if (c.panels > 1) {
      for (int n = 1; n <= m.nodes(); ++n) {
        const MeshVec x = m.xyz(n);
        EXPECT_NEAR(m.tag(n), x[0] / 3.0, 1e-12) << n;  // tags in proportion
        EXPECT_NEAR(m.yzloc[2 * (n - 1)], x[1], 1e-12) << n;
        EXPECT_NEAR(m.yzloc[2 * (n - 1) + 1], x[0], 1e-12) << n;
        EXPECT_EQ(m.mastel[n - 1], 7) << n;  // taken from corner 4
        EXPECT_EQ(m.prop(n), 2.5) << n;
      }
    }
    EXPECT_EQ(printed(), "");
  }
  // The grid of three strips: new nodes 5 and 6 at x = 1 and 2 on the edge
  // 1-2, 7 and 8 on the edge 4-3.
  SurfaceMeshArrays m = one_panel();
  int nnode = m.nnode, npanel = m.npanel, ierr = 0;
  Q4MSH1(1, npanel, nnode, 3, 1, m.mnpcex.data(), m.mpnpcx.data(), m.expcoo.data(),
         m.mastel.data(), m.eta.data(), m.yzloc.data(), m.vrtxpr.data(), 1, kUnitTerminalOut,
         ierr);
  m.npanel = npanel;
  EXPECT_EQ(m.panel(2), (std::vector<int>{5, 6, 8, 7}));
  EXPECT_EQ(m.panel(3), (std::vector<int>{6, 2, 3, 8}));
  EXPECT_EQ(m.xyz(6), (MeshVec{2, 0, 0}));
  EXPECT_EQ(m.xyz(7), (MeshVec{1, 1, 0}));
}

TEST_F(PanelSplit, TooManyGridPointsLeaveTheMeshAlone) {
  SurfaceMeshArrays m = one_panel();
  int nnode = m.nnode, npanel = m.npanel, ierr = 0;
  Q4MSH1(1, npanel, nnode, 70, 70, m.mnpcex.data(), m.mpnpcx.data(), m.expcoo.data(),
         m.mastel.data(), m.eta.data(), m.yzloc.data(), m.vrtxpr.data(), 1, kUnitTerminalOut,
         ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(nnode, 5);
  EXPECT_EQ(npanel, 2);
  EXPECT_EQ(m.panel(1), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(printed(),
            "*** ERROR IN Q4MESH ***\nNumber of local nodes exceeds  limit :       5000\n"
            "*** ERROR IN Q4MSH1 ***\n");
}

// Box record (3, Wb, Wt, H, Wb2, Wt2, H2).
std::vector<double> box_record(double w, double h) {
  std::vector<double> s(40, 0.0);
  const double v[7] = {3.0, w, w, h, w, w, h};
  for (int k = 0; k < 7; ++k) s[k] = v[k];
  return s;
}

// Every panel faces away from the member axis (global x here).
void expect_outward(const SurfaceMeshArrays& m, const std::string& what) {
  for (int p = 1; p <= m.panels(); ++p) {
    const std::vector<int> nd = m.panel(p);
    MeshVec c{0, 0, 0};
    for (int n : nd)
      for (int j = 0; j < 3; ++j) c[j] += m.xyz(n)[j] / nd.size();
    const MeshVec radial{0.0, c[1], c[2]};
    EXPECT_GT(mesh_dot(m.area_vector(p), radial), 0.0) << what << " panel " << p;
  }
}

TEST_F(PlateSections, BoxStripsSplitsAreaAndCorners) {
  struct Case {
    std::vector<std::int32_t> mesh;
    int nodes, panels;
  };
  // W = 2, H = 1: the strips' area is the perimeter 6 times the length 10.
  const Case cases[] = {
      {{2, 1, 1, 1, 0}, 24, 8},
      {{2, 3, 1, 1, 0}, 24 + 2 * 2 * 4, 16},        // side walls in 3
      {{2, 2, 3, 4, 0}, 24 + 2 * (2 + 2 + 4 + 6), 8 + 2 * (1 + 1 + 2 + 3)},
      {{1, 1, 1, 1, 0}, 16, 4},
  };
  for (const Case& c : cases) {
    SurfaceMeshArrays m;
    std::vector<double> s = box_record(2.0, 1.0);
    std::vector<std::int32_t> mesh = c.mesh;
    int ierr = 0;
    m.call(B_O_X, 5, kEnds, s.data(), kMeshIdentity, mesh.data(), kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(m.nodes(), c.nodes) << c.mesh[1];
    EXPECT_EQ(m.panels(), c.panels) << c.mesh[1];
    double area = 0.0;
    for (int p = 1; p <= m.panels(); ++p) area += m.area(p);
    EXPECT_NEAR(area, 60.0, 1e-9);
    const MeshVec sum = m.total_area_vector(1, m.panels());
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(sum[j], 0.0, 1e-9);
    expect_outward(m, "box");
    const int stations = c.mesh[0] + 1;
    for (int n = 1; n <= 8 * stations; ++n) {
      EXPECT_EQ(m.prop(n), (n - 1) % 8 < 4 ? 2.0 : 3.0) << n;  // wall, then flange
      EXPECT_EQ(m.mastel[n - 1], 5);
    }
  }
  // The pontoon corners that the model-change text takes (W = 2, H = 1):
  // nodes 3 and 19 at (-W/2, H/2) at ends 1 and 2, nodes 18 and 2 at
  // (W/2, H/2) at ends 2 and 1.
  SurfaceMeshArrays m;
  std::vector<double> s = box_record(2.0, 1.0);
  std::int32_t mesh[5] = {2, 1, 1, 1, 0};
  int ierr = 0;
  m.call(B_O_X, 5, kEnds, s.data(), kMeshIdentity, mesh, kUnitTerminalOut, ierr);
  EXPECT_EQ(m.xyz(3), (MeshVec{0, -1, 0.5}));
  EXPECT_EQ(m.xyz(19), (MeshVec{10, -1, 0.5}));
  EXPECT_EQ(m.xyz(18), (MeshVec{10, 1, 0.5}));
  EXPECT_EQ(m.xyz(2), (MeshVec{0, 1, 0.5}));
  EXPECT_EQ(m.tag(19), 1.0);
  EXPECT_EQ(m.tag(2), 0.0);
  EXPECT_EQ(printed(), "");
}

TEST_F(PlateSections, BoxTapersBetweenItsEnds) {
  SurfaceMeshArrays m;
  std::vector<double> s(40, 0.0);
  const double v[7] = {3.0, 4.0, 2.0, 2.0, 2.0, 1.0, 1.0};  // halves (2, 1, 1) -> (1, 0.5, 0.5)
  for (int k = 0; k < 7; ++k) s[k] = v[k];
  std::int32_t mesh[5] = {2, 1, 1, 1, 0};
  int ierr = 0;
  m.call(B_O_X, 1, kEnds, s.data(), kMeshIdentity, mesh, kUnitTerminalOut, ierr);
  EXPECT_EQ(m.xyz(1), (MeshVec{0, 2, -1}));        // (a, -c) at end 1
  EXPECT_EQ(m.xyz(10), (MeshVec{5, 0.75, 0.75}));  // (b, c) half way
  EXPECT_EQ(m.xyz(23), (MeshVec{10, -0.5, 0.5}));  // flange (-b, c) at end 2
}

TEST_F(PlateSections, BoxAtStationsPacksItsTags) {
  SurfaceMeshArrays m;
  std::vector<double> s = box_record(2.0, 1.0);
  s[20] = 0.0;
  s[21] = 0.3;
  s[22] = 1.0;
  std::int32_t mesh[5] = {2, 1, 1, 1, -99};
  int ierr = 0;
  m.call(B_O_X, 1, kEnds, s.data(), kMeshIdentity, mesh, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(m.nodes(), 12);
  EXPECT_EQ(m.panels(), 8);
  EXPECT_DOUBLE_EQ(m.prop(6), 2.0 + 2002.0 / 1e6);  // point 2 of station 2
  EXPECT_EQ(m.tag(6), 0.3);                          // the given position ...
  EXPECT_EQ(m.xyz(6)[0], 5.0);                       // ... tags only
  EXPECT_EQ(m.panel(4), (std::vector<int>{4, 1, 5, 8}));
  expect_outward(m, "box at stations");
}

TEST_F(PlateSections, NodeLimits) {
  struct Case {
    double kind;
    int m1;
    int m5;
    bool fails;
    std::string lines;
  };
  const std::string refined = "Too Refined Mesh.\nMXNOD has to be increased\n";
  const Case cases[] = {
      {3.0, 624, 0, false, ""},
      {3.0, 625, 0, true, "*** ERROR IN B O X  ***\n" + refined},
      {2.0, 61, 0, false, ""},
      {2.0, 62, 0, true, "*** ERROR IN -IPROF-  ***\n" + refined},
      {6.0, 124, 0, false, ""},
      {6.0, 125, 0, true, "*** ERROR IN LSECT  ***\n" + refined},
      {3.0, 124, -99, false, ""},
      {3.0, 125, -99, true, "*** ERROR IN Cone_IP        ***\n*** Max Nodes Exceeded      ***\n"},
  };
  for (const Case& c : cases) {
    SurfaceMeshArrays m;
    std::vector<double> s = box_record(2.0, 1.0);
    s[0] = c.kind;
    std::int32_t mesh[5] = {c.m1, 1, 1, 1, c.m5};
    if (c.kind == 2.0) mesh[2] = mesh[3] = 2;
    int ierr = 0;
    m.move(1, kEnds, s.data(), kMeshIdentity, mesh, kUnitTerminalOut, ierr);
    const std::string out = printed();
    EXPECT_EQ(ierr, c.fails ? -1 : 0) << c.kind << " " << c.m1;
    if (c.fails) {
      EXPECT_EQ(m.nodes(), 0);
      EXPECT_EQ(out, c.lines + "*** ERROR IN MOVEX1 ***\n");
    } else {
      EXPECT_GT(m.nodes(), 0);
    }
  }
}

TEST_F(PlateSections, IProfileStripsAndSplits) {
  struct Case {
    std::vector<std::int32_t> mesh;
    int nodes, panels;
  };
  const Case cases[] = {
      {{2, 1, 2, 2, 0}, 24, 10},
      {{2, 1, 2, 3, 0}, 24, 10},                 // 3 / 2 = 1: no split
      {{2, 1, 4, 2, 0}, 24 + 2 * 2 * 2, 10 + 4},  // each top half in 2
      {{2, 3, 2, 2, 0}, 24 + 2 * 4, 10 + 4},      // the web in 3
  };
  for (const Case& c : cases) {
    SurfaceMeshArrays m;
    std::vector<double> s(40, 0.0);
    const double v[7] = {2.0, 2.0, 1.0, 3.0, 2.0, 1.0, 3.0};  // bottom 2, top 1, height 3
    for (int k = 0; k < 7; ++k) s[k] = v[k];
    std::vector<std::int32_t> mesh = c.mesh;
    int ierr = 0;
    m.call(IPROF, 1, kEnds, s.data(), kMeshIdentity, mesh.data(), kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(m.nodes(), c.nodes) << c.mesh[1] << c.mesh[2] << c.mesh[3];
    EXPECT_EQ(m.panels(), c.panels) << c.mesh[1] << c.mesh[2] << c.mesh[3];
    double area = 0.0;
    for (int p = 1; p <= m.panels(); ++p) area += m.area(p);
    EXPECT_NEAR(area, (2.0 + 1.0 + 3.0) * 10.0, 1e-9);  // plate widths times length
    for (int n = 1; n <= 24; ++n) EXPECT_EQ(m.prop(n), (n - 1) % 8 < 6 ? 3.0 : 2.0) << n;
    EXPECT_EQ(m.xyz(7), (MeshVec{0, 0, -1.5}));  // web node at the bottom flange centre
    EXPECT_EQ(m.xyz(4), (MeshVec{0, -0.5, 1.5}));
  }
}

TEST_F(PlateSections, LSectionTurnsOnlyItsLocalCoordinates) {
  struct Case {
    double angle;
    std::vector<std::int32_t> mesh;
    int panels;
    double e;  // the web's centre line from the flange's left edge
  };
  // The web at the right end of the flange (e = B - tw/2) or at its left
  // end (e = tw/2): either way its outer face meets the flange's end, so the
  // web's top node lies on the flange's end node.
  const Case cases[] = {{0.0, {2, 1, 1, 0, 0}, 4, 1.95},
                        {1.5707963267948966, {2, 1, 1, 0, 0}, 4, 1.95},
                        {0.0, {2, 2, 3, 0, 0}, 4 + 2 * (2 + 1), 1.95},
                        {0.0, {2, 1, 1, 0, 0}, 4, 0.05},
                        {1.5707963267948966, {2, 1, 1, 0, 0}, 4, 0.05}};
  for (const Case& c : cases) {
    SurfaceMeshArrays m;
    std::vector<double> s(40, 0.0);
    // B 2, H 3 at both ends, tw 0.1, centroid (0.5, 0.4).
    const double v[10] = {6.0, 2.0, 3.0, 2.0, 3.0, 0.1, 0.5, 0.4, c.angle, c.e};
    for (int k = 0; k < 10; ++k) s[k] = v[k];
    std::vector<std::int32_t> mesh = c.mesh;
    int ierr = 0;
    m.call(LSECT, 1, kEnds, s.data(), kMeshIdentity, mesh.data(), kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(m.panels(), c.panels);
    const double yw = c.e > 1.0 ? -1.5 : 0.5;
    const double y[4] = {0.5, -1.5, yw, yw}, z[4] = {-0.4, -0.4, -0.4, 2.6};
    for (int p = 0; p < 4; ++p) {
      const int n = p + 1;
      EXPECT_NEAR(m.xyz(n)[1], y[p], 1e-12) << c.e;  // placed unturned
      EXPECT_NEAR(m.xyz(n)[2], z[p], 1e-12) << c.e;
      const double ct = std::cos(c.angle), st = std::sin(c.angle);
      EXPECT_NEAR(m.yzloc[2 * p], y[p] * ct + z[p] * st, 1e-7);
      EXPECT_NEAR(m.yzloc[2 * p + 1], -y[p] * st + z[p] * ct, 1e-7);
      EXPECT_EQ(m.prop(n), p < 2 ? 3.0 : 2.0);
    }
    if (c.angle == 0.0) {
      // Unturned but for the direction cosines' own pi/2 (1.570796325).
      for (int p = 0; p < 4; ++p) {
        EXPECT_NEAR(m.yzloc[2 * p], y[p], 1e-8);
        EXPECT_NEAR(m.yzloc[2 * p + 1], z[p], 1e-8);
      }
    }
  }
}

// Open section: points (0,0) (1,0) (1,2) (0,2), segments 1-2, 2-3, 3-4 of
// thickness 0.01, 0.02, 0.03, in the long form from entry 5.
std::vector<double> open_record() {
  std::vector<double> s(60, 0.0);
  const double v[] = {4, 3, 0, 0, 1, 0, 1, 2, 0, 2, 0.01, 0.02, 0.03, 1, 2, 2, 3, 3, 4};
  s[0] = 4.0;
  for (std::size_t k = 0; k < sizeof v / sizeof v[0]; ++k) s[4 + k] = v[k];
  return s;
}

TEST_F(PlateSections, OpenSectionSegmentsAndDensities) {
  struct Case {
    std::int32_t m2;
    int nodes, panels;
  };
  const Case cases[] = {
      {0, 18, 6},                                      // every segment whole
      {3 * 1000000 + 2 * 10000, 18 + 2 * (4 + 2), 6 + 2 * (2 + 1)},  // segments 1 and 2
  };
  for (const Case& c : cases) {
    SurfaceMeshArrays m;
    std::vector<double> s = open_record();
    std::int32_t mesh[5] = {2, c.m2, 0, 0, 0};
    int ierr = 0;
    m.call(ARBOPN, 1, kEnds, s.data(), kMeshIdentity, mesh, kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(m.nodes(), c.nodes) << c.m2;
    EXPECT_EQ(m.panels(), c.panels) << c.m2;
    for (int n = 1; n <= m.nodes(); ++n) {
      double packed = m.prop(n), thick = 0.0, seg = 0.0;
      CPXPAR(packed, thick, seg, 2);
      ASSERT_GE(seg, 1.0);
      ASSERT_LE(seg, 3.0);
      EXPECT_EQ(thick, static_cast<double>(static_cast<float>(0.01 * seg))) << n;
      // A node of segment g lies on the segment's line.
      const MeshVec x = m.xyz(n);
      const double on_line[3] = {x[2], x[1] - 1.0, x[2] - 2.0};
      EXPECT_EQ(on_line[static_cast<int>(seg) - 1], 0.0) << n;
    }
    double area = 0.0;
    for (int p = 1; p <= m.panels(); ++p) area += m.area(p);
    EXPECT_NEAR(area, (1.0 + 2.0 + 1.0) * 10.0, 1e-9);
  }
  // At stations the points are shared.
  SurfaceMeshArrays m;
  std::vector<double> s = open_record();
  std::int32_t mesh[5] = {2, 0, 0, 0, -99};
  int ierr = 0;
  m.call(ARBOPN, 1, kEnds, s.data(), kMeshIdentity, mesh, kUnitTerminalOut, ierr);
  EXPECT_EQ(m.nodes(), 12);
  EXPECT_EQ(m.panels(), 6);
  EXPECT_EQ(m.panel(2), (std::vector<int>{2, 3, 7, 6}));
  EXPECT_DOUBLE_EQ(m.prop(7), 3002.0 / 1e6);  // point 3 of station 2
  EXPECT_EQ(printed(), "");
}

TEST_F(PlateSections, DensityPacking) {
  struct Pack {
    std::vector<std::int32_t> four;
    std::int32_t packed;
  };
  for (const Pack& c : {Pack{{0, 0, 3, 4}, 304}, Pack{{1, 0, 0, 0}, 1000000},
                        Pack{{12, 34, 56, 78}, 12345678}}) {
    std::vector<std::int32_t> four = c.four;
    std::int32_t packed = 0;
    Pack4Int(four.data(), packed, 1);
    EXPECT_EQ(packed, c.packed);
    std::int32_t back[4] = {};
    Pack4Int(back, packed, 2);
    EXPECT_EQ(std::vector<std::int32_t>(back, back + 4), c.four);
  }
  struct Case {
    int nseg;
    std::vector<std::int32_t> density, packed;
  };
  const Case cases[] = {
      {20, std::vector<std::int32_t>(20, 5), {-20, 5, 0, 0}},
      {3, {3, 2, 7}, {3020700, 0, 0, 0}},
      {16, std::vector<std::int32_t>(16, 1), {1010101, 1010101, 1010101, 1010101}},
  };
  for (const Case& c : cases) {
    std::vector<std::int32_t> table(kArbopnMaxSegments, 0);
    std::copy(c.density.begin(), c.density.end(), table.begin());
    std::int32_t packed[4] = {};
    int nseg = c.nseg, m1 = 0, ierr = 0;
    ARBOPN_STO(1, 0, m1, nseg, table.data(), packed, kUnitTerminalOut, ierr);
    EXPECT_EQ(std::vector<std::int32_t>(packed, packed + 4), c.packed);
    std::vector<std::int32_t> back(kArbopnMaxSegments, 9);
    nseg = 0;
    ARBOPN_STO(2, 0, m1, nseg, back.data(), packed, kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(m1, 2);
    EXPECT_EQ(nseg, c.nseg);
    EXPECT_EQ(std::vector<std::int32_t>(back.begin(), back.begin() + nseg), c.density);
    EXPECT_EQ(back[nseg], 0);  // the rest cleared
  }
  // The table holds 200 segments; more are refused, as is another mode.
  std::vector<std::int32_t> table(kArbopnMaxSegments, 0);
  for (const auto& [mode, first, fails] :
       {std::tuple{2, -200, false}, std::tuple{2, -201, true}, std::tuple{3, 0, true}}) {
    std::int32_t packed[4] = {first, 4, 0, 0};
    int nseg = 0, m1 = 0, ierr = 0;
    ARBOPN_STO(mode, 5, m1, nseg, table.data(), packed, kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, fails ? -1 : 0) << first;
    EXPECT_EQ(printed(), fails ? "*** ERROR IN ARBOPN_STO ***\n" : "") << first;
    if (!fails) {
      EXPECT_EQ(table[199], 4);
    }
  }
}

}  // namespace
}  // namespace zanto
