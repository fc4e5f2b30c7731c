// Spectral estimate of a result series for the "dynres" tool.
#include "tools/dynres_spectrum.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

#include "data/named_array_register.h"
#include "data/work_array_store.h"
#include "loads/waves/simulation/fourier_transform.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr std::string_view kChannel = "Channel - 1 ";

// Start element of a vector of n values with increment inc (BLAS order).
std::ptrdiff_t first_of(int n, int inc) {
  return inc < 0 ? static_cast<std::ptrdiff_t>(1 - n) * inc : 0;
}

void say_spectrum(int lpu, std::string_view text) {
  if (lpu >= 6) unit_write_line(lpu, text);
}

// Books one scratch array of the spectrum, first releasing one of another
// length left by an earlier series; the element position, 0 on failure.
std::int32_t spectrum_scratch(std::int32_t* iwa, std::string_view name, std::int32_t len,
                              std::string_view type, int lpu) {
  std::int32_t e = 0;
  if (optional_int_array(iwa, name) != nullptr && ARSIZE(iwa, name, 0, e) != len)
    DMSRLN(iwa, name, 0);
  e = 0;
  std::int32_t pos = 0;
  ARBOOK(iwa, name, pos, len, "SCRA", type, lpu, e);
  return e == 0 ? pos : 0;
}

}  // namespace

int FFT_Log2(int n) {
  const long a = std::labs(static_cast<long>(n));
  if (a == 0) return 0;
  int p = static_cast<int>(std::log(static_cast<double>(a)) / 0.6931472);
  if ((1L << (p + 1)) == a) ++p;
  if (n >= 1 && (1L << p) < a) ++p;
  return p;
}

void FFT_Radix2(int isign, float* z, int n, int& ierr) {
  const int p = FFT_Log2(-n);
  if (n < 1 || (1 << p) != n) {
    ierr = -(1 << p);
    return;
  }
  // The transform itself is the wave simulation's radix-2 transform (the
  // same scaling and sign convention).
  CFFT(isign, 0, z, n, p);
}

void TS_VCopy(int n, const float* x, int incx, float* y, int incy) {
  if (n <= 0 || incx == 0 || incy == 0) return;
  std::ptrdiff_t ix = first_of(n, incx), iy = first_of(n, incy);
  for (int i = 0; i < n; ++i, ix += incx, iy += incy) y[iy] = x[ix];
}

void TS_VSum(int n, float& s, const float* x, int incx) {
  s = 0.0f;
  if (n <= 0 || incx == 0) return;
  double sum = 0.0;
  std::ptrdiff_t ix = first_of(n, incx);
  for (int i = 0; i < n; ++i, ix += incx) sum += x[ix];
  s = static_cast<float>(sum);
}

void TS_VShift(int n, float a, const float* x, int incx, float* y, int incy) {
  if (n <= 0 || incx == 0 || incy == 0) return;
  std::ptrdiff_t ix = first_of(n, incx), iy = first_of(n, incy);
  for (int i = 0; i < n; ++i, ix += incx, iy += incy) y[iy] = x[ix] + a;
}

void TS_VZero(int n, float* x, int incx) {
  if (n <= 0 || incx == 0) return;
  std::ptrdiff_t ix = first_of(n, incx);
  for (int i = 0; i < n; ++i, ix += incx) x[ix] = 0.0f;
}

void TS_CZero(int n, float* z, int incz) {
  if (n <= 0 || incz == 0) return;
  std::ptrdiff_t iz = first_of(n, incz);
  for (int i = 0; i < n; ++i, iz += incz) {
    z[2 * iz] = 0.0f;
    z[2 * iz + 1] = 0.0f;
  }
}

void TS_Taper(float* w, int nused, int npad, float& fact) {
  float sum = 0.0f;
  TS_VSum(nused, sum, w, 1);
  const float mean = nused > 0 ? sum / static_cast<float>(nused) : 0.0f;
  TS_VShift(nused, -mean, w, 1, w, 1);
  TS_VZero(npad, w + (nused > 0 ? nused : 0), 1);
  fact = nused > 0 ? static_cast<float>(nused + npad) / static_cast<float>(nused) : 1.0f;
}

void COMFFT(const float* x, int n, float dt, float* wr, float* wc, int& nf, float& fact, int lpu) {
  nf = 0;
  fact = 1.0f;
  if (dt == 0.0f) {
    say_spectrum(lpu, std::string(" ZERO SAMPLING INTERVAL FOR CHANNEL ") + "X/excitation");
    say_spectrum(lpu, "");
    return;
  }
  // The whole series: from time 0 to n dt.
  const double start = 0.0, end = static_cast<double>(n) * dt;
  long first = std::lround(start / dt);
  if (first == 0) first = 1;
  long last = std::lround(end / dt);
  if (last < 1) last = n;
  if (last < 1) {
    say_spectrum(lpu, std::string(" ZERO LENGTH TIME SERIES FOR CHANNEL ") + "X/excitation");
    say_spectrum(lpu, "");
    return;
  }
  if (last <= first) first = 1;
  const int nused = static_cast<int>(std::min<long>(n, last) - first + 1);
  if (nused < 1) return;
  nf = 1 << FFT_Log2(nused);
  const int npad = nf - nused;
  TS_VCopy(nused, x + (first - 1), 1, wr, 1);
  TS_Taper(wr, nused, npad, fact);
  TS_CZero(nf, wc, 1);
  TS_VCopy(nf, wr, 1, wc, 2);
  int e = 0;
  FFT_Radix2(1, wc, nf, e);
}

