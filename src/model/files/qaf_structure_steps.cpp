// Model-wide steps of the QAF structure reading (see qaf_structure_steps.h).
#include "model/files/qaf_structure_steps.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/message_store.h"
#include "input/keyword_records.h"
#include "model/files/qaf_reports.h"
#include "numerics/dense_primitives.h"

namespace zanto {

namespace {
// Applies three passes to element data that is already read: retyping by material type, spreading
// lumped masses to nodes, and marking beam ends at listed nodes. The first two share one look-up
// from material reference to 1-based table index but treat a value below 1 differently: one leaves
// the element as it is, the other stops with an error. The third gathers node numbers from keyword
// records before it walks over the elements.
int material_of(std::int32_t m, const std::int32_t* mexmat, int nma, int iext) {
  if (iext == 1) return m >= 1 ? qaf_find(m, mexmat, nma) : 0;
  return m >= 1 && m <= nma ? m : 0;
}
}  // namespace

void SETLDE(int nel, std::int32_t* meltyp, const std::int32_t* melmat, const std::int32_t* matyp,
            const std::int32_t* mexmat, int nma, int iext) {
  for (int i = 0; i < nel; ++i) {
    const int k = material_of(melmat[i], mexmat, nma, iext);
    if (k < 1 || matyp[k - 1] != 21) continue;
    std::int32_t& t = meltyp[i];
    t = t == 15 ? 132 : t == 25 ? 133 : t == 24 ? 134 : t;
  }
}

// Adds to the masses already in TNMASS, so a second call would count the equipment twice. When a
// material is missing, the elements before it have already added their share.
void LOA_0121(int /*nnp*/, int nel, const std::int32_t* meltyp, const std::int32_t* melmat,
              const double* tmapa, int mxmapr, const std::int32_t* mexmat, int nma, int iext,
              const std::int32_t* mnpc, const std::int32_t* mpmnpc, double* tnmass, int lpu,
              int& ierr) {
  for (int i = 1; i <= nel; ++i) {
    const std::int32_t t = meltyp[i - 1];
    if (t != 150 && t != 151 && t != 152) continue;
    const int k = material_of(melmat[i - 1], mexmat, nma, iext);
    if (k < 1) {
      std::string text = "*** ERROR IN LOA_0121 ***";
      MSGSTO(lpu, -1, text, "Store");
      ierr = -1;
      return;
    }
    const double mass = tmapa[static_cast<std::ptrdiff_t>(k - 1) * mxmapr];
    const int p = mpmnpc[i - 1], h = mpmnpc[i] - p;
    for (int q = 0; q < h; ++q) {
      const int node = mnpc[p - 1 + q];
      // A mass of 12 on a 4-node element adds 3 to the first three of each node's six values; the
      // other three stay as they are.
      for (int c = 0; c < 3; ++c) tnmass[6 * (node - 1) + c] += mass / h;
    }
  }
}

void qafkey_h2e(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nel,
                int nnp, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                const std::int32_t* mnpex, const std::int32_t* melfix, std::int32_t* marks,
                int lpu, int& ierr) {
  constexpr int kMaxNodes = 10000;
  SETIVA(marks, 2 * nel, 1, 0);
  std::vector<std::int32_t> nodes;
  auto fail = [&] {
    write_line(lpu, "*** ERROR IN qafkey_h2e ***");
    --ierr;
  };
  auto append = [&](std::int32_t id) {
    if (static_cast<int>(nodes.size()) >= kMaxNodes) return false;
    // An identifier below 1 is stored as 0, which equals no 1-based node number, yet it still
    // counts towards the limit.
    nodes.push_back(id >= 1 ? qaf_find(id, mnpex, nnp) : 0);
    return true;
  };
  for (const char* key : {"CHJOINT", "SHELL", "FATIGUE"}) {
    const int slot = qaf_slot(key);
    if (slot < 1) return fail();
    const bool fatigue = std::string_view(key) == "FATIGUE";
    for (KeywordRecords rec(slot, ifirst, ilast, rwa); rec.next();) {
      if (!fatigue) {
        if (!append(rec.ir(1))) return fail();
        continue;
      }
      if (rec.n() <= 2 || rec.ir(2) != 1) continue;
      for (int f = 3; f <= rec.n(); ++f)
        if (!append(rec.ir(f))) return fail();
    }
  }
  if (nodes.empty()) return;
  auto listed = [&](std::int32_t node) {
    return std::find(nodes.begin(), nodes.end(), node) != nodes.end();
  };
  for (int i = 1; i <= nel; ++i) {
    const int p = mpmnpc[i - 1];
    // Two ends of 111111 give 222222 and leave here, before the linear search through the node
    // list.
    if (melfix[p - 1] + melfix[p] == 222222) continue;
    if (melfix[p - 1] < 111111 && listed(mnpc[p - 1])) marks[2 * (i - 1)] = 1;
    if (melfix[p] < 111111 && listed(mnpc[p])) marks[2 * (i - 1) + 1] = 1;
  }
}

}  // namespace zanto
