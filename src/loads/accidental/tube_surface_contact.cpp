// Tube-surface contact between beam elements (see tube_surface_contact.h).
#include "loads/accidental/tube_surface_contact.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "base/views.h"
#include "data/pointer_lists.h"
#include "loads/accidental/node_surface_contact.h"
#include "loads/accidental/ship_impact_contact.h"
#include "model/element_geometry.h"
#include "model/geometric_measures.h"
#include "model/member_axes.h"
#include "model/meshes/member_section_record.h"
#include "model/meshes/surface_mesh_dispatcher.h"
#include "numerics/cell_grid.h"
#include "numerics/point_sequences.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr int kTscSectionLen = 200;  // section record: the generators read up to entry ~30
constexpr int kTscVertexLen = 2;     // vertex values per surface node
constexpr std::string_view kTscMain11 = "*** ERROR IN SI_Main11 ***";
constexpr std::string_view kTscMkSurf = "*** ERROR IN Si_Mk_SurfMod ***";

// s of the characteristic section size.
double tsc_half_size(const double* g, int kind) {
  // Which entries of g count depends on the section kind; for kind 4 the size comes from g[0]
  // alone, so g[0] = 3.14 gives about 5. An unlisted kind gives a huge negative value, which turns
  // a search box built with it inside out: its lower bounds end up above its upper ones.
  switch (kind) {
    case 1: return g[1];
    case 2: return std::max({g[2], g[4], g[0]});
    case 3: return std::max(g[0], g[4]);
    case 4: return 5.0 * std::sqrt(g[0] / sp(3.14));
    case 5: return std::max(g[0] + g[1], g[4]);
    default: return sp(-9.9999e23);
  }
}

// An empty actual text leaves out the line with n, so callers that have no count to show pass ""
// and 0.
void tsc_lines(int lpu, std::string_view routine, std::string_view message,
               std::string_view actual, long long n, std::string_view maximum, long long max) {
  unit_write_line(lpu, routine);
  unit_write_line(lpu, message);
  if (!actual.empty()) unit_write_line(lpu, std::string(actual) + edit_i(n, 10));
  unit_write_line(lpu, std::string(maximum) + edit_i(max, 10));
}

// Element and geometry numbers both count from 1, hence the two subtractions: geometry 3 with
// mxgepr 50 starts at offset 100.
const double* tsc_geometry_row(const double* tsugeo, const std::int32_t* melgeo, int e, int mxgepr) {
  return tsugeo + static_cast<std::ptrdiff_t>(melgeo[e - 1] - 1) * mxgepr;
}

int tsc_kind(const std::int32_t* msutyp, const std::int32_t* melgeo, int e) {
  return msutyp[melgeo[e - 1] - 1];
}

// Room in the surface model for `nodes` more nodes and `panels` more panels.
void tsc_room(SiSurfaceModel& s, int nodes, int panels) {
  // Arrays only grow, and resizing keeps the members already meshed. Growth may move the storage,
  // so pointers into the surface model must be taken after this call. The pointer list gets one
  // entry more than the panels because it also holds the position after the last one.
  const auto grow = [](auto& v, std::size_t n) {
    if (v.size() < n) v.resize(n);
  };
  const std::size_t nn = static_cast<std::size_t>(s.nnode + nodes) + 1;
  const std::size_t np = static_cast<std::size_t>(s.npanel + panels) + 1;
  grow(s.expcoo, 3 * nn);
  grow(s.mastel, nn);
  grow(s.eta, nn);
  grow(s.yzloc, 2 * nn);
  grow(s.vrtxpr, kTscVertexLen * nn);
  grow(s.mnpcex, 4 * np);
  grow(s.mpnpcx, np + 1);
}

