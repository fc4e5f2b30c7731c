// Section property records of every kind of cross section (see
// section_properties.h).
#include "model/section_properties.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/views.h"
#include "model/arbitrary_section.h"
#include "model/cross_section_properties.h"
#include "model/surface_sections.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr int kRecord = 20;
const double kPiQuarter = sp(0.7853981852531433);
const double kPi32 = sp(0.09817477315664291);
const double kSixth = sp(0.1666666716337204);
const double kSectionPropertiesPi = sp(3.1415927410125732);
const double kSectionPropertiesLeastShearFactor = sp(0.01);
const double kSectionPropertiesTiny = sp(1e-20);
const double kGiven = sp(1e-10);

void write_section_properties(int lpu, std::string_view text) {
  if (lpu > 0) unit_write_line(lpu, text);
}

// The geometry report of the tube, box and pipe-in-pipe routines: the
// heading, the label "DATAG" and the first fifteen input values.
void report_geometry(std::string_view heading, const double* w, int lpu) {
  if (lpu <= 0) return;
  write_section_properties(lpu, heading);
  write_section_properties(lpu, " DATAG");
  Edit line("    CDT = ");
  for (int i = 0; i < 15; ++i) {
    if (i > 0 && i % 5 == 0) {
      write_section_properties(lpu, line);
      line = Edit(edit_x(10));
    }
    line.e(w[i], 12, 4);
  }
  write_section_properties(lpu, line);
}

// Shear factors below 0.01 are taken as 1.
double shear_factor(double s) { return s < kSectionPropertiesLeastShearFactor ? 1.0 : s; }

}  // namespace

void TUBCRO(const double* w, double* sec, int lpu, int& ierr) {
  ierr = 0;
  const auto W = v1(w);
  const auto S = v1(sec);
  double d = W(1), dd = W(2), t = W(3);
  const double sfy = shear_factor(W(4)), sfz = shear_factor(W(5));
  double cone = 0.0;
  if (W(6) > kGiven) {
    dd = (dd + W(6)) / 2.0;
    d = dd - 2.0 * t;
    cone = 1.0;
  }
  if (t > 0.0) {
    if (std::abs(d) < kSectionPropertiesTiny) d = dd - 2.0 * t;
    if (std::abs(dd) < kSectionPropertiesTiny) dd = d + 2.0 * t;
  }
  if (std::abs(t) < kSectionPropertiesTiny) t = (dd - d) / 2.0;
  const double ratio = t / ((dd - d) / 2.0);
  const bool legal = dd > 0.0 && d >= 0.0 && d <= dd && ratio >= sp(0.99) && ratio <= sp(1.01);
  if (!legal) {
    report_geometry(" * ERROR   IN ROUTINE TUBCRO - INCORRECT GEOMETRY ", w, lpu);
    ierr = -1;
    return;
  }
  const double lambda = (dd - t) / t;
  const double d3 = dd * dd * dd - d * d * d;
  S(1) = kPiQuarter * (dd * dd - d * d);
  S(2) = kPi32 * (dd * dd * dd * dd - d * d * d * d);
  S(3) = S(2) / 2.0;
  S(4) = S(2) / 2.0;
  S(5) = d3 * kSixth;
  S(6) = d3 * kSixth;
  S(7) = sfy * 2.0 * t * S(3) / (d3 / 12.0);
  S(8) = sfz * 2.0 * t * S(3) / (d3 / 12.0);
  S(9) = S(1) * (dd - t) / 2.0;
  S(10) = dd - t;
  S(11) = t;
  const double g = sp(0.00254) * lambda + sp(5.093e-5) * lambda * lambda -
                   sp(3.465e-7) * lambda * lambda * lambda - sp(0.03847);
  const double g2 = sp(8.024) * g - sp(29.24) * g * g + sp(34.12) * g * g * g - sp(0.8525);
  S(12) = std::max(g, 0.0);
  S(13) = std::max(g, 0.0);
  S(14) = g2;
  S(15) = g2;
  S(16) = 109000.0 / std::pow(lambda, sp(3.65)) + 0.18;
  S(17) = 43000.0 / std::pow(lambda, sp(3.51)) + 0.15;
  S(18) = kSectionPropertiesPi * dd;
  S(19) = 0.0;
  S(20) = cone;
}

