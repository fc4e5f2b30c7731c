// Dense matrix and vector primitives (see dense_primitives.h).
//
// The contiguous loops are unrolled with the remainder handled first: fills
// and copies in groups of 7, the unit-stride dot product in groups of 5, the
// strided one in groups of 6, the unit-stride update in groups of 4. Every
// unrolled body keeps the statements in increasing index order, so the
// result, and in the dot product the order in which the products are
// summed, is the same as that of the plain loop: a dot product is always
// accumulated one term at a time from k = 1 to N, which makes every product
// built on it reproducible entry by entry.
#include "numerics/dense_primitives.h"

#include <cmath>
#include <cstddef>

#include "base/views.h"

namespace zanto {

namespace {

using std::int32_t;
using std::ptrdiff_t;

// Number of values of an M x N array treated as one vector; 0 when either
// size is not positive.
ptrdiff_t count_of(int32_t m, int32_t n) {
  if (m < 1 || n < 1) return 0;
  return static_cast<ptrdiff_t>(m) * static_cast<ptrdiff_t>(n);
}

// Applies one value to a result entry with the sign option of the products.
inline void apply(double& r, double d, int32_t isign) {
  if (isign == 0) {
    r = d;
  } else if (isign > 0) {
    r += d;
  } else {
    r -= d;
  }
}

template <class T>
void fill7(T* a, ptrdiff_t len, T value) {
  const ptrdiff_t rem = len % 7;
  ptrdiff_t k = 0;
  for (; k < rem; ++k) a[k] = value;
  for (; k < len; k += 7) {
    a[k] = value;
    a[k + 1] = value;
    a[k + 2] = value;
    a[k + 3] = value;
    a[k + 4] = value;
    a[k + 5] = value;
    a[k + 6] = value;
  }
}

// b(k) = op(a(k)) in increasing k, so that an overlapping forward copy
// behaves as the plain loop does.
template <class T, class Op>
void map7(const T* a, T* b, ptrdiff_t len, Op op) {
  const ptrdiff_t rem = len % 7;
  ptrdiff_t k = 0;
  for (; k < rem; ++k) b[k] = op(a[k]);
  for (; k < len; k += 7) {
    b[k] = op(a[k]);
    b[k + 1] = op(a[k + 1]);
    b[k + 2] = op(a[k + 2]);
    b[k + 3] = op(a[k + 3]);
    b[k + 4] = op(a[k + 4]);
    b[k + 5] = op(a[k + 5]);
    b[k + 6] = op(a[k + 6]);
  }
}

}  // namespace

void SETRVA(double* a, int32_t m, int32_t n, double value) {
  fill7(a, count_of(m, n), value);
}

void SETIVA(int32_t* ia, int32_t m, int32_t n, int32_t ivalue) {
  fill7(ia, count_of(m, n), ivalue);
}

void CPYRVS(const double* a, double* b, int32_t m, int32_t n, int32_t isign) {
  const ptrdiff_t len = count_of(m, n);
  if (isign >= 0) {
    map7(a, b, len, [](double x) { return x; });
  } else {
    map7(a, b, len, [](double x) { return -x; });
  }
}

void CPYIVA(const int32_t* ia, int32_t* ib, int32_t n) {
  map7(ia, ib, count_of(n, 1), [](int32_t x) { return x; });
}

void SCLRMA(const double* a, double* b, int32_t m, int32_t n, double x) {
  map7(a, b, count_of(m, n), [x](double v) { return x * v; });
}

void AXPYMA(const double* a, const double* b, double* r, int32_t m, int32_t n, double x) {
  const ptrdiff_t len = count_of(m, n);
  for (ptrdiff_t k = 0; k < len; ++k) r[k] = a[k] + x * b[k];
}

void ADDRMA(const double* a, const double* b, double* r, int32_t m, int32_t n, int32_t isign) {
  const ptrdiff_t len = count_of(m, n);
  if (isign >= 0) {
    for (ptrdiff_t k = 0; k < len; ++k) r[k] = a[k] + b[k];
  } else {
    for (ptrdiff_t k = 0; k < len; ++k) r[k] = a[k] - b[k];
  }
}

double DOTSTR(const double* a, const double* b, int32_t ia, int32_t ib, int32_t n) {
  double s = 0.0;
  if (n < 1) return s;
  if (ia == 1 && ib == 1) {
    const int32_t rem = n % 5;
    int32_t k = 0;
    for (; k < rem; ++k) s += a[k] * b[k];
    for (; k < n; k += 5) {
      s += a[k] * b[k];
      s += a[k + 1] * b[k + 1];
      s += a[k + 2] * b[k + 2];
      s += a[k + 3] * b[k + 3];
      s += a[k + 4] * b[k + 4];
    }
    return s;
  }
  const ptrdiff_t sa = ia;
  const ptrdiff_t sb = ib;
  const int32_t rem = n % 6;
  ptrdiff_t ka = 0;
  ptrdiff_t kb = 0;
  int32_t k = 0;
  for (; k < rem; ++k, ka += sa, kb += sb) s += a[ka] * b[kb];
  for (; k < n; k += 6, ka += 6 * sa, kb += 6 * sb) {
    s += a[ka] * b[kb];
    s += a[ka + sa] * b[kb + sb];
    s += a[ka + 2 * sa] * b[kb + 2 * sb];
    s += a[ka + 3 * sa] * b[kb + 3 * sb];
    s += a[ka + 4 * sa] * b[kb + 4 * sb];
    s += a[ka + 5 * sa] * b[kb + 5 * sb];
  }
  return s;
}

void AXPYST(double* y, const double* x, int32_t incy, int32_t incx, double a, int32_t n) {
  if (n < 1 || a == 0.0) return;
  if (incy == 1 && incx == 1) {
    const int32_t rem = n % 4;
    int32_t k = 0;
    for (; k < rem; ++k) y[k] += a * x[k];
    for (; k < n; k += 4) {
      y[k] += a * x[k];
      y[k + 1] += a * x[k + 1];
      y[k + 2] += a * x[k + 2];
      y[k + 3] += a * x[k + 3];
    }
    return;
  }
  ptrdiff_t ky = 0;
  ptrdiff_t kx = 0;
  for (int32_t k = 0; k < n; ++k, ky += incy, kx += incx) y[ky] += a * x[kx];
}

void MPRDAB(const double* a, const double* b, double* r, int32_t m, int32_t k, int32_t n,
            int32_t isign) {
  if (m < 1 || k < 1 || n < 1) return;
  auto rr = m1(r, m);
  for (int32_t j = 1; j <= n; ++j) {
    const double* bj = b + static_cast<ptrdiff_t>(j - 1) * k;
    for (int32_t i = 1; i <= m; ++i) apply(rr(i, j), DOTSTR(a + (i - 1), bj, m, 1, k), isign);
  }
}

void MPRDTA(const double* a, const double* b, double* r, int32_t m, int32_t k, int32_t n,
            int32_t isign) {
  if (m < 1 || k < 1 || n < 1) return;
  auto rr = m1(r, m);
  for (int32_t j = 1; j <= n; ++j) {
    const double* bj = b + static_cast<ptrdiff_t>(j - 1) * k;
    for (int32_t i = 1; i <= m; ++i) {
      apply(rr(i, j), DOTSTR(a + static_cast<ptrdiff_t>(i - 1) * k, bj, 1, 1, k), isign);
    }
  }
}

void MPRDAT(const double* a, const double* b, double* r, int32_t m, int32_t k, int32_t n,
            int32_t isign) {
  if (m < 1 || k < 1 || n < 1) return;
  auto rr = m1(r, m);
  for (int32_t j = 1; j <= n; ++j) {
    for (int32_t i = 1; i <= m; ++i) apply(rr(i, j), DOTSTR(a + (i - 1), b + (j - 1), m, n, k), isign);
  }
}

void SYRKUP(const double* a, double* r, int32_t n, int32_t k, int32_t isign) {
  if (n < 1 || k < 1) return;
  auto rr = m1(r, n);
  for (int32_t i = 1; i <= n; ++i) {
    for (int32_t j = i; j <= n; ++j) {
      const double d = DOTSTR(a + (i - 1), a + (j - 1), n, n, k);
      apply(rr(i, j), d, isign);
      // The diagonal entry is its own mirror and gets the value once.
      if (j != i) apply(rr(j, i), d, isign);
    }
  }
}

namespace {

// True when the MB x NB block at (IR, IC) lies inside the MA x NA matrix.
bool block_fits_dense_primitives(int32_t ma, int32_t na, int32_t mb, int32_t nb, int32_t ir,
                                 int32_t ic) {
  if (ma < 1 || na < 1 || mb < 1 || nb < 1 || ir < 1 || ic < 1) return false;
  return static_cast<std::int64_t>(ir) + mb - 1 <= ma && static_cast<std::int64_t>(ic) + nb - 1 <= na;
}

}  // namespace

void GETSUB(const double* a, double* b, int32_t ma, int32_t na, int32_t mb, int32_t nb,
            int32_t ir, int32_t ic) {
  if (!block_fits_dense_primitives(ma, na, mb, nb, ir, ic)) return;
  auto aa = m1(a, ma);
  for (int32_t j = 1; j <= nb; ++j) {
    CPYRVS(&aa(ir, ic + j - 1), b + static_cast<ptrdiff_t>(j - 1) * mb, mb, 1, 0);
  }
}

void PUTSUB(double* a, const double* b, int32_t ma, int32_t na, int32_t mb, int32_t nb,
            int32_t ir, int32_t ic, int32_t iop) {
  if (iop != 1 && iop != 2) return;
  if (!block_fits_dense_primitives(ma, na, mb, nb, ir, ic)) return;
  auto aa = m1(a, ma);
  for (int32_t j = 1; j <= nb; ++j) {
    const double* bj = b + static_cast<ptrdiff_t>(j - 1) * mb;
    double* aj = &aa(ir, ic + j - 1);
    if (iop == 1) {
      CPYRVS(bj, aj, mb, 1, 0);
    } else {
      ADDRMA(aj, bj, aj, mb, 1, 0);
    }
  }
}

void GATHCL(const double* rv, const int32_t* ip, const int32_t* ipe, const int32_t* list,
            int32_t iel, double* out, int32_t& nout) {
  nout = 0;
  if (iel < 1) return;
  auto vip = v1(ip);
  auto vipe = v1(ipe);
  auto vlist = v1(list);
  for (int32_t jj = vipe(iel); jj < vipe(iel + 1); ++jj) {
    const int32_t item = vlist(jj);
    const int32_t first = vip(item);
    const int32_t len = vip(item + 1) - first;
    if (len < 1) continue;
    CPYRVS(rv + (first - 1), out + nout, len, 1, 0);
    nout += len;
  }
}

void NRMVEC(double* v, int32_t n, int32_t iop, int32_t& ierr) {
  ierr = 0;
  if (n < 1) {
    ierr = -1;
    return;
  }
  double divisor;
  if (iop >= 1) {
    divisor = std::sqrt(DOTSTR(v, v, 1, 1, n));
  } else {
    divisor = v[IXTREM(v, 1, n, 4) - 1];
  }
  if (divisor == 0.0) {
    ierr = -1;
    return;
  }
  SCLRMA(v, v, n, 1, 1.0 / divisor);
}

void NORVEC(double* v, int32_t n, int32_t iop, int32_t& ierr) { NRMVEC(v, n, iop, ierr); }

int32_t IXTREM(const double* v, int32_t i, int32_t n, int32_t mode) {
  if (i < 1 || n < i || mode < 1 || mode > 4) return 0;
  auto vv = v1(v);
  int32_t best = i;
  switch (mode) {
    case 1:
      for (int32_t k = i + 1; k <= n; ++k) {
        if (vv(k) < vv(best)) best = k;
      }
      break;
    case 2: {
      double ext = std::fabs(vv(i));
      for (int32_t k = i + 1; k <= n; ++k) {
        if (std::fabs(vv(k)) < ext) {
          best = k;
          ext = std::fabs(vv(k));
        }
      }
      break;
    }
    case 3:
      for (int32_t k = i + 1; k <= n; ++k) {
        if (vv(k) > vv(best)) best = k;
      }
      break;
    default: {
      double ext = std::fabs(vv(i));
      for (int32_t k = i + 1; k <= n; ++k) {
        if (std::fabs(vv(k)) > ext) {
          best = k;
          ext = std::fabs(vv(k));
        }
      }
      break;
    }
  }
  return best;
}

void SRTVEC(double* v, int32_t n, int32_t mode) {
  if (mode < 1 || mode > 4 || n < 2) return;
  auto vv = v1(v);
  for (int32_t i = 1; i < n; ++i) {
    const int32_t k = IXTREM(v, i, n, mode);
    if (k > i) {
      const double t = vv(i);
      vv(i) = vv(k);
      vv(k) = t;
    }
  }
}

void SKYFUL(const double* sky, const int32_t* msky, double* full, int32_t n, int32_t iform) {
  if (n < 1) return;
  SETRVA(full, n, n, 0.0);
  auto f = m1(full, n);
  auto s = v1(sky);
  if (iform == 2) {
    for (int32_t i = 1; i <= n; ++i) f(i, i) = s(i);
    return;
  }
  auto ms = v1(msky);
  f(1, 1) = s(1);
  for (int32_t j = 2; j <= n; ++j) {
    const int32_t prev = ms(j - 1);
    const int32_t h = ms(j) - prev;
    for (int32_t t = 1; t <= h; ++t) {
      const int32_t row = j - h + t;
      const double value = s(prev + t);
      f(row, j) = value;
      f(j, row) = value;
    }
  }
}

int32_t MACHCO(int32_t icode) {
  if (icode != 3) return 0;
  double c = 1.0;
  int32_t digits = 0;
  for (int32_t t = 0; t < 50; ++t) {
    c /= 10.0;
    // Stored so that the sum is rounded to double precision before the test.
    volatile double sum = 1.0 + c;
    if (!(sum > 1.0)) break;
    ++digits;
  }
  return digits;
}

void Mat_Transp(const double* A, int m, int n, double* B) {
  for (int i = 0; i < m; ++i)
    for (int j = 0; j < n; ++j) B[j + n * i] = A[i + m * j];
}

}  // namespace zanto
