// Sparse element assembly (SPRADM) and sparse matrix-vector product (SPRPRM).
#include "linalg/sparse_assembly.h"

#include <algorithm>
#include <bit>
#include <vector>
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

// Requests the cache line at P. The compiler drops a loop whose only effect
// is __builtin_prefetch, so on x86 the request is an instruction it keeps.
inline void spr_request_line(const void* p) {
#if defined(__x86_64__) || defined(__i386__)
  asm volatile("prefetcht0 %0" : : "m"(*static_cast<const char*>(p)));
#else
  __builtin_prefetch(p, 1);
#endif
}

// Words of an element's block record for NV vertices: the first equation
// of each vertex in increasing order, each vertex's equation count, each
// vertex's column step (n - k of its first column: a column of a trapezoid
// holds n - k + 1 rows, so column t of the vertex starts
// t (n - k) - t (t - 1) / 2 entries after its first), and the factor
// position of the first entry of every pair of vertex blocks (a <= b,
// packed lower triangle by columns).
constexpr I64 spr_block_record_words(I64 nv) { return 3 * nv + nv * (nv + 1) / 2; }

// Read-only view of a block record.
struct SprBlocks {
  I32 nv = 0;
  const I32* rec = nullptr;
  I32 first(I32 a) const { return rec[a - 1]; }
  I32 width(I32 a) const { return rec[nv + a - 1]; }
  I32 step(I32 a) const { return rec[2 * nv + a - 1]; }
  I32 pos(I32 b, I32 a) const { return rec[3 * nv + packed(b, a, nv) - 1]; }
  // Entries from a block's first entry to column t of vertex a.
  I64 column(I32 a, I64 t) const { return t * step(a) - t * (t - 1) / 2; }
  // The vertex (1..nv) that holds equation EQ, one of the element's.
  I32 vertex_of(I32 eq) const {
    I32 lo = 1, hi = nv;
    while (lo < hi) {
      const I32 mid = (lo + hi + 1) / 2;
      if (first(mid) <= eq) {
        lo = mid;
      } else {
        hi = mid - 1;
      }
    }
    return lo;
  }
  // Factor position of the entry of equations r >= c.
  I64 at(I32 r, I32 c) const {
    const I32 ar = vertex_of(r), ac = vertex_of(c);
    return pos(ar, ac) + column(ac, c - first(ac)) + (r - first(ar));
  }
  // Requests every short run of the factor storage Y (positions from 1)
  // that the blocks reach.
  void prefetch(const double* y) const {
    for (I32 a = 1; a <= nv; ++a) {
      for (I32 b = a; b <= nv; ++b) {
        I64 p = pos(b, a);
        for (I32 i = 0; i < width(a); ++i) {
          spr_request_line(y + p + (b == a ? i : 0));
          spr_request_line(y + p + (width(b) - 1));
          p += step(a) - i;
        }
      }
    }
  }
};

// The parts of the control structures that place an element's vertex
// blocks in the factor storage, as 1-based views.
struct SprStructure {
  const I32* elptr;
  const I32* elvert;
  const I32* vptr;
  const I32* vlist;
  const I32* part;
  const I32* xrow;
  const I32* rows;
  const I32* ystart;
  const I32* meqn;
  const I32* meqmap;
  I32 neq;

  SprStructure(const I32* mspar, const I32* msica, const I32* mtrees, const I32* msifa,
               const I32* meqn_, const I32* meqmap_)
      : elptr(view(msica, mspar[kSpOffElementPointers - 1])),
        elvert(view(msica, mspar[kSpOffElementVertices - 1])),
        vptr(view(msica, mspar[kSpOffVertexPointers - 1])),
        vlist(view(msica, mspar[kSpOffVertexList - 1])),
        part(view(mtrees, mspar[kSpOffPartition - 1])),
        xrow(view(mtrees, mspar[kSpOffRowPointers - 1])),
        rows(view(msifa, mspar[kSpOffRowSubscripts - 1])),
        ystart(view(msifa, mspar[kSpOffFactorPointers - 1])),
        meqn(meqn_),
        meqmap(meqmap_),
        neq(mspar[kSpNeq - 1]) {}
  static const I32* view(const I32* base, I32 off) { return base + (off - 1) - 1; }

