// Tubular member meshes: the default segments, given ring positions, the
// three-part mesh, imperfection and dent, and their limits. Geometry is
// checked against hand values: ring polygons against the regular polygon of
// their radius, panel normals against the radial direction.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "model/meshes/surface_mesh_fixture.h"
#include "model/meshes/tube_meshes.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

constexpr double kTwoPi = 6.28318;  // the generators' value

// A member along global x from (0, 0, 0) to (10, 0, 0) with the identity as
// its local system, radii r1 at end 1 and r2 at end 2.
std::vector<double> tube_record(double kind, double r1, double r2) {
  std::vector<double> s(40, 0.0);
  s[0] = kind;
  s[1] = r1;
  s[2] = r2;
  s[3] = 0.02;
  return s;
}
constexpr double kTubeEnds[6] = {0, 0, 0, 10, 0, 0};

// Shoelace area of the nc points of the ring that starts at node `first`,
// from their local (y, z).
double ring_area(const SurfaceMeshArrays& m, int first, int nc) {
  double a = 0.0;
  for (int i = 0; i < nc; ++i) {
    const int p = first + i - 1, q = first + (i + 1) % nc - 1;
    a += m.yzloc[2 * p] * m.yzloc[2 * q + 1] - m.yzloc[2 * q] * m.yzloc[2 * p + 1];
  }
  return a / 2.0;
}

// Checks every ring of nc points: one tag, one axial place, the area of the
// regular nc-gon of the radius a + b x, and panels facing away from the axis.
void expect_rings(const SurfaceMeshArrays& m, int nc, double r1, double r2) {
  ASSERT_EQ(m.nodes() % nc, 0);
  for (int first = 1; first <= m.nodes(); first += nc) {
    const double xr = m.xyz(first)[0];
    const double r = r1 + (r2 - r1) * xr / 10.0;
    for (int i = 0; i < nc; ++i) {
      EXPECT_EQ(m.tag(first + i), m.tag(first));
      EXPECT_NEAR(m.xyz(first + i)[0], xr, 1e-12);
    }
    // The regular nc-gon, 1/2 nc r^2 sin(2 pi / nc), to the generators' 2 pi
    // of 6.28318: nc - 1 sectors of 6.28318 / nc and a last one closing the
    // circle.
    const double a = kTwoPi / nc;
    const double closing = 2 * M_PI - (nc - 1) * a;
    const double polygon = 0.5 * r * r * ((nc - 1) * std::sin(a) + std::sin(closing));
    EXPECT_NEAR(ring_area(m, first, nc), polygon, 1e-12) << "ring at " << xr;
    EXPECT_NEAR(polygon, 0.5 * nc * r * r * std::sin(2 * M_PI / nc), 1e-9 * nc);
  }
  for (int p = 1; p <= m.panels(); ++p) {
    MeshVec mid{0, 0, 0};
    for (int n : m.panel(p))
      for (int j = 0; j < 3; ++j) mid[j] += m.xyz(n)[j] / 4;
    EXPECT_GT(mesh_dot(m.area_vector(p), {0, mid[1], mid[2]}), 0.0) << p;
  }
}

std::vector<double> ring_tags(const SurfaceMeshArrays& m, int nc) {
  std::vector<double> tags;
  for (int first = 1; first <= m.nodes(); first += nc) tags.push_back(m.tag(first));
  return tags;
}

class TubeMeshes : public TerminalTest {};

