// Component frequencies concentrated around listed periods (see the header).
#include "loads/waves/frequency_bands.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "base/views.h"
#include "numerics/number_utilities.h"

namespace zanto {

// Builds component frequencies that crowd around listed periods. Rao_Recip sets up the even grid F
// and the targets G, which ascend when T ascends; Rao_Interp weights the even grid; Rao_Spline
// then overwrites F with a grid stretched by those weights and notes in idx where the targets lay;
// Rao_Integr shifts the points onto the targets. The weights must therefore be taken before F is
// overwritten.
void Rao_Recip(int n, int m, const double* T, double fmin, double fmax, double* F, double* G) {
  auto g = v1(G);
  g(1) = fmin;
  for (int k = 1; k <= m; ++k) g(1 + k) = 1.0 / T[m - k];
  g(m + 2) = fmax;
  for (int i = 1; i <= n; ++i) {
    F[i - 1] = n > 1 ? fmin + (i - 1) * (fmax - fmin) / (n - 1) : fmin;
  }
}

void Rao_Interp(int n, int m, const double* T, double fmin, double fmax, const double* peak,
                double expo, const double* F, double* D, int, int&) {
  // At most three pairs per listed period and the two ends: the table is
  // sized by the list, so no listed period is ever dropped.
  std::vector<double> table;
  table.reserve(2 * (3 * static_cast<std::size_t>(std::max(m, 0)) + 2));
  auto append = [&](double f, double w) {
    table.push_back(f);
    table.push_back(w);
  };
  auto last = [&] { return table[table.size() - 2]; };
  append(fmin, 1.0);
  for (int i = m; i >= 1; --i) {
    // A period of 10 s gives f = 0.1 and the points 0.09, 0.1 and 0.11; the tests drop a shoulder
    // that would overlap a neighbour, to keep the table ascending.
    const double f = 1.0 / T[i - 1];
    if (last() < 0.9 * f) append(0.9 * f, 1.0);
    if (last() < f) append(f, peak[0]);
    const double g = 1.1 * f;
    const double next = i > 1 ? 1.0 / T[i - 2] : 1e6;
    if (g < next && g > last()) append(g, 1.0);
  }
  append(fmax, 1.0);
  const int pairs = static_cast<int>(table.size() / 2);
  for (int j = 0; j < n; ++j) {
    D[j] = XYINTP(F[j], table.data(), pairs) * std::pow(1.0 / F[j], expo);
  }
}

void Rao_Spline(int n, int m, const double* G, double fmin, double fmax, double* F,
                const double* D, std::int32_t* idx, int, int&) {
  const double dF = n > 1 ? (fmax - fmin) / (n - 1) : 0.0;
  idx[0] = 1;
  for (int k = 1; k <= m; ++k) {
    // With fmin = 0.05 and dF = 0.01, a target of 0.1 lies five steps up and gets position 6.
    idx[k] = dF > 0.0 ? static_cast<std::int32_t>(std::lround((G[k] - fmin) / dF)) + 1 : 1;
  }
  idx[m + 1] = n;
  double S = 0.0;
  for (int j = 0; j < n; ++j) S += 1.0 / D[j];
  F[0] = fmin;
  // S holds n reciprocals while n - 1 steps are taken, so the last point stops short of fmax;
  // Rao_Integr later moves it onto G's last value.
  for (int j = 1; j < n; ++j) F[j] = F[j - 1] + (1.0 / D[j]) * (fmax - fmin) / S;
}

void Rao_Integr(int n, int nseg, const double* G, const double* F, const std::int32_t* idx,
                double* fout, int, int&) {
  auto f = v1(F);
  auto out = v1(fout);
  if (n >= 1) out(1) = G[0];
  for (int s = 1; s <= nseg - 1; ++s) {
    const int a = idx[s - 1], b = idx[s];
    // Two targets sharing a position make this loop empty, which also avoids dividing by a zero
    // length.
    for (int j = a + 1; j <= b && j <= n; ++j) {
      out(j) = G[s - 1] + (f(j) - f(a)) * (G[s] - G[s - 1]) / (f(b) - f(a));
    }
  }
}

void LOA_FrqMid(int n, const double* fout, double fmin, double fmax, double* W, int, int&) {
  constexpr double kTwoPi = 6.2831854, kPi = 3.1415927;
  auto f = v1(fout);
  auto w = v1(W);
  if (n < 2) {
    // One component: its band reaches from fmin to fmax.
    w(1) = kTwoPi * fmin;
    if (n == 1) w(2) = kTwoPi * fmax;
    return;
  }
  w(1) = kTwoPi * fmin - (f(2) - f(1)) * 2.0 * kPi * 0.5;
  for (int k = 2; k <= n - 1; ++k) w(k) = (f(k) + f(k + 1)) * 0.5 * 2.0 * kPi;
  w(n) = 2.0 * kPi * fmax;
  w(n + 1) = (f(n) - f(n - 1)) * 2.0 * kPi * 0.5 + kTwoPi * fmax;
}

}  // namespace zanto