  I32 vertices(I32 iel) const { return elptr[iel + 1] - elptr[iel]; }
  I32 width(I32 v) const { return vptr[v + 1] - vptr[v]; }

  // Writes the block record of element IEL into REC (spr_block_record_words
  // of its vertex count). The row subscripts of a supernode increase, so the
  // row of a later vertex is found by bisection below the current one.
  // False when a row is missing: the structure does not match the element
  // and must not be written through.
  bool record(I32 iel, I32* rec) const {
    const I32 nv = vertices(iel);
    I32* first = rec;
    for (I32 a = 0; a < nv; ++a) first[a] = meqn[vlist[vptr[elvert[elptr[iel] + a]]] - 1];
    std::sort(first, first + nv);
    I32* width_of = rec + nv;
    I32* step = rec + 2 * nv;
    I32* pos = rec + 3 * nv;
    for (I32 a = 1; a <= nv; ++a) {
      const I32 qa = first[a - 1];
      // A vertex whose first degree of freedom has no equation, or an
      // equation outside the supernode the map names: not this structure's.
      if (qa < 1 || qa > neq) return false;
      const I32 s = meqmap[neq + qa - 1];
      const I32 f = part[s];
      const I32 n = xrow[s + 1] - xrow[s];
      const I32 k = qa - f + 1;
      if (k < 1 || k > n) return false;
      const I64 diag = ystart[s] + I64{k - 1} * (n + 1) - I64{k} * (k - 1) / 2;
      width_of[a - 1] = width(meqmap[qa - 1]);
      step[a - 1] = n - k;
      pos[packed(a, a, nv) - 1] = static_cast<I32>(diag);
      const I32* row0 = rows + xrow[s] - 1;  // row0[p], p = 1..n
      I32 place = k;  // place of the current row in the row subscripts of s
      for (I32 b = a + 1; b <= nv; ++b) {
        const I32 qb = first[b - 1];
        if (meqmap[neq + qb - 1] == s) {
          place = qb - f + 1;
        } else {
          place = static_cast<I32>(std::lower_bound(row0 + place, row0 + n + 1, qb) - row0);
          if (place > n || row0[place] != qb) return false;
        }
        pos[packed(b, a, nv) - 1] = static_cast<I32>(diag + (place - k));
      }
    }
    return true;
  }
};

// Whether SPRADM's work list of ROOM words holds the index tables of an
// element of NEDOF DOFs, NV vertices and NE equations (element-sized parts
// and one word per equation of the system), as when they were built in it.
bool spr_element_tables_fit(I64 room, I64 neq, I64 nedof, I64 nv, I64 ne) {
  const I64 l1 = std::max(nedof, nv);
  return l1 <= room && l1 + neq + ne * (ne + 1) / 2 + nv * (nv + 1) / 2 <= room;
}

// Block records of this many vertices or fewer are built on the stack when
// the control structures hold none, larger ones in IWORK.
constexpr I32 kSprLocalVertices = 8;

// Elements of at most this many DOFs with equations get a position list:
// beyond it the list grows with the square of the DOFs while the time saved
// per entry falls.
constexpr I32 kSprListDofs = 48;

// The factor lines of the element this many places ahead in the element
// order are requested while an element is added: assemblies run through the
// elements in order, and the lines arrive in time for it.
constexpr I32 kSprAhead = 3;

