// Placeholder of the temperature-reduced I-section until it is built: it
// reports that it is not available in this build and lowers its status; its
// output is left untouched.
#include <string>

#include "driver/error_reporter.h"
#include "elements/beam/classic/temperature_section.h"

namespace zanto {

void TMPSEC(int, int, int, const std::int32_t*, const double*, int, const double*, const double*,
            double*, int lpu, int& ierr) {
  const std::string text = "TMPSEC is not available in this build";
  ZANERR("TMPSEC", -201, 0, 0, 0.0, 0.0, text, 0, lpu);
  ierr -= 1;
}

}  // namespace zanto
