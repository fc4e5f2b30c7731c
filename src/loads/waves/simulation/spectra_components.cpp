// Spectra, random phases, amplitudes and spreading directions of the wave
// simulation.
#include "loads/waves/simulation/spectra_components.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr float kTwoPiSim = 6.2831855f;

// Density of the two-peak spectrum's one sea state (wind sea or swell).
double two_peak_part(double om, double h, double tp, double gam, double n, double m) {
  const double g0 = m / (static_cast<double>(Sim_Gamma(static_cast<float>((n - 1.0) / m))) *
                         std::pow(n / m, (1.0 - n) / m));
  const double lg = std::log(gam);
  const double agam = 1.0 - lg * (0.177 * std::log(n) + 0.027 * m - 0.1059);
  const double r = om * tp / kTwoPiSim;
  // The peak is narrower below r = 1 than above it: 0.0098 is 2 * 0.07 squared and 0.0162 is 2 *
  // 0.09 squared. The floor of -80, here and below, bounds the arguments of the exponentials far
  // from the peak.
  double e = r < 1.0 ? -(r - 1.0) * (r - 1.0) / 0.0098 : -(r - 1.0) * (r - 1.0) / 0.0162;
  if (e < -80.0) e = -80.0;
  double xx = std::exp(e) * lg - (n / m) * std::pow(r, -m);
  if (xx < -80.0) xx = -80.0;
  return (h * h * tp / 100.53097) * agam * g0 * std::pow(r, -n) * std::exp(xx);
}

void two_peak_spectrum(float* s, const float* om, int m, const float* auxs) {
  // auxs holds the total height and the wind sea's share of the energy, then period, peak factor
  // and two exponents for the wind sea, then the same four for the swell.
  const double hs = auxs[0], rh = auxs[1];
  const double hw = std::sqrt(rh) * hs;
  const double tpw = auxs[2];
  double gw = auxs[3];
  double nw = auxs[4], mw = auxs[5];
  // Exponents below their limit, including an unset 0, are replaced by a default, which for the
  // wind sea is higher than the limit itself.
  if (nw < 4.0) nw = 5.0;
  if (mw < 2.0) mw = 4.0;
  // A peak factor that is not given is worked out from steepness and held between 1 and 5. With hw
  // = 4, a period of 10 gives exp(0) = 1 and a period of 8 gives exp(1.15), about 3.16.
  if (gw < 0.01) {
    gw = std::exp(5.75 - 1.15 * tpw / std::sqrt(hw));
    if (gw < 1.0) gw = 1.0;
    if (gw > 5.0) gw = 5.0;
  }
  const bool swell = rh < 1.0;
  // Energies add, not heights: hs = 5 with a share of 0.64 splits into a wind sea of 4 and a swell
  // of 3. A share of 1 or more means no swell, which also keeps the root's argument from going
  // negative.
  const double hsw = swell ? std::sqrt(hs * hs - hw * hw) : 0.0;
  const double tps = auxs[6];
  double gs = auxs[7], ns = auxs[8], ms = auxs[9];
  if (ns < 5.0) ns = 5.0;
  if (ms < 4.0) ms = 4.0;
  if (gs < 0.01) gs = 1.0;
  for (int i = 0; i < m; ++i) {
    const double w = om[i] <= 0.0f ? 0.0001 : static_cast<double>(om[i]);
    double v = two_peak_part(w, hw, tpw, gw, nw, mw);
    if (swell) v += two_peak_part(w, hsw, tps, gs, ns, ms);
    s[i] = static_cast<float>(v);
  }
}

}  // namespace

// A linear congruential step in unsigned arithmetic, where wrap-around is well defined. Seed 0 is
// allowed: it becomes 453816693 and gives about 0.2113.
double Sim_Random(std::int32_t& seed) {
  // 32-bit wrap-around arithmetic: multiplication, then addition.
  std::uint32_t v = static_cast<std::uint32_t>(seed) * 843314861u;
  v += 453816693u;
  v &= 0x7fffffffu;  // a negative result loses its sign bit
  seed = static_cast<std::int32_t>(v);
  // In single precision the largest seeds give exactly 1.0; keep u below 1.
  double u = static_cast<double>(seed) * 4.656613e-10;
  // The scale factor is slightly above 2^-31, so the top seeds would reach 1 even in double.
  if (u >= 1.0) u = std::nextafter(1.0, 0.0);
  return u;
}

