// Cell-grid contact search between surface elements and nodes (see
// node_surface_contact.h).
#include "loads/accidental/node_surface_contact.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "base/views.h"
#include "data/pointer_lists.h"
#include "loads/accidental/triangle_area_coordinates.h"
#include "model/plane_axes.h"
#include "numerics/cell_grid.h"
#include "numerics/dense_inversion.h"
#include "numerics/list_unique.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// The work lists of one search, kept from search to search.
struct NscScratch {
  // Local numbers count from 1. lconn and lptr hold the master elements' nodes, l2g leads back to
  // global nodes, and kinds is 1 for a slave and 2 for a node found through a master. cptr and
  // citems list the nodes of a cell, while cand and mark serve one master at a time.
  std::vector<std::int32_t> lconn, lptr, l2g, kinds, cell, cptr, citems, ccount, cand, unique, mark;
  std::vector<double> lcoord, hits;
};

NscScratch& nsc_scratch() {
  static NscScratch s;
  return s;
}

template <class T>
T* nsc_room(std::vector<T>& v, std::size_t n) {
  // The buffer grows but does not shrink, and old values remain in it, so a caller must fill what
  // it reads. Growth can move the data, which makes earlier pointers into the same vector invalid.
  if (v.size() < n) v.resize(n);
  return v.data();
}

// First local index of each global node while the local table is built.
std::vector<std::int32_t>& nsc_first_local() {
  // Between searches the entries are 0, meaning no local number; SI_Loc_Nodes relies on this and
  // restores it before it returns.
  static std::vector<std::int32_t> first;
  return first;
}

// The routine's error line, the message and the actual and maximum numbers.
void nsc_capacity(int lpu, std::string_view routine, std::string_view message,
                  std::string_view actual, std::string_view maximum, long long n, long long max) {
  unit_write_line(lpu, routine);
  unit_write_line(lpu, message);
  unit_write_line(lpu, std::string(actual) + edit_i(n, 10));
  unit_write_line(lpu, std::string(maximum) + edit_i(max, 10));
}

constexpr std::string_view kMain01 = "*** ERROR IN SI_Main01 ***";

}  // namespace

void SI_Add_NodForce(std::int32_t* list, int& n, int node, const double* vec, double weight,
                     double* rows) {
  // The position in the list is also the row number, so list and rows must be kept together. A new
  // node adds to whatever its row holds, which is why SI_Main01 zeroes the rows before the search.
  int pos = IPOSIN(node, list, n);
  if (pos == 0) {
    list[n] = node;
    pos = ++n;
  }
  double* r = rows + 6 * static_cast<std::ptrdiff_t>(pos - 1);
  for (int c = 0; c < 3; ++c) r[c] += weight * vec[c];
}

void SI_Sto_xDat(const std::int32_t* list, int n, int node, int p, double v, double* rows,
                 int lpu, int& ierr) {
  // Unlike SI_Add_NodForce this does not enter a missing node but lowers ierr. The larger value
  // wins: depths 0.01 and then 0.03 leave 0.03.
  const int pos = IPOSIN(node, list, n);
  if (pos == 0) {
    unit_write_line(lpu, "*** ERROR IN SI_Sto_xDat ***");
    --ierr;
    return;
  }
  double& r = rows[6 * static_cast<std::ptrdiff_t>(pos - 1) + (p - 1)];
  if (v > r) r = v;
}

