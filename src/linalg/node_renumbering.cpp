// Node renumbering (Sloan's profile reduction) and the node-table moves.
//
// Inside SWSNUM the new-number array is the state of every node: 0
// unnumbered, positive its new number; while one component is numbered its
// nodes first hold their distance from the end node, then the states
// inactive (-2), preactive (-1) and active (0). A level structure marks the
// nodes it has visited with -1 and clears them again.
#include "linalg/node_renumbering.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

using i32 = std::int32_t;
using i64 = std::int64_t;

constexpr i32 kInactive = -2;
constexpr i32 kPreactive = -1;
constexpr i32 kActive = 0;
constexpr i32 kVisited = -1;

// The adjacency graph in the work area, 0-based views: the neighbours of
// node v (1-based) are adj[xadj[v-1]-1 .. xadj[v]-2].
struct Graph {
  const i32* xadj;
  const i32* adj;
  i32 begin(i32 v) const { return xadj[v - 1] - 1; }
  i32 end(i32 v) const { return xadj[v] - 1; }
  i32 degree(i32 v) const { return xadj[v] - xadj[v - 1]; }
};

// Level structure of the unnumbered nodes (state 0) rooted at `root`:
// ls[xls[k-1]-1 .. xls[k]-2] is level k (1-based pointers). Building stops
// when the width reaches maxwid. Visit marks are cleared afterwards.
void SWSLVL(i32 root, i32 maxwid, const Graph& g, i32* state, i32* ls, i32* xls, i32& depth,
            i32& width) {
  state[root - 1] = kVisited;
  ls[0] = root;
  i32 nc = 1;
  i32 lbegin = 0;
  depth = 0;
  width = 1;
  bool complete = true;
  for (;;) {
    const i32 lend = nc;
    ++depth;
    xls[depth - 1] = lbegin + 1;
    for (i32 i = lbegin; i < lend; ++i) {
      const i32 v = ls[i];
      for (i32 k = g.begin(v); k < g.end(v); ++k) {
        const i32 nbr = g.adj[k];
        if (state[nbr - 1] == 0) {
          state[nbr - 1] = kVisited;
          ls[nc++] = nbr;
        }
      }
    }
    if (nc == lend) break;
    width = std::max(width, nc - lend);
    lbegin = lend;
    if (width >= maxwid) {
      complete = false;
      break;
    }
  }
  if (complete) xls[depth] = nc + 1;
  for (i32 i = 0; i < nc; ++i) state[ls[i] - 1] = 0;
}

// Stable insertion sort of list(0..n-1) by degree, ascending.
void SWSSRT(i32* list, i32 n, const Graph& g) {
  for (i32 i = 1; i < n; ++i) {
    const i32 v = list[i];
    const i32 d = g.degree(v);
    i32 j = i - 1;
    while (j >= 0 && g.degree(list[j]) > d) {
      list[j + 1] = list[j];
      --j;
    }
    list[j + 1] = v;
  }
}

// Start and end nodes of the component of the unnumbered node of smallest
// degree; leaves in state the distance of each node of the component from
// the end node, in ls/xls the end node's level structure and in nc the
// component size. hlevel is scratch of NNOD integers.
void SWSPPN(i32 nnod, const Graph& g, i32* state, i32* ls, i32* xls, i32* hlevel, i32& start,
            i32& nc) {
  start = 0;
  i32 mindeg = 0;
  for (i32 v = 1; v <= nnod; ++v) {
    if (state[v - 1] != 0) continue;
    if (start == 0 || g.degree(v) < mindeg) {
      start = v;
      mindeg = g.degree(v);
    }
  }
  i32 sdepth = 0;
  i32 width = 0;
  SWSLVL(start, nnod + 1, g, state, ls, xls, sdepth, width);
  nc = xls[sdepth] - 1;
  i32 enode = 0;
  i32 last_built = start;
  i32 last_depth = sdepth;
  bool restart = true;
  while (restart) {
    restart = false;
    // The last level of the start's structure, one node per degree value.
    i32 hsize = 0;
    for (i32 i = xls[sdepth - 1] - 1; i < xls[sdepth] - 1; ++i) hlevel[hsize++] = ls[i];
    SWSSRT(hlevel, hsize, g);
    i32 kept = 0;
    for (i32 i = 0; i < hsize; ++i) {
      if (kept == 0 || g.degree(hlevel[i]) != g.degree(hlevel[kept - 1])) {
        hlevel[kept++] = hlevel[i];
      }
    }
    i32 ewidth = nc + 1;
    for (i32 i = 0; i < kept; ++i) {
      const i32 node = hlevel[i];
      i32 depth = 0;
      SWSLVL(node, ewidth, g, state, ls, xls, depth, width);
      last_built = node;
      last_depth = depth;
      if (width < ewidth) {
        if (depth > sdepth) {
          start = node;
          sdepth = depth;
          restart = true;
          break;
        }
        enode = node;
        ewidth = width;
      }
    }
  }
  i32 edepth = last_depth;
  if (last_built != enode) SWSLVL(enode, nc + 1, g, state, ls, xls, edepth, width);
  for (i32 k = 1; k <= edepth; ++k) {
    for (i32 i = xls[k - 1] - 1; i < xls[k] - 1; ++i) state[ls[i] - 1] = k - 1;
  }
}

