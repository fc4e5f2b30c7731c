#include "loads/waves/wave_dispersion.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace zanto {

namespace {
constexpr double kDispersionTwoPi = 6.2831854;
}  // namespace

double dispersion_wave_number(double omega, double d, double g) {
  if (!(omega > 0.0) || !(d > 0.0) || !(g > 0.0)) return 0.0;
  const double k0 = omega * omega / g;
  // An explicit start within a few per cent at every depth, then Newton on
  // f(k) = g k tanh(k d) - omega^2, which is increasing and convex in k.
  double k = k0 / std::sqrt(std::tanh(k0 * d));
  for (int it = 0; it < 60; ++it) {
    const double th = std::tanh(k * d);
    const double f = g * k * th - omega * omega;
    const double df = g * th + g * k * d * (1.0 - th * th);
    const double dk = f / df;
    k -= dk;
    if (std::abs(dk) <= 1e-15 * k) break;
  }
  return k;
}

namespace {

AiryWaveLength solve_airy_wave_length(double T, double d, double g) {
  const double l0 = g * T * T / kDispersionTwoPi;
  const double r = d / l0;
  if (r > 0.5) return {l0, AiryRegime::Deep};
  // In shallow water too the length solves the dispersion relation: the
  // long-wave length sqrt(g d) T is 2 to 4 % longer at d/L0 of 0.02 to
  // 0.05, and would make the wave jump in length and speed at 0.05.
  return {kDispersionTwoPi / dispersion_wave_number(kDispersionTwoPi / T, d, g),
          r < 0.05 ? AiryRegime::Shallow : AiryRegime::Intermediate};
}

}  // namespace

AiryWaveLength airy_wave_length(double T, double d, double g) {
  // The wave loads ask for the length of one wave at every integration
  // point of every member: the last answer of this thread is kept and given
  // again for the same three values (compared bit for bit), instead of the
  // Newton iteration of the dispersion relation.
  struct Last {
    std::uint64_t T = 0, d = 0, g = 0;
    bool set = false;
    AiryWaveLength length{};
  };
  thread_local Last last;
  const std::uint64_t bt = std::bit_cast<std::uint64_t>(T), bd = std::bit_cast<std::uint64_t>(d),
                      bg = std::bit_cast<std::uint64_t>(g);
  if (!last.set || last.T != bt || last.d != bd || last.g != bg) {
    last.length = solve_airy_wave_length(T, d, g);
    last.T = bt, last.d = bd, last.g = bg;
    last.set = true;
  }
  return last.length;
}

}  // namespace zanto
