// Cross-section integration points: positions and areas of the pipe,
// I-profile, box and general-section generators, through Beam3D_Int.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "elements/beam/fibre/section_points.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using SectionPoints = TerminalTest;

struct PointSums {
  double a = 0, ay = 0, az = 0, ayy = 0, azz = 0, a_y = 0, a_z = 0;
};

PointSums section_points_sums(const std::vector<double>& p, int nip) {
  PointSums s;
  for (int i = 0; i < nip; ++i) {
    const double y = p[3 * i], z = p[3 * i + 1], a = p[3 * i + 2];
    s.a += a;
    s.ay += a * y;
    s.az += a * z;
    s.ayy += a * y * y;
    s.azz += a * z * z;
    s.a_y += a * std::fabs(y);
    s.a_z += a * std::fabs(z);
  }
  return s;
}

struct Generated {
  int nis = -99, nip = -99, ierr = 0;
  std::vector<double> points = std::vector<double>(3 * 64, 0.0);
};

Generated section_points_of(std::vector<std::int32_t> w, std::vector<double> g, int t,
                            std::vector<double> p = std::vector<double>(6, 0.0)) {
  Generated r;
  g.resize(20, 0.0);
  Beam3D_Int(w.data(), g.data(), p.data(), t, r.nis, r.nip, r.points.data(), 6, r.ierr);
  return r;
}

TEST_F(SectionPoints, PipeDefaultsFromTheTopAt45Degrees) {
  const double d = 1.0, t = 0.05;
  const Generated r = section_points_of({0, 0, 0}, {0.0, d, t}, 1);
  EXPECT_EQ(r.nis, 3);
  ASSERT_EQ(r.nip, 8);
  const double radius = (d - t) / 2.0;
  const double area = M_PI / 4.0 * (d * d - (d - 2 * t) * (d - 2 * t));
  for (int i = 0; i < 8; ++i) {
    const double angle = i * M_PI / 4.0;
    EXPECT_NEAR(r.points[3 * i], radius * std::sin(angle), 1e-9) << i;
    EXPECT_NEAR(r.points[3 * i + 1], radius * std::cos(angle), 1e-9) << i;
  }
  EXPECT_EQ(r.points[0], 0.0);
  const PointSums s = section_points_sums(r.points, r.nip);
  EXPECT_NEAR(s.a, area, 1e-6 * area);
  // The angle step is 2 pi to ten digits.
  EXPECT_NEAR(s.ay, 0.0, 1e-10);
  EXPECT_NEAR(s.az, 0.0, 1e-10);
}

// I-profiles and boxes: the points are measured from the centroid and the
// areas add up to the section's; equal flanges put the centroid at H/2.
TEST_F(SectionPoints, ProfilesAboutTheirCentroid) {
  struct Case {
    const char* what;
    int t;
    std::vector<std::int32_t> w;
    std::vector<double> g;
    int nip;
    double area;
  };
  const Case cases[] = {
      {"I equal flanges", 2, {0, 0, 0}, {0.6, 0.01, 0.3, 0.02, 0.3, 0.02}, 9,
       2 * 0.3 * 0.02 + 0.56 * 0.01},
      {"I unequal flanges", 2, {2, 4, 5}, {0.6, 0.01, 0.4, 0.03, 0.2, 0.02}, 14,
       0.4 * 0.03 + 0.2 * 0.02 + 0.55 * 0.01},
      {"box", 3, {0, 0, 0}, {0.5, 0.01, 0.02, 0.03, 0.4}, 12,
       0.4 * 0.02 + 0.4 * 0.03 + 2 * 0.45 * 0.01},
      {"box one point a flange", 3, {0, 2, 1}, {0.5, 0.01, 0.02, 0.02, 0.4}, 6,
       2 * 0.4 * 0.02 + 2 * 0.46 * 0.01},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Generated r = section_points_of(c.w, c.g, c.t);
    ASSERT_EQ(r.nip, c.nip);
    const PointSums s = section_points_sums(r.points, r.nip);
    EXPECT_NEAR(s.a, c.area, 1e-14);
    EXPECT_NEAR(s.ay, 0.0, 1e-15);
    EXPECT_NEAR(s.az, 0.0, 1e-15);
  }
  // Equal flanges: the upper flange at H/2 - tt/2, the lower at its mirror.
  const Generated i = section_points_of({0, 0, 0}, {0.6, 0.01, 0.3, 0.02, 0.3, 0.02}, 2);
  EXPECT_NEAR(i.points[1], 0.29, 1e-15);
  EXPECT_NEAR(i.points[3 * 3 + 1], -0.29, 1e-15);
  EXPECT_NEAR(i.points[0], 0.1, 1e-15);  // the first point at the flange's +y end
  // A box with one point per flange puts it on the z axis; the webs at
  // +-(B - tw)/2.
  const Generated b = section_points_of({0, 2, 1}, {0.5, 0.01, 0.02, 0.02, 0.4}, 3);
  EXPECT_EQ(b.points[0], 0.0);
  EXPECT_EQ(b.points[3], 0.0);
  EXPECT_NEAR(b.points[6], 0.195, 1e-15);
  EXPECT_NEAR(b.points[12], -0.195, 1e-15);
}

