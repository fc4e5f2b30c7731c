// The locally refined tube mesh.
#include "model/meshes/refined_tube_mesh.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "base/message_store.h"
#include "base/views.h"
#include "model/meshes/imperfection_offsets.h"
#include "model/meshes/member_section_record.h"
#include "model/meshes/surface_mesh.h"
#include "model/meshes/tube_meshes.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr int kRefinedAngleUnit = 66;
constexpr double kRefinedDegPerRad = 57.29583;

// (g^p - 1) / (g - 1) + rest g^p, the first sum written as 1 + g + ... +
// g^(p-1) so that it holds at g = 1 too.
double lenpla_total(double g, int p, int rest) {
  double sum = 0.0, power = 1.0;
  for (int i = 0; i < p; ++i) {
    sum += power;
    power *= g;
  }
  return sum + rest * power;
}

// Its derivative with respect to g.
double lenpla_slope(double g, int p, int rest) {
  double sum = 0.0, power = 1.0;  // power = g^(i-1)
  for (int i = 1; i < p; ++i) {
    sum += i * power;
    power *= g;
  }
  // power = g^(p-1) now (for p >= 1).
  return sum + (p >= 1 ? rest * p * power : 0.0);
}

void lenpla_fail(int lpu, int& ierr) {
  ierr = -1;
  unit_write_line(lpu, " *** error return from lenpla ");
}

// Equal division of length from x0 into n intervals (n + 1 points).
void refined_equal_division(double* table, double x0, double length, int n) {
  table[0] = x0;
  for (int i = 1; i <= n; ++i) table[i] = x0 + length * i / n;
}

}  // namespace

void lenpla(double* table, double x0, double length, int n, int nf, double q, int lpu,
            int& ierr) {
  if (ierr < 0) return;
  const int p = nf - 1;
  if (n < 2 || p >= n || q >= 1.0) {
    unit_write_line(lpu, "numbers out of range, nl=" + edit_i(n, 5) + " ns=" + edit_i(p, 5) +
                             " fsh=" + edit_f(q, 8, 4));
    lenpla_fail(lpu, ierr);
    return;
  }
  const double h = q * length / n;
  const double target = n / q;
  const int rest = n - nf + 1;
  double g = 0.0;
  if (p == 1) {
    g = (n / q - 1.0) / (n - 1);
  } else {
    g = 1.01;
    while (lenpla_total(g, p, rest) <= target) {
      g += 0.1;
      if (g > 20.0) {
        unit_write_line(lpu, "b is out of range, increase number of init. steps");
        lenpla_fail(lpu, ierr);
        return;
      }
    }
    g -= 0.1;
    while (lenpla_total(g, p, rest) <= target) g += 0.01;
    std::vector<double> iterates;
    bool converged = false;
    for (int it = 0; it < 10 && !converged; ++it) {
      const double dg = -(lenpla_total(g, p, rest) - target) / lenpla_slope(g, p, rest);
      g += dg;
      iterates.push_back(g);
      converged = std::fabs(dg) <= 0.0001 * std::fabs(g);
    }
    if (!converged) {
      unit_write_line(lpu, "more than" + edit_i(10, 4) + " iterations are necessary");
      unit_write_line(lpu, "results for the" + edit_i(10, 4) + " first iterations are:");
      for (const double v : iterates) unit_write_line(lpu, edit_e(v, 14, 6));
      lenpla_fail(lpu, ierr);
      return;
    }
  }
  table[0] = x0;
  double step = h;
  for (int i = 1; i <= n; ++i) {
    table[i] = table[i - 1] + step;
    if (i <= p) step *= g;  // the first p intervals grow
  }
  const double miss = table[n] - (x0 + length);
  if (std::fabs(miss) > 0.001 * std::fabs(length)) {
    unit_write_line(lpu, "not sufficient accuracy, dpl=" + edit_e(miss, 14, 6));
    lenpla_fail(lpu, ierr);
  }
}

