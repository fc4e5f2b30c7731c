/*
 * Carries a beam's end values to its midspan and supplies small geometric steps on force and
 * moment vectors. Both midspan routines take the plastic part off the end displacements,
 * interpolate dm, then pass its lateral entries to one shared equilibrium step that fills sm. That
 * order matters, because the axial force acts through the lateral midspan offset and so enters the
 * bending moments. ELFAIL leaves this path for HALFDM when its axial parameter grows too large.
 * DINO, MOMANG and TRFVEC work on their arguments alone.
 */
#include "elements/beam/classic/midspan_section.h"

#include <algorithm>
#include <cmath>

#include "base/error_reporter.h"
#include "base/views.h"
#include "platform/text_conversion.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Midspan section forces from the end-1 forces, the line loads and the
// lateral midspan displacements vm, wm relative to end 1 (d: elastic end
// displacements).
void midspan_forces(const double* d, const double* f, const double* q, double l, double vm,
                    double wm, double* sm) {
  const auto D = v1(d);
  const auto F = v1(f);
  const auto Q = v1(q);
  // Equilibrium of the first half under a load varying linearly between the ends: its resultant is
  // (3 q1 + q2) l / 8, so q1 = q2 = 1 and l = 8 give 4.
  sm[0] = -((3.0 * Q(1) + Q(4)) * l / 8.0 + F(1));
  sm[1] = -(((Q(5) - Q(2)) / 4.0 + Q(2)) * l / 2.0 + F(2));
  sm[2] = -(((Q(6) - Q(3)) / 4.0 + Q(3)) * l / 2.0 + F(3));
  sm[3] = -F(4);
  // The same half load has the moment (5 q1 + q2) l^2 / 48 about the midspan, or q l^2 / 8 when
  // uniform.
  sm[4] = (wm - D(3)) * F(1) - (F(3) * l / 2.0 + F(5)) - (5.0 * Q(3) + Q(6)) * l * l / 48.0;
  sm[5] = (F(2) * l / 2.0 - F(6)) - (vm - D(2)) * F(1) + (5.0 * Q(2) + Q(5)) * l * l / 48.0;
}

void elastic_end_values(const double* ul, const double* upl, double* d) {
  for (int i = 0; i < 12; ++i) d[i] = ul[i] - upl[i];
}

}  // namespace

void DINO(const double* b, const double* f, const double* relpa, const double* c,
          const double* y, double r, int kind, double& dist, int& ierr) {
  ierr = 0;
  dist = 0.0;
  double w[6] = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
  if (kind == 1 || kind == 4) w[1] = w[2] = 0.0;
  if (kind == 2) w[1] = w[2] = w[3] = 0.0;
  const double st = relpa[5];
  const double root3 = sp(1.7320510149002075);
  const double s[6] = {c[0] * st,         c[6] * st / root3, c[7] * st / root3,
                       c[8] * st / root3, c[4] * st,         c[5] * st};
  if (r < sp(1e-20)) {
    ZANERR("DINO", -1, 0, 0, r, r, "ILLEGAL RZYB ", 0, kUnitPrint);
    ierr = -1;
    return;
  }
  double sum = 0.0;
  for (int k = 0; k < 6; ++k) {
    // The image point is b + (f - y) / r, and e is its offset from f: f = 3, y = 1, b = 0, r = 0.5
    // give 4 - 3 = 1.
    double e = (w[k] * f[k] - y[k]) / r - w[k] * f[k] + b[k];
    // A vanishing capacity leaves the component undivided instead of dividing by zero.
    if (w[k] > 0.0 && s[k] > 1e-20) e /= s[k];
    sum += e * e;
  }
  dist = std::sqrt(sum);
}

double MOMANG(double a, double b) {
  // The replacement has the sign of b, so a = 0, b = -2 gives an angle just beyond -pi/2, not just
  // short of it.
  const double ap = std::fabs(a) >= 1e-10 ? a : 1e-6 * b;
  return std::atan2(b, ap);
}

void ELDIFM(const double* ul, const double* upl, const double* f, const double* q,
            const double* relpa, const double*, const double*, double* dm, double* sm) {
  double d[12];
  elastic_end_values(ul, upl, d);
  const auto D = v1(static_cast<const double*>(d));
  const double l = relpa[0];
  dm[0] = (D(1) + D(7)) / 2.0;
  dm[1] = (D(2) + D(8)) / 2.0 + (D(6) - D(12)) * l / 8.0;
  dm[2] = (D(3) + D(9)) / 2.0 + (D(11) - D(5)) * l / 8.0;
  dm[3] = (D(4) + D(10)) / 2.0;
  // The rotation about y turns against the slope of w: a rigid rotation of
  // the element gives the same rotation at the midspan.
  dm[4] = -1.5 * (D(9) - D(3)) / l - (D(5) + D(11)) / 4.0;
  dm[5] = 1.5 * (D(8) - D(2)) / l - (D(6) + D(12)) / 4.0;
  midspan_forces(d, f, q, l, dm[1], dm[2], sm);
}

