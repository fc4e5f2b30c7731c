// The locally refined tube mesh: point angles and ring positions by hand,
// the graded division, the patch corners, and failures passed up to the
// tube mesh.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/meshes/refined_tube_mesh.h"
#include "model/meshes/surface_mesh_fixture.h"
#include "model/meshes/tube_meshes.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

constexpr double kDeg = 57.29583;  // degrees per radian of the mesh

// The refined mesh writes its angle table on unit 66: the tests give it a
// file of their own.
class RefinedTube : public TerminalTest {
 protected:
  void SetUp() override {
    path_ = std::filesystem::temp_directory_path() /
            ("zanto_refined_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt");
    OpenSpec spec;
    spec.file = path_.string();
    ASSERT_EQ(unit_open(66, spec), 0);
  }
  void TearDown() override { unit_close(66, true); }
  std::string angle_file() {
    unit_flush(66);
    std::ifstream in(path_);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }

  struct Tables {
    int nr, nc, ierr = 0;
    std::vector<std::int32_t> band, sector;
    std::vector<double> angle, position;
  };
  Tables tables(int nr, int nc, int k, double band, double a, double b) {
    Tables t;
    t.nr = nr;
    t.nc = nc;
    t.band.assign(static_cast<std::size_t>(nr) + 4, 9);
    t.sector.assign(static_cast<std::size_t>(std::max(nc, k + 1)) + 4, 9);
    t.angle.assign(t.sector.size(), 9.0);
    t.position.assign(t.band.size(), 9.0);
    LSMesh_A1(t.nr, t.nc, k, band, a, b, t.band.data(), t.sector.data(), t.angle.data(),
              t.position.data(), kUnitTerminalOut, t.ierr);
    return t;
  }

  std::filesystem::path path_;
};

TEST_F(RefinedTube, PointsAround) {
  struct Case {
    int nc_in, k;
    double a, b;
    int nc;
    std::vector<double> degrees;  // expected angles, before the turn b
  };
  // A = 90, K = 4: the sector -45 .. 22.5 and point 5 at its edge, 45.
  // NC 8: two intervals a side, equal: 45, 112.5, 180, then 360 - 112.5.
  // NC 20: eight intervals a side graded from 45 to 180 (first interval
  // 0.2 x 135 / 8 = 3.375), mirrored back.
  // A wide sector (300, K 10, NC 16): the six points left at 150 + 10 i.
  const Case cases[] = {
      {8, 4, 90, 0, 8, {-45, -22.5, 0, 22.5, 45, 112.5, 180, 247.5}},
      {9, 4, 90, 30, 8, {-45, -22.5, 0, 22.5, 45, 112.5, 180, 247.5}},
      {20, 4, 90, 0, 20, {}},
      {21, 4, 90, 0, 20, {}},
      {16, 10, 300, 0, 16, {-150, -120, -90, -60, -30, 0, 30, 60, 90, 120, 150, 160, 170, 180, 190, 200}},
  };
  for (const Case& c : cases) {
    Tables t = tables(4, c.nc_in, c.k, 0.1, c.a, c.b);
    EXPECT_EQ(t.ierr, 0);
    ASSERT_EQ(t.nc, c.nc) << c.nc_in;
    for (int i = 0; i < c.nc; ++i) EXPECT_EQ(t.sector[i], i <= c.k ? 1 : 0) << i;
    for (std::size_t i = 0; i < c.degrees.size(); ++i)
      EXPECT_NEAR(t.angle[i], (c.degrees[i] + c.b) / kDeg, 1e-12) << c.nc_in << " " << i;
    if (c.nc == 20) {
      std::vector<double> d(20);
      for (int i = 0; i < 20; ++i) d[i] = t.angle[i] * kDeg;
      EXPECT_NEAR(d[4], 45, 1e-9);
      EXPECT_NEAR(d[5], 48.375, 1e-9);
      EXPECT_NEAR(d[12], 180, 0.135);  // within lenpla's 0.001 of the length
      for (int i = 1; i < 8; ++i) EXPECT_NEAR(d[12 + i], 360 - d[12 - i], 1e-9);
      for (int i = 5; i < 12; ++i) EXPECT_GT(d[i + 1] - d[i], d[i] - d[i - 1] - 1e-9);
    }
  }
  // The table in degrees and the sector flags went to unit 66.
  const std::string file = angle_file();
  EXPECT_NE(file.find("nCirc,Phi:     8   -45.000   -22.500     0.000    22.500    45.000"
                      "   112.500   180.000   247.500\nMPpiLS   : 1 1 1 1 1 0 0 0\n"),
            std::string::npos)
      << file;
  EXPECT_EQ(printed(), "");
}

