#include "numerics/dependency_coefficients.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "base/views.h"

namespace zanto {

namespace {

constexpr double kNoOffset = sp(1e-20);

using Row12 = std::array<double, 12>;

const double* node_point(const double* tcoord, int node) {
  return tcoord + 3 * static_cast<std::ptrdiff_t>(node - 1);
}

// The offset (words 8, 3, 4) of an eccentricity entry, 0 for none.
std::array<double, 3> offset(const double* ecc, int entry) {
  if (entry <= 0) return {0.0, 0.0, 0.0};
  const double* e = ecc + 9 * static_cast<std::ptrdiff_t>(entry - 1);
  return {e[7], e[2], e[3]};
}

}  // namespace

void LIDPFC(const std::int32_t* mpmceq, const std::int32_t* mtceq, const std::int32_t* nboun,
            const std::int32_t* melecc, const std::int32_t* mnpc, const double* tcoord,
            const double* ecc, const double*, const double* trot, double* ttcc,
            const std::int32_t*, const std::int32_t* mpmnpc, int nldp, int nmmceq, int& ierr) {
  ierr = 0;
  int c = 0;
  for (int i = 1; i <= nldp; ++i) {
    const std::int32_t* dep = mtceq + 8 * static_cast<std::ptrdiff_t>(i - 1);
    const int slave = dep[0], e = dep[1];
    const std::int32_t* flags = dep + 2;
    const int first = mpmnpc[e - 1];
    const int na = mnpc[first - 1];
    const int nb = mpmnpc[e] - first >= 2 ? mnpc[first] : 0;
    const double* t = trot + 9 * static_cast<std::ptrdiff_t>(e - 1);
    const auto row = [t](int r, int j) { return t[(r - 1) + 3 * (j - 1)]; };

    // 1. The slave's offset from node A in the element axes.
    const double* xs = node_point(tcoord, slave);
    const double* xa = node_point(tcoord, na);
    const double d[3] = {xs[0] - xa[0], xs[1] - xa[1], xs[2] - xa[2]};
    const double dl = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    double local[3] = {0.0, 0.0, 0.0};
    if (dl > kNoOffset) {
      for (int r = 1; r <= 3; ++r) {
        double dot = 0.0;
        for (int j = 1; j <= 3; ++j) dot += row(r, j) * d[j - 1] / dl;
        local[r - 1] = dl * dot;
      }
    }
    const double y = local[1], z = local[2];

    // 2. Position along the element.
    const std::array<double, 3> ea = offset(ecc, melecc[first - 1]);
    const std::array<double, 3> eb = nb != 0 ? offset(ecc, melecc[first]) : std::array<double, 3>{};
    double tpos = 0.0;
    if (nb != 0) {
      const double* xb = node_point(tcoord, nb);
      double s = 0.0;
      for (int k = 0; k < 3; ++k) {
        const double v = (xb[k] + eb[k]) - (xa[k] + ea[k]);
        s += v * v;
      }
      const double le = std::sqrt(s);
      if (le == 0.0) {
        ierr = -1;
        return;
      }
      tpos = local[0] / le;
    }

    // 3. The interpolation operator, 6 x 12.
    std::array<Row12, 6> p{};
    for (int k = 0; k < 6; ++k) p[k][k] = 1.0 - tpos, p[k][6 + k] = tpos;
    if (flags[1] == 1) p[1][3] = -z * (1.0 - tpos), p[1][9] = -tpos * z;
    if (flags[2] == 1) p[2][3] = y * (1.0 - tpos), p[2][9] = tpos * y;

    // 4. Master dofs into the element axes, then the eccentric ends.
    for (Row12& r : p) {
      const Row12 o = r;
      for (int b = 0; b < 4; ++b) {
        for (int j = 1; j <= 3; ++j) {
          double s = 0.0;
          for (int m = 1; m <= 3; ++m) s += o[3 * b + m - 1] * row(m, j);
          r[3 * b + j - 1] = s;
        }
      }
    }
    const int ecc_a = melecc[first - 1];
    const int ecc_b = nb != 0 ? melecc[first] : 0;
    if (ecc_a > 0 || ecc_b > 0) {
      for (Row12& r : p) {
        const Row12 o = r;
        const auto add = [&](int entry, int base) {
          if (entry <= 0) return;
          const double* g = ecc + 9 * static_cast<std::ptrdiff_t>(entry - 1);
          // Columns base+3..base+5 gain the translations' rows times G.
          for (int j = 0; j < 3; ++j) {
            double s = 0.0;
            for (int m = 0; m < 3; ++m) s += o[base + m] * g[m + 3 * j];
            r[base + 3 + j] += s;
          }
        };
        add(ecc_a, 0);
        add(ecc_b, 6);
      }
    }

    // 5. The coefficients of the flagged slave dofs.
    for (int k = 1; k <= 6; ++k) {
      if (flags[k - 1] == 0) continue;
      ++c;
      int pos = mpmceq[c - 1];
      if (pos < 1 || pos > nmmceq) {
        ierr = -1;
        return;
      }
      ttcc[pos - 1] = 0.0;
      for (int end = 0; end < (nb != 0 ? 2 : 1); ++end) {
        const int node = end == 0 ? na : nb;
        for (int j = 1; j <= 6; ++j) {
          const int code = nboun[6 * static_cast<std::ptrdiff_t>(node - 1) + j - 1];
          if (code == 1 || code == 3) continue;
          if (++pos > nmmceq) {
            ierr = -1;
            return;
          }
          ttcc[pos - 1] = p[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(6 * end + j - 1)];
        }
      }
    }
  }
}

}  // namespace zanto
