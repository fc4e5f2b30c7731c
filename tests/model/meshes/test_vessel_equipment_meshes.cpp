// Vessel and equipment templates and the stiffened-panel surface: scaling
// and placing by the template table (checked on a unit box), the messages
// of a broken template image, and the built-in shapes: well formed, closed
// and facing outward, their extents the nominal size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "model/meshes/shape_templates.h"
#include "model/meshes/surface_mesh_fixture.h"
#include "model/meshes/template_and_wing_meshes.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

class Templates : public TerminalTest {};

// The test template: a unit box about the origin, nominal 1000 mm a side.
ShapeTemplate unit_box() {
  ShapeTemplate s;
  s.length_mm = s.width_mm = s.height_mm = 1000;
  ShapeTemplateAddBox(s, -0.5, 0.5, -0.5, 0.5, -0.5, 0.5);
  return s;
}

MeshVec box_point(int k) {  // template node k (1..8) of the unit box
  const double x[4] = {-0.5, 0.5, 0.5, -0.5}, y[4] = {-0.5, -0.5, 0.5, 0.5};
  return {x[(k - 1) % 4], y[(k - 1) % 4], k <= 4 ? -0.5 : 0.5};
}

// A local system turned a quarter about global z (local x = global y,
// local y = -global x) with its origin at (10, 20, 30).
constexpr double kTurned[12] = {0, -1, 0, 1, 0, 0, 0, 0, 1, 10, 20, 30};

MeshVec turned(const MeshVec& v) {  // T^T v
  return {-v[1], v[0], v[2]};
}

struct Placement {
  bool vessel;
  int variant;
  std::vector<double> p;  // P(1) ..
  const double* t;
  std::vector<double> x;  // element node points
  MeshVec scale;
  MeshVec origin;
  bool global_axes;  // T taken as the identity
  MeshVec shift;     // local shift added after placing
};

TEST_F(Templates, ScaleAndPlaceByTheTable) {
  const ShapeTemplate box = unit_box();
  const ShapeTemplate* images[7] = {&box, &box, &box, &box, &box, &box, &box};
  const std::vector<double> four = {1, 1, 1, 4, 1, 1, 4, 3, 1, 1, 3, 1};  // |X2-X1| 3, |X4-X1| 2
  const Placement cases[] = {
      // Vessels: nominal size, then P(3) twice the nominal length, then a shift.
      {true, 0, {16, 1, 0, 0, 0}, kTurned, {}, {1, 1, 1}, {10, 20, 30}, false, {0, 0, 0}},
      {true, 0, {16, 2, 2, 0, 0}, kTurned, {}, {2, 1, 1}, {10, 20, 30}, false, {0, 0, 0}},
      {true, 0, {16, 3, 4, 5, 6, 1, 2, 3}, kTurned, {}, {4, 5, 6}, {10, 20, 30}, false, {1, 2, 3}},
      // Equip_1 from its corners: 3 / 0.75 along, 2 / 2.262 across.
      {false, 4, {150, 1}, kTurned, four, {3 / 0.75, 2 / 2.262, 2 / 2.262}, {2.5, 2, 1}, false,
       {0, 0, 0}},
      // Equip_4 from the record, then from the corners.
      {false, 4, {150, 4, 2, 3, 4}, kTurned, four, {2, 3, 4}, {2.5, 2, 1}, false, {0, 0, 0}},
      {false, 4, {150, 4, 0, 0, 0}, kTurned, four, {3, 2, 2}, {2.5, 2, 1}, false, {0, 0, 0}},
      // Equip_2 upright at its node in global axes: (1, 1, 0.5), then P(3) 10, P(4) 2.
      {false, 1, {151, 0, 0, 0}, kTurned, {5, 6, 7}, {1, 1, 0.5}, {5, 6, 7}, true, {0, 0, 0}},
      {false, 1, {151, 0, 10, 2}, kTurned, {5, 6, 7}, {2, 2, 2}, {5, 6, 7}, true, {0, 0, 0}},
      // Equip_3 along its two nodes (4 apart), about the midpoint raised by P(4).
      {false, 2, {152, 0, 0.5, 1.5}, kTurned, {0, 0, 0, 0, 4, 0}, {4, 0.5, 0.5}, {0, 2, 1.5}, false,
       {0, 0, 0}},
  };
  for (const Placement& c : cases) {
    SurfaceMeshArrays m;
    std::vector<double> p(20, 0.0);
    std::copy(c.p.begin(), c.p.end(), p.begin());
    std::vector<double> x(12, 0.0);
    std::copy(c.x.begin(), c.x.end(), x.begin());
    int ierr = 0;
    PlaceSelectedTemplate(images, c.vessel, c.variant, 8, m.nnode, m.npanel, x.data(), p.data(),
                          c.t, m.mnpcex.data(), m.mpnpcx.data(), m.expcoo.data(), m.mastel.data(),
                          m.eta.data(), m.yzloc.data(), m.vrtxpr.data(), 1, kUnitTerminalOut, ierr);
    const std::string what = std::to_string(c.p[0]) + "/" + std::to_string(c.p[1]);
    EXPECT_EQ(ierr, 0) << what;
    ASSERT_EQ(m.nodes(), 8) << what;
    EXPECT_EQ(m.panels(), 6) << what;
    for (int k = 1; k <= 8; ++k) {
      const MeshVec b = box_point(k);
      const MeshVec s{b[0] * c.scale[0], b[1] * c.scale[1], b[2] * c.scale[2]};
      const MeshVec local{s[0] + c.shift[0], s[1] + c.shift[1], s[2] + c.shift[2]};
      const MeshVec g = c.global_axes ? local : turned(local);
      for (int j = 0; j < 3; ++j) EXPECT_NEAR(m.xyz(k)[j], g[j] + c.origin[j], 1e-12) << what << k;
      EXPECT_NEAR(m.tag(k), s[0], 1e-12);
      EXPECT_NEAR(m.yzloc[2 * k - 2], s[1], 1e-12);
      EXPECT_NEAR(m.yzloc[2 * k - 1], s[2], 1e-12);
      EXPECT_EQ(m.prop(k), 3.0);
      EXPECT_EQ(m.mastel[k - 1], 8);
    }
    EXPECT_GT(m.volume(1, 6), 0.0);
    EXPECT_EQ(printed(), "");
  }
}

