// Fluid level of partly filled cylinders and the internal fluid pressure on
// a member surface.
#include "loads/hydro/cylinder_fill.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "numerics/number_utilities.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Finds how high a fluid stands in a tilted cylinder filled to a given ratio, and adds that
// fluid's pressure at nodes of the member surface. Cyl_FluidPres asks Cyl_FillLevel for the level,
// which treats upright and horizontal cylinders apart and sends the rest to a short or a long
// family, by whether the fluid surface can cross the full diameter within the length. Both
// families split into a wedge of fluid at the lower end, a middle regime and an empty wedge at the
// upper end. Levels are vertical heights above the cylinder's lowest point.
constexpr double kFillPi = 3.141593;
constexpr double kFillVertical = 1.57096;       // a right angle as the level search takes it
constexpr double kFillUpper = 1.57095999;       // steepest inclination of the inclined regimes
constexpr double kFillLower = 1e-8;             // flattest inclination of the inclined regimes
constexpr double kFillTol = 0.0008;             // relative tolerance of the inclined regimes
constexpr int kFillSliceNp = 50;                // points of the volume integrations
// The step searches halve their step until the volume matches; the step
// has vanished long before this many trials.
constexpr int kFillMaxTrials = 2000;

bool fill_same(double a, double b, double tol) { return RELEQU(a, b, tol) == 1; }

bool fill_angle_ok(double theta) { return theta >= kFillLower && theta <= kFillUpper; }

// The give-up report of the long-cylinder searches, on the terminal.
void fill_give_up(std::string_view head, std::string_view loops, double want, double got,
                  double x, double xlim, double dx) {
  unit_write_line(kUnitTerminalOut, head);
  unit_write_line(kUnitTerminalOut, loops);
  const std::pair<std::string_view, double> lines[] = {
      {" Correct  Volum  :", want}, {" Iterated Volum  :", got}, {" Tolerence       :", kFillTol},
      {" Actual x-value  :", x},    {" Limit  x-value  :", xlim}, {" Current dx      :", dx}};
  for (const auto& [text, value] : lines)
    unit_write_line(kUnitTerminalOut, std::string(text) + edit_e(value, 14, 6));
}

// Volume of the wedge at the lower end of fill height x at the cap.
double fill_wedge_volume(double x, double D, double theta, int lpu, int& ierr) {
  return Cyl_SliceVol(x, 0.0, x / std::tan(theta), D, kFillSliceNp, lpu, ierr);
}

}  // namespace

double Seg_AreaUnit(double h) {
  constexpr double kFull = 0.7853975;
  if (h <= 0.0) return 0.0;
  if (h >= 1.0) return kFull;
  const double c = std::fabs(h - 0.5);
  // c is the distance of the chord from the centre, so S is the smaller of the two segments; a
  // height of 0.25 gives 0.1535, and 0.75 gives the full area less that.
  const double S = 0.25 * std::acos(2.0 * c) - c * std::sqrt(0.25 - c * c);
  return h < 0.5 ? S : kFull - S;
}

double Cyl_SliceVol(double h1, double h2, double len, double D, int np, int, int&) {
  const int n = np < 1 ? 99 : np - 1;
  if (n < 1) return 0.0;
  const double top = std::min(std::max(h1, h2) / D, 1.0);
  const double bottom = std::max(std::min(h1, h2) / D, 0.0);
  double sum = 0.0;
  double prev = Seg_AreaUnit(top);
  for (int i = 1; i <= n; ++i) {
    const double a = Seg_AreaUnit(top + (bottom - top) * i / n);
    sum += 0.5 * (prev + a);
    prev = a;
  }
  // The areas belong to a circle of diameter 1, so the net factor of D squared brings them to
  // size.
  return sum * len / n / D * D * D * D;
}

