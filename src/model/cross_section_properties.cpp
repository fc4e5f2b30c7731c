// Section property records of beam cross sections (see
// cross_section_properties.h).
#include "model/cross_section_properties.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "base/views.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// End-2 dimensions at or below this are not given.
const double kCrossSectionPropertiesGiven = sp(1e-12);
// Shear factors below this are taken as 1.
const double kLeastShearFactor = sp(0.01);
// Relative difference of the flanges above which the section is unsymmetric.
const double kUnsymmetric = sp(0.01);
// BFZ below this asks for the web shear factor.
const double kWebShearMarker = -sp(0.99);
// Shear flow terms smaller than this in magnitude are impossible.
const double kLeastTerm = sp(1e-20);
// Torsion constant factor of the open thin-walled section.
const double kTorsionFactor = sp(0.4333333);
// Fixed material values of the web shear factor.
const double kWebE = sp(2.1e11);
const double kWebFy = sp(4.2e8);

// A unit of zero or less suppresses the listing, so ierr is then the only sign of the failure.
void report_geometry_cross_section_properties(const double* w, int lpu) {
  if (lpu <= 0) return;
  static constexpr std::array<std::string_view, 15> kLabels = {
      " H      = ", " TY     = ", " BT     = ", " TT     = ", " BB     = ",
      " TB     = ", " SFY    = ", " SFZ    = ", " Dummy  = ", " BFY    = ",
      " BFZ    = ", " H2     = ", " BT2    = ", " BB2    = ", " Dummy  = "};
  unit_write_line(lpu, " * ERROR   IN ROUTINE ICROSS - INCORRECT GEOMETRY:");
  for (int i = 0; i < 15; ++i) unit_write_line(lpu, Edit(kLabels[i]).e(w[i], 12, 4));
}

}  // namespace

double WEBSHR(double hw, double ty, double e, double fy) {
  const double lambda = hw / ty;
  const double k = lambda < 260.0 ? 5.0 : 2.0;
  const double s = std::sqrt(k * e / fy);
  double cv = 1.0;
  if (lambda <= sp(1.1) * s) {
    cv = 1.0;
  } else if (lambda <= sp(1.37) * s) {
    cv = sp(1.1) * s / lambda;
  } else {
    cv = sp(1.51) * e * k / (lambda * lambda * fy);
  }
  // 0.6 sqrt(3) is about 1.039, so the cap takes effect for a stocky web with Cv = 1.
  return std::min(sp(0.6) * std::sqrt(3.0) * cv, 1.0);
}

