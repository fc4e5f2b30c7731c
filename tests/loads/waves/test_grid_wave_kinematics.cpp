// Grid-wave-file kinematics: axis and cell location, nearest node, the
// storage order of the time steps, and interpolation in time and space,
// which must reproduce a field linear in x, y, z and t exactly.
#include "loads/waves/grid_wave_kinematics.h"

#include <gtest/gtest.h>

#include <vector>

#include "loads/waves/grid_axis_location.h"
#include "loads/waves/wave_data_routines.h"

namespace zanto {
namespace {

TEST(GridWaveKinematics, AxisLocation) {
  const double equal[] = {0.0, 2.0, 4.0, 6.0};
  const double uneven[] = {1.0, 2.0, 5.0, 9.0};
  struct Case {
    const double* axis;
    double x;
    int i1, i2;
    double f;
  } cases[] = {
      {equal, -1.0, 1, 1, 0.5},  // below the first node
      {equal, 7.0, 4, 4, 0.5},   // above the last
      {equal, 2.0, 2, 3, 0.0},   // on a node of an axis equally spaced from 0
      {equal, 3.0, 2, 3, 0.5},
      {uneven, 3.5, 2, 3, 0.5},
      {uneven, 9.5, 4, 4, 0.5},
  };
  for (const auto& c : cases) {
    int i1 = 0, i2 = 0;
    double f = -1.0;
    GWF_Locate(c.x, c.axis, 4, i1, i2, f);
    EXPECT_EQ(i1, c.i1) << c.x;
    EXPECT_EQ(i2, c.i2) << c.x;
    EXPECT_DOUBLE_EQ(f, c.f) << c.x;
  }
}

TEST(GridWaveKinematics, CellLocation) {
  // x equally spaced (first and last only), y and z explicit.
  const int flags[3] = {1, 2, 2};
  const double ax[] = {0.0, 30.0};  // 4 nodes, h = 10
  const double ay[] = {0.0, 5.0, 10.0};
  const double az[] = {-20.0, -10.0, 0.0};
  struct Case {
    double p[3];
    int ix, iy, iz, cell;
  } cases[] = {
      {{15.0, 6.0, -5.0}, 2, 2, 2, 4 * (2 + 3 * 1 - 1) + 2},
      {{-1.0, 6.0, -5.0}, 0, 2, 2, 0},   // below an equally spaced axis: index 0, outside
      {{31.0, 6.0, -5.0}, 4, 2, 2, 4 * (2 + 3 * 1 - 1) + 4},  // above it: index n, a cell
      {{15.0, -2.0, -5.0}, 2, 1, 2, 4 * (1 + 3 * 1 - 1) + 2},  // explicit axis: end interval
      {{15.0, 12.0, 1.0}, 2, 3, 3, 4 * (3 + 3 * 2 - 1) + 2},
  };
  for (const auto& c : cases) {
    int ix = -1, iy = -1, iz = -1, cell = -1;
    double rec[24];
    GWF_Cell(c.p, flags, ax, ay, az, 4, 3, 3, ix, iy, iz, cell, rec);
    EXPECT_EQ(ix, c.ix) << c.p[0] << " " << c.p[1];
    EXPECT_EQ(iy, c.iy);
    EXPECT_EQ(iz, c.iz);
    EXPECT_EQ(cell, c.cell);
  }
  int ix, iy, iz, cell;
  double rec[24];
  const double p[3] = {15.0, 6.0, -5.0};
  GWF_Cell(p, flags, ax, ay, az, 4, 3, 3, ix, iy, iz, cell, rec);
  const double corners[24] = {10, 5, -10, 20, 5, -10, 20, 10, -10, 10, 10, -10,
                              10, 5, 0,   20, 5, 0,   20, 10, 0,   10, 10, 0};
  for (int k = 0; k < 24; ++k) EXPECT_EQ(rec[k], corners[k]) << k;
  // Outside an equally spaced axis the bounds are x -+ 1.
  const double below[3] = {-1.0, 6.0, -5.0};
  GWF_Cell(below, flags, ax, ay, az, 4, 3, 3, ix, iy, iz, cell, rec);
  EXPECT_EQ(rec[0], -2.0);
  EXPECT_EQ(rec[3], 0.0);
}

TEST(GridWaveKinematics, NearestNode) {
  const int flags[3] = {1, 2, 2};
  const double ax[] = {0.0, 30.0};
  const double ay[] = {0.0, 5.0, 10.0};
  const double az[] = {-20.0, -10.0, 0.0};
  const double p[3] = {16.0, 7.6, -14.0};
  int ix, iy, iz, node;
  GWF_Kin(p, flags, ax, ay, az, 4, 3, 3, ix, iy, iz, node);
  EXPECT_EQ(ix, 3);
  EXPECT_EQ(iy, 3);
  EXPECT_EQ(iz, 2);
  EXPECT_EQ(node, 3 + 4 * 2 + 12 * 1);
  const double far[3] = {-50.0, 50.0, 5.0};
  GWF_Kin(far, flags, ax, ay, az, 4, 3, 3, ix, iy, iz, node);
  EXPECT_EQ(ix, 1);
  EXPECT_EQ(iy, 3);
  EXPECT_EQ(iz, 3);
  EXPECT_EQ(node, 1 + 4 * 2 + 12 * 2);
}

// A grid of 3 x 2 x 2 nodes on x {0, 1, 3}, y {0, 2}, z {-4, 0} at two
// steps, filled with fields linear in x, y, z and t.
struct LinearGrid {
  static constexpr int nx = 3, ny = 2, nz = 2;
  const double xs[3] = {0.0, 1.0, 3.0}, ys[2] = {0.0, 2.0}, zs[2] = {-4.0, 0.0};
  const double times[2] = {10.0, 12.0};
  std::vector<double> E, K;
  static double eta(double x, double y, double t) { return 0.3 + 0.2 * x - 0.1 * y + 0.05 * t; }
  static double kin(int c, double x, double y, double z, double t) {
    return c + 1.0 + 0.5 * x + (c + 1) * 0.25 * y - 0.125 * z + 0.1 * t;
  }
  LinearGrid() : E(nx * ny * 2), K(3 * nx * ny * nz * 2) {
    for (int s = 1; s <= 2; ++s) {
      std::vector<double> ev, kv;
      for (int ix = 0; ix < nx; ++ix) {
        for (int iy = 0; iy < ny; ++iy) {
          ev.push_back(eta(xs[ix], ys[iy], times[s - 1]));
          for (int iz = 0; iz < nz; ++iz) {
            for (int c = 0; c < 3; ++c) kv.push_back(kin(c, xs[ix], ys[iy], zs[iz], times[s - 1]));
          }
        }
      }
      EXPECT_EQ(GWF_StoElev(s, ev.data(), E.data(), nx, ny), nx * ny);
      EXPECT_EQ(GWF_StoKin(s, kv.data(), 3, K.data(), nx, ny, nz), 3 * nx * ny * nz);
    }
  }
};

TEST(GridWaveKinematics, StorageOrder) {
  LinearGrid g;
  // E(ix, iy, step) with ix fastest; K(c, ix, iy, iz, step), c fastest.
  EXPECT_EQ(g.E[1 + 3 * 1 + 6 * 1], LinearGrid::eta(1.0, 2.0, 12.0));
  EXPECT_EQ(g.K[2 + 3 * (2 + 3 * (1 + 2 * 1))], LinearGrid::kin(2, 3.0, 2.0, 0.0, 10.0));
}

TEST(GridWaveKinematics, InterpolationReproducesALinearField) {
  LinearGrid g;
  const int flags[3] = {2, 2, 2};
  const double r = 0.25, t = 10.0 + r * 2.0;
  const double points[][3] = {{0.4, 0.5, -1.0}, {2.2, 1.9, -3.5}, {1.0, 0.0, -4.0}};
  for (const auto& p : points) {
    int ix, iy, iz, cell;
    double rec[24];
    GWF_Cell(p, flags, g.xs, g.ys, g.zs, 3, 2, 2, ix, iy, iz, cell, rec);
    ASSERT_GT(cell, 0);
    double eta = -99.0;
    GWF_ElevT(1, 2, r, 1, rec, p, g.E.data(), 3, 2, ix, iy, eta);
    EXPECT_NEAR(eta, LinearGrid::eta(p[0], p[1], t), 1e-12);
    double out[3], tim[3];
    GWF_KinAtPt(1, 2, r, 0, rec, p, g.K.data(), 3, 2, 2, ix, iy, iz, out);
    GWF_TimInt(1, 2, r, 1, rec, p, g.K.data(), 3, 2, 2, ix, iy, iz, tim);
    for (int c = 0; c < 3; ++c) {
      EXPECT_NEAR(out[c], LinearGrid::kin(c, p[0], p[1], p[2], t), 1e-12);
      EXPECT_EQ(tim[c], out[c]);
    }
  }
  // Kind 0: the node itself in time; another kind leaves the result alone.
  double node[3], untouched[3] = {7, 7, 7};
  GWF_TimInt(1, 2, r, 0, nullptr, nullptr, g.K.data(), 3, 2, 2, 3, 2, 1, node);
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(node[c], LinearGrid::kin(c, 3.0, 2.0, -4.0, t), 1e-12);
  GWF_TimInt(1, 2, r, 2, nullptr, nullptr, g.K.data(), 3, 2, 2, 3, 2, 1, untouched);
  EXPECT_EQ(untouched[0], 7.0);
  double eta0 = 0.0;
  GWF_ElevT(1, 2, r, 0, nullptr, nullptr, g.E.data(), 3, 2, 2, 1, eta0);
  EXPECT_NEAR(eta0, LinearGrid::eta(1.0, 0.0, t), 1e-12);
}

TEST(GridWaveKinematics, OutsideTheGridTheBoundaryValuesHold) {
  LinearGrid g;
  const int flags[3] = {2, 2, 2};
  // Beyond the last x node the pair collapses onto node nx: the values are
  // those of the boundary plane x = 3, whatever the distance.
  for (double x : {3.5, 40.0}) {
    const double p[3] = {x, 1.0, -2.0};
    int ix, iy, iz, cell;
    double rec[24];
    GWF_Cell(p, flags, g.xs, g.ys, g.zs, 3, 2, 2, ix, iy, iz, cell, rec);
    EXPECT_EQ(ix, 3);
    double eta = 0.0, out[3];
    GWF_ElevT(1, 2, 0.0, 1, rec, p, g.E.data(), 3, 2, ix, iy, eta);
    EXPECT_NEAR(eta, LinearGrid::eta(3.0, 1.0, 10.0), 1e-12);
    GWF_KinAtPt(1, 2, 0.0, 0, rec, p, g.K.data(), 3, 2, 2, ix, iy, iz, out);
    EXPECT_NEAR(out[0], LinearGrid::kin(0, 3.0, 1.0, -2.0, 10.0), 1e-12);
  }
  double eta = 5.0;
  SEAL11_Zero(eta);
  EXPECT_EQ(eta, 0.0);
}

}  // namespace
}  // namespace zanto
