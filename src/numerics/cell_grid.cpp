// Regular cell grid over a box (see cell_grid.h).
#include "numerics/cell_grid.h"

#include <cmath>

namespace zanto {

namespace {

// The 1-based index along one axis, truncated toward zero; huge or undefined
// values (a degenerate box) end up outside the grid.
int cell_grid_index(double x, double lo, double hi, int n) {
  const double t = (x - lo) * n / (hi - lo);
  if (!(std::fabs(t) < 1.0e9)) return 0;
  return static_cast<int>(std::trunc(t)) + 1;
}

}  // namespace

void SI_CellIdx(const double* p, const double* box, int nx, int ny, int nz, int& cell) {
  const int i = cell_grid_index(p[0], box[0], box[3], nx);
  const int j = cell_grid_index(p[1], box[1], box[4], ny);
  const int k = cell_grid_index(p[2], box[2], box[5], nz);
  cell = 0;
  if (i >= 1 && i <= nx && j >= 1 && j <= ny && k >= 1 && k <= nz)
    cell = i + (j - 1) * nx + (k - 1) * nx * ny;
}

void Cell_IJK(int c, int nx, int ny, int& i, int& j, int& k) {
  const int layer = nx * ny;
  if (layer <= 0 || c <= 0) {
    i = j = k = 0;
    return;
  }
  k = (c - 1) / layer + 1;
  j = ((c - 1) - layer * (k - 1)) / nx + 1;
  i = c - layer * (k - 1) - nx * (j - 1);
}

void SI_CellPtr(int n, int ncell, const std::int32_t* cell, std::int32_t* ptr,
                std::int32_t* list, std::int32_t* cnt) {
  for (int c = 0; c < ncell; ++c) cnt[c] = 0;
  for (int m = 0; m < n; ++m)
    if (cell[m] >= 1 && cell[m] <= ncell) ++cnt[cell[m] - 1];
  ptr[0] = 1;
  for (int c = 0; c < ncell; ++c) {
    ptr[c + 1] = ptr[c] + cnt[c];
    cnt[c] = 0;
  }
  for (int m = 0; m < n; ++m) {
    const int c = cell[m];
    if (c < 1 || c > ncell) continue;
    list[ptr[c - 1] + cnt[c - 1] - 1] = m + 1;
    ++cnt[c - 1];
  }
}

void SI_Neighb27(int c, int nx, int ny, int nz, int& count, std::int32_t* list) {
  count = 0;
  int i = 0, j = 0, k = 0;
  Cell_IJK(c, nx, ny, i, j, k);
  if (i == 0) return;
  for (int kk = k - 1; kk <= k + 1; ++kk) {
    if (kk < 1 || kk > nz) continue;
    for (int jj = j - 1; jj <= j + 1; ++jj) {
      if (jj < 1 || jj > ny) continue;
      for (int ii = i - 1; ii <= i + 1; ++ii) {
        if (ii < 1 || ii > nx) continue;
        list[count++] = ii + (jj - 1) * nx + (kk - 1) * nx * ny;
      }
    }
  }
}

}  // namespace zanto
