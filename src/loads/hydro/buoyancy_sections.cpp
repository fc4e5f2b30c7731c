// Sectional buoyancy of circular members.
#include "loads/hydro/buoyancy_sections.h"

#include <cmath>

namespace zanto {

// Turns the immersion of a round member into buoyancy per length and finds where that buoyancy
// acts. The average over two heights calls the inclined section, which in turn calls the plain
// circle area; the point of application is worked out separately.
double SubArea_Circ(double D, double h) {
  const double R = D / 2.0;
  const double full = 3.1415927 * R * R;
  if (R <= 0.0 || h <= 0.0) return 0.0;
  if (h >= D) return full;
  auto segment = [R](double s) { return R * R * std::acos(s / R) - s * std::sqrt(R * R - s * s); };
  if (h <= R) return segment(R - h);
  return full - segment(h - R);
}

double Buoy_AreaIncl(double zc, const double* T, double D, double rho, double g) {
  if (std::abs(D) < 1e-9) return 0.0;
  double s = std::abs(T[6]);
  if (s > 0.999999999) s = 0.99999999999999;
  const double theta = std::asin(s);
  const double hb = zc - D / 2.0 * std::cos(theta);
  if (hb > 0.0) return 0.0;
  const double full = 0.25 * 3.1415927 * D * D;
  const double wv = theta / 1.57079635;
  const double area = (1.0 - wv) * SubArea_Circ(D, -hb) + wv * full;
  return area * rho * g;
}

double Buoy_SecArea(double z, const double* T, double D, double rho, double g, double dz) {
  const double a = std::abs(dz) / 2.0;
  const double up = Buoy_AreaIncl(z + a, T, D, rho, g);
  const double down = Buoy_AreaIncl(z - a, T, D, rho, g);
  const double wu = std::abs(z + a), wd = std::abs(z - a);
  // With z = -1 and dz = 4 the sections lie at +1 and -3 and weigh 1 and 3, so a dry upper one
  // leaves three quarters of the lower; when both weights vanish, the plain mean avoids 0 / 0.
  if (wu + wd > 1e-9) return (wu * up + wd * down) / (wu + wd);
  return (up + down) / 2.0;
}

void Buoy_Centre(const double* zsurf, int nip, const double* X, double* centre) {
  for (int j = 0; j < 3; ++j) centre[j] = 0.5 * (X[j] + X[3 + j]);
  if (nip < 2) return;
  int n = 0;
  for (int i = 0; i < nip; ++i)
    if (zsurf[i] < 0.0) ++n;
  if (n < 1) return;
  // With 4 of 10 points wet, c is 0.2; fully wet gives 0.5, the mid-point again.
  const double c = 0.5 * n / nip;
  const double* lower = X[2] <= X[5] ? X : X + 3;
  const double* upper = X[2] <= X[5] ? X + 3 : X;
  for (int j = 0; j < 3; ++j) centre[j] = (1.0 - c) * lower[j] + c * upper[j];
}

}  // namespace zanto
