// Pairing of the risers of the riser load model (load type 5): the
// neighbour search over the contact definition, the slope decision, the
// pairing of vertical and of sloped risers and the partner distances.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "base/error_reporter.h"
#include "base/views.h"
#include "data/model_array_access.h"
#include "loads/hydro/riser_pair_loads.h"
#include "loads/waves/wave_records.h"
#include "model/geometric_measures.h"
#include "model/member_axes.h"
#include "numerics/dense_inversion.h"
#include "numerics/number_utilities.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// The coordinates of node n (1-based) of TCOORD.
const double* riser_node(const double* tcoord, int n) { return tcoord + 3 * (n - 1); }

// First and last node of element e.
void riser_ends(int e, const std::int32_t* mnpc, const std::int32_t* mpmnpc, int& n1, int& n2) {
  // The pointer entries are 1-based starts, so element e ends one before the start of e + 1 and
  // mpmnpc needs an entry beyond the last element. With starts 5 and 7 the ends are mnpc[4] and
  // mnpc[5]. Taking the last node this way works for elements of more than two nodes too.
  n1 = mnpc[mpmnpc[e - 1] - 1];
  n2 = mnpc[mpmnpc[e] - 2];
}

// The coordinates of the first and last node of element e.
void riser_end_points(int e, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                      const double* tcoord, const double*& p1, const double*& p2) {
  int n1 = 0, n2 = 0;
  riser_ends(e, mnpc, mpmnpc, n1, n2);
  p1 = riser_node(tcoord, n1);
  p2 = riser_node(tcoord, n2);
}

// Halfway between the first and last node; inner nodes of a longer element play no part.
void riser_midpoint(int e, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                    const double* tcoord, double* m) {
  int n1 = 0, n2 = 0;
  riser_ends(e, mnpc, mpmnpc, n1, n2);
  for (int k = 0; k < 3; ++k)
    m[k] = 0.5 * (riser_node(tcoord, n1)[k] + riser_node(tcoord, n2)[k]);
}

// Group g of the group arrays: its start in the list and its member count
// (0 for an empty group: the end not beyond the start).
int riser_group(const std::int32_t* gptr, int g, int& start) {
  start = gptr[g - 1];
  const int end = gptr[g];
  // A zero start marks a slot that was never filled. The callers stop at the first group of count
  // 0, so filled groups must follow each other without gaps.
  return start >= 1 && end > start ? end - start : 0;
}

// The element block of element e.
double* riser_block(double* blocks, int e) {
  // The product is formed in ptrdiff_t so that a large element number does not overflow an int.
  return blocks + static_cast<std::ptrdiff_t>(kRiserBlockWords) * (e - 1);
}

// The second cross-section value of element e (its diameter entry).
double riser_second_value(int e, const std::int32_t* melgeo, const double* tsugeo, int mxgepr) {
  const int g = melgeo[e - 1];
  // An element without a cross section gives 0 instead of indexing before the table.
  if (g < 1 || tsugeo == nullptr) return 0.0;
  // The table holds mxgepr values per section, one section after the other. With mxgepr 10 and
  // section 3 the index is 10 * 2 + 1 = 21, the second value of the third section.
  return tsugeo[static_cast<std::ptrdiff_t>(mxgepr) * (g - 1) + 1];
}

// Writes the pair (upstream u, downstream d) with the offsets into both
// blocks.
void riser_store_pair(double* blocks, int u, int d, double dx, double dy,
                      const std::int32_t* melgeo, const double* tsugeo, int mxgepr) {
  double* bu = riser_block(blocks, u);
  double* bd = riser_block(blocks, d);
  // Word 1 is the role: 1 upstream, 2 downstream, while 0 stands for no pair. An element that
  // belongs to several groups keeps only what the last stored pair wrote here.
  bu[0] = 1.0;
  bd[0] = 2.0;
  bu[1] = bd[1] = dx;
  bu[2] = bd[2] = dy;
  // Words 4 and 5 describe the partner, not the element itself: its number, kept as a real, and
  // its second cross-section value.
  bu[3] = d;
  bd[3] = u;
  bu[4] = riser_second_value(d, melgeo, tsugeo, mxgepr);
  bd[4] = riser_second_value(u, melgeo, tsugeo, mxgepr);
}

}  // namespace