TEST_F(Templates, SelectorsAndBrokenImages) {
  ShapeTemplate broken = unit_box();
  broken.tcoord.clear();  // no "TCOORD"
  const ShapeTemplate* images[7] = {&broken, &broken, &broken, &broken, &broken, &broken, &broken};
  struct Case {
    bool vessel;
    int variant;
    double p2;
    int status;
    std::string lines;
  };
  const std::string max = "\n*** Max Nodes Exceeded      ***\n";
  const Case cases[] = {
      {true, 0, 4, 0, ""},  // no such vessel: nothing, success
      {false, 4, 2, 0, ""},
      {true, 0, 1, -2, "*** ERROR IN Vessel_1          ***" + max + "*** ERROR IN Vessel         ***" + max},
      {true, 0, 3, -2, "*** ERROR IN Vessel_3          ***" + max + "*** ERROR IN Vessel         ***" + max},
      {false, 4, 4, -2, "*** ERROR IN Equip_4           ***" + max + "*** ERROR IN Equip          ***" + max},
      {false, 2, 0, -2, "*** ERROR IN Equip_3           ***" + max + "*** ERROR IN Equip          ***" + max},
  };
  for (const Case& c : cases) {
    SurfaceMeshArrays m;
    std::vector<double> p(20, 0.0);
    p[1] = c.p2;
    const double x[12] = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0};
    int ierr = 0;
    PlaceSelectedTemplate(images, c.vessel, c.variant, 8, m.nnode, m.npanel, x, p.data(), kTurned,
                          m.mnpcex.data(), m.mpnpcx.data(), m.expcoo.data(), m.mastel.data(),
                          m.eta.data(), m.yzloc.data(), m.vrtxpr.data(), 1, kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, c.status) << c.p2;
    EXPECT_EQ(m.nodes(), 0);
    EXPECT_EQ(printed(), c.lines) << c.p2;
  }
}

