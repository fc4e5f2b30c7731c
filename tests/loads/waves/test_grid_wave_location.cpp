// Grid wave files of load types 9 and 12 and the visualisation grid of type
// 11: where a point lies in the grid in space and time, the elevation there,
// the outside flag, and the time interpolation of node kinematics.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "loads/waves/sea_surface_elevation.h"
#include "loads/waves/wave_data_routines.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

constexpr int kGridLpu = kUnitTerminalOut;

// A 3 x 3 x 2 grid of 3 time steps in a wave record (no amplitude curve, so
// the special data start at word o = 9). Grid axes are the global axes
// shifted to the origin (10, 20, -30); x nodes 0, 2, 4, y nodes 0, 1, 2, z
// nodes 0, 30. The elevation of node (x, y) at step s is
// 1 + 0.1 x + 0.2 y + s, linear in both, so any interpolation must give it
// back exactly.
struct GridRecord {
  static constexpr int o = 9, h = 20, times = 50, ax = 60, ay = 65, az = 70, elev = 80, velo = 110;
  std::vector<double> w = std::vector<double>(9 + 300, 0.0);
  double& word(int i) { return w[i - 1]; }
  double& header(int n) { return word(o + h - 1 + n); }

  explicit GridRecord(int type = 9, int code = 0) {
    word(1) = type;
    word(o) = 300;
    word(o + 2) = h;
    word(o + 6) = elev;
    word(o + 7) = velo;
    word(o + 10) = times;
    word(o + 11) = ax, word(o + 12) = ay, word(o + 13) = az;
    header(1) = 0.0, header(2) = 2.0;
    const double box[6] = {10, 20, -30, 14, 22, 0};
    for (int c = 0; c < 6; ++c) header(3 + c) = box[c];
    for (int c = 0; c < 9; ++c) header(10 + c) = (c % 4 == 0) ? 1.0 : 0.0;
    header(19) = 10, header(20) = 20, header(21) = -30;
    header(22) = 3, header(23) = 3, header(24) = 3, header(25) = 2;
    header(26) = code;
    const double t[3] = {0.0, 1.0, 2.0};
    for (int s = 0; s < 3; ++s) word(o + times + s) = t[s];
    const double x[3] = {0, 2, 4}, y[3] = {0, 1, 2}, z[2] = {0, 30};
    for (int c = 0; c < 3; ++c) word(o + ax + c) = x[c], word(o + ay + c) = y[c];
    for (int c = 0; c < 2; ++c) word(o + az + c) = z[c];
    for (int s = 0; s < 3; ++s)
      for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) word(o + elev + i + 3 * j + 9 * s) = elevation(x[i], y[j], s);
  }
  static double elevation(double x, double y, double s) { return 1 + 0.1 * x + 0.2 * y + s; }
};

struct Location {
  int inside = -1, nt = 0, nx = 0, ny = 0, nz = 0, node = 0, i = 0, j = 0, k = 0, i1 = 0, i2 = 0;
  double r = -1.0, trans[12] = {}, corners[24] = {}, local[3] = {};
  int st = 0;
};

Location grid_locate_at(GridRecord& g, double t, double x, double y, double z, int mode = 1,
                        int routine = 0) {
  Location l;
  const double p[4] = {x, y, z, 9.81};
  if (routine == 12 || (routine == 0 && g.word(1) == 12)) {
    Load12b(t, g.w.data(), p, l.inside, l.nt, l.nx, l.ny, l.nz, l.node, l.i, l.j, l.k, l.i1, l.i2,
            l.r, mode, l.trans, l.corners, l.local, kGridLpu, l.st);
  } else {
    Load09b(t, g.w.data(), p, l.inside, l.nt, l.nx, l.ny, l.nz, l.node, l.i, l.j, l.k, l.i1, l.i2,
            l.r, mode, l.trans, l.corners, l.local, kGridLpu, l.st);
  }
  return l;
}

class GridWaveLocation : public TerminalTest {};

TEST_F(GridWaveLocation, BoundsAreInclusiveInSpaceAndTime) {
  struct Case {
    double t, x, y, z;
    bool inside;
  };
  const Case cases[] = {
      {0.5, 12, 21, -10, true},   // interior
      {0.0, 12, 21, -10, true},   // first time
      {2.0, 12, 21, -10, true},   // last time
      {0.5, 10, 20, -30, true},   // corner of the box
      {0.5, 14, 22, 0, true},     // opposite corner
      {2.01, 12, 21, -10, false}, // after the last time
      {-0.01, 12, 21, -10, false},
      {0.5, 14.01, 21, -10, false},
      {0.5, 12, 21, 0.01, false},
  };
  for (int type : {9, 12}) {
    for (const Case& c : cases) {
      GridRecord g(type);
      const Location l = grid_locate_at(g, c.t, c.x, c.y, c.z);
      EXPECT_EQ(l.st, 0);
      EXPECT_EQ(l.inside, c.inside ? 1 : 0) << type << " t " << c.t << " x " << c.x;
      EXPECT_EQ(g.header(27), c.inside ? 0.0 : 1.0) << "outside flag";
      if (c.inside) {
        EXPECT_DOUBLE_EQ(l.local[0], c.x - 10);
        EXPECT_DOUBLE_EQ(l.local[2], c.z + 30);
      }
    }
  }
}

