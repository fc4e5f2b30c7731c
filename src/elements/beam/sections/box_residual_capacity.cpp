// Residual capacity of box sections versus plastic rotation: the plastic
// work of the folding mechanism, the residual axial capacity of the folded
// section and the per-element record of linear declines.
#include "elements/beam/sections/box_residual_capacity.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/error_reporter.h"
#include "base/views.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// The error line of RSNCAP: "**** ERROR IN RSNCAP: <reason>".
constexpr ErrorInLayout kRsncapError{.stars = 4, .closing = 0};

// Geometry of the folding wall at rotation theta (A flange width, B web
// height).
struct FoldGeometry {
  double r, s, c, tau, a, beta, w, p, q, u, phi;
};

FoldGeometry fold_geometry(double a_width, double b_height, double theta) {
  FoldGeometry g{};
  g.r = 0.5 * std::min(a_width, b_height);
  g.s = std::sin(0.5 * theta);
  g.c = std::cos(0.5 * theta);
  g.tau = std::tan(0.5 * theta);
  g.a = g.s * b_height;
  g.beta = 2.0 * std::asin(1.0 - g.a / g.r);
  g.w = std::sqrt((2.0 * g.r - g.a) * g.a);
  g.p = b_height * g.c - g.w;
  g.q = g.w * g.c + g.s * g.s * b_height - g.s * g.r;
  g.u = (g.r * g.tau + g.p) / (g.tau * g.tau + 1.0);
  const double dx = g.r - g.u * g.tau;
  const double dy = g.u - g.p;
  g.phi = std::atan(g.q / std::sqrt(dx * dx + dy * dy));
  return g;
}

// Axial capacity of the folded section at theta and its middle (folded
// flange) term.
struct FoldedCapacity {
  double v, middle;
};

FoldedCapacity folded_capacity(double a, double b, double tt, double tb, double tw,
                               double theta) {
  const FoldGeometry g = fold_geometry(a, b, theta);
  const double middle = 0.5 * tt * tt * a / (g.r * std::cos(0.5 * (g.beta + theta)));
  return {tb * a + middle + 2.0 * tw * b * std::cos(g.phi), middle};
}

void labelled(int lpu, std::string_view label, double value) {
  unit_write_line(lpu, Edit(" ").a(label).e(value, 14, 6).str());
}

void rsncap_input_print(int lpu, std::string_view error, double a, double b, double tt,
                        double tb, double tw) {
  unit_write_line(lpu, error);
  unit_write_line(lpu, " ***** PRINT AV INPUT TIL RSNCAP *****");
  labelled(lpu, "A =", a);
  labelled(lpu, "B =", b);
  labelled(lpu, "TT=", tt);
  labelled(lpu, "TB=", tb);
  labelled(lpu, "TW=", tw);
}

// Section modulus at zero rotation of one bending direction: the plastic
// modulus when the compressed walls (width wc, thickness tc) do not buckle
// before yield, else the modulus with their effective width. wo: width of
// the other wall pair.
double modulus_at_zero(double wplastic, double wc, double wo, double tc, double emod,
                       double fy) {
  const double sigma = sp(0.9) * emod * (sp(5.23) + sp(0.16) * wc / wo) * (tc / wc) * (tc / wc);
  if (sigma >= fy) return wplastic;
  const double be = (sp(0.7) * sigma / fy + sp(0.37)) * wc;
  return tc * (2.0 * wc + wo + (3.0 * wc / wo + 2.0) * be) / (3.0 * (wc + wo)) * wo * wo;
}

// Effective width of a wall of width wc and thickness tc under axial load.
double axial_effective_width(double wc, double tc, double emod, double fy) {
  const double sigma = sp(4.71) * emod * (tc / wc) * (tc / wc);
  if (sigma >= fy) return wc;
  return (sp(0.7) * sigma / fy + sp(0.37)) * wc;
}

// Linear decline of the bending capacity of one direction: tabulates the
// mechanism work over 0..alpha in 100 steps and fits the slope up to the
// rotation where the secant of the drop stops growing. Writes the three
// words; false after a failing mechanism evaluation.
bool bending_decline(int lpu, double w0, double a, double b, double tf, double tw, double alpha,
                     double* words, int& ierr) {
  std::array<double, 101> t{};
  const double delta = alpha / 100.0;
  for (int k = 0; k <= 100; ++k) {
    int status = 0;
    RSECOL(lpu, a, b, tf, tf, tw, k * delta, t[k], status);
    if (status < 0) {
      ierr = -1;
      return false;
    }
  }
  auto g = [&](int k) {
    const double slope = (t[k + 1] - t[k - 1]) / (2.0 * delta);
    return (w0 - slope) / (k * delta);
  };
  int index = 98;
  for (int j = 2; j <= 99; ++j) {
    if (g(j) < g(j - 1)) {
      index = j - 1;
      break;
    }
  }
  words[0] = w0;
  words[1] = -g(index);
  words[2] = index * delta;
  return true;
}

}  // namespace

void RSECOL(int lpu, double a, double b, double tt, double tb, double tw, double teta, double& w,
            int& ierr) {
  const double pi = sp(3.14159265358979);
  if (!(0.5 * std::min(a, b) >= sp(1.0e-20))) {
    unit_write_line(lpu, error_in_line("RSECOL", "ILLEGAL GEOMETRY", {.closing = 0}));
    ierr = -1;
    return;
  }
  const FoldGeometry g = fold_geometry(a, b, teta);
  const double kt = tt * tt / 4.0;
  const double kb = tb * tb / 4.0;
  const double kw = tw * tw / 4.0;
  const double lambda = (sp(0.07) - teta / 70.0) * g.r;
  const double r = g.r, p = g.p, q = g.q;

  double sum = (pi - teta - g.beta) * kt * a + (pi - g.beta) * kt * a;
  sum += (pi - g.beta) * q * 2.0 * kw;
  if (teta > 0.0) sum += 2.0 * kw * r * pi;
  sum += 4.0 * kw * q * r / lambda;
  sum += 4.0 * kw * b * g.phi;
  sum += 8.0 * kw * q * std::sqrt(q * q + p * p + r * r) / (3.0 * lambda);
  sum += kb * a * (4.0 * r * std::atan(q / p) / a + teta);
  w = sum;
}