void LSMesh_A1(int& nr, int& nc, int k, double band, double a, double b, std::int32_t* band_flag,
               std::int32_t* sector_flag, double* angle, double* position, int lpu, int& ierr) {
  // A negative count would place the points outside the tables.
  if (k > nc || k < 0) {
    ierr = -1;
    MSGSTB(lpu, -1, "*** ERROR IN LSMesh_A1 ***\n*** Illegal Mesh Param ***", "Store");
    return;
  }
  nc = k + 2 * ((nc - k) / 2);
  const int cap = std::max(nc, k + 1);
  std::fill(angle, angle + cap, 0.0);
  std::fill(sector_flag, sector_flag + cap, 0);

  // The sector: K equal intervals from -A/2; its points 1 .. K + 1 flagged.
  for (int i = 1; i <= k; ++i) angle[i - 1] = -a / 2.0 + (i - 1) * (a / k);
  for (int i = 1; i <= k + 1 && i <= nc; ++i) sector_flag[i - 1] = 1;

  // The rest of the circumference.
  const int n = (nc - k) / 2;
  if (a <= 259.99) {
    // Graded from the sector's edge to the opposite side (180 degrees) and
    // mirrored back; with fewer than four intervals a side no interval can
    // grow, and the side is divided equally.
    std::vector<double> div(static_cast<std::size_t>(n) + 1, 0.0);
    if (n >= 4) {
      lenpla(div.data(), a / 2.0, 180.0 - a / 2.0, n, n / 2, 0.2, lpu, ierr);
      if (ierr < 0) return;
    } else {
      refined_equal_division(div.data(), a / 2.0, 180.0 - a / 2.0, n);
    }
    for (int i = 0; i <= n && k + i < nc; ++i) angle[k + i] = div[i];
    for (int i = n - 1; i >= 1; --i) angle[k + n + (n - i)] = 360.0 - div[i];
    std::string line = "nCirc,Phi:" + edit_i(nc, 6);
    for (int i = 0; i < nc; ++i) line += edit_f(angle[i], 10, 3);
    unit_write_line(kRefinedAngleUnit, line);
    line = "MPpiLS   :";
    for (int i = 0; i < nc; ++i) line += edit_i(sector_flag[i], 2);
    unit_write_line(kRefinedAngleUnit, line);
  } else {
    // A sector this wide: the points outside it spread evenly over the rest.
    const int outside = nc - k;
    for (int i = 0; i < outside; ++i) angle[k + i] = a / 2.0 + i * (360.0 - a) / outside;
  }
  for (int i = 0; i < nc; ++i) angle[i] = (angle[i] + b) / kRefinedDegPerRad;

  // Rings: m graded intervals on each side of the band.
  const int m = std::max(nr / 2 - 1, 0);
  nr = 2 * m + 2;
  std::fill(position, position + nr, 0.0);
  std::fill(band_flag, band_flag + nr, 0);
  const double w = band / 2.0;
  std::vector<double> pts(static_cast<std::size_t>(m) + 1, 0.0);
  if (m >= 4) {
    lenpla(pts.data(), w, 0.5 - w, m, std::max(m / 2, 2), 0.4, lpu, ierr);
    if (ierr < 0) return;
  } else {
    refined_equal_division(pts.data(), w, 0.5 - w, m);
  }
  for (int i = 1; i <= m + 1; ++i) position[i - 1] = 0.5 - pts[m + 1 - i];
  for (int i = 1; i <= m + 1; ++i) position[m + i] = 0.5 + pts[i - 1];
  if (position[0] < 0.0) position[0] = 0.0;
  band_flag[m] = 1;
  band_flag[m + 1] = 1;
}

void LSMesh1(int member, int& nnode, int& npanel, const double* x, const double* section,
             const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
             std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld, int nr,
             int nc, const double* axis, double r1, double dr, int lpu, int& ierr) {
  const double len = std::sqrt(axis[0] * axis[0] + axis[1] * axis[1] + axis[2] * axis[2]);
  const double band = section[3] / len;
  const int k = nint(section[19]);
  std::vector<std::int32_t> band_flag(static_cast<std::size_t>(std::max(nr, 2)) + 2, 0);
  std::vector<std::int32_t> sector_flag(static_cast<std::size_t>(std::max(nc, k + 1)) + 2, 0);
  std::vector<double> angle(sector_flag.size(), 0.0);
  std::vector<double> position(band_flag.size(), 0.0);
  int st = 0;
  LSMesh_A1(nr, nc, k, band, section[16], section[17], band_flag.data(), sector_flag.data(),
            angle.data(), position.data(), lpu, st);
  if (st < 0) {
    ierr = st;
    return;
  }
  if (static_cast<long long>(nr) * nc > 10000) {
    ierr = -1;
    surface_mesh_too_many_nodes(lpu, " LSMesh1", 10000, nr * nc);
    return;
  }
  const bool imperfect = ImpFlag(section[0]);
  const int first = nnode;
  for (int i = 1; i <= nr; ++i) {
    const double s = position[i - 1];
    double centre[3];
    for (int c = 0; c < 3; ++c) centre[c] = x[c] + s * axis[c];
    if (imperfect) {
      IMPCOO(nint(section[10]), section[11], section[12], len, s, centre, t, lpu, ierr);
      if (ierr < 0) return;
    }
    const double r = r1 + s * dr;
    for (int j = 1; j <= nc; ++j) {
      const double phi = angle[j - 1];
      const double rp =
          imperfect ? DentRadius(phi, s, r, section[15], section[11], len) : r;
      const double y = rp * std::cos(phi), z = rp * std::sin(phi);
      double p[3];
      surface_mesh_section_point(t, centre, y, z, p);
      vrtxpr[static_cast<std::ptrdiff_t>(nnode - 1) * ld] =
          band_flag[i - 1] != 0 && sector_flag[j - 1] != 0 ? -1.0 : 0.0;
      surface_mesh_add_node(nnode, expcoo, mastel, eta, yzloc, member, p, s, y, z);
    }
  }
  surface_mesh_ring_panels(npanel, mnpcex, mpnpcx, first, nr, nc, true);
}

}  // namespace zanto
