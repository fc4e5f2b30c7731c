// Inner piles (see inner_piles.h).
#include "soil/inner_piles.h"

#include <cmath>
#include <string>

#include "base/message_store.h"
#include "input/keyword_records.h"
#include "platform/edit.h"
#include "platform/units.h"
#include "soil/pile_discretisation.h"
#include "soil/pile_model.h"

namespace zanto {

namespace {

constexpr int kInnerTerm = 6;

void inner_level(std::string_view text, double z) {
  unit_write_line(kInnerTerm, std::string(text) + edit_e(z, 12, 4));
}

// Tie-spring element type and model code by the tie material's type; false
// for a type without a tie spring.
bool inner_tie_kind(int mtype, int& etype, int& code) {
  static const int table[5][3] = {{3, 49, 0}, {15, 494, 4}, {18, 495, 5}, {23, 496, 7},
                                  {26, 498, 9}};
  for (const auto& row : table) {
    if (row[0] == mtype) {
      etype = row[1];
      code = row[2];
      return true;
    }
  }
  return false;
}

}  // namespace

int MOD_0119(int main_id, int node, int e0, const PileModel& m) {
  const double z = m.node_xyz(node)[2];
  for (int e = 1; e <= e0; ++e) {
    if (m.meltyp[e - 1] != 15 || m.mel2pi[2 * (e - 1)] != main_id || m.element_nodes(e) != 2) {
      continue;
    }
    const int a = m.element_node(e, 1), b = m.element_node(e, 2);
    if (a != node && b != node) continue;
    const int other = a == node ? b : a;
    if (m.node_xyz(other)[2] < z) return other;
  }
  return 0;
}

void MOD_0131(PileModel& m, int i, int b, int k, const std::int32_t* minpile, int& npile,
              int lpu, int& ierr) {
  const std::int32_t* q = minpile + 20 * (k - 1);
  const std::int32_t* main = m.pile(q[3]);
  const auto fail = [&]() {
    MSGSTO(lpu, -1, "*** ERROR IN MOD_0131 ***", "Store");
    ierr = -1;
  };
  unit_write_line(kInnerTerm, "  MOD_0131 ");
  inner_level("  Bottom of Pile      :", m.node_xyz(main[2])[2]);
  inner_level("  Bottom of inner pipe:", m.node_xyz(b)[2]);
  if (m.ngeo_cols >= m.ngpsiz ||
      static_cast<std::size_t>(3 * (npile + 1)) > m.tip_table.size()) {
    pile_model_full("MOD_0131", "pile geometries", m.ngpsiz, lpu);
    return fail();
  }
  const int g = ++m.ngeo_cols;
  double* pg = m.pile_geometry(g);
  for (int w = 0; w < m.mxpilg; ++w) pg[w] = 0.0;
  const double* section = m.cross_section(q[5]);
  pg[0] = m.iaddex + g;
  pg[1] = 1.0;
  pg[2] = section[1];
  pg[3] = section[2];
  const int ip = ++npile;
  std::int32_t* p = m.pile(ip);
  for (int w = 0; w < 20; ++w) p[w] = 0;
  p[0] = q[0];
  p[1] = i;
  p[2] = b;
  p[3] = main[3];
  p[4] = q[4];
  p[5] = g;
  for (int w = 6; w < 12; ++w) p[w] = main[w];
  PILTIP(m, g, m.tip_table.data() + 3 * (ip - 1), b);
  // The inner pipe's section is a model geometry: every geometry may match.
  int st = 0;
  generate_pile(m, ip, 1, m.nge, lpu, st);
  if (st != 0) return fail();
}

void MOD_0118(PileModel& m, int k, const std::int32_t* minpile, int& npile, int lpu, int& ierr) {
  const std::int32_t* q = minpile + 20 * (k - 1);
  const std::int32_t* main = m.pile(q[3]);
  const int main_id = main[0], s = q[1], b = q[2];
  inner_level("  Bottom of Pile      :", m.node_xyz(main[2])[2]);
  inner_level("  Bottom of inner pipe:", m.node_xyz(b)[2]);
  int etype = 0, code = 0;
  if (!inner_tie_kind(m.matyp[q[7] - 1], etype, code)) {
    ierr = -1;
    return;
  }
  const int e0 = m.nel;
  int mn = main[1], in = s;
  int next = MOD_0119(main_id, mn, e0, m);
  int below = 0, term = 0;
  const double zb = m.node_xyz(b)[2];
  while (true) {
    if (next == 0) {
      below = 1;
      break;
    }
    if (m.node_xyz(next)[2] < zb) {
      term = 1;
      break;
    }
    const int n = m.add_node(m.node_xyz(next), "MOD_0118", lpu);
    const int beam_nodes[2] = {in, n};
    const int beam = n == 0 ? 0 : m.add_element(15, beam_nodes, 2, q[4], q[5], 0, "MOD_0118", lpu);
    const int tie_nodes[2] = {in, mn};
    const int tie = beam == 0 ? 0 : m.add_element(etype, tie_nodes, 2, q[7], q[5], 0, "MOD_0118", lpu);
    if (tie == 0) {
      MSGSTO(lpu, -1, "*** ERROR IN MOD_0118 ***", "Store");
      ierr = -1;
      return;
    }
    m.meltrans[tie - 1] = -1;
    m.melmod[tie - 1] = code;
    mn = next;
    in = n;
    next = MOD_0119(main_id, mn, e0, m);
  }
  unit_write_line(kInnerTerm, detail_i10("  iBelow Pile Flag    :", below));
  unit_write_line(kInnerTerm, detail_i10("  iTerm Pipe  Flag    :", term));
  inner_level("  Last common node, Z :", m.node_xyz(in)[2]);
  inner_level("  Lowest pipe , Z     :", zb);
  const double* xi = m.node_xyz(in);
  const double* xb = m.node_xyz(b);
  const double dist = std::sqrt((xi[0] - xb[0]) * (xi[0] - xb[0]) + (xi[1] - xb[1]) * (xi[1] - xb[1]) +
                                (xi[2] - xb[2]) * (xi[2] - xb[2]));
  if (m.node_xyz(main[2])[2] > zb && dist > 1.0e-6) {
    int st = 0;
    MOD_0131(m, in, b, k, minpile, npile, lpu, st);
    if (st != 0) {
      MSGSTO(lpu, -1, "*** ERROR IN MOD_0118 ***", "Store");
      ierr = -1;
    }
  }
}

}  // namespace zanto