TEST_F(TubeMeshes, DefaultSegments) {
  struct Case {
    int m1, m2;
    int nc;
    std::vector<double> tags;
  };
  const Case cases[] = {
      {2, 8, 8, {0, 0.499, 0.501, 1}},             // dispatcher defaults
      {1, 8, 8, {0, 1}},                           // one segment of two rings
      {0, 8, 8, {0, 0.499, 0.501, 1}},             // one ring is taken as three
      {5, 12, 12, {0, 0.25, 0.499, 0.501, 0.75, 1}},  // two segments of three rings
      {2, 5, 8, {0, 0.499, 0.501, 1}},             // at least 8 around
  };
  for (const Case& c : cases) {
    for (const double r2 : {1.0, 0.5}) {
      SurfaceMeshArrays m;
      const std::vector<double> s = tube_record(1.0, 1.0, r2);
      std::int32_t mesh[5] = {c.m1, c.m2, 0, 0, 0};
      int ierr = 0;
      m.call(CONE, 21, kTubeEnds, s.data(), kMeshIdentity, mesh, kUnitTerminalOut, ierr);
      EXPECT_EQ(ierr, 0);
      const int rings = static_cast<int>(c.tags.size());
      ASSERT_EQ(m.nodes(), rings * c.nc) << c.m1;
      // Segments are not joined: rows = rings less one per segment.
      const int segments = rings == 2 ? 1 : 2;
      EXPECT_EQ(m.panels(), (rings - segments) * c.nc);
      const std::vector<double> tags = ring_tags(m, c.nc);
      for (int k = 0; k < rings; ++k) EXPECT_NEAR(tags[k], c.tags[k], 1e-15) << c.m1 << " " << k;
      expect_rings(m, c.nc, 1.0, r2);
      for (int n = 1; n <= m.nodes(); ++n) {
        EXPECT_EQ(m.mastel[n - 1], 21);
        EXPECT_EQ(m.prop(n), -7.0);  // not written
      }
    }
  }
  // The two rings at mid-length of the default lie at one place, and the
  // straight tube's panels add up to nc chords times the length.
  SurfaceMeshArrays m;
  const std::vector<double> s = tube_record(1.0, 1.0, 1.0);
  std::int32_t mesh[5] = {2, 8, 0, 0, 0};
  int ierr = 0;
  m.call(CONE, 21, kTubeEnds, s.data(), kMeshIdentity, mesh, kUnitTerminalOut, ierr);
  for (int i = 1; i <= 8; ++i) {
    EXPECT_EQ(m.xyz(8 + i)[0], 5.0);
    EXPECT_EQ(m.xyz(16 + i)[0], 5.0);
  }
  double total = 0.0;
  for (int p = 1; p <= m.panels(); ++p) total += m.area(p);
  // Seven chords 2 r sin(a / 2) of a = 6.28318 / 8 and the closing one.
  const double a = kTwoPi / 8;
  const double chords = 7 * 2 * std::sin(a / 2) + 2 * std::sin((2 * M_PI - 7 * a) / 2);
  EXPECT_NEAR(total, chords * 10, 1e-12);
  EXPECT_EQ(printed(), "");
}

