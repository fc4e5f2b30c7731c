/*
 * Evaluates the wind vector u at point x from a load record w, whose first word must round to 21
 * and whose second gives the sub-type. LOA_2110 picks the model for the sub-type, calls it and
 * then checks the three components it left in u; LOA_2111 is the model for sub-types -1 and -2.
 * Failures set ierr to -1, while success leaves it unchanged, so the caller must clear it
 * beforehand.
 */
#include "loads/environment/wind_field.h"

#include <cmath>
#include <string_view>

#include "base/error_reporter.h"
#include "base/message_store.h"
#include "base/views.h"
#include "loads/environment/wind_events.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr int kWindLoadType = 21;

using WindModel = void (*)(double, const double*, const double*, double*, int, int&);

// The routine of an analytic sub-type (nullptr for none).
WindModel wind_model_of(int sub) {
  switch (sub) {
    case -1: case -2: return LOA_2111;
    case -31: return LOA_2123;
    case -32: return LOA_2124;
    case -33: return LOA_2140;
    case -34: return LOA_2145;
    case -35: return LOA_2146;
    case -36: return LOA_2148;
    default: return nullptr;
  }
}

}  // namespace

void LOA_2111(double, const double* x, const double* w, double* u, int, int& ierr) {
  u[0] = u[1] = u[2] = 0.0;
  const double h = x[2] - w[5];
  // Heights are measured from w[5]. Below w[6] the wind stays zero, and this return comes before
  // the record type is tested.
  if (h < w[6]) return;
  if (nint(w[0]) != kWindLoadType) {
    ierr = -1;
    return;
  }
  const int sub = nint(w[1]);
  if (sub != -1 && sub != -2) return;
  // Sub-type -1 is constant with height and -2 follows a power law: h 40, w[10] 10 and w[8] 0.5
  // give 4^0.5 = 2.
  const double f = sub == -1 ? 1.0 : std::pow(h / w[10], w[8]);
  for (int i = 0; i < 3; ++i) u[i] = w[2 + i] * f;
}

void LOA_2110(double t, const double* x, const double* w, std::string_view, double* u, double,
              int lpu, int& ierr) {
  if (nint(w[0]) != kWindLoadType) {
    ierr = -1;
    return;
  }
  const int sub = nint(w[1]);
  int st = 0;
  if (const WindModel model = wind_model_of(sub); model != nullptr) {
    model(t, x, w, u, lpu, st);
  } else if (sub == -3) {
    report_unavailable("LOA_2130", lpu);
    st = -1;
  } else {
    ierr = -1;
    return;
  }
  if (st != 0) {
    MSGSTO(lpu, -1, "*** ERROR IN LOA_2110 ***", "Store");
    ierr = -1;
    return;
  }
  for (int i = 0; i < 3; ++i) {
    // A negative base with a fractional exponent makes pow return NaN, which is caught here.
    if (std::isnan(u[i]) || u[i] <= -1e20) {
      unit_write_line(kUnitTerminalOut, " Rotten param ");
      unit_write_line(kUnitTerminalOut, Edit(" Z Coord : ").e(x[2], 12, 4).str());
      ierr = -1;
      return;
    }
  }
}

}  // namespace zanto