void BOXCRO(const double* w, double* sec, int lpu, int& ierr) {
  ierr = 0;
  const auto W = v1(w);
  const auto S = v1(sec);
  double h = W(1), b = W(5);
  const double tw = W(2), f1 = W(3), f2 = W(4);
  double cone = 0.0;
  if (W(10) > kGiven) {
    h = (h + W(10)) / 2.0;
    cone = 1.0;
    if (W(11) > kGiven) b = (b + W(11)) / 2.0;
  }
  const double sfy = shear_factor(W(6)), sfz = shear_factor(W(7));
  const double tf = (f1 + f2) / 2.0;
  const double hw = h - tf, bw = b - tw, hi = h - 2.0 * tf, bi = b - 2.0 * tw;
  const double k1 = (tw * h / 2.0) * bw + (bi / 2.0) * (bi / 2.0) * tf;
  const double k2 = (hi / 2.0) * (hi / 2.0) * tw + (tf * b / 2.0) * hw;
  const bool legal = b > 0.0 && f2 > 0.0 && f1 > 0.0 && h > 0.0 && tw > 0.0 && hi > 0.0 &&
                     bi > 0.0 && std::abs(k1) >= kSectionPropertiesTiny &&
                     std::abs(k2) >= kSectionPropertiesTiny;
  if (!legal) {
    report_geometry(" * ERROR   IN ROUTINE BOXCRO  - INCORRECT GEOMETRY ", w, lpu);
    ierr = -1;
    return;
  }
  S(1) = b * h - bi * hi;
  S(2) = 2.0 * (hw * bw) * (hw * bw) / (bw / tf + hw / tw);
  S(3) = (b * h * h * h - bi * hi * hi * hi) / 12.0;
  S(4) = (h * b * b * b - hi * bi * bi * bi) / 12.0;
  S(5) = (b * h * h - bi * hi * hi) / 4.0;
  S(6) = (h * b * b - hi * bi * bi) / 4.0;
  S(7) = 2.0 * S(4) * tf * sfy / k1;
  S(8) = 2.0 * S(3) * tw * sfz / k2;
  S(9) = h * bw * tw + (f1 + f2) * (h - f2 / 2.0 - f1 / 2.0) * bi / 2.0;
  S(10) = bw;
  S(11) = hw;
  S(12) = tw;
  S(13) = tf;
  S(14) = 2.0 * (b + h);
  S(20) = cone;
}

void GBMCRO(const double* w, double* sec, int, int& ierr) {
  ierr = 0;
  const auto W = v1(w);
  const auto S = v1(sec);
  std::fill(sec, sec + kRecord, 0.0);
  const int k = nint(W(1));
  // A first position below 1 points before the row: nothing to copy.
  if (k < 1) return;
  for (int i = 0; i < 4; ++i) S(1 + i) = W(k + i);
  S(9) = W(k + 5);
  for (int i = 0; i < 4; ++i) S(5 + i) = W(k + 6 + i);
}

void ARBSEG(const double* input, int& nlump, int per_plate, double* table) {
  nlump = 0;
  std::vector<double> points(2 * kArbitraryMaxPoints), thick(kArbitraryMaxSegments);
  std::vector<std::int32_t> pairs(2 * kArbitraryMaxSegments);
  int npt = 0, nseg = 0;
  // Unpacking only reads the record.
  ARBGEO(const_cast<double*>(input), points.data(), thick.data(), pairs.data(), npt, nseg, 2);
  if (per_plate < 1) return;
  for (int j = 0; j < nseg; ++j) {
    const int p1 = pairs[2 * j], p2 = pairs[2 * j + 1];
    // A plate whose point numbers lie outside the points has no place.
    if (p1 < 1 || p1 > npt || p2 < 1 || p2 > npt) continue;
    const double y1 = points[2 * (p1 - 1)], z1 = points[2 * (p1 - 1) + 1];
    const double y2 = points[2 * (p2 - 1)], z2 = points[2 * (p2 - 1) + 1];
    const double len = std::hypot(y2 - y1, z2 - z1);
    const double area = len * thick[j] / per_plate;
    // Each lump sits at the middle of its share of the plate, so that the
    // lumps of a plate keep its centroid (a lump at the start of its share
    // put a plate of one lump wholly at its first end).
    for (int i = 0; i < per_plate; ++i) {
      double* lump = table + 3 * nlump;
      lump[0] = y1 + (i + 0.5) * (y2 - y1) / per_plate;
      lump[1] = z1 + (i + 0.5) * (z2 - z1) / per_plate;
      lump[2] = area;
      ++nlump;
    }
  }
}