void Sim_RandPhases(float* phi, int n, std::int32_t& seed) {
  for (int i = 0; i < n; ++i) phi[i] = 6.283185f * static_cast<float>(Sim_Random(seed));
}

// om is filled from 1 to nf + 1 even when the band i0..i1 is empty; a is touched only inside the
// band, and an empty band makes no draws.
void Sim_SpecAmps(float* a, float* om, int nf, float df, int i0, int i1, int its,
                  const float* auxs, const float* sinp, const float* winp, int ninp, int iamp,
                  std::int32_t& seed) {
  const float dw = kTwoPiSim * df;
  for (int i = 1; i <= nf + 1; ++i) om[i - 1] = static_cast<float>(i - 1) * dw;
  if (i1 < i0) return;
  // a first receives the densities and is then overwritten in place by the amplitudes.
  Sim_Spectrum(a + (i0 - 1), om + (i0 - 1), i1 - i0 + 1, its, auxs, sinp, winp, ninp);
  // An amplitude is sqrt(2 * S * dw), so half its square is the energy S * dw of its band. S = 2
  // and dw = 0.04 give 0.4, and 0.4 squared over 2 is 0.08.
  const float w = std::sqrt(2.0f * dw);
  for (int i = i0; i <= i1; ++i) {
    float amp = std::sqrt(a[i - 1]) * w;
    if (iamp == 1) {
      const double u = Sim_Random(seed);
      // The squared factor has mean 1, so the expected energy stays that of the spectrum. These
      // draws advance the seed, so iamp also changes every random number drawn from it afterwards.
      amp *= static_cast<float>(std::sqrt(-std::log(1.0 - u)));
    }
    a[i - 1] = amp;
  }
}

void Sim_Spectrum(float* s, const float* om, int m, int its, const float* auxs, const float* sinp,
                  const float* winp, int ninp) {
  // An unknown type falls back to 1, so the default branch below is reached only by type 7.
  if (its < 1 || its > 7) its = 1;
  // Zero or negative frequencies are raised to a small positive one, since the negative powers
  // below would otherwise divide by zero.
  auto freq = [om](int i) { return om[i] <= 0.0f ? 0.0001f : om[i]; };
  switch (its) {
    case 1: {
      // Height and period define this spectrum; its integral is 173 / (4 * 691) * hs * hs, close
      // to hs * hs / 16. The period must not be zero.
      const float hs = auxs[0], t = auxs[1];
      const float t4 = t * t * t * t;
      for (int i = 0; i < m; ++i) {
        const float w = freq(i);
        s[i] = (173.0f * hs * hs / t4) * std::pow(w, -5.0f) *
               std::exp(-(691.0f / t4) * std::pow(w, -4.0f));
      }
      break;
    }
    case 2: {
      // Height alone defines this one, and it must not be zero because the exponent divides by its
      // square.
      const float hs = auxs[0];
      for (int i = 0; i < m; ++i) {
        const float w = freq(i);
        s[i] = 0.7789564f * std::pow(w, -5.0f) * std::exp(-(3.11f / (hs * hs)) * std::pow(w, -4.0f));
      }
      break;
    }
    case 3: {
      // The peak frequency has no default and must be positive. The other five fall back to theirs
      // when zero or negative. At w = wp the peak term is 1, so the density is raised by the full
      // factor gam.
      const float wp = auxs[0];
      const float alpha = auxs[1] > 0.0f ? auxs[1] : 0.008f;
      const float beta = auxs[2] > 0.0f ? auxs[2] : 1.25f;
      const float gam = auxs[3] > 0.0f ? auxs[3] : 3.3f;
      const float sa = auxs[4] > 0.0f ? auxs[4] : 0.07f;
      const float sb = auxs[5] > 0.0f ? auxs[5] : 0.09f;
      const float g = 9.8065f;
      for (int i = 0; i < m; ++i) {
        const float w = freq(i);
        const float sig = w <= wp ? sa : sb;
        const float peak = std::exp(-(w - wp) * (w - wp) / (2.0f * sig * sig * wp * wp));
        s[i] = alpha * g * g * std::pow(w, -5.0f) *
               std::exp(-beta * std::pow(wp / w, 4.0f) + std::log(gam) * peak);
      }
      break;
    }
    case 4: {
      const float alpha = auxs[0], beta = auxs[1], delta = auxs[2], hs = auxs[3];
      const float wp = auxs[4], wl = auxs[5], wu = auxs[6];
      for (int i = 0; i < m; ++i) {
        const float x = om[i] - wp;
        // Tested before the window, so the peak value holds even when wl and wu do not enclose 0.
        // Both limits are offsets from wp, not frequencies.
        if (x == 0.0f) {
          s[i] = alpha * hs * hs;
        } else if (x <= wl || x >= wu) {
          s[i] = 0.0f;
        } else {
          s[i] = alpha * hs * hs * std::exp(-std::sqrt(x * x / (beta * (x + delta))));
        }
      }
      break;
    }
    case 5: {
      // The interval search resumes where the previous frequency left it.
      int j = 0;
      // Both winp and om must ascend, because j never moves back. Between entries the density is
      // linear: with 1 at 0.4 and 3 at 0.6, a frequency of 0.5 gives 2. Outside the table, or
      // without one, it is 0.
      for (int i = 0; i < m; ++i) {
        const float w = om[i];
        if (ninp < 1 || w < winp[0] || w > winp[ninp - 1]) {
          s[i] = 0.0f;
          continue;
        }
        while (j + 1 < ninp && winp[j + 1] < w) ++j;
        if (j + 1 >= ninp || winp[j] == w) {
          s[i] = sinp[j];
        } else if (winp[j + 1] == w) {
          s[i] = sinp[j + 1];
        } else {
          s[i] = sinp[j] + (sinp[j + 1] - sinp[j]) * (w - winp[j]) / (winp[j + 1] - winp[j]);
        }
      }
      break;
    }
    // s is left as it came, so through Sim_SpecAmps the values already in a are taken as the
    // densities.
    case 6:
      break;
    default:
      two_peak_spectrum(s, om, m, auxs);
      break;
  }
}