// Direction of the current at a point, in radians from the x axis. A missing record or one whose
// type is not 1001 gives 0, so the pairing then takes the flow to run along x.
double Load05_CurDir(const double* current, const double* point) {
  if (current == nullptr) return 0.0;
  auto r = v1(current);
  if (nint(r(1)) != 1001) return 0.0;
  double alpha = r(4) * 3.1415927 / 180.0;
  // The direction offsets of the current record, as the current routine
  // turns its velocity by them.
  const double d = point[2] - r(6);
  // Position of the offset table: its count comes first, then pairs of level and offset. A
  // position of 0 or less means no table.
  const int p4 = WaveRec_Pos(current, 4);
  const int nd = p4 > 0 ? nint(r(p4)) : 0;
  if (nd == 1) {
    // A single pair cannot be interpolated, so its offset holds at every level. It is added after
    // the degree conversion and therefore counts as radians.
    alpha += r(p4 + 2);
  } else if (nd >= 2) {
    // Interpolates at d, the height of the point relative to item 6 of the record.
    alpha += XYINTP(d, &r(p4 + 1), nd);
  }
  return alpha;
}

// Collects the slaves that lie alongside element e. A slave counts when the foot of its midpoint
// on e's axis falls between e's two ends; how far it lies to the side does not matter. The list
// needs room for nslave entries, and count is valid even when nothing is found.
void Si_Fnd_Neighbour(int e, int /*unused*/, int nslave, const std::int32_t* slaves,
                      const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* tcoord,
                      const double* rot, int& count, std::int32_t* list, int lpu, int& ierr) {
  count = 0;
  const double *p1 = nullptr, *p2 = nullptr;
  riser_end_points(e, mnpc, mpmnpc, tcoord, p1, p2);
  const double L = std::sqrt((p2[0] - p1[0]) * (p2[0] - p1[0]) + (p2[1] - p1[1]) * (p2[1] - p1[1]) +
                             (p2[2] - p1[2]) * (p2[2] - p1[2]));
  for (int i = 0; i < nslave; ++i) {
    const int s = slaves[i];
    // An element may be listed as both master and slave, and must not become its own neighbour.
    // Slaves with other than two nodes are passed over.
    if (s == e || mpmnpc[s] - mpmnpc[s - 1] != 2) continue;
    double m[3], work[3];
    riser_midpoint(s, mnpc, mpmnpc, tcoord, m);
    // The rotation only turns vectors, so the midpoint is first taken relative to e's first node.
    // After it m[0] is the distance along e's axis.
    for (int k = 0; k < 3; ++k) m[k] -= p1[k];
    std::int32_t st = 0;
    VECTRA(rot, m, work, 3, 3, 1, 1, lpu, st);
    if (st != 0) {
      write_error_in(lpu, "Si_Fnd_Neighbour");
      ierr -= 1;
      return;
    }
    // Both ends count. For a length of 10, midpoints at 0, 4 and 10 along the axis are kept, while
    // -0.1 and 10.1 are dropped.
    if (m[0] >= 0.0 && m[0] <= L) list[count++] = s;
  }
}

