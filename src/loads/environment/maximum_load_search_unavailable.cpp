// Placeholder of the maximum-load searches until that subsystem is built.
// Every routine of this file reports that it is not available in this build
// and returns a failing status; its outputs are left untouched.
#include "loads/environment/maximum_load_search.h"

#include <string>
#include <string_view>

#include "base/error_reporter.h"

namespace zanto {

void WAVMAX(std::int32_t*, double*, int, int lpu, int& ierr) {
  report_unavailable("WAVMAX", lpu);
  ierr -= 1;
}

void WindMax00(std::int32_t*, double*, int, int lpu, int& ierr) {
  report_unavailable("WindMax00", lpu);
  ierr -= 1;
}

void IceMax00(std::int32_t*, double*, int, int lpu, int& ierr) {
  report_unavailable("IceMax00", lpu);
  ierr -= 1;
}

void WavMax_XLoad(std::int32_t*, double*, double, double*, double*, int lpu, int& ierr) {
  report_unavailable("WavMax_XLoad", lpu);
  ierr -= 1;
}

void WavMax_AddLVec(int&, std::int32_t*, double*, int, const std::int32_t*, int,
                    const std::int32_t*) {
  report_unavailable("WavMax_AddLVec", 0);
}

void WavMax_BShear(int, int, const double*, const double*, const std::int32_t*,
                   const std::int32_t*, const std::int32_t*, const double*, double, double&,
                   double&, double&, const double*, int lpu, int& ierr) {
  report_unavailable("WavMax_BShear", lpu);
  ierr -= 1;
}

void NewBuoy00(std::int32_t*, double*, double*, double*, int, int lpu, int& ierr) {
  report_unavailable("NewBuoy00", lpu);
  ierr -= 1;
}

}  // namespace zanto