void ARBCRO(const double* w, double* sec, int, int& ierr) {
  ierr = 0;
  const auto S = v1(sec);
  std::vector<double> lumps(3 * kArbitraryLumpsPerPlate * kArbitraryMaxSegments);
  int n = 0;
  ARBSEG(w, n, kArbitraryLumpsPerPlate, lumps.data());
  double a = 0, iy = 0, iz = 0, sy = 0, sz = 0;
  for (int i = 0; i < n; ++i) {
    const double y = lumps[3 * i], z = lumps[3 * i + 1], da = lumps[3 * i + 2];
    a += da;
    iy += da * z * z;
    iz += da * y * y;
    sy += da * std::abs(y);
    sz += da * std::abs(z);
  }
  S(1) = a;
  S(2) = std::min(iy, iz) / 10.0;
  S(3) = iy;
  S(4) = iz;
  // The plastic modulus about y sums the distances z from the y axis (as
  // Iy sums z squared), the one about z the distances y.
  S(5) = sz;
  S(6) = sy;
  S(7) = a / 2.0;
  S(8) = a / 2.0;
  S(9) = std::min(sy, sz) / 10.0;
}

void BARCRO(const double* w, double* sec, int, int& ierr) {
  ierr = 0;
  const auto W = v1(w);
  const auto S = v1(sec);
  const int kind = nint(W(1));
  if (kind == 1) {
    const double d = W(2);
    S(1) = 0.785398163375 * d * d;
    S(2) = 0.098174770421875 * d * d * d * d;
    // The second moments of a solid circle are half its polar moment.
    S(3) = S(2) / 2.0;
    S(4) = S(2) / 2.0;
    S(5) = d * d * d / 6.0;
    S(6) = S(5);
    // The shear area of a solid circle: 0.9 of its area.
    S(7) = 0.9 * S(1);
    S(8) = S(7);
    // Torsional plastic modulus (the fully plastic torque over the shear
    // yield stress): pi d^3 / 12.
    S(9) = 3.1415926535 * d * d * d / 12.0;
    S(14) = 3.1415926535 * d;
  } else if (kind == 2) {
    const double a = W(2), b = W(3);
    S(1) = a * b;
    // St-Venant torsion constant of the rectangle, long side p and short
    // side q: p q^3 (1/3 - 0.21 (q/p) (1 - (q/p)^4 / 12)), within 1 % of
    // the series for every aspect ratio.
    const double p = std::max(a, b), q = std::min(a, b);
    const double r = p > 0.0 ? q / p : 0.0;
    S(2) = p * q * q * q * (1.0 / 3.0 - 0.21 * r * (1.0 - r * r * r * r / 12.0));
    S(3) = a * a * a * b / 12.0;
    S(4) = a * b * b * b / 12.0;
    // Plastic moduli, as the other section kinds keep them.
    S(5) = a * a * b / 4.0;
    S(6) = a * b * b / 4.0;
    // The shear area of a solid rectangle: 5/6 of its area.
    S(7) = 5.0 / 6.0 * S(1);
    S(8) = S(7);
    // Torsional plastic modulus by the sand-heap analogy: q^2 (3p - q) / 6.
    S(9) = q * q * (3.0 * p - q) / 6.0;
    S(14) = 2.0 * (a + b);
  } else {
    // A bar of no known kind has no section.
    for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 9, 14}) S(i) = 0.0;
  }
}

