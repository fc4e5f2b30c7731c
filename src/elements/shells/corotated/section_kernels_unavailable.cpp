// Placeholders of the shell section material and section kernels: each
// reports that it is not available in this build and ends the run.
#include "base/error_reporter.h"
#include "elements/shells/corotated/quad_kernels.h"
#include "elements/shells/corotated/section_material.h"
#include "elements/shells/corotated/triangle_kernels.h"
#include "platform/process.h"
#include "platform/units.h"

namespace zanto {
namespace {

// Reports under the given name, then ends the run with status 1. The report has to come first
// because stop_run does not return, and the [[noreturn]] promise here rests on that.
[[noreturn]] void section_kernels_unavailable(const char* name) {
  report_unavailable(name, kUnitTerminalOut);
  stop_run(1);
}

}  // namespace

// This function, stfpan_mat, k_shell3 and k_shell3_lin have the same signatures as the definitions
// in section_material.cpp and triangle_kernels.cpp, so a program can link this file or those two,
// but not both. A parameter list changed there has to change here too.
void cmat_and_stress(int, const double*, double*, double, const double*, const double*,
                     const double*, const double*, const double*, const double*, double*,
                     double*, double*, double, double) {
  section_kernels_unavailable("cmat_and_stress");
}

void stfpan_mat(int, const double*, double*, double, const double*, const double*,
                const double*, const double*, const double*, const double*, double*, double*,
                double*, double, double) {
  section_kernels_unavailable("stfpan_mat");
}

void k_shell3(int, const ShellKernelParams&, const double*, double, int, const double*, double*,
              double*, double*, const double*, double*, double*, int, double, double, double,
              double) {
  section_kernels_unavailable("k_shell3");
}

void k_shell3_lin(const ShellKernelParams&, const double*, const double*, const double*,
                  double*) {
  section_kernels_unavailable("k_shell3_lin");
}

// The parameters stay unnamed because none is read. No force or stiffness is written either, and
// the run ends inside the call, so a caller cannot go on with unset results.
void k_lin_quad(int, const ShellKernelParams&, const double*, double, int, const double*,
                double*, double*, double*, const double*, double*, double*, int, double, double,
                double, double) {
  section_kernels_unavailable("k_lin_quad");
}

void k_stfpan_quad(int, const ShellKernelParams&, const double*, double, int, const double*,
                   double*, double*, double*, const double*, double*, double*, int, double,
                   double, double, double) {
  section_kernels_unavailable("k_stfpan_quad");
}

}  // namespace zanto