// Numbers the slaves first, then the master nodes not yet met. Slaves 7 and 9 with one master on
// nodes 4, 7, 5, 8 give l2g 7, 9, 4, 5, 8, lconn 3, 1, 4, 5 and lptr 1, 5. Node 7 keeps kind 1, so
// a slave that also belongs to a master remains a candidate.
void SI_Loc_Nodes(int nm, int ns, const std::int32_t* mlist, const std::int32_t* slist,
                  const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* tcoord,
                  std::int32_t* lconn, std::int32_t* lptr, double* lcoord, std::int32_t* l2g,
                  std::int32_t* kinds, int& nloc) {
  std::vector<std::int32_t>& first = nsc_first_local();
  const auto remember = [&](std::int32_t g, int local) {
    if (g < 0) return;
    if (first.size() <= static_cast<std::size_t>(g)) first.resize(static_cast<std::size_t>(g) + 1, 0);
    // The first number wins: a slave listed twice gets two local numbers, and masters refer to the
    // earlier one.
    if (first[static_cast<std::size_t>(g)] == 0) first[static_cast<std::size_t>(g)] = local;
  };
  nloc = 0;
  for (int s = 0; s < ns; ++s) {
    l2g[nloc] = slist[s];
    kinds[nloc] = 1;
    ++nloc;
    remember(slist[s], nloc);
  }
  lptr[0] = 1;
  for (int m = 1; m <= nm; ++m) {
    const int e = mlist[m - 1];
    const int n = NENTRY(e, mpmnpc);
    const std::int32_t* nodes = mnpc + (mpmnpc[e - 1] - 1);
    for (int j = 0; j < n; ++j) {
      const std::int32_t g = nodes[j];
      int local = g >= 0 && static_cast<std::size_t>(g) < first.size() ? first[static_cast<std::size_t>(g)] : 0;
      if (local == 0) {
        l2g[nloc] = g;
        kinds[nloc] = 2;
        local = ++nloc;
        remember(g, local);
      }
      lconn[lptr[m - 1] - 1 + j] = local;
    }
    lptr[m] = lptr[m - 1] + n;
  }
  for (int i = 0; i < nloc; ++i) {
    const std::int32_t g = l2g[i];
    // Clearing just the entries of this search restores the zero state without a pass over the
    // whole global range.
    if (g >= 0 && static_cast<std::size_t>(g) < first.size()) first[static_cast<std::size_t>(g)] = 0;
    for (int c = 0; c < 3; ++c) lcoord[3 * i + c] = tcoord[3 * static_cast<std::ptrdiff_t>(g - 1) + c];
  }
}

void SI_Cand_Nodes(int m, const std::int32_t* lconn, const std::int32_t* lptr, int nx, int ny,
                   int nz, const std::int32_t* cell, const std::int32_t* cptr,
                   const std::int32_t* citems, const std::int32_t* kinds, int& ncand,
                   std::int32_t* cand) {
  static std::vector<std::int32_t> around, distinct;
  const int n = NENTRY(m, lptr);
  const std::int32_t* nodes = lconn + (lptr[m - 1] - 1);
  // Up to 27 cells can come from each of the n nodes, so this is the largest list that can arise
  // before duplicates are removed.
  nsc_room(around, static_cast<std::size_t>(27 * std::max(n, 1)));
  nsc_room(distinct, static_cast<std::size_t>(27 * std::max(n, 1)));
  int count = 0;
  for (int j = 0; j < n; ++j) {
    const std::int32_t c = cell[nodes[j] - 1];
    bool seen = false;
    for (int i = 0; i < j; ++i) seen = seen || cell[nodes[i] - 1] == c;
    // Nodes of one element often share a cell; its neighbours are gathered once.
    if (seen) continue;
    int added = 0;
    SI_Neighb27(c, nx, ny, nz, added, around.data() + count);
    count += added;
  }
  int ncell = 0;
  // Blocks around neighbouring cells overlap. Without this step a slave in a shared cell would be
  // listed twice, hit twice and loaded twice.
  Lst_Unique(around.data(), count, distinct.data(), ncell);
  ncand = 0;
  for (int i = 0; i < ncell; ++i) {
    const int c = distinct[static_cast<std::size_t>(i)];
    for (int p = cptr[c - 1]; p < cptr[c]; ++p) {
      const std::int32_t item = citems[p - 1];
      if (kinds[item - 1] == 1) cand[ncand++] = item;
    }
  }
}