// Lays out a table behind the MSPAR(3) words of MSIFA for the assembly: a
// pointer per element (from the table's start, 1-based) and one past the
// last, then SIZE(e) words for each element e, which the caller fills.
// Returns the table and its length in WORDS, or nullptr when it would
// exceed ROOM words or the 32-bit range of MSIFA (words within ROOM may
// have been written).
template <class Size>
I32* spr_table_layout(const I32* mspar, I32* msifa, I64 room, Size size, I64& words) {
  const I32 nel = mspar[kSpNel - 1];
  const I64 length = mspar[kSpMsifaLength - 1];
  words = I64{nel} + 1;
  if (words > room || length + words > INT32_MAX) return nullptr;
  I32* table = msifa + length;
  // Each element's size in its pointer's place first, so that SIZE is asked
  // once per element.
  for (I32 e = 1; e <= nel; ++e) {
    const I64 n = size(e);
    words += n;
    if (words > room || length + words > INT32_MAX) return nullptr;
    table[e - 1] = static_cast<I32>(n);
  }
  I32 next = nel + 2;
  for (I32 e = 1; e <= nel; ++e) {
    const I32 n = table[e - 1];
    table[e - 1] = next;
    next += n;
  }
  table[nel] = next;
  return table;
}

// Makes the laid-out table of WORDS words the one MSPAR(SLOT) points to and
// MSIFA's length cover it.
void spr_table_keep(I32* mspar, I32 slot, I64 words) {
  const I64 length = mspar[kSpMsifaLength - 1];
  mspar[slot - 1] = static_cast<I32>(length + 1);
  mspar[kSpMsifaLength - 1] = static_cast<I32>(length + words);
}

}  // namespace

bool spr_element_blocks(I32* mspar, const I32* msica, const I32* mtrees, I32* msifa,
                        const I32* meqn, const I32* meqmap, std::int64_t room) {
  mspar[kSpElementBlocks - 1] = 0;
  const I32 nel = mspar[kSpNel - 1];
  const SprStructure st(mspar, msica, mtrees, msifa, meqn, meqmap);
  I64 words = 0;
  I32* table = spr_table_layout(
      mspar, msifa, room, [&](I32 e) { return spr_block_record_words(st.vertices(e)); }, words);
  if (table == nullptr) return false;
  for (I32 e = 1; e <= nel; ++e) {
    if (st.vertices(e) > 0) table[table[e - 1] - 1] = 0;  // no equation 0: not yet filled
  }
  // The records are filled in the tree's element order, supernode by
  // supernode, so that the row subscripts searched stay in the caches; an
  // element left out of that order is filled after.
  const I32 ns = mspar[kSpNsuper - 1];
  const I32* order = mtrees + 4 * ns + 4;  // order[0 .. MSPAR(19))
  for (I32 k = 0; k < mspar[kSpActiveElements - 1]; ++k) {
    const I32 e = order[k];
    if (e < 1 || e > nel) return false;
    if (st.vertices(e) > 0 && !st.record(e, table + table[e - 1] - 1)) return false;
  }
  for (I32 e = 1; e <= nel; ++e) {
    if (st.vertices(e) > 0 && table[table[e - 1] - 1] == 0 &&
        !st.record(e, table + table[e - 1] - 1)) {
      return false;
    }
  }
  spr_table_keep(mspar, kSpElementBlocks, words);
  return true;
}

std::int64_t spr_element_block_record_words(std::int32_t nv) { return spr_block_record_words(nv); }

bool spr_element_block_record(const I32* mspar, const I32* msica, const I32* mtrees,
                              const I32* msifa, const I32* meqn, const I32* meqmap, I32 iel,
                              std::vector<I32>& rec) {
  const SprStructure st(mspar, msica, mtrees, msifa, meqn, meqmap);
  rec.assign(static_cast<std::size_t>(spr_block_record_words(st.vertices(iel))), 0);
  return st.record(iel, rec.data());
}