// Builds one group per master, the master first and its neighbours after it. Masters 7 and 8 with
// neighbours 9, 12 and 9 give the list 7, 9, 12, 8, 9 and the pointers 1, 4, 6, 0 and so on. The
// pairing routines rely on the master standing first and on the zeros after the last pointer.
void SI_Vuxel01(int nmaster, const std::int32_t* masters, int nslave, const std::int32_t* slaves,
                const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* tcoord,
                const double* trot, std::int32_t* gptr, std::int32_t* glist, int room,
                const std::int32_t* melex, int lpu, int& ierr) {
  // The zeros end the group loops: behind the last group the next pointer is 0, which riser_group
  // reads as an empty group. Without them, values left from an earlier use could pass for groups.
  std::fill_n(gptr, room, 0);
  // The neighbours of one element: at most every slave.
  std::vector<std::int32_t> found(static_cast<std::size_t>(std::max(nslave, 1)));
  int next = 1;
  for (int g = 1; g <= nmaster; ++g) {
    const int e = masters[g - 1];
    int count = 0, st = 0;
    // Each element has nine rotation terms in trot, hence the step of 9 * (e - 1).
    Si_Fnd_Neighbour(e, 0, nslave, slaves, mnpc, mpmnpc, tcoord, trot + 9 * (e - 1), count,
                     found.data(), lpu, st);
    if (st != 0) {
      write_error_in(lpu, "SI_Vuxel01");
      ierr -= 1;
      return;
    }
    // The group must fit the list and its end the pointers.
    if (next - 1 + 1 + count > room || g + 1 > room) {
      write_error_in(lpu, "SI_Vuxel");
      const int id = melex != nullptr ? melex[e - 1] : e;
      unit_write_line(lpu, Edit("   Too many neighbours for element : ").i(id, 10).str());
      ierr -= 1;
      return;
    }
    gptr[g - 1] = next;
    glist[next - 1] = e;
    std::copy_n(found.data(), count, glist + next);
    next += 1 + count;
    // The end of this group is also the start of the next one, so a single pointer per group and a
    // closing one are enough.
    gptr[g] = next;
  }
}

void SI_Vuxel(const std::int32_t* msi, int nsi, const std::int32_t* mmmst,
              const std::int32_t* mmslv, int nel, int /*nnp*/, const std::int32_t* mnpc,
              const std::int32_t* mpmnpc, const double* tcoord, const double* /*tsugeo*/,
              const std::int32_t* /*melgeo*/, const std::int32_t* /*msutyp*/,
              const std::int32_t* /*meltyp*/, const double* trot, const std::int32_t* /*melecc*/,
              const double* /*ecc*/, std::int32_t* gptr, std::int32_t* glist, int /*mxgepr*/,
              int lpu, int& ierr) {
  if (nsi < 1) return;
  auto s = v1(msi);
  // Definition 1: type, master, slave and data starts; definition 2's
  // starts end the ranges.
  const int type = s(1);
  // Definition 1 must own at least ten data words, measured from its own data start to that of
  // definition 2.
  if (s(8) - s(4) <= 9) {
    write_error_in(lpu, "SI_Vuxel");
    ierr -= 1;
    return;
  }
  if (type != 1) return;
  // The starts are 1-based, so their differences are the counts: master starts 1 and 4 mean three
  // masters.
  const int nmaster = s(6) - s(2), nslave = s(7) - s(3);
  // The limit applies to the pointer array and to the list alike, both of which must be reserved
  // with this many integers.
  const int room = 10 * nel + 2;
  SI_Vuxel01(nmaster, mmmst + (s(2) - 1), nslave, mmslv + (s(3) - 1), mnpc, mpmnpc, tcoord, trot,
             gptr, glist, room, nullptr, lpu, ierr);
}

// Sets flag to 1 as soon as one element of any group, master or neighbour, is sloped, and to 3
// when none is. One sloped element therefore decides the method for the whole model.
void Load05m(int nel, const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* tcoord,
             const std::int32_t* gptr, const std::int32_t* glist, int& flag, double factor,
             int /*lpu*/, int& /*ierr*/) {
  flag = 3;
  bool sloped = false;
  for (int g = 1; g <= nel && !sloped; ++g) {
    int start = 0;
    const int n = riser_group(gptr, g, start);
    if (n == 0) break;
    for (int i = 0; i < n; ++i) {
      const int e = glist[start - 1 + i];
      const double *p1 = nullptr, *p2 = nullptr;
      riser_end_points(e, mnpc, mpmnpc, tcoord, p1, p2);
      // The horizontal part is the sum of the two components, not their length. With dx = 3, dy =
      // 3 and a rise of 2.9, a factor of 0.5 gives 3 > 2.9 and the element counts as sloped.
      const double dh = std::fabs(p2[0] - p1[0]) + std::fabs(p2[1] - p1[1]);
      const double dv = std::fabs(p2[2] - p1[2]);
      unit_write_line(kUnitTerminalOut,
                      Edit(" IEL,dHoriz,dVert:").i(e, 12).e(dh, 15, 6).e(dv, 15, 6).str());
      if (factor * dh > dv) {
        flag = 1;
        sloped = true;
        break;
      }
    }
  }
  unit_write_line(kUnitTerminalOut, Edit(" Riser Slope   ").i(flag, 12).str());
}

