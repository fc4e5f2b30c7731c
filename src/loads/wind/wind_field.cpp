#include "loads/wind/wind_field.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "base/error_reporter.h"
#include "base/message_store.h"
#include "base/views.h"
#include "loads/waves/grid_axis_location.h"
#include "loads/waves/grid_wave_kinematics.h"
#include "loads/waves/wave_data_routines.h"
#include "loads/wind/wind_events.h"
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

// Frozen-field shift: a point across the mean wind direction theta sees the
// field at an earlier time; the grid's y axis is taken across the wind.
double Gwf_WindShift(const double* u0, double t, double* p, double& theta, bool& turned) {
  turned = false;
  theta = 0.0;
  if (std::fabs(u0[0]) + std::fabs(u0[1]) < 1e-10) return t;
  theta = std::atan2(u0[1], u0[0]);
  if (std::fabs(theta) < 1e-10) return t;
  turned = true;
  const double v = std::hypot(u0[0], u0[1]);
  const double shifted = std::max(0.0, t - p[1] * std::sin(theta) / v);
  p[1] *= std::cos(theta);
  return shifted;
}

// The horizontal part of the wind turned back to the mean wind direction.
void Gwf_WindRotate(double theta, double* u) {
  const double c = std::cos(theta), s = std::sin(theta);
  const double ux = u[0] * c - u[1] * s;
  u[1] = u[0] * s + u[1] * c;
  u[0] = ux;
}

}  // namespace

void LOA_2130(double t, const double* x, const double* w, std::string_view mode, double* u,
              int lpu, int& ierr) {
  u[0] = u[1] = u[2] = 0.0;
  const double h = x[2] - w[5];
  if (h < w[6]) return;
  auto fail = [&]() {
    MSGSTO(lpu, -1, "*** ERROR IN LOA_2130 ***", "Store");
    ierr = -1;
  };
  if (nint(w[0]) != kWindLoadType || nint(w[1]) != -3) return fail();
  auto W = v1(w);
  const std::int64_t hb = nint(W(12)) + 10, cb = nint(W(13)) + 10;
  auto block = [&](int word) { return &W(10 + nint(W(word))); };
  double p[3] = {x[0], x[1], h};
  double theta = 0.0;
  bool turned = false;
  const double ts = Gwf_WindShift(w + 2, t, p, theta, turned);
  // Locate the time and the point (Gwf_WindLocate).
  const double tt = ts + W(hb + 8);
  const bool trans = nint(W(hb + 27)) == 1;
  const double* m = &W(hb + 9);
  double q[3] = {p[0], p[1], p[2]};
  if (trans) {
    const double d[3] = {p[0] - m[9], p[1] - m[10], p[2] - m[11]};
    for (int i = 0; i < 3; ++i) q[i] = m[i] * d[0] + m[3 + i] * d[1] + m[6 + i] * d[2];
  }
  const int nstep = nint(W(hb + 21)), nx = nint(W(hb + 22)), ny = nint(W(hb + 23)),
            nz = nint(W(hb + 24));
  const int code = nint(W(hb + 25));
  const int flags[3] = {code / 100 % 10, code / 10 % 10, code % 10};
  int i1 = 1, i2 = 1;
  double f = 0.0;
  if (nstep >= 1) GWF_Locate(tt, block(17), nstep, i1, i2, f);
  int ix = 0, iy = 0, iz = 0, node = 0;
  GWF_Kin(q, flags, block(18), block(19), block(20), nx, ny, nz, ix, iy, iz, node);
  const std::string_view m3 = mode.substr(0, std::min<std::size_t>(3, mode.size()));
  if (m3 == "MEA") {
    if (nint(W(cb)) != 1) return fail();
    if (node != 0) GWF_TimInt(1, 1, 0.5, 0, nullptr, nullptr, block(15), nx, ny, nz, ix, iy, iz, u);
  } else if (m3 == "TOT") {
    if (nint(W(cb + 1)) != 1) return fail();
    // Outside the file's times there is no wind.
    if (ts < W(hb) || ts > W(hb + 1) || node == 0) return;
    GWF_TimInt(i1, i2, f, 0, nullptr, nullptr, block(16), nx, ny, nz, ix, iy, iz, u);
  } else {
    return;
  }
  if (trans) {
    const double g[3] = {u[0], u[1], u[2]};
    for (int i = 0; i < 3; ++i) u[i] = m[3 * i] * g[0] + m[3 * i + 1] * g[1] + m[3 * i + 2] * g[2];
  }
  if (turned) Gwf_WindRotate(theta, u);
}

void LOA_2111(double, const double* x, const double* w, double* u, int, int& ierr) {
  u[0] = u[1] = u[2] = 0.0;
  const double h = x[2] - w[5];
  if (h < w[6]) return;
  if (nint(w[0]) != kWindLoadType) {
    ierr = -1;
    return;
  }
  const int sub = nint(w[1]);
  if (sub != -1 && sub != -2) return;
  const double f = sub == -1 ? 1.0 : std::pow(h / w[10], w[8]);
  for (int i = 0; i < 3; ++i) u[i] = w[2 + i] * f;
}

void LOA_2110(double t, const double* x, const double* w, std::string_view mode, double* u,
              double beta, int lpu, int& ierr) {
  if (nint(w[0]) != kWindLoadType) {
    ierr = -1;
    return;
  }
  const int sub = nint(w[1]);
  int st = 0;
  if (const WindModel model = wind_model_of(sub); model != nullptr) {
    model(t, x, w, u, lpu, st);
  } else if (sub == -21 || sub == -22 || sub == -23) {
    // The fixed-exponent forms are power-law profiles (as the input print
    // stores them back).
    double profile[11];
    std::copy(w, w + 11, profile);
    profile[1] = -2.0;
    LOA_2111(t, x, profile, u, lpu, st);
  } else if (sub == -3) {
    // Blending with the vector of the previous call at this point.
    const bool blend = beta > 1e-8;
    const double old[3] = {u[0], u[1], u[2]};
    LOA_2130(t, x, w, mode, u, lpu, st);
    if (blend && st == 0) {
      for (int i = 0; i < 3; ++i) u[i] = beta * old[i] + (1.0 - beta) * u[i];
    }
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
    if (std::isnan(u[i]) || u[i] <= -1e20) {
      unit_write_line(kUnitTerminalOut, " Rotten param ");
      unit_write_line(kUnitTerminalOut, Edit(" Z Coord : ").e(x[2], 12, 4).str());
      ierr = -1;
      return;
    }
  }
}

}  // namespace zanto
