// Element values checked before they are added into the equations (see
// element_value_checks.h).
#include "analysis/nonlinear/element_value_checks.h"

#include <cmath>

#include "base/error_reporter.h"
#include "numerics/value_checks.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// The report of one refused entry: the routine's error line, the entry and
// what its value is, the element.
void report_non_finite_entry(std::string_view routine, const Edit& entry, double x,
                             std::int32_t ext, int lpu) {
  write_error_in(lpu, routine);
  Edit line = entry;
  line.a(" is ").a(non_finite_words(x));
  unit_write_line(lpu, line.str());
  unit_write_line(lpu, Edit(" Element Number : ").i(ext, 8).str());
}

}  // namespace

std::string non_finite_words(double x) {
  if (std::isnan(x)) return "not a number";
  if (std::isinf(x)) return x > 0.0 ? "infinite (positive)" : "infinite (negative)";
  return "finite";
}

bool element_stiffness_finite(const double* em, int ndof, std::int32_t ext,
                              std::string_view routine, int lpu) {
  const int k = first_non_finite(em, ndof * ndof);
  if (k == 0) return true;
  const int row = (k - 1) % ndof + 1, column = (k - 1) / ndof + 1;
  report_non_finite_entry(
      routine, Edit(" Element stiffness entry (row").i(row, 5).a(", column").i(column, 5).a(")"),
      em[k - 1], ext, lpu);
  return false;
}

bool element_vector_finite(const double* ev, int n, std::int32_t ext, std::string_view routine,
                           int lpu) {
  const int k = first_non_finite(ev, n);
  if (k == 0) return true;
  report_non_finite_entry(routine, Edit(" Element vector entry").i(k, 5), ev[k - 1], ext, lpu);
  return false;
}

}  // namespace zanto