void SI_Chk_Hit(int m, const std::int32_t* lconn, const std::int32_t* lptr, const double* lcoord,
                int ncand, const std::int32_t* cand, int& nhit, int reclen, double* hits,
                int maxhit, int lpu, int& ierr) {
  const int n = NENTRY(m, lptr);
  // Two nodes span no surface. Three nodes give triangle 1 alone; four are split along the
  // diagonal from corner 1 to corner 3.
  if (n <= 2) return;
  const std::int32_t* nodes = lconn + (lptr[m - 1] - 1);
  static std::vector<std::int32_t> rest;
  nsc_room(rest, static_cast<std::size_t>(std::max(ncand, 1)));
  const int corners[2][3] = {{0, 1, 2}, {0, 2, 3}};
  const std::int32_t* list = cand;
  int nlist = ncand;
  for (int tri = 1; tri <= 2; ++tri) {
    double p[9], t[9], q[9];
    for (int k = 0; k < 3; ++k)
      for (int c = 0; c < 3; ++c) p[3 * k + c] = lcoord[3 * (nodes[corners[tri - 1][k]] - 1) + c];
    int st = 0;
    TRITRA(p, t, q, lpu, st);
    if (st != 0) {
      unit_write_line(lpu, "*** ERROR IN SI_Chk_Hit  ***");
      ierr = -1;
      return;
    }
    // The smaller of the second corner's first local coordinate and the third corner's second one
    // limits the reach behind the plane. With 2.0 and 1.5 a node counts from -1.5 up to 0.
    const double depth = std::min(q[3], q[7]);
    int nrest = 0;
    for (int i = 0; i < nlist; ++i) {
      const int node = list[i];
      double v[3], w[3];
      for (int c = 0; c < 3; ++c) v[c] = lcoord[3 * (node - 1) + c] - p[c];
      // Turns the offset from corner 1 into the triangle's axes in place, so from here v[2] is the
      // signed distance from the plane.
      VECTRA(t, v, w, 3, 3, 1, 1, lpu, st);
      if (st != 0) {
        unit_write_line(lpu, "*** ERROR IN SI_Chk_Hit  ***");
        ierr = -1;
        return;
      }
      if (v[2] < -depth || v[2] > 0.0) continue;
      int inside = 0;
      double a[3];
      Tri_AreaCoo(q, q + 3, q + 6, v, inside, a);
      if (inside != 1) {
        // A node that hits triangle 1 is not kept here, so one lying on the shared diagonal is
        // counted once.
        rest[static_cast<std::size_t>(nrest++)] = node;
        continue;
      }
      ++nhit;
      // Counting goes on past the capacity while storing stops, which lets SI_Main01 report the
      // number of hits found.
      if (nhit > maxhit) continue;
      double* r = hits + static_cast<std::ptrdiff_t>(nhit - 1) * reclen;
      // SI_Hit_Forces reads this layout: master, triangle, slave, gap, three area coordinates,
      // then the nine terms of the transformation. That makes 16 values, so reclen must be at
      // least 16.
      r[0] = m;
      r[1] = tri;
      r[2] = node;
      r[3] = v[2];
      for (int c = 0; c < 3; ++c) r[4 + c] = a[c];
      for (int c = 0; c < 9; ++c) r[7 + c] = t[c];
    }
    if (n != 4 || nrest == 0 || tri == 2) return;
    // Triangle 2 tests the near nodes that fell outside triangle 1; the
    // list is copied since `rest` is refilled while it is read.
    static std::vector<std::int32_t> again;
    again.assign(rest.begin(), rest.begin() + nrest);
    list = again.data();
    nlist = nrest;
  }
}

