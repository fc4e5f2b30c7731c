// Ship-impact contact step and impact records (see ship_impact_contact.h).
#include "loads/accidental/ship_impact_contact.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "base/views.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "data/pointer_lists.h"
#include "linalg/element_assembly.h"
#include "loads/accidental/node_surface_contact.h"
#include "loads/accidental/tube_surface_contact.h"
#include "model/element_geometry.h"
#include "model/geometric_measures.h"
#include "numerics/dense_primitives.h"
#include "numerics/point_sequences.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// The scratch of one contact step, kept between the calls of a step.
struct SiStepScratch {
  std::vector<double> rows;            // one definition's force rows
  std::vector<std::int32_t> hitnodes;  // one definition's hit nodes
  std::vector<std::int32_t> impacted;  // the step's impacted elements
  std::vector<double> imp_rows;        // their force rows (surface definitions)
};

// Hands out one function-local static, so the vectors keep their size between steps and are only
// ever grown. SI_Main02 receives pointers into rows, hitnodes and impacted from SI_Impact, so it
// may resize imp_rows alone; growing one of the others there would leave those pointers dangling.
// Two contact steps must not run at the same time.
SiStepScratch& si_step_scratch() {
  static SiStepScratch s;
  return s;
}

// Lowers ierr by one instead of setting it, so an earlier negative count is kept.
void si_impact_fail(int lpu, int& ierr) {
  unit_write_line(lpu, "*** ERROR IN SI_Impact ***");
  --ierr;
}

// Record k counts from 1, like the positions in msirec: with 12 values per record, record 3 starts
// at index 24.
double* si_record(double* tsirec, int k, int mxsircpr) {
  return tsirec + static_cast<std::ptrdiff_t>(k - 1) * mxsircpr;
}

// Length of values 1-3 of a force row.
double si_force_size(const double* f) { return std::sqrt(f[0] * f[0] + f[1] * f[1] + f[2] * f[2]); }

// Prints eight elements to a line and flushes after the last one, so ten hits give a line of eight
// and a line of two.
void si_illegal_element(int e, int n, int nsirec, const std::int32_t* elems) {
  unit_write_line(kUnitTerminalOut, " Illegal element: " + edit_i(e, 10));
  unit_write_line(kUnitTerminalOut, " Number of hits : " + edit_i(n, 10));
  unit_write_line(kUnitTerminalOut, " NSIREC         : " + edit_i(nsirec, 10));
  unit_write_line(kUnitTerminalOut, " Contents of MELHIT :");
  std::string line;
  for (int i = 0; i < n; ++i) {
    line += edit_i(elems[i], 10);
    if ((i + 1) % 8 == 0 || i + 1 == n) {
      unit_write_line(kUnitTerminalOut, line);
      line.clear();
    }
  }
}

}  // namespace

// Takes the smallest box around all nodes of the master elements and all slave nodes, widens it
// and writes it to key[4..9], replacing the box that the key held before.
void SI_BoxAll(int nm, int ns, const std::int32_t* mlist, const std::int32_t* slist,
               const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* tcoord,
               double* key) {
  // The bounds start inverted so that the first node replaces both of them, which holds for
  // coordinates within 1e10 of the origin.
  double lo[3] = {1e10, 1e10, 1e10}, hi[3] = {-1e10, -1e10, -1e10};
  const auto take = [&](int node) {
    const double* x = tcoord + 3 * static_cast<std::ptrdiff_t>(node - 1);
    for (int c = 0; c < 3; ++c) {
      lo[c] = std::min(lo[c], x[c]);
      hi[c] = std::max(hi[c], x[c]);
    }
  };
  for (int m = 0; m < nm; ++m) {
    const int e = mlist[m];
    const int n = NENTRY(e, mpmnpc);
    for (int j = 0; j < n; ++j) take(mnpc[mpmnpc[e - 1] - 1 + j]);
  }
  for (int s = 0; s < ns; ++s) take(slist[s]);
  double diag = 0.0;
  for (int c = 0; c < 3; ++c) diag += (hi[c] - lo[c]) * (hi[c] - lo[c]);
  // The margin comes from the whole diagonal, not from each side, so a flat surface still gets a
  // box with thickness: sides 3, 4 and 0 have diagonal 5 and margin 0.005, and the flat side
  // becomes 0.01 thick.
  const double widen = std::sqrt(diag) / 1000.0;
  for (int c = 0; c < 3; ++c) {
    key[4 + c] = lo[c] - widen;
    key[7 + c] = hi[c] + widen;
  }
}