// Pairs the most upstream member of each group with the member nearest to it. The master has no
// special place here, so the stored pair need not contain it.
void Load05d(int nel, const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* tcoord,
             const std::int32_t* gptr, const std::int32_t* glist, double* blocks,
             const std::int32_t* melgeo, const double* tsugeo, int mxgepr, const double* current,
             const std::int32_t* /*melex*/, int /*lpu*/, int& /*ierr*/) {
  std::vector<double> a, b;
  for (int g = 1; g <= nel; ++g) {
    int start = 0;
    const int n = riser_group(gptr, g, start);
    if (n == 0) break;
    // A master without neighbours has nobody to pair with; the groups behind it must still be
    // handled, so this does not end the loop.
    if (n < 2) continue;
    a.assign(n, 0.0);
    b.assign(n, 0.0);
    int up = -1;
    double amin = 1000000.0;
    for (int i = 0; i < n; ++i) {
      const int e = glist[start - 1 + i];
      const double *p1 = nullptr, *p2 = nullptr;
      riser_end_points(e, mnpc, mpmnpc, tcoord, p1, p2);
      double m[3];
      riser_midpoint(e, mnpc, mpmnpc, tcoord, m);
      const double dx = p2[0] - p1[0], dy = p2[1] - p1[1], dz = p2[2] - p1[2];
      // A steep element is measured in the horizontal plane: a runs along the current at its
      // midpoint and b across it. Any other element is measured in the x-z plane, without regard
      // to the current.
      if (2.0 * std::fabs(dz) > std::fabs(dx) + std::fabs(dy)) {
        const double al = Load05_CurDir(current, m);
        a[i] = m[0] * std::cos(al) + m[1] * std::sin(al);
        b[i] = m[1] * std::cos(al) - m[0] * std::sin(al);
      } else {
        a[i] = m[0];
        b[i] = m[2];
      }
      // The strict comparison leaves the first of equal members upstream. An index stays -1 only
      // if no position lies below the starting bound, and the group is then skipped.
      if (a[i] < amin) {
        amin = a[i];
        up = i;
      }
    }
    if (up < 0) continue;
    const double a0 = a[up], b0 = b[up];
    // The origin moves to the upstream member, so the remaining values of a are zero or positive.
    // The old origin is saved in a0 and b0 first because the loop also overwrites its own entry.
    for (int i = 0; i < n; ++i) a[i] -= a0, b[i] -= b0;
    int partner = -1;
    double dmin = 0.0;
    for (int i = 0; i < n; ++i) {
      if (i == up) continue;
      const double d = std::sqrt(a[i] * a[i] + b[i] * b[i]);
      // For a current along x and midpoints (0,0), (3,4) and (10,0), the first is upstream and the
      // distances are 5 and 10. The second becomes the partner, with offsets 3 and 4.
      if (partner < 0 || d < dmin) dmin = d, partner = i;
    }
    const int u = glist[start - 1 + up], p = glist[start - 1 + partner];
    riser_store_pair(blocks, u, p, a[partner], b[partner], melgeo, tsugeo, mxgepr);
  }
}