// All checks come before the first write to sec, which is what leaves the record untouched on
// failure. Keep new checks above that point.
void ICROSS(const double* w, double* sec, int lpu, int& ierr) {
  ierr = 0;
  const auto W = v1(w);
  double h = W(1), ty = W(2), bt = W(3), tt = W(4), bb = W(5), tb = W(6);
  double sfy = W(7), sfz = W(8), bfy = W(10), bfz = W(11);
  double cone = 0.0;
  if (W(12) > kCrossSectionPropertiesGiven) h = (h + W(12)) / 2.0, cone = 1.0;
  if (W(13) > kCrossSectionPropertiesGiven) bt = (bt + W(13)) / 2.0, cone = 1.0;
  if (W(14) > kCrossSectionPropertiesGiven) bb = (bb + W(14)) / 2.0, cone = 1.0;
  if (sfy < kLeastShearFactor) sfy = 1.0;
  if (sfz < kLeastShearFactor) sfz = 1.0;

  // A bottom flange given without width or thickness is the top flange.
  if (bb <= 0.0) bb = bt;
  if (tb <= 0.0) tb = tt;
  // The bottom flange defaults must be settled first, because hw subtracts both thicknesses.
  const double hw = h - tt - tb;
  const double ft = tt * bt, fb = tb * bb, gw = hw * ty;
  if (std::abs(bfy) < kCrossSectionPropertiesGiven) bfy = 0.5;
  if (std::abs(bfz) < kCrossSectionPropertiesGiven) bfz = 0.5;
  // The guards keep hw / ty defined. A section that fails them is rejected further down, so the
  // marker value never reaches sec.
  if (bfz < kWebShearMarker && hw > 0.0 && ty > 0.0) bfz = WEBSHR(hw, ty, kWebE, kWebFy);

  auto fail = [&]() {
    // Prints the input row w, not the averaged or defaulted dimensions.
    report_geometry_cross_section_properties(w, lpu);
    ierr = -1;
  };
  // Both differences must exceed 1 %, so flanges of equal width but different thickness take the
  // other branch.
  const bool unsymmetric = std::abs(bb - bt) / (bb + bt) > kUnsymmetric &&
                           std::abs(fb - ft) / (fb + ft + gw) > kUnsymmetric;
  if (unsymmetric) {
    if (!(tb > 0.0 && bb > 0.0 && hw > 0.0 && ty > 0.0)) return fail();
  } else if (!(tt > 0.0 && bt > 0.0 && hw > 0.0 && ty > 0.0)) {
    return fail();
  }

  const double a = gw + ft + fb;
  // Offset of the centroid from mid-height of the web, positive towards the top flange. With hw
  // 0.36, ty 0.01, both flanges 0.02 thick and widths 0.2 (top) and 0.1 (bottom), e is about
  // 0.040.
  const double e = ((hw + tt) * ft - (hw + tb) * fb) / (2.0 * a);
  if (std::abs(e) > hw / 2.0) return fail();
  const double torsion = (tt * tt * tt * bt + hw * ty * ty * ty + tb * tb * tb * bb) *
                         kTorsionFactor;
  // m and n are the distances from the centroid to the middle of the bottom and of the top flange.
  const double m = tb / 2.0 + hw / 2.0 + e;
  const double n = hw / 2.0 + tt / 2.0 - e;
  const double iy = m * m * fb + n * n * ft +
                    (tt * tt * tt * bt + tb * tb * tb * bb + hw * hw * hw * ty) / 12.0 +
                    e * e * gw;
  const double iz = (hw * ty * ty * ty + bb * bb * bb * tb + bt * bt * bt * tt) / 12.0;
  double zy = 0.0;
  if (unsymmetric) {
    // Height of the equal-area axis above the lower web edge. Flange areas 0.004 (top) and 0.002
    // (bottom) with a web area of 0.0036 and hw 0.36 give r = 0.28. The clamp holds the axis at a
    // web edge when the flange areas differ by more than the web area.
    const double r = std::clamp((1.0 - (fb - ft) / gw) * hw / 2.0, 0.0, hw);
    const double rho = r / hw;
    zy = hw * (rho * rho * gw / 2.0 + gw / 2.0 * (1.0 - rho) * (1.0 - rho) + (1.0 - rho) * ft +
               rho * fb);
  } else {
    zy = ft * n + hw * hw * ty / 4.0 + e * e * ty + fb * m;
  }
  const double zz = (bb * bb * tb + bt * bt * tt + ty * ty * hw) / 4.0;
  const double kz = (ty * ty * hw + bt * bt * tt + bb * bb * tb) / 8.0;
  const double qy = ((e + hw / 2.0) * (e + hw / 2.0) * ty / 2.0 + fb * m + ft * n +
                     ty * (hw / 2.0 - e) * (hw / 2.0 - e) / 2.0) /
                    2.0;
  // kz and qy are the divisors of the two shear areas below.
  if (std::abs(kz) < kLeastTerm || std::abs(qy) < kLeastTerm) return fail();

  auto S = v1(sec);
  S(1) = a;
  S(2) = torsion;
  S(3) = iy;
  S(4) = iz;
  S(5) = zy;
  S(6) = zz;
  S(7) = (tt + tb) * iz / kz * sfy;
  S(8) = iy * ty / qy * sfz;
  S(9) = gw;
  S(10) = 2.0 * (bb + bt + W(1) - ty);
  S(11) = hw;
  S(12) = gw;
  S(13) = ft;
  S(14) = (1.0 - (fb - ft) / a) * hw / 2.0;
  if (unsymmetric) S(15) = -1.0;
  S(16) = bfy;
  S(17) = bfz;
  S(20) = cone;
}

}  // namespace zanto
