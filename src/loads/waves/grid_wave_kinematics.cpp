// Grid-wave-file kinematics.
#include "loads/waves/grid_wave_kinematics.h"

#include <cmath>
#include <cstddef>

#include "base/views.h"
#include "loads/hydro/wave_pressure.h"

namespace zanto {

namespace {

// One axis of the cell search: the 1-based lower node that node_pair later expands, and the bounds
// GWF_Cell writes into the corner record.
struct AxisCell {
  int index;
  double lo, hi;
};

AxisCell axis_cell(double x, int flag, const double* a, int n) {
  // A single node has no interval, so the point is centred in a made-up one of width 2; node_pair
  // then uses node 1 for both ends.
  if (n <= 1) return {1, x - 1.0, x + 1.0};
  if (flag == 1) {
    const double x1 = a[0], xn = a[1];
    // A point exactly on the first coordinate also gets index 0, hence cell number 0, though
    // node_pair still resolves it to node 1.
    if (x <= x1) return {0, x - 1.0, x + 1.0};
    if (x >= xn) return {n, x - 1.0, x + 1.0};
    const double h = (xn - x1) / (n - 1);
    // With x1 = 0, xn = 10, n = 6 and x = 5, h is 2 and i = floor(2.5) + 1 = 3, giving bounds 4
    // and 6.
    const int i = static_cast<int>(std::floor((n - 1) * (x - x1) / (xn - x1))) + 1;
    const double lo = x1 + h * (i - 1);
    return {i, lo, lo + h};
  }
  if (x <= a[0]) return {1, a[0], a[1]};
  // Both ends of the pair become node n here, so the bounds only have to differ; x + 1 ensures
  // that.
  if (x >= a[n - 1]) return {n, a[n - 1], x + 1.0};
  // Intervals are open below and closed above: on the axis 0, 1, 4, 9 the point x = 4 gives i = 2,
  // bounds 1 and 4.
  int i = 1;
  while (i < n - 1 && !(a[i - 1] < x && x <= a[i])) ++i;
  return {i, a[i - 1], a[i]};
}

// Unlike axis_cell, this never yields 0: a point beyond either end takes the end node.
int axis_node(double x, int flag, const double* a, int n) {
  if (n <= 1) return 1;
  if (flag == 1) {
    if (x < a[0]) return 1;
    if (x > a[1]) return n;
    return nint((x - a[0]) / (a[1] - a[0]) * (n - 1)) + 1;
  }
  if (x <= a[0]) return 1;
  if (x >= a[n - 1]) return n;
  // The scan passes midpoints between neighbours, and a point exactly on a midpoint stays with the
  // lower node.
  int i = 1;
  while (i < n && x > 0.5 * (a[i - 1] + a[i])) ++i;
  return i;
}

// The node pair that brackets index i on an axis of n nodes; 0 and n
// collapse onto the boundary node.
void node_pair(int i, int n, int& a, int& b) {
  if (i <= 0) {
    a = b = 1;
  } else if (i >= n) {
    a = b = n;
  } else {
    // Here i is at most n - 1, so i + 1 is still a node of the axis.
    a = i;
    b = i + 1;
  }
}

}  // namespace

// Reorders from iy fastest to ix fastest. With nx = 3, ny = 2 and step 2, the second value (ix =
// 1, iy = 2) goes to E[6 + 0 + 3] = E[9].
int GWF_StoElev(int step, const double* values, double* E, int nx, int ny) {
  const std::ptrdiff_t base = static_cast<std::ptrdiff_t>(step - 1) * nx * ny;
  int taken = 0;
  for (int ix = 1; ix <= nx; ++ix) {
    for (int iy = 1; iy <= ny; ++iy) E[base + (ix - 1) + static_cast<std::ptrdiff_t>(iy - 1) * nx] = values[taken++];
  }
  return taken;
}

int GWF_StoKin(int step, const double* values, int nc, double* K, int nx, int ny, int nz) {
  const std::ptrdiff_t nodes = static_cast<std::ptrdiff_t>(nx) * ny * nz;
  int taken = 0;
  for (int ix = 1; ix <= nx; ++ix) {
    for (int iy = 1; iy <= ny; ++iy) {
      for (int iz = 1; iz <= nz; ++iz) {
        // The casts widen the products before multiplying, so large grids with many steps do not
        // overflow int.
        const std::ptrdiff_t node =
            (ix - 1) + static_cast<std::ptrdiff_t>(nx) * ((iy - 1) + static_cast<std::ptrdiff_t>(ny) * (iz - 1)) +
            nodes * (step - 1);
        for (int c = 0; c < nc; ++c) K[node * nc + c] = values[taken++];
      }
    }
  }
  return taken;
}

void GWF_Cell(const double* point, const int* flags, const double* ax, const double* ay,
              const double* az, int nx, int ny, int nz, int& ix, int& iy, int& iz, int& cell,
              double* rec) {
  const AxisCell cx = axis_cell(point[0], flags[0], ax, nx);
  const AxisCell cy = axis_cell(point[1], flags[1], ay, ny);
  const AxisCell cz = axis_cell(point[2], flags[2], az, nz);
  ix = cx.index, iy = cy.index, iz = cz.index;
  const bool inside = ix >= 1 && ix <= nx && iy >= 1 && iy <= ny && iz >= 1 && iz <= nz;
  cell = inside ? nx * (iy + ny * (iz - 1) - 1) + ix : 0;
  // This corner order must match kx and ky in GWF_KinAtPt and the weights in Grid_Bilin; changing
  // one alone would pair values with the wrong corners.
  const double xs[8] = {cx.lo, cx.hi, cx.hi, cx.lo, cx.lo, cx.hi, cx.hi, cx.lo};
  const double ys[8] = {cy.lo, cy.lo, cy.hi, cy.hi, cy.lo, cy.lo, cy.hi, cy.hi};
  for (int k = 0; k < 8; ++k) {
    rec[3 * k] = xs[k];
    rec[3 * k + 1] = ys[k];
    rec[3 * k + 2] = k < 4 ? cz.lo : cz.hi;
  }
}

void GWF_Kin(const double* point, const int* flags, const double* ax, const double* ay,
             const double* az, int nx, int ny, int nz, int& ix, int& iy, int& iz, int& node) {
  ix = axis_node(point[0], flags[0], ax, nx);
  iy = axis_node(point[1], flags[1], ay, ny);
  iz = axis_node(point[2], flags[2], az, nz);
  const bool inside = ix >= 1 && ix <= nx && iy >= 1 && iy <= ny && iz >= 1 && iz <= nz;
  node = inside ? ix + nx * (iy - 1) + nx * ny * (iz - 1) : 0;
}

double Grid_Bilin(const double* point, const double* rec, const double* c) {
  auto along = [](double x, double lo, double hi) {
    return hi != lo ? 2.0 * (x - lo) / (hi - lo) - 1.0 : 0.0;
  };
  // Entries 0 and 6 are the x of opposite corners of the lower face, 1 and 7 their y; each
  // coordinate is mapped to -1..1 across the cell.
  const double xi = along(point[0], rec[0], rec[6]);
  const double zeta = along(point[1], rec[1], rec[7]);
  // The weights sum to 1: xi = -0.5 and zeta = 0 give 0.375, 0.125, 0.125, 0.375.
  return 0.25 * ((1 - xi) * (1 - zeta) * c[0] + (1 + xi) * (1 - zeta) * c[1] +
                 (1 + xi) * (1 + zeta) * c[2] + (1 - xi) * (1 + zeta) * c[3]);
}

void GWF_ElevT(int i1, int i2, double r, int mode, const double* rec, const double* point,
               const double* E, int nx, int ny, int ix, int iy, double& elev) {
  auto at = [&](int x, int y) {
    const std::ptrdiff_t node = (x - 1) + static_cast<std::ptrdiff_t>(y - 1) * nx;
    const std::ptrdiff_t step = static_cast<std::ptrdiff_t>(nx) * ny;
    // r weights the later step i2, so r = 0 returns step i1 unchanged.
    return r * E[node + step * (i2 - 1)] + (1.0 - r) * E[node + step * (i1 - 1)];
  };
  if (mode == 0) {
    // No collapsing happens in this mode, so ix and iy must already lie in 1..nx and 1..ny, as
    // axis_node delivers them.
    elev = at(ix, iy);
  } else if (mode == 1) {
    int xa = 0, xb = 0, ya = 0, yb = 0;
    node_pair(ix, nx, xa, xb);
    node_pair(iy, ny, ya, yb);
    const double c[4] = {at(xa, ya), at(xb, ya), at(xb, yb), at(xa, yb)};
    elev = Grid_Bilin(point, rec, c);
  }
}

void GWF_KinAtPt(int i1, int i2, double r, int /*unused*/, const double* rec, const double* point,
                 const double* K, int nx, int ny, int nz, int ix, int iy, int iz, double* out) {
  int x[2], y[2], z[2];
  node_pair(ix, nx, x[0], x[1]);
  node_pair(iy, ny, y[0], y[1]);
  node_pair(iz, nz, z[0], z[1]);
  // Corner k in the record's order: x pair (0,1,1,0), y pair (0,0,1,1), z low then high.
  static constexpr int kx[8] = {0, 1, 1, 0, 0, 1, 1, 0};
  static constexpr int ky[8] = {0, 0, 1, 1, 0, 0, 1, 1};
  const std::ptrdiff_t nodes = static_cast<std::ptrdiff_t>(nx) * ny * nz;
  // Corners 1 and 7 are diagonally opposite, so they supply the low and high bound of each axis,
  // ordered as x, y, z pairs.
  const double box[6] = {rec[0], rec[18], rec[1], rec[19], rec[2], rec[20]};
  for (int c = 0; c < 3; ++c) {
    double v[8];
    for (int k = 0; k < 8; ++k) {
      const std::ptrdiff_t node = (x[kx[k]] - 1) +
                                  static_cast<std::ptrdiff_t>(nx) * ((y[ky[k]] - 1) +
                                  static_cast<std::ptrdiff_t>(ny) * (z[k < 4 ? 0 : 1] - 1));
      // The stride of 3 requires K to have been stored by GWF_StoKin with nc = 3.
      v[k] = r * K[3 * (node + nodes * (i2 - 1)) + c] + (1.0 - r) * K[3 * (node + nodes * (i1 - 1)) + c];
    }
    out[c] = Grid_Trilin(point, box, v);
  }
}

void SEAL11_Zero(double& elev) { elev = 0.0; }

}  // namespace zanto
