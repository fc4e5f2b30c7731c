// Placeholder of the model and coordinate dumps until that subsystem is built.
// Every routine of this file reports that it is not available in this build
// and returns a failing status; its outputs are left untouched.
#include "results/model_dumps.h"

#include <string>
#include <string_view>
#include <span>

#include "base/error_reporter.h"

namespace zanto {

void WriUpdCoo(std::int32_t*, double*, int lpu, int& ierr) {
  report_unavailable("WriUpdCoo", lpu);
  ierr = -1;
}

void Wri_Stru00(std::int32_t*, double*, std::span<const std::string>, int lpu, int& ierr) {
  report_unavailable("Wri_Stru00", lpu);
  ierr = -1;
}

}  // namespace zanto
