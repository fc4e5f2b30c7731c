// Placeholder of the input print until that subsystem is built.
// Every routine of this file reports that it is not available in this build
// and returns a failing status; its outputs are left untouched.
#include "print/input_print.h"

#include <string>
#include <string_view>
#include <span>

#include "base/error_reporter.h"

namespace zanto {

void PRIINP(std::int32_t*, double*, int lpu, int, int, int, std::span<const std::string>,
            std::int32_t*, int& ierr) {
  report_unavailable("PRIINP", lpu);
  ierr = -1;
}

}  // namespace zanto