TEST_F(GridWaveLocation, ElevationIsLinearInTimeAndOverTheCell) {
  GridRecord g9(9), g12(12);
  const double p[4] = {12.7, 21.3, -5, 9.81};
  // t = 1.25: a quarter of the way from step 2 (s = 1) to step 3 (s = 2).
  const double want = GridRecord::elevation(2.7, 1.3, 1.25);
  int st = 0;
  EXPECT_NEAR(SEAL09(1.25, g9.w.data(), p, kGridLpu, st), want, 1e-12);
  EXPECT_NEAR(SEAL12(1.25, g12.w.data(), p, kGridLpu, st), want, 1e-12);
  // The sea-level dispatcher reaches the grid elevation of both types.
  EXPECT_NEAR(SEALEV(1.25, g9.w.data(), p, kGridLpu, st), want, 1e-12);
  EXPECT_NEAR(SEALEV(1.25, g12.w.data(), p, kGridLpu, st), want, 1e-12);
  EXPECT_EQ(st, 0);
}

TEST_F(GridWaveLocation, TimeShiftAndGapDecideTheTimeTable) {
  int st = 0;
  const double p[4] = {12, 21, -5, 9.81};
  {
    // The shift moves the analysis time past the table: elevation 0, flag set.
    GridRecord g;
    g.header(9) = 1.5;
    EXPECT_EQ(SEAL09(1.0, g.w.data(), p, kGridLpu, st), 0.0);
    EXPECT_EQ(g.header(27), 1.0);
    // Within the table after the shift: t + 1.5 = 1.5, half way through the second interval.
    GridRecord g2;
    g2.header(9) = 1.5;
    g2.header(2) = 3.0;
    EXPECT_NEAR(SEAL09(0.0, g2.w.data(), p, kGridLpu, st), GridRecord::elevation(2, 1, 1.5),
                1e-12);
  }
  {
    // Steps at 0, 1 and 3 s with a largest gap of 1.5 s: a time in the 2 s
    // gap is outside, one in the 1 s interval is inside.
    GridRecord g;
    g.header(2) = 3.0;
    g.word(GridRecord::o + GridRecord::times + 2) = 3.0;
    g.header(28) = 1.5;
    EXPECT_EQ(grid_locate_at(g, 2.0, 12, 21, -5).inside, 0);
    EXPECT_EQ(g.header(27), 1.0);
    GridRecord h = g;
    h.header(27) = 0.0;
    const Location l = grid_locate_at(h, 0.5, 12, 21, -5);
    EXPECT_EQ(l.inside, 1);
    EXPECT_EQ(l.i1, 1);
    EXPECT_EQ(l.i2, 2);
    EXPECT_DOUBLE_EQ(l.r, 0.5);
    // No limit (1e-10 or less): the gap is accepted.
    h.header(28) = 1e-10;
    EXPECT_EQ(grid_locate_at(h, 2.0, 12, 21, -5).inside, 1);
  }
  EXPECT_EQ(st, 0);
}

TEST_F(GridWaveLocation, AxisCodeSaysHowManyWordsEachAxisTableHolds) {
  // x table 0, 2, 4: code 111 reads it as first 0 and last 2, code 0 as the
  // three nodes up to 4. A point at local x = 3 is only inside with code 0.
  for (int code : {0, 111, 11}) {
    GridRecord g(9, code);
    if (code != 0) {
      // Equally spaced axes hold first and last only: y 0..2, z 0..30.
      g.word(GridRecord::o + GridRecord::ay + 1) = 2.0;
      g.word(GridRecord::o + GridRecord::az + 1) = 30.0;
    }
    const Location l = grid_locate_at(g, 0.5, 13, 21, -5, 0);
    EXPECT_EQ(l.inside, code == 111 ? 0 : 1) << code;
  }
  // With code 0 the nearest node of local (3.2, 0.9, 29) is (3, 2, 2).
  GridRecord g(9, 0);
  const Location l = grid_locate_at(g, 0.5, 13.2, 20.9, -1, 0);
  EXPECT_EQ(l.i, 3);
  EXPECT_EQ(l.j, 2);
  EXPECT_EQ(l.k, 2);
  EXPECT_EQ(l.node, 3 + 3 * 1 + 9 * 1);
}