// The mesh of one beam appended to the surface model; false after a
// reported failure.
bool tsc_mesh_member(int e, int nsec_key, bool slave, const std::int32_t* mnpc,
                     const std::int32_t* mpmnpc, const double* tcoord, const std::int32_t* meltyp,
                     const std::int32_t* melecc, const double* ecc, const double* trot, int mxgepr,
                     const std::int32_t* melgeo, const double* tsugeo, const std::int32_t* msutyp,
                     SiSurfaceModel& surf, int node_scratch, int elem_scratch, double* ends,
                     int lpu, int& ierr) {
  double section[kTscSectionLen];
  std::int32_t mesh[10] = {};
  int st = 0;
  SI_get_CroPar(e, mxgepr, kTscSectionLen, meltyp, melgeo, msutyp, mesh, tsugeo, section, lpu, st);
  if (st != 0) {
    unit_write_line(lpu, kTscMkSurf);
    --ierr;
    return false;
  }
  COOELM(e, ends, mnpc, mpmnpc, melecc, tcoord, ecc, 9, 2, lpu, st);
  if (st != 0) {
    unit_write_line(lpu, kTscMkSurf);
    --ierr;
    return false;
  }
  // The order matters: a slave's section count first follows from its length, and a positive count
  // from the key then replaces it. A master keeps the count from SI_get_CroPar unless the key
  // gives one.
  if (slave) SI_Div_Along(mesh[0], section, ends);
  if (nsec_key > 0) mesh[0] = nsec_key;
  // The product is formed in 64 bits so that large counts cannot overflow before the comparison.
  // It is only an early estimate from the mesh counts; the real node and panel totals are tested
  // again after the mesh is made.
  const long long size = static_cast<long long>(mesh[0]) * mesh[1];
  if (size > node_scratch) {
    tsc_lines(lpu, kTscMkSurf, "Insufficient Scratch for Nodes !", "", 0, "Max  available",
              node_scratch);
    --ierr;
    return false;
  }
  if (size > elem_scratch) {
    tsc_lines(lpu, kTscMkSurf, "Insufficient Scratch for Elem  !", "", 0, "Max  available",
              elem_scratch);
    --ierr;
    return false;
  }
  double t[12];
  // Section records of type 1 get their axes from the two end points, without a reference node;
  // the others take the element's stored 3 x 3 axes, nine values per element.
  if (nint(section[0]) == 1) {
    const std::int32_t no_reference[1] = {0};
    BTRAN1(1, no_reference, nullptr, ends, t, lpu, st);
  } else {
    std::copy_n(trot + 9 * static_cast<std::ptrdiff_t>(e - 1), 9, t);
  }
  if (st != 0) {
    unit_write_line(lpu, kTscMkSurf);
    --ierr;
    return false;
  }
  // The generators write without bounds: room for the densest ring of any
  // section kind on every section, and both end rings.
  const int around = 4 * std::max({mesh[1], mesh[2], mesh[3], 8}) + 8;
  // Example: mesh values 5, 12, 0, 0 give around = 4 * 12 + 8 = 56 and rows = 5 + 3 = 8, so room
  // is made for 8 * 56 + 64 = 512 more nodes and as many panels.
  const int rows = std::max(mesh[0], 2) + 3;
  tsc_room(surf, rows * around + 64, rows * around + 64);
  int next_node = surf.nnode + 1, next_panel = surf.npanel + 1;
  // The first panel's node list starts at position 1. For later members the entry already holds
  // where the previous member's list ended, and the new panels carry on from there.
  surf.mpnpcx[static_cast<std::size_t>(surf.npanel)] =
      surf.npanel == 0 ? 1 : surf.mpnpcx[static_cast<std::size_t>(surf.npanel)];
  MOVEX1(e, next_node, next_panel, ends, section, t, surf.mnpcex.data(), surf.mpnpcx.data(),
         surf.expcoo.data(), surf.mastel.data(), surf.eta.data(), surf.yzloc.data(),
         surf.vrtxpr.data(), kTscVertexLen, mesh, nullptr, nullptr, 0, nullptr, lpu, st);
  if (st != 0) {
    unit_write_line(lpu, kTscMkSurf);
    --ierr;
    return false;
  }
  // MOVEX1 moves both counters on to the next free number, so the last used one is one less. The
  // counts change only after it succeeds; the limit tests that follow see the totals over the
  // members meshed so far.
  surf.nnode = next_node - 1;
  surf.npanel = next_panel - 1;
  if (surf.nnode > kSiMaxSurfNodes) {
    tsc_lines(lpu, kTscMkSurf, "Number of nodes ecceded !", "Actual number of nodes",
              surf.nnode, "Max    number of nodes", kSiMaxSurfNodes);
    --ierr;
    return false;
  }
  if (surf.nnode > node_scratch) {
    tsc_lines(lpu, kTscMkSurf, "Number of nodes ecceded !", "Actual number of nodes",
              surf.nnode, "Max    number of nodes", node_scratch);
    --ierr;
    return false;
  }
  if (surf.npanel > elem_scratch) {
    tsc_lines(lpu, kTscMkSurf, "Number of elem  ecceded !", "Actual number of elements",
              surf.npanel, "Max    number of elements", elem_scratch);
    --ierr;
    return false;
  }
  return true;
}

}  // namespace