double Cyl_FillHor(double D, double f, int, int&) {
  if (f < 1e-6) return 0.0;
  if (f > 1.0 - 1e-6) return D;
  const double target = f * kFillPi * 0.25;
  double h = 0.0, step = 0.10000000149011612;
  // The height grows while the area is too small, and the step halves on an overshoot. For f =
  // 0.25 the heights 0.1 and 0.2 are kept, 0.3 overshoots, 0.25 is kept, and the search closes in
  // on 0.298 D.
  for (int trial = 0; trial < kFillMaxTrials; ++trial) {
    const double a = Seg_AreaUnit(h + step);
    if (fill_same(a, target, 1e-6)) return (h + step) * D;
    if (a < target) {
      h += step;
    } else {
      step *= 0.5;
    }
  }
  return h * D;
}

double Cyl_WedgeLow(double D, double L, double theta, double f, int lpu, int& ierr) {
  // E is the fill ratio at which the surface just reaches the top of the lower cap: D = 1 and L =
  // 10 at 45 degrees give 0.05. Above it the fluid is no longer a plain wedge.
  const double E = D / (2.0 * L * std::tan(theta));
  if (!fill_angle_ok(theta) || f > E) {
    ierr = -1;
    return 0.0;
  }
  const double target = f * kFillPi * D * D * L / 4.0;
  double x = 0.0, step = 0.2 * D;
  for (int trial = 0; trial < kFillMaxTrials; ++trial) {
    int st = 0;
    const double v = fill_wedge_volume(x + step, D, theta, lpu, st);
    if (fill_same(v, target, kFillTol)) {
      x += step;
      break;
    }
    if (v < target) {
      x += step;
    } else {
      step *= 0.5;
    }
  }
  // x is measured square to the axis, and sin / tan = cos turns it into a vertical height.
  return std::sin(theta) * x / std::tan(theta);
}

double Cyl_FillMid(double D, double L, double theta, double f, int, int& ierr) {
  const double E = D / (2.0 * L * std::tan(theta));
  if (!fill_angle_ok(theta) || f < E) {
    ierr = -1;
    return 0.0;
  }
  // Beyond E the surface keeps its shape and slides along the axis. With D = 1, L = 10, 45 degrees
  // and f = 0.5 it slides 4.5, giving 0.707 + 3.182 = 3.889, half the total height.
  return D * std::cos(theta) + (f - E) * L * std::sin(theta);
}

double Cyl_WedgeTop(double D, double L, double theta, double f, int lpu, int& ierr) {
  const double E = D / (2.0 * L * std::tan(theta));
  if (!fill_angle_ok(theta) || f < 1.0 - E) {
    ierr = -1;
    return 0.0;
  }
  const double e = 1.0 - f;
  const double top = D * std::cos(theta) + L * std::sin(theta);
  if (e < kFillTol) return top;
  // By symmetry the empty part is a lower wedge turned over, so its height is taken off the top.
  return top - Cyl_WedgeLow(D, L, theta, e, lpu, ierr);
}

double Cyl_FillShort(double D, double L, double theta, double f, int lpu, int& ierr) {
  const double H = L * std::sin(theta) + D * std::cos(theta);
  if (fill_same(theta, kFillVertical, kFillTol)) return f * L;
  if (theta < kFillTol) return Cyl_FillHor(D, f, lpu, ierr);
  if (f < kFillTol) return 0.0;
  if (f > 1.0 - kFillTol) return H;
  const double E = D / (2.0 * L * std::tan(theta));
  // On the two borders between regimes the level is known in closed form, which spares the
  // searches a target at the very edge of their range.
  if (fill_same(f, E, kFillTol)) return D * std::cos(theta);
  if (fill_same(f, 1.0 - E, kFillTol)) return L * std::sin(theta);
  if (f < E) return Cyl_WedgeLow(D, L, theta, f, lpu, ierr);
  if (f < 1.0 - E) return Cyl_FillMid(D, L, theta, f, lpu, ierr);
  return Cyl_WedgeTop(D, L, theta, f, lpu, ierr);
}

