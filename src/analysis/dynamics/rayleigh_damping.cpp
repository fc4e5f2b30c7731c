// Rayleigh damping factors from damping ratios (see rayleigh_damping.h and
// dynamic_analysis.h).
#include "analysis/dynamics/rayleigh_damping.h"

#include <cmath>
#include <cstddef>
#include <numbers>

#include "analysis/dynamics/dynamic_analysis.h"
#include "base/process_records.h"
#include "base/views.h"
#include "data/named_parameters.h"
#include "numerics/number_utilities.h"
#include "platform/units.h"

namespace zanto {

void RAYCOF(double& Alpha1, double& Alpha2, double xi1, double xi2, double f1, double f2,
            int& ierr) {
  const double w1 = 2.0 * std::numbers::pi * f1;
  const double w2 = 2.0 * std::numbers::pi * f2;
  const double d = w1 * w1 - w2 * w2;
  if (d == 0.0) {
    ierr = -1;
    return;
  }
  Alpha1 = 2.0 * w1 * w2 * (xi2 * w1 - xi1 * w2) / d;
  Alpha2 = 2.0 * (xi1 * w1 - xi2 * w2) / d;
}

void Damp00(double& alfa1, double& alfa2, std::int32_t* mstru, double* timhst, int mxthst,
            double time) {
  const int lpu = unitcm().LPU > 0 ? unitcm().LPU : kUnitPrint;
  int st = 0;
  if (mstru == nullptr || GTSTRU(mstru, "IDAMPSW", lpu, st) == 0 || st != 0) return;
  const int hist[2] = {GTSTRU(mstru, "IDMPHS1", lpu, st), GTSTRU(mstru, "IDMPHS2", lpu, st)};
  const double xi[2] = {GTTSTR(mstru, "DMPRA1", lpu, st), GTTSTR(mstru, "DMPRA2", lpu, st)};
  const double f1 = GTTSTR(mstru, "DMPFQ1", lpu, st), f2 = GTTSTR(mstru, "DMPFQ2", lpu, st);
  if (st != 0) return;
  const auto failure = [&] { unit_write_line(lpu, "    *** ERROR IN Damp00 ***"); };
  // The ratios scaled by their time histories (point tables) at time.
  double s[2] = {1.0, 1.0};
  for (int j = 0; j < 2; ++j) {
    if (hist[j] <= 0) continue;
    if (timhst == nullptr || mxthst < 3) return failure();
    const double* rec = timhst + static_cast<std::ptrdiff_t>(hist[j] - 1) * mxthst;
    const int n = nint(rec[1]);
    if (nint(rec[0]) != 1 || n < 2) return failure();
    s[j] = XYINTP(time, rec + 2, n);
  }
  double a1 = alfa1, a2 = alfa2;
  int rst = 0;
  RAYCOF(a1, a2, xi[0] * s[0], xi[1] * s[1], f1, f2, rst);
  if (rst != 0) return failure();
  alfa1 = a1;
  alfa2 = a2;
}

}  // namespace zanto
