#include "joints/capacity/chord_stress_factors.h"

#include <algorithm>
#include <cmath>

#include "base/views.h"
#include "joints/capacity/joint_formula_messages.h"

namespace zanto {

namespace {

// The three factors, each raised to the floor 0.25.
void qf_store(double ax, double ip, double op, double& qfax, double& qfip, double& qfop) {
  const double floor = sp(0.25);
  qfax = std::max(ax, floor);
  qfip = std::max(ip, floor);
  qfop = std::max(op, floor);
}

// Chord stresses of the stress-based rules.
struct QfStresses {
  double sa, si, so;
};

QfStresses qf_stresses(char k, double n1, double mi1, double mo1, double a, double w, double n2,
                       double mi2, double mo2, double nb) {
  double nc = 0.0;
  if (k == 'Y') {
    nc = std::min(n1, n2);
  } else if (k == 'X') {
    nc = (n1 + n2) / 2.0;
  } else {
    nc = nb < 0.0 ? std::max(n1, n2) : std::min(n1, n2);
  }
  return {nc / a, ((mi1 + mi2) / 2.0) / w, ((mo1 + mo2) / 2.0) / w};
}

// A chord in tension larger than its bending stresses does not reduce.
bool qf_tension_only(const QfStresses& q) {
  return q.sa > 0.0 && std::abs(q.si) + std::abs(q.so) < q.sa;
}

// Utilisations of the utilisation-based rules.
struct QfUtil {
  double qa, qi, qo;
};

QfUtil qf_util(double n1, double mi1, double mo1, double pc, double mp, double n2, double mi2,
               double mo2, bool drop_tension) {
  double n = (n1 + n2) / 2.0;
  if (drop_tension && n > 0.0) n = 0.0;
  return {n / pc, ((mi1 + mi2) / 2.0) / mp, ((mo1 + mo2) / 2.0) / mp};
}

// NORSOK / ISO 2007 weights.
void qf_weighted(char k, bool iso, const QfUtil& u, double& qfax, double& qfip, double& qfop) {
  double ca = 25.0, ci = 11.0, co = 11.0;
  if (k == 'X' || (k == 'K' && !iso)) {
    ca = 20.0;
    ci = co = 22.0;
  } else if (k == 'K') {
    ca = 14.0;
    ci = co = 43.0;
  }
  const double cb = iso ? 43.0 : 30.0;
  const double sax = ca * u.qa * u.qa + ci * u.qi * u.qi + co * u.qo * u.qo;
  const double sb = 25.0 * u.qa * u.qa + cb * u.qi * u.qi + cb * u.qo * u.qo;
  qf_store(std::min(1.0, 1.0 - sp(0.03) * sax), std::min(1.0, 1.0 - sp(0.045) * sb),
           std::min(1.0, 1.0 - sp(0.021) * sb), qfax, qfip, qfop);
}

// Which rule of the WSD form treats an X joint whose brace is in tension.
enum class QfTension { Wsd, Nr3, Is2, Nr4 };

void qf_wsd_form(char k, QfTension rule, double beta, double nb, const QfUtil& u, double& qfax,
                 double& qfip, double& qfop) {
  const double a2 = u.qa * u.qa + u.qi * u.qi + u.qo * u.qo;
  const double qm = std::sqrt(u.qi * u.qi + u.qo * u.qo);
  double c1 = 0.0, c2 = 0.0, c3 = 0.0;
  const double b9 = sp(0.9), b995 = sp(0.995);
  if (k == 'Y') {
    c1 = sp(0.3);
    c3 = sp(0.8);
  } else if (k == 'K') {
    c1 = sp(0.2);
    c2 = sp(0.2);
    c3 = sp(0.3);
  } else if (rule == QfTension::Wsd || nb <= 0.0) {
    if (beta <= b9) {
      c1 = sp(0.2);
      c3 = sp(0.5);
    } else if (beta < b995) {
      c1 = -sp(0.2) - 4.0 * (beta - 1.0);
      c3 = sp(0.2) - 3.0 * (beta - 1.0);
    } else {
      c1 = -sp(0.2);
      c3 = sp(0.2);
    }
  } else {
    // X joint with the brace in tension.
    const int band = beta <= b9 ? 0 : beta < b995 ? 1 : 2;
    const double mid_c1 = sp(0.2) + 2.0 * (beta - 1.0);
    if (rule == QfTension::Nr3) {
      c1 = band == 0 ? 0.0 : band == 1 ? mid_c1 : sp(0.2);
      c3 = band == 0 ? sp(0.4) : band == 1 ? sp(0.2) - 2.0 * (beta - 1.0) : sp(0.2);
    } else {
      c1 = rule == QfTension::Is2 ? sp(0.2) : band == 0 ? 0.0 : band == 1 ? mid_c1 : sp(0.2);
      c3 = band == 0 ? sp(0.5) : band == 1 ? sp(0.2) - 3.0 * (beta - 1.0) : sp(0.2);
    }
  }
  const double ax = std::min(1.0, 1.0 + c1 * u.qa - c2 * qm - c3 * a2);
  const double bend = std::min(1.0, 1.0 + sp(0.2) * u.qa - sp(0.4) * a2);
  qf_store(ax, bend, bend, qfax, qfip, qfop);
}

void qf_wsd_rule(QfTension rule, std::string_view routine, std::string_view type, double D,
                 double d, double n1, double mi1, double mo1, double pc, double mp, double n2,
                 double mi2, double mo2, double nb, double& qfax, double& qfip, double& qfop,
                 int lpu) {
  const char k = jnt_type_letter(type);
  if (k == 0) return jnt_print_neither(lpu, routine, kJntNeitherKYX, "JNTNORQF");
  const QfUtil u = qf_util(n1, mi1, mo1, pc, mp, n2, mi2, mo2, false);
  qf_wsd_form(k, rule, d / D, nb, u, qfax, qfip, qfop);
}

}  // namespace

void JNTAPIQF(std::string_view type, double s, double D, double, double T, double, double, double,
              double, double n1, double mi1, double mo1, double a, double w, double n2, double mi2,
              double mo2, double nb, double& qfax, double& qfip, double& qfop, int lpu, int&) {
  const char k = jnt_type_letter(type);
  if (k == 0) return jnt_print_neither(lpu, "JNTAPI", kJntNeitherKYX, "JNTAPI");
  const QfStresses q = qf_stresses(k, n1, mi1, mo1, a, w, n2, mi2, mo2, nb);
  if (qf_tension_only(q)) return qf_store(1.0, 1.0, 1.0, qfax, qfip, qfop);
  const double gamma = D / (2.0 * T);
  const double a2 = q.sa * q.sa + q.si * q.si + q.so * q.so;
  qf_store(1.0 - sp(0.03) * gamma * a2 / s, 1.0 - sp(0.045) * gamma * a2 / s,
           1.0 - sp(0.021) * gamma * a2 / s, qfax, qfip, qfop);
}

void JNTMSLQF(std::string_view type, double s, double D, double, double d, double, double, double,
              double n1, double mi1, double mo1, double a, double w, double n2, double mi2,
              double mo2, double nb, double& qfax, double& qfip, double& qfop, int lpu, int&) {
  const char k = jnt_type_letter(type);
  if (k == 0) return jnt_print_neither(lpu, "JNTMSL", kJntNeitherKYX, "JNTMSL");
  const QfStresses q = qf_stresses(k, n1, mi1, mo1, a, w, n2, mi2, mo2, nb);
  const bool wide_x = k == 'X' && d / D > sp(0.9);
  if (!wide_x && qf_tension_only(q)) return qf_store(1.0, 1.0, 1.0, qfax, qfip, qfop);
  double ca = 25.0, ci = 11.0, co = 11.0;
  if (k == 'X') {
    ci = co = 43.0;
  } else if (k == 'K') {
    ca = 14.0;
    ci = co = 43.0;
  }
  const double sa2 = q.sa * q.sa, si2 = q.si * q.si, so2 = q.so * q.so;
  const double sax = ca * sa2 + ci * si2 + co * so2;
  const double sb = 25.0 * sa2 + 43.0 * si2 + 43.0 * so2;
  qf_store(1.0 - sp(0.03) * sax / s, 1.0 - sp(0.045) * sb / s, 1.0 - sp(0.021) * sb / s, qfax,
           qfip, qfop);
}

void JNTNORQF(std::string_view type, double, double, double, double, double, double, double n1,
              double mi1, double mo1, double pc, double mp, double n2, double mi2, double mo2,
              double, double& qfax, double& qfip, double& qfop, int lpu, int&) {
  const char k = jnt_type_letter(type);
  if (k == 0) return jnt_print_neither(lpu, "JNTNORQF", kJntNeitherKYX, "JNTNORQF");
  qf_weighted(k, false, qf_util(n1, mi1, mo1, pc, mp, n2, mi2, mo2, false), qfax, qfip, qfop);
}

void JNTISOQF(std::string_view type, double, double, double, double, double, double, double n1,
              double mi1, double mo1, double pc, double mp, double n2, double mi2, double mo2,
              double, double& qfax, double& qfip, double& qfop, int lpu, int&) {
  const char k = jnt_type_letter(type);
  if (k == 0) return jnt_print_neither(lpu, "JNTISOQF", kJntNeitherKYX, "JNTISOQF");
  qf_weighted(k, true, qf_util(n1, mi1, mo1, pc, mp, n2, mi2, mo2, k == 'K'), qfax, qfip, qfop);
}

void JNTWSDQF(std::string_view type, double D, double, double d, double, double, double,
              double n1, double mi1, double mo1, double pc, double mp, double n2, double mi2,
              double mo2, double nb, double& qfax, double& qfip, double& qfop, int lpu, int&) {
  qf_wsd_rule(QfTension::Wsd, "JNTNORQF", type, D, d, n1, mi1, mo1, pc, mp, n2, mi2, mo2, nb, qfax,
              qfip, qfop, lpu);
}

void JNTNR3QF(std::string_view type, double D, double, double d, double, double, double,
              double n1, double mi1, double mo1, double pc, double mp, double n2, double mi2,
              double mo2, double nb, double& qfax, double& qfip, double& qfop, int lpu, int&) {
  qf_wsd_rule(QfTension::Nr3, "JNTNORQF", type, D, d, n1, mi1, mo1, pc, mp, n2, mi2, mo2, nb, qfax,
              qfip, qfop, lpu);
}

void JNTIS2QF(std::string_view type, double D, double, double d, double, double, double,
              double n1, double mi1, double mo1, double pc, double mp, double n2, double mi2,
              double mo2, double nb, double& qfax, double& qfip, double& qfop, int lpu, int&) {
  qf_wsd_rule(QfTension::Is2, "JNTNR4QF", type, D, d, n1, mi1, mo1, pc, mp, n2, mi2, mo2, nb, qfax,
              qfip, qfop, lpu);
}

void JNTNR4QF(std::string_view type, double D, double, double d, double, double, double,
              double n1, double mi1, double mo1, double pc, double mp, double n2, double mi2,
              double mo2, double nb, double& qfax, double& qfip, double& qfop, int lpu, int&) {
  qf_wsd_rule(QfTension::Nr4, "JNTNR4QF", type, D, d, n1, mi1, mo1, pc, mp, n2, mi2, mo2, nb, qfax,
              qfip, qfop, lpu);
}

}  // namespace zanto
