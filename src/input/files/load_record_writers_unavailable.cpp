// Placeholder of the load-record writers until the model-file writers are
// built. Every routine of this file reports that it is not available in this
// build and returns a failing status; it writes no record.
#include <string>
#include <string_view>

#include "driver/error_reporter.h"
#include "input/files/load_record_writers.h"

namespace zanto {

void UWRNLO(int, int, const std::int32_t*, const std::int32_t*, const double*, std::int32_t*,
            int lpu, int& ierr) {
  report_unavailable("UWRNLO", lpu);
  ierr = -1;
}

}  // namespace zanto
