// Section-record translation, soil discs and spudcans, membrane and 8-node
// plates, bars and composite sections: the records the translation writes,
// the meshes' counts, tags and property marks, and their geometry against
// hand values (ring radii, station positions, tributary lengths).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/views.h"
#include "model/meshes/element_and_foundation_meshes.h"
#include "model/meshes/section_record_translation.h"
#include "model/meshes/surface_mesh_fixture.h"
#include "numerics/number_utilities.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

class Translation : public TerminalTest {};
class FoundationMeshes : public TerminalTest {};
class PlateBarComposite : public TerminalTest {};

constexpr int kLg = 20;

TEST_F(Translation, RecordsByElementAndSectionType) {
  struct Case {
    std::string what;
    int type, geotyp, ls;
    std::vector<double> g;         // the geometry record from entry 1
    std::vector<double> expected;  // the section record from entry 1 (rest 0)
    bool fails;
  };
  std::vector<double> membrane(kLg, 0.0);
  membrane[0] = 0.01;
  membrane[1] = 1.5;
  membrane[19] = 4.0;
  std::vector<double> stiffened(4, 0.0);
  stiffened[0] = 21.0;
  stiffened.insert(stiffened.end(), membrane.begin(), membrane.end());
  const std::vector<double> pipe = {0, 1.0, 0.02, 0, 0, 0, 7, 8, 9, 10};
  const std::vector<double> vessel_g = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  std::vector<double> vessel = {16, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  const Case cases[] = {
      {"pipe", 15, 1, 25, pipe,
       {1, 0.5, 0.5, 0.02, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7, 8, 9, 10}, false},
      {"type 1015 as 15", 1015, 1, 25, pipe,
       {1, 0.5, 0.5, 0.02, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7, 8, 9, 10}, false},
      {"tapered pipe", 15, 1, 25, {0, 1.0, 0.02, 0, 0, 0.6}, {1, 0.5, 0.3, 0.02}, false},
      {"short record", 15, 1, 19, pipe, {1, 0.5, 0.5, 0.02}, false},
      {"area given", 15, 4, 25, {sp(3.14)}, {1, 1.0, 1.0, 0.1}, false},
      {"box", 15, 3, 25, {2, 0.1, 0.2, 0.3, 3}, {3, 3, 3, 2, 3, 3, 2, 0.1, 0.3, 0.2}, false},
      {"bar", 15, 13, 25, {1, 0.4, 0.5}, {13, 0, 0, 0, 1, 0.4, 0.5}, false},
      {"membrane", 24, 0, 25, {0.01, 1.0}, {20}, false},
      {"stiffened panel", 24, 0, 25, membrane, stiffened, false},
      {"stiffened panel too long", 24, 0, 23, membrane, {}, true},
      {"sphere", 101, 0, 25, {1, 3}, {11, 1.5}, false},
      {"not a sphere", 101, 0, 25, {2, 3}, {}, false},
      {"pontoon", 104, 0, 25, {4, 3}, {12, 3}, false},
      {"spring", 496, 0, 25, {}, {10}, false},
      {"vessel", 112, 0, 10, vessel_g, vessel, false},
      {"equipment", 151, 0, 4, vessel_g, {151, 1, 2, 3}, false},
      {"ice too short", 301, 0, 10, vessel_g, {}, true},
      {"unknown", 77, 0, 25, {}, {77}, false},
  };
  for (const Case& c : cases) {
    std::vector<double> geometry(2 * kLg, 0.0);
    std::copy(c.g.begin(), c.g.end(), geometry.begin() + kLg);  // the element's is record 2
    const std::int32_t type = c.type, index = 2;
    const std::int32_t geotyp[2] = {0, c.geotyp};
    std::vector<double> section(static_cast<std::size_t>(c.ls) + 4, 7.0);
    int ierr = 0;
    USTOMO(1, 0, kLg, c.ls, &type, &index, geotyp, geometry.data(), section.data(), 0, 0, nullptr,
           nullptr, kUnitTerminalOut, ierr);
    std::vector<double> expected(static_cast<std::size_t>(c.ls), 0.0);
    std::copy(c.expected.begin(), c.expected.end(), expected.begin());
    EXPECT_EQ(std::vector<double>(section.begin(), section.begin() + c.ls), expected) << c.what;
    for (std::size_t k = c.ls; k < section.size(); ++k) EXPECT_EQ(section[k], 7.0) << c.what;
    EXPECT_EQ(ierr, c.fails ? -1 : 0) << c.what;
    EXPECT_EQ(printed(), c.fails ? " ***  ERROR IN USTOMO      **\n" : "") << c.what;
  }
}

TEST_F(Translation, NodeCoordinatesByMode) {
  const double nodes[18] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19};
  for (const auto& [mode, want] :
       {std::pair{1, std::vector<double>{8, 3, 4, 18, 13, 14}},
        std::pair{0, std::vector<double>{1, 2, 3, 11, 12, 13}}}) {
    std::vector<double> coords(6, 0.0);
    int ierr = 0;
    USTOMO(0, 0, kLg, 25, nullptr, nullptr, nullptr, nullptr, nullptr, 2, mode, nodes,
           coords.data(), kUnitTerminalOut, ierr);
    EXPECT_EQ(coords, want) << mode;
  }
}