TEST_F(Templates, BuiltinShapesAreClosedAndOutward) {
  const int limits[7] = {10000, 10000, 10000, 1000, 1000, 1000, 1000};
  // Extents at the nominal size, as fractions of it (the four-node body is
  // 0.75 of its nominal length long).
  const double along[7] = {1, 1, 1, 0.75, 1, 1, 1};
  for (int which = 1; which <= 7; ++which) {
    const ShapeTemplate& s = BuiltinShapeTemplate(which);
    ASSERT_LE(s.nnp, limits[which - 1]) << which;
    ASSERT_EQ(static_cast<int>(s.tcoord.size()), 3 * s.nnp);
    ASSERT_EQ(static_cast<int>(s.mpmnpc.size()), s.nel + 1);
    EXPECT_EQ(s.mpmnpc[0], 1);
    for (int e = 0; e < s.nel; ++e) {
      const int n = s.mpmnpc[e + 1] - s.mpmnpc[e];
      EXPECT_TRUE(n == 3 || n == 4) << which << " panel " << e + 1;
      for (int k = s.mpmnpc[e]; k < s.mpmnpc[e + 1]; ++k) {
        EXPECT_GE(s.mnpc[k - 1], 1);
        EXPECT_LE(s.mnpc[k - 1], s.nnp);
      }
    }
    SurfaceMeshArrays m;
    // Sizes that keep the nominal size: the equipment bodies sized from
    // their points get points that far apart, the upright body P(3) = 5.
    std::vector<double> p(20, 0.0);
    const double apart[7][2] = {{0, 0}, {0, 0}, {0, 0}, {0.75, 2.262}, {0, 0}, {1, 1}, {1, 1}};
    const double x[12] = {0, 0, 0, apart[which - 1][0], 0, 0, 0, 0, 0, 0, apart[which - 1][1], 0};
    if (which == 5) {
      p[2] = 5.0;
      p[3] = 1.0;
    }
    const double system[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    int ierr = 0;
    PlaceShapeTemplate(which, s, 1, m.nnode, m.npanel, x, p.data(), system, m.mnpcex.data(),
                       m.mpnpcx.data(), m.expcoo.data(), m.mastel.data(), m.eta.data(),
                       m.yzloc.data(), m.vrtxpr.data(), 1, kUnitTerminalOut, ierr);
    ASSERT_EQ(ierr, 0);
    const MeshVec sum = m.total_area_vector(1, m.panels());
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(sum[j], 0.0, 1e-6 * (1.0 + s.length_mm / 1000.0)) << which;
    EXPECT_GT(m.volume(1, m.panels()), 0.0) << which;
    for (int p1 = 1; p1 <= m.panels(); ++p1) EXPECT_GT(m.area(p1), 0.0) << which << " " << p1;
    MeshVec lo{1e9, 1e9, 1e9}, hi{-1e9, -1e9, -1e9};
    for (int n = 1; n <= m.nodes(); ++n)
      for (int j = 0; j < 3; ++j) {
        lo[j] = std::min(lo[j], m.xyz(n)[j]);
        hi[j] = std::max(hi[j], m.xyz(n)[j]);
      }
    EXPECT_NEAR(hi[0] - lo[0], along[which - 1] * s.length_mm / 1000.0, 1e-4) << which;
    EXPECT_NEAR(hi[1] - lo[1], s.width_mm / 1000.0, 1e-4) << which;
    EXPECT_NEAR(hi[2] - lo[2], s.height_mm / 1000.0, 1e-4) << which;
  }
}

TEST_F(Templates, StiffenedPanelAddsNothing) {
  SurfaceMeshArrays m;
  const double x[24] = {0, 0, 0, 10, 0, 0, 10, 2, 0, 0, 2, 0};
  std::vector<double> section(40, 0.0);
  section[0] = 21.0;
  std::int32_t mesh[5] = {0, 0, 0, 0, 0};
  int ierr = 0;
  m.move(1, x, section.data(), kMeshIdentity, mesh, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(m.nnode, 1);
  EXPECT_EQ(m.npanel, 1);
  section[0] = 1.0;
  section[1] = section[2] = 0.5;
  m.move(2, x, section.data(), kMeshIdentity, mesh, kUnitTerminalOut, ierr);
  EXPECT_EQ(m.mastel[0], 2);  // the next member starts at node 1, panel 1
  EXPECT_EQ(m.panel(1), (std::vector<int>{1, 2, 10, 9}));
  EXPECT_EQ(printed(), "");
  // The mesher's other modes are not part of this build.
  MeshSP(1, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_NE(printed().find("MeshSP is not available in this build"), std::string::npos);
}

}  // namespace
}  // namespace zanto