// Books one step's hits into the impact records. An element with an open record adds to it; any
// other element gets a new record, marked open by its negated number in msirec. An element listed
// twice finds on its second turn the record that its first turn opened, so both impulses end up in
// one record.
void SI_Add_Impulse(int n, const std::int32_t* elems, const double* rows, std::int32_t* msirec,
                    double* tsirec, int& nsirec, int mxsirec, int mxsircpr, int npair,
                    const std::int32_t* pairs, double dt, double time, int lpu, int& ierr) {
  for (int i = 0; i < n; ++i) {
    const int e = elems[i];
    const double* f = rows + 6 * static_cast<std::ptrdiff_t>(i);
    const double size = si_force_size(f);
    const double depth = f[3];
    if (e == 0) {
      si_illegal_element(e, n, nsirec, elems);
      continue;
    }
    // Only open records hold a negative number, so a record closed by SI_Term_Impact is not found
    // here and renewed contact starts a new one.
    const int open = IPOSIN(-e, msirec, nsirec);
    if (open != 0) {
      double* r = si_record(tsirec, open, mxsircpr);
      r[2] += size * dt;
      // The rate is formed once, at the first later step in which the element is hit again. Opened
      // at time 1.0 with depth 0.02 and hit at 1.1 with depth 0.05, it becomes 0.03 / 0.1 = 0.3.
      // The test on r[0] keeps the time difference from being zero.
      if (r[4] < -1000000.0 && r[0] < time) {
        r[4] = (depth - r[3]) / (time - r[0]);
        r[9] = r[3];
        r[10] = depth;
        r[11] = time - r[0];
      }
      // This has to follow the rate, which needs the opening depth still in r[3]. A further hit at
      // the opening time adds impulse but leaves the depth alone.
      if (r[0] < time && r[3] < depth) r[3] = depth;
      continue;
    }
    // Reached only when a new record is needed, so a full table still takes impulses for open
    // records. The hits after the one that overflows are not booked.
    if (nsirec + 1 > mxsirec) {
      const std::string line = "    Number of Impact records exceeds max of: " + edit_i(mxsirec, 10);
      unit_write_line(kUnitTerminalOut, line);
      unit_write_line(lpu, line);
      --ierr;
      return;
    }
    ++nsirec;
    msirec[nsirec - 1] = -e;
    double* r = si_record(tsirec, nsirec, mxsircpr);
    // Clearing the record leaves the end time r[1], the pair r[5..7] and the velocity r[8] at 0
    // until something fills them.
    std::fill_n(r, mxsircpr, 0.0);
    r[0] = time;
    r[2] = size * dt;
    r[3] = depth;
    r[4] = kSiRateUnset;
    // The first pair that names the element on either side wins. Its third word is an integer
    // scaled by a million, so 2500000 is stored as 2.5.
    for (int p = 0; p < npair; ++p) {
      const std::int32_t* t = pairs + 3 * p;
      if (t[0] != e && t[1] != e) continue;
      r[5] = t[2] / 1000000.0;
      r[6] = t[0];
      r[7] = t[1];
      break;
    }
  }
}

// Closes the older records whose element was not hit in this step: the number in msirec turns
// positive and the time goes into r[1]. It needs the hits of all definitions together, otherwise
// an element hit by one definition would be closed on account of another.
void SI_Term_Impact(int n, const std::int32_t* elems, int nsirec0, std::int32_t* msirec,
                    double* tsirec, int /*nsirec*/, int mxsircpr, double time, int /*lpu*/,
                    int& /*ierr*/) {
  static std::vector<std::int32_t> sorted;
  sorted.assign(elems, elems + n);
  std::sort(sorted.begin(), sorted.end());
  for (int k = 1; k <= nsirec0; ++k) {
    // Negating a closed record's positive number gives e below zero, so its end time is not
    // overwritten.
    const std::int32_t e = -msirec[k - 1];
    if (e <= 0 || std::binary_search(sorted.begin(), sorted.end(), e)) continue;
    msirec[k - 1] = e;
    si_record(tsirec, k, mxsircpr)[1] = time;
  }
}