TEST_F(TubeMeshes, ImperfectionAndDent) {
  // Kind 1.1 with zero amplitude and zero dent is kind 1.
  SurfaceMeshArrays plain, flagged;
  std::vector<double> s = tube_record(1.0, 1.0, 1.0);
  std::int32_t mesh[5] = {5, 12, 0, 0, 0};
  int ierr = 0;
  plain.call(CONE, 1, kTubeEnds, s.data(), kMeshIdentity, mesh, kUnitTerminalOut, ierr);
  s[0] = 1.1;
  s[10] = 0;
  s[11] = 180;
  flagged.call(CONE, 1, kTubeEnds, s.data(), kMeshIdentity, mesh, kUnitTerminalOut, ierr);
  EXPECT_EQ(plain.expcoo, flagged.expcoo);
  EXPECT_EQ(plain.mnpcex, flagged.mnpcex);

  // A bow (shape 0) of amplitude 0.001 L towards local +z (180 degrees)
  // moves each ring centre by 0.001 * 10 * sin(pi s) along z.
  SurfaceMeshArrays bowed;
  s[12] = 0.001;
  bowed.call(CONE, 1, kTubeEnds, s.data(), kMeshIdentity, mesh, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, 0);
  for (int n = 1; n <= bowed.nodes(); ++n) {
    const double w = 0.01 * std::sin(3.14159 * bowed.tag(n));
    EXPECT_NEAR(bowed.xyz(n)[2] - plain.xyz(n)[2], w, 1e-12) << n;
    EXPECT_NEAR(bowed.xyz(n)[1], plain.xyz(n)[1], 1e-12);
  }

  // A deep dent (d = 0.6 on r = 1, centred a quarter turn beyond the
  // direction 0: at local +z) flattens the point at +z of the mid rings to
  // close to the held radius 0.1; points on the other side keep r = 1.
  SurfaceMeshArrays dented;
  s[12] = 0.0;
  s[11] = 0.0;
  s[15] = 0.6;
  std::int32_t m8[5] = {2, 8, 0, 0, 0};
  dented.call(CONE, 1, kTubeEnds, s.data(), kMeshIdentity, m8, kUnitTerminalOut, ierr);
  // Ring 2 (tag 0.499), point 3 at phi = 2 x 6.28318 / 8: h = min(2 w, L/2)
  // = 2.4, e = 2.4 - 0.001 x 10, f = e / h; r = 1 - (1 - 0.1 / cos(delta)) f.
  const double phi = 2 * kTwoPi / 8;
  const double delta = std::fabs(phi - 1.57079625);
  const double f = (2.4 - 0.01) / 2.4;
  const double r = 1 - (1 - 0.1 / std::cos(delta)) * f;
  EXPECT_NEAR(std::hypot(dented.yzloc[2 * 10], dented.yzloc[2 * 10 + 1]), r, 1e-12);
  EXPECT_NEAR(dented.xyz(11)[2], r, 1e-9);
  EXPECT_NEAR(std::hypot(dented.yzloc[2 * 14], dented.yzloc[2 * 14 + 1]), 1.0, 1e-15);  // -z
  EXPECT_NEAR(std::hypot(dented.yzloc[2 * 2], dented.yzloc[2 * 2 + 1]), 1.0, 1e-15);    // end ring
}

TEST(DentRadius, FlattenedFace) {
  const double centre = 1.57079625;  // direction 0: a quarter turn beyond
  struct Case {
    double phi, s, r, d, angle, l, expected;
  };
  // r = 1, d = 0.1: w = 0.2, rf = 0.8, half-angle of the flat face
  // arccos(0.8) / 2 = 0.3218; h = min(0.4, L/2).
  const Case cases[] = {
      {centre, 0.5, 1, 0.6, 0, 10, 0.1},                  // rf held at 0.1 r
      {centre, 0.5, 1, 0.6, 90, 10, 1.0},                 // dent turned away
      {centre + 1.5707963, 0.5, 1, 0.6, 90, 10, 0.1},     // ... and back to the point
      {centre, 0.5, 1, 0.000009, 0, 10, 1.0},             // too shallow
      {centre + 0.1, 0.5, 1, 0.1, 0, 10, 0.8 / std::cos(0.1)},
      {centre + 0.1, 0.51, 1, 0.1, 0, 10, 1 - (1 - 0.8 / std::cos(0.1)) * 0.75},
      {centre + 0.1, 0.54, 1, 0.1, 0, 10, 1.0},           // beyond the half-length
      {centre + 0.33, 0.5, 1, 0.1, 0, 10, 1.0},           // beside the flat face
      {centre, 0.5, 2, 0.1, 0, 0.4, 2 * 0.8},             // h = L/2 = 0.2
  };
  for (const Case& c : cases)
    EXPECT_NEAR(DentRadius(c.phi, c.s, c.r, c.d, c.angle, c.l), c.expected, 1e-6)
        << c.phi << " " << c.s << " " << c.d << " " << c.angle;
}