void COMCRO(const double* w, double* sec, int lpu, int& ierr) {
  ierr = 0;
  constexpr int kPartRow = 99;
  const auto W = v1(w);
  std::fill(sec, sec + kRecord, 0.0);
  const int n = nint(W(1));
  for (int k = 1; k <= n; ++k) {
    const int start = nint(W(1 + k)), next = nint(W(2 + k));
    const int type = start >= 1 ? nint(W(start + 1)) : 0;
    const int count = next - start - 2;
    // A nested composite, or a part whose data do not fit its work row.
    if (start < 1 || type == 14 || count < 0 || count > kPartRow) {
      ierr = -1;
      return;
    }
    std::array<double, kPartRow> row{};
    for (int i = 0; i < count; ++i) row[static_cast<std::size_t>(i)] = W(start + 2 + i);
    std::array<double, 3 * kRecord> part{};
    int st = 0;
    GEO2CR(row.data(), part.data(), type, lpu, st);
    if (st != 0) {
      ierr = -1;
      return;
    }
    for (int i = 0; i < kRecord; ++i) sec[i] += part[static_cast<std::size_t>(i)];
  }
}

void PipnPip(const double* w, double* sec, int lpu, int& ierr) {
  ierr = 0;
  const auto W = v1(w);
  std::array<double, kRecord> row1{}, row2{}, rec1{}, rec2{};
  row1[0] = W(2) - 2.0 * W(3), row1[1] = W(2), row1[2] = W(3);
  row2[0] = W(4) - 2.0 * W(5), row2[1] = W(4), row2[2] = W(5);
  int st1 = 0, st2 = 0;
  TUBCRO(row1.data(), rec1.data(), lpu, st1);
  TUBCRO(row2.data(), rec2.data(), lpu, st2);
  if (st1 != 0 || st2 != 0) {
    report_geometry(" * ERROR   IN ROUTINE PipnPip - INCORRECT GEOMETRY", w, lpu);
    ierr = -1;
    return;
  }
  for (int i = 0; i < 9; ++i) sec[i] = rec1[static_cast<std::size_t>(i)] + rec2[static_cast<std::size_t>(i)];
}

void GEO2CR(const double* input, double* record, int type, int lpu, int& ierr) {
  const auto IN = v1(input);
  int st = 0;
  if (type == 1 || type == 2 || type == 3) {
    std::array<double, kRecord> w{};
    std::copy(input, input + kRecord, w.begin());
    const auto W = v1(w.data());
    auto section = [&](double* sec) {
      if (st != 0) return;
      if (type == 1) TUBCRO(w.data(), sec, lpu, st);
      else if (type == 2) ICROSS(w.data(), sec, lpu, st);
      else BOXCRO(w.data(), sec, lpu, st);
    };
    section(record);
    if (st == 0 && nint(IN(20)) == kConeMarker) {
      if (type == 1 && IN(6) > kGiven) {
        W(6) = 0.0;
        section(record + kRecord);
        W(1) = IN(6) - 2.0 * IN(3);
        W(2) = IN(6);
        section(record + 2 * kRecord);
      } else if (type == 2 && IN(12) > kGiven) {
        const double a = IN(12);
        const double b = IN(13) < kGiven ? IN(3) : IN(13);
        const double c = IN(14) < kGiven ? IN(5) : IN(14);
        if (a * b * c > kGiven) {
          W(12) = W(13) = W(14) = 0.0;
          section(record + kRecord);
          W(1) = a, W(3) = b, W(5) = c;
          section(record + 2 * kRecord);
        }
      } else if (type == 3) {
        const double a = IN(10);
        const double b = (a > kGiven && IN(11) < kGiven) ? IN(5) : IN(11);
        if (a * b > kGiven) {
          W(10) = W(11) = 0.0;
          section(record + kRecord);
          W(1) = a, W(5) = b;
          section(record + 2 * kRecord);
        }
      }
    } else if (st == 0) {
      record[kRecord - 1] = 0.0;
    }
  } else if (type == 5) {
    std::array<double, kRecord> w{};
    std::copy(input, input + kRecord, w.begin());
    CROUSI(w.data(), record, lpu, st);
  } else if (type == 6) {
    GBMCRO(input, record, lpu, st);
  } else if (type == 9) {
    ARBCRO(input, record, lpu, st);
  } else if (type == 13) {
    BARCRO(input, record, lpu, st);
  } else if (type == 14) {
    COMCRO(input, record, lpu, st);
  } else if (type == 21) {
    PipnPip(input, record, lpu, st);
  }
  if (st != 0) {
    write_section_properties(lpu, "*** ERROR IN GEO2CR ***");
    ierr -= 1;
  }
}

}  // namespace zanto