TEST_F(RefinedTube, RingPositions) {
  // Band 0.1 of the length: w = 0.05.
  // NR 10: m = 4 graded with nf = 2 by g = (4 / 0.4 - 1) / 3 = 3 from
  // h = 0.1 (0.5 - w) = 0.045: intervals h, 3h, 3h, 3h, points w, w + h,
  // w + 4h, w + 7h, w + 10h = 0.5, mirrored about mid-length.
  // NR 7: m = 2, six rings at equal spacing outside the band.
  struct Case {
    int nr_in, nr;
    std::vector<double> at;
  };
  const double h = 0.045;
  const Case cases[] = {
      {10, 10, {0, 0.5 - 0.05 - 7 * h, 0.5 - 0.05 - 4 * h, 0.5 - 0.05 - h, 0.45, 0.55,
                0.55 + h, 0.55 + 4 * h, 0.55 + 7 * h, 1.0}},
      {7, 6, {0, 0.225, 0.45, 0.55, 0.775, 1}},
      {3, 2, {0.45, 0.55}},
  };
  for (const Case& c : cases) {
    Tables t = tables(c.nr_in, 8, 4, 0.1, 90, 0);
    EXPECT_EQ(t.ierr, 0);
    ASSERT_EQ(t.nr, c.nr);
    for (int i = 0; i < c.nr; ++i) {
      EXPECT_NEAR(t.position[i], c.at[i], 1e-12) << c.nr_in << " " << i;
      EXPECT_EQ(t.band[i], i == c.nr / 2 - 1 || i == c.nr / 2 ? 1 : 0);
    }
  }
}

TEST_F(RefinedTube, GradedDivision) {
  // n = 2, nf = 2: g = 2 / q - 1 = 9; h = 0.1: points 0, 0.1, 1.
  std::vector<double> t(10, 0.0);
  int ierr = 0;
  lenpla(t.data(), 0.0, 1.0, 2, 2, 0.2, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_NEAR(t[1], 0.1, 1e-15);
  EXPECT_NEAR(t[2], 1.0, 1e-15);

  // n = 8, nf = 4, q = 0.2: g solves 1 + g + g^2 + 5 g^3 = 40, found here by
  // bisection; the intervals are h, h g, h g^2 and then h g^3.
  double lo = 1, hi = 3;
  for (int i = 0; i < 200; ++i) {
    const double g = (lo + hi) / 2;
    (1 + g + g * g + 5 * g * g * g < 40 ? lo : hi) = g;
  }
  lenpla(t.data(), 2.0, 8.0, 8, 4, 0.2, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, 0);
  const double h0 = 0.2 * 8 / 8;
  EXPECT_NEAR(t[1] - t[0], h0, 1e-12);
  EXPECT_NEAR((t[3] - t[2]) / (t[2] - t[1]), lo, 1e-4);
  EXPECT_NEAR(t[8] - t[7], t[5] - t[4], 1e-12);
  EXPECT_NEAR(t[8], 10.0, 0.008);
  EXPECT_EQ(printed(), "");

  // Failures: numbers out of range; no growing interval (nf = 1); a status
  // already negative does nothing.
  lenpla(t.data(), 0.0, 1.0, 1, 2, 0.2, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), "numbers out of range, nl=    1 ns=    1 fsh=  0.2000\n"
                       " *** error return from lenpla \n");
  ierr = 0;
  lenpla(t.data(), 0.0, 1.0, 3, 1, 0.2, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), "b is out of range, increase number of init. steps\n"
                       " *** error return from lenpla \n");
  t.assign(10, -5.0);
  lenpla(t.data(), 0.0, 1.0, 2, 2, 0.2, kUnitTerminalOut, ierr);
  EXPECT_EQ(t[0], -5.0);
  EXPECT_EQ(printed(), "");
}

