// Dent parameters at the start of an analysis (see dent_parameters.h).
#include "loads/accidental/dent_parameters.h"

#include <cstddef>
#include <limits>

#include "base/views.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr double kNotGiven = std::numeric_limits<float>::max();
// The limit lies far below the marker kNotGiven (about 3.4e38), so a direction slot still holding
// the marker fails the test without an exact comparison.
constexpr double kGivenBelow = 1e20;

}  // namespace

void Dent_InitPar(int nel, double* tdent, int mxdnpr, const std::int32_t* melgeo,
                  const double* tcrgeo, int mxgepr, int mode, int lpu, int& ierr) {
  if (mode != 1 && mode != 2) {
    if (lpu > 0) unit_write_line(lpu, "*** ERROR IN Dent_InitPar **");
    ierr = -1;
    return;
  }
  // Entries 10-12 are addressed below, so a shorter row would run into the next element's values;
  // ierr stays as it came in.
  if (mxdnpr < 12) return;
  for (int i = 1; i <= nel; ++i) {
    double* d = tdent + static_cast<std::ptrdiff_t>(i - 1) * mxdnpr;
    if (mode == 1) {
      for (int k = 0; k < mxdnpr; ++k) d[k] = 0.0;
      for (int j = 0; j < 3; ++j) d[9 + j] = kNotGiven;
      continue;
    }
    const int geo = melgeo[i - 1];
    const double t = geo >= 1 ? tcrgeo[static_cast<std::ptrdiff_t>(geo - 1) * mxgepr + 2] : 0.0;
    for (int j = 0; j < 3; ++j) {
      if (d[9 + j] < kGivenBelow) {
        // With t = 20, a depth of 0.00005 becomes about 0.002 while a depth of 0.5 stays.
        if (d[j] < sp(0.00011)) d[j] = sp(0.0001) * t;
      } else {
        d[j] = sp(0.0001) * t;
        d[9 + j] = 0.0;
      }
    }
  }
}

}  // namespace zanto
