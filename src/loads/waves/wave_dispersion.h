// Wave number and wave length of a linear wave from the dispersion relation
// omega^2 = g k tanh(k d), with the three depth regimes of the Airy wave.
#pragma once

namespace zanto {

// The wave number k (1/m) that satisfies omega^2 = g k tanh(k d) to
// rounding, found by Newton steps from an explicit start; 0 when omega, d
// or g is not positive.
double dispersion_wave_number(double omega, double d, double g);

// The depth regime of an Airy wave by the ratio of depth to the deep-water
// wave length L0 = g T^2 / 2 pi: shallow below 0.05, deep above 0.5,
// intermediate from 0.05 to 0.5 (both ends included).
enum class AiryRegime { Shallow, Intermediate, Deep };

struct AiryWaveLength {
  double length;  // L (m)
  AiryRegime regime;
};

// The wave length of an Airy wave of period T in depth d with gravity g:
// L0 when deep, else the length that satisfies the dispersion relation
// (also when shallow, where the long-wave sqrt(g d) T is a few per cent
// too long). The kinematics take the hyperbolic depth functions of the
// linear theory in shallow and intermediate water alike, exp(k z) when
// deep.
AiryWaveLength airy_wave_length(double T, double d, double g);

}  // namespace zanto
