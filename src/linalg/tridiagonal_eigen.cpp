// Implicit QL iteration of a symmetric tridiagonal matrix (see
// tridiagonal_eigen.h).
#include "linalg/tridiagonal_eigen.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

#include "numerics/dense_primitives.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

using std::int32_t;
using std::ptrdiff_t;

// Both entry points run one shared QL iteration, and a null Z leaves out the eigenvector work. The
// iteration takes l upwards, looks for a negligible off-diagonal that splits the matrix at m, and
// sweeps rotations from m back to l until E(l) itself is negligible. Each rotation of D and E is
// also applied to two columns of Z, so column j keeps matching D(j). The caller's arrays are the
// working storage, so their input is lost even when the iteration fails.
void ql_message(int32_t lpu, std::string_view routine, int32_t l, int32_t n) {
  if (lpu < 1) return;
  for (int k = 0; k < 3; ++k) unit_write_line(lpu, "");
  unit_write_line(lpu, std::string(" *** ERROR RETURN FROM  H O B  LIBRARY ROUTINE ") +
                           std::string(routine));
  unit_write_line(lpu, Edit("     ONLY").i(l, 5).a("  OF").i(n, 5).a("  EIGENVALUES HAVE CONVERGED"));
}

// The QL iteration; Z (N x N) rotated along when it is not null.
void ql_iterate(double* d, double* e, double* z, int32_t n, int32_t lpu, std::string_view routine,
                int32_t& ierr) {
  ierr = 0;
  if (n < 1) return;
  if (z != nullptr) {
    SETRVA(z, n, n, 0.0);
    for (int32_t i = 0; i < n; ++i) z[static_cast<ptrdiff_t>(i) * n + i] = 1.0;
  }
  if (n == 1) return;
  const double eps = std::pow(10.0, -MACHCO(3));
  // 1-based views.
  auto D = [&](int32_t i) -> double& { return d[i - 1]; };
  auto E = [&](int32_t i) -> double& { return e[i - 1]; };
  // Moves the coupling of rows i and i+1 into E(i), to pair it with D(i) and D(i+1) below. The
  // loop must ascend, so that each value is read before it is overwritten.
  for (int32_t i = 2; i <= n; ++i) E(i - 1) = E(i);
  E(n) = 0.0;

  for (int32_t l = 1; l <= n; ++l) {
    int32_t iter = 0;
    for (;;) {
      int32_t m = l;
      for (; m <= n - 1; ++m) {
        if (std::fabs(E(m)) <= eps * (std::fabs(D(m)) + std::fabs(D(m + 1)))) break;
      }
      if (m == l) break;
      if (iter == 30) {
        ierr = -l;
        ql_message(lpu, routine, l, n);
        return;
      }
      ++iter;
      double g = (D(l + 1) - D(l)) / (2.0 * E(l));
      double r = std::sqrt(g * g + 1.0);
      // The root takes the sign of g, so the divisor has magnitude at least 1 and cannot cancel.
      g = D(m) - D(l) + E(l) / (g > 0.0 ? g + r : g - r);
      double s = 1.0;
      double c = 1.0;
      double p = 0.0;
      for (int32_t i = m - 1; i >= l; --i) {
        const double f = s * E(i);
        const double b = c * E(i);
        // Dividing by the larger of f and g keeps the ratio within 1, so its square cannot
        // overflow.
        if (std::fabs(g) <= std::fabs(f)) {
          c = g / f;
          r = std::sqrt(c * c + 1.0);
          E(i + 1) = f * r;
          s = 1.0 / r;
          c *= s;
        } else {
          s = f / g;
          r = std::sqrt(s * s + 1.0);
          E(i + 1) = g * r;
          c = 1.0 / r;
          s *= c;
        }
        g = D(i + 1) - p;
        r = (D(i) - g) * s + 2.0 * c * b;
        p = s * r;
        D(i + 1) = g + p;
        g = c * r - b;
        if (z != nullptr) {
          double* zi = z + static_cast<ptrdiff_t>(i - 1) * n;
          double* zi1 = z + static_cast<ptrdiff_t>(i) * n;
          for (int32_t k = 0; k < n; ++k) {
            const double h = zi1[k];
            zi1[k] = s * zi[k] + c * h;
            zi[k] = c * zi[k] - s * h;
          }
        }
      }
      D(l) -= p;
      E(l) = g;
      // The first rotation wrote into E(m), outside the block l to m; zero restores the split.
      E(m) = 0.0;
    }
  }
}

}  // namespace

void QLS3D(double* d, double* e, int32_t n, int32_t lpu, int32_t& ierr) {
  ql_iterate(d, e, nullptr, n, lpu, "QLS3D", ierr);
}

void QLS3DV(double* d, double* e, double* z, int32_t n, int32_t lpu, int32_t& ierr) {
  ql_iterate(d, e, z, n, lpu, "QLS3DV", ierr);
}

}  // namespace zanto
