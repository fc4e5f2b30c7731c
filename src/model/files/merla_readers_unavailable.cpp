// Placeholder of the MERLA interface-file readers until they are built.
// Every routine of this file reports that it is not available in this build
// and returns a failing status; its outputs are left untouched.
#include "base/error_reporter.h"
#include "model/files/merla_readers.h"

namespace zanto {

void MRLLOA(const double*, const std::int32_t*, const std::int32_t*, int, std::int32_t*,
            const std::int32_t*, const std::int32_t*, int, double*, double*, double*, double*, int,
            int, const std::int32_t*, const std::int32_t*, const double*, double*, int,
            std::int32_t*, const std::int32_t*, const std::int32_t*, const double*, int, int lpu,
            int& ierr) {
  report_unavailable("MRLLOA", lpu);
  ierr = -1;
}

void Pro_TDLOAD(int, const std::int32_t*, std::int32_t*, int, const std::int32_t*, int, int lpu,
                int& ierr) {
  report_unavailable("Pro_TDLOAD", lpu);
  ierr = -1;
}

}  // namespace zanto
