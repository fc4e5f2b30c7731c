// Searches and table lookups of the geometry kit.
#include "model/searches_and_tables.h"

#include <cmath>

#include "base/views.h"
#include "model/element_geometry.h"

namespace zanto {

namespace {

// The distance to beat at the start of a nearest-point search.
constexpr double kFarAway = sp(1.0e35);

int nearest(const double* p, const double* pts, int n, const std::int32_t* flag) {
  double best = kFarAway;
  int found = 0;
  for (int k = 1; k <= n; ++k) {
    if (flag != nullptr && flag[k - 1] == 0) continue;
    const double d = DIST2P(p, pts + 3 * (k - 1));
    if (d < best) {
      best = d;
      found = k;
    }
  }
  return found;
}

}  // namespace

double TABEQD(double x, const double* y, double dx, int n) {
  if (n < 2) return sp(9.99e30);
  if (x >= (n - 1) * dx) return y[n - 1];
  if (x <= 0.0) return y[0];
  const int i = static_cast<int>(std::floor(x / dx)) + 1;
  const int next = i + 1 <= n ? i + 1 : n;
  return y[i - 1] + (y[next - 1] - y[i - 1]) / dx * (x - dx * (i - 1));
}

void TABINT(double x, const double* t, int ldt, int n, int icol, int& idx, double& frac) {
  idx = 0;
  frac = 0.0;
  if (n < 1) return;
  auto at = [&](int k) { return t[static_cast<std::ptrdiff_t>(k - 1) * ldt + icol - 1]; };
  if (x >= at(n)) {
    idx = -n;
    return;
  }
  if (x <= at(1)) {
    idx = -1;
    return;
  }
  int g = 2;
  while (x > at(g)) ++g;
  idx = g - 1;
  const double span = std::fabs(at(g) - at(g - 1));
  frac = span > 1.0e-35 ? std::fabs(x - at(g - 1)) / span : 0.0;
}

int NEARPT(const double* p, const double* pts, int n) { return nearest(p, pts, n, nullptr); }

int NEARFL(const double* p, const double* pts, int n, const std::int32_t* flag) {
  return nearest(p, pts, n, flag);
}

int OTHEND(int iel, int node, const std::int32_t* mnpc, const std::int32_t* mpmnpc) {
  if (iel < 1 || node <= 0) return 0;
  const int first = mpmnpc[iel - 1];
  if (mpmnpc[iel] - first != 2) return 0;
  const int a = mnpc[first - 1];
  const int b = mnpc[first];
  return node == a ? b : a;
}

int FSTSEG(int value, const std::int32_t* mp, const std::int32_t* list, int ifirst, int ilast) {
  for (int i = ifirst; i <= ilast; ++i) {
    for (int q = mp[i - 1]; q < mp[i]; ++q)
      if (list[q - 1] == value) return i;
  }
  return 0;
}

}  // namespace zanto