TEST_F(GridWaveLocation, RotatedGridTakesThePointIntoGridAxes) {
  // Grid x along global y, grid y along global -x: R rows (0 1 0), (-1 0 0),
  // (0 0 1), kept column-major. Origin (10, 20, -30).
  GridRecord g;
  const double R[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
  for (int c = 0; c < 9; ++c) g.header(10 + c) = R[c];
  // Global box holding grid x 0..4 (global y 20..24) and grid y 0..2
  // (global x 8..10).
  const double box[6] = {8, 20, -30, 10, 24, 0};
  for (int c = 0; c < 6; ++c) g.header(3 + c) = box[c];
  const Location l = grid_locate_at(g, 0.5, 9.5, 23, -10);
  EXPECT_EQ(l.inside, 1);
  EXPECT_DOUBLE_EQ(l.local[0], 3.0);
  EXPECT_DOUBLE_EQ(l.local[1], 0.5);
  EXPECT_DOUBLE_EQ(l.local[2], 20.0);
  int st = 0;
  const double p[4] = {9.5, 23, -10, 9.81};
  EXPECT_NEAR(SEAL09(0.5, g.w.data(), p, kGridLpu, st), GridRecord::elevation(3, 0.5, 0.5), 1e-12);
}

TEST_F(GridWaveLocation, WrongLoadTypeIsRefusedWithTheRoutineName) {
  struct Case {
    int type;  // the record's type
    bool binary;
    const char* line;
  };
  const Case cases[] = {{12, false, "*** ERROR IN Load09b ***"},
                        {9, true, "*** ERROR IN Load12b ***"}};
  for (const Case& c : cases) {
    GridRecord g(c.type);
    const Location l = grid_locate_at(g, 0.5, 12, 21, -5, 1, c.binary ? 12 : 9);
    EXPECT_EQ(l.st, -1);
    EXPECT_EQ(l.inside, 0);
    const std::string out = printed();
    EXPECT_NE(out.find(c.line), std::string::npos) << out;
    EXPECT_NE(out.find("Illegal Load Type      :"), std::string::npos);
  }
  GridRecord g(12);
  int st = 0;
  const double p[4] = {12, 21, -5, 9.81};
  EXPECT_EQ(SEAL09(0.5, g.w.data(), p, kGridLpu, st), 0.0);
  EXPECT_EQ(st, -1);
  EXPECT_NE(printed().find("*** ERROR IN SEAL09 ***"), std::string::npos);
}

TEST_F(GridWaveLocation, VisualisationGridIsAlwaysInsideWithNoKinematics) {
  // Type 11: transformation block at word o + 30, a shift of 5 along x.
  std::vector<double> w(60, 0.0);
  w[0] = 11;
  const int o = 9;
  w[o + 3 - 1] = 30;
  const double block[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 5, 0, 0};
  for (int c = 0; c < 12; ++c) w[o + 30 - 1 + c] = block[c];
  const double p[4] = {1e6, -3, 2, 9.81};
  int inside = 0, st = 0;
  double trans[12], local[3];
  Load11b(0.0, w.data(), p, inside, trans, local, kGridLpu, st);
  EXPECT_EQ(inside, 1);
  EXPECT_DOUBLE_EQ(local[0], 1e6 - 5);
  double fraction = 7, second = 7, vel[3] = {7, 7, 7}, acc[3] = {7, 7, 7};
  Load11_Kin(0.0, local, w.data() + o, fraction, vel, acc, second, kGridLpu, st);
  EXPECT_EQ(fraction, 0.0);
  EXPECT_EQ(second, 0.0);
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(vel[c], 0.0);
    EXPECT_EQ(acc[c], 0.0);
  }
  EXPECT_EQ(st, 0);
}

TEST(GridTimeInterpolation, NodeKindIsLinearInTimeAndOtherKindsLeaveTheResult) {
  // V(3, 3, 3, 2, 3): component c of node (i, j, k) at step s is
  // c + 10 i + 100 j + 1000 k + 10000 s.
  const int nx = 3, ny = 3, nz = 2;
  std::vector<double> V(3 * nx * ny * nz * 3);
  for (int s = 1; s <= 3; ++s)
    for (int k = 1; k <= nz; ++k)
      for (int j = 1; j <= ny; ++j)
        for (int i = 1; i <= nx; ++i)
          for (int c = 1; c <= 3; ++c)
            V[(c - 1) + 3 * ((i - 1) + nx * ((j - 1) + ny * ((k - 1) + nz * (s - 1))))] =
                c + 10 * i + 100 * j + 1000 * k + 10000 * s;
  double result[3] = {-1, -1, -1};
  const double corners[24] = {}, local[3] = {};
  GWF_TimInt(2, 3, 0.25, 0, corners, local, V.data(), nx, ny, nz, 3, 2, 1, result);
  for (int c = 1; c <= 3; ++c) EXPECT_DOUBLE_EQ(result[c - 1], c + 30 + 200 + 1000 + 22500.0);
  double kept[3] = {4, 5, 6};
  GWF_TimInt(2, 3, 0.25, 2, corners, local, V.data(), nx, ny, nz, 3, 2, 1, kept);
  EXPECT_EQ(kept[0], 4.0);
  EXPECT_EQ(kept[1], 5.0);
  EXPECT_EQ(kept[2], 6.0);
}

}  // namespace
}  // namespace zanto
