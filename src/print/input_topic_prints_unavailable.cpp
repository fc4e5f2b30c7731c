// Placeholders of the topic prints of the input print until those prints
// are built. A print whose topic the model does not use prints nothing and
// succeeds; otherwise it reports that it is not available in this build and
// fails. The prints that the input print calls only when the model has
// their data always fail.
#include "print/input_topic_prints.h"

#include <string_view>

#include "base/error_reporter.h"
#include "data/named_array_register.h"

namespace zanto {

namespace {

void unavailable(std::string_view routine, int lpu, int& ierr) {
  report_unavailable(routine, lpu);
  ierr = -1;
}

// True when the named real array exists and holds a value other than 0.
bool has_reals(std::int32_t* iwa, double* rwa, std::string_view name) {
  std::int32_t st = 0;
  if (ArStat(iwa, name, 0, st) != 3) return false;
  st = 0;
  const std::int32_t n = ARSIZE(iwa, name, 0, st);
  const double* a = n > 0 ? real_array_at(iwa, rwa, name, 0, st) : nullptr;
  if (a == nullptr) return false;
  for (std::int32_t k = 0; k < n; ++k)
    if (a[k] != 0.0) return true;
  return false;
}

}  // namespace

void PRIWDA(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  if (has_reals(iwa, rwa, "WALOPR") || has_reals(iwa, rwa, "TWLHYD") ||
      has_reals(iwa, rwa, "ADMA"))
    unavailable("PRIWDA", lpu, ierr);
}

}  // namespace zanto
