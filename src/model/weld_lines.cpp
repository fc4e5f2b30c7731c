// Weld lines of shell models (see weld_lines.h and
// weld_line_and_node_set_input.h).
#include "model/weld_lines.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/error_reporter.h"
#include "base/message_store.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "data/pointer_lists.h"
#include "model/edge_tables.h"
#include "model/node_selections.h"
#include "model/weld_line_and_node_set_input.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr int kWeldQuadShell = 24;
constexpr int kWeldTriShell = 25;
// PERMEC moves a list through a buffer of this many entries.
constexpr int kWeldPermBuffer = 20;

void weld_lines_store_error(int lpu, std::string_view routine, int& ierr) {
  MSGSTO(lpu, -1, "*** ERROR IN " + std::string(routine) + " ***", "Store");
  ierr = -1;
}

bool weld_lines_shell(int type) { return type == kWeldQuadShell || type == kWeldTriShell; }

void weld_lines_warning(std::string_view what, int external) {
  unit_write_line(kUnitTerminalOut, " *** WARNING!, more than one" + std::string(what) +
                                        edit_i(external, 8) + " . Skips later definitions.");
}

// Words per row of MWELDLIN, as the weld-line input writes them: at least
// the two nodes and a 0.
int weld_lines_width(const std::int32_t* mstru, int lpu, int& pst) {
  return std::max(GTSTRU(mstru, "MxWldLin", lpu, pst), 3);
}

// The model arrays that MOD_4010 works on, looked up once: nothing books
// while it runs.
struct WeldLineModel {
  int nel = 0, nweldlin = 0, width = 0;
  std::int32_t* melweld = nullptr;
  const std::int32_t* mweldlin = nullptr;
  std::int32_t* mnpc = nullptr;
  const std::int32_t* mpmnpc = nullptr;
  const std::int32_t* meltyp = nullptr;
  const std::int32_t* melex = nullptr;
  std::int32_t* melecc = nullptr;
};

bool weld_lines_model(std::int32_t* iwa, int lpu, WeldLineModel& m) {
  std::int32_t st = 0;
  const std::int32_t* mstru = int_array_at(iwa, "MSTRU", lpu, st);
  if (mstru == nullptr) return false;
  int pst = 0;
  m.nel = GTSTRU(mstru, "NEL", lpu, pst);
  m.nweldlin = GTSTRU(mstru, "nWeldLin", lpu, pst);
  m.width = weld_lines_width(mstru, lpu, pst);
  m.melweld = int_array_at(iwa, "MELWELD", lpu, st);
  m.mweldlin = int_array_at(iwa, "MWELDLIN", lpu, st);
  m.mnpc = int_array_at(iwa, "MNPC", lpu, st);
  m.mpmnpc = int_array_at(iwa, "MPMNPC", lpu, st);
  m.meltyp = int_array_at(iwa, "MELTYP", lpu, st);
  m.melex = int_array_at(iwa, "MELEX", lpu, st);
  m.melecc = int_array_at(iwa, "MELECC", lpu, st);
  return st == 0 && pst == 0;
}

// Rotates element e so that pair is its first edge and moves its
// eccentricity references along with its nodes.
bool weld_lines_reorder(WeldLineModel& m, int e, const std::int32_t* pair, int lpu) {
  const int first = m.mpmnpc[e - 1], n = m.mpmnpc[e] - first;
  std::int32_t* nodes = m.mnpc + (first - 1);
  const std::vector<std::int32_t> old(nodes, nodes + n);
  std::vector<std::int32_t> perm(static_cast<std::size_t>(n));
  int st = 0;
  MOD_4021(e, pair, m.mnpc, m.mpmnpc, lpu, st);
  if (st != 0) return false;
  PERMND(n, old.data(), nodes, perm.data(), lpu, st);
  if (st != 0) return false;
  PERMEC(n, m.melecc + (first - 1), perm.data(), lpu, st);
  return st == 0;
}

}  // namespace

int EDGEIN(int iel, const std::int32_t* pair, const std::int32_t* mnpc,
           const std::int32_t* mpmnpc) {
  return IPOSSG(iel, pair[0], mnpc, mpmnpc) > 0 && IPOSSG(iel, pair[1], mnpc, mpmnpc) > 0 ? 1
                                                                                         : 0;
}