void SI_Hit_Forces(int nrec, int reclen, const double* hits, const std::int32_t* l2g,
                   const std::int32_t* lconn, const std::int32_t* lptr, double* rows, int& nhit,
                   std::int32_t* hitnodes, int cap, double k, double tol, int lpu, int& ierr) {
  nhit = 0;
  std::fill_n(hitnodes, cap, 0);
  for (int h = 0; h < nrec; ++h) {
    const double* r = hits + static_cast<std::ptrdiff_t>(h) * reclen;
    const double g = r[3];
    const double d = std::fabs(g);
    // The gap is 0 or negative, and so is the force. Close to the surface it is scaled down in
    // steps to soften the start of contact: with k = 100000 and tol = 1e-6 a gap of -2.5e-6 gives
    // -0.25, divided by 10 to -0.025. From 5 tol on the full stiffness acts.
    double f = g * k;
    if (d < tol) {
      f /= 1000.0;
    } else if (d < 2.0 * tol) {
      f /= 100.0;
    } else if (d < 3.0 * tol) {
      f /= 10.0;
    } else if (d < 4.0 * tol) {
      f /= 5.0;
    } else if (d < 5.0 * tol) {
      f *= 0.5;
    }
    double force[3] = {0.0, 0.0, f}, w[3];
    int st = 0;
    // The force acts along the triangle's normal; the stored transformation, applied in the
    // opposite sense to SI_Chk_Hit, brings it back to global axes.
    VECTRA(r + 7, force, w, 3, 3, 1, 2, lpu, st);
    if (st != 0) {
      unit_write_line(lpu, "*** ERROR IN SI_Hit_Forces  ***");
      ierr = -1;
      return;
    }
    const int m = nint(r[0]);
    const std::int32_t* nodes = lconn + (lptr[m - 1] - 1);
    const int tri = nint(r[1]);
    // Must pick the same corners as the table in SI_Chk_Hit: 1, 2, 3 for triangle 1 and 1, 3, 4
    // for triangle 2.
    const int local[3] = {nodes[0], tri == 1 ? nodes[1] : nodes[2], tri == 1 ? nodes[2] : nodes[3]};
    const int global[4] = {l2g[local[0] - 1], l2g[local[1] - 1], l2g[local[2] - 1],
                           l2g[nint(r[2]) - 1]};
    // A node new to a full hit-node list: the search is refused.
    int fresh = 0;
    // Counts new nodes before the hit is added, so the list cannot overflow halfway through. If it
    // holds 4 and 7, a hit on 4, 7, 9 and 12 needs two more places and is refused with cap 3.
    for (int i = 0; i < 4; ++i) {
      bool repeated = IPOSIN(global[i], hitnodes, nhit) != 0;
      for (int j = 0; j < i; ++j) repeated = repeated || global[j] == global[i];
      if (!repeated) ++fresh;
    }
    if (nhit + fresh > cap) {
      // The message needs the total over all hits, not the count reached so far, so the distinct
      // nodes are gathered from the records again.
      std::vector<std::int32_t> all;
      for (int j = 0; j < nrec; ++j) {
        const double* rj = hits + static_cast<std::ptrdiff_t>(j) * reclen;
        const std::int32_t* nj = lconn + (lptr[nint(rj[0]) - 1] - 1);
        const bool one = nint(rj[1]) == 1;
        for (int c : {nj[0], one ? nj[1] : nj[2], one ? nj[2] : nj[3], nint(rj[2])})
          all.push_back(l2g[c - 1]);
      }
      std::sort(all.begin(), all.end());
      const auto count = std::unique(all.begin(), all.end()) - all.begin();
      nsc_capacity(lpu, "*** ERROR IN SI_Hit_Forces  ***", "Number of hit nodes ecceded !",
                   "Actual number of hit nodes", "Max    number of hit nodes", count, cap);
      ierr = -1;
      return;
    }
    // The corners share the force by the area coordinates, taken from the record in reverse order.
    // When these add up to 1, the -1 on the slave makes the four forces balance.
    SI_Add_NodForce(hitnodes, nhit, global[0], force, r[6], rows);
    SI_Add_NodForce(hitnodes, nhit, global[1], force, r[5], rows);
    SI_Add_NodForce(hitnodes, nhit, global[2], force, r[4], rows);
    SI_Add_NodForce(hitnodes, nhit, global[3], force, -1.0, rows);
    SI_Sto_xDat(hitnodes, nhit, global[0], 4, d, rows, lpu, st);
    SI_Sto_xDat(hitnodes, nhit, global[3], 4, d, rows, lpu, st);
    if (st != 0) {
      unit_write_line(lpu, "*** ERROR IN SI_Hit_Forces  ***");
      ierr = -1;
      return;
    }
  }
}