// Numbers the nc nodes of ls (distances in state) from `start` on, after
// lstnum; the queue lives in ls.
void SWSNOD(i32 nc, i32 start, const Graph& g, i32* state, i32* ls, i32* prior, i32& lstnum) {
  for (i32 i = 0; i < nc; ++i) {
    const i32 v = ls[i];
    prior[v - 1] = state[v - 1] - 2 * (g.degree(v) + 1);
    state[v - 1] = kInactive;
  }
  i32* queue = ls;
  i32 nq = 1;
  queue[0] = start;
  state[start - 1] = kPreactive;
  auto enqueue_inactive = [&](i32 v) {
    if (state[v - 1] == kInactive) {
      queue[nq++] = v;
      state[v - 1] = kPreactive;
    }
  };
  while (nq > 0) {
    i32 addr = 0;
    for (i32 i = 1; i < nq; ++i) {
      if (prior[queue[i] - 1] > prior[queue[addr] - 1]) addr = i;
    }
    const i32 next = queue[addr];
    queue[addr] = queue[nq - 1];
    --nq;
    if (state[next - 1] == kPreactive) {
      for (i32 k = g.begin(next); k < g.end(next); ++k) {
        const i32 nbr = g.adj[k];
        prior[nbr - 1] += 2;
        enqueue_inactive(nbr);
      }
    }
    state[next - 1] = ++lstnum;
    for (i32 k = g.begin(next); k < g.end(next); ++k) {
      const i32 nbr = g.adj[k];
      if (state[nbr - 1] != kPreactive) continue;
      prior[nbr - 1] += 2;
      state[nbr - 1] = kActive;
      for (i32 m = g.begin(nbr); m < g.end(nbr); ++m) {
        const i32 far = g.adj[m];
        prior[far - 1] += 2;
        enqueue_inactive(far);
      }
    }
  }
}

// Adjacency pointers and lists in work (pointers at work[0..nnod], lists
// behind them); nadj the final list size. Returns the error number (0, 3,
// 8) with its values.
i32 SWSADJ(const i32* mnpc, const i32* mpmnpc, i32 nel, i32 nnod, i32* work, i32 lwork,
           i32& nadj, i32& v1, i32& v2) {
  i32* xadj = work;
  i64 bound = 0;
  for (i32 e = 1; e <= nel; ++e) {
    const i64 n = i64{mpmnpc[e]} - mpmnpc[e - 1];
    if (n < 0) return 8;
    bound += n * (n - 1);
  }
  const i64 room = i64{lwork} - (i64{nnod} + 1);
  if (bound > room) {
    v1 = static_cast<i32>(room);
    v2 = static_cast<i32>(bound - room);
    return 3;
  }
  // Upper bound of each node's list, turned into pointers.
  std::fill_n(xadj, nnod + 1, 0);
  for (i32 e = 1; e <= nel; ++e) {
    const i32 n = mpmnpc[e] - mpmnpc[e - 1];
    for (i32 k = mpmnpc[e - 1]; k < mpmnpc[e]; ++k) xadj[mnpc[k - 1] - 1] += n - 1;
  }
  i32 p = 1;
  for (i32 v = 0; v < nnod; ++v) {
    const i32 c = xadj[v];
    xadj[v] = p;
    p += c;
  }
  xadj[nnod] = p;
  i32* adj = work + (nnod + 1);
  std::fill_n(adj, p - 1, 0);
  // Slot where v can be found or entered: the index of v, else of the first
  // empty slot, else -1 (a full list).
  auto slot = [&](i32 list_of, i32 v, bool search) {
    for (i32 k = xadj[list_of - 1] - 1; k < xadj[list_of] - 1; ++k) {
      if (adj[k] == 0 || (search && adj[k] == v)) return k;
    }
    return -1;
  };
  for (i32 e = 1; e <= nel; ++e) {
    for (i32 i = mpmnpc[e - 1]; i < mpmnpc[e]; ++i) {
      for (i32 j = i + 1; j < mpmnpc[e]; ++j) {
        const i32 a = mnpc[i - 1];
        const i32 b = mnpc[j - 1];
        const i32 ka = slot(a, b, true);
        if (ka < 0) return 8;
        if (adj[ka] == b) continue;
        adj[ka] = b;
        const i32 kb = slot(b, a, false);
        if (kb < 0) return 8;
        adj[kb] = a;
      }
    }
  }
  // Compact: empty slots removed, pointers rewritten.
  i32 w = 0;
  for (i32 v = 1; v <= nnod; ++v) {
    const i32 first = xadj[v - 1] - 1;
    const i32 last = xadj[v] - 1;
    xadj[v - 1] = w + 1;
    for (i32 k = first; k < last; ++k) {
      if (adj[k] != 0) adj[w++] = adj[k];
    }
  }
  xadj[nnod] = w + 1;
  nadj = w;
  return 0;
}

