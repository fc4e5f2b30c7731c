// Wave spectra and the frequency grids of a spectral sea.
#include "loads/waves/wave_spectra.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "base/error_reporter.h"
#include "base/views.h"
#include "loads/waves/wave_records.h"
#include "numerics/number_utilities.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr double kTwoPiInput = 6.28318;
// The largest number of boundaries a frequency table holds.
constexpr int kMaxBoundaries = 20001;

void say_spectra(int unit, std::string_view text) {
  if (unit > 0) unit_write_line(unit, text);
}

double derived_gamma(double hs, double tp) {
  const double alpha = sp(0.036) - sp(0.0056) * tp / std::sqrt(hs);
  return std::exp(sp(3.483) * (1.0 - sp(0.1975) * alpha * std::pow(tp, 4) / (hs * hs)));
}

// Width of the interval from a that holds the energy `target`, found by
// stepping from the initial width w and halving the step at each overshoot.
double energy_width(double target, double a, double w, double hs, double tp, const double* s,
                    int lpu, int& ierr) {
  if (!(target > 0.0)) return w;
  double b = a + w;
  int overshoots = 0;
  for (int it = 0; it < 1000; ++it) {
    int st = 0;
    const double e = Spect_Energy(a, b, hs, tp, s, lpu, st);
    if (st != 0) {
      ierr -= 1;
      break;
    }
    const double q = (e - target) / target;
    if (std::fabs(q) < 0.001) break;
    if (q >= 0.0) {
      if (++overshoots > 50) break;
      b -= sp(0.9) * w;
      w *= 0.5;
    } else {
      b += w;
    }
  }
  return b - a;
}

// n intervals of equal energy from wlo, the first guess of each a tenth of
// the mean width.
void equal_energy(double wlo, double whi, int n, double hs, double tp, const double* s,
                  double* freq, int lpu, int& ierr) {
  auto f = v1(freq);
  const double target = Spect_Energy(wlo, whi, hs, tp, s, lpu, ierr) / n;
  if (ierr != 0) return;
  const double w0 = (whi - wlo) / n / 10.0;
  f(1) = wlo;
  for (int k = 1; k <= n; ++k) {
    f(k + 1) = f(k) + energy_width(target, f(k), w0, hs, tp, s, lpu, ierr);
    if (ierr != 0) return;
  }
}

}  // namespace

double Spect_PM(double w, double hs, double tz) {
  if (w <= 0.0) return 0.0;
  const double tz4 = std::pow(tz, -4);
  return 124.0 * hs * hs * tz4 * std::pow(w, -5) * std::exp(-496.0 * tz4 * std::pow(w, -4));
}

double Spect_Jonswap(double w, double hs, double tp, double gamma) {
  if (w <= 0.0) return 0.0;
  if (gamma <= 0.01) gamma = derived_gamma(hs, tp);
  const double wp = 6.2831853 / tp;
  const double sigma = w < wp ? sp(0.07) : sp(0.09);
  const double x = w / wp - 1.0;
  const double r = std::exp(-x * x / (2.0 * sigma * sigma));
  return sp(5.061) * (1.0 - sp(0.287) * std::log(gamma)) * hs * hs * std::pow(tp, -4) * 96.2361 *
         std::pow(w, -5) * std::exp(-1.25 * std::pow(wp / w, 4)) * std::pow(gamma, r);
}

double Spect_JonswapG(double w, double hs, double tp) {
  return Spect_Jonswap(w, hs, tp, derived_gamma(hs, tp));
}

double Spect_User(double w, int nu, const double* table) {
  if (nu < 2) return 0.0;
  return XYINTP(w, table, nu);
}

double Spect_Energy(double w1, double w2, double hs, double t, const double* s, int /*lpu*/,
                    int& ierr) {
  auto h = v1(s);
  const int kind = nint(h(2));
  if (kind != 1 && kind != 2 && kind != 4) {
    ierr = -1;
    return 0.0;
  }
  const double step = (w2 - w1) / 1000.0;
  if (!(step > 0.0)) return 0.0;
  const int nu = kind == 4 ? nint(h(6)) : 0;
  const double gamma = h(6);
  auto density = [&](double w) {
    if (kind == 1) return Spect_PM(w, hs, t);
    if (kind == 2) return Spect_Jonswap(w, hs, t, gamma);
    return Spect_User(w, nu, &h(7));
  };
  double a = w1, b = w1 + step, sum = 0.0;
  double sa = density(a);
  int steps = 0;
  do {
    const double sb = density(b);
    sum += (sa + sb) * step / 2.0;
    sa = sb;
    a += step;
    b += step;
    ++steps;
  } while (b <= w2 && steps < 1001);
  return sum;
}

