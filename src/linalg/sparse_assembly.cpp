// Sparse element assembly (SPRADM) and sparse matrix-vector product (SPRPRM).
#include "linalg/sparse_assembly.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "linalg/sparse_control.h"

namespace zanto {

namespace {

using I32 = std::int32_t;
using I64 = std::int64_t;

constexpr I32 kSprNumberProduct = 9;

// Index (1-based) of entry (k, l), k >= l, of a packed lower triangle of
// order n stored by columns.
I64 packed(I64 k, I64 l, I64 n) { return (l - 1) * n - (l - 1) * (l - 2) / 2 + (k - l) + 1; }

}  // namespace

void SPRADM(const double* ek, const double* ttcc, const I32* mpar, const I32* mspar,
            const I32* madof, const I32* meqn, const I32* mpmnpc, const I32* mnpc,
            const I32* mpmceq, const I32* mmceq, const I32* msica, const I32* mtrees,
            const I32* msifa, const I32* meqmap, double* sm, double* sv, I32* iwork, I32 iel,
            I32 nedof, I32 lpu, I32 nsv, I32& ierr) {
  static constexpr const char* kName = "SPRADM";
  ierr = 0;
  const I32 nel = mpar[2 - 1];
  const I32 npre = mpar[9 - 1];
  const I32 neq = mspar[kSpNeq - 1];
  const I64 room = mspar[kSpAssemblyWork - 1];
  auto fail = [&](I32 status, I32 code, I32 i2, I32 i3) {
    ierr = status;
    SPRERR(code, kName, 0, i2, i3, lpu, ierr);
  };
  if (iel < 1 || iel > nel) return fail(-1, 22, 0, 0);
  if (const I32 mag = std::abs(nsv); mag != 0 && mag != 1 && mag != npre) {
    return fail(-2, 57, iel, nsv);
  }

  // 1-based views of the control structures.
  auto V = [](const I32* base, I32 off) { return base + (off - 1) - 1; };
  const I32* elptr = V(msica, mspar[kSpOffElementPointers - 1]);
  const I32* elvert = V(msica, mspar[kSpOffElementVertices - 1]);
  const I32* vptr = V(msica, mspar[kSpOffVertexPointers - 1]);
  const I32* vlist = V(msica, mspar[kSpOffVertexList - 1]);
  const I32* part = V(mtrees, mspar[kSpOffPartition - 1]);
  const I32* xrow = V(mtrees, mspar[kSpOffRowPointers - 1]);
  const I32* rows = V(msifa, mspar[kSpOffRowSubscripts - 1]);
  const I32* ystart = V(msifa, mspar[kSpOffFactorPointers - 1]);
  auto EQ = [&](I32 dof) { return meqn[dof - 1]; };
  auto VERTEX = [&](I32 eq) { return meqmap[eq - 1]; };
  auto SUPER = [&](I32 eq) { return meqmap[neq + eq - 1]; };
  auto WIDTH = [&](I32 v) { return vptr[v + 1] - vptr[v]; };
  auto IW = [&](I64 k) -> I32& { return iwork[k - 1]; };
  auto EK = [&](I32 i, I32 j) { return ek[(j - 1) * static_cast<I64>(nedof) + (i - 1)]; };

  I64 l1 = nedof;  // length of IWORK part 1
  I64 ne = 0;      // equations of the element
  I32 nv = 0;      // vertices of the element
  I64 base2 = 0, base3 = 0, base4 = 0;
  if (nsv < 0) {
    if (nedof > room) return fail(-1, 34, 0, 0);
  } else {
    const I32 first = elptr[iel];
    nv = elptr[iel + 1] - first;
    l1 = std::max<I64>(nedof, nv);
    if (l1 > room) return fail(-1, 34, 0, 0);
    for (I32 a = 1; a <= nv; ++a) {
      const I32 v = elvert[first + a - 1];
      IW(a) = EQ(vlist[vptr[v]]);
      ne += WIDTH(v);
    }
    std::sort(iwork, iwork + nv);
    base2 = l1;
    base3 = base2 + neq;
    base4 = base3 + ne * (ne + 1) / 2;
    if (base4 + I64{nv} * (nv + 1) / 2 > room) return fail(-1, 34, 0, 0);

    // Position of the first entry of every pair of vertex blocks.
    for (I32 a = 1; a <= nv; ++a) {
      const I32 qa = IW(a);
      const I32 s = SUPER(qa);
      const I32 f = part[s];
      const I32 n = xrow[s + 1] - xrow[s];
      const I32 k = qa - f + 1;
      const I64 diag = ystart[s] + I64{k - 1} * (n + 1) - I64{k} * (k - 1) / 2;
      IW(base4 + packed(a, a, nv)) = static_cast<I32>(diag);
      I32 place = k;  // place of the current row in the row subscripts of s
      for (I32 b = a + 1; b <= nv; ++b) {
        const I32 qb = IW(b);
        if (SUPER(qb) == s) {
          place = qb - f + 1;
        } else {
          while (place <= n && rows[xrow[s] + place - 1] < qb) {
            place += WIDTH(VERTEX(rows[xrow[s] + place - 1]));
          }
          // The element's vertex list guarantees the row; a structure that
          // lacks it is inconsistent and must not be written through.
          if (place > n || rows[xrow[s] + place - 1] != qb) return fail(-1, 22, 0, 0);
        }
        IW(base4 + packed(b, a, nv)) = static_cast<I32>(diag + (place - k));
      }
    }
    // The factor storage is far larger than the caches and an element's
    // entries lie in a few short runs of distant columns: request every run
    // now, so that the bookkeeping below overlaps the memory latency instead
    // of the scatter waiting for each line in turn.
    for (I32 a = 1; a <= nv; ++a) {
      const I32 qa = IW(a);
      const I32 wa = WIDTH(VERTEX(qa));
      const I32 s = SUPER(qa);
      const I32 n = xrow[s + 1] - xrow[s];
      const I32 k = qa - part[s] + 1;
      for (I32 b = a; b <= nv; ++b) {
        const I32 wb = WIDTH(VERTEX(IW(b)));
        I64 column = neq + IW(base4 + packed(b, a, nv)) - 1;  // index into sm
        for (I32 i = 0; i < wa; ++i) {
          __builtin_prefetch(sm + column + (b == a ? i : 0), 1);
          __builtin_prefetch(sm + column + (wb - 1), 1);
          column += n - (k + i);
        }
      }
    }
    // Local numbers of the element's equations, vertices in sorted order.
    I32 local = 0;
    for (I32 a = 1; a <= nv; ++a) {
      const I32 w = WIDTH(VERTEX(IW(a)));
      for (I32 t = 0; t < w; ++t) IW(base2 + IW(a) + t) = ++local;
    }
    // Factor position of every pair of the element's equations.
    I32 la = 0;
    for (I32 a = 1; a <= nv; ++a) {
      const I32 qa = IW(a);
      const I32 wa = WIDTH(VERTEX(qa));
      const I32 s = SUPER(qa);
      const I32 n = xrow[s + 1] - xrow[s];
      const I32 k = qa - part[s] + 1;
      I32 lb = la;
      for (I32 b = a; b <= nv; ++b) {
        const I32 wb = WIDTH(VERTEX(IW(b)));
        I64 column = IW(base4 + packed(b, a, nv));
        for (I32 i = 0; i < wa; ++i) {
          for (I32 j = (b == a ? i : 0); j < wb; ++j) {
            IW(base3 + packed(lb + j + 1, la + i + 1, ne)) = static_cast<I32>(column + j);
          }
          column += n - (k + i);
        }
        lb += wb;
      }
      la += wa;
    }
  }

  // Equations of the element's DOFs in node order; counted before stored.
  const I32 n0 = mpmnpc[iel - 1], n1 = mpmnpc[iel];
  I64 count = 0;
  for (I32 p = n0; p < n1; ++p) {
    const I32 node = mnpc[p - 1];
    count += madof[node] - madof[node - 1];
  }
  if (count != nedof) return fail(-3, 22, 0, 0);
  I32 nprescribed = 0, ndependent = 0;
  {
    I32 i = 0;
    for (I32 p = n0; p < n1; ++p) {
      const I32 node = mnpc[p - 1];
      for (I32 dof = madof[node - 1]; dof < madof[node]; ++dof) {
        const I32 e = EQ(dof);
        IW(++i) = e;
        if (e < 0) {
          const I32 m = -e;
          if (mpmceq[m] - mpmceq[m - 1] == 1) {
            ++nprescribed;
          } else {
            ++ndependent;
          }
        }
      }
    }
  }

  auto at = [&](I32 r, I32 c) -> double& {  // stored entry of equations r >= c
    const I64 pos = IW(base3 + packed(IW(base2 + r), IW(base2 + c), ne));
    return sm[neq + pos - 1];
  };
  auto pair = [&](I32 e, I32 g) -> double& { return e >= g ? at(e, g) : at(g, e); };

  if (nsv >= 0) {
    for (I32 j = 1; j <= nedof; ++j) {
      const I32 ej = IW(j);
      if (ej <= 0) continue;
      for (I32 i = 1; i <= j; ++i) {
        const I32 ei = IW(i);
        if (ei > 0) pair(ei, ej) += EK(i, j);
      }
    }
  }
  if (nprescribed + ndependent == 0) return;
  if (nprescribed == 0 && nsv < -1) return;

  const I32 mag = std::abs(nsv);
  for (I32 j = 1; j <= nedof; ++j) {
    if (IW(j) >= 0) continue;
    const I32 m = -IW(j);
    const I32 ip = mpmceq[m - 1];
    const I32 iend = mpmceq[m];
    const double c0 = ttcc[ip - 1];
    if (nsv != 0 && c0 != 0.0) {
      I32 col = 1;
      if (mag != 1) {
        col = 0;
        if (iend - ip == 1) {
          for (I32 k = 1; k <= m; ++k) col += (mpmceq[k] - mpmceq[k - 1] == 1) ? 1 : 0;
        }
      }
      if (col > 0) {
        double* rhs = sv + I64{col - 1} * neq - 1;
        for (I32 i = 1; i <= nedof; ++i) {
          const I32 e = IW(i);
          const double term = EK(i, j) * c0;
          if (e > 0) {
            rhs[e] -= term;
          } else if (e < 0) {
            for (I32 k = mpmceq[-e - 1] + 1; k < mpmceq[-e]; ++k) {
              rhs[EQ(mmceq[k - 1])] -= term * ttcc[k - 1];
            }
          }
        }
      }
    }
    if (nsv < 0) continue;
    for (I32 kg = ip + 1; kg < iend; ++kg) {
      const I32 g = EQ(mmceq[kg - 1]);
      const double c = ttcc[kg - 1];
      for (I32 i = 1; i <= nedof; ++i) {
        const I32 e = IW(i);
        const double term = c * EK(i, j);
        if (e > 0) {
          pair(e, g) += (e == g) ? 2.0 * term : term;
        } else if (e < 0) {
          for (I32 kh = mpmceq[-e - 1] + 1; kh < mpmceq[-e]; ++kh) {
            const I32 h = EQ(mmceq[kh - 1]);
            if (h <= g) at(g, h) += ttcc[kh - 1] * term;
          }
        }
      }
    }
  }
}

void SPRPRM(const double* a, const double* x, double* y, double* w, I32* mspar,
            const I32* mtrees, const I32* msifa, I32 m, I32 n, I32 ksa, I32 iflag, I32 lpu,
            I32& ierr) {
  static constexpr const char* kName = "SPRPRM";
  ierr = 0;
  if (!spr_status_cleared(mspar, kSprNumberProduct, kName, lpu, ierr)) return;
  const I32 neq = mspar[kSpNeq - 1];
  const bool flag_ok = iflag == 1 || iflag == -1 || iflag == 2 || iflag == -2 ||
                       (iflag == 88 && n == 1);
  if (!flag_ok) {
    mspar[kSpStatus - 1] = -kSprNumberProduct;
    ierr = -2;
    SPRERR(25, kName, iflag, n, 0, lpu, ierr);
    return;
  }
  if (m < neq) {
    mspar[kSpStatus - 1] = -kSprNumberProduct;
    ierr = -3;
    SPRERR(24, kName, 0, neq, m, lpu, ierr);
    return;
  }
  const double sigma = iflag < 0 ? -1.0 : 1.0;
  const I32 nsuper = mspar[kSpNsuper - 1];
  const I32* part = mtrees + mspar[kSpOffPartition - 1] - 2;
  const I32* xrow = mtrees + mspar[kSpOffRowPointers - 1] - 2;
  const I32* rows = msifa + mspar[kSpOffRowSubscripts - 1] - 2;
  const I32* ystart = msifa + mspar[kSpOffFactorPointers - 1] - 2;
  for (I32 col = 0; col < n; ++col) {
    const double* xk = x + I64{col} * m - 1;  // 1-based column k of X
    double* wk = w - 1;
    std::fill(w, w + neq, 0.0);
    if (ksa < 1) {
      for (I32 i = 1; i <= neq; ++i) wk[i] = sigma * a[i - 1] * xk[i];
    } else {
      for (I32 s = 1; s <= nsuper; ++s) {
        const I32 f = part[s];
        const I32 nrow = xrow[s + 1] - xrow[s];
        const I32* r = rows + xrow[s] - 1;  // r[p], p = 1..nrow
        I64 pos = ystart[s];
        for (I32 k = 1; k <= part[s + 1] - f; ++k) {
          const I32 q = f + k - 1;
          const double xq = xk[q];
          double wq = sigma * a[pos - 1] * xq;
          for (I32 p = k + 1; p <= nrow; ++p) {
            const double v = sigma * a[pos + (p - k) - 1];
            wq += v * xk[r[p]];
            wk[r[p]] += v * xq;
          }
          wk[q] += wq;
          pos += nrow - k + 1;
        }
      }
    }
    if (iflag == 88) continue;
    double* yk = y + I64{col} * m;
    if (iflag == 1 || iflag == -1) {
      std::copy(w, w + neq, yk);
    } else {
      for (I32 i = 0; i < neq; ++i) yk[i] += w[i];
    }
  }
}

}  // namespace zanto
