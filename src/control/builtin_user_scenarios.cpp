// Load scenarios 1 (user-defined blade pitching with a torque curve and
// start-up) and 4 (magnet-torque drive and brake) of the built-in turbine
// controllers, and the start-up blend of start pitch and curve pitch.
#include <string>

#include "base/message_store.h"
#include "base/views.h"
#include "control/builtin_controllers.h"
#include "numerics/number_utilities.h"
#include "numerics/time_history_functions.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Degrees to radians as these scenarios convert them (3.1415, not pi).
constexpr double kScenarioDegToRad = 3.1415 / 180.0;
// Generator speed in rad/s to RPM.
constexpr double kRadPerSecToRpm = 9.5492966;

// The smooth ramp R(x; a, b): the type-4 switch of level 1 and order 2.
double smooth_ramp(double x, double a, double b, int& ierr) {
  const double record[5] = {4.0, a, b, 1.0, 2.0};
  return TimHst_Switch(x, record, ierr);
}

void critical_speed_line(double time) {
  unit_write_line(kUnitTerminalOut, Edit(" Critical Speed at time:").f(time, 12, 4).str());
}

}  // namespace

void Ctr_StartBlend(double wrat, double tdem, double x, double wgen, int n, const double* curve,
                    double p0, double& torque, double* pitch, int lpu, int& ierr) {
  const double p = n >= 2 ? XYINTP(x, curve, n) : 0.0;
  int st = 0;
  const double w = smooth_ramp(wgen, 0.0, wrat, st);
  if (st != 0) {
    MSGSTO(lpu, -1, "*** ERROR IN Ctr_StartBlend ***", "Store");
    ierr = -1;
    return;
  }
  torque = w * tdem;
  for (int k = 0; k < 3; ++k) pitch[k] = w * p + (1.0 - w) * p0;
}

void CTR_4201(double time, double* A, int, const double* in, int& nout, double* out, int lpu,
              int& ierr) {
  const auto a = v1(A);
  nout = 4;
  const double s = in[0];
  const double rpm = s * kRadPerSecToRpm;
  double pitch[3] = {a(6), a(7), a(8)};
  double torque = 0.0;
  if (nint(a(16)) == 0) {
    const int nt = nint(a(64));
    int st = 0;
    if (nt > 1) {
      torque = XYINTP(rpm, &a(65), nt);
      if (torque < 0.0) torque = 0.0;
    } else {
      torque = smooth_ramp(s, a(19), a(20), st) * a(22);
    }
    if (s >= a(15)) {
      a(16) = 1.0;
      torque = 0.0;
      critical_speed_line(time);
    } else {
      const bool started = time >= a(3);
      for (int k = 0; k < 3; ++k) pitch[k] = started ? a(9 + k) : a(12 + k);
      const int nw = nint(a(115));
      if (nw >= 2) {
        if (started) {
          const double p = XYINTP(in[1], &a(116), nw);
          for (double& v : pitch) v = p;
        } else {
          Ctr_StartBlend(a(20), a(22), in[1], s, nw, &a(116), a(12), torque, pitch, lpu, st);
        }
      }
    }
    if (st != 0) {
      MSGSTO(lpu, -1, "*** ERROR IN CTR_4201 ***", "Store");
      ierr = -1;
      return;
    }
  }
  for (int k = 0; k < 3; ++k) out[k] = pitch[k] * kScenarioDegToRad;
  out[3] = 0.95 * a(18) + 0.05 * torque;
  a(18) = out[3];
}

void CTR_4204(double time, double* A, int, const double* in, int& nout, double* out, int lpu,
              int& ierr) {
  const auto a = v1(A);
  nout = 4;
  int st = 0;
  const double f = smooth_ramp(time, 0.0, a(3), st);
  if (st != 0) {
    MSGSTO(lpu, -1, "*** ERROR IN CTR_4204 ***", "Store");
    ierr = -1;
    return;
  }
  double torque = -a(17) * f;
  if (nint(a(16)) == 0) {
    if (in[0] < a(15)) {
      torque = a(17) * f;
    } else {
      a(16) = 1.0;
      critical_speed_line(time);
    }
  }
  out[0] = out[1] = out[2] = 0.0;
  out[3] = 0.99 * a(18) + 0.01 * torque;
  a(18) = out[3];
}

}  // namespace zanto
