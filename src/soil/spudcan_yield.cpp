// Yield functions of the spud-can footing: the sand surface in sin(pi v),
// the inner/outer surfaces weighted by the plastic rotation (sand and heavily
// loaded clay), the lightly loaded clay surface, their gradients and the
// selection among them.
#include "soil/spudcan_yield.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include "base/error_reporter.h"
#include "base/views.h"
#include "platform/edit.h"
#include "platform/units.h"
#include "soil/spudcan_stiffness.h"

namespace zanto {

namespace {

constexpr int kSpudcanSand = 8;
constexpr int kSpudcanClay = 9;
// Smallest relative vertical load of the gradients: the derivative of the
// sine and of the moment factor are unbounded at an unloaded footing.
constexpr double kSpudcanMinLoad = 1e-6;

ErrorInLayout spudcan_two_star_layout() {
  ErrorInLayout l;
  l.stars = 2;
  l.closing = 2;
  return l;
}

void spudcan_error_head(std::string_view routine, int lpu) {
  write_error_in(lpu, routine, spudcan_two_star_layout());
}

void spudcan_values(double v, double v0, int lpu) {
  unit_write_line(lpu, Edit(" Vertical force   :").e(v, 14, 6).str());
  unit_write_line(lpu, Edit(" Vertical preload :").e(v0, 14, 6).str());
}

// Checks 0 <= V <= limit; writes the routine's error lines otherwise.
bool spudcan_load_ok(std::string_view routine, double v, double v0, double limit, int lpu,
                     int& err) {
  if (v < 0.0) {
    spudcan_error_head(routine, lpu);
    unit_write_line(lpu, "Vertical force in spudcan NEGATIVE ");
    unit_write_line(lpu, "spudcan lifted from ground !!  ");
    err = -1;
    return false;
  }
  if (v > limit) {
    spudcan_error_head(routine, lpu);
    unit_write_line(lpu, "Vertical force exceeding vertical preload");
    unit_write_line(lpu, "the preload MUST be larger than the actual load");
    unit_write_line(lpu, "==> Increase preload or decrease load");
    spudcan_values(v, v0, lpu);
    err = -1;
    return false;
  }
  return true;
}

int spudcan_type(const double* mat) { return int(std::lround(mat[49])); }

// The reference capacities H0, M0 and the rotation terms of the weighted
// surfaces.
struct SpudcanSurface {
  double v = 0.0, v0 = 0.0, r = 0.0, h = 0.0, m = 0.0;
  double h0 = 0.0, m0 = 0.0;
  double ratio = 0.0;    // theta / theta_p after the floor
  double thetap = 0.0;   // reference rotation (may be infinite)
  double theta = 0.0;    // theta after the floor
  double w = 0.0;        // weight of the outer surface
};

SpudcanSurface spudcan_surface(const double* f, const double* mat, const double* st,
                               const double* up, const double* p) {
  SpudcanSurface s;
  s.v0 = st[5];
  s.r = st[3];
  s.v = -f[2];
  s.h = std::sqrt(f[0] * f[0] + f[1] * f[1]);
  s.m = std::sqrt(f[3] * f[3] + f[4] * f[4]);
  const double pi = std::numbers::pi;
  const bool clay = spudcan_type(mat) == kSpudcanClay;
  if (clay) {
    s.h0 = mat[8] * (pi * s.r * s.r + 2.0 * mat[3]);
    s.m0 = sp(0.1) * 2.0 * s.r * s.v0;
  } else {
    s.h0 = sp(0.12) * s.v0;
    s.m0 = sp(0.075) * 2.0 * s.r * s.v0;
  }
  const double gr = clay ? mat[6] : mat[5];
  const double nu = clay ? mat[7] : mat[6];
  double ktheta = gr * std::pow(2.0 * s.r, 3) / (3.0 * (1.0 - nu));
  if (clay) ktheta *= spudcan_rotational_factor(mat[2], s.r, int(std::lround(mat[11])));
  s.thetap = p[6] * s.v0 * 2.0 * s.r / ktheta;
  const double theta = std::sqrt(up[3] * up[3] + up[4] * up[4]);
  // A footing without rotational stiffness has an unbounded reference
  // rotation: its rotation ratio is 0.
  s.ratio = std::isfinite(s.thetap) && s.thetap > 0.0 ? theta / s.thetap : 0.0;
  s.theta = theta;
  if (s.ratio <= sp(0.01)) {
    s.ratio = sp(0.01);
    s.theta = sp(0.01) * s.thetap;
  }
  s.w = s.ratio >= 1.0 ? 1.0 : std::sqrt(1.0 - (1.0 - s.ratio) * (1.0 - s.ratio));
  return s;
}

// Rotation gradient of the weighted surfaces: (f_out - f_in) dw/dtheta
// along the plastic rotation. A plastic rotation below the floor counts as
// the floor (its weight is that of the floor), so the gradient there has
// the size it has at the floor, in the rotation's direction; a footing
// without plastic rotation yet turns the way its moment makes it flow (g
// holds the force gradient, components 4 and 5 the moments). Without that
// its first plastic step had no hardening: the footing yielding under a
// moment was perfectly plastic at the inner surface.
void spudcan_rotation_gradient(const SpudcanSurface& s, double fin, double fout,
                               const double* up, const double* g, double* grot) {
  grot[0] = grot[1] = 0.0;
  if (s.ratio >= 1.0 || !std::isfinite(s.thetap) || s.thetap <= 0.0 || s.theta <= 0.0) return;
  const double c = (fout - fin) * (1.0 - s.ratio) /
                   (std::sqrt(1.0 - (1.0 - s.ratio) * (1.0 - s.ratio)) * s.thetap);
  double d4 = up[3], d5 = up[4];
  double size = std::hypot(d4, d5);
  if (size == 0.0) {
    d4 = g[3], d5 = g[4];
    size = std::hypot(d4, d5);
    if (size == 0.0) return;
  }
  grot[0] = c * d4 / size;
  grot[1] = c * d5 / size;
}

double spudcan_quotient(double a, double b) { return b == 0.0 ? 0.0 : a / b; }

// Parameter block of the surfaces from the material column.
void spudcan_parameters(const double* mat, double* p) {
  const bool clay = spudcan_type(mat) == kSpudcanClay;
  p[0] = clay ? 0.5 : 0.3;
  p[1] = 4.0, p[2] = 1.0, p[3] = 1.0, p[4] = 4.0, p[5] = 1.0;
  p[6] = clay ? 1.0 : 1.4;
  p[7] = 1.0;
  if (clay) {
    if (mat[13] > 0.0) p[0] = mat[13];
    if (mat[14] > 0.0) p[6] = mat[14];
  } else {
    if (mat[11] > sp(0.01)) p[0] = mat[11];
    if (mat[12] > sp(0.01)) p[6] = mat[12];
  }
  const double c8 = clay ? mat[12] : mat[10];
  if (c8 >= sp(1.001) && c8 <= sp(2.001)) p[7] = c8;
}

}  // namespace

double SPUGAM(const double* f, const double* st, int lpu, int& err) {
  const double v0 = st[5], r = st[3], vert = -f[2];
  if (!spudcan_load_ok("SPUGAM", vert, v0, v0, lpu, err)) return 0.0;
  const double h2 = f[0] * f[0] + f[1] * f[1];
  const double m2 = f[3] * f[3] + f[4] * f[4];
  const double e6 = sp(0.6), e12 = sp(1.2);
  double s = std::sin(std::numbers::pi * vert / v0);
  if (!std::isfinite(s) || s < 0.0) s = 0.0;
  return std::pow(h2, e6) / std::pow(sp(0.135) * v0, e12) +
         std::pow(m2, e6) / std::pow(sp(0.164) * r * v0, e12) - std::pow(s, sp(0.84));
}

void SPUDGA(const double* f, const double* st, double* g) {
  const double v0 = st[5], r = st[3];
  const double h2 = f[0] * f[0] + f[1] * f[1];
  const double m2 = f[3] * f[3] + f[4] * f[4];
  const double e12 = sp(1.2), e04 = sp(-0.4);
  const double ch = h2 > 0.0 ? e12 * std::pow(h2, e04) / std::pow(sp(0.135) * v0, e12) : 0.0;
  const double cm = m2 > 0.0 ? e12 * std::pow(m2, e04) / std::pow(sp(0.164) * r * v0, e12) : 0.0;
  g[0] = ch * f[0];
  g[1] = ch * f[1];
  g[3] = cm * f[3];
  g[4] = cm * f[4];
  g[5] = 0.0;
  const double pi = std::numbers::pi;
  const double v = std::clamp(-f[2] / v0, kSpudcanMinLoad, 1.0 - kSpudcanMinLoad);
  double s = std::sin(pi * v), c = std::cos(pi * v);
  if (!std::isfinite(s) || !std::isfinite(c) || s <= 0.0) s = 0.0, c = 1.0;
  g[2] = s > 0.0 ? sp(0.84) * std::pow(s, sp(-0.16)) * c * pi / v0 : 0.0;
}

double SP2GAM(const double* f, const double* mat, double* st, const double* up, const double* p,
              int /*solver*/, int lpu, int& err) {
  const double v0 = st[5], vert = -f[2];
  if (!spudcan_load_ok("SP2GAM", vert, v0, v0, lpu, err)) return 0.0;
  const SpudcanSurface s = spudcan_surface(f, mat, st, up, p);
  const double v = s.v / s.v0;
  const double hh = s.h / s.h0;
  const double fin = std::sqrt(hh * hh + std::pow(s.m / (p[0] * s.m0), 2)) -
                     p[1] * v * (1.0 - std::pow(v, p[2]));
  const double fout = std::sqrt(hh * hh + std::pow(s.m / (p[3] * s.m0), 2)) -
                      p[4] * v * (1.0 - std::pow(v, p[5]));
  const bool clay = spudcan_type(mat) == kSpudcanClay;
  st[8] = s.r;
  st[9] = clay ? 0.5 * mat[3] / s.r : 0.0;
  st[10] = 4.0 * v * (1.0 - v);
  st[11] = 1.0 - st[10];
  st[12] = s.h * st[10] / s.h0;
  st[13] = s.m * st[10] / s.m0;
  return fin + s.w * (fout - fin);
}

void SP2DGA(const double* f, const double* mat, double* st, const double* up, const double* p,
            int solver, double* g, double* grot, int lpu, int& err) {
  const double v0 = st[5], vert = -f[2];
  if (!spudcan_load_ok("SP2GAM", vert, v0, v0, lpu, err)) return;
  const SpudcanSurface s = spudcan_surface(f, mat, st, up, p);
  const double v = s.v / s.v0;
  const double hh = s.h / s.h0;
  const double hin = std::sqrt(hh * hh + std::pow(s.m / (p[0] * s.m0), 2));
  const double hout = std::sqrt(hh * hh + std::pow(s.m / (p[3] * s.m0), 2));
  const double h02 = s.h0 * s.h0;
  for (int i : {0, 1})
    g[i] = (1.0 - s.w) * spudcan_quotient(f[i], h02 * hin) +
           s.w * spudcan_quotient(f[i], h02 * hout);
  const double min2 = std::pow(p[0] * s.m0, 2), mout2 = std::pow(p[3] * s.m0, 2);
  for (int i : {3, 4})
    g[i] = (1.0 - s.w) * spudcan_quotient(f[i], min2 * hin) +
           s.w * spudcan_quotient(f[i], mout2 * hout);
  g[2] = -(p[1] / s.v0) * ((p[2] + 1.0) / p[7] * std::pow(v, p[2]) - (2.0 - p[7]) / p[7]);
  g[5] = 0.0;
  const double fin = hin - p[1] * v * (1.0 - std::pow(v, p[2]));
  const double fout = hout - p[4] * v * (1.0 - std::pow(v, p[5]));
  spudcan_rotation_gradient(s, fin, fout, up, g, grot);
  (void)solver;
}

namespace {

// The clay surfaces below half the capacity: factors ah, am and the two
// surfaces.
struct SpudcanLightClay {
  SpudcanSurface s;
  double ah = 0.0, am = 0.0, dah = 0.0, dam_over_am = 0.0;
  double xin = 0.0, yin = 0.0, xout = 0.0, yout = 0.0;  // squared terms
  double hin = 0.0, hout = 0.0;
};

SpudcanLightClay spudcan_light_clay(const double* f, const double* mat, const double* st,
                                    const double* up, const double* p) {
  SpudcanLightClay c;
  c.s = spudcan_surface(f, mat, st, up, p);
  const double v = c.s.v / c.s.v0, alpha = mat[9];
  c.ah = alpha + 2.0 * (1.0 - alpha) * v;
  c.dah = 2.0 * (1.0 - alpha) / c.s.v0;
  if (std::lround(mat[10]) != 0) {
    c.am = c.ah;
    c.dam_over_am = c.dah / c.am;
  } else {
    c.am = std::max(4.0 * v * (1.0 - v), 0.05);
    // From am = 4 v (1 - v) also under the floor: 1/V - 1/(V0 - V), with V
    // kept off zero.
    const double vv = std::max(c.s.v, kSpudcanMinLoad * c.s.v0);
    c.dam_over_am = 1.0 / vv - 1.0 / (c.s.v0 - vv);
  }
  c.xin = c.xout = std::pow(c.s.h / (c.ah * c.s.h0), 2);
  c.yin = std::pow(c.s.m / (c.am * p[0] * c.s.m0), 2);
  c.yout = std::pow(c.s.m / (c.am * c.s.m0), 2);
  c.hin = std::sqrt(c.xin + c.yin);
  c.hout = std::sqrt(c.xout + c.yout);
  return c;
}

}  // namespace

double SP3GAM(const double* f, const double* mat, double* st, const double* up, const double* p,
              int /*solver*/, int lpu, int& err) {
  const double v0 = st[5], vert = -f[2];
  if (!spudcan_load_ok("SP3GAM", vert, v0, 0.5 * v0, lpu, err)) return 0.0;
  const SpudcanLightClay c = spudcan_light_clay(f, mat, st, up, p);
  const double fin = c.hin - 1.0, fout = c.hout - 1.0;
  st[8] = c.s.r;
  st[9] = 0.5 * mat[3] / c.s.r;
  st[10] = (c.ah + c.am) / 2.0;
  st[11] = 1.0 - st[10];
  st[12] = c.ah * c.s.h / c.s.h0;
  st[13] = c.am * c.s.m / c.s.m0;
  return fin + c.s.w * (fout - fin);
}

void SP3DGA(const double* f, const double* mat, double* st, const double* up, const double* p,
            int /*solver*/, double* g, double* grot, int lpu, int& err) {
  const double v0 = st[5], vert = -f[2];
  if (vert > 0.5 * v0) {
    spudcan_error_head("SP3GAM", lpu);
    unit_write_line(lpu, "Vertical force exceeding 0.5* vertical preload");
    unit_write_line(lpu, "SP2GAM should be used ");
    err = -1;
    return;
  }
  if (!spudcan_load_ok("SP3GAM", vert, v0, 0.5 * v0, lpu, err)) return;
  const SpudcanLightClay c = spudcan_light_clay(f, mat, st, up, p);
  const double w = c.s.w;
  const double ah2h0 = std::pow(c.ah * c.s.h0, 2);
  for (int i : {0, 1})
    g[i] = (1.0 - w) * spudcan_quotient(f[i], ah2h0 * c.hin) +
           w * spudcan_quotient(f[i], ah2h0 * c.hout);
  const double min2 = std::pow(c.am * p[0] * c.s.m0, 2), mout2 = std::pow(c.am * c.s.m0, 2);
  for (int i : {3, 4})
    g[i] = (1.0 - w) * spudcan_quotient(f[i], min2 * c.hin) +
           w * spudcan_quotient(f[i], mout2 * c.hout);
  // d f^/dV = -(X dah/ah + Y dam/am) / f^ for each surface.
  const double dhin =
      -spudcan_quotient(c.xin * c.dah / c.ah + c.yin * c.dam_over_am, c.hin);
  const double dhout =
      -spudcan_quotient(c.xout * c.dah / c.ah + c.yout * c.dam_over_am, c.hout);
  g[2] = -((1.0 - w) * dhin + w * dhout);
  g[5] = 0.0;
  spudcan_rotation_gradient(c.s, c.hin - 1.0, c.hout - 1.0, up, g, grot);
}

void SPUSEC(int mode, const double* f, const double* mat, double* st, const double* up,
            double& gamma, double* g, double* grot, int solver, int lpu, int& ierr) {
  ierr = 0;
  gamma = 0.0;
  double p[8];
  spudcan_parameters(mat, p);
  const int type = spudcan_type(mat);
  const auto fail = [&](std::string_view from) {
    write_error_in(lpu, "SPUSEC");
    unit_write_line(lpu, "   Error return from *" + std::string(from) + "  ");
    ierr = -1;
  };
  int err = 0;
  if (type == kSpudcanSand && std::lround(mat[13]) == 1) {
    gamma = SPUGAM(f, st, lpu, err);
    if (err != 0) return fail("SPUGAM");
    if (mode == 1) {
      SPUDGA(f, st, g);
      grot[0] = grot[1] = 0.0;
    }
    return;
  }
  const bool light = type == kSpudcanClay && -f[2] / st[5] <= 0.5;
  if (type != kSpudcanSand && type != kSpudcanClay) return;
  if (light) {
    gamma = SP3GAM(f, mat, st, up, p, solver, lpu, err);
    if (err != 0) return fail("SP3GAM");
    if (mode == 1) {
      SP3DGA(f, mat, st, up, p, solver, g, grot, lpu, err);
      if (err != 0) return fail("SP3DGA");
    }
    return;
  }
  gamma = SP2GAM(f, mat, st, up, p, solver, lpu, err);
  if (err != 0) return fail("SP2GAM");
  if (mode == 1) {
    SP2DGA(f, mat, st, up, p, solver, g, grot, lpu, err);
    if (err != 0) return fail("SP2DGA");
  }
}

}  // namespace zanto
