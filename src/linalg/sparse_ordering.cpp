// Multiple minimum degree ordering of the sparse solver's vertices, carried
// out on the element graph: eliminating a vertex absorbs every element
// around it into one new element, so the equation graph is never formed.
// Degrees are external degrees (sizes of the other active vertices that share
// an element); one stage eliminates every vertex of the current minimum degree
// that is still independent of the stage's earlier ones, and the degrees of
// the touched vertices are updated at the end of the stage.
#include "linalg/sparse_ordering.h"

#include <algorithm>

#include "base/views.h"
#include "linalg/sparse_control.h"

namespace zanto {

namespace {

using I32 = std::int32_t;

// Working arrays laid out in the MSPAR(37) words of integer work.
struct Ordering {
  I32 nel = 0, nv = 0, nelv = 0;
  I32 maxint = 0;
  I32 tag = 0;
  V1<I32> espace{}, elen{}, estart{};  // element lists, length (-1 dead), start
  V1<I32> vlist{};                     // per vertex: length word, elements
  V1<I32> vptr{};                      // vertex-to-element pointers of MSICA
  V1<I32> head{}, fwd{}, bwd{};        // degree lists
  V1<I32> size{}, mark{}, elim{}, stage{};
  I32 efree = 1;                       // first free word of the element space

  I32 vbase(I32 v) const { return vptr(v) + v - 1; }
  bool active(I32 v) const { return mark(v) < maxint; }

  void insert(I32 v, I32 d) {
    const I32 f = head(d);
    fwd(v) = f;
    if (f > 0) bwd(f) = v;
    head(d) = v;
    bwd(v) = -d;
  }
  void remove(I32 v) {
    const I32 f = fwd(v);
    const I32 b = bwd(v);
    if (b > 0) {
      fwd(b) = f;
    } else if (b < 0) {
      head(-b) = f;
    } else {
      return;  // not in a list
    }
    if (f > 0) bwd(f) = b;
    fwd(v) = 0;
    bwd(v) = 0;
  }
  void advance_tag() {
    if (++tag >= maxint) {
      for (I32 i = 1; i <= nv; ++i) {
        if (mark(i) < maxint) mark(i) = 0;
      }
      tag = 1;
    }
  }

  // Moves the live element lists to the front of the element space.
  void compact() {
    for (I32 e = 1; e <= nel; ++e) {
      if (elen(e) > 0) {
        const I32 first = espace(estart(e));
        espace(estart(e)) = -e;
        estart(e) = first;
      }
    }
    I32 to = 1;
    I32 k = 1;
    while (k < efree) {
      if (espace(k) < 0) {
        const I32 e = -espace(k);
        espace(to) = estart(e);
        for (I32 j = 1; j < elen(e); ++j) espace(to + j) = espace(k + j);
        estart(e) = to;
        to += elen(e);
        k += elen(e);
      } else {
        ++k;
      }
    }
    efree = to;
  }

  // True when vertex x belongs to exactly the elements of vertex w.
  bool same_elements(I32 w, I32 x) const {
    const I32 bw = vbase(w);
    const I32 bx = vbase(x);
    const I32 n = vlist(bw);
    if (vlist(bx) != n) return false;
    for (I32 i = 1; i <= n; ++i) {
      const I32 e = vlist(bx + i);
      bool found = false;
      for (I32 j = 1; j <= n && !found; ++j) found = vlist(bw + j) == e;
      if (!found) return false;
    }
    return true;
  }

  // Eliminates v: absorbs its elements into one new element, takes the new
  // element's vertices out of their degree lists and eliminates those left
  // with no other element together with v. Returns the new element.
  I32 eliminate(I32 v) {
    const I32 bv = vbase(v);
    const I32 nev = vlist(bv);
    // Gather the active vertices of v's elements at the back of the stage
    // array: they are disjoint from the vertices eliminated in the stage.
    I32 ng = 0;
    I32 enew = 0;
    I32 longest = -1;
    for (I32 i = 1; i <= nev; ++i) {
      const I32 e = vlist(bv + i);
      if (elen(e) > longest) {
        longest = elen(e);
        enew = e;
      }
      for (I32 k = estart(e); k < estart(e) + elen(e); ++k) {
        const I32 w = espace(k);
        if (w != v && active(w) && mark(w) != tag) {
          mark(w) = tag;
          ++ng;
          stage(nv - ng + 1) = w;
        }
      }
    }
    if (enew == 0) return 0;  // v touches no element
    for (I32 i = 1; i <= nev; ++i) elen(vlist(bv + i)) = -1;
    I32 start = estart(enew);
    if (ng > longest) {
      if (efree + ng - 1 > nelv + nel) compact();
      start = efree;
      efree += ng;
    }
    for (I32 j = 0; j < ng; ++j) espace(start + j) = stage(nv - j);
    estart(enew) = start;
    elen(enew) = ng;
    // Update the element lists of the new element's vertices.
    for (I32 j = 0; j < ng; ++j) {
      const I32 w = stage(nv - j);
      remove(w);
      const I32 bw = vbase(w);
      const I32 n = vlist(bw);
      I32 kept = 0;
      for (I32 i = 1; i <= n; ++i) {
        const I32 e = vlist(bw + i);
        if (e != enew && elen(e) >= 0) vlist(bw + (++kept)) = e;
      }
      vlist(bw + (++kept)) = enew;
      vlist(bw) = kept;
      if (kept == 1) {  // mass elimination
        size(v) += size(w);
        size(w) = 0;
        mark(w) = maxint;
        elim(w) = -v;
      }
    }
    return enew;
  }