// Carries the node hits of a surface definition over to elements: each hit node stands for the
// first element in its MELNP list, and its force row is booked as that element's impulse.
void SI_Main02(int nhit, const std::int32_t* hitnodes, const double* rows, int mxelnp,
               const std::int32_t* melnp, std::int32_t* msirec, double* tsirec, int& nsirec,
               int mxsirec, int mxsircpr, int& nimp, std::int32_t* impacted, int room,
               double dt, double time, int lpu, int& ierr) {
  SiStepScratch& s = si_step_scratch();
  if (s.imp_rows.size() < 6 * static_cast<std::size_t>(nhit)) s.imp_rows.resize(6 * static_cast<std::size_t>(nhit));
  static std::vector<std::int32_t> elems;
  elems.resize(static_cast<std::size_t>(nhit));
  for (int h = 0; h < nhit; ++h) {
    const std::int32_t e = melnp[static_cast<std::ptrdiff_t>(hitnodes[h] - 1) * mxelnp];
    elems[static_cast<std::size_t>(h)] = e;
    std::copy_n(rows + 6 * h, 6, s.imp_rows.data() + 6 * h);
    // The step's list of impacted elements grows behind the elements that
    // earlier definitions put there, so their records stay open.
    if (nimp < room) impacted[nimp++] = e;
  }
  int st = 0;
  // No pairs are passed, so records opened here keep zeros in r[6] and r[7], and SI_Get_Vel passes
  // over them.
  SI_Add_Impulse(nhit, elems.data(), s.imp_rows.data(), msirec, tsirec, nsirec, mxsirec,
                 mxsircpr, 0, nullptr, dt, time, lpu, st);
  if (st != 0) {
    unit_write_line(lpu, "*** ERROR IN SI_Main02 ***");
    --ierr;
  }
}

