// The check of a finished step's results before they are stored.
#include "results/step_result_check.h"

#include <cmath>
#include <cstdint>
#include <cstddef>

#include "base/process_records.h"
#include "data/array_start_index.h"
#include "data/named_array_register.h"

namespace zanto {

namespace {

using Index = std::ptrdiff_t;

int external_number(const std::int32_t* table, int n) { return table != nullptr ? table[n - 1] : n; }

}  // namespace

NonFiniteResult first_non_finite_result(const StepResultArrays& a) {
  using Kind = NonFiniteResult::Kind;
  const Index nnp = a.nnp > 0 ? a.nnp : 0;

  if (a.u != nullptr && a.meqn != nullptr) {
    for (Index n = 1; n <= nnp; ++n) {
      for (int d = 0; d < 6; ++d) {
        const std::int32_t eq = a.meqn[6 * (n - 1) + d];
        if (eq < 1 || eq > a.neq || std::isfinite(a.u[eq - 1])) continue;
        return {Kind::kNode, external_number(a.mnpex, int(n)), "displacement", a.u[eq - 1]};
      }
    }
  }

  if (a.reac != nullptr) {
    for (Index k = 0; k < 6 * nnp; ++k) {
      if (std::isfinite(a.reac[k])) continue;
      return {Kind::kNode, external_number(a.mnpex, int(k / 6 + 1)), "reaction", a.reac[k]};
    }
  }

  // An element force belongs to the element whose slice starts last at or
  // before it.
  if (a.tfle != nullptr && a.mpevec != nullptr) {
    for (Index k = 0; k < a.tfle_length; ++k) {
      if (std::isfinite(a.tfle[k])) continue;
      int owner = 0;
      std::int32_t start = 0;
      for (int e = 1; e <= a.nel; ++e) {
        const std::int32_t s = a.mpevec[e - 1];
        if (s >= 1 && s <= k + 1 && s > start) {
          start = s;
          owner = e;
        }
      }
      if (owner == 0) continue;  // a word no element owns
      return {Kind::kElement, external_number(a.melex, owner), "force", a.tfle[k]};
    }
  }

  if (a.relpa != nullptr && a.mxelre > 0) {
    for (int e = 1; e <= a.nel; ++e) {
      const double* col = a.relpa + Index(e - 1) * a.mxelre;
      for (int k = 0; k < a.mxelre; ++k) {
        if (std::isfinite(col[k])) continue;
        return {Kind::kElement, external_number(a.melex, e), "state value", col[k]};
      }
    }
  }
  return {};
}

StepResultArrays step_result_arrays(std::int32_t* iwa, const double* rwa) {
  const ArrayStartIndexes& p = arpnts();
  const ModelSizes& z = sizcom();
  const auto ints = [&](std::int32_t pos) -> const std::int32_t* {
    return pos > 0 ? iwa + (pos - 1) : nullptr;
  };
  const auto reals = [&](std::int32_t pos) -> const double* {
    return pos > 0 ? rwa + (pos - 1) : nullptr;
  };
  StepResultArrays a;
  a.nnp = z.NNP;
  a.neq = z.NEQ;
  a.nel = z.NEL;
  a.meqn = ints(p.MEQN);
  a.mnpex = ints(p.MNPEX);
  a.melex = ints(p.MELEX);
  a.u = reals(p.U);
  a.reac = reals(p.REAC);
  a.mpevec = ints(p.MPEVEC);
  if (p.TFLE > 0) {
    std::int32_t status = 0;
    const std::int32_t length = ARSIZE(iwa, "TFLE", 0, status);
    if (status == 0 && length > 0) {
      a.tfle = reals(p.TFLE);
      a.tfle_length = length;
    }
  }
  if (p.RELPA > 0 && maxcom().MXELRE > 0 && z.NEL > 0) {
    std::int32_t status = 0;
    const std::int32_t length = ARSIZE(iwa, "RELPA", 0, status);
    if (status == 0 && length >= std::int64_t(z.NEL) * maxcom().MXELRE) {
      a.relpa = reals(p.RELPA);
      a.mxelre = maxcom().MXELRE;
    }
  }
  return a;
}

}  // namespace zanto