// Profile and bandwidth of one numbering; num(v) the number of node v.
template <class Num>
void profile_of(i32 nnod, const Graph& g, Num num, i64& prof, i64& band) {
  prof = nnod;
  i64 widest = 0;
  for (i32 v = 1; v <= nnod; ++v) {
    const i64 own = num(v);
    i64 low = own;
    for (i32 k = g.begin(v); k < g.end(v); ++k) low = std::min<i64>(low, num(g.adj[k]));
    prof += own - low;
    widest = std::max(widest, own - low);
  }
  band = widest + 1;
}

}  // namespace

void SWSPRF(i32 nnod, const i32* xadj, const i32* adj, const i32* newnum, i64& oldprof,
            i64& oldband, i64& newprof, i64& newband) {
  const Graph g{xadj, adj};
  profile_of(nnod, g, [](i32 v) { return v; }, oldprof, oldband);
  profile_of(nnod, g, [newnum](i32 v) { return newnum[v - 1]; }, newprof, newband);
}

void RNMERR(i32 ierrno, i32 i1, i32 i2, i32 i3, i32 lpu, i32& ierr) {
  ierr = -1;
  if (lpu <= 0) return;
  for (int k = 0; k < 3; ++k) unit_write_line(lpu, "");
  unit_write_line(lpu, " *** ERROR RETURN DURING NODE RENUMBERING");
  const std::string lead = "     ";
  switch (ierrno) {
    case 1:
      unit_write_line(lpu, lead + "Inconsistent (corrupt?) data");
      unit_write_line(lpu, lead + "Element" + edit_i(i1, 8) + "  connected to node" +
                               edit_i(i2, 8));
      unit_write_line(lpu, lead + "in problem with only" + edit_i(i3, 8) + "  nodes");
      break;
    case 3:
      unit_write_line(lpu, lead + "Temporary scratch storage of" + edit_i(i1, 10) +
                               "  locations");
      unit_write_line(lpu, lead + "exceeded by" + edit_i(i2, 10) + "  locations");
      break;
    case 8:
      unit_write_line(lpu, lead + "Cannot assemble adjacency list");
      unit_write_line(lpu, lead + "Inconsistent (corrupt?) data");
      break;
    default:
      break;
  }
}

void SWSNUM(const i32* mnpc, const i32* mpmnpc, i32* work, i32 lwork, i32 nnod, i32 nel,
            i32* newnum, i32& ipct, i32 lpu, i32& ierr) {
  ierr = 0;
  ipct = 100;
  // Every node of every element must name a node of the model.
  bool bad = false;
  for (i32 e = 1; e <= nel; ++e) {
    for (i32 k = mpmnpc[e - 1]; k < mpmnpc[e]; ++k) {
      const i32 n = mnpc[k - 1];
      if (n < 1 || n > nnod) {
        RNMERR(1, e, n, nnod, lpu, ierr);
        bad = true;
      }
    }
  }
  if (bad) return;
  if (nnod < 1) return;

  i32 nadj = 0, v1 = 0, v2 = 0;
  const i32 code = SWSADJ(mnpc, mpmnpc, nel, nnod, work, lwork, nadj, v1, v2);
  if (code != 0) {
    RNMERR(code, v1, v2, 0, lpu, ierr);
    return;
  }
  const i64 need = i64{nadj} + 4 * i64{nnod} + 2;
  if (need > lwork) {
    RNMERR(3, lwork, static_cast<i32>(need - lwork), 0, lpu, ierr);
    return;
  }
  const Graph g{work, work + (nnod + 1)};
  i32* xls = work + (nnod + 1) + nadj;
  i32* ls = xls + (nnod + 1);
  i32* prior = ls + nnod;

  std::fill_n(newnum, nnod, 0);
  i32 lstnum = 0;
  while (lstnum < nnod) {
    i32 start = 0, nc = 0;
    SWSPPN(nnod, g, newnum, ls, xls, prior, start, nc);
    SWSNOD(nc, start, g, newnum, ls, prior, lstnum);
  }
  i64 oldprof = 0, oldband = 0, newprof = 0, newband = 0;
  SWSPRF(nnod, g.xadj, g.adj, newnum, oldprof, oldband, newprof, newband);
  ipct = static_cast<i32>(newprof * 100 / oldprof);
}

