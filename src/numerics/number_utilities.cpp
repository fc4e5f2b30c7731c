#include "numerics/number_utilities.h"

#include <cmath>
#include <cstring>
#include <string>

#include "base/error_reporter.h"
#include "base/message_store.h"
#include "base/views.h"
#include "numerics/dense_primitives.h"

namespace zanto {

// ---------------------------------------------------------------- ordering

void INISEQ(std::int32_t* a, int n) {
  for (int i = 1; i <= n; ++i) v1(a)(i) = i;
}

int IRANKP(const std::int32_t* ids, int n, int k) {
  // Ranks start at 1.
  if (k > n || k < 1) return 0;
  auto id = v1(ids);
  int positives = 0;
  for (int i = 1; i <= n; ++i) {
    if (id(i) > 0) ++positives;
  }
  for (int i = 1; i <= n; ++i) {
    const std::int32_t e = id(i);
    int rank = 0;
    if (k <= positives && e > 0) {
      rank = 1;
      for (int j = 1; j <= n; ++j) {
        if (id(j) > 0 && id(j) < e) ++rank;
      }
    } else if (k > positives && e < 0) {
      rank = positives + 1;
      for (int j = 1; j <= n; ++j) {
        if (id(j) < 0 && id(j) > e) ++rank;
      }
    }
    if (rank == k) return i;
  }
  return 0;
}

void SRTIDX(const double* a, std::int32_t* idx, int n, int m, int dir) {
  auto x = v1(a);
  auto out = v1(idx);
  for (int k = 1; k <= m; ++k) out(k) = 0;
  if (dir != -1 && dir != 1) return;
  for (int k = 1; k <= n && k <= m; ++k) {
    double best = dir == -1 ? 1.0e35 : -1.0e35;
    int pick = 0;
    for (int j = 1; j <= n; ++j) {
      bool listed = false;
      for (int q = 1; q < k; ++q) listed = listed || out(q) == j;
      if (listed) continue;
      if (dir == -1 ? x(j) < best : x(j) > best) {
        best = x(j);
        pick = j;
      }
    }
    out(k) = pick;
  }
}

void REVBLK(double* a, double* b, int m, int n) {
  if (m <= 0 || n <= 0) return;
  for (int k = 1; k <= n; ++k) {
    CPYRVS(a + static_cast<std::ptrdiff_t>(n - k) * m, b + static_cast<std::ptrdiff_t>(k - 1) * m,
           m, 1, 0);
  }
  CPYRVS(b, a, m, n, 0);
}

// ---------------------------------------------------------------- numbers

double XYINTP(double x, const double* table, int n) {
  if (n < 2) return -9.99e30;
  auto t = v1(table);
  auto xs = [&](int i) { return t(2 * i - 1); };
  auto ys = [&](int i) { return t(2 * i); };
  int i = 0;
  if (x >= xs(n)) {
    i = n;
  } else if (x <= xs(1)) {
    i = 2;
  } else {
    i = 2;
    while (x > xs(i)) ++i;
  }
  return ys(i - 1) + (x - xs(i - 1)) * (ys(i) - ys(i - 1)) / (xs(i) - xs(i - 1));
}

double POLVAL(const double* record, double x) {
  auto r = v1(record);
  const int n = nint(r(1));
  double sum = r(2);
  double power = 1.0;
  for (int k = 1; k <= n; ++k) {
    power *= x;
    sum += r(2 + k) * power;
  }
  return sum;
}

double BUCFUN(const double* record, double x1, double x2, double tol) {
  const int n = nint(record[0]);
  int m = nint(record[(n > 0 ? n : 0) + 2]);
  if (m == 0) m = 10;
  double h = (x2 - x1) / 10000.0;
  const double f1 = POLVAL(record, x1);
  const double f2 = POLVAL(record, x2);
  if (f1 == 0.0) return x1;
  if (f2 == 0.0) return x2;
  double x = x2;
  double s = -h;
  for (int it = 1; it <= m; ++it) {
    if (h < tol) break;
    x += s;
    const double g = POLVAL(record, x);
    if (g == 0.0) break;
    if (g * f2 < 0.0) {
      h /= 2.0;
      s = h;
    } else {
      s = -h;
    }
    if (std::fabs(g) < tol) break;
  }
  return x;
}

int RELEQU(double a, double b, double tol) {
  if (a == 0.0 && b == 0.0) return 1;
  if (std::fabs(a) < 1.0e-99) a = 0.0;
  if (std::fabs(b) < 1.0e-99) b = 0.0;
  double r = 0.0;
  if (a != 0.0) {
    r = b / a;
  } else {
    r = b == 0.0 ? 1.0 : 0.0;
  }
  return (1.0 - tol < r && r < 1.0 + tol) ? 1 : 0;
}

int LRELEQ(double a, double b, double tol) { return RELEQU(a, b, tol) == 1 ? -1 : 0; }

int BADNUM(double x) { return (x >= 1.0e100 || x <= -1.0e100 || std::isnan(x)) ? -1 : 0; }

void Rotten_DP_Arr(const double* a, int n, std::int32_t* lpu, int& ierr) {
  for (int i = 1; i <= n; ++i) {
    if (BADNUM(v1(a)(i)) != 0) {
      ierr -= 1;
      std::string text =
          "*** ERROR in Rotten_DP_Arr ***\nRotten number for index  : " + std::to_string(i);
      MSGSTO(lpu, -1, text, "Store");
      return;
    }
  }
}

void MSC_0030(double* a, const double* b, double x, int n, std::int32_t* lpu, int& ierr) {
  // A factor that is not a number is no more a valid blend than one outside 0..1.
  if (!(x >= 0.0 && x <= 1.0)) {
    ierr = -1;
    std::string text =
        error_in_line("MSC_0030", {.width = 16}) + "\n*** Illegal Syrup Value       ***";
    MSGSTO(lpu, -1, text, "Store");
    return;
  }
  for (int i = 1; i <= n; ++i) v1(a)(i) = (1.0 - x) * v1(b)(i) + x * v1(a)(i);
}

int LOASPW(const double* w) { return 2 * nint(v1(w)(8)) + 9; }

int NINTDP(const double* record) { return nint(v1(record)(6)); }

void CPXPAR(double& c, double& re, double& im, int mode) {
  static_assert(sizeof(float) * 2 == sizeof(double));
  if (mode == 1) {
    const float pair[2] = {static_cast<float>(re), static_cast<float>(im)};
    std::memcpy(&c, pair, sizeof pair);
  } else if (mode == 2) {
    float pair[2];
    std::memcpy(pair, &c, sizeof pair);
    re = pair[0];
    im = pair[1];
  }
}

double ANNARE(double outer, double inner) {
  if (outer <= inner) return 0.0;
  return (outer * outer - inner * inner) * 0.7853975;
}

}  // namespace zanto