bool Geo_Series(std::string_view option, double& a1, double r, int N, double L) {
  if (option.empty() || (option[0] != 'a' && option[0] != 'A')) return false;
  if (N < 1) {
    a1 = 0.0;
  } else if (r == 1.0) {
    a1 = L / N;
  } else {
    a1 = (r - 1.0) * L / (std::pow(r, N) - 1.0);
  }
  return true;
}

void Geo_PartSum(double a1, double r, int N, double /*L*/, double* sums) {
  for (int i = 1; i <= N; ++i) {
    sums[i - 1] = r == 1.0 ? i * a1 : a1 * (std::pow(r, i) - 1.0) / (r - 1.0);
  }
}

void Spect_PeakIdx(const double* b, int m, int n, double wn, double* out, int lpu, int& ierr) {
  auto B = v1(b);
  int i0 = 0;
  for (int i = 1; i <= m + 1; ++i) {
    if (B(i) > wn) {
      i0 = i;
      break;
    }
  }
  // The window rule needs wn inside the equal-energy range.
  if (i0 < 2 || i0 > m + 1) {
    say_spectra(lpu, error_in_line("Spect_PeakIdx"));
    say_spectra(lpu, "   Refinement frequency outside the frequency range");
    ierr -= 1;
    return;
  }
  const int d = n - m;
  const double tol = sp(0.15);
  auto half = [](double x) { return nint(x); };
  int lo = 0, hi = 0, c = 0, s = 0;
  // The cases in the order of the window table: small m takes the first.
  if (i0 == 2 && B(2) - wn > tol) {
    lo = 1, hi = 2, c = d + 1, s = half(c / 2.0) - 1;
  } else if (i0 == 2) {
    lo = 1, hi = 3, c = d + 2, s = half(c / 2.0);
  } else if (i0 == 3) {
    lo = 1, hi = 4, c = d + 3, s = half(c / 2.0);
  } else if (i0 == 4 && wn - B(2) > tol) {
    lo = 2, hi = 6, c = d + 4, s = half(c / 2.0) - 1;
  } else if (i0 == 4) {
    lo = 1, hi = 6, c = d + 5, s = half(c / 2.0);
  } else if (i0 > 4 && i0 < m - 1) {
    lo = i0 - 3, hi = i0 + 2, c = d + 5, s = half((c + 1) / 2.0) - 1;
  } else if (i0 == m - 1 && B(i0 + 1) - wn > tol) {
    lo = i0 - 3, hi = i0 + 1, c = d + 4, s = half((c + 1) / 2.0);
  } else if (i0 == m - 1) {
    lo = i0 - 3, hi = i0 + 2, c = d + 5, s = half((c + 1) / 2.0) - 1;
  } else if (i0 == m) {
    lo = i0 - 2, hi = i0 + 1, c = d + 3, s = half((c + 1) / 2.0) - 1;
  } else if (wn - B(i0 - 1) > tol) {
    lo = i0 - 1, hi = i0, c = d + 1, s = half((c + 1) / 2.0);
  } else {
    lo = i0 - 2, hi = i0, c = d + 2, s = half((c + 1) / 2.0) - 1;
  }
  // A window that reaches past the table (few intervals) is cut to it; each
  // side of wn keeps at least one interval, so that wn is a boundary.
  lo = std::max(lo, 1);
  hi = std::min(hi, m + 1);
  c = d + hi - lo;
  s = std::clamp(s, 1, std::max(1, c - 1));
  auto o = v1(out);
  int k = 0;
  for (int i = 1; i < lo; ++i) o(++k) = B(i);
  double p = B(lo);
  o(++k) = p;
  const double left = (wn - B(lo)) / (s * (s + 1) / 2.0);
  for (int t = 1; t <= s; ++t) {
    p = t == s ? wn : p + (s - t + 1) * left;
    o(++k) = p;
  }
  const int r = c - s;
  const double right = (B(hi) - wn) / (r * (r + 1) / 2.0);
  for (int t = s + 1; t <= c; ++t) {
    p = t == c ? B(hi) : p + (t - s) * right;
    o(++k) = p;
  }
  for (int i = hi + 1; i <= m + 1; ++i) o(++k) = B(i);
}