// Runs the contact definitions one after the other. Each fills the shared scratch rows, books its
// impulses and has its nodal forces added to hitfor; only after the last one are the untouched
// records closed. A failing definition ends the step at once, with the earlier definitions' forces
// and impulses already booked and no record closed.
void SI_Impact(const std::int32_t* msi, int nsi, const std::int32_t* mmmst,
               const std::int32_t* mmslv, double* tsikey, int mxelnp, const std::int32_t* melnp,
               int /*nel*/, int nnp, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
               const double* tcoord, const double* tsugeo, const std::int32_t* melgeo,
               const std::int32_t* msutyp, const std::int32_t* meltyp, const double* trot,
               const std::int32_t* melecc, const double* ecc, double* hitfor, int& nhitfo,
               std::int32_t* mhitfo, int /*nnp_again*/, int mxsirec, int& nsirec,
               std::int32_t* msirec, double* tsirec, double time, double dt, double& gap,
               int mxsircpr, int mxgepr, int lpu, int& ierr) {
  gap = 0.0;
  nhitfo = 0;
  int nimp = 0;
  // Records opened during this step lie behind this count, so SI_Term_Impact looks only at those
  // that existed before.
  const int nsirec0 = nsirec;
  SiStepScratch& s = si_step_scratch();
  // SI_Main01 clears a row for every node of the model, while hits can fill up to kSiMaxHitNodes
  // rows, so the larger number decides.
  const std::size_t slots = static_cast<std::size_t>(std::max(nnp, kSiMaxHitNodes));
  if (s.rows.size() < 6 * slots) s.rows.resize(6 * slots);
  if (s.hitnodes.size() < slots) s.hitnodes.resize(slots);
  if (s.impacted.size() < static_cast<std::size_t>(kSiMaxImpacted)) s.impacted.resize(kSiMaxImpacted);
  for (int d = 1; d <= nsi; ++d) {
    const std::int32_t* g = msi + 4 * (d - 1);
    const int type = g[0];
    // The list lengths are differences to the next definition's pointers, so MSI needs one closing
    // entry behind the last definition: pointers 1 and 5 mean four masters.
    const int nm = g[5] - g[1], ns = g[6] - g[2];
    double* key = tsikey + (g[3] - 1);
    // SI_BoxAll writes up to key[9], so a key with fewer than ten values is refused before it is
    // used.
    if (nint(key[0]) < 10) return si_impact_fail(lpu, ierr);
    const std::int32_t* mlist = mmmst + (g[1] - 1);
    const std::int32_t* slist = mmslv + (g[2] - 1);
    double dgap = 0.0;
    int nhit = 0;
    int st = 0;
    if (type == 1) {
      // A model without eccentricities has no "ECC" rows; the tubes' end
      // points read a row only for an element whose entry names one.
      if (!tsugeo || !melgeo || !msutyp || !meltyp || !trot || !melecc)
        return si_impact_fail(lpu, ierr);
      int nadd = 0;
      // The tube search books its own impulses and appends its elements behind the first nimp
      // entries, so it gets only the room that is left.
      SI_Main11(nm, ns, type, mlist, slist, key, mnpc, mpmnpc, trot, tcoord, tsugeo, melgeo,
                msutyp, meltyp, melecc, ecc, s.rows.data(), nhit, s.hitnodes.data(),
                kSiMaxHitNodes, mxsirec, nsirec, msirec, tsirec, time, dt, dgap, nadd,
                s.impacted.data() + nimp, mxsircpr, kSiMaxImpacted - nimp, nnp, mxgepr, lpu, st);
      nimp += nadd;
    } else if (type == 2) {
      // The box must be renewed before the search, which reads it from the key.
      SI_BoxAll(nm, ns, mlist, slist, mnpc, mpmnpc, tcoord, key);
      SI_Main01(nm, ns, type, mlist, slist, key, mnpc, mpmnpc, tcoord, s.rows.data(), nhit,
                s.hitnodes.data(), kSiMaxHitNodes, nnp, dgap, lpu, st);
      if (st == 0)
        SI_Main02(nhit, s.hitnodes.data(), s.rows.data(), mxelnp, melnp, msirec, tsirec, nsirec,
                  mxsirec, mxsircpr, nimp, s.impacted.data(), kSiMaxImpacted, dt, time, lpu, st);
    } else {
      continue;
    }
    if (st != 0) return si_impact_fail(lpu, ierr);
    // Gaps are negative when nodes penetrate, so the minimum is the deepest one, and without
    // penetration the result stays 0.
    gap = std::min(gap, dgap);
    for (int h = 0; h < nhit; ++h)
      SI_Add_NodForce(mhitfo, nhitfo, s.hitnodes[static_cast<std::size_t>(h)],
                      s.rows.data() + 6 * h, 1.0, hitfor);
  }
  int st = 0;
  SI_Term_Impact(nimp, s.impacted.data(), nsirec0, msirec, tsirec, nsirec, mxsircpr, time, lpu,
                 st);
  if (st != 0) si_impact_fail(lpu, ierr);
}