// General section: corners at the plastic distances when those agree with
// the second-moment distances within 3 %, else at the latter; five points
// whatever the record asks.
TEST_F(SectionPoints, GeneralSectionDistances) {
  struct Case {
    const char* what;
    double a, iy, iz, wy, wz;
    double y, z, corner;
  };
  // Corners of area 1 at (+-1, +-2) and a centre of 2: A 6, Iy 16, Iz 4,
  // Wy 8, Wz 4.
  const Case cases[] = {
      {"consistent", 6, 16, 4, 8, 4, 1.0, 2.0, 1.0},
      {"plastic 2 % off", 6, 16, 4, 8, 4.08, 1.02, 2.0, 1.0},
      {"plastic 10 % off", 6, 16, 4, 8, 4.4, 1.0, 2.0, 1.0},
      {"centre would be negative", 3, 16, 4, 8, 4, 0.0, 0.0, 3.0 / 4.01},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Generated r = section_points_of({0, 7, 0}, {}, 4, {c.a, 1.0, c.iy, c.iz, c.wy, c.wz});
    ASSERT_EQ(r.nip, 5);
    const PointSums s = section_points_sums(r.points, 5);
    EXPECT_NEAR(s.a, c.a, 1e-14);
    EXPECT_NEAR(r.points[2], c.corner, 1e-14);
    EXPECT_NEAR(r.points[14], c.a - 4 * c.corner, 1e-14);
    if (c.y > 0) {
      EXPECT_NEAR(r.points[0], c.y, 1e-14);
      EXPECT_NEAR(r.points[1], c.z, 1e-14);
    }
    EXPECT_NEAR(s.ay, 0.0, 1e-14);
    EXPECT_NEAR(s.az, 0.0, 1e-14);
  }
  // The corner signs: (+,+), (+,-), (-,-), (-,+), then the centre.
  const Generated r = section_points_of({0, 0, 0}, {}, 4, {6, 1, 16, 4, 8, 4});
  const double signs[5][2] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}, {0, 0}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(r.points[3 * i], signs[i][0]);
    EXPECT_EQ(r.points[3 * i + 1], 2 * signs[i][1]);
  }
}

// The section measures come back: second moments with the second-moment
// distances, plastic moduli (and Iy) with the plastic distances.
TEST_F(SectionPoints, GeneralSectionReproducesItsMeasures) {
  const double a = 0.02, iy = 4e-4, iz = 1e-4;
  {
    const double wy = 2.6e-3, wz = 0.9e-3;  // not plastic-consistent
    const Generated r = section_points_of({0, 0, 0}, {}, 4, {a, 1, iy, iz, wy, wz});
    const PointSums s = section_points_sums(r.points, 5);
    EXPECT_NEAR(s.azz, iy, 1e-15);
    EXPECT_NEAR(s.ayy, iz, 1e-15);
  }
  {
    const double wy = 2.6e-3, corner = wy * wy / (4 * iy);
    const double wz = 2 * corner * 2 * std::sqrt(iz / (4 * corner)) * 1.01;  // 1 % off
    const Generated r = section_points_of({0, 0, 0}, {}, 4, {a, 1, iy, iz, wy, wz});
    const PointSums s = section_points_sums(r.points, 5);
    EXPECT_NEAR(s.a_z, wy, 1e-15);
    EXPECT_NEAR(s.a_y, wz, 1e-15);
    EXPECT_NEAR(s.azz, iy, 1e-15);
  }
}

TEST_F(SectionPoints, StationCountAndUnsupportedTypes) {
  EXPECT_EQ(section_points_of({-4, 0, 0}, {0.0, 1.0, 0.1}, 1).nis, -4);
  EXPECT_EQ(section_points_of({5, 12, 0}, {0.0, 1.0, 0.1}, 1).nip, 12);
  EXPECT_EQ(printed(), "");
  for (int t : {6, 13, 0}) {
    const Generated r = section_points_of({0, 0, 0}, {1.0, 1.0, 0.1}, t);
    EXPECT_EQ(r.ierr, -1) << t;
    EXPECT_EQ(printed(), "*** ERROR IN Beam3D_Int ***\n");
  }
}

TEST_F(SectionPoints, LSectionAreas) {
  // Flange extents 0.1 and 0.2 (the larger on the +y side), leg 0.3 long,
  // flange 0.01 and leg 0.02 thick.
  std::vector<double> g = {0.1, 0.2, 0, 0, 0.3, 0.01, 0.02, 0, 0.05, 0.02};
  const Generated r = section_points_of({0, 0, 0}, g, 5);
  ASSERT_EQ(r.nip, 6);
  const PointSums s = section_points_sums(r.points, r.nip);
  EXPECT_NEAR(s.a, 0.21 * 0.01 + 0.3 * 0.02, 1e-15);
  EXPECT_NEAR(r.points[3 * 3], 0.05 + 0.01, 1e-15);  // leg at c + tleg / 2
}

}  // namespace
}  // namespace zanto
