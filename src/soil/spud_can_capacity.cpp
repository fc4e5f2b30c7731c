#include <cmath>
#include <numbers>

#include "soil/spud_can.h"

namespace zanto {

void SPUCAP(double* column, double up, double& reff, double& v0) {
  const long type = std::lround(column[49]);
  if (type == 9) {
    reff = column[1];
    v0 = column[0];
    return;
  }
  if (type != 8) return;
  const double pi = std::numbers::pi;
  const double vpre = column[0], rtot = column[1], beta_deg = column[2];
  const double phi = column[7] * pi / 180.0, c = column[8], gamma = column[9];
  const double tphi = std::tan(phi), sphi = std::sin(phi);
  const double t = std::tan(pi / 4.0 + phi / 2.0);
  const double nq = std::exp(pi * tphi) * t * t;
  if (std::lround(beta_deg) == 90) {
    v0 = c * pi * rtot * rtot * (nq * (1.0 + sphi) - 1.0) / tphi +
         gamma * 2.5057475985742683 * (nq - 1.0) * tphi * rtot * rtot * rtot;
    reff = rtot;
    column[0] = v0;
    return;
  }
  const double tb = std::tan(beta_deg * pi / 180.0);
  const double g = 0.7976042329074822 * (nq - 1.0) * tphi * tb + nq * (1.0 + sphi) / 3.0;
  const double a3 = gamma * pi * tb * tb * g;
  const double a2 = c * pi * tb * tb * (nq * (1.0 + sphi) - 1.0) / tphi;
  // Penetration h at which A3 h^3 + A2 h^2 meets the preload. The fixed
  // point converges for any sound soil; a column whose numbers give no
  // finite penetration stops instead of iterating for ever.
  double h = std::cbrt(vpre / a3);
  for (int k = 0; k < 10000 && std::isfinite(h) && h != 0.0; ++k) {
    const double next = std::cbrt(vpre / (a3 + a2 / h));
    const bool done = std::fabs(1.0 - h / next) <= 0.0010000000474974513;
    h = next;
    if (done) break;
  }
  double d = h - up;
  reff = d * tb;
  if (reff > rtot) {
    reff = rtot;
    d = rtot / tb;
  }
  v0 = a3 * d * d * d;
}

}  // namespace zanto