bool spr_element_positions(I32* mspar, const I32* msica, I32* msifa, const I32* meqn,
                           const I32* madof, const I32* mpmnpc, const I32* mnpc,
                           std::int64_t room) {
  mspar[kSpElementPositions - 1] = 0;
  const I32 tab = mspar[kSpElementBlocks - 1];
  if (tab <= 0) return false;
  const I32* blocks_table = msifa + tab - 1;
  const I32 nel = mspar[kSpNel - 1];
  const I32* elptr = msica + mspar[kSpOffElementPointers - 1] - 2;  // elptr[e], e = 1..NEL+1
  // The positive equations of element e's DOFs in DOF order, when the
  // element gets a list (at most kSprListDofs of them, none twice); else
  // none.
  I32 eqs[kSprListDofs];
  auto free_equations = [&](I32 e) {
    I32 nf = 0;
    for (I32 p = mpmnpc[e - 1]; p < mpmnpc[e]; ++p) {
      const I32 node = mnpc[p - 1];
      for (I32 dof = madof[node - 1]; dof < madof[node]; ++dof) {
        const I32 q = meqn[dof - 1];
        if (q <= 0) continue;
        if (nf == kSprListDofs || std::find(eqs, eqs + nf, q) != eqs + nf) return 0;
        eqs[nf++] = q;
      }
    }
    return nf;
  };
  I64 words = 0;
  I32* table = spr_table_layout(
      mspar, msifa, room,
      [&](I32 e) {
        const I64 nf = free_equations(e);
        return 1 + nf * (nf + 1) / 2;
      },
      words);
  if (table == nullptr) return false;
  for (I32 e = 1; e <= nel; ++e) {
    I32* list = table + table[e - 1] - 1;
    const I32 nf = free_equations(e);
    list[0] = nf * (nf + 1) / 2;
    if (nf > 0) {
      SprBlocks blocks;
      blocks.nv = elptr[e + 1] - elptr[e];
      if (blocks.nv == 0) return false;  // equations outside any vertex
      blocks.rec = blocks_table + blocks_table[e - 1] - 1;
      // Each DOF's vertex and its place there.
      I32 vertex[kSprListDofs], place[kSprListDofs];
      for (I32 k = 0; k < nf; ++k) {
        vertex[k] = blocks.vertex_of(eqs[k]);
        place[k] = eqs[k] - blocks.first(vertex[k]);
        if (place[k] < 0 || place[k] >= blocks.width(vertex[k])) return false;
      }
      I32* to = list + 1;
      for (I32 j = 0; j < nf; ++j) {
        for (I32 i = 0; i <= j; ++i) {
          const I32 r = eqs[i] >= eqs[j] ? i : j, c = eqs[i] >= eqs[j] ? j : i;
          *to++ = static_cast<I32>(blocks.pos(vertex[r], vertex[c]) +
                                   blocks.column(vertex[c], place[c]) + place[r]);
        }
      }
    }
  }
  spr_table_keep(mspar, kSpElementPositions, words);
  return true;
}

bool spr_listed_element(const I32* mpar, const I32* mspar, const I32* madof, const I32* meqn,
                        const I32* mpmnpc, const I32* mnpc, const I32* msica, const I32* msifa,
                        I32 iel, I32 nedof, I32 nsv, SprListedElement& e) {
  // The conditions under which SPRADM adds the element from its list and
  // nothing else, with every check passed.
  const I32 nel = mpar[2 - 1];
  const I32 npre = mpar[9 - 1];
  if (iel < 1 || iel > nel || nsv < 0 || (nsv > 1 && nsv != npre)) return false;
  if (nedof < 1 || nedof > 64) return false;
  const I32 tab = mspar[kSpElementBlocks - 1];
  const I32 ptab = mspar[kSpElementPositions - 1];
  if (tab <= 0 || ptab <= 0) return false;
  const I32* elptr = msica + mspar[kSpOffElementPointers - 1] - 2;  // elptr[e], e = 1..NEL+1
  const I32* table = msifa + tab - 1;
  SprBlocks blocks;
  blocks.nv = elptr[iel + 1] - elptr[iel];
  blocks.rec = table + table[iel - 1] - 1;
  I64 ne = 0;
  for (I32 a = 1; a <= blocks.nv; ++a) ne += blocks.width(a);
  if (!spr_element_tables_fit(mspar[kSpAssemblyWork - 1], mspar[kSpNeq - 1], nedof, blocks.nv,
                              ne))
    return false;
  std::uint64_t free = 0;
  I32 d = 0;
  I64 nfree = 0;
  for (I32 p = mpmnpc[iel - 1]; p < mpmnpc[iel]; ++p) {
    const I32 node = mnpc[p - 1];
    for (I32 dof = madof[node - 1]; dof < madof[node]; ++dof, ++d) {
      if (d >= nedof) return false;
      const I32 q = meqn[dof - 1];
      if (q < 0) return false;
      if (q > 0) {
        free |= std::uint64_t{1} << d;
        ++nfree;
      }
    }
  }
  if (d != nedof) return false;
  const I32* lists = msifa + ptab - 1;
  const I32* list = lists + lists[iel - 1] - 1;
  if (list[0] <= 0 || list[0] != nfree * (nfree + 1) / 2) return false;
  e.positions = list + 1;
  e.count = list[0];
  e.free = free;
  e.nedof = nedof;
  return true;
}

