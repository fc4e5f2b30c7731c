// Placeholder of the load-field input until the load subsystem builds it:
// input without LOAFIELD records runs; input with them is refused.
#include <string_view>

#include "base/error_reporter.h"
#include "input/keyword_records.h"
#include "loads/load_fields.h"

namespace zanto {

void Pro_LoaField(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int,
                  const std::int32_t*, std::int32_t*, int, double*, double*, const std::int32_t*,
                  const std::int32_t*, const double*, const std::int32_t*, const std::int32_t*,
                  int, const std::int32_t*, const std::int32_t*, int lpu, int& ierr) {
  KeywordRecords rec(keyword_slot("LOAFIELD"), ifirst, ilast, rwa);
  if (!rec.next()) return;
  report_unavailable("Pro_LoaField", lpu);
  ierr = -1;
}

}  // namespace zanto