// Fetches the arrays and sizes by name and hands them to the overload above. The first lookup is
// tested on its own because the sizes are read through MSTRU; the later ones share one test.
void SI_Impact(std::int32_t* iwa, double* rwa, double time, double dt, double& penetration,
               int& nhitfo, int& nsirec, int lpu, int& ierr) {
  std::int32_t ast = 0;
  std::int32_t* mstru = int_array_at(iwa, "MSTRU", lpu, ast);
  if (ast != 0) return si_impact_fail(lpu, ierr);
  int pst = 0;
  const int nsi = GTSTRU(mstru, "NSI", lpu, pst);
  const int nnp = GTSTRU(mstru, "NNP", lpu, pst);
  const int nel = GTSTRU(mstru, "NEL", lpu, pst);
  const int mxelnp = GTSTRU(mstru, "MXELNP", lpu, pst);
  const int mxsirec = GTSTRU(mstru, "MXSIREC", lpu, pst);
  const int mxsircpr = GTSTRU(mstru, "MXSIRCPR", lpu, pst);
  const int mxgepr = GTSTRU(mstru, "MXGEPR", lpu, pst);
  const std::int32_t* msi = int_array_at(iwa, "MSI", lpu, ast);
  const std::int32_t* mmmst = int_array_at(iwa, "MMMST", lpu, ast);
  const std::int32_t* mmslv = int_array_at(iwa, "MMSLV", lpu, ast);
  double* tsikey = real_array_at(iwa, rwa, "TSIKEY", lpu, ast);
  double* hitfor = real_array_at(iwa, rwa, "HITFOR", lpu, ast);
  std::int32_t* mhitfo = int_array_at(iwa, "MHITFO", lpu, ast);
  std::int32_t* msirec = int_array_at(iwa, "MSIREC", lpu, ast);
  double* tsirec = real_array_at(iwa, rwa, "TSIREC", lpu, ast);
  const std::int32_t* mnpc = int_array_at(iwa, "MNPC", lpu, ast);
  const std::int32_t* mpmnpc = int_array_at(iwa, "MPMNPC", lpu, ast);
  const double* tcoord = real_array_at(iwa, rwa, "TCOORD", lpu, ast);
  const std::int32_t* melnp = int_array_at(iwa, "MELNP", lpu, ast);
  if (pst != 0 || ast != 0) return si_impact_fail(lpu, ierr);
  // The tube contact's model arrays; a surface definition needs none of them.
  const double* tsugeo = optional_real_array(iwa, rwa, "TSUGEO");
  const std::int32_t* melgeo = optional_int_array(iwa, "MELGEO");
  const std::int32_t* msutyp = optional_int_array(iwa, "MSUTYP");
  const std::int32_t* meltyp = optional_int_array(iwa, "MELTYP");
  const double* trot = optional_real_array(iwa, rwa, "TROT");
  const std::int32_t* melecc = optional_int_array(iwa, "MELECC");
  const double* ecc = optional_real_array(iwa, rwa, "ECC");
  double gap = 0.0;
  SI_Impact(msi, nsi, mmmst, mmslv, tsikey, mxelnp, melnp, nel, nnp, mnpc, mpmnpc, tcoord,
            tsugeo, melgeo, msutyp, meltyp, trot, melecc, ecc, hitfor, nhitfo, mhitfo, nnp,
            mxsirec, nsirec, msirec, tsirec, time, dt, gap, mxsircpr, mxgepr, lpu, ierr);
  // Turns the signed gap into a depth: a gap of -0.03 is returned as 0.03.
  penetration = -gap;
}

// Keeps cload in step with the contact forces by adding only their change, so the other loads in
// it stay as they are. A node must appear only once in each list, or its old force would be taken
// off twice.
void SI_LoadUpd(const std::int32_t* cur, int ncur, const double* cur_rows,
                std::int32_t* prev, int nprev, double* prev_rows, double* cload) {
  for (int i = 0; i < ncur; ++i) {
    double* load = cload + 6 * static_cast<std::ptrdiff_t>(cur[i] - 1);
    const double* now = cur_rows + 6 * i;
    const int was = IPOSIN(cur[i], prev, nprev);
    const double* before = was != 0 ? prev_rows + 6 * (was - 1) : nullptr;
    // A node that had force 5 and now has 8 gets 3 added; a node new to the list gets its full
    // force.
    for (int c = 0; c < 6; ++c) load[c] += now[c] - (before != nullptr ? before[c] : 0.0);
  }
  // Nodes that have lost contact are missing from the current list, so their old force is removed
  // here.
  for (int j = 0; j < nprev; ++j) {
    if (IPOSIN(prev[j], cur, ncur) != 0) continue;
    double* load = cload + 6 * static_cast<std::ptrdiff_t>(prev[j] - 1);
    for (int c = 0; c < 6; ++c) load[c] -= prev_rows[6 * j + c];
  }
  // Copied last, since both loops need the old rows. The caller has to pass ncur as nprev at the
  // next call.
  std::copy_n(cur, ncur, prev);
  std::copy_n(cur_rows, 6 * static_cast<std::ptrdiff_t>(ncur), prev_rows);
}