float Sim_Gamma(float xf) {
  const double x = xf;
  // Stirling's series is accurate only for larger arguments; smaller ones go to the power series
  // below.
  if (x >= 2.5) {
    const double x2 = x * x, x3 = x2 * x, x4 = x3 * x;
    const double g = std::pow(x, x - 0.5) * std::exp(-x) * 2.5066283 *
                     (1.0 + 1.0 / (12.0 * x) + 1.0 / (288.0 * x2) - 139.0 / (51840.0 * x3) -
                      571.0 / (2488320.0 * x4));
    return static_cast<float>(g);
  }
  // Power series of 1/Gamma.
  static constexpr double c[26] = {
      1.0,
      0.5772156649015329,
      -0.6558780715202538,
      -0.0420026350340952,
      0.1665386113822915,
      -0.0421977345555443,
      -0.0096219715278770,
      0.0072189432466630,
      -0.0011651675918591,
      -0.0002152416741149,
      0.0001280502823882,
      -0.0000201348547807,
      -0.0000012504934821,
      0.0000011330272320,
      -0.0000002056338417,
      0.0000000061160950,
      0.0000000050020075,
      -0.0000000011812746,
      0.0000000001043427,
      0.0000000000077823,
      -0.0000000000036968,
      0.0000000000005100,
      -0.0000000000000206,
      -0.0000000000000054,
      0.0000000000000014,
      0.0000000000000001,
  };
  double sum = 0.0;
  double xk = 1.0;
  // c[0] belongs to x itself, so xk is multiplied before it is used. At x = 1 the coefficients add
  // up to 1, giving a gamma of 1.
  for (int k = 0; k < 26; ++k) {
    xk *= x;
    sum += c[k] * xk;
  }
  return static_cast<float>(1.0 / sum);
}

