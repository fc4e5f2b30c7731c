// Interpolation of the chord-wall influence tables on synthetic tables:
// cells and weights, exact reproduction of a trilinear function, the clamps
// at the grid edges, and the folding of signed distances and angles.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "elements/shells/joint/influence_tables.h"

namespace zanto {
namespace {

// Grid points from the descriptor, as the tables are laid out: D/T point i
// (1..8) DTmin (rDT^i - 1)/(rDT - 1); X point j (1..20) sX (rX^(j-1) -
// 1)/(rX - 1); angle point k (1..15) likewise.
double grid_dt(int i) {
  const double r = double(kInfluenceGrid[5]);
  return double(kInfluenceGrid[4]) * (std::pow(r, i) - 1) / (r - 1);
}
double grid_x(int j) {
  const double r = double(kInfluenceGrid[7]);
  return double(kInfluenceGrid[6]) * (std::pow(r, j - 1) - 1) / (r - 1);
}
double grid_phi(int k) {
  const double r = double(kInfluenceGrid[9]);
  return double(kInfluenceGrid[8]) * (std::pow(r, k - 1) - 1) / (r - 1);
}

using Fill = std::function<double(int, int, int)>;
std::unique_ptr<InfluenceTables> tables_of(const Fill& fa, const Fill& fb, const Fill& fq) {
  auto t = std::make_unique<InfluenceTables>();
  for (int k = 1; k <= 15; ++k)
    for (int j = 1; j <= 20; ++j)
      for (int i = 1; i <= 8; ++i) {
        const int p = (k - 1) * 160 + (j - 1) * 8 + (i - 1);
        t->a[p] = float(fa(i, j, k));
        t->b[p] = float(fb(i, j, k));
        t->q[p] = float(fq(i, j, k));
      }
  return t;
}

double intpol(const std::array<float, kInfluenceValues>& table, double x, double phi, double dt) {
  return INTPOL(kInfluenceDims.data(), kInfluenceGrid.data(), table.data(), x, phi, dt);
}

// A function that trilinear interpolation reproduces exactly.
double trilinear(double dt, double x, double phi) {
  return 3.0 + 0.02 * dt - 1.5 * x + 0.7 * phi + 0.01 * dt * x * phi;
}

TEST(JointInfluenceTables, QueryFallsInItsCellWithItsWeights) {
  // Tables holding their own indices show the cell and weight of each axis;
  // a table that is 1 at the far corner of the cell only, their product.
  auto t = tables_of([](int i, int, int) { return i; }, [](int, int j, int) { return j; },
                     [](int i, int j, int k) { return i == 3 && j == 6 && k == 5 ? 1.0 : 0.0; });
  auto k_table = tables_of([](int, int, int k) { return k; }, [](int, int, int) { return 0; },
                           [](int, int, int) { return 0; });
  // D/T 30 between 22 and 36.4: (30 - 22)/14.4; X 0.5 and phi 0.4 likewise.
  const double wd = 8.0 / 14.4;
  const double wx = (0.5 - grid_x(5)) / (grid_x(6) - grid_x(5));
  const double wp = (0.4 - grid_phi(4)) / (grid_phi(5) - grid_phi(4));
  EXPECT_NEAR(wd, 0.5556, 5e-5);
  EXPECT_NEAR(wx, 0.3244, 5e-5);
  EXPECT_NEAR(wp, 0.1906, 5e-5);
  EXPECT_NEAR(intpol(t->a, 0.5, 0.4, 30), 2 + wd, 1e-6);
  EXPECT_NEAR(intpol(t->b, 0.5, 0.4, 30), 5 + wx, 1e-6);
  EXPECT_NEAR(intpol(k_table->a, 0.5, 0.4, 30), 4 + wp, 1e-6);
  EXPECT_NEAR(intpol(t->q, 0.5, 0.4, 30), wd * wx * wp, 1e-6);
}

TEST(JointInfluenceTables, TrilinearFunctionIsReproducedInsideAndClampedOutside) {
  auto t = tables_of([](int i, int j, int k) { return trilinear(grid_dt(i), grid_x(j), grid_phi(k)); },
                     [](int, int, int) { return 0; }, [](int, int, int) { return 0; });
  const double dt_last = grid_dt(8), x_last = grid_x(20), phi_last = grid_phi(15);
  struct Case {
    const char* what;
    double x, phi, dt;       // query
    double ex, ephi, edt;    // where the function is to be taken
  };
  const Case cases[] = {
      {"inside", 0.5, 0.4, 30, 0.5, 0.4, 30},
      {"another cell", 2.7, 1.9, 111.0, 2.7, 1.9, 111.0},
      {"on a grid point", grid_x(7), grid_phi(3), grid_dt(4), grid_x(7), grid_phi(3), grid_dt(4)},
      {"D/T at the first point", 0.5, 0.4, 10, 0.5, 0.4, grid_dt(1)},
      {"D/T below the grid", 0.5, 0.4, 9, 0.5, 0.4, grid_dt(1)},
      {"D/T above the grid", 0.5, 0.4, 200, 0.5, 0.4, dt_last},
      {"X at the last point", 5, 0.4, 30, x_last, 0.4, 30},
      {"X beyond the grid", 7, 0.4, 30, x_last, 0.4, 30},
      {"X zero", 0, 0.4, 30, 0, 0.4, 30},
      {"angle between 3.14 and pi", 0.5, 3.1416, 30, 0.5, phi_last, 30},
      {"just below the top of every axis", 4.99999, 3.13999, 164.99, 4.99999, 3.13999, 164.99},
  };
  for (const Case& c : cases) {
    const double want = trilinear(c.edt, c.ex, c.ephi);
    EXPECT_NEAR(intpol(t->a, c.x, c.phi, c.dt), want, 1e-6 * std::abs(want) + 1e-6) << c.what;
  }
}

TEST(JointInfluenceTables, PairsFoldDistanceAndAngleWithTheSignRule) {
  // A = phi, B = 1 + X, Q = 2 phi: the folded angle, the distance and the
  // sign come back directly.
  auto t = tables_of([](int, int, int k) { return grid_phi(k); },
                     [](int, int j, int) { return 1.0 + grid_x(j); },
                     [](int, int, int k) { return 2.0 * grid_phi(k); });
  struct Case {
    double dx, dphi, phi, sign;
  };
  const Case cases[] = {
      {0.3, 3.2, 6.283 - 3.2, -1}, {-0.3, -3.2, 6.283 - 3.2, 1}, {0.3, -0.5, 0.5, -1},
      {-0.3, 0.5, 0.5, 1},         {0.3, 3.1415, 3.1415, 1},     {0.3, -3.1415, 3.1415, 1},
      {0.3, 0.0, 0.0, 1},
  };
  for (const Case& c : cases) {
    double a = 0, b = 0;
    TABRAD(kInfluenceDims.data(), kInfluenceGrid.data(), t->a.data(), t->b.data(), 30, c.dx,
           c.dphi, a, b);
    const double phi = std::min(c.phi, grid_phi(15));
    EXPECT_NEAR(a, phi, 1e-6) << c.dphi;
    EXPECT_NEAR(b, c.sign * 1.3, 1e-6) << c.dphi;
    EXPECT_NEAR(TABQPT(kInfluenceDims.data(), kInfluenceGrid.data(), t->q.data(), 30, c.dx,
                       c.dphi),
                2 * phi, 1e-6)
        << c.dphi;
  }
  // Over all pairs: column i is the load point, row j the response point;
  // the diagonal is the value at zero distance and angle.
  const double x[3] = {0.0, 0.3, -0.2}, p[3] = {0.1, -0.4, 3.4};
  double r1[9], r2[9], q1[9];
  TABRMX(*t, 3, 30, x, p, r1, r2);
  TABQMX(*t, 3, 30, x, p, q1);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      double a = 0, b = 0;
      TABRAD(kInfluenceDims.data(), kInfluenceGrid.data(), t->a.data(), t->b.data(), 30,
             x[j] - x[i], p[j] - p[i], a, b);
      EXPECT_EQ(r1[j + 3 * i], a);
      EXPECT_EQ(r2[j + 3 * i], b);
    }
  EXPECT_NEAR(r1[0], 0.0, 1e-12);
  EXPECT_NEAR(r2[4], 1.0, 1e-6);
  // Response 2 from load 1: dx 0.3, dphi -0.5.
  EXPECT_NEAR(r1[1], 0.5, 1e-6);
  EXPECT_NEAR(r2[1], -1.3, 1e-6);
  EXPECT_NEAR(q1[1], 1.0, 1e-6);
}

TEST(JointInfluenceTables, NoTablesUntilInstalled) {
  EXPECT_EQ(influence_tables(), nullptr);
  InfluenceTables t;
  install_influence_tables(&t);
  EXPECT_EQ(influence_tables(), &t);
  install_influence_tables(nullptr);
  EXPECT_EQ(influence_tables(), nullptr);
}

}  // namespace
}  // namespace zanto