void LOA_1070(double tmin, double tmax, int n, int np, const double* tpeak, double factor,
              double power, double* freq) {
  const double flo = 1.0 / tmax, fhi = 1.0 / tmin;
  auto density = [&](double f) {
    double rho = 1.0;
    for (int p = 0; p < np; ++p) {
      if (!(tpeak[p] > 0.0)) continue;  // a period of 0 has no peak frequency
      const double fp = 1.0 / tpeak[p];
      double rise = 0.0;
      if (f >= 0.9 * fp && f <= fp) rise = (f - 0.9 * fp) / (0.1 * fp);
      if (f > fp && f <= 1.1 * fp) rise = (1.1 * fp - f) / (0.1 * fp);
      if (rise > 0.0) rho += (factor - 1.0) * std::pow(rise, power);
    }
    return std::max(rho, 0.0);
  };
  // The running integral on a fine table, then equal steps of it.
  const int nt = std::max(2000, 20 * n);
  std::vector<double> fs(nt + 1), cum(nt + 1, 0.0);
  for (int i = 0; i <= nt; ++i) fs[i] = flo + (fhi - flo) * i / nt;
  for (int i = 1; i <= nt; ++i) {
    cum[i] = cum[i - 1] + (density(fs[i - 1]) + density(fs[i])) * (fs[i] - fs[i - 1]) / 2.0;
  }
  auto f = v1(freq);
  int i = 1;
  for (int k = 0; k <= n; ++k) {
    const double target = cum[nt] * k / n;
    while (i < nt && cum[i] < target) ++i;
    const double span = cum[i] - cum[i - 1];
    const double x = span > 0.0 ? fs[i - 1] + (target - cum[i - 1]) / span * (fs[i] - fs[i - 1])
                                : fs[i];
    f(k + 1) = 6.2831854 * (k == 0 ? flo : k == n ? fhi : x);
  }
}

bool LOA_1080(double tmin, double tmax, int n, int ni, const double* triples, double* freq) {
  double total = 0.0;
  for (int i = 0; i < ni; ++i) total += triples[3 * i + 2];
  if (!(total > 0.0) || ni < 1) return false;
  std::vector<double> periods;
  double current = tmin;
  for (int i = 0; i < ni - 1; ++i) {
    const double t2 = triples[3 * i + 1];
    const double share = n * triples[3 * i + 2] / total;
    const int c = nint(share);
    if (c <= 0) continue;
    const double step = (t2 - current) / share;
    for (int p = 0; p < c; ++p) periods.push_back(current + p * step);
    current += c * step;
  }
  // The last interval ends on tmax: n + 1 points in all.
  const int rest = n + 1 - static_cast<int>(periods.size());
  if (rest < 2) return false;
  for (int p = 0; p < rest; ++p) periods.push_back(current + p * (tmax - current) / (rest - 1));
  auto f = v1(freq);
  // Longest period first gives ascending frequency.
  for (int k = 1; k <= n + 1; ++k) f(k) = 6.2831854 / periods[static_cast<std::size_t>(n + 1 - k)];
  return true;
}

void Loai08h(double tmin, double tmax, int n, double /*hs*/, double /*tp*/, const double* s,
             double* freq, int /*lpu*/, int& /*ierr*/) {
  auto h = v1(s);
  const int g = Spect_HdLen(s);
  const int np = nint(h(g));
  if (n <= 10000 && np >= 1 && np <= 100) {
    LOA_1070(tmin, tmax, n, np, &h(g + 3), h(g + 1), h(g + 2), freq);
    return;
  }
  const double wlo = 6.2831854 / tmax, whi = 6.2831854 / tmin;
  const double dw = n > 1 ? (whi - wlo) / (n - 1) : whi - wlo;
  auto f = v1(freq);
  for (int k = 1; k <= n + 1; ++k) f(k) = wlo - dw / 2.0 + (k - 1) * dw;
}