void ELFAIL(const double* ul, const double* upl, const double* f, const double* q,
            const double* relpa, const double*, const double*, double* dm, double* sm) {
  const double pi = sp(3.1415927410125732);
  const double l = relpa[0];
  const double p2 = relpa[1];
  const double p3 = relpa[2];
  // The floor of 1/100 Euler load keeps phi at or above 0.1 pi, so the divisions by n1 and phi1
  // below stay defined at zero axial force.
  const double f1 = f[0];
  // Plane 1: v and the rotation about z; plane 2: w and the rotation about y.
  const double n1 = std::max(std::fabs(f1), p3 / 100.0);
  const double n2 = std::max(std::fabs(f1), p2 / 100.0);
  const double phi1 = pi * std::sqrt(n1 / p3);
  const double phi2 = pi * std::sqrt(n2 / p2);
  // The limit is reached at about 10.1 Euler loads in either plane; this exit passes the total
  // displacements ul, and sm ahead of dm.
  if (phi1 > 10.0 || phi2 > 10.0) {
    HALFDM(f, ul, sm, dm);
    return;
  }
  double d[12];
  elastic_end_values(ul, upl, d);
  const auto D = v1(static_cast<const double*>(d));
  const auto Q = v1(q);
  const bool compression = f1 >= 0.0;
  const double c1 = compression ? std::cos(phi1 / 2.0) : std::cosh(phi1 / 2.0);
  const double s1 = compression ? std::sin(phi1 / 2.0) : std::sinh(phi1 / 2.0);
  const double c2 = compression ? std::cos(phi2 / 2.0) : std::cosh(phi2 / 2.0);
  const double s2 = compression ? std::sin(phi2 / 2.0) : std::sinh(phi2 / 2.0);
  const double qv = l * (Q(2) + Q(5)) / (2.0 * n1);
  const double qw = l * (Q(3) + Q(6)) / (2.0 * n2);
  // The mean line load enters only the midspan deflections, the difference between its end values
  // only the midspan rotations.
  const double gv = l * (Q(5) - Q(2)) / n1;
  const double gw = l * (Q(6) - Q(3)) / n2;
  const double a = (D(9) - D(3)) / l;
  const double b = (D(8) - D(2)) / l;
  const double lv = l * l * (Q(2) + Q(5)) / (16.0 * n1);
  const double lw = l * l * (Q(3) + Q(6)) / (16.0 * n2);
  // For small phi this tends to l / 8 in compression, the cubic factor, and to -l / 8 in tension,
  // where 1 - cosh is negative; the tension branch therefore swaps the rotation difference.
  const double hv = (1.0 - c1) * l / (2.0 * phi1 * s1);
  const double hw = (1.0 - c2) * l / (2.0 * phi2 * s2);
  // Tends to -1/2 for small phi with either sign of force, which turns dm[5] without load into the
  // cubic 1.5 b - (D(6) + D(12)) / 4.
  const double rv = (phi1 - 2.0 * s1) / (phi1 * c1 - 2.0 * s1);
  const double rw = (phi2 - 2.0 * s2) / (phi2 * c2 - 2.0 * s2);
  dm[0] = (D(1) + D(7)) / 2.0;
  dm[3] = (D(4) + D(10)) / 4.0;
  if (compression) {
    dm[1] = (D(2) + D(8)) / 2.0 + ((D(6) - D(12)) + qv) * hv - lv;
    dm[2] = (D(3) + D(9)) / 2.0 + ((D(11) - D(5)) + qw) * hw - lw;
    dm[4] = gw / 24.0 + (gw / 12.0 + (D(11) + D(5)) / 2.0 + a) * rw - a;
    dm[5] = ((D(12) + D(6)) / 2.0 - b - gv / 12.0) * rv + b - gv / 24.0;
  } else {
    dm[1] = lv + (D(2) + D(8)) / 2.0 + ((D(12) - D(6)) + qv) * hv;
    dm[2] = lw + (D(3) + D(9)) / 2.0 + ((D(5) - D(11)) + qw) * hw;
    dm[4] = ((D(11) + D(5)) / 2.0 + a - gw / 12.0) * rw - a - gw / 24.0;
    dm[5] = gv / 24.0 + (gv / 12.0 + (D(12) + D(6)) / 2.0 - b) * rv + b;
  }
  midspan_forces(d, f, q, l, dm[1], dm[2], sm);
}

void TRFVEC(const double* t, const double* x, double* y) {
  for (int h = 0; h < 6; h += 3) {
    // Each triple is read in full before y is written, which is what lets x and y share storage.
    const double x1 = x[h], x2 = x[h + 1], x3 = x[h + 2];
    for (int i = 0; i < 3; ++i) y[h + i] = t[i] * x1 + t[i + 3] * x2 + t[i + 6] * x3;
  }
}

}  // namespace zanto
