// Curve reduction and load geometry routines (see curve_reduction.h).
#include "formats/curve_reduction.h"

#include <cmath>
#include <vector>

#include "input/keyword_records.h"
#include "model/element_geometry.h"
#include "model/geometric_measures.h"
#include "model/record_reports.h"
#include "numerics/number_utilities.h"

namespace zanto {

namespace {
constexpr int kMaxCurvePoints = 10000;
}  // namespace

void MSC_0093(int& p, const double* src, double* dst, int lpu, int& ierr) {
  for (int i = 0; i < 2 * p; ++i) dst[i] = src[i];
  if (p <= 2) return;
  if (p > kMaxCurvePoints) {
    write_line(lpu, "");
    write_line(lpu, "*** ERROR IN MSC_0093  ***");
    write_line(lpu, "*** Too many points in curve   ***");
    qaf_reason(lpu, "    Number of points : ", p);
    qaf_reason(lpu, "    Max Limit        : ", kMaxCurvePoints);
    ierr = -1;
    return;
  }
  // dst(2i-1) dependent, dst(2i) independent value of point i.
  auto dep = [&](int i) { return dst[2 * i - 2]; };
  auto ind = [&](int i) { return dst[2 * i - 1]; };
  std::vector<char> keep(static_cast<std::size_t>(p) + 1, 0);
  keep[1] = 1;
  int origin = 0;
  for (int i = 1; i <= p; ++i)
    if (std::fabs(dep(i)) < 1e-20 && std::fabs(ind(i)) < 1e-20) origin = i;
  if (origin > 0) keep[static_cast<std::size_t>(origin)] = 1;
  std::vector<double> slope(static_cast<std::size_t>(p), 0.0);
  for (int i = 1; i < p; ++i) {
    const double dx = ind(i + 1) - ind(i);
    if (std::fabs(dx) < 1e-20) return;
    slope[static_cast<std::size_t>(i)] = (dep(i + 1) - dep(i)) / dx;
  }
  for (int i = 1; i <= p - 2; ++i)
    if (RELEQU(slope[static_cast<std::size_t>(i)], slope[static_cast<std::size_t>(i + 1)], 1e-6) ==
        0)
      keep[static_cast<std::size_t>(i + 1)] = 1;
  keep[static_cast<std::size_t>(p)] = 1;
  int kept = 0;
  for (int i = 1; i <= p; ++i) kept += keep[static_cast<std::size_t>(i)];
  if (kept == p) return;
  std::vector<double> out;
  out.reserve(static_cast<std::size_t>(2 * kept));
  for (int i = 1; i <= p; ++i)
    if (keep[static_cast<std::size_t>(i)]) {
      out.push_back(dep(i));
      out.push_back(ind(i));
    }
  for (int i = 0; i < 2 * p; ++i)
    dst[i] = i < static_cast<int>(out.size()) ? out[static_cast<std::size_t>(i)] : 0.0;
  p = kept;
}

double PRJLEN(int iel, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
              const std::int32_t* melecc, const double* ecc, const double* tcoord, int lpu,
              int& ierr) {
  double x[6] = {0, 0, 0, 0, 0, 0};
  int err = 0;
  COOELM(iel, x, mnpc, mpmnpc, melecc, tcoord, ecc, 9, 2, lpu, err);
  if (err != 0) {
    ierr += err;
    return 0.0;
  }
  const double len = DIST2P(x, x + 3);
  const int p = mpmnpc[iel - 1];
  const double* p1 = tcoord + 3 * (mnpc[p - 1] - 1);
  const double* p2 = tcoord + 3 * (mnpc[p] - 1);
  const double s1 = GTXHIT(x, x + 3, p1);
  const double s2 = GTXHIT(x, x + 3, p2);
  return (s2 - s1) * len;
}

double HYDPRS(int iel, const std::int32_t* mnpc, const std::int32_t* mpmnpc, double rho, int side,
              double zw, const double* tcoord, int /*lpu*/, int& /*ierr*/) {
  const int first = mpmnpc[iel - 1];
  const int nnod = mpmnpc[iel] - first;
  if (nnod < 3 || (side != 1 && side != 2)) return 0.0;
  double z = 0.0;
  for (int k = 0; k < nnod; ++k) z += tcoord[3 * (mnpc[first - 1 + k] - 1) + 2];
  z /= nnod;
  const double d = zw - z;
  if (d <= 0.0) return 0.0;
  const double p = -d * rho * 9.81;
  return side == 2 ? -p : p;
}

}  // namespace zanto