// A foundation record: kind, entries 2.. as given, then the identity as the
// orientation from entry `at` (5 for a disc, 4 for a spudcan).
std::vector<double> foundation_record(double kind, std::vector<double> p, int at) {
  std::vector<double> s(40, 0.0);
  s[0] = kind;
  std::copy(p.begin(), p.end(), s.begin() + 1);
  for (int k = 0; k < 9; ++k) s[at - 1 + k] = kMeshIdentity[k];
  return s;
}

double radius_yz(const MeshVec& x, const MeshVec& c) {
  return std::hypot(x[1] - c[1], x[2] - c[2]);
}

TEST_F(FoundationMeshes, DiscRingsTagsAndLimit) {
  const double centre[6] = {1, 2, 3, 1, 2, 3};
  {
    // D = 2: inner radius 1; ratio 0.5 is taken as 4, outer radius 4.
    SurfaceMeshArrays m;
    std::vector<double> s = foundation_record(480.0, {2.0, 0.0, 0.5}, 5);
    std::int32_t mesh[5] = {0, 0, 0, 0, 0};
    int ierr = 0;
    m.move(9, centre, s.data(), kMeshIdentity, mesh, kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(m.nodes(), 24);
    EXPECT_EQ(m.panels(), 16);
    const MeshVec c{1, 2, 3};
    for (int n = 1; n <= 24; ++n) {
      const int ring = (n - 1) / 8;
      EXPECT_EQ(m.tag(n), 1.0 - 0.5 * ring) << n;
      EXPECT_NEAR(radius_yz(m.xyz(n), c), 1.0 + 1.5 * ring, 1e-12) << n;
      EXPECT_EQ(m.xyz(n)[0], 1.0);  // in the local y-z plane
    }
    EXPECT_EQ(m.panel(8), (std::vector<int>{8, 1, 9, 16}));
    double area = 0.0;
    for (int p = 1; p <= 16; ++p) {
      const MeshVec a = m.area_vector(p);
      EXPECT_LT(a[0], 0.0) << p;  // one side throughout: from local y towards z about -x
      area -= a[0];
    }
    // Sixteen trapezia of an octagon ring 1 .. 4: 8 sin(2 pi / 8) / 2 (16 - 1).
    EXPECT_NEAR(area, 4.0 * std::sin(M_PI / 4.0) * 15.0, 1e-4);
  }
  struct Limit {
    int n1, n2;
    bool fails;
  };
  for (const Limit& c : {Limit{9, 100, false}, Limit{9, 101, true}}) {
    SurfaceMeshArrays m;
    std::vector<double> s = foundation_record(480.0, {2.0, 0.0, 2.0}, 5);
    std::int32_t mesh[5] = {c.n1, c.n2, 0, 0, 0};
    int ierr = 0;
    m.move(9, centre, s.data(), kMeshIdentity, mesh, kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, c.fails ? -1 : 0);
    EXPECT_EQ(m.nodes(), 1000);
    EXPECT_EQ(m.panels(), c.fails ? 0 : 900);
    EXPECT_EQ(printed(), c.fails ? "*** ERROR IN  SoilDisc***\n*** ERROR IN MOVEX1 ***\n" : "");
  }
}

TEST_F(FoundationMeshes, SpudcanAnnulusAndSkirt) {
  SurfaceMeshArrays m;
  const double centre[6] = {0, 0, 0, 0, 0, 0};
  std::vector<double> s = foundation_record(181.0, {10.0, 2.0}, 4);
  std::int32_t mesh[5] = {0, 0, 0, 0, 0};
  int ierr = 0;
  m.move(4, centre, s.data(), kMeshIdentity, mesh, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, 0);
  ASSERT_GT(m.nodes(), 32);
  for (int n = 1; n <= 32; ++n) {  // the annulus: 4 rings of 8
    const MeshVec x = m.xyz(n);
    const int ring = (n - 1) / 8;
    EXPECT_NEAR(std::hypot(x[0], x[1]), 5.0 + ring / 3.0, 1e-9) << n;
    EXPECT_EQ(x[2], -2.0) << n;
  }
  EXPECT_NEAR(std::hypot(m.xyz(25)[0], m.xyz(25)[1]), 6.0, 1e-12);
  double top = -1e9, bottom = 1e9;
  for (int n = 33; n <= m.nodes(); ++n) {  // the skirt
    const MeshVec x = m.xyz(n);
    EXPECT_EQ(m.tag(n), -99.0) << n;
    EXPECT_NEAR(std::hypot(x[0], x[1]), 5.0, 1e-4) << n;
    top = std::max(top, x[2]);
    bottom = std::min(bottom, x[2]);
  }
  EXPECT_NEAR(top, 0.0, 1e-12);
  EXPECT_NEAR(bottom, -2.0, 1e-12);
}

// Four corners of a 2 x 3 rectangle in the plane z = 1.
constexpr double kPlate[12] = {0, 0, 1, 2, 0, 1, 2, 3, 1, 0, 3, 1};

TEST_F(PlateBarComposite, MembranePlates) {
  struct Case {
    std::int32_t m1, m2;
    int nodes, panels;
  };
  for (const Case& c : {Case{0, 0, 4, 1}, Case{2, 3, 12, 6}, Case{1, 1, 4, 1}}) {
    SurfaceMeshArrays m;
    std::vector<double> s(40, 0.0);
    s[0] = 20.0;
    std::int32_t mesh[5] = {c.m1, c.m2, 0, 0, 0};
    int ierr = 0;
    m.move(3, kPlate, s.data(), kMeshIdentity, mesh, kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(m.nodes(), c.nodes);
    EXPECT_EQ(m.panels(), c.panels);
    for (int n = 1; n <= 4; ++n) {
      EXPECT_EQ(m.xyz(n), (MeshVec{kPlate[3 * n - 3], kPlate[3 * n - 2], kPlate[3 * n - 1]}));
      EXPECT_EQ(m.tag(n), static_cast<double>(n));
    }
    for (int n = 5; n <= m.nodes(); ++n) EXPECT_EQ(m.tag(n), 0.0) << n;
    double area = 0.0;
    for (int p = 1; p <= m.panels(); ++p) {
      EXPECT_GT(m.area_vector(p)[2], 0.0);  // the plate's own normal
      area += m.area(p);
    }
    EXPECT_NEAR(area, 6.0, 1e-12);
  }
}

TEST_F(PlateBarComposite, EightNodeQuadUsesItsCorners) {
  SurfaceMeshArrays m;
  std::vector<double> x(24, 0.0);
  for (int k = 0; k < 4; ++k)
    for (int j = 0; j < 3; ++j) {
      x[6 * k + j] = kPlate[3 * k + j];         // corners at points 1, 3, 5, 7
      x[6 * k + 3 + j] = 100.0 + 3 * k + j;     // midside points elsewhere
    }
  const std::vector<double> given = x;
  std::vector<double> s(40, 0.0);
  s[0] = 28.0;
  std::int32_t mesh[5] = {0, 0, 0, 0, 0};
  int ierr = 0;
  m.move(3, x.data(), s.data(), kMeshIdentity, mesh, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, 0);
  ASSERT_EQ(m.nodes(), 4);
  for (int n = 1; n <= 4; ++n)
    EXPECT_EQ(m.xyz(n), (MeshVec{kPlate[3 * n - 3], kPlate[3 * n - 2], kPlate[3 * n - 1]}));
  EXPECT_EQ(x, given);
}

constexpr double kBarEnds[6] = {0, 0, 0, 8, 0, 0};

TEST_F(PlateBarComposite, TubeBarShellAndBulkheads) {
  SurfaceMeshArrays m;
  std::vector<double> s(40, 0.0);
  const double v[6] = {13.0, 0, 0, 0, 1.0, 0.4};  // tube of diameter 0.4
  std::copy(v, v + 6, s.begin());
  std::int32_t mesh[5] = {0, 0, 0, 0, 0};
  int ierr = 0;
  m.move(2, kBarEnds, s.data(), kMeshIdentity, mesh, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(), "");
  // The shell: 2 segments of 2 rings of 8 at radius 0.2.
  const int shell = 32, disc = 5 * 8;
  ASSERT_EQ(m.nodes(), shell + 3 * disc);
  for (int n = 1; n <= shell; ++n) {
    EXPECT_EQ(m.prop(n), 1.0);
    EXPECT_NEAR(radius_yz(m.xyz(n), MeshVec{0, 0, 0}), 0.2, 1e-12);
  }
  // Discs at x = 0, 4, 8 from radius D/40 to D/2, tributary lengths L/4,
  // L/2, L/4 stored negated.
  const double share[3] = {-2.0, -4.0, -2.0};
  for (int k = 0; k < 3; ++k) {
    double rmin = 1e9, rmax = 0.0;
    for (int n = shell + k * disc + 1; n <= shell + (k + 1) * disc; ++n) {
      EXPECT_EQ(m.prop(n), share[k]) << n;
      EXPECT_EQ(m.tag(n), k / 2.0) << n;
      EXPECT_EQ(m.xyz(n)[0], 4.0 * k) << n;
      rmin = std::min(rmin, radius_yz(m.xyz(n), MeshVec{0, 0, 0}));
      rmax = std::max(rmax, radius_yz(m.xyz(n), MeshVec{0, 0, 0}));
    }
    EXPECT_NEAR(rmin, 0.01, 1e-12);
    EXPECT_NEAR(rmax, 0.2, 1e-12);
  }
}

TEST_F(PlateBarComposite, BoxBarAndBadShape) {
  {
    SurfaceMeshArrays m;
    std::vector<double> s(40, 0.0);
    const double v[7] = {13.0, 0, 0, 0, 2.0, 1.0, 2.0};  // box height 1, width 2
    std::copy(v, v + 7, s.begin());
    std::int32_t mesh[5] = {0, 0, 0, 0, 0};
    int ierr = 0;
    m.move(2, kBarEnds, s.data(), kMeshIdentity, mesh, kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, 0);
    ASSERT_EQ(m.nodes(), 24 + 3 * 4);
    EXPECT_EQ(m.panels(), 8 + 3);
    const double share[3] = {-2.0, -4.0, -2.0};
    for (int k = 0; k < 3; ++k) {
      const int n = 24 + 4 * k + 1;
      EXPECT_EQ(m.xyz(n), (MeshVec{4.0 * k, 1.0, -0.5}));
      EXPECT_EQ(m.xyz(n + 2), (MeshVec{4.0 * k, -1.0, 0.5}));
      EXPECT_NEAR(std::fabs(m.area_vector(9 + k)[0]), 2.0, 1e-12);  // the cross plate
      for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(m.prop(n + j), share[k]);
        EXPECT_EQ(m.tag(n + j), k / 2.0);
      }
    }
  }
  SurfaceMeshArrays m;
  std::vector<double> s(40, 0.0);
  s[0] = 13.0;
  s[4] = 3.0;
  std::int32_t mesh[5] = {0, 0, 0, 0, 0};
  int ierr = 0;
  m.move(2, kBarEnds, s.data(), kMeshIdentity, mesh, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(m.nodes(), 0);
  EXPECT_EQ(printed(), "*** ERROR IN B O X  ***\n*** ERROR IN MOVEX1 ***\n");
}

// A composite of a pipe (D 1, wall 0.02) and a box (H 1, W 2), marks at
// entries 6, 7, 8: part 1 from mark 4 (its type at entry 9, its 6 values
// at 10 .. 15), part 2 from mark 12 (type at 17, 11 values at 18 .. 28).
std::vector<double> composite_record() {
  std::vector<double> s(kCompositeRecord, 0.0);
  s[0] = 14.0;
  s[4] = 2.0;
  s[5] = 4.0;
  s[6] = 12.0;
  s[7] = 25.0;
  s[8] = 1.0;    // entry 9: pipe
  s[10] = 1.0;   // G(2) the diameter
  s[11] = 0.02;  // G(3) the wall
  s[16] = 3.0;   // entry 17: box
  s[17] = 1.0;   // G(1) the height
  s[21] = 2.0;   // G(5) the width
  return s;
}

TEST_F(PlateBarComposite, CompositePartsAndTheirChecks) {
  {
    SurfaceMeshArrays m;
    std::vector<double> s = composite_record();
    std::int32_t mesh[5] = {0, 0, 0, 0, 0};
    int ierr = 0;
    m.move(6, kBarEnds, s.data(), kMeshIdentity, mesh, kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(printed(), "");
    ASSERT_EQ(m.nodes(), 32 + 24);  // a tube of two segments, a box of 3 stations of 8
    EXPECT_EQ(m.panels(), 16 + 8);
    for (int n = 1; n <= 56; ++n) {
      EXPECT_EQ(m.mastel[n - 1], 6);
      double packed = m.prop(n), value = 0.0, part = 0.0;
      CPXPAR(packed, value, part, 2);
      EXPECT_EQ(part, n <= 32 ? 1.0 : 2.0) << n;
      if (n <= 32) {
        EXPECT_EQ(value, -7.0);  // the tube leaves the entry as it was
        EXPECT_NEAR(radius_yz(m.xyz(n), MeshVec{0, 0, 0}), 0.5, 1e-12);
      } else {
        EXPECT_EQ(value, (n - 33) % 8 < 4 ? 2.0 : 3.0);  // the box's plate kind
      }
    }
  }
  struct Bad {
    std::string what;
    std::vector<std::pair<int, double>> changes;  // (index, value)
  };
  const Bad bad[] = {
      {"no parts", {{4, 0.0}}},
      {"marks out of order", {{6, 4.0}}},
      {"more than 99 values", {{5, 0.0}, {6, 102.0}}},  // 102 - 0 - 2 = 100
      {"mark past the record", {{7, 103.0}}},           // values up to entry 106
      {"composite part", {{16, 14.0}}},
  };
  for (const Bad& c : bad) {
    SurfaceMeshArrays m;
    std::vector<double> s = composite_record();
    for (const auto& [at, value] : c.changes) s[at] = value;
    std::int32_t mesh[5] = {0, 0, 0, 0, 0};
    int ierr = 0;
    m.move(6, kBarEnds, s.data(), kMeshIdentity, mesh, kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, -1) << c.what;
    const std::string out = printed();
    EXPECT_TRUE(out.ends_with("*** ERROR IN B O X  ***\n*** ERROR IN MOVEX1 ***\n"))
        << c.what << "\n" << out;
  }
}

}  // namespace
}  // namespace zanto
