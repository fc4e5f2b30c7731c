#include "soil/curves/disc_soil_curves.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/views.h"
#include "platform/units.h"
#include "soil/curves/api93_curves.h"

namespace zanto {

namespace {

constexpr double kDiscPi = 3.1414999961853027;

bool disc_below_limit(double v) { return !(v >= sp(1e-6)); }

double disc_clamp(double v, double lo, double hi) { return std::min(std::max(v, lo), hi); }

// (e^x - 1) / (e^x + 1); beyond x = 40 the value is 1 to double precision.
double disc_tanh_half(double x) {
  if (x > 40.0) return 1.0;
  const double e = std::exp(x);
  return (e - 1.0) / (e + 1.0);
}

// The earth-pressure factor of the angles a (the larger) and b, in
// degrees: (1 + s) K' with upper, (1 - s) K' otherwise. Not a number when b
// exceeds a.
double disc_k1(double a, double b, bool upper) {
  const double ra = a * kDiscPi / 180.0;
  const double rb = b * kDiscPi / 180.0;
  const double ratio = std::cos(ra) / std::cos(rb);
  const double s = std::sqrt(1.0 - ratio * ratio);
  const double kp = 0.5 * std::sin(2.0 * rb) / std::sin(ra);
  return upper ? (1.0 + s) * kp : (1.0 - s) * kp;
}

// The limits and defaults applied on entry, in this order: the residual
// factor r, the limit of the tip pressure, OCR, w, m.
void disc_entry_limits(double* rec, bool sand) {
  auto r = v1(rec);
  r(19) = disc_clamp(r(19), sp(0.7), sp(0.9));
  if (r(20) < sp(1e-6)) {
    const double delta = r(4);
    r(20) = sand ? (sp(0.0163) * delta * delta - sp(0.2763) * delta + sp(2.1543)) * 1e6
                 : 9.0 * r(3);
  }
  const int ocr = sand ? 8 : 9;
  const int w = sand ? 6 : 7;
  const int m = sand ? 7 : 8;
  r(ocr) = disc_clamp(r(ocr), 1.0, 100.0);
  r(w) = disc_clamp(r(w), sp(0.75), 1.0);
  if (r(m) < sp(1e-6)) {
    if (r(ocr) < 2.0) {
      r(m) = sp(2.2);
    } else if (r(ocr) <= 10.0) {
      r(m) = 1.5;
    } else {
      r(m) = sp(1.1);
    }
  }
}

// The five points at 0.2 .. 1.0 of the reference displacement yref of the
// tanh curve of the peak p, rate ze and divisor 0.5 w M, followed by the
// given end points; written as a raw symmetric table.
void disc_table(double p, double yref, double ze, double divisor, const double* ends, int nends,
                int& npts, double* points) {
  static const double fractions[5] = {sp(0.2), sp(0.4), sp(0.6), sp(0.8), 1.0};
  double pts[2 * 7];
  for (int j = 0; j < 5; ++j) {
    const double y = fractions[j] * yref;
    pts[2 * j] = y;
    pts[2 * j + 1] = p * disc_tanh_half(ze * y) / divisor;
  }
  for (int e = 0; e < nends; ++e) {
    pts[10 + 2 * e] = ends[2 * e];
    pts[11 + 2 * e] = ends[2 * e + 1];
  }
  soil_raw_symmetric(pts, 5 + nends, false, points, npts);
}

bool disc_k1_fails(double k1, int lpu, int& ierr) {
  if (std::isfinite(k1)) return false;
  soil_write_ierr_error(lpu, "*** DISK CODE 98: PILE-SOIL FRICTION ANGLE ABOVE SOIL FRICTION ANGLE ");
  ierr = 1;
  return true;
}

}  // namespace

double soil_disc_np(double z, double d) {
  if (z <= 5.0 * d) return 4.5;
  if (z <= 8.0 * d) return 0.5 * (5.0 * (z + 10.0 * d) / (10.0 * d) + 4.0 * (7.0 * d + z) / (8.0 * d));
  return 9.0;
}

void DISK_ClAY(double* rec, const SoilLayerCurve& c, int& NPTS, double* POINTS, int& IERR) {
  disc_entry_limits(rec, false);
  auto r = v1(rec);
  const double cu = r(3), d = c.d, z = c.z, nu = r(6), w = r(7), m = r(8);
  const bool cyclic = !c.load.empty() && c.load[0] == 'C';
  const int ncyc = nint(r(15));
  const double v = cyclic && nint(r(16)) == 1 ? soil_degradation_factor(ncyc, r(18)) : 1.0;
  auto rate = [&](bool applies, bool& ok) {
    ok = true;
    return applies ? soil_rate_factor(r(12), r(13), r(14), c.lpu, ok) : 1.0;
  };
  const double sigma = c.gamavg * c.gwt + (z - c.gwt) * (c.gamavg - 9810.0);
  const std::string_view kind = c.ctype.substr(0, 3);
  bool ok = true;
  if (kind == "P-Y") {
    double p = soil_disc_np(z, d) * d * cu;
    if (disc_below_limit(p)) {
      soil_write_ierr_error(c.lpu, "*** DISK CODE 98: ERROR FROM PPEAK DATA ");
      IERR = 1;
      return;
    }
    const double u = rate(nint(r(10)) == 1 && cyclic, ok);
    if (!ok) {
      IERR = 1;
      return;
    }
    p = p * u * v;
    if (r(17) < sp(1e-6)) r(17) = 1000.0 * cu;
    const double g = r(17);
    const double k1 = disc_k1(r(4), r(5), r(9) > 10.0);
    if (disc_k1_fails(k1, c.lpu, IERR)) return;
    double y = sp(3.42) * m * d * k1 * p / (2.0 * w * g);
    const double c0 = 0.19999998807907104;
    double g1 = 1.0;
    if (y < c0 * d) {
      g1 = c0 * d / y;
      y = c0 * d;
    }
    double zr = 2.0 * w * g / (sp(0.9) * m * d * k1 * p);
    double g2 = 1.0;
    if (zr > sp(3.8) / y) {
      g2 = (sp(3.8) / y) / zr;
      zr = sp(3.8) / y;
    }
    const double mm = disc_clamp(m + sp(0.3), 2.0, 3.5);
    const double p5 = p * k1 * disc_tanh_half(zr * g1 * g2 * y) / (0.5 * w * mm);
    const double ends[2] = {10.0 * d, p5};
    disc_table(p * k1, y, zr * g1 * g2, 0.5 * w * mm, ends, 1, NPTS, POINTS);
  } else if (kind == "T-Z") {
    const double k1 = disc_k1(r(4), r(5), cu / sigma >= 1.0);
    if (disc_k1_fails(k1, c.lpu, IERR)) return;
    const double f = k1 * cu;
    if (r(17) < sp(1e-6)) r(17) = 1000.0 * cu / (2.0 * (nu + 1.0));
    const double g = r(17);
    double zm = sp(0.9) * sp(0.98) * m * d * f / (w * g);
    double g0 = 1.0;
    if (zm < sp(0.01) * d) {
      g0 = sp(0.01) * d / zm;
      zm = sp(0.01) * d;
    }
    const double u = rate(nint(r(10)) == 1 && cyclic, ok);
    if (!ok) {
      IERR = 1;
      return;
    }
    const double t = f * u * v * kDiscPi * d;
    if (disc_below_limit(t)) {
      soil_write_ierr_error(c.lpu, "*** DISK CODE 98: ERROR IN SKIN FRICTION DATA");
      IERR = 1;
      return;
    }
    const double zr = sp(3.8) * w * g / (sp(0.882) * m * d * t);
    const double g2 = zr > sp(3.8) / zm ? zr / (sp(3.8) / zm) : 1.0;
    const double ze = zr * g0 * g2;
    const double mm = disc_clamp(m + 1.0, 2.0, 3.5);
    const double t5 = t * disc_tanh_half(ze * zm) / (0.5 * w * mm);
    const double ends[4] = {2.0 * zm, r(19) * t5, 10.0 * d, r(19) * t5};
    disc_table(t, zm, ze, 0.5 * w * mm, ends, 2, NPTS, POINTS);
  } else if (kind == "Q-Z") {
    const double q = std::min(9.0 * cu, r(20));
    double tip = nint(r(2)) == 1 ? q * kDiscPi * d * d / 4.0 : q * kDiscPi * d * c.thick;
    if (disc_below_limit(tip)) {
      soil_write_ierr_error(c.lpu, "*** DISK CODE 98: ERROR IN TIP RESISTANCE DATA");
      IERR = 1;
      return;
    }
    if (cyclic) {
      const double u = rate(true, ok);
      if (!ok) {
        IERR = 1;
        return;
      }
      tip = tip * u * v;
    }
    soil_raw_tip(tip, d, c.yax, POINTS, NPTS);
  } else {
    soil_write_message(c.lpu, "**** ILLEGAL FORCE DIRECTION ****");
    IERR = 1;
    return;
  }
  IERR = 0;
}

void DISK_Sand(double* rec, const SoilLayerCurve& c, int& NPTS, double* POINTS, int& IERR) {
  disc_entry_limits(rec, true);
  auto r = v1(rec);
  const double phi = r(3), delta = r(4), nu = r(5), w = r(6), m = r(7), ocr = r(8);
  const double d = c.d, z = c.z;
  const bool cyclic = !c.load.empty() && c.load[0] == 'C';
  const double v = cyclic && nint(r(16)) == 1 ? soil_degradation_factor(nint(r(15)), r(18)) : 1.0;
  // The rate factor: cyclic load with the rate option on; a layer marked
  // liquefiable keeps the factor 1 (with a warning), as does static load.
  bool ok = true;
  double u = 1.0;
  if (cyclic && nint(r(10)) == 1) {
    if (nint(r(11)) == 0) {
      u = soil_rate_factor(r(12), r(13), r(14), c.lpu, ok);
    } else {
      soil_warn_liquefiable_rate(c.lpu);
    }
  }
  if (!ok) {
    IERR = 1;
    return;
  }
  if (r(9) < sp(1e-6)) r(9) = (1.0 - std::sin(phi * kDiscPi / 180.0)) * std::sqrt(ocr);
  const double k0 = r(9);
  const double sigma = c.gamavg * c.gwt + (z - c.gwt) * (c.gamavg - 9810.0);
  const double np = soil_disc_np(z, d);
  const std::string_view kind = c.ctype.substr(0, 3);
  if (kind == "P-Y") {
    const double gprime = c.gamavg - 9810.0;
    double c1 = 0.0, c2 = 0.0, c3 = 0.0;
    soil_sand_coefficients(phi, c1, c2, c3);
    const double p1 = (z + d) * sigma * k0 * np;
    const double pus = (c1 * z + c2 * d) * gprime * z;
    const double pud = c3 * gprime * z * d;
    const double pu = std::min({p1, pud, pus});
    const double a = std::max(3.0 - z / d, sp(0.9));
    const double p = pu * a;
    if (disc_below_limit(p)) {
      soil_write_ierr_error(c.lpu, "*** DISK CODE 98: ERROR FROM PPEAK DATA ");
      IERR = 1;
      return;
    }
    const double pd = p * d * u * v;
    if (r(17) < sp(1e-6)) r(17) = 1000.0 * pd / (2.0 * (nu + 1.0));
    const double k1 = disc_k1(phi, delta, ocr > 10.0);
    if (disc_k1_fails(k1, c.lpu, IERR)) return;
    r(17) = std::max(r(17), 3800.0 * m * pd * k1 / (sigma * w));
    const double g = r(17);
    double y = sp(3.42) * m * d * k1 * pd / (2.0 * w * sigma * g);
    const double kz = soil_sand_modulus_at(soil_sand_modulus(phi, z >= c.gwt, false), z);
    const double yk = sp(3.8) * a * std::min(pus, pud) / kz;
    double g1 = 1.0;
    if (y < yk) {
      if (yk >= sp(0.1) * d) {
        g1 = yk / y;
      } else {
        g1 = sp(0.1) * d / y;
        y = sp(0.1) * d;
      }
    }
    double zr = 2.0 * w * sigma * g / (sp(0.9) * m * d * k1 * pd);
    double g2 = 1.0;
    if (zr > sp(3.8) / y) {
      g2 = (sp(3.8) / y) / zr;
      zr = sp(3.8) / y;
    }
    const double ze = zr * g1 * g2;
    const double mm = disc_clamp(m + sp(0.3), 2.0, 3.5);
    const double p5 = pd * disc_tanh_half(ze * y) / (0.5 * w * mm);
    const double ends[2] = {10.0 * d, p5};
    disc_table(pd, y, ze, 0.5 * w * mm, ends, 1, NPTS, POINTS);
  } else if (kind == "T-Z") {
    const double f = k0 * sigma * std::tan(delta * kDiscPi / 180.0);
    if (r(17) < sp(1e-6)) r(17) = 1000.0 * k0 * sigma / (2.0 * (nu + 1.0));
    r(17) = std::max(r(17), 3800.0 * m * f / (np * w));
    const double g = r(17);
    double zm = sp(3.8) * f * sp(0.9) * m * d / (w * g);
    const double zl = std::min(sp(0.01) * d, sp(0.00254));
    double g0 = 1.0;
    if (zm < zl) {
      g0 = zl / zm;
      zm = zl;
    }
    const double t = f * u * v * kDiscPi * d;
    if (disc_below_limit(t)) {
      soil_write_ierr_error(c.lpu, "*** DISK CODE 98: ERROR IN SKIN FRICTION DATA");
      IERR = 1;
      return;
    }
    double zr = w * g / (sp(0.9) * m * d * t);
    double g2 = 1.0;
    if (zr > sp(3.8) / zm) {
      g2 = (sp(3.8) / zm) / zr;
      zr = sp(3.8) / zm;
    }
    const double ze = zr * g0 * g2;
    const double mm = disc_clamp(m + 1.0, 2.0, 3.5);
    const double t5 = t * disc_tanh_half(ze * zm) / (0.5 * w * mm);
    const double ends[4] = {2.0 * zm, r(19) * t5, 10.0 * d, r(19) * t5};
    disc_table(t, zm, ze, 0.5 * w * mm, ends, 2, NPTS, POINTS);
  } else if (kind == "Q-Z") {
    const double nq = sp(0.065) * delta * delta - sp(1.1886) * delta + sp(9.4286);
    const double q = std::min(sigma * nq * u, r(20));
    const double tip = nint(r(2)) == 1 ? q * kDiscPi * d * d / 4.0 : q * kDiscPi * d * c.thick;
    if (disc_below_limit(tip)) {
      soil_write_ierr_error(c.lpu, "*** DISK CODE 98: ERROR IN TIP RESISTANCE DATA");
      IERR = 1;
      return;
    }
    soil_raw_tip(tip, d, c.yax, POINTS, NPTS);
  } else {
    soil_write_message(c.lpu, "**** ILLEGAL FORCE DIRECTION ****");
    IERR = 1;
    return;
  }
  IERR = 0;
}

void DISK_Soil(int ISOIL, int ILOAD, const double* SOILREC, std::string_view CTYPE, double DEPTH,
               double D, double GAMAVG, double GWT, int& NPTS, double* POINTS, int LPU, int& IERR,
               double THICK) {
  const std::string soil = ISOIL == 1 ? "Clay    " : ISOIL == 2 ? "Sand    " : "        ";
  const std::string load = soil_api_load_text(ILOAD);
  if (!soil_types_legal(soil, ISOIL, load, ILOAD, LPU, IERR)) return;
  double rec[20];
  std::copy(SOILREC, SOILREC + 20, rec);
  const SoilLayerCurve layer{load, CTYPE, DEPTH, D, GAMAVG, GWT, THICK, 10.0 * D, 10.0 * D,
                             nullptr, LPU};
  double raw[2 * kSoilCurveMaxPairs];
  int nraw = 0;
  int status = 0;
  if (ISOIL == 1) {
    DISK_ClAY(rec, layer, nraw, raw, status);
  } else {
    DISK_Sand(rec, layer, nraw, raw, status);
  }
  if (status != 0) {
    soil_write_message(LPU, "*** ERROR IN API_Soil ***");
    IERR -= 1;
    return;
  }
  soil_curve_store(raw, nraw, CTYPE, false, POINTS, NPTS);
}

}  // namespace zanto
