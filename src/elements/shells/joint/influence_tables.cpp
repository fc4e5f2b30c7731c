// Influence tables of the cylindrical chord wall and their interpolation
// (see influence_tables.h).
#include "elements/shells/joint/influence_tables.h"

#include <cmath>
#include <cstddef>

#include "base/error_reporter.h"

namespace zanto {

namespace {

const InfluenceTables* g_installed_tables = nullptr;

// The angle beyond which a pair's angular distance is folded back, and the
// full turn it is folded from: the tables' own constants, not pi and 2 pi.
constexpr double kFoldAngle = 3.1415;
constexpr double kFullTurn = 6.283;

// The cell (lower index, 1-based, at most n - 1) and weight of coordinate
// v on a geometric grid whose point p is step (ratio^(p - 1 + shift) - 1) /
// (ratio - 1): the D/T grid has shift 1 (its first point is step itself),
// the distance and angle grids shift 0 (their first point is 0).
struct Cell {
  int index;
  double weight;
};
Cell grid_cell(double v, double low, double high, double step, double ratio, int shift, int n) {
  if (v <= low) return {1, 0.0};
  if (v >= high) return {n - 1, 1.0};
  const double a = step / (ratio - 1.0);
  int index = static_cast<int>(std::log(v / a + 1.0) / std::log(ratio)) + 1 - shift;
  // The truncated logarithm can reach the last point near the top of the
  // grid (or fall below the first by rounding): the cell stays inside.
  if (index > n - 1) index = n - 1;
  if (index < 1) index = 1;
  const double lower = a * (std::pow(ratio, index - 1 + shift) - 1.0);
  const double upper = a * (std::pow(ratio, index + shift) - 1.0);
  return {index, (v - lower) / (upper - lower)};
}

// The folded angle and its sign for a pair's signed angular distance.
void fold_angle(double dphi, double& phi, double& sign) {
  const double mag = std::abs(dphi);
  phi = mag > kFoldAngle ? kFullTurn - mag : mag;
  sign = (dphi > kFoldAngle || (dphi < 0.0 && mag < kFoldAngle)) ? -1.0 : 1.0;
}

}  // namespace

const InfluenceTables* influence_tables() { return g_installed_tables; }

void install_influence_tables(const InfluenceTables* tables) { g_installed_tables = tables; }

void report_no_influence_tables(int lpu) {
  ZANERR("THSHEL", -201, 0, 0, 0.0, 0.0,
         "joint influence tables are not available in this build", 0, lpu);
}

double INTPOL(const int* dims, const float* grid, const float* table, double x, double phi,
              double dt) {
  const int n1 = dims[0], n2 = dims[1], n3 = dims[2];
  auto g = [&](int k) { return static_cast<double>(grid[k - 1]); };
  const Cell cd = grid_cell(dt, g(5), g(2), g(5), g(6), 1, n1);
  const Cell cx = grid_cell(x, 0.0, g(3), g(7), g(8), 0, n2);
  const Cell cp = grid_cell(phi, 0.0, g(4), g(9), g(10), 0, n3);
  auto t = [&](int i, int j, int k) {
    return static_cast<double>(
        table[static_cast<std::ptrdiff_t>(k - 1) * n1 * n2 + static_cast<std::ptrdiff_t>(j - 1) * n1 +
              (i - 1)]);
  };
  const int j = cx.index, k = cp.index;
  const double wx = cx.weight, wp = cp.weight;
  auto face = [&](int i) {
    return (1.0 - wx) * (1.0 - wp) * t(i, j, k) + wx * (1.0 - wp) * t(i, j + 1, k) +
           wx * wp * t(i, j + 1, k + 1) + (1.0 - wx) * wp * t(i, j, k + 1);
  };
  return (1.0 - cd.weight) * face(cd.index) + cd.weight * face(cd.index + 1);
}

void TABRAD(const int* dims, const float* grid, const float* ta, const float* tb, double dt,
            double dx, double dphi, double& a, double& b) {
  double phi = 0.0, sign = 1.0;
  fold_angle(dphi, phi, sign);
  const double x = std::abs(dx);
  a = INTPOL(dims, grid, ta, x, phi, dt);
  b = sign * INTPOL(dims, grid, tb, x, phi, dt);
}

double TABQPT(const int* dims, const float* grid, const float* tq, double dt, double dx,
              double dphi) {
  double phi = 0.0, sign = 1.0;
  fold_angle(dphi, phi, sign);
  return INTPOL(dims, grid, tq, std::abs(dx), phi, dt);
}

void TABRMX(const InfluenceTables& tables, int n, double dt, const double* x, const double* phi,
            double* r1, double* r2) {
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      double a = 0.0, b = 0.0;
      TABRAD(kInfluenceDims.data(), kInfluenceGrid.data(), tables.a.data(), tables.b.data(), dt,
             x[j] - x[i], phi[j] - phi[i], a, b);
      r1[j + static_cast<std::ptrdiff_t>(i) * n] = a;
      r2[j + static_cast<std::ptrdiff_t>(i) * n] = b;
    }
}

void TABQMX(const InfluenceTables& tables, int n, double dt, const double* x, const double* phi,
            double* q1) {
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      q1[j + static_cast<std::ptrdiff_t>(i) * n] =
          TABQPT(kInfluenceDims.data(), kInfluenceGrid.data(), tables.q.data(), dt, x[j] - x[i],
                 phi[j] - phi[i]);
}

}  // namespace zanto
