// Sparse solver set-up, the steps around the ordering and the tree: the
// equation numbering with the vertex and element-vertex counts (SPSPRP,
// SPRSEQ), the vertices and element incidence in MSICA (SPRSAS), the final
// maps (SPRMAP) and the diagonal positions of the factor (SPRDG1).
//
// A vertex is a group of equations that the solver orders as one variable:
// node by node, every free DOF that is a master of a constraint equation is
// a vertex of its own, then the node's other status-1 DOFs form one vertex
// and its other status-2 DOFs another. An element is described by its
// vertices, each once, in the order first met through its nodes and their
// DOFs; a dependent DOF brings the vertices of its masters.
#include <algorithm>

#include "linalg/equation_system.h"
#include "linalg/sparse_control.h"
#include "linalg/sparse_setup.h"
#include "platform/units.h"

namespace zanto {

namespace {

using I32 = std::int32_t;

// DOF marks before the vertices are formed; a formed vertex replaces the
// mark of a free DOF by its (positive) number.
constexpr I32 kFixedDof = 0;
constexpr I32 kDependentDof = -1;
constexpr I32 kMasterDof = -2;

// Masters of constraint equation k (1-based): MMCEQ entries first..last.
struct Masters {
  I32 first;
  I32 last;
};
Masters masters_of(const I32* mpmceq, I32 k) { return {mpmceq[k - 1] + 1, mpmceq[k] - 1}; }

// VTX(dof): kDependentDof for the dependent DOF of an equation with masters,
// kMasterDof for a numbered DOF that is a master, kFixedDof otherwise.
// Returns whether any DOF is a master.
bool mark_dofs(const I32* mpmceq, const I32* mmceq, const I32* meqn, I32 nceq, I32 ndof, I32* vtx) {
  std::fill(vtx, vtx + ndof, kFixedDof);
  bool any = false;
  for (I32 k = 1; k <= nceq; ++k) {
    const Masters m = masters_of(mpmceq, k);
    if (m.last < m.first) continue;
    const I32 d = mmceq[mpmceq[k - 1] - 1];
    if (d >= 1 && d <= ndof && meqn[d - 1] < 0) vtx[d - 1] = kDependentDof;
    for (I32 p = m.first; p <= m.last; ++p) {
      const I32 s = mmceq[p - 1];
      if (s >= 1 && s <= ndof && meqn[s - 1] > 0) {
        vtx[s - 1] = kMasterDof;
        any = true;
      }
    }
  }
  return any;
}

// Forms the vertices of node I: numbers them on from NV and calls
// EMIT(v, dof) for each DOF, vertex by vertex, DOFs in increasing order.
// EMIT returns false to stop. Returns false when stopped.
template <class Emit>
bool node_vertices(I32 i, const I32* madof, const I32* msc, const I32* meqn, I32* vtx, I32& nv,
                   Emit emit) {
  const I32 d0 = madof[i - 1];
  const I32 d1 = madof[i] - 1;
  for (I32 d = d0; d <= d1; ++d) {
    if (meqn[d - 1] > 0 && vtx[d - 1] == kMasterDof) {
      vtx[d - 1] = ++nv;
      if (!emit(nv, d)) return false;
    }
  }
  for (I32 status = 1; status <= 2; ++status) {
    bool opened = false;
    for (I32 d = d0; d <= d1; ++d) {
      if (meqn[d - 1] <= 0 || vtx[d - 1] != kFixedDof || msc[d - 1] != status) continue;
      if (!opened) {
        ++nv;
        opened = true;
      }
      vtx[d - 1] = nv;
      if (!emit(nv, d)) return false;
    }
  }
  return true;
}

// Goes through the vertices of element E (VTX holds the vertex of each DOF,
// MARK one word per vertex) and calls ADD(v) for each vertex the first time
// it is met. A node outside 1..NNOD makes it return false.
template <class Add>
bool element_vertices(I32 e, I32 nnod, I32 ndof, const I32* mpmnpc, const I32* mnpc,
                      const I32* madof, const I32* mpmceq, const I32* mmceq, const I32* meqn,
                      const I32* vtx, I32* mark, Add add) {
  auto take = [&](I32 v) {
    if (v > 0 && mark[v - 1] != e) {
      mark[v - 1] = e;
      add(v);
    }
  };
  for (I32 p = mpmnpc[e - 1]; p < mpmnpc[e]; ++p) {
    const I32 n = mnpc[p - 1];
    if (n < 1 || n > nnod) return false;
    for (I32 d = madof[n - 1]; d < madof[n]; ++d) {
      const I32 v = vtx[d - 1];
      if (v > 0) {
        take(v);
      } else if (v == kDependentDof) {
        const Masters m = masters_of(mpmceq, -meqn[d - 1]);
        for (I32 q = m.first; q <= m.last; ++q) {
          const I32 s = mmceq[q - 1];
          if (s >= 1 && s <= ndof) take(vtx[s - 1]);
        }
      }
    }
  }
  return true;
}

}  // namespace

void SPRSEQ(const I32* madof, const I32* mnpex, const I32* mpmceq, const I32* mmceq, const I32* msc,
            I32 lpu, I32* mpar, I32* meqn, I32& ierr) {
  static constexpr const char* kName = "SPRSEQ";
  ierr = 0;
  const I32 nnod = mpar[0];
  const I32 ndof = mpar[2];
  const I32 nceq = mpar[6];
  I32 nfree = 0, nretained = 0, nspecified = 0, nprescribed = 0, ndependent = 0;
  I32 ldof = 0, node = 0;

  for (I32 d = 1; d <= ndof; ++d) {
    switch (msc[d - 1]) {
      case 0:
        ++nspecified;
        meqn[d - 1] = 0;
        break;
      case 1:
        ++nfree;
        break;
      case 2:
        ++nretained;
        break;
      default:
        --ierr;
        DOFNOD(madof, mnpex, nnod, d, ldof, node);
        SPRERR(1, kName, d, ldof, node, lpu, ierr);
        break;
    }
  }

  for (I32 k = 1; k <= nceq; ++k) {
    const I32 m = mpmceq[k] - mpmceq[k - 1] - 1;
    if (m < 0) {
      // The equation has no entries at all, not even its dependent DOF.
      --ierr;
      SPRERR(5, kName, k, 0, 0, lpu, ierr);
      continue;
    }
    const I32 d = mmceq[mpmceq[k - 1] - 1];
    if (m > kMaxMasters) {
      --ierr;
      DOFNOD(madof, mnpex, nnod, d, ldof, node);
      SPRERR(2, kName, ldof, node, m, lpu, ierr);
    } else if (d < 1 || d > ndof) {
      --ierr;
      SPRERR(3, kName, d, 0, 0, lpu, ierr);
    } else if (msc[d - 1] != 0) {
      --ierr;
      DOFNOD(madof, mnpex, nnod, d, ldof, node);
      SPRERR(4, kName, ldof, node, 0, lpu, ierr);
    } else {
      meqn[d - 1] = -k;
      if (m == 0) {
        ++nprescribed;
      } else {
        ++ndependent;
        const Masters ms = masters_of(mpmceq, k);
        for (I32 p = ms.first; p <= ms.last; ++p) {
          const I32 s = mmceq[p - 1];
          if (s < 1 || s > ndof) {
            // A master that is no DOF of the model.
            --ierr;
            SPRERR(3, kName, s, 0, 0, lpu, ierr);
          } else if (msc[s - 1] <= 0) {
            --ierr;
            DOFNOD(madof, mnpex, nnod, d, ldof, node);
            SPRERR(6, kName, ldof, node, 0, lpu, ierr);
          }
        }
      }
    }
  }
  if (ierr < 0) return;

  mpar[3] = nfree;
  mpar[4] = nretained;
  mpar[5] = nspecified;
  mpar[7] = nspecified - nceq;
  mpar[8] = nprescribed;
  mpar[9] = ndependent;
  mpar[10] = nfree + nretained;
  mpar[15] = mpmceq[nceq] - 1;

  I32 next_free = 0;
  I32 next_retained = nfree;
  for (I32 d = 1; d <= ndof; ++d) {
    if (msc[d - 1] == 1) meqn[d - 1] = ++next_free;
    if (msc[d - 1] == 2) meqn[d - 1] = ++next_retained;
  }
}

void SPSPRP(const I32* madof, const I32* mnpex, const I32* mpmnpc, const I32* mnpc,
            const I32* mpmceq, const I32* mmceq, const I32* msc, I32 lpu, I32* mpar, I32* mspar,
            I32* meqn, I32* iwork, I32& ierr) {
  ierr = 0;
  const I32 nnod = mpar[0];
  const I32 nel = mpar[1];
  const I32 ndof = mpar[2];
  const I32 nceq = mpar[6];
  if (madof[nnod] != ndof + 1) {
    ierr = -1;
    SPRERR(7, "SPSPRP", madof[nnod] - 1, 0, 0, lpu, ierr);
    return;
  }
  mpar[14] = mpmnpc[nel] - 1;
  SPRSEQ(madof, mnpex, mpmceq, mmceq, msc, lpu, mpar, meqn, ierr);
  if (ierr < 0) return;

  std::fill(mspar, mspar + kMsparLength, 0);
  I32* vtx = iwork;
  I32* mark = iwork + ndof;
  const bool any_master = mark_dofs(mpmceq, mmceq, meqn, nceq, ndof, vtx);
  I32 nv = 0;
  for (I32 i = 1; i <= nnod; ++i) {
    node_vertices(i, madof, msc, meqn, vtx, nv, [](I32, I32) { return true; });
  }

  std::int64_t nelv = 0;
  if (any_master) {
    std::fill(mark, mark + nv, 0);
    for (I32 e = 1; e <= nel; ++e) {
      element_vertices(e, nnod, ndof, mpmnpc, mnpc, madof, mpmceq, mmceq, meqn, vtx, mark,
                       [&](I32) { ++nelv; });
    }
  } else {
    // The vertices of a node are numbered consecutively: count them from
    // the smallest and largest vertex of its DOFs.
    for (I32 p = 1; p <= mpar[14]; ++p) {
      const I32 n = mnpc[p - 1];
      if (n < 1 || n > nnod) continue;
      I32 lo = 0, hi = -1;
      for (I32 d = madof[n - 1]; d < madof[n]; ++d) {
        const I32 v = vtx[d - 1];
        if (v <= 0) continue;
        lo = (hi < 0) ? v : std::min(lo, v);
        hi = std::max(hi, v);
      }
      if (hi > 0) nelv += hi - lo + 1;
    }
  }

  const I32 neq = mpar[10];
  mspar[kSpNel - 1] = nel;
  mspar[kSpNv - 1] = nv;
  mspar[kSpNelv - 1] = static_cast<I32>(nelv);
  mspar[kSpNeq - 1] = neq;
  mspar[kSpMsicaRoom - 1] = static_cast<I32>(nel + 4 * nv + 2 * nelv + neq + 3);
  mspar[kSpMtreesRoom - 1] = 6 * nv + nel + 6;
}

void SPRSAS(I32* mpar, const I32* mpmnpc, const I32* mnpc, const I32* madof, const I32* msc,
            const I32* mpmceq, const I32* mmceq, I32* meqn, I32* mspar, I32* msica, I32* iwork,
            I32 lpu, I32& ierr) {
  ierr = 0;
  if (mpar[1] != mspar[kSpNel - 1] || mpar[10] != mspar[kSpNeq - 1]) {
    mspar[kSpStatus - 1] = -1;
    ierr = -4;
    SPRERR(21, "SPRSAS", 0, 0, 0, lpu, ierr);
    return;
  }
  static constexpr const char* kWorker = "SPRSA1";
  const I32 nnod = mpar[0];
  const I32 ndof = mpar[2];
  const I32 nceq = mpar[6];
  const I32 nel = mspar[kSpNel - 1];
  const I32 nvmax = mspar[kSpNv - 1];
  const I32 neq = mspar[kSpNeq - 1];
  const I32 nelvmax = mspar[kSpNelv - 1];
  // Sections of MSICA (0-based starts).
  I32* eptr = msica;
  I32* vptr = msica + (nel + nvmax + 2);
  I32* vlist = msica + (nel + 2 * nvmax + 3);
  I32* order = vlist + neq;
  I32* elist = msica + (neq + nel + 3 * nvmax + 3);
  auto fail = [&](I32 status, I32 code) {
    mspar[kSpStatus - 1] = -1;
    ierr = status;
    SPRERR(code, kWorker, 0, 0, 0, lpu, ierr);
  };

  // Vertices, node by node.
  I32* vtx = iwork;
  mark_dofs(mpmceq, mmceq, meqn, nceq, ndof, vtx);
  I32 nv = 0;
  I32 nlist = 0;
  bool ok = true;
  for (I32 i = 1; i <= nnod && ok; ++i) {
    ok = node_vertices(i, madof, msc, meqn, vtx, nv, [&](I32 v, I32 d) {
      if (v > nvmax) {
        fail(-1, 22);
        return false;
      }
      if (nlist >= neq) {
        fail(-2, 32);
        return false;
      }
      if (nlist == 0 || v != vtx[vlist[nlist - 1] - 1]) vptr[v - 1] = nlist + 1;
      vlist[nlist++] = d;
      return true;
    });
  }
  if (!ok) return;
  if (nv < nvmax) return fail(-1, 22);
  vptr[nv] = nlist + 1;

  // Element pointers and element-vertex lists.
  I32* mark = iwork + ndof;
  std::fill(mark, mark + nv, 0);
  I32 nelv = 0;
  I32 widest = 0;
  bool full = false;
  for (I32 e = 1; e <= nel; ++e) {
    eptr[e - 1] = nelv + 1;
    const bool nodes_ok = element_vertices(e, nnod, ndof, mpmnpc, mnpc, madof, mpmceq, mmceq, meqn,
                                           vtx, mark, [&](I32 v) {
                                             if (nelv >= nelvmax) {
                                               full = true;
                                               return;
                                             }
                                             elist[nelv++] = v;
                                           });
    if (full) return fail(-3, 32);
    if (!nodes_ok) return fail(-1, 22);
    widest = std::max(widest, nelv + 1 - eptr[e - 1]);
  }
  eptr[nel] = nelv + 1;
  for (I32 v = 1; v <= nv; ++v) order[v - 1] = v;

  mspar[kSpStatus - 1] = kSprNumberSAS;
  mspar[kSpMsifaLength - 1] = 0;
  mspar[kSpMtreesLength - 1] = 0;
  mspar[kSpNelv - 1] = nelv;
  mspar[kSpMaxElementVertices - 1] = widest;
  mspar[kSpMsicaLength - 1] = 4 * nv + 2 * nelv + nel + neq + 3;
  mspar[kSpOrderingWork - 1] = 2 * (nelv + 4 * nv) + 3 * nel;
  mspar[kSpTreeWork - 1] = std::max(nv, nel) + 8 * nv + 1;
}

void SPRMAP(const I32* msica, const I32* mtrees, const I32* meqn, const I32* mpar, I32* mspar,
            I32* meqmap) {
  // Without a status argument the step cannot report; after a failed step
  // it leaves everything as it is and the next step refuses.
  if (mspar[kSpStatus - 1] < 0) return;
  const I32 nel = mspar[kSpNel - 1];
  const I32 nv = mspar[kSpNv - 1];
  const I32 neq = mspar[kSpNeq - 1];
  const I32 nsuper = mspar[kSpNsuper - 1];
  mspar[kSpOffElementPointers - 1] = 1;
  mspar[kSpOffVertexPointers - 1] = nel + nv + 3;
  mspar[kSpOffVertexList - 1] = nel + 2 * nv + 4;
  mspar[kSpOffElementVertices - 1] = neq + nel + 3 * nv + 4;
  mspar[kSpOffPartition - 1] = 1;
  mspar[kSpOffRowPointers - 1] = 3 * nsuper + 4;
  mspar[kSpOffRowSubscripts - 1] = 1;
  mspar[kSpOffFactorPointers - 1] = mspar[kSpRowSubscripts - 1] + 1;

  const I32* vptr = msica + (mspar[kSpOffVertexPointers - 1] - 1);
  const I32* vlist = msica + (mspar[kSpOffVertexList - 1] - 1);
  for (I32 v = 1; v <= nv; ++v) {
    for (I32 p = vptr[v - 1]; p < vptr[v]; ++p) meqmap[meqn[vlist[p - 1] - 1] - 1] = v;
  }
  for (I32 s = 1; s <= nsuper; ++s) {
    for (I32 j = mtrees[s - 1]; j < mtrees[s]; ++j) meqmap[neq + j - 1] = s;
  }
  const std::int64_t ev = mspar[kSpMaxElementVertices - 1];
  const std::int64_t ee = mspar[kSpMaxElementEquations - 1];
  mspar[kSpAssemblyWork - 1] = static_cast<I32>(std::max<std::int64_t>(mpar[19], ev) + neq +
                                                ev * (ev + 1) / 2 + ee * (ee + 1) / 2);
}

void SPRDG1(I32* mspar, const I32* mtrees, const I32* msifa, I32* msdiag, I32 lpu, I32& ierr) {
  static constexpr const char* kName = "SPRDG1";
  ierr = 0;
  if (!spr_status_cleared(mspar, kSprNumberDG1, kName, lpu, ierr)) return;
  mspar[kSpStatus - 1] = kSprNumberDG1;
  const I32 nsuper = mspar[kSpNsuper - 1];
  const I32 neq = mspar[kSpNeq - 1];
  const I32 nrows = mspar[kSpRowSubscripts - 1];
  const I32 need_trees = 4 * nsuper + 4;
  const I32 need_ifa = nrows + nsuper + 2;
  const bool trees_short = mspar[kSpMtreesLength - 1] < need_trees;
  const bool ifa_short = mspar[kSpMsifaLength - 1] < need_ifa;
  if (trees_short || ifa_short) {
    if (lpu > 0) unit_write_line(lpu, " *** ERROR from SPRDG1");
    if (trees_short) spr_too_small("MTREES", mspar[kSpMtreesLength - 1], need_trees, lpu);
    if (ifa_short) spr_too_small("MSIFA", mspar[kSpMsifaLength - 1], need_ifa, lpu);
    mspar[kSpStatus - 1] = -2;
    ierr = -2;
    SPRERR(36, kName, 0, 0, 0, lpu, ierr);
    return;
  }
  const I32* xrow = mtrees + 3 * nsuper + 3;  // row-subscript pointers
  const I32* ystore = msifa + nrows;          // factor storage pointers
  for (I32 s = 1; s <= nsuper; ++s) {
    const I32 f = mtrees[s - 1];
    const I32 c = mtrees[s] - f;
    const I32 r = xrow[s] - xrow[s - 1];
    I32 pos = ystore[s - 1];
    for (I32 i = 1; i <= c; ++i) {
      msdiag[f + i - 2] = neq + pos;
      pos += r - i + 1;
    }
  }
}

}  // namespace zanto
