/*
 * Prepares the rotor data table of a model without a rotor, or refuses the model. The check for
 * blade elements and rotor records comes first, so a refused model leaves the table untouched and
 * gets status -1; otherwise the status keeps its incoming value.
 */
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

}  // namespace

void Pro_MillDat(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int,
                 const std::int32_t*, const std::int32_t*, int, const std::int32_t*,
                 const std::int32_t*, const double*, int, std::int32_t*, std::int32_t*, int,
                 double*, std::int32_t*, int nbladelm, int, int, std::int32_t*, double* wmilldat,
                 int mxmillpr, int iroterr, int, int, double*, int lpu, int& ierr) {
  if (nbladelm >= 1 || any_records({"BLADELEM", "TOWERPAR", "PITCHELM"}, ifirst, ilast, rwa)) {
    return unavailable("Pro_MillDat", lpu, ierr);
  }
  auto w = v1(wmilldat);
  for (int i = 1; i <= mxmillpr; ++i) w(i) = 3.402823466e38;
  // Must follow the general fill, which it overwrites. The bound guards a short table: with
  // mxmillpr 30, words 31 to 33 are skipped.
  for (int i : {1, 25, 27, 28, 31, 32, 33}) {
    if (i <= mxmillpr) w(i) = 0.0;
  }
  if (26 <= mxmillpr) w(26) = iroterr;
}

}  // namespace zanto
