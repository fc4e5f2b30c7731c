// The total outer-fibre strain of a tube end as its description gives it,
// with the four-byte constants written out, for checking the strain routines
// against an independent evaluation.
#pragma once

#include <algorithm>
#include <cmath>

namespace zanto {

inline double tube_total_strain(double e, double epsy, double epsu, double p2, double sigu,
                                double dsig, double ell, double r) {
  if (std::abs(e) < 9.999999682655225e-21) return 0.0;
  const double s =
      std::min(std::abs(e) * 2.3299999237060547 * r / (epsy * ell), 0.9990000128746033);
  const double v = epsy / (1 - s);
  if (v <= 5 * epsy) return v;
  const double a = dsig / (sigu - dsig), b = epsu / p2, c = e * r / (p2 * ell), y = epsy / epsu;
  const double d1 = 1.6799999475479126 * a + (0.2150000035762787 * y + 1.399999976158142 * a) * b -
                    (1.399999976158142 * a + 0.5) * c;
  const double d2 = (0.8600000143051147 * y + 2.799999952316284 * a) * b -
                    (2.799999952316284 * a + 2.0) * c;
  const double d = std::max(0.0, d2 * d2 - 4 * d1 * (0.8600000143051147 * b * y - 2 * c));
  return std::abs(((std::sqrt(d) - d2) / (2 * d1) + b) * p2);
}

}  // namespace zanto
