// Placeholder of the spectral densities of the spectrum table until the
// wave spectra are part of the build: the table reports the density routine
// it needs and fails.
#include <string_view>

#include "base/error_reporter.h"
#include "base/views.h"
#include "loads/environment/wave_record_services.h"

namespace zanto {

double wave_table_density(int kind, double, double, double, double gamma, int, const double*,
                          int lpu, int& ierr) {
  const std::string_view routine = kind == 1       ? "Spect_PM"
                                   : kind == 4     ? "Spect_User"
                                   : gamma > sp(0.01) ? "Spect_Jonswap"
                                                      : "Spect_JonswapG";
  report_unavailable(routine, lpu);
  ierr -= 1;
  return 0.0;
}

}  // namespace zanto
