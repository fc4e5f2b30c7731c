// Placeholder of the classic-route membrane and joint-flexibility elements
// until they are built. Every routine of this file reports that it is not
// available in this build and returns a failing status; its outputs are left
// untouched.
#include "elements/shells/classic_shells.h"

#include <string>
#include <string_view>

#include "base/error_reporter.h"

namespace zanto {

void PLATE(std::int32_t*, double*, std::string_view, int, int&, int&, double&, double*, int lpu,
           int& ierr) {
  report_unavailable("PLATE", lpu);
  ierr -= 1;
}

}  // namespace zanto