namespace {

// Cell index along one axis as the grid counts it (truncated toward zero,
// plus one), clipped to 1..n.
int nsc_clipped_index(double x, double lo, double hi, int n) {
  const double t = (x - lo) * n / (hi - lo);
  // The ends are tested before the conversion, since a double outside the int range must not be
  // cast. The negated tests also catch a NaN from a box of zero width. With lo 0, hi 10 and n 5, x
  // = 3 gives cell 2, x = -4 cell 1 and x = 10 cell 5.
  if (!(t < n)) return n;
  if (!(t > 0.0)) return 1;
  return std::clamp(static_cast<int>(t) + 1, 1, n);
}

// The slave nodes that master element m's triangles can reach but that lie
// beyond the 27 cells around its nodes' cells. A triangle takes nodes up to
// its depth behind it, at most its longest edge; where the grid's cells are
// thinner than that along an axis (a flat surface makes the box, and so its
// cells, as thin as the penetration) a penetrating node leaves the 27 cells
// long before it leaves the triangle's reach, and the contact would let go
// of it. The kind-1 items of the cells that the element's node box, grown
// by its longest edge, covers are appended to cand when not there yet
// (mark: one word per local node, all 0 on entry and on return).
void nsc_reach_candidates(int m, const std::int32_t* lconn, const std::int32_t* lptr,
                          const double* lcoord, const double* box, int nx, int ny, int nz,
                          const std::int32_t* cptr, const std::int32_t* citems,
                          const std::int32_t* kinds, int& ncand, std::int32_t* cand,
                          std::int32_t* mark) {
  const int n = NENTRY(m, lptr);
  const std::int32_t* nodes = lconn + (lptr[m - 1] - 1);
  double lo[3] = {1e300, 1e300, 1e300}, hi[3] = {-1e300, -1e300, -1e300}, reach = 0.0;
  for (int a = 0; a < n; ++a) {
    const double* p = lcoord + 3 * static_cast<std::ptrdiff_t>(nodes[a] - 1);
    for (int c = 0; c < 3; ++c) lo[c] = std::min(lo[c], p[c]), hi[c] = std::max(hi[c], p[c]);
    for (int b = 0; b < a; ++b) {
      const double* q = lcoord + 3 * static_cast<std::ptrdiff_t>(nodes[b] - 1);
      // Covers each pair of nodes, so for a four-node element the diagonals count too.
      reach = std::max(reach, std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]));
    }
  }
  const int count[3] = {nx, ny, nz};
  bool thin = false;
  // Where no cell is thinner than the reach, the 27 cells already suffice and the wider scan is
  // saved.
  for (int c = 0; c < 3; ++c) thin = thin || reach > (box[3 + c] - box[c]) / count[c];
  if (!thin) return;
  int from[3], to[3];
  for (int c = 0; c < 3; ++c) {
    from[c] = nsc_clipped_index(lo[c] - reach, box[c], box[3 + c], count[c]);
    to[c] = nsc_clipped_index(hi[c] + reach, box[c], box[3 + c], count[c]);
  }
  // Marks what SI_Cand_Nodes already found, so that the scan below appends a node once at most.
  for (int i = 0; i < ncand; ++i) mark[cand[i] - 1] = 1;
  for (int k = from[2]; k <= to[2]; ++k)
    for (int j = from[1]; j <= to[1]; ++j)
      for (int i = from[0]; i <= to[0]; ++i) {
        // The first axis runs fastest: with nx = 4 and ny = 3, i = 2, j = 3, k = 2 is cell 2 + 8 +
        // 12 = 22.
        const int c = i + (j - 1) * nx + (k - 1) * nx * ny;
        for (int p = cptr[c - 1]; p < cptr[c]; ++p) {
          const std::int32_t item = citems[p - 1];
          if (kinds[item - 1] != 1 || mark[item - 1] != 0) continue;
          mark[item - 1] = 1;
          cand[ncand++] = item;
        }
      }
  // cand now includes the appended nodes, so this clears both groups of marks for the next master.
  for (int i = 0; i < ncand; ++i) mark[cand[i] - 1] = 0;
}

}  // namespace

