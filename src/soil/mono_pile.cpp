// The mono-pile model (see mono_pile.h).
#include "soil/mono_pile.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/message_store.h"
#include "base/views.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "model/element_groups.h"
#include "model/material_input.h"
#include "model/pile_and_vessel_springs.h"
#include "platform/edit.h"
#include "platform/units.h"
#include "soil/curves/soil_curve_tables.h"
#include "soil/pile_model.h"

namespace zanto {

// Builds the structural model of a mono-pile on top of pile lines that already exist. MOD_0135
// creates the materials and pipes, collects the line nodes with PILNOD and averages them level by
// level; Mod_0136 then adds the central chain and its links from those means. After that the line
// beams get the soft material, Part_010 assigns display parts by material, and MonoPile_DT
// replaces the chain sections where a profile exists. The steps share the PileModel and depend on
// this order, since later ones find the beams by the material or geometry set before.
void Mod_0136(int nlines, int n, const std::int32_t* nodes, const double* xbar, int g1, int m1,
              int g2, int m2, int head, int loc, PileModel& m, int lpu, int& ierr) {
  std::vector<int> chain(static_cast<std::size_t>(n));
  int prev = head;
  for (int i = 1; i <= n; ++i) {
    const int c = m.add_node(xbar + 3 * (i - 1), "Mod_0136", lpu);
    const int ends[2] = {prev, c};
    // A failed node gives c = 0 and skips the element, so the single test on e covers both
    // failures.
    const int e = c == 0 ? 0 : m.add_element(15, ends, 2, m1, g1, loc, "Mod_0136", lpu);
    if (e == 0) {
      ierr = -1;
      return;
    }
    m.melmod[e - 1] = 1;
    chain[static_cast<std::size_t>(i - 1)] = c;
    prev = c;
  }
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= nlines; ++j) {
      const int ends[2] = {chain[static_cast<std::size_t>(i - 1)], nodes[(j - 1) * n + i - 1]};
      const int e = m.add_element(15, ends, 2, m2, g2, 0, "Mod_0136", lpu);
      if (e == 0) {
        ierr = -1;
        return;
      }
      m.melmod[e - 1] = 1;
    }
  }
}

void Part_010(std::int32_t* iwa, std::string_view name, const int* attrs,
              const std::int32_t* melmat, int nel, int nlist, const int* list, int lpu,
              int& ierr) {
  int st = 0;
  std::int32_t* mstru = iwa != nullptr ? int_array_at(iwa, "MSTRU", lpu, st) : nullptr;
  std::int32_t* melpart = iwa != nullptr ? int_array_at(iwa, "MELPART", lpu, st) : nullptr;
  std::int32_t* mpartinf = iwa != nullptr ? int_array_at(iwa, "MPARTINF", lpu, st) : nullptr;
  std::int32_t* icpartid = iwa != nullptr ? int_array_at(iwa, "ICPARTID", lpu, st) : nullptr;
  // GTSTRU runs only when every table lookup has left st at zero, and its own failures land in the
  // same st tested below.
  const int ipart = st == 0 && mstru != nullptr ? GTSTRU(mstru, "iPart", lpu, st) : 0;
  const int nint_part = st == 0 && mstru != nullptr ? GTSTRU(mstru, "nIntPart", lpu, st) : 0;
  if (iwa == nullptr || st != 0 || melpart == nullptr) {
    MSGSTO(lpu, -1, "*** ERROR IN Part_010 ***", "Store");
    ierr = -1;
    return;
  }
  const int next = ipart + 1;
  // Running out of parts returns -1 without a message from here, unlike the table failures.
  if (next > nint_part) {
    ierr = -1;
    return;
  }
  PART_001(next, name, attrs[0], attrs[1], attrs[2], attrs[3], attrs[4], attrs[5], attrs[6],
           icpartid, mpartinf, lpu, st);
  // The counters move only after PART_001 has succeeded, so a failed registration does not use up
  // a part number.
  if (st == 0) PTSTRU(mstru, "iPart", next, lpu, st);
  if (st == 0) PTSTRU(mstru, "nPart", next, lpu, st);
  if (st != 0) {
    MSGSTO(lpu, -1, "*** ERROR IN Part_010 ***", "Store");
    ierr = -1;
    return;
  }
  // Elements with other materials keep the part they had.
  for (int e = 1; e <= nel; ++e) {
    if (std::find(list, list + nlist, melmat[e - 1]) != list + nlist) melpart[e - 1] = next;
  }
}

