// Model-wide steps of the QAF structure reading (see qaf_structure_steps.h).
#include "formats/qaf/qaf_structure_steps.h"

#include <string>

#include "base/message_store.h"
#include "model/record_reports.h"
#include "numerics/dense_primitives.h"

namespace zanto {

namespace {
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
      for (int c = 0; c < 3; ++c) tnmass[6 * (node - 1) + c] += mass / h;
    }
  }
}

}  // namespace zanto
