#include "loads/environment/environmental_input.h"

#include <algorithm>
#include <string_view>

#include "base/error_reporter.h"
#include "base/views.h"
#include "data/named_parameters.h"
#include "input/record_processing.h"

namespace zanto {

namespace {

void unavailable(std::string_view routine, int lpu, int& ierr) {
  report_unavailable(routine, lpu);
  ierr = -1;
}

// A pointer list over the load cases with no entries.
void empty_case_list(std::int32_t* mpm, int nldcs, std::int32_t* mp) {
  for (int i = 1; i <= nldcs + 1; ++i) v1(mpm)(i) = 1;
  if (mp != nullptr) v1(mp)(1) = 1;
}

}  // namespace

void Pro_DragLoad(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                  int nldcs, int, int, const std::int32_t*, std::int32_t* mpmpdrag, double*, int,
                  std::int32_t*, const std::int32_t*, const std::int32_t*, const std::int32_t*,
                  const double*, const std::int32_t*, const double*, const std::int32_t*,
                  std::int32_t*, std::int32_t*, double*, double*, const std::int32_t*, int, int,
                  int lpu, int& ierr) {
  if (nldcs < 1) return;
  empty_case_list(mpmpdrag, nldcs, nullptr);
  if (any_records({"DRAGLOAD"}, ifirst, ilast, rwa)) unavailable("Pro_DragLoad", lpu, ierr);
}

}  // namespace zanto