void MonoPile_DT(int g1, int g0, PileModel& m, int lpu, int& ierr) {
  if (m.npildt >= 2) {
    ierr = -1;
    return;
  }
  const double* prof = m.pil_dt;
  const double zref = prof[1];
  // A profile column holds two leading words and then groups of four, so mxpldt = 42 gives 10
  // groups.
  const int count = (m.mxpldt - 2) / 4;
  for (int e = 1; e <= m.nel; ++e) {
    if (m.element_nodes(e) != 2 || m.melgeo[e - 1] != g1) continue;
    // The profile levels count from its reference level, so zref is taken off the mean height of
    // the two beam ends.
    const double zm =
        (m.node_xyz(m.element_node(e, 1))[2] + m.node_xyz(m.element_node(e, 2))[2]) / 2.0 - zref;
    double d = 0.0, t = 0.0;
    PilGeo_AtZ(d, t, prof + 2, count, zm);
    const double want[2] = {d, t};
    int found = 0;
    // The search has no early exit, so the highest matching number wins. A pipe added for one beam
    // raises m.nge and is found again by later beams of the same section.
    for (int g = g0; g <= m.nge; ++g) {
      if (g >= 1 && VECEQL(m.cross_section(g) + 1, want, 2, 1.0e-6) == 1) found = g;
    }
    if (found == 0) found = m.add_pipe(d, t, "MonoPile_DT", lpu);
    if (found == 0) {
      ierr = -1;
      return;
    }
    m.melgeo[e - 1] = found;
  }
}