void MOD_4021(int iel, const std::int32_t* pair, std::int32_t* mnpc, const std::int32_t* mpmnpc,
              int lpu, int& ierr) {
  const int first = mpmnpc[iel - 1], n = mpmnpc[iel] - first;
  std::int32_t* nodes = mnpc + (first - 1);
  const int i = IPOSSG(iel, pair[0], mnpc, mpmnpc), j = IPOSSG(iel, pair[1], mnpc, mpmnpc);
  if (i == 0 || j == 0 || n < 2) return weld_lines_store_error(lpu, "MOD_4021", ierr);
  const bool along = j == i + 1 || (i == n && j == 1);
  const int a = along ? pair[0] : pair[1], b = along ? pair[1] : pair[0];
  if (nodes[0] == a && nodes[1] == b) return;
  unit_write_line(kUnitTerminalOut, " Rotate element :" + edit_i(iel, 8));
  int st = 0;
  ROTLST(a, nodes, n, st);
  if (st != 0 || nodes[0] != a || nodes[1] != b) weld_lines_store_error(lpu, "MOD_4021", ierr);
}

void PERMND(int n, const std::int32_t* oldl, const std::int32_t* newl, std::int32_t* perm, int,
            int& ierr) {
  for (int k = 0; k < n; ++k) {
    const std::int32_t* at = std::find(newl, newl + n, oldl[k]);
    perm[k] = at == newl + n ? 0 : static_cast<std::int32_t>(at - newl) + 1;
    if (perm[k] == 0) ierr = -1;
  }
}

void PERMEC(int n, std::int32_t* eccl, const std::int32_t* perm, int, int& ierr) {
  if (n > kWeldPermBuffer) return;
  for (int k = 0; k < n; ++k)
    if (perm[k] < 1 || perm[k] > n) {
      ierr = -1;
      return;
    }
  std::array<std::int32_t, kWeldPermBuffer> moved{};
  for (int k = 0; k < n; ++k) moved[static_cast<std::size_t>(perm[k] - 1)] = eccl[k];
  std::copy(moved.begin(), moved.begin() + n, eccl);
}

void MOD_4010(std::int32_t* iwa, double*, int lpu, int& ierr) {
  WeldLineModel m;
  if (!weld_lines_model(iwa, lpu, m)) return weld_lines_store_error(lpu, "MOD_4010", ierr);
  std::fill(m.melweld, m.melweld + m.nel, 0);
  bool marked = false;
  for (int w = 1; w <= m.nweldlin; ++w) {
    const std::int32_t* pair = m.mweldlin + static_cast<std::ptrdiff_t>(w - 1) * m.width;
    for (int e = 1; e <= m.nel; ++e) {
      if (!weld_lines_shell(m.meltyp[e - 1]) || EDGEIN(e, pair, m.mnpc, m.mpmnpc) == 0) continue;
      if (m.melweld[e - 1] < 1) {
        m.melweld[e - 1] = w;
        marked = true;
      } else {
        weld_lines_warning(" WeldLine connected to elem:", m.melex[e - 1]);
      }
    }
  }
  if (!marked) return;
  for (int e = 1; e <= m.nel; ++e) {
    const int w = m.melweld[e - 1];
    if (w < 1) continue;
    const std::int32_t* pair = m.mweldlin + static_cast<std::ptrdiff_t>(w - 1) * m.width;
    if (!weld_lines_reorder(m, e, pair, lpu)) return weld_lines_store_error(lpu, "MOD_4010", ierr);
  }
  for (int k = 1; k <= m.nel; ++k) {
    if (m.melweld[k - 1] < 1 || m.meltyp[k - 1] != kWeldQuadShell) continue;
    const std::int32_t pair[2] = {m.mnpc[m.mpmnpc[k - 1] - 1], m.mnpc[m.mpmnpc[k - 1]]};
    for (int e = 1; e <= m.nel; ++e) {
      if (e == k || !weld_lines_shell(m.meltyp[e - 1]) || EDGEIN(e, pair, m.mnpc, m.mpmnpc) == 0)
        continue;
      if (m.melweld[e - 1] != 0) {
        weld_lines_warning(" HotElem connected to elem:", m.melex[e - 1]);
        continue;
      }
      m.melweld[e - 1] = -k;
      if (!weld_lines_reorder(m, e, pair, lpu))
        return weld_lines_store_error(lpu, "MOD_4010", ierr);
    }
  }
}