void spr_pack_listed(const SprListedElement& e, const double* ek, double* values) {
  for (I32 c = 0; c < e.nedof; ++c) {
    if (((e.free >> c) & 1U) == 0) continue;
    const double* column = ek + static_cast<I64>(c) * e.nedof;
    for (I32 r = 0; r <= c; ++r) {
      if (((e.free >> r) & 1U) != 0) *values++ = column[r];
    }
  }
}

void spr_add_packed(const I32* mspar, double* sm, const SprListedElement& e,
                    const double* values) {
  double* y = sm + mspar[kSpNeq - 1] - 1;  // y[pos], factor positions counted from 1
  const I32* pos = e.positions;
  for (I32 k = 0; k < e.count; ++k) y[pos[k]] += values[k];
}

void spr_prefetch_listed(const I32* mspar, const double* sm, const SprListedElement& e) {
  const double* y = sm + mspar[kSpNeq - 1] - 1;
  // Neighbours in the list mostly share a cache line (the rows of one
  // column): every fourth position and the last.
  const I32* pos = e.positions;
  for (I32 k = 0; k < e.count; k += 4) spr_request_line(y + pos[k]);
  if (e.count > 0) spr_request_line(y + pos[e.count - 1]);
}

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

  auto EQ = [&](I32 dof) { return meqn[dof - 1]; };
  auto IW = [&](I64 k) -> I32& { return iwork[k - 1]; };
  auto EK = [&](I32 i, I32 j) { return ek[(j - 1) * static_cast<I64>(nedof) + (i - 1)]; };
  double* y = sm + neq - 1;  // y[pos], factor positions counted from 1

  // Where the element's vertex blocks lie in the factor storage: the record
  // the set-up stored, or one built here.
  const SprStructure st(mspar, msica, mtrees, msifa, meqn, meqmap);
  const I32 tab = mspar[kSpElementBlocks - 1];
  const I32* table = tab > 0 ? msifa + tab - 1 : nullptr;
  SprBlocks blocks;
  I32 local[spr_block_record_words(kSprLocalVertices)];
  if (nsv < 0) {
    if (nedof > room) return fail(-1, 34, 0, 0);
  } else {
    const I32 nv = st.vertices(iel);
    blocks.nv = nv;
    I64 ne = 0;  // equations of the element
    if (table != nullptr) {
      blocks.rec = table + table[iel - 1] - 1;
      for (I32 a = 1; a <= nv; ++a) ne += blocks.width(a);
    } else {
      for (I32 a = 0; a < nv; ++a) ne += st.width(st.elvert[st.elptr[iel] + a]);
    }
    const I64 l1 = std::max<I64>(nedof, nv);
    if (!spr_element_tables_fit(room, neq, nedof, nv, ne)) return fail(-1, 34, 0, 0);
    if (table == nullptr) {
      // A larger record goes behind the DOF list in IWORK, whose checked
      // length leaves room for it: the tables it was checked for take
      // NEQ + ne (ne + 1) / 2 >= 3 nv words more than a record.
      I32* rec = nv <= kSprLocalVertices ? local : iwork + l1;
      if (!st.record(iel, rec)) return fail(-1, 22, 0, 0);
      blocks.rec = rec;
    }
    // The factor storage is far larger than the caches and an element's
    // entries lie in a few short runs of distant columns: request the runs
    // of an element a few places ahead, so that they are there when it is
    // added.
    if (table != nullptr && iel + kSprAhead <= nel) {
      SprBlocks ahead;
      ahead.nv = st.vertices(iel + kSprAhead);
      ahead.rec = table + table[iel + kSprAhead - 1] - 1;
      ahead.prefetch(y);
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
  I64 nfree = 0;
  {
    I32 i = 0;
    for (I32 p = n0; p < n1; ++p) {
      const I32 node = mnpc[p - 1];
      for (I32 dof = madof[node - 1]; dof < madof[node]; ++dof) {
        const I32 e = EQ(dof);
        IW(++i) = e;
        if (e > 0) ++nfree;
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

  auto at = [&](I32 r, I32 c) -> double& { return y[blocks.at(r, c)]; };  // r >= c
  auto pair = [&](I32 e, I32 g) -> double& { return e >= g ? at(e, g) : at(g, e); };

  // The element's position list, when the set-up made one that matches its
  // DOFs: each pair i <= j of DOFs with equations in turn, j the outer loop.
  const I32 ptab = mspar[kSpElementPositions - 1];
  bool listed = false;
  if (nsv >= 0 && ptab > 0 && table != nullptr) {
    const I32* lists = msifa + ptab - 1;
    const I32* list = lists + lists[iel - 1] - 1;
    if (list[0] > 0 && list[0] == nfree * (nfree + 1) / 2) {
      listed = true;
      ++list;
      for (I32 j = 1; j <= nedof; ++j) {
        if (IW(j) <= 0) continue;
        const double* column = ek + (j - 1) * static_cast<I64>(nedof);
        for (I32 i = 1; i <= j; ++i) {
          if (IW(i) > 0) y[*list++] += column[i - 1];
        }
      }
    }
  }

  if (nsv >= 0 && !listed) {
    // The free DOFs fall into runs: consecutive DOFs of the element with
    // consecutive equations of one vertex (a node's free DOFs, as a rule).
    // Between two runs the stored entries of one column lie in one piece of
    // the trapezoid, so the entries are added piece by piece.
    struct Run {
      I32 first = 0, last = 0;    // element DOFs
      I32 vertex = 0, place = 0;  // vertex, place of the first DOF in it
    };
    auto run_from = [&](I32 i) {  // the run that starts at or after DOF i
      Run r;
      while (i <= nedof && IW(i) <= 0) ++i;
      r.first = r.last = i;
      if (i > nedof) return r;
      r.vertex = blocks.vertex_of(IW(i));
      r.place = IW(i) - blocks.first(r.vertex);
      const I32 end = blocks.first(r.vertex) + blocks.width(r.vertex);  // past the vertex
      while (r.last < nedof && IW(r.last + 1) == IW(r.last) + 1 && IW(r.last + 1) < end) ++r.last;
      return r;
    };
    for (Run q = run_from(1); q.first <= nedof; q = run_from(q.last + 1)) {
      const I32 eq = IW(q.first);
      for (Run p = run_from(1); p.first < q.first; p = run_from(p.last + 1)) {
        if (p.vertex == q.vertex && IW(p.first) <= IW(q.last) && IW(q.first) <= IW(p.last)) {
          // Runs that share equations (an element that names a node twice):
          // entry by entry, each pair to its stored place; two DOFs of one
          // equation add their coupling to the diagonal once.
          for (I32 j = q.first; j <= q.last; ++j) {
            for (I32 i = p.first; i <= p.last; ++i) pair(IW(i), IW(j)) += EK(i, j);
          }
        } else if (IW(p.first) > eq) {
          // Rows from run p: for each column of run q one piece, read down
          // a column of the element matrix.
          const I64 b = blocks.pos(p.vertex, q.vertex) + p.place;
          for (I32 j = q.first; j <= q.last; ++j) {
            double* to = y + b + blocks.column(q.vertex, q.place + (j - q.first));
            const double* from = ek + (j - 1) * static_cast<I64>(nedof) + (p.first - 1);
            for (I32 i = 0; i <= p.last - p.first; ++i) to[i] += from[i];
          }
        } else {
          // Rows from run q: for each column of run p one piece, read along
          // a row of the upper triangle.
          const I64 b = blocks.pos(q.vertex, p.vertex) + q.place;
          for (I32 i = p.first; i <= p.last; ++i) {
            double* to = y + b + blocks.column(p.vertex, p.place + (i - p.first));
            for (I32 j = 0; j <= q.last - q.first; ++j) to[j] += EK(i, q.first + j);
          }
        }
      }
      // The run with itself: the upper triangle of its diagonal block.
      const I64 b = blocks.pos(q.vertex, q.vertex) + q.place;
      for (I32 i = q.first; i <= q.last; ++i) {
        double* to = y + b + blocks.column(q.vertex, q.place + (i - q.first));
        for (I32 j = i; j <= q.last; ++j) to[j - q.first] += EK(i, j);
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

void spr_gather_nonzeros(const double* a, const I32* mspar, const I32* mtrees, const I32* msifa,
                         SprNonzeros& nz) {
  const I32 nsuper = mspar[kSpNsuper - 1];
  const I32* part = mtrees + mspar[kSpOffPartition - 1] - 2;
  const I32* xrow = mtrees + mspar[kSpOffRowPointers - 1] - 2;
  const I32* rows = msifa + mspar[kSpOffRowSubscripts - 1] - 2;
  const I32* ystart = msifa + mspar[kSpOffFactorPointers - 1] - 2;
  const I32 neq = mspar[kSpNeq - 1];
  nz.column.clear();
  nz.diagonal.clear();
  nz.start.clear();
  nz.row.clear();
  nz.value.clear();
  nz.column.reserve(static_cast<std::size_t>(neq));
  nz.diagonal.reserve(static_cast<std::size_t>(neq));
  nz.start.reserve(static_cast<std::size_t>(neq) + 1);
  // Most of a column below the diagonal is the zero fill: its runs of
  // zeros are passed over four entries at a time, testing the entries'
  // magnitudes (a positive or a negative zero is left out, as v == 0.0
  // leaves it out one by one).
  constexpr std::uint64_t kMagnitude = ~(std::uint64_t{1} << 63);
  const auto magnitude = [](double v) { return std::bit_cast<std::uint64_t>(v) & kMagnitude; };
  const auto keep = [&](const I32* r, const double* col, I32 q) {
    if (col[q] == 0.0) return;
    nz.row.push_back(r[q]);
    nz.value.push_back(col[q]);
  };
  for (I32 s = 1; s <= nsuper; ++s) {
    const I32 f = part[s];
    const I32 nrow = xrow[s + 1] - xrow[s];
    const I32* r = rows + xrow[s] - 1;  // r[p], p = 1..nrow
    I64 pos = ystart[s];
    for (I32 k = 1; k <= part[s + 1] - f; ++k) {
      nz.column.push_back(f + k - 1);
      nz.diagonal.push_back(a[pos - 1]);
      nz.start.push_back(static_cast<I64>(nz.row.size()));
      const double* col = a + (pos - 1) - k;  // col[p]: row p of this column
      I32 p = k + 1;
      for (; p + 3 <= nrow; p += 4) {
        if ((magnitude(col[p]) | magnitude(col[p + 1]) | magnitude(col[p + 2]) |
             magnitude(col[p + 3])) == 0)
          continue;
        for (I32 q = p; q < p + 4; ++q) keep(r, col, q);
      }
      for (; p <= nrow; ++p) keep(r, col, p);
      pos += nrow - k + 1;
    }
  }
  nz.start.push_back(static_cast<I64>(nz.row.size()));
}

void spr_nonzero_product(const SprNonzeros& nz, const double* x, double* w, I32 neq) {
  std::fill(w, w + neq, 0.0);
  const double* xk = x - 1;  // 1-based
  double* wk = w - 1;
  const std::size_t ncol = nz.column.size();
  const I32* row = nz.row.data();
  const double* value = nz.value.data();
  for (std::size_t c = 0; c < ncol; ++c) {
    const I32 q = nz.column[c];
    const double xq = xk[q];
    double wq = nz.diagonal[c] * xq;
    for (I64 p = nz.start[c]; p < nz.start[c + 1]; ++p) {
      const double v = value[p];
      wq += v * xk[row[p]];
      wk[row[p]] += v * xq;
    }
    wk[q] += wq;
  }
}

}  // namespace zanto