// Runs one search: builds the local node table, sorts its nodes into cells, collects and tests
// candidates for each master, then turns the hit records into nodal forces. The capacity checks
// sit between these stages because the later ones index by the counts they check.
void SI_Main01(int nm, int ns, int /*type*/, const std::int32_t* mlist,
               const std::int32_t* slist, const double* key, const std::int32_t* mnpc,
               const std::int32_t* mpmnpc, const double* tcoord, double* rows, int& nhit,
               std::int32_t* hitnodes, int cap, int nnp, double& gapmin, int lpu, int& ierr) {
  nhit = 0;
  const auto fail = [&](std::string_view message, std::string_view actual,
                        std::string_view maximum, long long n, long long max) {
    nsc_capacity(lpu, kMain01, message, actual, maximum, n, max);
    --ierr;
  };
  // An early estimate taken before any table is built; the true local count is checked after
  // SI_Loc_Nodes. This and the element limit are both reported before the return, so ierr can drop
  // by 2.
  const bool too_many_nodes = 2LL * (ns + nm) > kSiMaxLocalNodes;
  if (too_many_nodes)
    fail("Number of nodes ecceded !", "Actual number of nodes", "Max    number of nodes",
         2LL * (ns + nm), kSiMaxLocalNodes);
  if (nm > kSiMaxMasters)
    fail("Number of elem  ecceded !", "Actual number of elements", "Max    number of elements",
         nm, kSiMaxMasters);
  if (too_many_nodes || nm > kSiMaxMasters) return;
  std::fill_n(rows, 6 * static_cast<std::ptrdiff_t>(nnp), 0.0);

  const int nkey = nint(key[0]);
  const int nx = nint(key[1]), ny = nint(key[2]), nz = nint(key[3]);
  // key[0] tells how many values the key holds, so the optional stiffness and tolerance are read
  // when present. A stiffness below 1 or a tolerance not above 0 falls back to the default.
  double k = nkey >= 11 ? key[10] : 100000.0;
  if (k < 1.0) k = 100000.0;
  double tol = nkey >= 12 ? key[11] : 1e-6;
  if (tol <= 0.0) tol = 1e-6;
  // Multiplied in 64 bits, as 2000 cells along each axis already give 8000000000, too many for an
  // int.
  const long long ncell = static_cast<long long>(nx) * ny * nz;
  if (nx < 1 || ny < 1 || nz < 1 || ncell > kSiMaxCells)
    return fail("Number of Cells ecceded !", "Actual number of cells", "Max    number of cells",
                ncell, kSiMaxCells);

  NscScratch& s = nsc_scratch();
  std::size_t entries = 0;
  for (int m = 0; m < nm; ++m) entries += static_cast<std::size_t>(NENTRY(mlist[m], mpmnpc));
  // Worst case: no master node repeats or is a slave, so each connection adds a local node.
  const std::size_t room = entries + static_cast<std::size_t>(ns) + 1;
  int nloc = 0;
  SI_Loc_Nodes(nm, ns, mlist, slist, mnpc, mpmnpc, tcoord, nsc_room(s.lconn, entries + 1),
               nsc_room(s.lptr, static_cast<std::size_t>(nm) + 1), nsc_room(s.lcoord, 3 * room),
               nsc_room(s.l2g, room), nsc_room(s.kinds, room), nloc);
  if (nloc > kSiMaxLocalNodes)
    return fail("Number of nodes ecceded !", "Actual number of nodes", "Max    number of nodes",
                nloc, kSiMaxLocalNodes);

  std::int32_t* cell = nsc_room(s.cell, static_cast<std::size_t>(nloc) + 1);
  for (int i = 0; i < nloc; ++i) {
    int c = 0;
    SI_CellIdx(s.lcoord.data() + 3 * i, key + 4, nx, ny, nz, c);
    cell[i] = c;
  }
  SI_CellPtr(nloc, static_cast<int>(ncell), cell,
             nsc_room(s.cptr, static_cast<std::size_t>(ncell) + 1),
             nsc_room(s.citems, static_cast<std::size_t>(nloc) + 1),
             nsc_room(s.ccount, static_cast<std::size_t>(ncell) + 1));

  double* hits = nsc_room(s.hits, static_cast<std::size_t>(kSiMaxHits) * kSiHitLen);
  std::int32_t* cand = nsc_room(s.cand, static_cast<std::size_t>(nloc) + 1);
  std::int32_t* mark = nsc_room(s.mark, static_cast<std::size_t>(nloc) + 1);
  // nsc_reach_candidates expects zero marks, and the buffer may hold values from an earlier
  // search.
  std::fill_n(mark, nloc, 0);
  int nrec = 0;
  for (int m = 1; m <= nm; ++m) {
    int ncand = 0;
    SI_Cand_Nodes(m, s.lconn.data(), s.lptr.data(), nx, ny, nz, cell, s.cptr.data(),
                  s.citems.data(), s.kinds.data(), ncand, cand);
    nsc_reach_candidates(m, s.lconn.data(), s.lptr.data(), s.lcoord.data(), key + 4, nx, ny, nz,
                         s.cptr.data(), s.citems.data(), s.kinds.data(), ncand, cand, mark);
    if (ncand == 0) continue;
    int st = 0;
    SI_Chk_Hit(m, s.lconn.data(), s.lptr.data(), s.lcoord.data(), ncand, cand, nrec, kSiHitLen,
               hits, kSiMaxHits, lpu, st);
    if (st != 0) {
      unit_write_line(lpu, kMain01);
      --ierr;
      return;
    }
  }
  // Must come before the records are read, since hits beyond the capacity were counted but not
  // stored.
  if (nrec > kSiMaxHits)
    return fail("Number of hits ecceded !", "Actual number of hits", "Max    number of hits",
                nrec, kSiMaxHits);
  // gapmin is carried in and out: it drops to the deepest penetration found and keeps the caller's
  // value when there is no hit.
  for (int h = 0; h < nrec; ++h) gapmin = std::min(gapmin, hits[h * kSiHitLen + 3]);

  int st = 0;
  SI_Hit_Forces(nrec, kSiHitLen, hits, s.l2g.data(), s.lconn.data(), s.lptr.data(), rows, nhit,
                hitnodes, cap, k, tol, lpu, st);
  if (st != 0) {
    // Forces from hits handled before the failure are wiped, so the caller does not receive a
    // partial contact load.
    nhit = 0;
    std::fill_n(rows, 6 * static_cast<std::ptrdiff_t>(nnp), 0.0);
    unit_write_line(lpu, kMain01);
    --ierr;
    return;
  }
  if (nhit > 0) {
    std::int32_t* unique = nsc_room(s.unique, static_cast<std::size_t>(nhit));
    int count = 0;
    Lst_Unique(hitnodes, nhit, unique, count);
    std::copy(unique, unique + count, hitnodes);
    nhit = count;
  }
}

}  // namespace zanto
