// Second-order and non-Gaussian corrections of the wave simulation.
#include "loads/waves/simulation/nonlinear_corrections.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <string>

#include "base/error_reporter.h"
#include "loads/waves/simulation/fourier_transform.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

using Cplx = std::complex<float>;

// Bin p is stored as a real and imaginary pair at elements 2p and 2p + 1.
Cplx coefficient(const float* z, int p) { return {z[2 * p], z[2 * p + 1]}; }

void add_to(float* s, int p, Cplx v) {
  s[2 * p] += v.real();
  s[2 * p + 1] += v.imag();
}

void scale(float* s, int p, float f) {
  s[2 * p] *= f;
  s[2 * p + 1] *= f;
}

}  // namespace

// Adds second-order sum and difference frequency terms to the spectrum z, with the result in s and
// the difference part also left in d. The size of isow selects the terms: 1 sum, 2 difference, 3
// both, 4 or more both without trimming the range, 0 none. A negative isow leaves z itself out of
// s.
void Sim_SecondOrder(float* s, const float* z, float* d, float dt, int n, int isow) {
  const int half = n / 2;
  const int sw = std::abs(isow);
  const float dw = 6.2831855f / (static_cast<float>(n) * dt);
  const int mexp = static_cast<int>(std::lround(std::log(static_cast<float>(n)) / 0.6931472f));
  // For n = 8192, mexp is 13 and tau 0.25; for n = 4096 it is about 0.23.
  const float tau = static_cast<float>(mexp) * 0.25f / 13.0f;
  for (int p = 0; p < 2 * half; ++p) {
    // s and d are cleared before z is read, so neither may share storage with z.
    s[p] = 0.0f;
    d[p] = 0.0f;
  }
  if (half < 1) return;

  auto nonzero = [z](int p) { return z[2 * p] != 0.0f || z[2 * p + 1] != 0.0f; };
  // Bin 0, the mean, is left out of the search. If no bin is nonzero, both limits end at half - 1.
  int i1 = half - 1;
  for (int p = 1; p <= half - 1; ++p) {
    if (nonzero(p)) {
      i1 = p;
      break;
    }
  }
  int i2 = i1;
  for (int p = half - 1; p > i1; --p) {
    if (nonzero(p)) {
      i2 = p;
      break;
    }
  }
  // Weight of bin p: half its deep-water wave number.
  auto energy = [&](int p) {
    const float w = 2.0f * (static_cast<float>(p) * dw) * (static_cast<float>(p) * dw) / 39.24f;
    return w * std::norm(coefficient(z, p));
  };
  int lo = i1, up = i2;
  if (sw >= 1 && sw <= 3) {
    float q = 0.0f;
    for (int p = i1; p <= i2; ++p) q += energy(p);
    float part = energy(lo);
    // Moves lo up until the weighted energy from i1 to lo reaches the share tau of the total; the
    // next loop does the same downwards from i2.
    while (part < tau * q && lo < i2) {
      ++lo;
      part += energy(lo);
    }
    part = energy(up);
    while (part < tau * q && up > i1) {
      --up;
      part += energy(up);
    }
  }

  // Equals dw^2 / 19.62. The loops work with integer bin numbers, so (p^2 + q^2) fac is (w_p^2 +
  // w_q^2) / 2g.
  const float fac = 2.0f * dw * dw / 39.24f;
  if (sw == 1 || sw >= 3) {
    const int mtop = std::min(2 * i2, half - 1);
    for (int m = 2 * lo; m <= mtop; ++m) {
      Cplx sum(0.0f, 0.0f);
      // Keeps p below q so that each pair counts once: m = 7 ends at (3, 4) and m = 6 at (2, 4).
      // The lower bound keeps q within i2. The equal pair (3, 3) is added by the next loop.
      const int pend = std::min((m - 1) / 2, up);
      for (int p = std::max(i1, m - i2); p <= pend; ++p) {
        const int q = m - p;
        sum += static_cast<float>(p * p + q * q) * coefficient(z, p) * coefficient(z, q);
      }
      add_to(s, m, sum);
    }
    for (int p = lo; 2 * p <= mtop; ++p) {
      const Cplx zp = coefficient(z, p);
      // A bin paired with itself takes p^2, half of the p^2 + q^2 used for two different bins.
      add_to(s, 2 * p, static_cast<float>(p * p) * zp * zp);
    }
    // Scaling comes after both sum loops but before z is added below, since fac belongs to the
    // correction alone.
    for (int m = 2 * lo; m <= mtop; ++m) scale(s, m, fac);
  }
  if (sw >= 2) {
    // The pair (p, q = p + m) gives the component a_p a_q cos((w_q - w_p) t
    // + psi_q - psi_p): its complex coefficient is Z_q times conj(Z_p).
    const int mtop = std::min(i2 - lo, half - 1);
    for (int m = 1; m <= mtop; ++m) {
      Cplx sum(0.0f, 0.0f);
      for (int q = lo + m; q <= std::min(up + m, i2); ++q) {
        const int p = q - m;
        sum -= static_cast<float>(p + q) * coefficient(z, q) * std::conj(coefficient(z, p));
      }
      add_to(d, m, sum);
      // The factor m completes the weight, as (p + q)(q - p) = q^2 - p^2: for p = 10 and q = 12,
      // 22 times 2 is 44, which is 144 - 100.
      scale(d, m, fac * static_cast<float>(m));
    }
  }
  for (int p = 0; p < half; ++p) {
    add_to(s, p, coefficient(d, p));
    if (isow >= 0) add_to(s, p, coefficient(z, p));
  }
}