double Cyl_Fill02a(double D, double L, double theta, double Vt, int lpu, int& ierr) {
  const double xlim = L * std::tan(theta);
  int st = 0;
  // V1 is the volume when the surface runs from height xlim at the lower cap to the lowest point
  // of the upper cap; more fluid than that wets the upper cap and belongs to Cyl_Fill02b.
  const double V1 = Cyl_SliceVol(xlim, 0.0, L, D, kFillSliceNp, lpu, st);
  if (!fill_angle_ok(theta) || V1 < Vt) {
    ierr = -1;
    return 0.0;
  }
  // The fill height at the lower end lies between 0 and xlim = L tan(theta);
  // a first step of a tenth of that range (not of the member length, which
  // for a long member overshoots xlim at once and soon exhausts the limit
  // hits with the level far short of the volume).
  double x = 0.0, step = 0.1 * xlim, v = 0.0;
  int hits = 0;
  for (int trial = 0; trial < kFillMaxTrials; ++trial) {
    double xt = x + step;
    if (xt > xlim) {
      // An overshoot is pulled back just inside the limit. The sixth one ends the search, and the
      // last height kept is used with ierr untouched.
      xt = xlim * (1.0 - kFillTol);
      ++hits;
      if (hits > 5) {
        fill_give_up(" Cyl_Fill02a. (Vol V1)", " More than 5 loops. gives up ...", Vt, v, x,
                     xlim, step);
        break;
      }
    }
    v = fill_wedge_volume(xt, D, theta, lpu, st);
    if (fill_same(v, Vt, kFillTol)) {
      x = xt;
      break;
    }
    if (v < Vt) {
      x = xt;
    } else {
      step *= 0.5;
    }
  }
  return std::sin(theta) * x / std::tan(theta);
}

double Cyl_Fill02b(double D, double L, double theta, double Vt, int lpu, int& ierr) {
  const double xlim = L * std::tan(theta);
  const double V = kFillPi * D * D * L / 4.0;
  int st = 0;
  const double V1 = Cyl_SliceVol(xlim, 0.0, L, D, kFillSliceNp, lpu, st);
  if (!fill_angle_ok(theta) || Vt > V - V1) {
    ierr = -1;
    return 0.0;
  }
  double x = xlim, step = 0.1 * D, v = 0.0;
  int hits = 0;
  for (int trial = 0; trial < kFillMaxTrials; ++trial) {
    double xt = std::max(x + step, xlim);
    if (xt > D) {
      xt = D * (1.0 - kFillTol);
      ++hits;
      if (hits > 1) {
        fill_give_up(" Cyl_Fill02b. (Vol V2)", " More than 1 loops. gives up ...", Vt, v, x,
                     xlim, step);
        break;
      }
    }
    const double lambda = xt / std::tan(theta);
    // The surface meets both caps here. Its height at the upper one reduces to xt - L tan(theta):
    // xt = 0.8, L = 2 and a tangent of 0.3 give 0.2.
    v = Cyl_SliceVol(xt, xt * (lambda - L) / lambda, L, D, kFillSliceNp, lpu, st);
    if (fill_same(v, Vt, kFillTol)) {
      x = xt;
      break;
    }
    if (v < Vt) {
      x = xt;
    } else {
      step *= 0.5;
    }
  }
  return std::sin(theta) * x / std::tan(theta);
}

double Cyl_Fill02c(double D, double L, double theta, double Vt, int lpu, int& ierr) {
  const double V = kFillPi * D * D * L / 4.0;
  int st = 0;
  const double V1 = Cyl_SliceVol(L * std::tan(theta), 0.0, L, D, kFillSliceNp, lpu, st);
  if (!fill_angle_ok(theta) || Vt < V - V1) {
    ierr = -1;
    return 0.0;
  }
  const double top = D * std::cos(theta) + L * std::sin(theta);
  const double Ve = V - Vt;
  if (Ve < kFillTol) return top;
  return top - Cyl_Fill02a(D, L, theta, Ve, lpu, ierr);
}