void Loai08i(double tmin, double tmax, int n, double /*hs*/, double /*tp*/, const double* s,
             double* freq, int lpu, int& ierr) {
  auto h = v1(s);
  const int g = Spect_HdLen(s);
  const int ni = nint(h(g));
  if (ni < 1 || !LOA_1080(tmin, tmax, n, ni, &h(g + 1), freq)) {
    say_spectra(lpu, error_in_line("Loai08i"));
    say_spectra(lpu, "   Illegal period intervals of the frequency grid");
    ierr -= 1;
  }
}

void Loai08e_2(double tmin, double tmax, int n, double hs, double tp, const double* s,
               double* freq, int lpu, int& ierr) {
  auto h = v1(s);
  const double tn = h(Spect_HdLen(s));
  const int k = nint(0.5 * (0.1 * n - 1.0));
  const int m = n - 2 * k - 1;
  if (m > kMaxBoundaries || m < 1) {
    say_spectra(lpu, error_in_line("Loai08e_2"));
    say_spectra(lpu, Edit("   Illegal number of equal-energy intervals: ").i(m, 10).str());
    ierr -= 1;
    return;
  }
  std::vector<double> b(static_cast<std::size_t>(m) + 1);
  int st = 0;
  equal_energy(kTwoPiInput / tmax, kTwoPiInput / tmin, m, hs, tp, s, b.data(), lpu, st);
  if (st == 0) Spect_PeakIdx(b.data(), m, n, kTwoPiInput / tn, freq, lpu, st);
  if (st != 0) {
    say_spectra(lpu, error_in_line("Loai08e_2"));
    ierr -= 1;
  }
}

void Loai08c(double tmin, double tmax, double tp, int& n, double* freq, const double* s,
             double hs, int lpu, int& ierr) {
  auto fail = [&](std::string_view detail) {
    say_spectra(lpu, error_in_line("Loai08c", {.gap = 2}));
    if (!detail.empty()) say_spectra(lpu, detail);
    ierr -= 1;
  };
  bool bad = false;
  if (tp > tmax) fail("   T_Max is smaller than Tp "), bad = true;
  if (tp < tmin) fail("   T_Min is greater than Tp "), bad = true;
  // A period range that does not start above 0 has no frequencies.
  if (!(tmin > 0.0)) fail("   T_Min must be positive "), bad = true;
  if (bad) return;
  const int g = nint(v1(s)(5));
  const double wlo = kTwoPiInput / tmax, whi = kTwoPiInput / tmin;
  auto f = v1(freq);
  int st = 0;
  switch (g) {
    case 1:
      for (int k = 1; k <= n + 1; ++k) f(k) = wlo + (k - 1) * (whi - wlo) / n;
      return;
    case 3:
      equal_energy(wlo, whi, n, hs, tp, s, freq, lpu, st);
      break;
    case 4:
      Loai08h(tmin, tmax, n, hs, tp, s, freq, lpu, st);
      break;
    case 5:
      Loai08i(tmin, tmax, n, hs, tp, s, freq, lpu, st);
      break;
    case 6:
      Loai08e_2(tmin, tmax, n, hs, tp, s, freq, lpu, st);
      break;
    default: {
      // Geometric series of period intervals growing by 1.2 away from Tp.
      const int m = n / 2;
      const double r = sp(1.2);
      std::vector<double> lower(static_cast<std::size_t>(m) + 1), upper(lower.size());
      double a1 = 0.0;
      Geo_Series("a", a1, r, m, tp - tmin);
      Geo_PartSum(a1, r, m, tp - tmin, lower.data());
      Geo_Series("a", a1, r, m, tmax - tp);
      Geo_PartSum(a1, r, m, tmax - tp, upper.data());
      int k = 0;
      for (int i = m; i >= 1; --i) f(++k) = kTwoPiInput / (tp + upper[static_cast<std::size_t>(i - 1)]);
      f(++k) = kTwoPiInput / tp;
      for (int i = 1; i <= m; ++i) f(++k) = kTwoPiInput / (tp - lower[static_cast<std::size_t>(i - 1)]);
      n = 2 * m;
      return;
    }
  }
  if (st != 0) fail("");
}

}  // namespace zanto