void OPTMAN(i32* newnum, i32& ipct, i32& ipctref, i32 /*istart*/, i32* mnpc, const i32* mpmnpc,
            i32* work, i32 nel, i32 nnod, i32 lwork, i32 /*mode*/, i32 ndofpn, i32 lpu,
            i32& ierr) {
  ipct = 100;
  ipctref = 100;
  const i64 kept = (2 + i64{ndofpn}) * nnod;
  const i64 len = i64{lwork} - kept - 2;
  i32 st = 0;
  i32 pct = 100;
  SWSNUM(mnpc, mpmnpc, work + kept + 1, static_cast<i32>(std::max<i64>(len, -1)), nnod, nel,
         newnum, pct, lpu, st);
  if (st != 0) {
    unit_write_line(lpu, "*** ERROR IN OPTMAN ***");
    ierr = -1;
    return;
  }
  ipct = pct;
  if (ipct >= 100 || nel < 1) return;
  for (i32 k = 1; k < mpmnpc[nel]; ++k) mnpc[k - 1] = newnum[mnpc[k - 1] - 1];
}

void MKNGRF(i32& nel, i32 npair, i32* mnpc, i32* mpmnpc, const i32* pairs, i32 lpu, i32& ierr) {
  // Every pair is checked before anything is appended.
  for (i32 p = 0; p < npair; ++p) {
    const i32 e = pairs[8 * p + 1];
    if (e < 1 || e > nel || mpmnpc[e] - mpmnpc[e - 1] < 2) {
      unit_write_line(lpu, "*** ERROR IN MKNGRF ***");
      unit_write_line(lpu, Edit("    Node").i(pairs[8 * p], 8).a(" tied to element").i(e, 8)
                               .a(": no such element with two nodes"));
      ierr = -1;
      return;
    }
  }
  for (i32 p = 0; p < npair; ++p) {
    const i32 a = pairs[8 * p];
    const i32 first = mpmnpc[pairs[8 * p + 1] - 1];
    const i32 ends[2] = {mnpc[first - 1], mnpc[first]};
    for (const i32 b : ends) {
      const i32 at = mpmnpc[nel];
      mnpc[at - 1] = a;
      mnpc[at] = b;
      mpmnpc[nel + 1] = at + 2;
      ++nel;
    }
  }
}

namespace {

// Rows of ncol values moved to their new positions through the work table.
template <class T>
void move_rows(std::string_view name, i32 ncol, i32 nnp, const i32* newnum, T* a, T* b, i32 lpu,
               i32& ierr) {
  ierr = 0;
  for (i32 i = 0; i < nnp; ++i) {
    if (newnum[i] < 1 || newnum[i] > nnp) {
      unit_write_line(lpu, "*** ERROR IN " + std::string(name) + " ***");
      ierr = -1;
      return;
    }
  }
  if (ncol < 1) return;
  for (i32 i = 0; i < nnp; ++i) {
    std::copy_n(a + i64{i} * ncol, ncol, b + (i64{newnum[i]} - 1) * ncol);
  }
  std::copy_n(b, i64{ncol} * nnp, a);
}

}  // namespace

void PRMNIA(i32 ncol, i32 nnp, const i32* newnum, i32* ia, i32* ib, i32 lpu, i32& ierr) {
  move_rows("PRMNIA", ncol, nnp, newnum, ia, ib, lpu, ierr);
}

void PRMNRA(i32 ncol, i32 nnp, const i32* newnum, double* ra, double* rb, i32 lpu, i32& ierr) {
  move_rows("PRMNRA", ncol, nnp, newnum, ra, rb, lpu, ierr);
}

void PRMNR3(i32 na, i32 nb, i32 nk, const i32* newnum, double* a, double* b, i32 lpu,
            i32& ierr) {
  // Slice k is an nb-row table of na values per row (node); a refused
  // numbering fails on the first slice, before anything moved.
  ierr = 0;
  for (i32 k = 0; k < nk; ++k) {
    move_rows("PRMNR3", na, nb, newnum, a + i64{k} * na * nb, b, lpu, ierr);
    if (ierr != 0) return;
  }
}

}  // namespace zanto