double Cyl_FillLong(double D, double L, double theta, double f, int lpu, int& ierr) {
  const double H = L * std::sin(theta) + D * std::cos(theta);
  if (fill_same(theta, kFillVertical, kFillTol)) return f * L;
  if (std::fabs(theta) < 1e-99) return Cyl_FillHor(D, f, lpu, ierr);
  if (f < kFillTol) return 0.0;
  if (f > 1.0 - kFillTol) return H;
  const double V = kFillPi * D * D * L / 4.0;
  const double Vt = f * V;
  int st = 0;
  const double V1 = Cyl_SliceVol(L * std::tan(theta), 0.0, L, D, kFillSliceNp, lpu, st);
  // V1 + Vm equals V - V1, the volume at which the surface reaches the top of the lower cap and
  // the level is D cos(theta).
  const double Vm = V - 2.0 * V1;
  if (fill_same(Vt, V1, kFillTol)) return L * std::sin(theta);
  if (fill_same(Vt, V1 + Vm, kFillTol)) return D * std::cos(theta);
  if (Vt < V1) return Cyl_Fill02a(D, L, theta, Vt, lpu, ierr);
  if (Vt < V1 + Vm) return Cyl_Fill02b(D, L, theta, Vt, lpu, ierr);
  return Cyl_Fill02c(D, L, theta, Vt, lpu, ierr);
}

double Cyl_FillLevel(double D, double L, double theta, double f, int lpu, int& ierr) {
  // Folds any inclination into 0 to 90 degrees, so -30 and 150 degrees both count as 30. The
  // horizontal case must leave before the division by tan(th) below.
  const double th = std::asin(std::fabs(std::sin(theta)));
  f = std::clamp(f, 0.0, 1.0);
  if (fill_same(th, kFillVertical, 0.001)) return f * L;
  if (std::fabs(th) < 1e-99) return Cyl_FillHor(D, f, lpu, ierr);
  if (D / std::tan(th) <= L) return Cyl_FillShort(D, L, th, f, lpu, ierr);
  return Cyl_FillLong(D, L, th, f, lpu, ierr);
}

void Cyl_FluidPres(const double* X, double D, double t, double f, double rho, double g,
                   int nnode, const double* xyz, double* p, double sign, int lpu, int& ierr) {
  if (f < 1e-6 || nnode < 1) return;
  // Ratio of the bore to the outer cross-section, 0.81 for D = 1 and t = 0.05; a negative sign
  // turns the pressure round.
  double ratio = ((D - 2.0 * t) / D) * ((D - 2.0 * t) / D);
  if (sign < 0.0) ratio = -ratio;
  double zmin = xyz[2], zmax = xyz[2];
  for (int n = 1; n < nnode; ++n) {
    zmin = std::min(zmin, xyz[3 * n + 2]);
    zmax = std::max(zmax, xyz[3 * n + 2]);
  }
  const double dx = X[3] - X[0], dy = X[4] - X[1], dz = X[5] - X[2];
  const double L = std::sqrt(dx * dx + dy * dy + dz * dz);
  const double theta = std::asin(dz / L);
  const double zhi = std::max(X[2], X[5]), zlo = std::min(X[2], X[5]);
  const double reach = std::fabs(std::cos(theta) * D);
  if (zmax > reach + zhi + 0.0001) {
    unit_write_line(kUnitTerminalOut, "Z_CylTop .Gt. ZtopChk+Tol" + edit_e(zmax, 14, 6) +
                                          edit_e(reach + zhi, 14, 6));
    zmax = reach + zhi;
  }
  if (zmin < zlo - reach - 0.0001) {
    unit_write_line(kUnitTerminalOut, "Z_CylBot .Lt. ZbtmChk-Tol" + edit_e(zmin, 14, 6) +
                                          edit_e(zlo - reach, 14, 6));
    zmin = zlo - reach;
  }
  double level = zmax;
  // A practically full cylinder takes its highest node as the level; otherwise the fill height is
  // counted up from the lowest node.
  if (f <= 0.99999) {
    int st = 0;
    level = zmin + Cyl_FillLevel(D, L, theta, f, lpu, st);
    if (st != 0) {
      ierr = -1;
      return;
    }
  }
  for (int n = 0; n < nnode; ++n) {
    const double z = xyz[3 * n + 2];
    // The pressure is added to what p already holds, so p must be set beforehand; nodes at or
    // above the level are left alone.
    if (z < level) p[n] += ratio * rho * g * (level - z);
  }
}

}  // namespace zanto