void SI_LoadUpd(std::int32_t* iwa, double* rwa, double* cload, int nhitfo, int nhitfo_prev,
                int lpu, int& ierr) {
  std::int32_t ast = 0;
  const std::int32_t* mstru = int_array_at(iwa, "MSTRU", lpu, ast);
  double* hitfor = real_array_at(iwa, rwa, "HITFOR", lpu, ast);
  std::int32_t* mhitfo = int_array_at(iwa, "MHITFO", lpu, ast);
  int pst = 0;
  const int nnp = ast == 0 ? GTSTRU(mstru, "NNP", lpu, pst) : 0;
  if (ast != 0 || pst != 0) {
    --ierr;
    return;
  }
  // The previous step's list and rows lie behind the first nnp entries of the same arrays, so
  // MHITFO needs room for 2 * nnp nodes and HITFOR for 2 * nnp rows.
  SI_LoadUpd(mhitfo, nhitfo, hitfor, mhitfo + nnp, nhitfo_prev,
             hitfor + 6 * static_cast<std::ptrdiff_t>(nnp), cload);
}

// Gives the closing speed of two straight elements: ten points on a are compared with the line of
// b, the nearest one fixes the direction, and the end velocities are projected onto it.
void SI_Close_Vel(const double* a, const double* b, const double* va, const double* vb,
                  double& v) {
  double pa[30], pv[30];
  Lin_Subdiv(a, a + 3, 10, pa);
  Lin_Subdiv(va, va + 3, 10, pv);
  int kept = 0;
  // If no point has its foot between the ends of b, the first point of a and the first end of b
  // set the direction.
  double x = 0.0, best = 1000000.0;
  for (int i = 0; i < 10; ++i) {
    const double dist = TRIHGT(b, b + 3, pa + 3 * i);
    const double xi = GTXHIT(b, b + 3, pa + 3 * i);
    if (xi < 0.0 || xi > 1.0 || !(dist < best)) continue;
    best = dist;
    x = xi;
    kept = i;
  }
  double d[3];
  for (int c = 0; c < 3; ++c) d[c] = b[c] + x * (b[3 + c] - b[c]) - pa[3 * kept + c];
  std::int32_t st = 0;
  NRMVEC(d, 3, 1, st);
  // Axes that meet have no direction between them; with zeros here the speed comes out as 0.
  if (st != 0) d[0] = d[1] = d[2] = 0.0;
  const auto along = [&](const double* w) { return w[0] * d[0] + w[1] * d[1] + w[2] * d[2]; };
  const double c1 = along(vb), c2 = along(vb + 3);
  double lowest = 1100000.0;
  // Each difference is the speed of an end of b away from a point of a, so the lowest is the
  // fastest approach. With b at rest and a moving towards it at 2, it is -2 and v becomes 2.
  for (int i = 0; i < 10; ++i) {
    const double p = along(pv + 3 * i);
    lowest = std::min({lowest, c1 - p, c2 - p});
  }
  v = -lowest;
}

// Handles only the records added since the last pass, which lie behind nsirec_o.
void SI_Get_Vel(int nsirec, int nsirec_o, double* tsirec, int mxsircpr, const std::int32_t* mnpc,
                const std::int32_t* mpmnpc, const std::int32_t* melecc, const double* tcoord,
                const double* ecc, const double* velnp, int lpu, int& ierr) {
  for (int k = nsirec_o + 1; k <= nsirec; ++k) {
    double* r = si_record(tsirec, k, mxsircpr);
    // A record whose rate is already formed is left as it is; the unset mark lies below this
    // limit.
    if (r[4] >= -1000000.0) continue;
    const int ea = nint(r[6]), eb = nint(r[7]);
    // Only pairs of two-node elements have the two axes that SI_Close_Vel needs.
    if (ea < 1 || eb < 1 || NENTRY(ea, mpmnpc) != 2 || NENTRY(eb, mpmnpc) != 2) continue;
    double xa[6], xb[6], wa[12], wb[12];
    int st = 0;
    COOELM(ea, xa, mnpc, mpmnpc, melecc, tcoord, ecc, 9, 2, lpu, st);
    COOELM(eb, xb, mnpc, mpmnpc, melecc, tcoord, ecc, 9, 2, lpu, st);
    NODVAL(ea, mnpc, mpmnpc, velnp, wa, 6, lpu, st);
    NODVAL(eb, mnpc, mpmnpc, velnp, wb, 6, lpu, st);
    if (st != 0) {
      unit_write_line(lpu, "*** ERROR IN SI_Get_Vel ***");
      --ierr;
      return;
    }
    // Six values per node come back; the first three of each node are used and the rest dropped.
    const double va[6] = {wa[0], wa[1], wa[2], wa[6], wa[7], wa[8]};
    const double vb[6] = {wb[0], wb[1], wb[2], wb[6], wb[7], wb[8]};
    SI_Close_Vel(xa, xb, va, vb, r[8]);
  }
}

