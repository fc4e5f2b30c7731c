/*
 * Zeroes the whole weight table first and only then looks for WEIGHT records, whose presence ends
 * the call with a message and status -1.
 */
#include "loads/weight_input.h"

#include "base/error_reporter.h"
#include "input/record_processing.h"

namespace zanto {

void Pro_Weight(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                int nwghpack, int mxwghtpr, double* wghtdata, int, const std::int32_t*, int,
                const std::int32_t*, int, int, int, const std::int32_t*, const std::int32_t*,
                const std::int32_t*, const std::int32_t*, const std::int32_t*, const std::int32_t*,
                const std::int32_t*, const std::int32_t*, const std::int32_t*, std::int32_t*, int,
                const std::int32_t*, int lpu, int& ierr) {
  // A zero first word is a kind that Load_Weight skips, so a cleared table adds neither load nor
  // mass.
  for (long i = 0; i < static_cast<long>(nwghpack) * mxwghtpr; ++i) wghtdata[i] = 0.0;
  if (any_records({"WEIGHT"}, ifirst, ilast, rwa)) {
    report_unavailable("Pro_Weight", lpu);
    ierr = -1;
  }
}

}  // namespace zanto
