#include "joints/capacity/joint_capacity_formulas.h"

#include <algorithm>
#include <cmath>

#include "base/views.h"
#include "joints/capacity/joint_formula_messages.h"

namespace zanto {

namespace {

// The geometry of one share and the derived ratios.
struct CapShare {
  char type;
  double D, T, fy, d, t, fyb, theta, g, thetap;
  double beta, gamma, s, phi;
};

CapShare cap_share(char type, double D, double T, double fy, double d, double t, double fyb,
                   double theta, double g, double thetap) {
  CapShare c{type, D, T, fy, d, t, fyb, theta, g, thetap, 0.0, 0.0, 0.0, 0.0};
  c.beta = d / D;
  c.gamma = D / (2.0 * T);
  c.s = std::sin(theta);
  c.phi = t * fyb / (T * fy);
  return c;
}

// Strength factors of one share.
struct CapFactors {
  double qu1 = 0.0, qu2 = 0.0, qu3 = 0.0, qu4 = 0.0;
};

double cap_qbeta(double beta) {
  return beta > sp(0.6) ? sp(0.3) / (beta * (1.0 - sp(0.833) * beta)) : 1.0;
}

// Gap factor of the older API rule.
double cap_qg_api(const CapShare& c) {
  const double q = c.gamma <= sp(20.0) ? sp(1.8) - sp(0.1) * c.g / c.T
                                       : sp(1.8) - sp(4.0) * c.g / c.D;
  return std::max(q, 1.0);
}

// Gap factor of the MSL family: r = g/T, interpolated between the overlap
// value at r = -2 and the gap value at r = +2.
double cap_qg_msl(const CapShare& c) {
  const double r = c.g / c.T;
  const double overlap = sp(0.13) + sp(0.65) * c.phi * std::sqrt(c.gamma);
  if (r <= -2.0) return overlap;
  if (r >= 2.0) return std::max(sp(1.9) - std::sqrt(c.g / c.D), 1.0);
  const double gap2 = std::max(sp(1.9) - std::sqrt(2.0 * c.T / c.D), 1.0);
  return 0.5 * (1.0 - r / 2.0) * overlap + 0.5 * (1.0 + r / 2.0) * gap2;
}

// Gap factor of the WSD family: r = g/D, interpolated between -0.05 and 0.05.
double cap_qg_wsd(const CapShare& c) {
  const double r = c.g / c.D;
  const double overlap = sp(0.13) + sp(0.65) * c.phi * std::sqrt(c.gamma);
  if (r <= -sp(0.05)) return overlap;
  if (r >= sp(0.05)) {
    const double b = 1.0 - sp(2.8) * r;
    return std::max(1.0 + sp(0.2) * b * b * b, 1.0);
  }
  return 0.5 * (1.0 - r / sp(0.05)) * overlap + 0.5 * (1.0 + r / sp(0.05)) * 1.1272112131118774;
}

// Angle factor of the MSL K joints.
double cap_qtheta(const CapShare& c, bool mean) {
  const double c1 = mean ? 1.6070795 : 1.570795;
  const double c2 = mean ? 1.9642082777777776 : 1.9198605555555557;
  const double c3 = mean ? 3.571287777777778 : 3.4906555555555556;
  if (c.thetap <= 4.0 * c.theta - c1) return 1.0;
  return (4.0 * c.theta + c2 - c.thetap) / c3;
}

// Capacities from the strength factors: T^2/s (times d for bending) times
// the factor, bending times `bend`, then the overlap term when given, then fy.
void cap_scale(const CapShare& c, const CapFactors& f, double bend, double& q1, double& q2,
               double& q3, double& q4) {
  const double t2s = c.T * c.T / c.s;
  q1 = f.qu1 * t2s;
  q2 = f.qu2 * t2s;
  q3 = bend * f.qu3 * t2s * c.d;
  q4 = bend * f.qu4 * t2s * c.d;
}

void cap_apply_fy(const CapShare& c, double& q1, double& q2, double& q3, double& q4) {
  q1 *= c.fy;
  q2 *= c.fy;
  q3 *= c.fy;
  q4 *= c.fy;
}

// Levels of the MSL family of factor sets.
enum class MslSet { Mean, Char, Fcra, Nor, Iso };

CapFactors cap_msl_factors(const CapShare& c, MslSet set) {
  const double b = c.beta, gm = c.gamma;
  const double qb = cap_qbeta(b);
  const bool mean = set == MslSet::Mean;
  const bool chr = set == MslSet::Char;
  CapFactors f;
  const double ybase = (sp(1.9) + sp(19.0) * b) * std::sqrt(qb);
  switch (c.type) {
    case 'Y':
      f.qu1 = mean ? sp(1.27) * ybase : ybase;
      f.qu2 = mean ? sp(17.6) + sp(42.3) * b : chr ? sp(42.0) * b - sp(4.1) : sp(30.0) * b;
      break;
    case 'X': {
      const double xbase = (sp(2.8) + sp(14.0) * b) * qb;
      if (set == MslSet::Iso) {
        f.qu1 = (sp(2.8) + (sp(12.0) + sp(0.1) * gm) * b) * qb;
      } else {
        f.qu1 = mean ? sp(1.16) * xbase : xbase;
      }
      if (b <= sp(0.9)) {
        f.qu2 = mean ? sp(6.6) + sp(37.3) * b : chr ? sp(41.0) * b - sp(2.2) : sp(23.0) * b;
      } else {
        const double e = b - sp(0.9);
        if (mean) {
          f.qu2 = sp(40.0) + e * (sp(37.6) * gm - sp(364.0));
        } else if (chr) {
          f.qu2 = sp(35.0) + e * (sp(32.0) * gm - sp(285.0));
        } else if (set == MslSet::Iso) {
          f.qu2 = sp(20.7) + e * (sp(17.0) * gm - sp(220.0));
        } else {
          f.qu2 = sp(21.0) + e * (sp(17.0) * gm - sp(220.0));
        }
      }
      break;
    }
    default: {  // 'K'
      const bool angle = set == MslSet::Mean || set == MslSet::Char || set == MslSet::Fcra;
      const double qt = angle ? cap_qtheta(c, mean) : 1.0;
      const double k = ybase * cap_qg_msl(c) * qt;
      f.qu1 = mean ? sp(1.3) * k : k;
      f.qu2 = mean ? sp(1.1) * f.qu1 : f.qu1;
      break;
    }
  }
  f.qu3 = (mean ? sp(5.5) : sp(4.5)) * b * std::sqrt(gm);
  f.qu4 = (mean ? sp(4.2) : sp(3.2)) * std::pow(gm, sp(0.5) * b * b);
  return f;
}

CapFactors cap_wsd_factors(const CapShare& c, bool nr3) {
  const double b = c.beta, gm = c.gamma;
  CapFactors f;
  switch (c.type) {
    case 'Y': {
      const double b16 = std::pow(b, sp(1.6));
      f.qu1 = std::min(2.8 + (sp(20.0) + sp(0.8) * gm) * b16, 2.8 + sp(36.0) * b16);
      f.qu2 = sp(30.0) * b;
      break;
    }
    case 'X':
      f.qu1 = (sp(2.8) + (sp(12.0) + sp(0.1) * gm) * b) * cap_qbeta(b);
      if (nr3) {
        f.qu2 = sp(6.4) * std::pow(gm, sp(0.6) * b * b);
      } else if (b <= 0.9) {
        f.qu2 = sp(23.0) * b;
      } else {
        f.qu2 = sp(20.7) + (b - sp(0.9)) * (sp(17.0) * gm - sp(220.0));
      }
      break;
    default: {  // 'K'
      const double b12 = std::pow(b, sp(1.2)) * cap_qg_wsd(c);
      f.qu1 = std::min((sp(16.0) + sp(1.2) * gm) * b12, sp(40.0) * b12);
      f.qu2 = f.qu1;
      break;
    }
  }
  f.qu3 = (sp(5.0) + sp(0.7) * gm) * std::pow(b, sp(1.2));
  f.qu4 = sp(2.5) + (sp(4.5) + sp(0.2) * gm) * std::pow(b, sp(2.6));
  return f;
}

void cap_msl_family(MslSet set, std::string_view routine, std::string_view closing,
                    std::string_view type, double D, double T, double fy, double d, double t,
                    double fyb, double theta, double g, double thetap, double& q1, double& q2,
                    double& q3, double& q4, int lpu) {
  const char k = jnt_type_letter(type);
  if (k == 0) return jnt_print_neither(lpu, routine, kJntNeitherKYX, closing);
  const CapShare c = cap_share(k, D, T, fy, d, t, fyb, theta, g, thetap);
  cap_scale(c, cap_msl_factors(c, set), 1.0, q1, q2, q3, q4);
  cap_apply_fy(c, q1, q2, q3, q4);
}

void cap_wsd_family(bool nr3, std::string_view routine, std::string_view type, double D, double T,
                    double fy, double d, double t, double fyb, double theta, double g,
                    double thetap, double& q1, double& q2, double& q3, double& q4, int lpu) {
  const char k = jnt_type_letter(type);
  if (k == 0) return jnt_print_neither(lpu, routine, kJntNeitherKYX, "JNTNORCAP");
  const CapShare c = cap_share(k, D, T, fy, d, t, fyb, theta, g, thetap);
  cap_scale(c, cap_wsd_factors(c, nr3), 1.0, q1, q2, q3, q4);
  cap_apply_fy(c, q1, q2, q3, q4);
}

}  // namespace

void JNTAPICAP(std::string_view type, double D, double T, double fy, double d, double t,
               double fyb, double theta, double g, double, double, double, double thetap,
               double& q1, double& q2, double& q3, double& q4, int lpu, int&) {
  const char k = jnt_type_letter(type);
  if (k == 0) return jnt_print_neither(lpu, "JNTAPI", kJntNeitherKYX, "JNTAPI");
  const CapShare c = cap_share(k, D, T, fy, d, t, fyb, theta, g, thetap);
  const double b = c.beta;
  const double qb = cap_qbeta(b);
  const double base = sp(3.4) + sp(19.0) * b;
  CapFactors f;
  f.qu3 = base;
  f.qu4 = (sp(3.4) + sp(7.0) * b) * qb;
  if (k == 'Y') {
    f.qu1 = f.qu2 = base;
  } else if (k == 'X') {
    f.qu1 = (sp(3.4) + sp(13.0) * b) * qb;
    f.qu2 = base;
  } else {
    f.qu1 = f.qu2 = cap_qg_api(c) * base;
  }
  cap_scale(c, f, sp(0.8), q1, q2, q3, q4);
  if (k == 'K' && g < 0.0) {
    // Overlap: the shear of the overlapped brace wall adds to the capacity,
    // between once and three times the capacity without it.
    const double pi = sp(3.14159);
    const double q = 1.0 - std::abs(g) * c.s / d;
    const double r1 = (pi - std::acos(q)) / pi;
    const double l2 = std::abs(g) * std::tan(theta) / 2.0 +
                      (D / 2.0) * (1.0 - std::sqrt(1.0 - b * b * (1.0 - q * q)));
    const double r2 = 2.0 * t * l2 / 1.7320508075688772;
    const double v = std::max(std::min(r1 * q1 * c.s + r2, 3.0 * q1), q1);
    q1 = q2 = v;
  }
  cap_apply_fy(c, q1, q2, q3, q4);
}

void JNTMSL(std::string_view type, std::string_view level, double D, double T, double fy, double d,
            double t, double fyb, double theta, double g, double dp, double tp, double fybp,
            double thetap, double& q1, double& q2, double& q3, double& q4, int lpu, int& ierr) {
  const std::string_view lv = level.substr(0, 4);
  if (lv == "fcra") {
    return JNTMSLfcra(type, D, T, fy, d, t, fyb, theta, g, dp, tp, fybp, thetap, q1, q2, q3, q4,
                      lpu, ierr);
  }
  if (lv == "char") {
    return JNTMSLchar(type, D, T, fy, d, t, fyb, theta, g, dp, tp, fybp, thetap, q1, q2, q3, q4,
                      lpu, ierr);
  }
  if (lv != "mean") {
    write_line(lpu, "");
    write_line(lpu, "  *** ERROR IN JNTMSL ***");
    ierr = -1;
    return;
  }
  cap_msl_family(MslSet::Mean, "JNTMSL", "JNTMSL", type, D, T, fy, d, t, fyb, theta, g, thetap, q1,
                 q2, q3, q4, lpu);
}

void JNTMSLfcra(std::string_view type, double D, double T, double fy, double d, double t,
                double fyb, double theta, double g, double, double, double, double thetap,
                double& q1, double& q2, double& q3, double& q4, int lpu, int&) {
  cap_msl_family(MslSet::Fcra, "JNTMSL", "JNTMSL", type, D, T, fy, d, t, fyb, theta, g, thetap, q1,
                 q2, q3, q4, lpu);
}

void JNTMSLchar(std::string_view type, double D, double T, double fy, double d, double t,
                double fyb, double theta, double g, double, double, double, double thetap,
                double& q1, double& q2, double& q3, double& q4, int lpu, int&) {
  cap_msl_family(MslSet::Char, "JNTMSL", "JNTMSL", type, D, T, fy, d, t, fyb, theta, g, thetap, q1,
                 q2, q3, q4, lpu);
}

void JNTNORCAP(std::string_view type, double D, double T, double fy, double d, double t,
               double fyb, double theta, double g, double, double, double, double thetap,
               double& q1, double& q2, double& q3, double& q4, int lpu, int&) {
  cap_msl_family(MslSet::Nor, "JNTNORCAP", "JNTNORCAP", type, D, T, fy, d, t, fyb, theta, g,
                 thetap, q1, q2, q3, q4, lpu);
}

void JNTISOCAP(std::string_view type, double D, double T, double fy, double d, double t,
               double fyb, double theta, double g, double, double, double, double thetap,
               double& q1, double& q2, double& q3, double& q4, int lpu, int&) {
  cap_msl_family(MslSet::Iso, "JNTNORCAP", "JNTNORCAP", type, D, T, fy, d, t, fyb, theta, g,
                 thetap, q1, q2, q3, q4, lpu);
}

void JNTWSDCAP(std::string_view type, double D, double T, double fy, double d, double t,
               double fyb, double theta, double g, double, double, double, double thetap,
               double& q1, double& q2, double& q3, double& q4, int lpu, int&) {
  cap_wsd_family(false, "JNTNORCAP", type, D, T, fy, d, t, fyb, theta, g, thetap, q1, q2, q3, q4,
                 lpu);
}

void JNTNR3CAP(std::string_view type, double D, double T, double fy, double d, double t,
               double fyb, double theta, double g, double, double, double, double thetap,
               double& q1, double& q2, double& q3, double& q4, int lpu, int&) {
  cap_wsd_family(true, "JNTNR3CAP", type, D, T, fy, d, t, fyb, theta, g, thetap, q1, q2, q3, q4,
                 lpu);
}

void JNTNEGL(double n, double tol, double D, double T, double fy, double d, double theta, int& flag,
             int lpu, int& ierr) {
  double q1 = 0.0, q2 = 0.0, q3 = 0.0, q4 = 0.0;
  JNTMSL("Y", "mean", D, T, fy, d, 0.0, 0.0, theta, 0.0, 0.0, 0.0, 0.0, theta, q1, q2, q3, q4, lpu,
         ierr);
  flag = std::abs(n / q1) <= tol ? 1 : 0;
}

}  // namespace zanto