// The full size widens the search box around a master on every side and sets the default contact
// tolerance.
double SI_SecSize(const double* g, int kind) { return 2.0 * tsc_half_size(g, kind); }

// Example: a half size of 0.5 gives 0.5 * 0.003 * 2.1e11 * 0.5 = 1.575e8. The stiffness grows in
// proportion to the section size.
double SI_SecStiff(const double* g, int kind) {
  return tsc_half_size(g, kind) * sp(0.003) * sp(2.1e11) * 0.5;
}

void SI_Div_Along(int& nsec, const double* section, const double* ends) {
  if (section[1] <= 0.0) {
    nsec = 1;
    return;
  }
  nsec = nint(DIST2P(ends, ends + 3) / section[1]);
}

// A coarse filter that spares the surface meshing for slaves far from the master. The box is
// aligned with the global axes: end nodes at x = 0 and 10 with size 1 give -1 to 11. Node
// coordinates are used without eccentricities. picked must have room for ns entries.
void SI_Near_Elems(int master, double size, int ns, const std::int32_t* slist,
                   const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* tcoord,
                   int& count, std::int32_t* picked) {
  const auto node_at = [&](int e, int j) {
    return tcoord + 3 * static_cast<std::ptrdiff_t>(mnpc[mpmnpc[e - 1] - 1 + j] - 1);
  };
  double box[6];
  const double* p1 = node_at(master, 0);
  const double* p2 = node_at(master, 1);
  for (int c = 0; c < 3; ++c) {
    box[c] = std::min(p1[c], p2[c]) - size;
    box[3 + c] = std::max(p1[c], p2[c]) + size;
  }
  const auto in_box = [&](const double* p) {
    // A grid of a single cell turns the cell search into an inside test: cell 1 means that the
    // point lies in the box.
    int cell = 0;
    SI_CellIdx(p, box, 1, 1, 1, cell);
    return cell == 1;
  };
  count = 0;
  for (int i = 0; i < ns; ++i) {
    const int e = slist[i];
    const int n = NENTRY(e, mpmnpc);
    bool near = false;
    // A long two-node slave can cross the box with both ends outside, so five points along its
    // line are tested; other elements are tested at their nodes only. One point inside is enough,
    // and the element is then taken once.
    if (n == 2) {
      double pts[15];
      Lin_Subdiv(node_at(e, 0), node_at(e, 1), 5, pts);
      for (int k = 0; k < 5 && !near; ++k) near = in_box(pts + 3 * k);
    } else {
      for (int k = 0; k < n && !near; ++k) near = in_box(node_at(e, k));
    }
    if (near) picked[count++] = e;
  }
}

