// Second-order engine of the measured-surface simulation.
#include "loads/waves/simulation/second_order_engine.h"

#include <cmath>

namespace zanto {

namespace {

// Evaluates first- and second-order parts of wave components and sums them into a series at a
// point. Sim_SecOrdComp picks a finite-depth or a deep-water formula set by k h and keeps no
// state. Sim_SecOrdSeries first builds the linear surface of all components, then evaluates each
// component against that common surface, so the first pass has to be finished for an instant
// before its second-order terms are formed.
constexpr float kSecOrdQuarter = 1.57079f;  // slightly less than pi/2, as the phases use

void finite_depth_parts(int m, float theta, float z, float k, float h, float a, float eta1,
                        float sig, float& o1, float& o2, bool vertical) {
  // The divisors use the depth under the instantaneous first-order surface, so they change from
  // instant to instant. k (h + eta1) must stay above zero, as sd is divided by.
  const float sd = std::sinh(k * (h + eta1));
  const float cd = std::cosh(k * (h + eta1));
  const float sd2 = sd * sd;
  const float sd4 = sd2 * sd2;
  const float e8 = (7.0f / sd2 + 6.0f + 1.0f / sd4) / (16.0f * sd2 + 8.0f);
  const float e4 = -1.0f / (8.0f * sd2 * (2.0f * sd2 + 1.0f));
  // The level is measured from the bed, so at z = eta1 it equals the argument of sd and s1 / sd is
  // 1.
  const float zl = k * (z + h);
  const float s1 = std::sinh(zl), c1 = std::cosh(zl);
  const float s2 = std::sinh(2.0f * zl), c2 = std::cosh(2.0f * zl);
  const float s4 = std::sinh(4.0f * zl), c4 = std::cosh(4.0f * zl);
  const float ka = k * a;
  const float sn = std::sin(theta);
  const float sin2t = std::sin(2.0f * theta), cos2t = std::cos(2.0f * theta);
  if (m == 1) {
    const float bb = (5.0f / sd2 + 4.0f + 1.0f / sd4) / (4.0f * cd * (1.0f / sd + 2.0f * sd));
    o1 = a * std::cos(theta);
    // The last term does not depend on theta: it shifts the mean level rather than adding an
    // oscillation.
    o2 = k * a * a * bb * cos2t + k * a * a / (4.0f * sd * cd);
  } else if (m == 2) {
    if (vertical) {
      o1 = a * sig * (s1 / sd) * sn;
      o2 = a * sig * ka * (4.0f * e4 * s4 + 2.0f * e8 * s2) * sin2t;
    } else {
      o1 = a * sig * (c1 / sd) * std::cos(theta);
      o2 = a * sig * ka * (cd / sd2) * c1 * sn * sn +
           2.0f * a * sig * ka * (e4 * c4 + e8 * c2) * cos2t;
    }
  } else {
    const float p = a * sig * sig / 2.0f;
    if (vertical) {
      o1 = -a * sig * sig * (s1 / sd) * std::cos(theta);
      o2 = p * ka * s2 / sd2 -
           (4.0f * p * ka * (4.0f * e4 * s4 + 2.0f * e8 * s2) * cos2t + 2.0f * p * ka * (s1 / sd) * sn * sn);
    } else {
      o1 = a * sig * sig * (c1 / sd) * sn;
      o2 = 8.0f * p * ka * (e4 * c4 + e8 * c2) * sin2t - p * ka * sin2t / sd2 -
           3.0f * p * ka * (cd / sd2) * c1 * sin2t;
    }
  }
}

void deep_water_parts(int m, float theta, float z, float k, float a, float eta1, float sig,
                      float& o1, float& o2, bool vertical) {
  // Equals 1 at the first-order surface and decays below it: k 0.1, z -10 and eta1 5 give
  // exp(-1.5), about 0.22.
  const float d = std::exp(k * (z - eta1));
  const float d2 = d * d, d4 = d2 * d2;
  const float ka = k * a;
  const float q = a * sig * sig;
  const float sn = std::sin(theta);
  const float sin2t = std::sin(2.0f * theta), cos2t = std::cos(2.0f * theta);
  if (m == 1) {
    o1 = a * std::cos(theta);
    // The finite-depth correction shrinks as 1 / (sd cd), so it vanishes in this limit.
    o2 = 0.0f;
  } else if (m == 2) {
    if (vertical) {
      o1 = a * sig * d * sn;
      o2 = a * sig * ka * (1.5f * d2 - 2.0f * d4) * sin2t;
    } else {
      o1 = a * sig * d * std::cos(theta);
      // These factors are the large-depth limits of the finite form: e8 c2 tends to 0.75 d2 and e4
      // c4 to -0.5 d4. A change to one velocity formula must be matched in the other.
      o2 = a * sig * ka * d * sn * sn + 2.0f * a * sig * ka * (0.75f * d2 - 0.5f * d4) * cos2t;
    }
  } else {
    if (vertical) {
      o1 = -q * d * std::cos(theta);
      o2 = 0.5f * q * ka * d2 - ((3.0f * d2 - 4.0f * d4) * q * ka * cos2t + q * ka * d * sn * sn);
    } else {
      o1 = q * d * sn;
      o2 = q * ka * (3.0f * d2 - 2.0f * d4) * sin2t - 1.5f * q * ka * d * sin2t;
    }
  }
}

}  // namespace

void Sim_SecOrdComp(int m, float theta, float z, float k, float h, float a, float eta1,
                    float sigma, float& o1, float& o2, int c) {
  if (m < 1 || m > 3) return;
  const bool vertical = c == 3;
  // At the limit the largest argument at still-water level is 4 * 19 = 76, and sinh(76) is about
  // 5e32, still within single precision. Raising the limit much would overflow the fourth-order
  // terms.
  if (k * h <= 19.0f) {
    finite_depth_parts(m, theta, z, k, h, a, eta1, sigma, o1, o2, vertical);
  } else {
    deep_water_parts(m, theta, z, k, a, eta1, sigma, o1, o2, vertical);
  }
}

void Sim_SecOrdSeries(int ik, int ic, int np, int n, float h, float dt, float z, const float* a,
                      float* r, const float* om, const float* phi, const float* k,
                      const float* cs, const float* sn, float* e1, const float* e2, int /*lpu*/,
                      int& /*status*/, const float* f) {
  for (int j = 1; j <= np; ++j) {
    const float t = static_cast<float>(j - 1) * dt;
    float sum = 0.0f;
    // Subtracting from a quarter turn makes the cosine act as a sine of om t + phi; the second
    // pass must use the same form to stay in step.
    for (int i = 0; i < n; ++i) sum += a[i] * std::cos(kSecOrdQuarter - (om[i] * t + phi[i]));
    e1[j - 1] = sum;
  }
  for (int j = 1; j <= np; ++j) {
    const float t = static_cast<float>(j - 1) * dt;
    float sum = 0.0f;
    if (ik == 1) {
      for (int i = 0; i < n; ++i) {
        float o1 = 0.0f, o2 = 0.0f;
        const float th = kSecOrdQuarter - (om[i] * t + phi[i]);
        Sim_SecOrdComp(1, th, z, k[i], h, a[i], e1[j - 1], om[i], o1, o2, ic);
        sum += o1 + o2;
      }
    } else if (e2[j - 1] >= z) {
      // E2, not the first-order E1, decides whether the point is wet; at dry instants the sum
      // stays 0.
      for (int i = 0; i < n; ++i) {
        float o1 = 0.0f, o2 = 0.0f;
        const float th = kSecOrdQuarter - (om[i] * t + phi[i]);
        // The phase runs on om while the magnitudes use F, so a current can alter the amplitudes
        // without changing the timing. The depth functions take the summed surface E1, not this
        // component's own elevation.
        Sim_SecOrdComp(ik, th, z, k[i], h, a[i], e1[j - 1], f[i], o1, o2, ic);
        // Horizontal components are projected with the component's own direction; vertical ones
        // are not weighted.
        const float w = ic == 1 ? cs[i] : (ic == 2 ? sn[i] : 1.0f);
        sum += (o1 + o2) * w;
      }
    }
    r[j - 1] = sum;
  }
}

}  // namespace zanto