TEST_F(TubeMeshes, RingsAtGivenPositions) {
  SurfaceMeshArrays m;
  std::vector<double> s = tube_record(1.0, 1.0, 0.5);
  const double at[4] = {0, 0.2, 0.7, 1};
  for (int j = 0; j < 4; ++j) s[20 + j] = at[j];
  std::int32_t mesh[5] = {3, 5, 0, 0, -99};  // M2 = 5 is taken as it is
  int ierr = 0;
  m.call(CONE, 2, kTubeEnds, s.data(), kMeshIdentity, mesh, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, 0);
  ASSERT_EQ(m.nodes(), 20);
  ASSERT_EQ(m.panels(), 15);
  for (int j = 1; j <= 4; ++j) {
    for (int p = 1; p <= 5; ++p) {
      const int n = (j - 1) * 5 + p;
      EXPECT_EQ(m.tag(n), at[j - 1]);
      EXPECT_NEAR(m.xyz(n)[0], 10 * at[j - 1], 1e-12);
      EXPECT_NEAR(m.prop(n), (1000.0 * p + j) / 1e6, 1e-15);  // packed (0, m, j)
    }
  }
  expect_rings(m, 5, 1.0, 0.5);

  // Without given positions the rings are spread evenly; one ring is taken
  // as three.
  SurfaceMeshArrays even;
  std::vector<double> e = tube_record(1.0, 1.0, 1.0);
  std::int32_t one[5] = {0, 6, 0, 0, -99};
  even.call(CONE, 2, kTubeEnds, e.data(), kMeshIdentity, one, kUnitTerminalOut, ierr);
  EXPECT_EQ(ring_tags(even, 6), (std::vector<double>{0, 0.5, 1}));
  // One ring at a given position is one ring.
  SurfaceMeshArrays single;
  std::vector<double> given = tube_record(1.0, 1.0, 1.0);
  given[20] = 0.4;
  given[21] = 0.6;
  single.call(CONE, 2, kTubeEnds, given.data(), kMeshIdentity, one, kUnitTerminalOut, ierr);
  EXPECT_EQ(ring_tags(single, 6), (std::vector<double>{0.4}));
  EXPECT_EQ(single.panels(), 0);

  // 2000 nodes pass, 2001 do not.
  SurfaceMeshArrays over(2100, 2100);
  std::int32_t big[5] = {2000, 1, 0, 0, -99};
  over.call(CONE, 2, kTubeEnds, e.data(), kMeshIdentity, big, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(over.nodes(), 0);
  EXPECT_EQ(printed(),
            "*** ERROR IN Cone_IP        ***\n*** Max Nodes Exceeded      ***\n"
            "*** ERROR IN  CONE  ***\n");
  SurfaceMeshArrays full(2100, 2100);
  big[0] = 1999;
  ierr = 0;
  full.call(CONE, 2, kTubeEnds, e.data(), kMeshIdentity, big, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(full.nodes(), 2000);
}

TEST_F(TubeMeshes, ThreeParts) {
  SurfaceMeshArrays m;
  std::vector<double> s = tube_record(1.0, 1.0, 0.6);
  s[16] = 0.25;
  s[17] = 0.75;
  std::int32_t mesh[5] = {12, 12, 0, 0, 0};  // NR 13: K1 = nint(2.5) = 3, K2 = 5
  int ierr = 0;
  m.call(CONE, 8, kTubeEnds, s.data(), kMeshIdentity, mesh, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, 0);
  // M1 = 2, 5, 5: 2 + 4 + 4 rows; rings 4 + 6 + 6 less the two shared.
  ASSERT_EQ(m.panels(), 10 * 12);
  ASSERT_EQ(m.nodes(), 14 * 12);
  const std::vector<double> tags = ring_tags(m, 12);
  const std::vector<double> expected = {0,    0.499 * 0.25, 0.501 * 0.25, 0.25,
                                        0.25 + 0.25 * 0.5,    0.25 + 0.499 * 0.5,
                                        0.25 + 0.501 * 0.5,   0.25 + 0.75 * 0.5, 0.75,
                                        0.75 + 0.25 * 0.25,   0.75 + 0.499 * 0.25,
                                        0.75 + 0.501 * 0.25,  0.75 + 0.75 * 0.25, 1.0};
  ASSERT_EQ(tags.size(), expected.size());
  const int part[14] = {1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3};
  // The rings' places (the tags 0.499 and 0.501 mark the mid-length of a part).
  const double place[14] = {0, 1.25, 1.25, 2.5, 3.75, 5, 5, 6.25, 7.5, 8.125, 8.75, 8.75, 9.375, 10};
  for (std::size_t k = 0; k < tags.size(); ++k) {
    EXPECT_NEAR(tags[k], expected[k], 1e-12) << k;
    const int first = static_cast<int>(k) * 12 + 1;
    EXPECT_NEAR(m.xyz(first)[0], place[k], 1e-12) << k;
    for (int i = 0; i < 12; ++i) EXPECT_EQ(m.prop(first + i), part[k]) << k;
  }
  // Straight at R1 up to a, the cone between, straight at R2 after b.
  for (std::size_t k = 0; k < tags.size(); ++k) {
    const double x = place[k];
    const double r = x <= 2.5 ? 1.0 : x >= 7.5 ? 0.6 : 1.0 + (x - 2.5) / 5.0 * (0.6 - 1.0);
    EXPECT_NEAR(std::hypot(m.yzloc[24 * k], m.yzloc[24 * k + 1]), r, 1e-12) << k;
  }
  // The parts share their boundary rings: panels of part 1 end on the nodes
  // of part 2's first ring.
  EXPECT_EQ(m.panel(24), (std::vector<int>{36, 25, 37, 48}));
  EXPECT_EQ(printed(), "");

  // The dispatcher's 8 points around are too few.
  SurfaceMeshArrays few;
  std::int32_t m8[5] = {12, 8, 0, 0, 0};
  ierr = 0;
  few.call(CONE, 8, kTubeEnds, s.data(), kMeshIdentity, m8, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(few.nodes(), 0);
  EXPECT_EQ(printed(), "*** ERROR IN Cone_3Part     ***\n*** ERROR IN  CONE  ***\n");
  // Fewer than three rings.
  ierr = 0;
  Cone_3Part(8, few.nnode, few.npanel, kTubeEnds, s.data(), kMeshIdentity, few.mnpcex.data(),
             few.mpnpcx.data(), few.expcoo.data(), few.mastel.data(), few.eta.data(),
             few.yzloc.data(), few.vrtxpr.data(), 1, 2, 12, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), "*** ERROR IN Cone_3Part     ***\n");
}

TEST_F(TubeMeshes, SegmentNodeLimit) {
  SurfaceMeshArrays m(10, 10);
  const std::vector<double> s = tube_record(1.0, 1.0, 1.0);
  const double step[3] = {10, 0, 0};
  int ierr = 0;
  SUBCON(1, m.nnode, m.npanel, kTubeEnds, s.data(), kMeshIdentity, m.mnpcex.data(),
         m.mpnpcx.data(), m.expcoo.data(), m.mastel.data(), m.eta.data(), m.yzloc.data(), 250001,
         1, 1, 1, step, 1.0, 0.0, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(m.nodes(), 0);
  EXPECT_EQ(printed(),
            "*** ERROR IN  SUBCON***\nMax Nodes Exceeded, MXNODE & actual:    250000    250001\n");
  // Through the tube mesh the status becomes -1 with its own line.
  std::int32_t mesh[5] = {1, 125001, 0, 0, 0};
  ierr = 0;
  m.call(CONE, 1, kTubeEnds, s.data(), kMeshIdentity, mesh, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(),
            "*** ERROR IN  SUBCON***\nMax Nodes Exceeded, MXNODE & actual:    250000    250002\n"
            "*** ERROR IN  CONE  ***\n");
}

}  // namespace
}  // namespace zanto
