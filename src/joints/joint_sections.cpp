// Yield function of the joint beam element and the user interaction
// function of the joints.
#include "joints/joint_sections.h"

#include <algorithm>
#include <cmath>

#include "base/error_reporter.h"
#include "base/views.h"
#include "platform/units.h"

namespace zanto {

namespace {

inline double word(const double* rec, int k) { return rec[k - 1]; }

constexpr double kHalfPi = 1.5707963705062866;  // pi/2 in single precision
// It is compared with squared ratios, so a ratio below about 3e-18 counts as zero.
constexpr double kTiny = 1.0000000180025095e-35;

void jntsec_error(int lpu, std::string_view detail) {
  write_error_in(lpu, "JNTSEC", {.indent = 2, .empty_line_before = true});
  unit_write_line(lpu, "");
  unit_write_line(lpu, "");
  unit_write_line(lpu, detail);
}

int component_of(std::string_view name) {
  static constexpr std::string_view kNames[6] = {"Fx", "Fy", "Fz", "Mx", "My", "Mz"};
  for (int i = 0; i < 6; ++i)
    if (name == kNames[i]) return i + 1;
  return 0;
}

// Axial and bending gradient terms shared by the rules without user
// exponents.
void bending_gradient(double my, double mz, double mycap, double mzcap, double* g) {
  // Differentiates sqrt(my^2 + mz^2) by each moment. Ratios 0.3 and 0.4 give m = 0.5 and slopes
  // 0.6 / mycap and 0.8 / mzcap. The zero tests also avoid 0 / 0 when both moments vanish.
  const double m = std::sqrt(my * my + mz * mz);
  g[4] = (my * my < kTiny) ? 0.0 : my / (mycap * m);
  g[5] = (mz * mz < kTiny) ? 0.0 : mz / (mzcap * m);
}

}  // namespace

void JNTSEC(int lpu, int iflag, const double* s, const double* p, const double* m, double& f,
            double* g) {
  f = 0.0;
  if (iflag == -1) return;
  const bool gradient = iflag != 0;
  const double fy = m[5];
  const double ncap = word(p, 1) * fy;
  const double mycap = word(p, 5) * fy;
  const double mzcap = word(p, 6) * fy;
  // Dividing by the square root of 3 turns the yield stress into the von Mises shear yield stress.
  const double tcap = fy / sp(1.7320508) * word(p, 9);
  const int code = nint(word(p, 15));
  const bool user = code == -3;
  // Every code other than -1, -2 and -3 takes the form with torsion.
  const bool torsion = code != -1 && code != -2 && !user;
  // A joint record that was never filled has no capacities to divide by.
  if (!(ncap > 0.0) || !(mycap > 0.0) || !(mzcap > 0.0) ||
      ((user || torsion) && !(std::fabs(tcap) > 0.0))) {
    jntsec_error(lpu, "   Joint capacity value(s) not set ");
    return;
  }
  const double n = s[0] / ncap;
  const double my = s[4] / mycap;
  const double mz = s[5] / mzcap;
  double t = s[3] / tcap;
  // The limit keeps the sign of t and holds sqrt(1 - t^2) at about 0.14 or more, so the divisions
  // by it below stay finite.
  if (std::fabs(t) > sp(0.99)) t = sp(0.99) * t / std::fabs(t);

  if (user) {
    double alpha[5];
    std::copy(p + 15, p + 20, alpha);
    // JNTGAM would quietly drop a term whose exponent is near zero; here such a record is reported
    // instead.
    for (double a : alpha) {
      if (std::fabs(a) < 1e-20) {
        jntsec_error(lpu, "   Alpha value(s) close to ZERO ");
        return;
      }
    }
    // The user rule takes torsion relative to the full yield stress, without the root of 3, and
    // uses the unlimited ratio. The shear capacities can stay zero because no shear derivative is
    // requested.
    const double cap[6] = {ncap, 0.0, 0.0, word(p, 9) * fy, mycap, mzcap};
    const double x[6] = {n, 0.0, 0.0, s[3] / (word(p, 9) * fy), my, mz};
    int err = 0;
    f = JNTGAM(x, alpha, lpu, err);
    if (!gradient) return;
    // The gradient is collected apart so that a failing component leaves g as it was.
    double gg[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    gg[0] = JNDGAM("Fx", x, alpha, cap, lpu, err);
    gg[3] = JNDGAM("Mx", x, alpha, cap, lpu, err);
    gg[4] = JNDGAM("My", x, alpha, cap, lpu, err);
    gg[5] = JNDGAM("Mz", x, alpha, cap, lpu, err);
    if (err != 0) {
      jntsec_error(lpu, "   Error return from *JNDGAM*  ");
      return;
    }
    std::copy(gg, gg + 6, g);
    return;
  }

  const double mm = std::sqrt(my * my + mz * mz);
  if (!torsion) {
    // F is zero on the yield surface: at n = 0.5 the cosine is 0.707, so a combined moment ratio
    // of 0.707 just reaches it.
    f = mm - std::cos(kHalfPi * n);
    if (!gradient) return;
    g[0] = (kHalfPi / ncap) * std::sin(kHalfPi * n);
    g[1] = g[2] = g[3] = 0.0;
    bending_gradient(my, mz, mycap, mzcap, g);
    return;
  }
  const double c = std::sqrt(1.0 - t * t);
  const double u = kHalfPi * n;
  // Torsion shrinks both the moment and the axial range by c. With t = 0.6 and n = 0.4, c is 0.8
  // and the moment limit 0.8 * cos(0.785) = 0.566.
  f = mm - c * std::cos(u / c);
  if (!gradient) return;
  g[0] = (kHalfPi / ncap) * std::sin(u / c);
  g[1] = g[2] = 0.0;
  // This is the chain rule through c, which occurs both as a factor and inside the cosine.
  g[3] = (t * t < kTiny) ? 0.0
                         : (s[3] / (tcap * tcap)) *
                               (std::cos(u / c) / c + u * std::sin(u / c) / (1.0 - t * t));
  bending_gradient(my, mz, mycap, mzcap, g);
}

double JNTGAM(const double* x, const double* alpha, int /*lpu*/, int& ierr) {
  double a[5];
  std::copy(alpha, alpha + 5, a);
  double b1 = std::fabs(x[0]);
  double b4 = std::fabs(x[3]);
  double b5 = std::fabs(x[4]);
  double b6 = std::fabs(x[5]);
  const double cut = sp(1e-20);
  // A near-zero exponent switches its term off: base 0 with exponent 1 adds nothing, whereas a
  // power of zero would add 1.
  if (std::fabs(a[0]) < cut) a[0] = 1.0, b1 = 0.0;
  if (std::fabs(a[1]) < cut) a[1] = 1.0, b4 = 0.0;
  if (std::fabs(a[2]) < cut) a[2] = 1.0, b5 = 0.0;
  if (std::fabs(a[3]) < cut) a[3] = 1.0, b6 = 0.0;
  if (std::fabs(a[4]) < cut) a[4] = 1.0;
  if (b1 > 5.0 || b4 > 5.0 || b5 > 5.0) {
    ierr = -1;
    return 0.0;
  }
  // With exponents 1, 2, 2, 2 and 0.5, the ratios x1 = 0.5, x5 = 0.3 and x6 = 0.4 give 0.5 + 0.5 -
  // 1 = 0, a point on the surface.
  return std::pow(b1, a[0]) +
         std::pow(std::pow(b4, a[1]) + std::pow(b5, a[2]) + std::pow(b6, a[3]), a[4]) - 1.0;
}

double JNDGAM(std::string_view name, const double* x, const double* alpha, const double* cap,
              int lpu, int& ierr) {
  const int i = component_of(name);
  if (i == 0) {
    ierr = -1;
    return 0.0;
  }
  const double xi = x[i - 1];
  const double c = cap[i - 1];
  double xp[6];
  std::copy(x, x + 6, xp);
  int err = 0;
  double result = 0.0;
  // The absolute values in JNTGAM can leave a kink at zero, so the forward and backward slopes are
  // averaged; at exactly zero they cancel.
  if (std::fabs(xi) < 0.001) {
    const double f0 = JNTGAM(x, alpha, lpu, err);
    xp[i - 1] = xi + 0.01;
    const double fp = JNTGAM(xp, alpha, lpu, err);
    xp[i - 1] = xi - 0.01;
    const double fm = JNTGAM(xp, alpha, lpu, err);
    result = 0.5 * ((fp - f0) / (0.01 * c) + (fm - f0) / (-0.01 * c));
  } else {
    // Small ratios step away from zero so as not to cross the kink, and large ones step back
    // towards it so as not to pass the limit of 5: 0.005 goes to 0.015, 0.9 to 0.89.
    const double h = ((xi >= 0.001 && xi <= 0.5) || xi <= -0.5) ? 0.01 : -0.01;
    xp[i - 1] = xi + h;
    const double f0 = JNTGAM(x, alpha, lpu, err);
    const double f1 = JNTGAM(xp, alpha, lpu, err);
    // Dividing by the capacity as well turns the slope per ratio into a slope per force.
    result = (f1 - f0) / (h * c);
  }
  if (err != 0) {
    ierr = -1;
    return 0.0;
  }
  return result;
}

}  // namespace zanto