TEST_F(RefinedTube, MeshWithAFinePatch) {
  // Along global x, length 10, radii 1 and 0.5; band 1.0 (w = 0.05); sector
  // 90 degrees centred at 0, four intervals in it.
  const double x[6] = {0, 0, 0, 10, 0, 0};
  std::vector<double> s(40, 0.0);
  s[0] = 1.0;
  s[1] = 1.0;
  s[2] = 0.5;
  s[3] = 1.0;
  s[16] = 90.0;
  s[19] = 4.0;
  SurfaceMeshArrays m;
  std::int32_t mesh[5] = {9, 21, 0, 0, 0};
  int ierr = 0;
  m.call(CONE, 6, x, s.data(), kMeshIdentity, mesh, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(), "     90.0000\n");  // the sector width echoed
  ASSERT_EQ(m.nodes(), 10 * 20);
  ASSERT_EQ(m.panels(), 9 * 20);
  int corners = 0;
  for (int n = 1; n <= m.nodes(); ++n) {
    const int ring = (n - 1) / 20 + 1, point = (n - 1) % 20 + 1;
    const double sx = m.tag(n);
    EXPECT_NEAR(m.xyz(n)[0], 10 * sx, 1e-12);
    const double r = 1 - 0.5 * sx;
    EXPECT_NEAR(std::hypot(m.xyz(n)[1], m.xyz(n)[2]), r, 1e-12);
    const bool corner = (ring == 5 || ring == 6) && point <= 5;
    EXPECT_EQ(m.prop(n), corner ? -1.0 : 0.0) << n;
    corners += corner;
    if (point == 1) {  // -45 degrees
      EXPECT_NEAR(m.yzloc[2 * (n - 1)], r * std::cos(-45 / kDeg), 1e-12);
      EXPECT_NEAR(m.yzloc[2 * (n - 1) + 1], r * std::sin(-45 / kDeg), 1e-12);
    }
  }
  EXPECT_EQ(corners, 10);
  EXPECT_NEAR(m.tag(81), 0.45, 1e-12);
  EXPECT_NEAR(m.tag(101), 0.55, 1e-12);
  for (int p = 1; p <= m.panels(); ++p) {
    MeshVec mid{0, 0, 0};
    for (int n : m.panel(p))
      for (int j = 0; j < 3; ++j) mid[j] += m.xyz(n)[j] / 4;
    EXPECT_GT(mesh_dot(m.area_vector(p), {0, mid[1], mid[2]}), 0.0) << p;
  }

  // The dispatcher's 8 points around: two intervals a side at equal
  // spacing, and the mesh is built.
  SurfaceMeshArrays m8;
  std::int32_t dflt[5] = {2, 8, 0, 0, 0};
  m8.call(CONE, 6, x, s.data(), kMeshIdentity, dflt, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, 0);
  ASSERT_EQ(m8.nodes(), 2 * 8);
  const double deg[8] = {-45, -22.5, 0, 22.5, 45, 112.5, 180, 247.5};
  for (int j = 0; j < 8; ++j) {
    const double rad = deg[j] / kDeg;
    EXPECT_NEAR(std::atan2(m8.yzloc[2 * j + 1], m8.yzloc[2 * j]), rad > M_PI ? rad - 2 * M_PI : rad,
                1e-12);
  }
  printed();
}

TEST_F(RefinedTube, FailuresReachTheTubeMesh) {
  const double x[6] = {0, 0, 0, 10, 0, 0};
  std::vector<double> s(40, 0.0);
  s[0] = 1.0;
  s[1] = s[2] = 1.0;
  s[3] = 1.0;
  s[16] = 90.0;
  struct Case {
    int m1, m2, k;
    std::string lines;
  };
  const Case cases[] = {
      // More intervals in the sector than points around.
      {2, 8, 9, "*** ERROR IN LSMesh_A1 ***\n*** Illegal Mesh Param ***\n"},
      // ... or a negative number of them.
      {2, 8, -3, "*** ERROR IN LSMesh_A1 ***\n*** Illegal Mesh Param ***\n"},
      // Too many nodes: 100 rings of 102 points.
      {99, 102, 4,
       "*** ERROR IN  LSMesh1***\nMax Nodes Exceeded, MXNODE & actual:     10000     10200\n"},
      // A graded division that misses its length (1154 intervals a side:
      // g close to 1 is not found to the accuracy the division needs).
      {1, 2312, 4, ""},
  };
  for (const Case& c : cases) {
    SurfaceMeshArrays m(100, 100);
    s[19] = c.k;
    std::int32_t mesh[5] = {c.m1, c.m2, 0, 0, 0};
    int ierr = 0;
    m.call(CONE, 6, x, s.data(), kMeshIdentity, mesh, kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, -1) << c.m2;
    EXPECT_EQ(m.nodes(), 0);
    const std::string out = printed();
    EXPECT_NE(out.find(c.lines + "*** ERROR IN  CONE  ***\n"), std::string::npos) << out;
    if (c.lines.empty()) {
      EXPECT_NE(out.find(" *** error return from lenpla \n*** ERROR IN  CONE  ***\n"),
                std::string::npos);
    }
  }
}

}  // namespace
}  // namespace zanto
