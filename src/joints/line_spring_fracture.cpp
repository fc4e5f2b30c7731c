// Fracture parameters of a line-spring point: crack-tip opening
// displacement accumulated from plastic opening, stress intensity factor of
// the single-edge crack under tension and bending, T-stress and J-integral.
#include <cmath>

#include "base/views.h"
#include "joints/line_spring_section.h"
#include "platform/units.h"

namespace zanto {

namespace {

bool g_line_spring_ligament_warned = false;

}  // namespace

void reset_line_spring_warning() { g_line_spring_ligament_warned = false; }

void LSPCTD(const double* dp, const double* mat, double t, double x, double& jp, double& ctod,
            double ctod0, const double* s, int lpu) {
  const double k = mat[2];
  // The mid-wall opening carried to the crack tip, x t below the surface,
  // by the rotation.
  double d = dp[0] + (0.5 * t - x * t) * dp[1];
  if (d <= 0.0) d = 0.0;  // closing never reduces the opening
  ctod = ctod0 + d;
  const double lig = t - x * t;
  const double den = 0.5 * k * lig * lig;
  double r = 0.0;
  if (std::abs(den) < 1e-30) {
    // No ligament for the ratio (a crack through the wall): the plastic
    // term keeps its opening part only.
    if (!g_line_spring_ligament_warned && lpu > 0) {
      unit_write_line(lpu, " *** WARNING IN LSPCTD ***");
      unit_write_line(lpu, " Ligament of the line spring is zero: force ratio of J taken as 0");
    }
    g_line_spring_ligament_warned = true;
  } else {
    r = (0.5 * x * t * s[0] + s[1]) / den;
  }
  jp = 2.0 * k * (1.0 + r * r * r) * ctod;
}

void LSPSIF(const double* s, const double* /*mat*/, double t, double x, double& ki) {
  const double sm = s[0] / t, sb = 6.0 * s[1] / (t * t);
  const double x2 = x * x, x3 = x2 * x, x4 = x3 * x;
  const double yt = std::sqrt(x) * (sp(1.99) - sp(0.41) * x + sp(18.7) * x2 -
                                    sp(38.48) * x3 + sp(53.85) * x4);
  const double yb = std::sqrt(x) * (sp(1.99) - sp(2.47) * x + sp(12.97) * x2 -
                                    sp(23.17) * x3 + sp(24.8) * x4);
  ki = std::sqrt(t) * (yt * sm + yb * sb);
}

void LSPTST(const double* s, const double* /*mat*/, double t, double x, double& tt) {
  const double sm = s[0] / t, sb = 6.0 * s[1] / (t * t);
  if (x < sp(0.1)) {
    tt = sp(-0.54) * sb + sp(-0.54) * sm;
    return;
  }
  const double x2 = x * x, x3 = x2 * x, x4 = x3 * x;
  const double vt = sp(-0.211) - sp(5.86) * x + sp(31.8) * x2 - sp(74.9) * x3 + sp(65.6) * x4;
  const double vb = sp(-0.384) - sp(1.01) * x + sp(13.6) * x2 - 31.0 * x3 + 28.0 * x4;
  tt = vt * sm + vb * sb;
}

void LSPJIN(double ki, double jp, const double* mat, double& j) {
  const double e = mat[0], nu = mat[1];
  j = ki * ki * (1.0 - nu * nu) / e + jp;
}

}  // namespace zanto
