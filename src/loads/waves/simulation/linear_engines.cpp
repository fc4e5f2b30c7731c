// Linear-theory engines of the measured-surface simulation.
#include "loads/waves/simulation/linear_engines.h"

#include <cmath>
#include <string>

#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// What a series holds: 1 elevation, 2 u, 3 v, 4 w, 5 ax, 6 ay, 7 az.
int kinematics_selector(int ik, int ic) {
  // ik 2 maps to 2..4 and ik 3 to 5..7: ik = 3 with ic = 2 gives 6, ay. Any other ik means
  // elevation, whatever ic is.
  int s = 1;
  if (ik == 2) s = ic + 1;
  if (ik == 3) s = ic + 4;
  return (s < 1 || s > 7) ? 1 : s;
}

// The vertical components take sinh in the depth function, the others cosh.
bool selector_is_vertical(int s) { return s == 4 || s == 7; }

void illegal_code_lines(int lpu, std::string_view routine_line, int code) {
  unit_write_line(lpu, "");
  unit_write_line(lpu, std::string(" ") + std::string(routine_line));
  unit_write_line(lpu, " ILLEGAL IEXCOD : " + edit_i(code, 5));
  unit_write_line(lpu, "");
}

// Elevation series: sum of A sin(OM t + PHI).
void elevation_series(int np, int n, float dt, const float* a, float* r, const float* om,
                      const float* phi) {
  for (int j = 1; j <= np; ++j) {
    const float t = static_cast<float>(j - 1) * dt;
    float sum = 0.0f;
    // The time comes from the instant index rather than from a running sum, so rounding does not
    // build up over a long series.
    for (int i = 0; i < n; ++i) sum += a[i] * std::sin(om[i] * t + phi[i]);
    r[j - 1] = sum;
  }
}

// Amplitude-direction coefficient of component i (without depth factor).
float kinematics_coefficient(int s, float a, float f, float cs, float sn) {
  switch (s) {
    case 2: return a * f * cs;
    case 3: return a * f * sn;
    case 4: return a * f;
    case 5: return a * f * f * cs;
    case 6: return a * f * f * sn;
    // Reached for az, since both engines return before this point when the selector is 1.
    default: return a * f * f;
  }
}

// The time function of a selector at phase theta: sin for u, v; cos for w,
// ax, ay; -sin for az.
float kinematics_phase_term(int s, float theta) {
  // These are successive time derivatives: w and the accelerations lead the sine by a quarter
  // period, and differentiating the cosine of w gives the -sin of az.
  if (s == 2 || s == 3) return std::sin(theta);
  if (s == 7) return -std::sin(theta);
  return std::cos(theta);
}

}  // namespace

void SSAIRY(int code, int ik, int ic, int np, int n, float h, float dt, float z, const float* a,
            float* r, const float* om, const float* phi, const float* k, const float* cs,
            const float* sn, float* b, const float* e, int lpu, int& status, const float* f) {
  status = 0;
  if (code != 1 && code != 2 && code != 3) {
    status = -1;
    illegal_code_lines(lpu, "ERROR FROM SUBROUTINE SSAIRY", code);
    return;
  }
  // This comes before the elevation branch, so code 1 refuses a point above still water for
  // elevation too.
  if (code == 1 && z > 0.0f) {
    status = 1;
    return;
  }
  // At z = 2, code 3 takes the depth functions at 0 and code 2 at 2. The surface test further down
  // still uses the real z.
  const float ze = (code == 3 && z > 0.0f) ? 0.0f : z;
  const int s = kinematics_selector(ik, ic);
  if (s == 1) {
    elevation_series(np, n, dt, a, r, om, phi);
    return;
  }
  // Depth factors; from the first deep component on, all take exp(K ze).
  bool deep = false;
  for (int i = 0; i < n; ++i) {
    // With h = 100, k = 0.3 gives 30 and keeps the hyperbolic ratio, while k = 0.5 gives 50 and
    // switches to the exponential, its limit for large k h. The flag stays set, so the components
    // must come in order of rising k.
    if (k[i] * h > 35.0f) deep = true;
    float g;
    if (deep) {
      g = std::exp(k[i] * ze);
    } else {
      const float num = selector_is_vertical(s) ? std::sinh(k[i] * (ze + h)) : std::cosh(k[i] * (ze + h));
      g = num / std::sinh(k[i] * h);
    }
    // Everything independent of time goes into b, so the time loop has just the phase term to
    // evaluate.
    b[i] = g * kinematics_coefficient(s, a[i], f[i], cs[i], sn[i]);
  }
  for (int j = 1; j <= np; ++j) {
    float sum = 0.0f;
    // Codes 2 and 3 read e here, so the elevation series must be filled before a velocity or
    // acceleration is asked for. Code 1 ignores it.
    if (code == 1 || z <= e[j - 1]) {
      const float t = static_cast<float>(j - 1) * dt;
      for (int i = 0; i < n; ++i) sum += b[i] * kinematics_phase_term(s, om[i] * t + phi[i]);
    }
    r[j - 1] = sum;
  }
}

void SSWHCH(int code, int ik, int ic, int np, int n, float h, float dt, float z, const float* a,
            float* r, const float* om, const float* phi, const float* k, const float* cs,
            const float* sn, float* b, const float* e, int lpu, int& status, const float* f) {
  status = 0;
  if (code != 4 && code != 5 && code != 15) {
    status = -1;
    illegal_code_lines(lpu, "ERROR FORM SUBROUTINE SSWHCH ", code);
    return;
  }
  // One-based index of the first deep component; n + 1 means there is none.
  int ndeep = n + 1;
  for (int i = 1; i <= n; ++i) {
    if (k[i - 1] * h > 35.0f) {
      ndeep = i;
      break;
    }
  }
  const int s = kinematics_selector(ik, ic);
  if (s == 1) {
    elevation_series(np, n, dt, a, r, om, phi);
    return;
  }
  // No depth factor in b here, unlike SSAIRY: it follows the surface and is worked out again at
  // each instant.
  for (int i = 0; i < n; ++i) b[i] = kinematics_coefficient(s, a[i], f[i], cs[i], sn[i]);
  const bool vertical = selector_is_vertical(s);
  for (int j = 1; j <= np; ++j) {
    r[j - 1] = 0.0f;
    const float eta = e[j - 1];
    if (z > eta) continue;
    float lev, dep;
    if (code == 4) {
      // Maps the column from bed to surface onto 0..h. With h = 20 and eta = 5, z = 5 gives 20 and
      // z = -20 gives 0.
      lev = (z - eta) / (eta / h + 1.0f) + h;
      dep = h;
    } else if (code == 5) {
      lev = z - eta + h;
      dep = h;
    } else {
      // Both level and depth are measured from the bed to the actual position: with h = 20 and eta
      // = 5, a point at the surface has lev = dep = 25.
      lev = z + h;
      dep = h + eta;
    }
    const float t = static_cast<float>(j - 1) * dt;
    float sum = 0.0f;
    for (int i = 1; i <= n; ++i) {
      const float ki = k[i - 1];
      float g;
      if (i < ndeep) {
        g = (vertical ? std::sinh(ki * lev) : std::cosh(ki * lev)) / std::sinh(ki * dep);
      } else {
        // The exponent is not positive here, because instants with z above eta were skipped, so
        // the factor stays at or below 1.
        g = std::exp(ki * (z - eta));
      }
      sum += b[i - 1] * g * kinematics_phase_term(s, om[i - 1] * t + phi[i - 1]);
    }
    r[j - 1] = sum;
  }
}

}  // namespace zanto