void Sim_SpreadDirs(float* cs, float* sn, int nd, float expon, float theta, int n, float* ang,
                    float* dens, float* cum, int lpu, std::int32_t& seed) {
  if (nd < 2) {
    // No grid to spread on: every component runs in the main direction
    // (the draws are still made, so that the draw order stays the same).
    for (int i = 0; i < n; ++i) {
      Sim_Random(seed);
      cs[i] = std::cos(theta);
      sn[i] = std::sin(theta);
    }
    return;
  }
  ang[0] = theta - 1.570795f;
  // The grid spans a right angle to each side of theta. With nd = 3 it holds theta - 90, theta and
  // theta + 90 degrees.
  for (int l = 2; l <= nd; ++l) ang[l - 1] = ang[0] + static_cast<float>(l - 1) * 3.14159f / static_cast<float>(nd - 1);
  const float p[3] = {expon, 1.0f, theta};
  // The density has to be normalised before it is integrated, since Sim_InvCum compares the
  // cumulative values directly with numbers from 0 to 1.
  Sim_SpreadDens(dens, ang, nd, 1, p);
  Sim_CumTrapez(dens, cum, nd, ang[0], ang[nd - 1]);
  if (lpu >= 1) {
    unit_write_line(lpu, " SPREADING PROBABILITY FUNCTION");
    unit_write_line(lpu, "");
    unit_write_line(lpu, edit_x(6) + "   ANGLE     " + "   DENSITY  " + " CUMULATIVE DISTR");
    for (int l = 0; l < nd; ++l) {
      unit_write_line(lpu, " " + edit_f(ang[l], 15, 4) + edit_e0(dens[l], 15, 4, 2) +
                               edit_e0(cum[l], 15, 4, 2));
    }
  }
  for (int i = 0; i < n; ++i) {
    const double u = Sim_Random(seed);
    const float a = Sim_InvCum(cum, ang, u, nd);
    cs[i] = std::cos(a);
    sn[i] = std::sin(a);
  }
}

void Sim_SpreadDens(float* dens, const float* ang, int nd, int kind, const float* p) {
  if (kind == 2 || nd < 1) return;
  const float expo = p[0];
  float c = p[1];
  // Keeps the logarithm defined. Any positive factor cancels in the scaling at the end, apart from
  // densities cut to zero.
  if (c < 1.0e-37f) c = 1.0e-37f;
  const float lc = std::log(c);
  float sum = 0.0f;
  for (int l = 0; l < nd; ++l) {
    const float co = std::cos(ang[l] - p[2]);
    // A grid end at or past a right angle: no density (unless the exponent
    // is 0, where every direction weighs the same).
    float e;
    if (co > 0.0f) {
      e = expo * std::log(co) + lc;
    } else {
      e = expo == 0.0f ? lc : -1000.0f;
    }
    // exp(-100) is about 4e-44, below the normal range of a float, so smaller values are set to
    // zero outright.
    dens[l] = e >= -100.0f ? std::exp(e) : 0.0f;
    sum += dens[l];
  }
  const float span = std::fabs(ang[0] - ang[nd - 1]);
  if (sum <= 0.0f || span <= 0.0f) return;
  // Scales the sum times the grid step to 1, which equals the trapezoidal total when both end
  // densities are zero. An all-zero density or a grid without width returns unscaled before this.
  const float f = static_cast<float>(nd - 1) / (span * sum);
  for (int l = 0; l < nd; ++l) dens[l] *= f;
}

void Sim_CumTrapez(const float* dens, float* cum, int nd, float first, float last) {
  if (nd < 1) return;
  cum[0] = 0.0f;
  if (nd < 2) return;
  // Assumes equally spaced angles. The result is not rescaled, so the last value is whatever the
  // densities integrate to.
  const float d = (last - first) / static_cast<float>(nd - 1);
  for (int l = 1; l < nd; ++l) cum[l] = cum[l - 1] + d * (dens[l - 1] + dens[l]) / 2.0f;
}

float Sim_InvCum(const float* cum, const float* ang, double ud, int nd) {
  if (nd < 2) return nd == 1 ? ang[0] : 0.0f;
  const float u = static_cast<float>(ud);
  auto lerp = [&](int l) {  // on the interval (l-1, l), 1-based
    const float c0 = cum[l - 2], c1 = cum[l - 1];
    // A flat interval has no unique angle, so its midpoint is returned and the division by zero is
    // avoided.
    if (c1 == c0) return 0.5f * (ang[l - 2] + ang[l - 1]);
    return ang[l - 2] + (u - c0) * (ang[l - 1] - ang[l - 2]) / (c1 - c0);
  };
  // The total can fall short of 1, for instance by rounding; the last interval's slope is then
  // extended beyond the grid.
  if (u > cum[nd - 1]) return lerp(nd);
  if (u == cum[nd - 1]) return ang[nd - 1];
  // Finds the first interval whose upper end reaches u. With cum 0, 0.2, 0.8, 1 at angles -1.5,
  // -0.5, 0.5, 1.5, u = 0.5 stops at l = 3 and gives -0.5 + 0.3 / 0.6 = 0.
  for (int l = 2; l <= nd; ++l) {
    if (cum[l - 1] >= u) return cum[l - 1] == u ? ang[l - 1] : lerp(l);
  }
  return ang[nd - 1];
}

}  // namespace zanto
