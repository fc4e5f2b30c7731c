// Local-to-global transformations of element matrices and end vectors.
#include "model/axis_transformations.h"

#include "base/error_reporter.h"
#include "base/views.h"
#include "numerics/dense_inversion.h"
#include "platform/units.h"

namespace zanto {

namespace {

// v3 := T^T w3 (w3 local components, v3 global).
void turn_to_global(const double* t, const double* w, double* v) {
  auto T = m1(t, 3);
  for (int j = 1; j <= 3; ++j) v[j - 1] = T(1, j) * w[0] + T(2, j) * w[1] + T(3, j) * w[2];
}

// m += E^T f for a 3 x 3 eccentricity matrix E.
void add_eccentric_moment(const double* e, const double* f, double* m) {
  auto E = m1(e, 3);
  for (int j = 1; j <= 3; ++j) m[j - 1] += E(1, j) * f[0] + E(2, j) * f[1] + E(3, j) * f[2];
}

}  // namespace

void TRAMLG(int nedof, int nenod, const std::int32_t* iecc, const double* locc, const double* ecc,
            double* em, int lpu, int& ierr) {
  if (nedof <= 0 || nenod <= 0) {
    write_error_in(lpu, "ROUTINE TRAMLG");
    unit_write_line(lpu, " Number of element NODES or DOFS < 0 ");
    ierr -= 1;
    return;
  }
  double block[36];
  double work[6];
  auto B = m1(block, 6);
  auto L = m1(locc, 3);

  // Congruence of node k's 6 x 6 block with the matrix in block.
  auto transform_node = [&](int k) {
    int st = 0;
    MATTRA(block, em, work, nedof, 6, 6 * (k - 1) + 1, lpu, st);
    if (st != 0) {
      write_error_in(lpu, "ROUTINE TRAMLG");
      ierr -= 1;
    }
    return st == 0;
  };

  // Rotation of every node block: diag(T, T).
  for (int q = 0; q < 36; ++q) block[q] = 0.0;
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 3; ++j) {
      B(i, j) = L(i, j);
      B(i + 3, j + 3) = L(i, j);
    }
  }
  for (int k = 1; k <= nenod; ++k) {
    if (!transform_node(k)) return;
  }

  // Eccentric nodes: identity with E in rows 1-3, columns 4-6.
  for (int k = 1; k <= nenod; ++k) {
    const int entry = iecc[k - 1];
    if (entry <= 0) continue;
    auto E = m1(ecc + 9 * (entry - 1), 3);
    for (int q = 0; q < 36; ++q) block[q] = 0.0;
    for (int i = 1; i <= 6; ++i) B(i, i) = 1.0;
    for (int i = 1; i <= 3; ++i) {
      for (int j = 1; j <= 3; ++j) B(i, j + 3) = E(i, j);
    }
    if (!transform_node(k)) return;
  }
}

void TRAFM6(int iecc1, int iecc2, const double* t, const double* e1, const double* e2,
            const double* vl, double* vg) {
  for (int g = 0; g < 4; ++g) turn_to_global(t, vl + 3 * g, vg + 3 * g);
  if (iecc1 != 0) add_eccentric_moment(e1, vg, vg + 3);
  if (iecc2 != 0) add_eccentric_moment(e2, vg + 6, vg + 9);
}

}  // namespace zanto