  // Degree of w after a stage, through the new element enew; merges the
  // vertices of enew that are indistinguishable from w.
  void update(I32 w, I32 enew, I32& mindeg) {
    advance_tag();
    I32 total = 0;
    for (I32 k = estart(enew); k < estart(enew) + elen(enew); ++k) {
      const I32 x = espace(k);
      if (active(x)) {
        mark(x) = tag;
        total += size(x);
      }
    }
    const I32 bw = vbase(w);
    for (I32 i = 1; i <= vlist(bw); ++i) {
      const I32 e = vlist(bw + i);
      if (e == enew) continue;
      for (I32 k = estart(e); k < estart(e) + elen(e); ++k) {
        const I32 x = espace(k);
        if (active(x) && mark(x) != tag) {
          mark(x) = tag;
          total += size(x);
        }
      }
    }
    for (I32 k = estart(enew); k < estart(enew) + elen(enew); ++k) {
      const I32 x = espace(k);
      if (x != w && active(x) && same_elements(w, x)) {
        remove(x);
        size(w) += size(x);
        size(x) = 0;
        mark(x) = maxint;
        elim(x) = -w;
      }
    }
    const I32 d = total - size(w) + 1;
    insert(w, d);
    mindeg = std::min(mindeg, d);
  }
};

}  // namespace

void SPRRNM(std::int32_t* mspar, std::int32_t* msica, std::int32_t* iwork, std::int32_t lpu,
            std::int32_t& ierr) {
  ierr = 0;
  if (!spr_status_cleared(mspar, kSprNumberRNM, "SPRRNM", lpu, ierr)) return;
  mspar[kSpStatus - 1] = kSprNumberRNM;

  Ordering o;
  o.nel = mspar[kSpNel - 1];
  o.nv = mspar[kSpNv - 1];
  o.nelv = mspar[kSpNelv - 1];
  const I32 neq = mspar[kSpNeq - 1];
  const I32 nel = o.nel;
  const I32 nv = o.nv;
  const I32 nelv = o.nelv;
  if (nv <= 0) return;

  // MSICA parts: element pointers, vertex-to-element pointers, ..., vertex
  // ordering, element-to-vertex list, vertex-to-element list.
  const V1<I32> ep = v1(msica);
  o.vptr = v1(msica + nel + 1);
  const V1<I32> order = v1(msica + nel + 2 * nv + 3 + neq);
  const V1<I32> evl = v1(msica + neq + nel + 3 * nv + 3);
  const V1<I32> vel = v1(msica + neq + nel + 3 * nv + 3 + nelv);

  I32* w = iwork;
  o.espace = v1(w);
  w += nelv + nel;
  o.elen = v1(w);
  w += nel;
  o.estart = v1(w);
  w += nel;
  o.vlist = v1(w);
  w += nv + nelv;
  o.head = v1(w);
  w += nv;
  o.fwd = v1(w);
  w += nv;
  o.bwd = v1(w);
  w += nv;
  o.size = v1(w);
  w += nv;
  o.mark = v1(w);
  w += nv;
  o.elim = v1(w);
  w += nv;
  o.stage = v1(w);

  // 1. Transpose the element lists: per vertex its elements in increasing order.
  for (I32 v = 1; v <= nv + 1; ++v) o.vptr(v) = 0;
  for (I32 k = 1; k <= ep(nel + 1) - 1; ++k) ++o.vptr(evl(k) + 1);
  o.vptr(1) = 1;
  for (I32 v = 1; v <= nv; ++v) o.vptr(v + 1) += o.vptr(v);
  for (I32 v = 1; v <= nv; ++v) o.mark(v) = o.vptr(v);  // fill positions
  for (I32 e = 1; e <= nel; ++e) {
    for (I32 k = ep(e); k < ep(e + 1); ++k) vel(o.mark(evl(k))++) = e;
  }

  // 2. Initial state and degrees.
  o.maxint = std::max(nel, nv) + 1;
  for (I32 v = 1; v <= nv; ++v) {
    o.head(v) = 0;
    o.fwd(v) = 0;
    o.bwd(v) = 0;
    o.size(v) = 1;
    o.mark(v) = 0;
    o.elim(v) = 0;
  }
  for (I32 e = 1; e <= nel; ++e) {
    o.estart(e) = ep(e);
    o.elen(e) = ep(e + 1) - ep(e);
    for (I32 k = ep(e); k < ep(e + 1); ++k) o.espace(k) = evl(k);
  }
  o.efree = ep(nel + 1);
  for (I32 v = 1; v <= nv; ++v) {
    const I32 b = o.vbase(v);
    o.vlist(b) = o.vptr(v + 1) - o.vptr(v);
    for (I32 k = o.vptr(v); k < o.vptr(v + 1); ++k) o.vlist(b + 1 + k - o.vptr(v)) = vel(k);
  }
  for (I32 i = 1; i <= nv; ++i) {
    I32 deg = 0;
    for (I32 k = o.vptr(i); k < o.vptr(i + 1); ++k) {
      const I32 e = vel(k);
      for (I32 j = ep(e); j < ep(e + 1); ++j) {
        const I32 x = evl(j);
        if (x != i && o.mark(x) != i) {
          o.mark(x) = i;
          ++deg;
        }
      }
    }
    o.insert(i, deg + 1);
  }
  // The marks of the degree count are vertex numbers; clear them so that
  // they cannot be mistaken for the tags of the elimination.
  for (I32 v = 1; v <= nv; ++v) o.mark(v) = 0;

  // 3. Vertices that touch no other vertex go first.
  I32 count = 0;
  while (o.head(1) > 0) {
    const I32 v = o.head(1);
    o.remove(v);
    o.mark(v) = o.maxint;
    o.elim(v) = -(count + 1);
    count += o.size(v);
  }

  // 4. Stages of minimum-degree elimination.
  o.tag = 1;
  I32 mindeg = 2;
  bool done = count >= nv;
  while (!done) {
    I32 d = mindeg;
    while (d <= nv && o.head(d) == 0) ++d;
    if (d > nv) break;  // cannot happen while vertices remain
    mindeg = d;
    I32 nstage = 0;
    while (o.head(d) > 0) {
      const I32 v = o.head(d);
      o.remove(v);
      o.elim(v) = -(count + 1);
      o.mark(v) = o.maxint;
      if (count + o.size(v) >= nv) {  // v stands for everything left
        count = nv;
        done = true;
        break;
      }
      o.advance_tag();
      const I32 enew = o.eliminate(v);
      count += o.size(v);
      o.stage(++nstage) = v;
      o.fwd(v) = enew;  // v is out of the lists: its link keeps its element
    }
    if (done) break;
    for (I32 s = 1; s <= nstage; ++s) {
      const I32 enew = o.fwd(o.stage(s));
      if (enew == 0) continue;
      for (I32 k = o.estart(enew); k < o.estart(enew) + o.elen(enew); ++k) {
        const I32 x = o.espace(k);
        if (o.active(x) && o.bwd(x) == 0) o.update(x, enew, mindeg);
      }
    }
    done = count >= nv;
  }

  // 5. Final numbering: a merged vertex takes the next number of its
  // representative's group. Numbers go to the degree links (bwd), the
  // group counters to the marks.
  for (I32 v = 1; v <= nv; ++v) {
    if (o.size(v) > 0) {
      o.bwd(v) = -o.elim(v);
      o.mark(v) = -o.elim(v);
    }
  }
  for (I32 v = 1; v <= nv; ++v) {
    if (o.size(v) > 0) continue;
    I32 r = v;
    while (o.size(r) == 0) r = -o.elim(r);
    o.bwd(v) = ++o.mark(r);
    I32 x = v;
    while (o.size(x) == 0) {
      const I32 next = -o.elim(x);
      o.elim(x) = -r;
      x = next;
    }
  }
  for (I32 v = 1; v <= nv; ++v) {
    o.elim(v) = o.bwd(v);
    order(o.bwd(v)) = v;
  }
}

}  // namespace zanto