// Runs after the lines are generated. ierr is written only on failure, so the caller must pass it
// in as zero.
void MOD_0135(PileModel& m, int ip, int lpu, int& ierr) {
  const std::int32_t* pile = m.pile(ip);
  const double* pg = m.pile_geometry(pile[5]);
  if (nint(pg[1]) != 3) {
    ierr = -1;
    return;
  }
  const auto fail = [&]() {
    MSGSTO(lpu, -1, "*** ERROR IN MOD_0135 ***", "Store");
    ierr = -1;
  };
  const int id = pile[0], head = pile[1], pmat = pile[4];
  const double d = pg[2], t = pg[3];
  const int lines = nint(pg[4]);
  // The full diameter is the line diameter times the number of lines: 8 lines of 1.0 give 8.0. The
  // wall thickness is taken over unchanged.
  const double dtot = d * lines;
  const double ep = m.material(pmat)[0];
  int loc = pile[6];
  if (loc == 0) {
    const double ref[3] = {1.0, 0.0, 0.0};
    loc = m.add_local_system(ref, "MOD_0135", lpu);
    if (loc == 0) return fail();
  }
  const int m1 = m.add_material(1, "MOD_0135", lpu);
  if (m1 == 0) return fail();
  std::copy(m.material(pmat), m.material(pmat) + m.mxmapr, m.material(m1));
  const int g1 = m.add_pipe(dtot, t, "MOD_0135", lpu);
  const int m2 = g1 == 0 ? 0 : m.add_material(1, "MOD_0135", lpu);
  if (m2 == 0) return fail();
  {
    // The links get 1000 times the first entry of the pile material. MATDEF is called once the
    // entries are in place, and the material is then listed in matinv.
    double* c = m.material(m2);
    const double v[5] = {1000.0 * ep, sp(0.3), 1000.0 * ep, 0.0, 0.0};
    std::copy(v, v + 5, c);
    MATDEF(c);
    if (m.matinv == nullptr || m.nmainv >= m.nmainv_size) {
      pile_model_full("MOD_0135", "invisible materials", m.nmainv_size, lpu);
      return fail();
    }
    m.matinv[m.nmainv++] = m2;
  }
  const double d2 = dtot / 10.0;
  const int g2 = m.add_pipe(d2, d2 / 10.0, "MOD_0135", lpu);
  const int m3 = g2 == 0 ? 0 : m.add_material(1, "MOD_0135", lpu);
  if (m3 == 0) return fail();
  {
    double* c = m.material(m3);
    // The soft material starts as a full copy of the pile material; only two entries are replaced
    // before MATDEF is called. A first entry of 210000 becomes 0.21.
    std::copy(m.material(pmat), m.material(pmat) + m.mxmapr, c);
    c[0] = ep / 1.0e6;
    c[3] = 0.0;
    MATDEF(c);
  }
  // Sized by the whole model, as the number of nodes and beams of the pile is known only after
  // PILNOD.
  std::vector<std::int32_t> nodes(static_cast<std::size_t>(m.nnp) + 1);
  std::vector<std::int32_t> beams(static_cast<std::size_t>(m.nel) + 1);
  int nnodes = 0, nbeams = 0;
  PILNOD(m.mnpc, m.mpmnpc, m.nel, m.mel2pi, m.nboun, nodes.data(), id, nnodes, head, nbeams,
         beams.data(), m.meltyp);
  // Within a line the nodes never rise, so the first rise marks the start of the next line.
  // Heights -2, -5, -9, -2 give n = 3, and 8 such lines must then have 24 nodes in all.
  int n = nnodes > 0 ? 1 : 0;
  while (n < nnodes && m.node_xyz(nodes[n])[2] <= m.node_xyz(nodes[n - 1])[2]) ++n;
  if (lines < 1 || nnodes != n * lines) {
    ierr = -1;
    return;
  }
  std::vector<double> xbar(3 * static_cast<std::size_t>(n), 0.0);
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= lines; ++j) {
      const double* x = m.node_xyz(nodes[(j - 1) * n + i - 1]);
      // Each line adds its share of the mean, so after the loop xbar holds the centre of the
      // level.
      for (int k = 0; k < 3; ++k) xbar[3 * (i - 1) + k] += x[k] / lines;
    }
  }
  unit_write_line(6, "Mod_0136, INP,IEL,IMA,IGE:" + edit_i(m.nnp, 8) + edit_i(m.nel, 8) +
                         edit_i(m3, 8) + edit_i(g2, 8));
  int st = 0;
  // The list of line beams was collected before the chain is added, so the loop below softens the
  // lines and leaves chain and links alone.
  Mod_0136(lines, n, nodes.data(), xbar.data(), g1, m1, g2, m2, head, loc, m, lpu, st);
  if (st != 0) return fail();
  for (int b = 0; b < nbeams; ++b) {
    m.melmat[beams[b] - 1] = m3;
    m.melmod[beams[b] - 1] = 1;
  }
  const int main_attrs[7] = {1, 0, 1, 1, 100, 100, 100};
  const int aux_attrs[7] = {1, 50, 0, 1, 150, 150, 150};
  // Chain beams carry m1 and line beams m3 by now, which is what tells the two parts apart. The
  // links carry m2 and match neither list.
  Part_010(m.iwa, "Main_Pile ", main_attrs, m.melmat, m.nel, 1, &m1, lpu, st);
  if (st == 0) Part_010(m.iwa, "Aux_Piles ", aux_attrs, m.melmat, m.nel, 1, &m3, lpu, st);
  if (st != 0) return fail();
  if (m.npildt >= 1) {
    // The chain must still carry g1 here, as that is how its beams are recognised. The search for
    // equal sections starts at the last geometry present.
    MonoPile_DT(g1, m.nge, m, lpu, st);
    if (st != 0) return fail();
  }
}

}  // namespace zanto
