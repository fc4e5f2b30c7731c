// Element vectors between global, node and element axes (see
// element_vector_transforms.h).
#include "analysis/nonlinear/element_vector_transforms.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "base/error_reporter.h"
#include "data/pointer_lists.h"
#include "numerics/dense_inversion.h"

namespace zanto {

namespace {

// Number of element values of element iel: 6 per node.
int element_values(int iel, const std::int32_t* mpmnpc) { return 6 * NENTRY(iel, mpmnpc); }

// t (3 x 3 by columns) applied to x (3): y := T x (transpose false) or T' x.
void apply3(const double* t, const double* x, double* y, bool transpose) {
  std::array<double, 3> r{};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      r[static_cast<std::size_t>(i)] += (transpose ? t[j + 3 * i] : t[i + 3 * j]) * x[j];
    }
  }
  for (int i = 0; i < 3; ++i) y[i] = r[static_cast<std::size_t>(i)];
}

// Every triple of the n values of v turned in place with T (itrans 1) or
// T' (itrans 2), as VECTRA turns them.
bool turn_triples(const double* t, double* v, int n, int itrans) {
  std::array<double, 3> w{};
  if (itrans != 1 && itrans != 2) return true;
  for (int p = 1; p + 2 <= n; p += 3) turn_triple(t, v + (p - 1), itrans == 2, w.data());
  return true;
}

}  // namespace

void TSGV01(int m, int flag, double* v, const double* t1, const double* t2, int& ierr) {
  if (m > 0 && !turn_triples(t1, v, 6, 2)) {
    ierr = -1;
    return;
  }
  if (flag > 0 && !turn_triples(t2, v + 6, 6, 2)) ierr = -1;
}

void ELVCPY(int iel, const std::int32_t* mpmnpc, const double* a, double* b, int sign) {
  const int n = element_values(iel, mpmnpc);
  for (int i = 0; i < n; ++i) b[i] = sign >= 0 ? a[i] : -a[i];
}

void ELVMUL(int iel, const std::int32_t* mpmnpc, const double* k, const double* v, double* p,
            int sign) {
  const int n = element_values(iel, mpmnpc);
  // Elements of up to four nodes: the sums of all rows formed together,
  // column by column (each row's sum in the same order as alone), unless
  // the product is written over its own factors.
  constexpr int kRowsTogether = 24;
  const auto apart = [n](const double* a, std::ptrdiff_t na, const double* b) {
    const auto x = reinterpret_cast<std::uintptr_t>(a), y = reinterpret_cast<std::uintptr_t>(b);
    return x + sizeof(double) * static_cast<std::size_t>(na) <= y ||
           y + sizeof(double) * static_cast<std::size_t>(n) <= x;
  };
  if (n <= kRowsTogether && apart(v, n, p) && apart(k, std::ptrdiff_t{n} * n, p)) {
    double sums[kRowsTogether] = {};
    // Two-node elements, the common case, with the length known to the
    // compiler.
    const auto add_columns = [&](auto rows) {
      for (int j = 0; j < rows; ++j) {
        const double* col = k + static_cast<std::ptrdiff_t>(rows) * j;
        const double vj = v[j];
        for (int i = 0; i < rows; ++i) sums[i] += col[i] * vj;
      }
    };
    if (n == 12) {
      add_columns(std::integral_constant<int, 12>{});
    } else {
      add_columns(n);
    }
    for (int i = 0; i < n; ++i) {
      if (sign > 0) {
        p[i] += sums[i];
      } else if (sign < 0) {
        p[i] -= sums[i];
      } else {
        p[i] = sums[i];
      }
    }
    return;
  }
  for (int i = 0; i < n; ++i) {
    double s = 0.0;
    for (int j = 0; j < n; ++j) s += k[i + static_cast<std::ptrdiff_t>(n) * j] * v[j];
    if (sign > 0) {
      p[i] += s;
    } else if (sign < 0) {
      p[i] -= s;
    } else {
      p[i] = s;
    }
  }
}

void TGLVEC(int iel, const std::int32_t* mpmnpc, const std::int32_t* melecc, const double* ecc,
            const double* trot, const double* g, double* l, int lpu, int& ierr) {
  const int nodes = NENTRY(iel, mpmnpc);
  const int n = 6 * nodes;
  for (int i = 0; i < n; ++i) l[i] = g[i];
  for (int k = 0; k < nodes; ++k) {
    const int b = melecc != nullptr ? melecc[mpmnpc[iel - 1] - 1 + k] : 0;
    if (b <= 0) continue;
    std::array<double, 3> d{};
    apply3(ecc + 9 * (b - 1), g + 6 * k + 3, d.data(), false);
    for (int i = 0; i < 3; ++i) l[6 * k + i] += d[static_cast<std::size_t>(i)];
  }
  if (!turn_triples(trot + 9 * (iel - 1), l, n, 1)) {
    write_error_in(lpu, "TGLVEC");
    ierr -= 1;
  }
}

void TLGVEC(int iel, const std::int32_t* mpmnpc, const std::int32_t* melecc, const double* ecc,
            const double* trot, const double* l, double* g, int lpu, int& ierr) {
  const int nodes = NENTRY(iel, mpmnpc);
  const int n = 6 * nodes;
  for (int i = 0; i < n; ++i) g[i] = l[i];
  if (!turn_triples(trot + 9 * (iel - 1), g, n, 2)) {
    write_error_in(lpu, "TLGVEC");
    ierr -= 1;
    return;
  }
  for (int k = 0; k < nodes; ++k) {
    const int b = melecc != nullptr ? melecc[mpmnpc[iel - 1] - 1 + k] : 0;
    if (b <= 0) continue;
    std::array<double, 3> d{};
    apply3(ecc + 9 * (b - 1), g + 6 * k, d.data(), true);
    for (int i = 0; i < 3; ++i) g[6 * k + 3 + i] += d[static_cast<std::size_t>(i)];
  }
}

void TGL12E(int f1, int f2, const double* t, const double* e1, const double* e2,
            const double* v, double* w) {
  std::array<double, 12> x{};
  for (int i = 0; i < 12; ++i) x[static_cast<std::size_t>(i)] = v[i];
  std::array<double, 3> d{};
  if (f1 != 0) {
    apply3(e1, x.data() + 3, d.data(), false);
    for (int i = 0; i < 3; ++i) x[static_cast<std::size_t>(i)] += d[static_cast<std::size_t>(i)];
  }
  if (f2 != 0) {
    apply3(e2, x.data() + 9, d.data(), false);
    for (int i = 0; i < 3; ++i) {
      x[static_cast<std::size_t>(6 + i)] += d[static_cast<std::size_t>(i)];
    }
  }
  for (int p = 0; p < 12; p += 3) apply3(t, x.data() + p, w + p, false);
}

}  // namespace zanto
