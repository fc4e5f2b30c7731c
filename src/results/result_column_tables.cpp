#include "results/result_column_tables.h"

#include <algorithm>

#include "base/error_reporter.h"
#include "base/message_store.h"
#include "base/views.h"
#include "platform/units.h"
#include "results/result_columns.h"

namespace zanto {

void Mk_MpEres(std::int32_t* mperes, int mxty, const std::int32_t* counts, int nelres, int lpu,
               int& ierr) {
  using Kind = void (*)(int, int, std::string_view, int, int&, int, int&);
  static constexpr Kind kinds[5] = {LOA_2001, DMP_2001, CTR_2001, LOA_3002, ICEres_Zan};
  auto p = v1(mperes);
  auto c = v1(counts);
  if (mxty < 6) {
    MSGSTO(lpu, -1, "*** ERROR IN Mk_MpEres ***", "Store");
    ierr = -1;
    return;
  }
  p(1) = 1;
  p(2) = std::max(c(1), 0) + 1;
  for (int k = 2; k <= 6; ++k) {
    int n = 0;
    if (c(k) > 0) {
      int st = 0;
      kinds[k - 2](0, 0, "SIZE", 4, n, lpu, st);
      if (st != 0) {
        MSGSTO(lpu, -1, "*** ERROR IN Mk_MpEres ***", "Store");
        ierr = -1;
        return;
      }
    }
    p(k + 1) = p(k) + n;
  }
  if (p(7) - 1 != nelres) {
    MSGSTO(lpu, -1, "*** ERROR IN Mk_MpEres ***", "Store");
    ierr = -1;
  }
}

void Mk_ICERES(std::int32_t*, int nelres, std::int32_t* iceres, const std::int32_t*, int mxty,
               int lpu, int& ierr) {
  for (int i = 1; i <= 40 * nelres; ++i) v1(iceres)(i) = 0;
  if (mxty < 6) {
    unit_write_line(lpu, " * ERROR   IN ROUTINE Mk_ICERES *");
    ierr -= 1;
    return;
  }
  if (nelres > 0) {
    report_unavailable("Mk_ICERES", lpu);
    ierr -= 1;
  }
}

}  // namespace zanto
