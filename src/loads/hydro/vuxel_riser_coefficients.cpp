// Coefficient choice, interpolation and response amplification of the riser
// load model.
#include "loads/hydro/vuxel_riser_coefficients.h"

#include <cmath>

#include "base/views.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

void Load05_Blend(double a, double b, double& out, double p, double q) {
  if (p > 0.0) out = p * q * a + (1.0 - p * q) * b;
}

int Load05_Pick(const double* blocks, int n, double x, double y, int code) {
  double best = 0.0;
  int number = 0;
  if (y > 0.0) {
    double r = x / y;
    if (r < 1.0) r = 1.0 / r;
    for (int i = 1; i <= n; ++i) {
      const double* b = blocks + 10 * (i - 1);
      if (nint(b[1]) != code) continue;
      const double g = b[0] / r;
      if (std::fabs(best - 1.0) > std::fabs(g - 1.0)) {
        best = g;
        number = i;
      }
    }
  }
  return number == 0 ? 1 : number;
}

void Load05_Near4(double p1, double p2, double* out, const double* table, int n, int nv,
                  int /*lpu*/, int& /*ierr*/) {
  // The four nearest rows found so far, kept between the scan's steps.
  double dist[4] = {1.0e20, 1.0e20, 1.0e20, 1.0e20};
  int row[4] = {0, 0, 0, 0};
  double weight[4] = {0.0, 0.0, 0.0, 0.0};
  const auto t = m1(table, n);
  for (int i = 1; i <= n; ++i) {
    const double d = std::sqrt((p1 - t(i, 1)) * (p1 - t(i, 1)) + (p2 - t(i, 2)) * (p2 - t(i, 2)));
    int far = 0;
    for (int s = 1; s < 4; ++s) {
      if (dist[s] > dist[far]) far = s;
    }
    if (d < dist[far]) {
      dist[far] = d;
      row[far] = i;
    }
  }
  double sum = 0.0;
  for (int s = 0; s < 4; ++s) {
    if (dist[s] < sp(1e-10)) {
      for (int k = 1; k <= nv; ++k) out[k - 1] = t(row[s], k);
      return;
    }
    weight[s] = 1.0 / dist[s];
    sum += weight[s];
  }
  for (double& w : weight) w /= sum;
  for (int k = 1; k <= nv; ++k) {
    double v = 0.0;
    for (int s = 0; s < 4; ++s) {
      if (row[s] == 0) {
        unit_write_line(kUnitTerminalOut, Edit(" Imin : ").i(s + 1, 12).str());
        continue;
      }
      v += weight[s] * t(row[s], k);
    }
    out[k - 1] = v;
  }
}

void Load05_CdAmp(double& cd, double st, double c, double d, double a, double& as, double dt) {
  Load05_Blend(std::fabs(a), as, as, st / 2.0, dt);
  double y = as / (6.28319 * st);
  if (y > 0.0) {
    y = std::fmin(y, 1.0);
    cd = cd * (1.0 + 2.0 * c * y / d);
  }
}

void Load05_Sign(const double* /*first*/, double* state, const double* /*third*/, double a,
                 double& s) {
  auto it = v1(state);
  s = 1.0;
  if (std::fabs(it(7)) > 1e-4) {
    s = it(7);
  } else if (std::fabs(it(5)) >= 1e-4 && std::fabs(a / it(5)) >= sp(0.1) &&
             a * std::sin(it(4) + sp(1.5708)) > 0.0) {
    s = -1.0;
  }
  it(6) = s;
}

}  // namespace zanto