void TS_AutoSpec(const float* z, int nf, float dt, int nb, float fact, float* p, float* s, int& ns,
                 float& df) {
  const int half = nf / 2;
  for (int k = 1; k <= half + 1; ++k) {
    const float re = z[2 * (k - 1)], im = z[2 * (k - 1) + 1];
    p[k - 1] = re * re + im * im;
  }
  const float df0 = 1.0f / (static_cast<float>(nf) * dt);
  df = static_cast<float>(nb) * df0;
  ns = half / nb;
  const float factor = 2.0f * fact / (static_cast<float>(2 * nb + 1) * df0);
  auto pk = [&](int k) { return static_cast<double>(p[k - 1]); };
  if (ns >= 1) {
    double sum = pk(1);
    for (int k = 2; k <= nb + 1; ++k) sum += 2.0 * pk(k);
    s[0] = static_cast<float>(factor * sum);
  }
  for (int j = 2; j <= ns; ++j) {
    double sum = 0.0;
    for (int k = (j - 2) * nb + 1; k <= j * nb + 1; ++k) sum += pk(k);
    s[j - 1] = static_cast<float>(factor * sum);
  }
}

void TS_Spectra(const float* x, int n, float dt, float* wr, float* wc, float* s, int& ns,
                float& df, int lpu) {
  ns = 0;
  df = 0.0f;
  int nf = 0;
  float fact = 1.0f;
  COMFFT(x, n, dt, wr, wc, nf, fact, lpu);
  if (nf == 0) return;
  say_spectrum(lpu, std::string(" -- Fourier transform of channel ") + std::string(kChannel) +
                        " computed");
  say_spectrum(lpu, Edit("    Number of frequencies...........NF=").i(nf / 2, 5).str());
  say_spectrum(lpu, "");
  TS_AutoSpec(wc, nf, dt, kSpectrumHalfBand, fact, wr, s, ns, df);
  say_spectrum(lpu, std::string(" -- Auto-spectrum of channel ") + std::string(kChannel) +
                        " computed (" + "one" + "-sided)");
  say_spectrum(lpu, Edit("    Number of spectral lines........NS=").i(ns, 5).str());
  say_spectrum(lpu, Edit("    Smoothing filter half bandwith..NB=").i(kSpectrumHalfBand, 5).str());
  say_spectrum(lpu, "");
}

void DynRes_Spectrum(std::int32_t* iwa, double* rwa, const float* x, const float* dt, int n,
                     float* pairs, int& nout, int lpu, int& ierr) {
  nout = 0;
  int k = 1;
  while ((std::int64_t{1} << k) <= n) ++k;
  const std::int32_t nfft = static_cast<std::int32_t>(std::int64_t{1} << k);
  // Booking leaves the arrays below in place: the samples and the pairs
  // (arrays of the caller's) stay where they are.
  const std::int32_t wr = spectrum_scratch(iwa, "WR", nfft, "SP", lpu);
  const std::int32_t wc = wr > 0 ? spectrum_scratch(iwa, "WC", 2 * nfft, "DP", lpu) : 0;
  const std::int32_t fmx = wc > 0 ? spectrum_scratch(iwa, "FMX", 3 * nfft, "SP", lpu) : 0;
  const std::int32_t smx = fmx > 0 ? spectrum_scratch(iwa, "SMX", 13 * nfft, "SP", lpu) : 0;
  const std::int32_t con = smx > 0 ? spectrum_scratch(iwa, "CON", 8 * nfft, "SP", lpu) : 0;
  if (con == 0) {
    ierr = -1;
    return;
  }
  auto* wrp = reinterpret_cast<float*>(iwa + (wr - 1));
  auto* wcp = reinterpret_cast<float*>(rwa + (wc - 1));
  auto* s = reinterpret_cast<float*>(iwa + (smx - 1));
  int ns = 0;
  float df = 0.0f;
  TS_Spectra(x, n, dt[0], wrp, wcp, s, ns, df, lpu);
  for (int i = 1; i <= ns; ++i) {
    pairs[2 * (i - 1)] = static_cast<float>(i - 1) * df;
    pairs[2 * (i - 1) + 1] = s[i - 1];
  }
  nout = ns;
}

}  // namespace zanto
