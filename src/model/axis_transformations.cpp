// Local-to-global transformations of element matrices and end vectors.
#include "model/axis_transformations.h"

#include "base/error_reporter.h"
#include "base/views.h"
#include "numerics/dense_inversion.h"
#include "numerics/dense_primitives.h"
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

// Node block n of an element vector turned in place: the rotation
// diag(T, T) (itrans 1: R v, 2: R^T v).
void rotate_block(const double* t, double* v, int itrans) {
  double w[3];
  auto T = m1(t, 3);
  for (int g = 0; g < 2; ++g) {
    double* p = v + 3 * g;
    for (int i = 1; i <= 3; ++i) {
      w[i - 1] = 0.0;
      for (int j = 1; j <= 3; ++j) w[i - 1] += (itrans == 1 ? T(i, j) : T(j, i)) * p[j - 1];
    }
    for (int i = 0; i < 3; ++i) p[i] = w[i];
  }
}

// The eccentricity step [I E; 0 I] on a node block: itrans 1 u += E theta,
// 2 m += E^T f.
void eccentric_block(const double* e, double* v, int itrans) {
  auto E = m1(e, 3);
  for (int i = 1; i <= 3; ++i) {
    double s = 0.0;
    for (int j = 1; j <= 3; ++j) s += (itrans == 1 ? E(i, j) : E(j, i)) * v[(itrans == 1 ? 3 : 0) + j - 1];
    v[(itrans == 1 ? 0 : 3) + i - 1] += s;
  }
}

// The shared body of TRAVLG (itrans 2) and TRAVGL (itrans 1).
void transform_vector(std::string_view error_line, int itrans, int nenod, int ndpn,
                      const std::int32_t* iecc, const double* locc, const double* ecc,
                      const double* in, double* out, int lpu, int& ierr) {
  // Fewer than six values a node would make the six-value node blocks run
  // into the next node's values.
  if (nenod < 1 || ndpn < 6) {
    unit_write_line(lpu, error_line);
    unit_write_line(lpu, " Number of element NODES or DOFS < 0 ");
    ierr -= 1;
    return;
  }
  CPYRVS(in, out, nenod * ndpn, 1, 0);
  for (int k = 1; k <= nenod; ++k) {
    double* block = out + static_cast<std::ptrdiff_t>(k - 1) * ndpn;
    const int entry = iecc[k - 1];
    const double* e = entry > 0 ? ecc + 9 * static_cast<std::ptrdiff_t>(entry - 1) : nullptr;
    if (itrans == 2) {
      rotate_block(locc, block, 2);
      if (e != nullptr) eccentric_block(e, block, 2);
    } else {
      if (e != nullptr) eccentric_block(e, block, 1);
      rotate_block(locc, block, 1);
    }
  }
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

void TRAVLG(int nenod, int ndpn, const std::int32_t* iecc, const double* locc, const double* ecc,
            const double* vl, double* vg, int lpu, int& ierr) {
  transform_vector("*** ERROR IN ROUTINE TRAVLG ***", 2, nenod, ndpn, iecc, locc, ecc, vl, vg,
                   lpu, ierr);
}

void TRAVGL(int nenod, int ndpn, const std::int32_t* iecc, const double* locc, const double* ecc,
            const double* vg, double* vl, int lpu, int& ierr) {
  transform_vector("*** ERROR IN ROUTINE TRAVGL ***", 1, nenod, ndpn, iecc, locc, ecc, vg, vl,
                   lpu, ierr);
}

void VECTRN(double* v, const double* t, int n, int itrans, int lpu, int& ierr) {
  double work[3];
  for (int k = 1; k <= n / 3; ++k) {
    int st = 0;
    VECTRA(t, v + 3 * (k - 1), work, 3, 3, 1, itrans, lpu, st);
    if (st != 0) {
      unit_write_line(lpu, "*** ERROR IN VECTRN ***");
      ierr = -1;
      return;
    }
  }
}

void TRAROT(int iel, const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* t0,
            const double* rot, double* t, int key) {
  if (key == 0) return;
  const int first = mpmnpc[iel - 1];
  const int n = mpmnpc[iel] - first;
  double r[9];
  if (key == -999) {
    for (double& x : r) x = 0.0;
    if (n < 1) return;
    for (int k = 0; k < n; ++k) {
      const double* node_rot = rot + 9 * static_cast<std::ptrdiff_t>(mnpc[first - 1 + k] - 1);
      for (int q = 0; q < 9; ++q) r[q] += node_rot[q];
    }
    for (double& x : r) x /= n;
  } else {
    int node = key;
    if (key < 0) {
      if (-key > n) return;
      node = mnpc[first - 1 - key - 1];
    }
    for (int q = 0; q < 9; ++q) r[q] = rot[9 * static_cast<std::ptrdiff_t>(node - 1) + q];
  }
  const std::ptrdiff_t at = 9 * static_cast<std::ptrdiff_t>(iel - 1);
  MPRDAB(t0 + at, r, t + at, 3, 3, 3, 0);
}

}  // namespace zanto
