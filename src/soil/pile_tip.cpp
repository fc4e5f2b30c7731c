// Pile tip bearing model (see pile_tip.h).
#include "soil/pile_tip.h"

#include <vector>

#include "base/message_store.h"
#include "base/views.h"
#include "platform/units.h"
#include "soil/pile_model.h"

namespace zanto {

// Splices a separate bearing element in above the tip node of each pile whose tip spring follows a
// curve. MOD_0132 goes through the piles, finds the last beam with PilTip_Beam and passes it with
// the spring's material to PilTip_QZ, which copies the curve's positive branch, stiffens the
// original and rewires the beam. A pile that fails stops the loop, and the piles treated before it
// stay changed.
int PilTip_Beam(int pile_id, const std::int32_t* mel2pi, const std::int32_t* meltyp, int count) {
  for (int t = 1; t <= count; ++t) {
    if (mel2pi[2 * (t - 1)] != pile_id || meltyp[t - 1] == 15 || mel2pi[2 * (t - 1) + 1] >= 0) {
      continue;
    }
    return t >= 2 && meltyp[t - 2] == 15 ? t - 1 : 0;
  }
  return 0;
}

void PilTip_QZ(int b, int mat, PileModel& m, int lpu, int& ierr) {
  // A spring without a curve in word 1 leaves the pile as it is and counts as success.
  const int c = nint(m.material(mat)[0]);
  if (c < 1 || c > m.nma || m.matyp[c - 1] != 2) return;
  double* curve = m.material(c);
  const int n = nint(curve[7]);
  int k = 1;
  for (int i = 1; i <= n; ++i) {
    if (curve[7 + 2 * i] > 0.0) ++k;
  }
  if (k < 2) {
    ierr = -1;
    return;
  }
  // Room for everything of this pile before anything is written.
  const char* full = nullptr;
  int booked = 0;
  if (m.nma >= m.nmasiz || 3 + 2 * k > m.mxmapr) {
    full = "materials";
    booked = m.nmasiz;
  } else if (m.nnp >= m.nnpsiz) {
    full = "nodes";
    booked = m.nnpsiz;
  } else if (m.nel >= m.nelsiz || m.mpmnpc[m.nel] + 1 > m.nwmnpc_size) {
    full = "elements";
    booked = m.nelsiz;
  }
  if (full != nullptr) {
    pile_model_full("MOD_0132", full, booked, lpu);
    ierr = -1;
    return;
  }
  // The origin is the first pair, so positive points (200, 0.01) and (400, 0.05) give k = 3, nine
  // material words and an initial slope of 20000. Each force is copied before it is scaled.
  std::vector<double> table = {0.0, 0.0};
  for (int i = 1; i <= n; ++i) {
    double& p = curve[6 + 2 * i];
    const double d = curve[7 + 2 * i];
    if (d > 0.0) {
      table.push_back(p);
      table.push_back(d);
      p *= 1000.0;
    }
  }
  const int tm = m.add_material(23, "MOD_0132", lpu);
  double* t = m.material(tm);
  t[0] = 1.0;
  t[1] = table[2] / table[3];
  t[2] = k;
  for (int i = 0; i < 2 * k; ++i) t[3 + i] = table[i];
  const int nt = m.element_node(b, 2);
  const int node = m.add_node(m.node_xyz(nt), "MOD_0132", lpu);
  // The beam now ends at the new node. The old tip node had to be read first, since this
  // overwrites its slot.
  m.mnpc[m.mpmnpc[b - 1] - 1 + 1] = node;
  const int two[2] = {node, nt};
  const int e = m.add_element(496, two, 2, tm, m.melgeo[b - 1], m.melloc[b - 1], "MOD_0132", lpu);
  m.meltrans[e - 1] = -1;
  m.melmod[e - 1] = 7;
}

void MOD_0132(PileModel& m, int npile, int lpu, int& ierr) {
  const int count = m.nel;
  for (int p = 1; p <= npile; ++p) {
    const int b = PilTip_Beam(m.pile(p)[0], m.mel2pi, m.meltyp, count);
    if (b == 0) continue;
    // The index b counts from 0, so this is the material of element b + 1, the tip spring.
    const int mat = m.melmat[b];
    if (mat < 1 || m.matyp[mat - 1] != 3) {
      ierr = -1;
      return;
    }
    int st = 0;
    PilTip_QZ(b, mat, m, lpu, st);
    if (st != 0) {
      MSGSTO(lpu, -1, "*** ERROR IN MOD_0132 ***", "Store");
      ierr = -1;
      return;
    }
  }
}

}  // namespace zanto
