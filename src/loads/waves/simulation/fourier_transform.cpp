// Radix-2 FFT of the wave simulation package and its input preparation.
#include "loads/waves/simulation/fourier_transform.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "platform/edit.h"
#include "platform/process.h"
#include "platform/units.h"

namespace zanto {

namespace {

// The termination lines of TRASE's programming-error report, then the stop.
[[noreturn]] void trase_stop(int lpu) {
  unit_write_line(lpu, "");
  unit_write_line(lpu, " PROGRAM EXECUTION TERMINATED");
  unit_write_line(lpu, " CONTACT THE PROGRAM RESPONSIBLE PERSON");
  unit_write_line(lpu, "");
  stop_run(1);
}

void trase_head(int lpu) {
  unit_write_line(lpu, "");
  unit_write_line(lpu, " PROGRAMMING ERROR DETECTED IN SUBROUTINE TRASE");
}

}  // namespace

void CFFT(int isign, int lpu, float* x, int n, int m) {
  // N = 2^M is required; an exponent outside 0..31 stands only for N = 0.
  bool legal = isign == 1 || isign == -1;
  if (legal) {
    if (m >= 0 && m <= 31) {
      legal = static_cast<std::int64_t>(n) == (std::int64_t{1} << m);
    } else {
      legal = n == 0;
    }
  }
  if (!legal) {
    unit_write_line(lpu, "");
    unit_write_line(lpu, "");
    unit_write_line(lpu, "");
    unit_write_line(lpu, "   *** ERROR ***   ILLEGAL INPUT TO CFFT");
    return;
  }
  if (n <= 0) return;
  auto re = [x](int j) -> float& { return x[2 * (j - 1)]; };
  auto im = [x](int j) -> float& { return x[2 * (j - 1) + 1]; };

  if (isign == 1) {
    const float scale = 1.0f / static_cast<float>(n);
    for (int j = 1; j <= n; ++j) {
      re(j) *= scale;
      im(j) *= scale;
    }
  }

  // Bit-reversal permutation.
  int j = 1;
  for (int i = 1; i <= n - 1; ++i) {
    if (i < j) {
      std::swap(re(i), re(j));
      std::swap(im(i), im(j));
    }
    int k = n / 2;
    while (k < j) {
      j -= k;
      k /= 2;
    }
    j += k;
  }

  // Butterflies; the twiddle factor advances by complex multiplication.
  const float pi = 3.14159265358979f;
  for (int l = 1; l <= m; ++l) {
    const int le = 1 << l;
    const int h = le / 2;
    const float phi = static_cast<float>(-isign) * pi / static_cast<float>(h);
    const float wr = std::cos(phi);
    const float wi = std::sin(phi);
    float ur = 1.0f;
    float ui = 0.0f;
    for (int jj = 1; jj <= h; ++jj) {
      for (int i = jj; i <= n; i += le) {
        const int p = i + h;
        const float tr = ur * re(p) - ui * im(p);
        const float ti = ur * im(p) + ui * re(p);
        re(p) = re(i) - tr;
        im(p) = im(i) - ti;
        re(i) += tr;
        im(i) += ti;
      }
      const float nr = ur * wr - ui * wi;
      ui = ur * wi + ui * wr;
      ur = nr;
    }
  }
}

void TRASE(float* a, float* x, int nl, int nh, int np, int iityp, int iotyp, int lpu) {
  const int n = nh - nl + 1;
  if (nh < nl || np < n) {
    trase_head(lpu);
    unit_write_line(lpu, " NL= " + edit_i(nl, 10));
    unit_write_line(lpu, " NH= " + edit_i(nh, 10));
    unit_write_line(lpu, " NP= " + edit_i(np, 10));
    trase_stop(lpu);
  }
  if ((iityp != 1 && iityp != 2) || (iotyp != 1 && iotyp != 2)) {
    trase_head(lpu);
    unit_write_line(lpu, " IITYP = " + edit_i(iityp, 10));
    unit_write_line(lpu, " IOTYP = " + edit_i(iotyp, 10));
    trase_stop(lpu);
  }
  float fill = 0.0f;
  if (iityp == 1) {
    if (np > n) RMEAN(a + (nl - 1), n, fill);
    // Forward move within A (the target never passes the source).
    for (int j = 1; j <= n; ++j) a[j - 1] = a[nl + j - 2];
    if (iotyp == 1) {
      for (int j = n + 1; j <= np; ++j) a[j - 1] = fill;
    } else {
      // Backwards, so that X may start at the same word as A.
      for (int j = n; j >= 1; --j) {
        const float v = a[j - 1];
        x[2 * (j - 1)] = v;
        x[2 * (j - 1) + 1] = 0.0f;
      }
      for (int j = n + 1; j <= np; ++j) {
        x[2 * (j - 1)] = fill;
        x[2 * (j - 1) + 1] = 0.0f;
      }
    }
    return;
  }
  // Complex input: the fill is the segment's mean (real part, and the
  // imaginary mean for a complex output), as for a real input.
  float cm[2] = {0.0f, 0.0f};
  if (np > n) CMEAN(x + 2 * (nl - 1), n, cm);
  if (iotyp == 1) {
    for (int j = 1; j <= n; ++j) a[j - 1] = x[2 * (nl + j - 2)];
    for (int j = n + 1; j <= np; ++j) a[j - 1] = cm[0];
  } else {
    for (int j = 1; j <= n; ++j) {
      x[2 * (j - 1)] = x[2 * (nl + j - 2)];
      x[2 * (j - 1) + 1] = x[2 * (nl + j - 2) + 1];
    }
    for (int j = n + 1; j <= np; ++j) {
      x[2 * (j - 1)] = cm[0];
      x[2 * (j - 1) + 1] = cm[1];
    }
  }
}

void RMEAN(const float* x, int n, float& mean) {
  if (n < 1) {
    mean = 0.0f;
    return;
  }
  double sum = 0.0;
  for (int i = 0; i < n; ++i) sum += x[i];
  mean = static_cast<float>(sum / n);
}

void CMEAN(const float* z, int n, float* mean) {
  double sr = 0.0;
  double si = 0.0;
  for (int i = 0; i < n; ++i) {
    sr += z[2 * i];
    si += z[2 * i + 1];
  }
  const double d = n >= 1 ? static_cast<double>(n) : 1.0;
  mean[0] = static_cast<float>(sr / d);
  mean[1] = static_cast<float>(si / d);
}

}  // namespace zanto