// Fills in the impact velocity of new records. NSIREC is read from the parameter store, whereas
// SI_Impact only returns its count by reference, so the caller must store it first.
void SI_Velo(std::int32_t* iwa, double* rwa, double /*dt*/, int lpu, int& ierr) {
  const auto fail = [&] {
    unit_write_line(lpu, "*** ERROR IN SI_Velo ***");
    --ierr;
  };
  std::int32_t ast = 0;
  std::int32_t* mstru = int_array_at(iwa, "MSTRU", lpu, ast);
  if (ast != 0) return fail();
  int pst = 0;
  const int nnp = GTSTRU(mstru, "NNP", lpu, pst);
  const int nsirec = GTSTRU(mstru, "NSIREC", lpu, pst);
  const int nsirec_o = GTSTRU(mstru, "NSIREC_O", lpu, pst);
  const int mxsircpr = GTSTRU(mstru, "MXSIRCPR", lpu, pst);
  if (pst != 0) return fail();
  if (nsirec <= nsirec_o) return;
  const std::int32_t* mnpc = int_array_at(iwa, "MNPC", lpu, ast);
  const std::int32_t* mpmnpc = int_array_at(iwa, "MPMNPC", lpu, ast);
  const std::int32_t* melecc = int_array_at(iwa, "MELECC", lpu, ast);
  const double* ecc = real_array_at(iwa, rwa, "ECC", lpu, ast);
  const double* tcoord = real_array_at(iwa, rwa, "TCOORD", lpu, ast);
  double* tsirec = real_array_at(iwa, rwa, "TSIREC", lpu, ast);
  double* velnp = real_array_at(iwa, rwa, "VELNP", lpu, ast);
  const double* dynv = real_array_at(iwa, rwa, "DYNV", lpu, ast);
  const double* ttcc = real_array_at(iwa, rwa, "TTCC", lpu, ast);
  const std::int32_t* mpmceq = int_array_at(iwa, "MPMCEQ", lpu, ast);
  const std::int32_t* mmceq = int_array_at(iwa, "MMCEQ", lpu, ast);
  const std::int32_t* meqn = int_array_at(iwa, "MEQN", lpu, ast);
  if (ast != 0) return fail();
  // A run without dynamics books the velocity arrays empty: its records
  // keep an impact velocity of 0.
  const int neq = GTSTRU(mstru, "NEQ", lpu, pst);
  // Asking for at least one value keeps an empty DYNV from passing when NEQ is 0.
  const bool dynamic = ARSIZE(iwa, "VELNP", lpu, ast) >= 6 * nnp &&
                       ARSIZE(iwa, "DYNV", lpu, ast) >= std::max(neq, 1);
  if (pst != 0 || ast != 0) return fail();
  if (dynamic) {
    std::fill_n(velnp, 6 * static_cast<std::ptrdiff_t>(nnp), 0.0);
    GETEVC(dynv, ttcc, mpmceq, mmceq, meqn, 1.0, 1.0, 6 * nnp, velnp);
    int st = 0;
    SI_Get_Vel(nsirec, nsirec_o, tsirec, mxsircpr, mnpc, mpmnpc, melecc, tcoord, ecc, velnp, lpu,
               st);
    if (st != 0) return fail();
  }
  // Moved on only after success, so records of a failed pass are taken up again at the next call.
  PTSTRU(mstru, "NSIREC_O", nsirec, lpu, pst);
  if (pst != 0) fail();
}

}  // namespace zanto
