// Elimination tree, supernodes and factor structure of the sparse solver.
// Everything is derived from the element-vertex lists of MSICA: the tree by
// Liu's algorithm with path compression, the column counts by the algorithm
// of Gilbert, Ng and Peyton (row subtrees, least common ancestors found in
// disjoint sets with path halving), fundamental supernodes, a child order
// that keeps the multifrontal working storage small, and the row lists of
// the supernodes merged from the children's lists and the elements.
#include "linalg/sparse_tree.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "base/views.h"
#include "linalg/sparse_control.h"

namespace zanto {

namespace {

using I32 = std::int32_t;
using I64 = std::int64_t;

// Caps a 64-bit size at the largest 32-bit value, so an oversized total is stored in MSPAR as that
// limit instead of wrapping to a negative number. Only the upper end is limited.
I32 clamp32(I64 x) {
  return static_cast<I32>(std::min<I64>(x, std::numeric_limits<I32>::max()));
}

// Entries of a packed triangle of order n with its diagonal, as in tri(3) = 6. The product is
// formed in 64 bits because fronts of some 50000 rows already exceed the 32-bit range.
I64 tri(I64 n) { return n * (n + 1) / 2; }

// The parts of MSICA used here.
struct Msica {
  // The views lie back to back in MSICA with lengths NEL+1, NV+1, NV+1, NEQ, NV, NELV and NELV, so
  // each offset is the sum of the lengths before it. The order part is written through its view by
  // SPRTRS, which makes the caller's vertex order change.
  I32 nel, nv, nelv, neq;
  V1<I32> ep, vptr, vqp, vdof, order, evl, vel;
  Msica(I32* msica, const I32* mspar)
      : nel(mspar[kSpNel - 1]), nv(mspar[kSpNv - 1]), nelv(mspar[kSpNelv - 1]),
        neq(mspar[kSpNeq - 1]) {
    ep = v1(msica);
    vptr = v1(msica + nel + 1);
    vqp = v1(msica + nel + nv + 2);
    vdof = v1(msica + nel + 2 * nv + 3);
    order = v1(msica + nel + 2 * nv + 3 + neq);
    evl = v1(msica + neq + nel + 3 * nv + 3);
    vel = v1(msica + neq + nel + 3 * nv + 3 + nelv);
  }
  // Number of equations carried by vertex v. It takes a vertex number, not a position, hence the
  // calls of the form weight(order(k)).
  I32 weight(I32 v) const { return vqp(v + 1) - vqp(v); }
};

}  // namespace

// Works in vertex positions throughout and changes to equation numbers only when MTREES and MEQN
// are written. The order in MSICA is rewritten twice, first to a postorder of the tree and then to
// the postorder with the better child order; every array indexed by position has to follow each
// change.
void SPRTRS(std::int32_t* mspar, std::int32_t* msica, std::int32_t* mtrees, std::int32_t* meqn,
            std::int32_t ndof, std::int32_t* iwork, double* rstat, std::int32_t lpu,
            std::int32_t& ierr) {
  ierr = 0;
  if (!spr_status_cleared(mspar, kSprNumberTRS, "SPRTRS", lpu, ierr)) return;
  const Msica m(msica, mspar);
  const I32 nel = m.nel, nv = m.nv, nelv = m.nelv, neq = m.neq;
  auto error = [&](I32 word, I32 status, I32 code) {
    if (word != 0) mspar[kSpStatus - 1] = word;
    ierr = status;
    SPRERR(code, "SPRTRS", 0, 0, 0, lpu, ierr);
  };
  if (mspar[kSpMsicaLength - 1] < nel + 4 * nv + 2 * nelv + neq + 3) return error(-2, -2, 31);
  const I64 work = mspar[kSpTreeWork - 1];
  const I64 room = mspar[kSpMtreesRoom - 1];
  // Five vertex slots are enough for the tree and the postorder. The full demand is tested after
  // them, before anything is written to MTREES.
  if (work < 5 * I64{nv}) return error(-3, -2, 31);
  mspar[kSpStatus - 1] = kSprNumberTRS;

  // Work layout: eight vertex slots (the sixth one word longer), then a
  // slot of max(NV, NEL) words. Two more vertex slots and the supernode
  // scratch live in the room of MTREES until MTREES is written.
  I32* w = iwork;
  const V1<I32> invp = v1(w), parent = v1(w + nv), nchild = v1(w + 2 * nv),
                cv = v1(w + 3 * nv), ce = v1(w + 4 * nv), level = v1(w + 5 * nv),
                fdesc = v1(w + 6 * nv + 1), set = v1(w + 7 * nv + 1),
                mark = v1(w + 8 * nv + 1);
  // Slots 3 to 5 during the tree and the postorder.
  const V1<I32> ancestor = nchild, fson = nchild, brother = cv, stack = ce, seq = invp;

  // Elimination tree on the positions of the vertex ordering.
  for (I32 k = 1; k <= nv; ++k) invp(m.order(k)) = k;
  // Position i becomes the parent of the root of every earlier subtree it touches. The climb from
  // k redirects each ancestor link to i, so later climbs are short, and it stops at a link already
  // equal to i because that path was treated in this round. With couplings 1-3 and 2-3 only, both
  // 1 and 2 get parent 3.
  for (I32 i = 1; i <= nv; ++i) {
    parent(i) = 0;
    ancestor(i) = 0;
    const I32 v = m.order(i);
    for (I32 a = m.vptr(v); a < m.vptr(v + 1); ++a) {
      const I32 e = m.vel(a);
      for (I32 b = m.ep(e); b < m.ep(e + 1); ++b) {
        const I32 k = invp(m.evl(b));
        if (k >= i) continue;
        I32 r = k;
        while (ancestor(r) != 0 && ancestor(r) != i) {
          const I32 t = ancestor(r);
          ancestor(r) = i;
          r = t;
        }
        if (ancestor(r) == 0) {
          ancestor(r) = i;
          parent(r) = i;
        }
      }
    }
  }

  // Postorder: children in increasing order, roots chained from NV down.
  for (I32 i = 1; i <= nv; ++i) {
    fson(i) = 0;
    brother(i) = 0;
  }
  // The last position has no later one to be its parent, so NV is surely a root and can start the
  // chain of roots. Running downwards and putting each node in front of its brothers leaves the
  // children in increasing order.
  I32 lroot = nv;
  for (I32 node = nv - 1; node >= 1; --node) {
    const I32 p = parent(node);
    if (p <= 0) {
      brother(lroot) = node;
      lroot = node;
    } else {
      brother(node) = fson(p);
      fson(p) = node;
    }
  }
  {
    I32 num = 0;
    I32 top = 0;
    I32 node = nv;
    while (node > 0) {
      while (node > 0) {  // descend along first children
        stack(++top) = node;
        node = fson(node);
      }
      while (top > 0 && node <= 0) {
        // A node is numbered when popped, after all its children. Its brother is tried next;
        // without one the inner loop goes on to pop the parent.
        const I32 x = stack(top--);
        seq(++num) = x;
        node = brother(x);
      }
    }
  }
  // The rest of the step needs the full work and room.
  if (work < I64{std::max(nv, nel)} + 8 * I64{nv} + 1 || room < 2 * I64{nv}) {
    // The order in MSICA has not been touched yet at this exit.
    return error(-3, -2, 33);
  }
  // Compose: level = new vertex order, fdesc = postorder number, set = new parent.
  for (I32 k = 1; k <= nv; ++k) {
    // The new order and parents are built in spare slots because seq reads the old ones at
    // scattered positions; writing in place would overwrite entries still to be read. A parent
    // needs two translations: seq gives the old node, fdesc the new number of its old parent.
    level(k) = m.order(seq(k));
    fdesc(seq(k)) = k;
  }
  for (I32 k = 1; k <= nv; ++k) {
    const I32 p = parent(seq(k));
    set(k) = p > 0 ? fdesc(p) : 0;
  }
  for (I32 k = 1; k <= nv; ++k) {
    m.order(k) = level(k);
    parent(k) = set(k);
  }
  for (I32 k = 1; k <= nv; ++k) invp(m.order(k)) = k;

  // Column counts, in vertices (cv) and in equations (ce).
  const V1<I32> prvlf = v1(mtrees), prvnbr = v1(mtrees + nv);
  for (I32 k = nv; k >= 1; --k) level(k) = parent(k) > 0 ? level(parent(k)) + 1 : 1;
  for (I32 k = 1; k <= nv; ++k) {
    fdesc(k) = k;
    nchild(k) = 0;
    set(k) = k;
    prvlf(k) = 0;
    prvnbr(k) = 0;
    mark(k) = 0;
  }
  // Parents have larger numbers than their children, so fdesc(k) is final when k passes it on. In
  // a postorder the subtree of p then fills exactly the positions fdesc(p) to p.
  for (I32 k = 1; k <= nv; ++k) {
    const I32 p = parent(k);
    if (p > 0) {
      ++nchild(p);
      fdesc(p) = std::min(fdesc(p), fdesc(k));
    }
  }
  // From here to the summation cv and ce hold differences, not counts, and may be negative. Only
  // the sum over a subtree gives the count of a column, its diagonal included. For two coupled
  // vertices cv starts as 1, 0, becomes 2, -1 and sums to 2, 1.
  for (I32 k = 1; k <= nv; ++k) {
    cv(k) = nchild(k) == 0 ? 1 : 0;
    ce(k) = nchild(k) == 0 ? m.weight(m.order(k)) : 0;
  }
  for (I32 j = 1; j <= nv; ++j) {
    const I32 ifd = fdesc(j);
    const I32 v = m.order(j);
    for (I32 a = m.vptr(v); a < m.vptr(v + 1); ++a) {
      const I32 e = m.vel(a);
      for (I32 b = m.ep(e); b < m.ep(e + 1); ++b) {
        const I32 k = invp(m.evl(b));
        // Two vertices may share several elements; the mark lets the pair count once for each j.
        if (k <= j || mark(k) == j) continue;
        mark(k) = j;
        // Position j is a new leaf of the row subtree of k exactly when the last neighbour of k
        // seen before lies ahead of the subtree of j, that is, before fdesc(j).
        if (ifd > prvnbr(k)) {
          const I32 wk = m.weight(m.order(k));
          ++cv(j);
          ce(j) += wk;
          const I32 pl = prvlf(k);
          if (pl != 0) {
            // Finds the least common ancestor of the previous leaf and j: finished nodes are
            // joined to their parents, so the set root is the lowest ancestor not yet finished.
            // Above it both leaf paths coincide, and the subtraction takes away the second count
            // of row k.
            I32 q = pl;
            while (set(q) != q) {
              set(q) = set(set(q));
              q = set(q);
            }
            --cv(q);
            ce(q) -= wk;
          }
          prvlf(k) = j;
        }
        prvnbr(k) = j;
      }
    }
    const I32 p = parent(j);
    if (p > 0) {
      // The row of j itself is in column j but not in that of its parent, so it is taken out
      // before the counts are summed upwards.
      --cv(p);
      ce(p) -= m.weight(v);
      set(j) = p;
    }
  }
  for (I32 k = 1; k <= nv; ++k) {
    if (parent(k) > 0) {
      cv(parent(k)) += cv(k);
      ce(parent(k)) += ce(k);
    }
  }

  // Fundamental supernodes over the positions: xpos (in slot 6, NV+1 words),
  // supernode parents spar (slot 7), peaks (slot 8).
  if (work < I64{std::max(nv, nel)} + 8 * I64{nv} + 1) return error(-3, -2, 34);
  // These names take over slots whose contents are no longer needed. xpos needs the slot with the
  // extra word, since it holds a closing pointer even when every vertex is its own supernode.
  const V1<I32> xpos = level, spar = fdesc, peak = set;
  const V1<I32> snode = v1(mtrees);
  I32 ns = 0;
  for (I32 j = 1; j <= nv; ++j) {
    // Column j joins its predecessor when that is its only child and has exactly one vertex more,
    // which means the same rows below. A chain with counts 3, 2, 1 gives one supernode, with xpos
    // 1, 4.
    const bool joins = j > 1 && cv(j - 1) == cv(j) + 1 && nchild(j) == 1 && parent(j - 1) == j;
    if (!joins) xpos(++ns) = j;
    snode(j) = ns;
  }
  xpos(ns + 1) = nv + 1;
  // Columns of supernode s in equations. It reads xpos and the vertex order together, so it must
  // not be called while only one of them has been renumbered.
  auto columns = [&](I32 s) {
    I32 c = 0;
    for (I32 i = xpos(s); i < xpos(s + 1); ++i) c += m.weight(m.order(i));
    return c;
  };
  for (I32 s = 1; s <= ns; ++s) {
    const I32 p = parent(xpos(s + 1) - 1);
    spar(s) = p > 0 ? snode(p) : 0;
  }

  // Child order for the least frontal storage.
  if (room < 6 * I64{nv} + 2) return error(-3, -2, 33);
  const V1<I32> cptr = v1(mtrees + nv), clist = v1(mtrees + 2 * nv + 1),
                sstack = v1(mtrees + 3 * nv + 2), newnum = v1(mtrees + 4 * nv + 2),
                newpos = v1(mtrees + 5 * nv + 2), cursor = snode;
  for (I32 s = 1; s <= ns + 1; ++s) cptr(s) = 0;
  for (I32 s = 1; s <= ns; ++s) {
    if (spar(s) > 0) ++cptr(spar(s));
  }
  {
    I32 run = 1;
    for (I32 s = 1; s <= ns + 1; ++s) {
      const I32 n = cptr(s);
      cptr(s) = run;
      run += n;
    }
    // newnum serves for now as the insertion point of each parent's list, keeping cptr intact; the
    // real new numbers come later.
    for (I32 s = 1; s <= ns; ++s) newnum(s) = cptr(s);
    for (I32 s = 1; s <= ns; ++s) {
      if (spar(s) > 0) clist(newnum(spar(s))++) = s;
    }
  }
  // Storage of the update matrix that s leaves for its parent: with 5 rows and 2 columns, tri(3) =
  // 6 entries. The count of the first column is the row count of the whole front.
  auto update_size = [&](I32 s) {
    const I64 r = ce(xpos(s));
    const I64 c = columns(s);
    return tri(r - c);
  };
  // Children come before parents, so their peaks are known. Taking the largest peak minus update
  // first keeps the maximum low: with (peak, update) of (10, 1) and (6, 5) this order needs
  // max(10, 1+6) = 10, the reverse max(6, 5+10) = 15. The supernode's own front is then added on
  // top of all the updates, 6 entries here.
  for (I32 s = 1; s <= ns; ++s) {
    const I32 first = cptr(s), last = cptr(s + 1) - 1;
    for (I32 a = first + 1; a <= last; ++a) {  // stable insertion sort, largest key first
      const I32 ch = clist(a);
      const I64 key = I64{peak(ch)} - update_size(ch);
      I32 b = a - 1;
      while (b >= first && I64{peak(clist(b))} - update_size(clist(b)) < key) {
        clist(b + 1) = clist(b);
        --b;
      }
      clist(b + 1) = ch;
    }
    I64 best = 0;
    I64 before = 0;
    for (I32 a = first; a <= last; ++a) {
      best = std::max(best, before + peak(clist(a)));
      before += update_size(clist(a));
    }
    best = std::max(best, before + tri(ce(xpos(s))));
    peak(s) = clamp32(best);
  }
  // New postorder of the supernodes visiting the children in that order.
  {
    // Depth-first walk with an explicit stack; cursor(s) is the next child of s to visit. A
    // supernode gets its number once its children are used up, and a count below NS means that
    // some were not reached from a root.
    I32 cnt = 0;
    for (I32 root = 1; root <= ns; ++root) {
      if (spar(root) != 0) continue;
      I32 top = 0;
      sstack(++top) = root;
      cursor(root) = cptr(root);
      while (top > 0) {
        const I32 s = sstack(top);
        if (cursor(s) < cptr(s + 1)) {
          const I32 ch = clist(cursor(s)++);
          cursor(ch) = cptr(ch);
          sstack(++top) = ch;
        } else {
          --top;
          newnum(s) = ++cnt;
        }
      }
    }
    if (cnt != ns) return error(0, -3, 23);
  }
  // The stack is empty now, and its space takes the inverse of newnum.
  for (I32 s = 1; s <= ns; ++s) sstack(newnum(s)) = s;  // old supernode of each new one
  {
    I32 p = 0;
    for (I32 t = 1; t <= ns; ++t) {
      const I32 s = sstack(t);
      // Vertices of a supernode stay adjacent and in their old sequence; only whole supernodes
      // move.
      for (I32 i = xpos(s); i < xpos(s + 1); ++i) newpos(i) = ++p;
    }
  }
  // Renumber the positions (cursor is free now and serves as the buffer).
  auto permute = [&](const V1<I32>& a) {
    for (I32 i = 1; i <= nv; ++i) cursor(newpos(i)) = a(i);
    for (I32 i = 1; i <= nv; ++i) a(i) = cursor(i);
  };
  permute(m.order);
  permute(cv);
  permute(ce);
  for (I32 i = 1; i <= nv; ++i) {
    // For the parents both the index and the stored value are positions, so permute alone would
    // not do.
    cursor(newpos(i)) = parent(i) > 0 ? newpos(parent(i)) : 0;
  }
  for (I32 i = 1; i <= nv; ++i) parent(i) = cursor(i);
  // The closing entry xpos(NS+1) = NV+1 holds in either numbering and is left alone.
  for (I32 t = 1; t <= ns; ++t) cursor(t) = newpos(xpos(sstack(t)));
  for (I32 t = 1; t <= ns; ++t) xpos(t) = cursor(t);
  for (I32 s = 1; s <= ns; ++s) {
    cursor(newnum(s)) = spar(s) > 0 ? newnum(spar(s)) : 0;
    // The parent must follow its child, because SPRSMB reads the finished rows of the children in
    // one ascending pass.
    if (spar(s) > 0 && newnum(spar(s)) <= newnum(s)) return error(0, -3, 23);
  }
  for (I32 t = 1; t <= ns; ++t) spar(t) = cursor(t);
  for (I32 k = 1; k <= nv; ++k) invp(m.order(k)) = k;

  // MTREES parts 1 to 4 in the final numbering.
  const I32 n1 = ns + 1;
  const V1<I32> part1 = v1(mtrees), part2 = v1(mtrees + n1), part3 = v1(mtrees + 2 * n1),
                part4 = v1(mtrees + 3 * n1);
  // First equation of each supernode, with one entry more so that differences give the column
  // counts.
  part1(1) = 1;
  for (I32 s = 1; s <= ns; ++s) part1(s + 1) = part1(s) + columns(s);
  const V1<I32> count = nchild;
  for (I32 s = 1; s <= ns; ++s) count(s) = 0;
  I32 nroots = 0;
  for (I32 s = 1; s <= ns; ++s) {
    if (spar(s) > 0) {
      ++count(spar(s));
    } else {
      ++nroots;
    }
  }
  part2(1) = 1;
  for (I32 s = 1; s <= ns; ++s) part2(s + 1) = part2(s) + count(s);
  // The pointers are copied to serve as moving insertion points, and part 2 stays as it is.
  for (I32 s = 1; s <= ns; ++s) count(s) = part2(s);
  {
    // The children take the entries up to part2(NS+1)-1 and the roots follow, with their number in
    // the last word. For parents 3, 3, 0 part 2 is 1, 1, 1, 3 and part 3 is 1, 2, 3, 1.
    I32 r = part2(ns + 1);
    for (I32 s = 1; s <= ns; ++s) {
      if (spar(s) > 0) {
        part3(count(spar(s))++) = s;
      } else {
        part3(r++) = s;
      }
    }
    part3(ns + 1) = nroots;
  }
  for (I32 s = 1; s <= ns; ++s) part4(s) = ce(xpos(s));
  part4(ns + 1) = 0;

  // Element order, groups and element sizes.
  const I64 placed_max = I64{4} * n1 + nel + 2 * I64{n1};
  if (room < placed_max) return error(-3, -2, 33);
  const V1<I32> eorder = v1(mtrees + 4 * n1);
  // Group data are gathered in the work array first, since their place in MTREES follows the
  // element list, whose length is known only after the loop.
  const V1<I32> gptr = nchild, gsn = peak;
  const V1<I32> placed = mark;
  for (I32 e = 1; e <= nel; ++e) placed(e) = 0;
  I32 nplaced = 0, ngroups = 0, maxh = 0;
  I64 stat1 = 0, group_storage = 0;
  for (I32 s = 1; s <= ns; ++s) {
    bool opened = false;
    for (I32 i = xpos(s); i < xpos(s + 1); ++i) {
      const I32 v = m.order(i);
      for (I32 a = m.vptr(v); a < m.vptr(v + 1); ++a) {
        const I32 e = m.vel(a);
        if (placed(e) != 0) continue;
        // An element belongs to the supernode that eliminates its first vertex. It is marked
        // before its size is tested, so one without equations is dropped for good and opens no
        // group.
        placed(e) = 1;
        I32 h = 0;
        for (I32 b = m.ep(e); b < m.ep(e + 1); ++b) h += m.weight(m.evl(b));
        if (h <= 0) continue;
        if (!opened) {
          opened = true;
          ++ngroups;
          gptr(ngroups) = nplaced + 1;
          gsn(ngroups) = s;
          group_storage += tri(part4(s));
        }
        eorder(++nplaced) = e;
        stat1 += tri(h);
        maxh = std::max(maxh, h);
      }
    }
  }
  const V1<I32> part6 = v1(mtrees + 4 * n1 + nplaced),
                part7 = v1(mtrees + 4 * n1 + nplaced + ngroups + 1);
  for (I32 g = 1; g <= ngroups; ++g) part6(g) = gptr(g);
  part6(ngroups + 1) = nplaced + 1;
  for (I32 g = 1; g <= ngroups; ++g) part7(g) = gsn(g);
  // The closing supernode number lies beyond all real ones.
  part7(ngroups + 1) = ns + 1;

  // Sizes over the supernodes.
  I32 maxc = 0, maxr = 0;
  I64 sumr = 0, entries = 0, front = 0, front_peak = 0, nmat = 0, nmat_peak = 0;
  I64 updates = 0;
  double ops = 0.0;
  for (I32 s = 1; s <= ns; ++s) {
    const I64 c = part1(s + 1) - part1(s);
    const I64 r = part4(s);
    maxc = std::max<I32>(maxc, static_cast<I32>(c));
    maxr = std::max<I32>(maxr, static_cast<I32>(r));
    sumr += r;
    // Entries of the c eliminated columns on and below the diagonal. With r = 5 and c = 2 this is
    // 10 - 1 = 9, which is tri(5) less the update's tri(3).
    const I64 eliminated = c * r - c * (c - 1) / 2;
    entries += eliminated;
    front += tri(r);
    ++nmat;
    // The peak is taken while the new front and the updates of its children exist together. Only
    // then are the children released and the eliminated columns removed, which leaves just the
    // update matrix of s; a front with r = c leaves none.
    front_peak = std::max(front_peak, front);
    nmat_peak = std::max(nmat_peak, nmat);
    for (I32 a = part2(s); a < part2(s + 1); ++a) {
      const I32 ch = part3(a);
      front -= tri(I64{part4(ch)} - (part1(ch + 1) - part1(ch)));
      --nmat;
    }
    front -= eliminated;
    if (r <= c) --nmat;
    updates += tri(r - c);
    const double cd = static_cast<double>(c), rd = static_cast<double>(r);
    // Closed form of the sum of (r-i)(r-i+2) over i = 1..c. With r = 5 and c = 2 it gives 70 - 36
    // + 5 = 39 = 24 + 15. Doubles are used since the total may pass any integer range.
    ops += cd * rd * (rd + 2) - cd * (cd + 1) / 2 * (2 * rd + 2) +
           cd * (cd + 1) * (2 * cd + 1) / 6;
  }
  rstat[0] = static_cast<double>(stat1);
  rstat[1] = static_cast<double>(updates);
  rstat[2] = ops;
  // Both triangles of the factor with the diagonal counted once: 6 entries for 3 equations give 9.
  rstat[3] = 2.0 * static_cast<double>(entries - neq) + neq;

  // Final equation numbers: vertices in elimination order, DOFs as listed.
  {
    // The equations of a vertex get consecutive numbers, and those of a supernode fill its range
    // in part 1. SPRSMB depends on this when it looks up only the first DOF of a vertex.
    I32 eq = 0;
    for (I32 k = 1; k <= nv; ++k) {
      const I32 v = m.order(k);
      for (I32 a = m.vqp(v); a < m.vqp(v + 1); ++a) {
        const I32 dof = m.vdof(a);
        if (dof >= 1 && dof <= ndof) meqn[dof - 1] = ++eq;
      }
    }
  }

  mspar[10 - 1] = 0;
  mspar[kSpNsuper - 1] = ns;
  mspar[kSpElementGroups - 1] = ngroups;
  mspar[kSpMaxColumns - 1] = maxc;
  mspar[kSpMaxFront - 1] = maxr;
  mspar[kSpRowSubscripts - 1] = clamp32(sumr);
  mspar[kSpFactorEntries - 1] = clamp32(entries);
  mspar[kSpFrontalPeak - 1] = clamp32(front_peak);
  mspar[kSpFrontalCount - 1] = clamp32(nmat_peak);
  mspar[kSpActiveElements - 1] = nplaced;
  mspar[kSpGroupStorage - 1] = clamp32(group_storage);
  mspar[kSpMaxElementEquations - 1] = maxh;
  mspar[kSpMsifaLength - 1] = 2 * ns + mspar[kSpRowSubscripts - 1] + neq + 2;
  mspar[kSpMtreesLength - 1] = 4 * ns + 2 * ngroups + nplaced + 6;
}

// Builds the row lists from the tree, using the sizes SPRTRS left in MSPAR. Part 4 of MTREES
// enters as row counts and leaves as row pointers, so the counts are gone after a call. Each list
// length is checked against its count.
void SPRSMB(std::int32_t* mspar, std::int32_t* msica, std::int32_t* mtrees, std::int32_t* msifa,
            std::int32_t* meqn, std::int32_t* iwork, std::int32_t lpu, std::int32_t& ierr) {
  ierr = 0;
  if (!spr_status_cleared(mspar, kSprNumberSMB, "SPRSMB", lpu, ierr)) return;
  mspar[kSpStatus - 1] = kSprNumberSMB;
  const Msica m(msica, mspar);
  const I32 nel = m.nel, nv = m.nv, nelv = m.nelv, neq = m.neq;
  const I32 ns = mspar[kSpNsuper - 1];
  const I32 m15 = mspar[kSpRowSubscripts - 1];
  const I32 m19 = mspar[kSpActiveElements - 1];
  const I32 m12 = mspar[kSpElementGroups - 1];

  // NELV enters once, as the vertex-to-element list at the end of MSICA is not read here.
  const I32 need_msica = nelv + 3 * nv + nel + neq + 3;
  const I32 need_mtrees = 4 * ns + 6 + m19 + 2 * m12;
  const I32 need_msifa = neq + 2 * ns + m15 + 2;
  // All three lengths are tested before leaving, so one call reports every array that is too
  // short.
  bool short_of_room = false;
  if (mspar[kSpMsicaLength - 1] < need_msica) {
    spr_too_small("MSICA", mspar[kSpMsicaLength - 1], need_msica, lpu);
    short_of_room = true;
  }
  if (mspar[kSpMtreesLength - 1] < need_mtrees) {
    spr_too_small("MTREES", mspar[kSpMtreesLength - 1], need_mtrees, lpu);
    short_of_room = true;
  }
  if (mspar[kSpMsifaLength - 1] < need_msifa) {
    spr_too_small("MSIFA", mspar[kSpMsifaLength - 1], need_msifa, lpu);
    short_of_room = true;
  }
  if (short_of_room) {
    mspar[kSpStatus - 1] = -2;
    ierr = -2;
    SPRERR(35, "SPRSMB", 0, 0, 0, lpu, ierr);
    return;
  }
  auto inconsistent = [&]() {
    ierr = -3;
    SPRERR(23, "SPRSMB", 0, 0, 0, lpu, ierr);
  };

  const I32 n1 = ns + 1;
  const V1<I32> part1 = v1(mtrees), part2 = v1(mtrees + n1), part3 = v1(mtrees + 2 * n1),
                xrow = v1(mtrees + 3 * n1);
  const V1<I32> eorder = v1(mtrees + 4 * n1), gptr = v1(mtrees + 4 * n1 + m19),
                gsn = v1(mtrees + 4 * n1 + m19 + m12 + 1);
  const V1<I32> rows = v1(msifa), ystore = v1(msifa + m15);

  // Row counts into row-subscript pointers; storage pointers.
  {
    I32 run = 1;
    for (I32 s = 1; s <= ns; ++s) {
      // The count is saved before its pointer replaces it: counts 3, 2, 1 become 1, 4, 6, 7.
      const I32 r = xrow(s);
      xrow(s) = run;
      run += r;
    }
    xrow(ns + 1) = run;
    if (run - 1 != m15) return inconsistent();
    ystore(1) = 1;
    for (I32 s = 1; s <= ns; ++s) {
      const I64 c = part1(s + 1) - part1(s);
      const I64 r = xrow(s + 1) - xrow(s);
      ystore(s + 1) = clamp32(ystore(s) + c * r - c * (c - 1) / 2);
    }
  }

  // Work: sorted linked list over equations (index 0 is the head, NEQ+1
  // ends it), supernode of each equation, vertex marks.
  const V1<I32> link = v1(iwork + 1);  // link(0) .. link(NEQ)
  const V1<I32> eqsn = v1(iwork + neq + 1);
  const V1<I32> vmark = v1(iwork + 2 * neq + 1);
  for (I32 s = 1; s <= ns; ++s) {
    for (I32 j = part1(s); j < part1(s + 1); ++j) eqsn(j) = s;
  }
  // Marks are supernode numbers, which start at 1, so a single clearing serves the whole loop.
  for (I32 v = 1; v <= nv; ++v) vmark(v) = 0;

  I32 group = 0;
  for (I32 s = 1; s <= ns; ++s) {
    const I32 f = part1(s);
    const I32 l = part1(s + 1) - 1;
    const I32 r = xrow(s + 1) - xrow(s);
    if (l - f + 1 > r) return inconsistent();
    // Own columns.
    link(0) = f;
    for (I32 j = f; j < l; ++j) link(j) = j + 1;
    link(l) = neq + 1;
    I32 len = l - f + 1;
    // Inserts row into the ascending list, searching from prev and leaving prev on row. Rows given
    // in ascending order therefore cost one pass; a smaller row needs a restart from l. The end
    // mark NEQ+1 stops the search, and a row already present does not change len.
    auto insert_from = [&](I32& prev, I32 row) {
      while (link(prev) < row) prev = link(prev);
      if (link(prev) != row) {
        link(row) = link(prev);
        link(prev) = row;
        ++len;
      }
      prev = row;
    };
    // Rows of the children beyond the last column, one merge pass per child.
    for (I32 a = part2(s); a < part2(s + 1) && len < r; ++a) {
      const I32 ch = part3(a);
      const I32 cc = part1(ch + 1) - part1(ch);
      I32 prev = l;
      // The first cc rows of a child are its own columns and are skipped. Of the rest, those up to
      // l are columns of s, already in the list.
      for (I32 k = xrow(ch) + cc; k < xrow(ch + 1); ++k) {
        const I32 row = rows(k);
        if (row > l && row <= neq) insert_from(prev, row);
      }
    }
    // Equations of the elements that enter at this supernode.
    while (group < m12 && gsn(group + 1) <= s) ++group;
    // The group pointer only moves forward, and it can rest on an earlier supernode when s has no
    // group, hence the test for equality.
    const bool first_of_group = group >= 1 && gsn(group) == s;
    if (first_of_group && len < r) {
      for (I32 a = gptr(group); a < gptr(group + 1); ++a) {
        const I32 e = eorder(a);
        for (I32 b = m.ep(e); b < m.ep(e + 1); ++b) {
          const I32 v = m.evl(b);
          if (vmark(v) == s) continue;
          vmark(v) = s;
          const I32 dof = m.vdof(m.vqp(v));
          const I32 e0 = meqn[dof - 1];
          // A vertex is never split between supernodes, so its first equation decides whether all
          // of them lie beyond l.
          if (e0 <= l) continue;
          // Vertices of an element come in no particular order, so each search begins again at the
          // last own column.
          I32 prev = l;
          for (I32 j = e0; j < e0 + m.weight(v); ++j) insert_from(prev, j);
        }
      }
    }
    // A list shorter or longer than its count is refused before it is copied, as a longer one
    // would run into the rows of the next supernode.
    if (len != r) return inconsistent();
    I32 k = xrow(s);
    for (I32 j = link(0); j <= neq; j = link(j)) rows(k++) = j;
  }

  mspar[kSpPanels - 1] = 0;
  // Smaller by NEQ than the length demanded on entry.
  mspar[kSpMsifaLength - 1] = 2 * ns + m15 + 2;
}

}  // namespace zanto