// The master must be meshed first: its nodes and panels then take the lowest numbers, and
// everything after nmaster_nodes belongs to slaves. Only elements of type 15 are meshed; another
// master is refused, another slave is passed over. On failure the counts may cover only part of
// the members.
void Si_Mk_SurfMod(int master, int npicked, const std::int32_t* picked,
                   const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* tcoord,
                   const std::int32_t* meltyp, const std::int32_t* melecc, const double* ecc,
                   const double* trot, int mxgepr, const std::int32_t* melgeo,
                   const double* tsugeo, const std::int32_t* msutyp, SiSurfaceModel& surf,
                   int nsec_master, int nsec_slave, std::vector<std::int32_t>& pairs, int& npair,
                   int node_scratch, int elem_scratch, int lpu, int& ierr) {
  surf.nnode = surf.npanel = surf.nmaster_nodes = surf.nmaster_elems = 0;
  npair = 0;
  if (meltyp[master - 1] != 15) {
    unit_write_line(lpu, kTscMkSurf);
    --ierr;
    return;
  }
  double xm[6];
  if (!tsc_mesh_member(master, nsec_master, false, mnpc, mpmnpc, tcoord, meltyp, melecc, ecc,
                       trot, mxgepr, melgeo, tsugeo, msutyp, surf, node_scratch, elem_scratch, xm,
                       lpu, ierr))
    return;
  surf.nmaster_nodes = surf.nnode;
  surf.nmaster_elems = surf.npanel;
  surf.masters.resize(static_cast<std::size_t>(surf.npanel) + 1);
  Seq_Fill(surf.masters.data(), surf.npanel);
  for (int i = 0; i < npicked; ++i) {
    const int e = picked[i];
    if (meltyp[e - 1] != 15) continue;
    double xs[6];
    if (!tsc_mesh_member(e, nsec_slave, true, mnpc, mpmnpc, tcoord, meltyp, melecc, ecc, trot,
                         mxgepr, melgeo, tsugeo, msutyp, surf, node_scratch, elem_scratch, xs,
                         lpu, ierr))
      return;
    int nerr = 0;
    double angle = std::fabs(LINANG(xm, xm + 3, xs, xs + 3, nerr) * sp(57.29578));
    // The angle between two lines is folded into 0 to 90 degrees and kept as an integer in
    // millionths of a degree: 120 becomes 60 and is stored as 60000000. The largest value,
    // 90000000, still fits 32 bits.
    if (angle > 90.0) angle = std::fabs(angle - 180.0);
    pairs.resize(3 * static_cast<std::size_t>(npair + 1));
    pairs[3 * static_cast<std::size_t>(npair)] = master;
    pairs[3 * static_cast<std::size_t>(npair) + 1] = e;
    pairs[3 * static_cast<std::size_t>(npair) + 2] = nint(angle * 1000000.0);
    ++npair;
  }
  const int nslave = surf.nnode - surf.nmaster_nodes;
  surf.slaves.resize(static_cast<std::size_t>(nslave) + 1);
  // The slave list carries on where the master's nodes end: with 40 master nodes and 3 slave nodes
  // it holds 41, 42 and 43.
  Seq_Offs(surf.slaves.data(), nslave, surf.nmaster_nodes);
}