// Pairs each master with one of its neighbours and measures the offsets in the master's own axes.
// Unlike Load05d, it always includes the master in the pair.
void Load05n(int nel, const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* tcoord,
             const std::int32_t* gptr, const std::int32_t* glist, double* blocks,
             const std::int32_t* melgeo, const double* tsugeo, int mxgepr, const double* current,
             const std::int32_t* melex, int lpu, int& ierr) {
  // All blocks are reset before any pair is stored, because a pair also writes the block of its
  // partner. Resetting inside the group loop could erase a pair found earlier.
  for (int e = 1; e <= nel; ++e) {
    double* b = riser_block(blocks, e);
    b[0] = 0.0;
    b[1] = kRiserUnset;
    b[2] = 0.0;
  }
  for (int g = 1; g <= nel; ++g) {
    int start = 0;
    const int n = riser_group(gptr, g, start);
    if (n == 0) break;
    const int e = glist[start - 1];
    const double *p1 = nullptr, *p2 = nullptr;
    riser_end_points(e, mnpc, mpmnpc, tcoord, p1, p2);
    // The partner: the member whose midpoint lies nearest to e's axis.
    int p = 0;
    double hmin = 0.0;
    // Starts at 1 to leave out the master itself, which stands first in the group.
    for (int i = 1; i < n; ++i) {
      const int c = glist[start - 1 + i];
      double m[3];
      riser_midpoint(c, mnpc, mpmnpc, tcoord, m);
      const double h = TRIHGT(p1, p2, m);
      if (p == 0 || h < hmin) hmin = h, p = c;
    }
    if (p == 0) {
      unit_write_line(kUnitTerminalOut,
                      Edit(" No neighbours to element:").i(melex[e - 1], 12).str());
      continue;
    }
    double m[3];
    riser_midpoint(p, mnpc, mpmnpc, tcoord, m);
    // Local axes of e with the current direction at the partner as the
    // reference of its x-z plane.
    const double al = Load05_CurDir(current, m);
    const double zref[3] = {std::cos(al), std::sin(al), 0.0};
    const std::int32_t one[1] = {1};
    const double xe[6] = {p1[0], p1[1], p1[2], p2[0], p2[1], p2[2]};
    double t12[12];
    int st = 0;
    BTRAN1(1, one, zref, xe, t12, lpu, st);
    if (st != 0) {
      ierr -= 1;
      return;
    }
    // Offset from the master's first node to the partner's midpoint; VECTRA turns it with the
    // leading nine terms of t12.
    double l[3] = {m[0] - p1[0], m[1] - p1[1], m[2] - p1[2]};
    double work[3];
    std::int32_t vst = 0;
    VECTRA(t12, l, work, 3, 3, 1, 1, lpu, vst);
    if (vst != 0) {
      ierr -= 1;
      return;
    }
    int up = e, down = p;
    // The third component runs with the current. At -4 the partner lies upstream of the master, so
    // the roles change and the offset is stored as 4.
    if (l[2] < 0.0) {
      std::swap(up, down);
      l[2] = -l[2];
    }
    riser_store_pair(blocks, up, down, l[2], l[1], melgeo, tsugeo, mxgepr);
  }
}

// Turns the stored offsets of each master beam (type 15) into a distance to its partner. It must
// run after the pairing, which fills the blocks it reads.
void Load05k(int /*nel*/, const double* blocks, const std::int32_t* meltyp, double* dist,
             const std::int32_t* masters, int nmaster, int /*lpu*/, int& /*ierr*/) {
  for (int i = 0; i < nmaster; ++i) {
    const int e = masters[i];
    if (meltyp[e - 1] != 15) continue;
    const double* b = blocks + static_cast<std::ptrdiff_t>(kRiserBlockWords) * (e - 1);
    // An offset this large stands for no partner and must not be squared into a distance.
    if (b[1] >= 1e38) {
      dist[e - 1] = kRiserUnset;
    } else {
      // Keeps the smallest distance so far: offsets 3 and 4 give 5, which replaces an earlier 7
      // but not an earlier 2.
      dist[e - 1] = std::min(dist[e - 1], std::sqrt(b[1] * b[1] + b[2] * b[2]));
    }
  }
}