void MOD_4032(int nel, const std::int32_t* mlinp, int nlin, const std::int32_t* medc,
              const std::int32_t* mpmedc, const std::int32_t* meled, int mxwldlin,
              const std::int32_t* mweldlin, const std::int32_t* mneled,
              const std::int32_t* melweld, std::int32_t* mwlelm, std::int32_t* mpmwlelm,
              int nwmwlelm, int mxelli, const std::int32_t*, const std::int32_t*, int lpu,
              int& ierr) {
  mpmwlelm[0] = 1;
  for (int e = 1; e <= nel; ++e) {
    const int p = mpmwlelm[e - 1];
    int stored = 0;
    const int w = melweld[e - 1];
    if (w >= 1) {
      const std::int32_t* pair = mweldlin + static_cast<std::ptrdiff_t>(w - 1) * mxwldlin;
      const int weld = std::abs(EDGPOS(pair[0], pair[1], mlinp, nlin));
      const bool third_edge = mpmedc[e] - mpmedc[e - 1] >= 3;
      if (weld >= 1 && mneled[weld - 1] >= 3 && third_edge) {
        const int opposite = std::abs(medc[mpmedc[e - 1] + 1]);
        if (mneled[opposite - 1] == 2) {
          const std::int32_t* at = meled + static_cast<std::ptrdiff_t>(opposite - 1) * mxelli;
          if (p > nwmwlelm) return weld_lines_store_error(lpu, "MOD_4032", ierr);
          mwlelm[p - 1] = at[0] == e ? at[1] : at[0];
          stored = 1;
        }
      }
    }
    mpmwlelm[e] = p + stored;
  }
}

void MOD_4030(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  const auto fail = [&] { weld_lines_store_error(lpu, "MOD_4030", ierr); };
  int est = 0;
  Edge_MkEdgeTab(iwa, rwa, lpu, est);
  if (est != 0) return fail();
  std::int32_t st = 0;
  const std::int32_t* mstru = int_array_at(iwa, "MSTRU", lpu, st);
  if (mstru == nullptr) return fail();
  int pst = 0;
  const int nel = GTSTRU(mstru, "NEL", lpu, pst);
  const int nwmwlelm = GTSTRU(mstru, "NwMWLELM", lpu, pst);
  const int width = weld_lines_width(mstru, lpu, pst);
  const int nlin = GTSTRU(mstru, "NLIN", lpu, pst);
  const int mxelli = GTSTRU(mstru, "MXELLI", lpu, pst);
  if (pst != 0) return fail();
  const std::int32_t* mlinp = int_array_at(iwa, "MLINP", lpu, st);
  const std::int32_t* medc = int_array_at(iwa, "MEDC", lpu, st);
  const std::int32_t* mpmedc = int_array_at(iwa, "MPMEDC", lpu, st);
  const std::int32_t* meled = int_array_at(iwa, "MELED", lpu, st);
  const std::int32_t* mneled = int_array_at(iwa, "MNELED", lpu, st);
  const std::int32_t* mweldlin = int_array_at(iwa, "MWELDLIN", lpu, st);
  const std::int32_t* melweld = int_array_at(iwa, "MELWELD", lpu, st);
  std::int32_t* mwlelm = optional_int_array(iwa, "MWLELM");
  std::int32_t* mpmwlelm = int_array_at(iwa, "MPMWLELM", lpu, st);
  const std::int32_t* mnpex = int_array_at(iwa, "MNPEX", lpu, st);
  const std::int32_t* melex = int_array_at(iwa, "MELEX", lpu, st);
  if (st != 0) return fail();
  std::int32_t none = 0;
  int s32 = 0;
  MOD_4032(nel, mlinp, nlin, medc, mpmedc, meled, width, mweldlin, mneled, melweld,
           mwlelm != nullptr ? mwlelm : &none, mpmwlelm, mwlelm != nullptr ? nwmwlelm : 0, mxelli,
           mnpex, melex, lpu, s32);
  if (s32 != 0) return fail();
}

}  // namespace zanto
