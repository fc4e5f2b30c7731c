// Placeholders of the corotated kernels still being built. Each reports that
// it is not available in this build and ends the run, as a kernel failure
// does.
#include "base/error_reporter.h"
#include "elements/shells/corotated/beam_kernels.h"
#include "elements/shells/corotated/tangent_transformation.h"
#include "platform/process.h"
#include "platform/units.h"

namespace zanto {

namespace {

[[noreturn]] void corotated_unavailable(const char* name) {
  report_unavailable(name, kUnitStdErr);
  stop_run(1);
}

}  // namespace

void geo_stiffness(int, const double*, const double*, const double*, double*, double*) {
  corotated_unavailable("geo_stiffness");
}

void k_beam_lin(double, double, const double*, double, double*) { corotated_unavailable("k_beam_lin"); }

void k_beam_red(double, double, const double*, double, double*) { corotated_unavailable("k_beam_red"); }

}  // namespace zanto