// Runs the whole pairing: groups from the contact definition, the choice of method, the pairs in
// the element blocks and last the distances of the masters. Each step works on what the one before
// left in the riser record, so the order is fixed.
void Load05c(std::int32_t* iwa, double* rwa, double* riser, const double* current, int lpu,
             int& ierr) {
  auto fail = [&]() {
    write_error_in(lpu, "Load05c");
    ierr -= 1;
  };
  ModelArrays m(iwa, rwa, lpu);
  const int nel = m.get("NEL");
  const int nsi = m.get("NSI");
  const int o = LOASPW(riser);
  auto rec = v1(riser);
  // Offsets in the special data count from 1 at item o, hence the - 1. Items o + 3, o + 4 and o +
  // 5 lead to the element blocks, the group pointers and the group list.
  double* blocks = &rec(o + nint(rec(o + 3)) - 1);
  // Without contact definitions there are no groups; clearing the role word takes away any pairs
  // left from before.
  if (nsi == 0) {
    for (int e = 1; e <= nel; ++e) riser_block(blocks, e)[0] = 0.0;
    return;
  }
  const int nnp = m.get("NNP"), mxgepr = m.get("MXGEPR");
  const std::int32_t* mnpc = m.I("MNPC");
  const std::int32_t* mpmnpc = m.I("MPMNPC");
  const std::int32_t* meltyp = m.I("MELTYP");
  const std::int32_t* melgeo = m.I("MELGEO");
  const std::int32_t* melex = m.I("MELEX");
  const std::int32_t* msi = m.I("MSI");
  const std::int32_t* mmmst = m.I("MMMST");
  const std::int32_t* mmslv = m.I("MMSLV");
  const double* tcoord = m.R("TCOORD");
  const double* tsugeo = m.R("TSUGEO");
  const double* trot = m.R("TROT");
  double* dist = m.R("VQZ_RDIS");
  // One test covers all the lookups above, before any of these arrays is used.
  if (!m.ok()) return fail();
  // Optional: eccentricities and section types are passed along only.
  const std::int32_t* melecc = m.booked("MELECC") ? m.I("MELECC") : nullptr;
  const std::int32_t* msutyp = m.booked("MSUTYP") ? m.I("MSUTYP") : nullptr;
  const double* ecc = m.booked("ECC") ? m.R("ECC") : nullptr;
  // The group arrays are integers inside the record's real words.
  auto* gptr = reinterpret_cast<std::int32_t*>(&rec(o + nint(rec(o + 4)) - 1));
  auto* glist = reinterpret_cast<std::int32_t*>(&rec(o + nint(rec(o + 5)) - 1));
  int st = 0;
  SI_Vuxel(msi, nsi, mmmst, mmslv, nel, nnp, mnpc, mpmnpc, tcoord, tsugeo, melgeo, msutyp, meltyp,
           trot, melecc, ecc, gptr, glist, mxgepr, lpu, st);
  if (st != 0) return fail();
  int slope = m.get("iVqzSlop");
  // Zero means not yet decided. The result is put back under the same name, and a value that is
  // already set is used without measuring the slopes.
  if (slope == 0) {
    Load05m(nel, mnpc, mpmnpc, tcoord, gptr, glist, slope, 0.5, lpu, st);
    m.put("iVqzSlop", slope);
  }
  if (slope == 1) {
    Load05n(nel, mnpc, mpmnpc, tcoord, gptr, glist, blocks, melgeo, tsugeo, mxgepr, current,
            melex, lpu, st);
  } else {
    Load05d(nel, mnpc, mpmnpc, tcoord, gptr, glist, blocks, melgeo, tsugeo, mxgepr, current,
            melex, lpu, st);
  }
  if (st != 0) return fail();
  auto s = v1(msi);
  Load05k(nel, blocks, meltyp, dist, mmmst + (s(2) - 1), s(6) - s(2), lpu, st);
  if (st != 0) return fail();
}

}  // namespace zanto