void Sim_Hermite(float* y, float* x, int n, float skewness, float kurtosis, int& ierr) {
  ierr = 0;
  // Negative below a kurtosis of 7/3, where the root for h4 does not exist; y is then left as it
  // was.
  const float arg = 1.0f + 1.5f * (kurtosis - 3.0f);
  if (arg < 0.0f) {
    write_error_in(kUnitPrint, "Sim_Hermite");
    unit_write_line(kUnitPrint, "    The kurtosis " + edit_f(kurtosis, 10, 4) +
                                    " is below 7/3: the surface cannot be given it");
    ierr = -1;
    return;
  }
  float mx[2];
  int st = 0;
  Sim_Moments(x, n, 0, 2, mx, st);
  const float sig = std::sqrt(mx[1]);
  // A kurtosis of 5 gives arg = 4 and h4 = 0.0556, and a skewness of 0.2 then gives h3 = 0.025.
  // Kurtosis 3 with skewness 0 gives zero for both and kap = 1, so the shape is unchanged.
  const float h4 = (std::sqrt(arg) - 1.0f) / 18.0f;
  const float h3 = skewness / (6.0f * (1.0f + 6.0f * h4));
  const float kap = 1.0f / std::sqrt(1.0f + 2.0f * h3 * h3 + 6.0f * h4 * h4);
  for (int j = 0; j < n; ++j) {
    const float u = sig > 0.0f ? (x[j] - mx[0]) / sig : 0.0f;
    y[j] = kap * sig * (u + h3 * (u * u - 1.0f) + h4 * (u * u * u - 3.0f * u));
  }
  float my[2];
  Sim_Moments(y, n, 0, 2, my, st);
  const float sy = std::sqrt(my[1]);
  // The cubic is rescaled to zero mean and the standard deviation of x, so the mean of x is not
  // carried over. A constant series gives zeros.
  for (int j = 0; j < n; ++j) y[j] = sy > 0.0f ? (y[j] - my[0]) * sig / sy : 0.0f;
}

void Sim_Moments(float* x, int n, int mode, int nm, float* m, int& status) {
  status = 0;
  for (int k = 0; k < nm; ++k) m[k] = 0.0f;
  float mu = 0.0f;
  RMEAN(x, n, mu);
  if (nm >= 1) m[0] = mu;
  if (n < 1) return;
  if (mode == 0) {
    // Mode 0 gives moments about the mean by shifting x in place and shifting it back at the end,
    // so x must be writable and may change by rounding. Other modes give moments about zero.
    for (int j = 0; j < n; ++j) x[j] -= mu;
  }
  // Scaled powers (x/N)^k, multiplied back by N^(k-1): no large powers.
  const double dn = n;
  for (int k = 2; k <= nm; ++k) {
    double sum = 0.0;
    for (int j = 0; j < n; ++j) sum += std::pow(x[j] / dn, k);
    // The result is sum(x^k) / n: four values of 2 give 4 times 0.25, multiplied by 4, which is
    // the mean square 4.
    m[k - 1] = static_cast<float>(sum * std::pow(dn, k - 1));
  }
  if (mode == 0) {
    for (int j = 0; j < n; ++j) x[j] += mu;
  }
}

}  // namespace zanto