// Each master goes through the same path: pick near slaves, mesh them with it, search contact
// between master panels and slave nodes, then hand the hit forces to the end nodes of the struck
// beams. Forces from all masters add up in struct_rows and reach the caller's lists only after the
// last one. The single hits are kept beside them for SI_Add_Impulse. An error ends the call at
// once with ierr lowered by one.
void SI_Main11(int nm, int ns, int /*type*/, const std::int32_t* mlist,
               const std::int32_t* slist, double* key, const std::int32_t* mnpc,
               const std::int32_t* mpmnpc, const double* trot, const double* tcoord,
               const double* tsugeo, const std::int32_t* melgeo, const std::int32_t* msutyp,
               const std::int32_t* meltyp, const std::int32_t* melecc, const double* ecc,
               double* rows, int& nhit, std::int32_t* hitnodes, int cap, int mxsirec,
               int& nsirec, std::int32_t* msirec, double* tsirec, double time, double dt,
               double& gap, int& nimp, std::int32_t* impacted, int mxsircpr, int room, int nnp,
               int mxgepr, int lpu, int& ierr) {
  nhit = 0;
  nimp = 0;
  if (nnp > kSiMaxStructureNodes) {
    tsc_lines(lpu, kTscMain11, "Number of nodes exeeded !", "Actual number of nodes", nnp,
              "Max    number of nodes", kSiMaxStructureNodes);
    --ierr;
    return;
  }
  // The process-wide scratch of the tube contact.
  static SiSurfaceModel surf;
  // These buffers outlive the call and are shared by all calls, so two calls must not run at the
  // same time. They keep their largest size to avoid new allocations.
  static std::vector<std::int32_t> picked, pairs, hit_pairs, struct_list, surf_hits;
  static std::vector<double> struct_rows, surf_rows, imp_rows;
  const auto grow = [](auto& v, std::size_t n) {
    if (v.size() < n) v.resize(n);
  };
  grow(struct_list, static_cast<std::size_t>(nnp) + 1);
  grow(struct_rows, 6 * (static_cast<std::size_t>(nnp) + 1));
  // Nodal forces are summed into these rows, and the reused memory still holds those of the last
  // call, so it must be cleared first.
  std::fill_n(struct_rows.begin(), 6 * static_cast<std::ptrdiff_t>(nnp), 0.0);
  grow(picked, static_cast<std::size_t>(ns) + 1);
  grow(imp_rows, 6 * (static_cast<std::size_t>(room) + 1));
  int nstruct = 0, npairs_hit = 0;
  hit_pairs.clear();

  // Key entries beyond the definition's count of values are not read.
  const int nkey = nint(key[0]);
  // j counts from 1, and key[0] holds the number of values. A short key thus reads as zeros:
  // without entry 11 the stiffness follows from each master's section, and without 13 and 14 the
  // section counts are not overridden.
  const auto entry = [&](int j) { return nkey >= j ? key[j - 1] : 0.0; };
  const bool fixed_k = entry(11) > 1.0;
  double k = entry(11);
  const int nsec_master = nint(entry(13)), nsec_slave = nint(entry(14));

  for (int im = 0; im < nm; ++im) {
    const int e = mlist[im];
    const double* g = tsc_geometry_row(tsugeo, melgeo, e, mxgepr);
    const int kind = tsc_kind(msutyp, melgeo, e);
    const double size = SI_SecSize(g, kind);
    // Set anew for each master, because sections may differ within the list.
    if (!fixed_k) k = SI_SecStiff(g, kind);
    int npicked = 0;
    SI_Near_Elems(e, size, ns, slist, mnpc, mpmnpc, tcoord, npicked, picked.data());
    if (npicked == 0) continue;
    int npair = 0, st = 0;
    Si_Mk_SurfMod(e, npicked, picked.data(), mnpc, mpmnpc, tcoord, meltyp, melecc, ecc, trot,
                  mxgepr, melgeo, tsugeo, msutyp, surf, nsec_master, nsec_slave, pairs, npair,
                  kSiSurfNodeScratch, kSiSurfElemScratch, lpu, st);
    if (st != 0) {
      unit_write_line(lpu, kTscMain11);
      --ierr;
      return;
    }
    if (surf.nnode > kSiSurfNodeScratch) {
      tsc_lines(lpu, kTscMain11, "Number of nodes exeeded !", "Actual number of nodes",
                surf.nnode, "Max    number of nodes", kSiSurfNodeScratch);
      --ierr;
      return;
    }
    // Integer division lets a few more nodes through than 4 * cap: with cap 100, 403 nodes pass
    // and 404 are refused.
    if (surf.nnode / 4 > cap) {
      tsc_lines(lpu, kTscMain11, "Number of nodes exeeded !", "", 0, "Max    number of Surf Hits",
                cap);
      --ierr;
      return;
    }
    if (surf.npanel > kSiSurfElemScratch) {
      tsc_lines(lpu, kTscMain11, "Number of elem  exeeded !", "Actual number of elements",
                surf.npanel, "Max    number of elements", kSiSurfElemScratch);
      --ierr;
      return;
    }
    // The search box around the master's end nodes and its cells.
    const double* p1 = tcoord + 3 * static_cast<std::ptrdiff_t>(mnpc[mpmnpc[e - 1] - 1] - 1);
    const double* p2 = tcoord + 3 * static_cast<std::ptrdiff_t>(mnpc[mpmnpc[e - 1]] - 1);
    double extent[3];
    // The box is written into the caller's key, bounds below in key[4..6] and above in key[7..9],
    // so after the call the key holds the box of the last master that had slaves near it.
    for (int c = 0; c < 3; ++c) {
      key[4 + c] = std::min(p1[c], p2[c]) - size;
      key[7 + c] = std::max(p1[c], p2[c]) + size;
      extent[c] = key[7 + c] - key[4 + c];
    }
    const double dmax = std::max({extent[0], extent[1], extent[2]});
    int cells[3];
    // The longest side gets key[2] cells and the others a share by length. With key[2] = 10 and
    // sides 4, 1 and 1, the long side gives 9.999, cut to 9, plus 1 = 10, and the short ones
    // 2.49975, so 3. The factor just below 1 keeps the longest side from getting an eleventh cell.
    for (int c = 0; c < 3; ++c) cells[c] = itrunc(extent[c] * key[2] * sp(0.9999) / dmax) + 1;
    // A tolerance in the key wins; otherwise it is a 200th of the section size, 0.005 for size
    // 1.0.
    const double tol = entry(12) >= 1e-10 ? entry(12) : size / 200.0;
    double skey[12];
    // The copy must follow the box, which it carries along. The cell counts overwrite entries 2 to
    // 4 in the copy only, so key[2] keeps its value for the next master.
    std::copy_n(key, 10, skey);
    skey[0] = 12.0;
    for (int c = 0; c < 3; ++c) skey[1 + c] = cells[c];
    skey[10] = k;
    skey[11] = tol;

    const int nslave = surf.nnode - surf.nmaster_nodes;
    grow(surf_rows, 6 * static_cast<std::size_t>(std::max(surf.nnode, cap) + 1));
    grow(surf_hits, static_cast<std::size_t>(cap) + 1);
    int nsurf_hit = 0;
    SI_Main01(surf.nmaster_elems, nslave, 1, surf.masters.data(), surf.slaves.data(), skey,
              surf.mnpcex.data(), surf.mpnpcx.data(), surf.expcoo.data(), surf_rows.data(),
              nsurf_hit, surf_hits.data(), cap, surf.nnode, gap, lpu, st);
    if (st != 0) {
      unit_write_line(lpu, kTscMain11);
      --ierr;
      return;
    }
    for (int h = 0; h < nsurf_hit; ++h) {
      // Surface node numbers count from 1. mastel leads back to the beam the node was meshed from,
      // and eta to its place along that beam.
      const int s = surf_hits[static_cast<std::size_t>(h)];
      const int b = surf.mastel[static_cast<std::size_t>(s - 1)];
      const double x = surf.eta[static_cast<std::size_t>(s - 1)];
      // A hit beyond room is left out of the impact list and of the nodal forces alike, so both
      // describe the same hits.
      if (b <= 0 || nimp >= room) continue;
      const double* f = surf_rows.data() + 6 * h;
      impacted[nimp] = b;
      std::copy_n(f, 6, imp_rows.data() + 6 * nimp);
      ++nimp;
      const int n1 = mnpc[mpmnpc[b - 1] - 1], n2 = mnpc[mpmnpc[b - 1]];
      // The force is shared by the lever rule: at x = 0.25 the first node takes 0.75 of it and the
      // second 0.25.
      SI_Add_NodForce(struct_list.data(), nstruct, n1, f, 1.0 - x, struct_rows.data());
      SI_Add_NodForce(struct_list.data(), nstruct, n2, f, x, struct_rows.data());
      // The stored angle of this master and slave goes along with the hit, so a pair that is hit
      // at several nodes is added several times.
      for (int p = 0; p < npair; ++p) {
        if (pairs[3 * static_cast<std::size_t>(p)] != e ||
            pairs[3 * static_cast<std::size_t>(p) + 1] != b)
          continue;
        hit_pairs.insert(hit_pairs.end(), pairs.begin() + 3 * p, pairs.begin() + 3 * p + 3);
        ++npairs_hit;
      }
    }
  }
  // The structure hit list is the definition's; refused when it does not fit.
  if (nstruct > cap) {
    tsc_lines(lpu, kTscMain11, "Number of hit nodes exeeded !", "Actual number of hit nodes",
              nstruct, "Max    number of hit nodes", cap);
    --ierr;
    return;
  }
  // nhit stays 0 on every earlier error return, so a caller never sees a count without its rows.
  nhit = nstruct;
  std::copy_n(struct_list.begin(), nstruct, hitnodes);
  std::copy_n(struct_rows.begin(), 6 * static_cast<std::ptrdiff_t>(nstruct), rows);
  int st = 0;
  // The impulse records come last; if they fail, ierr is lowered but the hit nodes and forces
  // above are already handed over.
  SI_Add_Impulse(nimp, impacted, imp_rows.data(), msirec, tsirec, nsirec, mxsirec, mxsircpr,
                 npairs_hit, hit_pairs.data(), dt, time, lpu, st);
  if (st != 0) {
    unit_write_line(lpu, kTscMain11);
    --ierr;
  }
}

}  // namespace zanto
