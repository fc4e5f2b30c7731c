// Placeholder of the compact load list until that subsystem is built.
// Every routine of this file reports that it is not available in this build
// and returns a failing status; its outputs are left untouched.
#include "loads/compact_load_list.h"

#include <string>
#include <string_view>

#include "base/error_reporter.h"

namespace zanto {

void Inp_2050(std::int32_t*, double*, int lpu, int& ierr) {
  report_unavailable("Inp_2050", lpu);
  ierr = -1;
}

}  // namespace zanto