void RSNCAP(int lpu, double a, double b, double tt, double tb, double tw, const double* fac,
            double& teta, int im, double& rncap, double& drncap, double& ecc, int& ierr) {
  const auto FAC = v1(fac);
  const double small = sp(1.0e-6);
  if (std::fabs(teta) < small) teta = 0.0;

  if (teta <= 0.0) {
    rncap = FAC(1);
    drncap = FAC(2);
    if (teta < 0.0) {
      ierr = -1;
      rsncap_input_print(lpu, error_in_line("RSNCAP", "ILLEGAL PLASTIC ROTATION", kRsncapError),
                         a, b, tt, tb, tw);
      unit_write_line(
          lpu, Edit(" ").a("FAC=").e(FAC(1), 14, 6).e(FAC(2), 14, 6).e(FAC(3), 14, 6).str());
      labelled(lpu, "TETA=", teta);
      unit_write_line(lpu, Edit(" ").a("IM=").i(im, 6).str());
      labelled(lpu, "RNCAP=", rncap);
      labelled(lpu, "DRNCAP=", drncap);
      labelled(lpu, "ECC   =", ecc);
      unit_write_line(lpu, Edit(" ").a("IERR=").i(ierr, 6).str());
    }
    return;
  }

  const double r = 0.5 * std::min(a, b);
  if (!(r >= small)) {
    ierr = -1;
    rsncap_input_print(lpu, error_in_line("RSNCAP", "ILLEGAL BOX GEOMETRY", kRsncapError), a, b, tt,
                       tb, tw);
    return;
  }
  const double theta_max = 2.0 * std::asin((r - 0.5 * tw) / a);

  if (teta < FAC(3)) {
    rncap = FAC(1) + FAC(2) * teta;
    if (im == 1) drncap = FAC(2);
    return;
  }

  const double theta_e = std::min(teta, theta_max);
  const double h = small * theta_max;
  const FoldedCapacity at = folded_capacity(a, b, tt, tb, tw, theta_e);
  rncap = at.v;
  double middle = at.middle;
  if (im != 0) {
    const FoldedCapacity below = folded_capacity(a, b, tt, tb, tw, theta_e - h);
    const FoldedCapacity above = folded_capacity(a, b, tt, tb, tw, theta_e + h);
    middle = above.middle;
    drncap = teta >= theta_max ? 0.0 : (above.v - below.v) / (2.0 * h);
  }
  ecc = (middle - tb * a) * a / (2.0 * at.v);
}

void RSCINI(int lpu, const double* geo, const double* mat, double* rscpar, int& ierr) {
  const auto G = v1(geo);
  const auto M = v1(mat);
  const auto W = v1(rscpar);
  for (int i = 1; i <= 12; ++i) W(i) = 0.0;

  const double emod = M(1);
  const double fy = M(3);
  // Widths, modulus and yield stress are divisors below: refuse a record
  // that was never set up.
  if (!(G(10) > 0.0) || !(G(11) > 0.0) || !(emod > 0.0) || !(fy > 0.0)) {
    unit_write_line(lpu,
                    error_in_line("RSCINI", "BOX GEOMETRY OR MATERIAL NOT SET", {.closing = 0}));
    ierr = -1;
    return;
  }

  const double m = 0.5 * std::min(G(10), G(11));
  const double alpha1 = 2.0 * std::asin((m - 0.5 * G(13)) / G(11));
  const double alpha2 = 2.0 * std::asin((m - 0.5 * G(12)) / G(10));
  if (alpha1 < 1.0e-20 || alpha2 < 1.0e-20) {
    W(1) = -1.0;
    return;
  }

  // Bending about the first direction compresses the walls of width G10.
  const double w1 = modulus_at_zero(G(5), G(10), G(11), G(13), emod, fy);
  if (!bending_decline(lpu, w1, G(10), G(11), G(13), G(12), alpha1, &W(1), ierr)) return;
  const double w2 = modulus_at_zero(G(6), G(11), G(10), G(12), emod, fy);
  if (!bending_decline(lpu, w2, G(11), G(10), G(12), G(13), alpha2, &W(4), ierr)) return;

  const double be1 = axial_effective_width(G(10), G(13), emod, fy);
  const double be2 = axial_effective_width(G(11), G(12), emod, fy);
  const double aeff = 2.0 * (be1 * G(13) + be2 * G(12));
  W(7) = aeff;
  W(10) = aeff;

  double rncap = 0.0, drncap = 0.0, ecc = 0.0;
  int status = 0;
  double teta = alpha1;
  RSNCAP(lpu, be1, be2, G(13), G(13), G(12), &W(7), teta, 0, rncap, drncap, ecc, status);
  if (status < 0) {
    ierr = -1;
    return;
  }
  W(8) = -(aeff - rncap) / alpha1;
  W(9) = teta;

  teta = alpha2;
  RSNCAP(lpu, be2, be1, G(12), G(12), G(13), &W(10), teta, 0, rncap, drncap, ecc, status);
  if (status < 0) {
    ierr = -1;
    return;
  }
  W(11) = -(aeff - rncap) / alpha2;
  W(12) = teta;
}

}  // namespace zanto
