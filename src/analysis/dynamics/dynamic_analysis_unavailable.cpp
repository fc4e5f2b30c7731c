// Placeholder of the dynamic analysis until that subsystem is built.
// Every routine of this file that has a status reports that it is not
// available in this build and returns a failing status; its outputs are left
// untouched. Damp00 has no status: it leaves its factors untouched and
// reports nothing.
#include "analysis/dynamics/dynamic_analysis.h"

#include <string>
#include <string_view>

#include "base/error_reporter.h"

namespace zanto {

void DYN000(std::int32_t*, double*, std::string_view, int, int, int lpu, int& ierr) {
  report_unavailable("DYN000", lpu);
  ierr = -1;
}

void DYNVIN(std::int32_t*, double*, double, int lpu, int& ierr) {
  report_unavailable("DYNVIN", lpu);
  ierr = -1;
}

// No status: the factors are left as they are.
void Damp00(double&, double&, std::int32_t*, double*, int, double) {}

void WAKELM(std::int32_t*, int, int, int, std::int32_t*, std::int32_t*, double*, std::int32_t*,
            std::int32_t*, std::int32_t*, double*, double*, double, int&, int lpu, int& ierr) {
  report_unavailable("WAKELM", lpu);
  ierr = -1;
}

}  // namespace zanto
