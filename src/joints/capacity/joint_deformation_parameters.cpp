/*
 * Supplies the shape, slope, stiffness and end deformation of a single share, then merges the
 * shares of a brace into one set of spring parameters. The share routines work on plain arguments;
 * the combination reads the share columns of the capacity table and writes column 1, so those
 * columns must be complete before it runs. The MSL combination recomputes the slope from the
 * merged stiffness, which ties it to the formula of the stiffness routine. No state is kept
 * between calls.
 */
#include "joints/capacity/joint_deformation_parameters.h"

#include <algorithm>
#include <cmath>

#include "base/views.h"
#include "joints/capacity/joint_formula_messages.h"

namespace zanto {

namespace {

// Levels are compared by their first four characters, case-sensitively, so "character" counts as
// "char".
std::string_view defp_level(std::string_view level) { return level.substr(0, 4); }

// Collects the values in v, a1..a4 in v[0..3] and b1..b4 in v[4..7], and copies them out at the
// end. An unknown type returns before that and leaves the outputs untouched.
void defp_shape(bool norsok, std::string_view type, double D, double T, double d, double theta,
                double g, double& a1, double& a2, double& a3, double& a4, double& b1, double& b2,
                double& b3, double& b4, int lpu) {
  const char k = jnt_type_letter(type);
  if (k == 0) return jnt_print_neither(lpu, "JNTMSL", kJntNeitherKY, "JNTMSL");
  const double beta = d / D, gamma = D / (2.0 * T);
  const double small = sp(0.001);
  double v[8] = {};
  // Bending slopes are those of the Y share for every type.
  v[6] = sp(9700.0) * beta + sp(6700.0);
  v[7] = sp(8600.0) * beta + sp(1200.0);
  // Small but nonzero default shapes: these components have almost no drop after the peak, yet the
  // peak stays at a finite deformation. Only compression, and tension of a K share, replace them
  // below.
  v[1] = v[2] = v[3] = small;
  if (k == 'Y') {
    const double s = std::sin(theta);
    v[0] = (gamma - sp(4.0)) * s * s * s / sp(62.0);
    v[4] = sp(600.0) * beta + sp(13500.0);
    v[5] = sp(12000.0) * beta + sp(1200.0);
  } else if (k == 'X') {
    v[0] = (gamma + sp(10.0)) / sp(100.0);
    v[4] = sp(90000.0) * beta * std::pow(gamma, -sp(0.4));
    // Both branches give 8510 at beta = 0.9, so there is no jump. Above it the slope climbs fast:
    // gamma = 20 and beta = 1 give 0.1 * 220000 + 8510 = 30510.
    v[5] = beta <= sp(0.9) ? sp(3900.0) * beta + sp(5000.0)
                           : (beta - sp(0.9)) * (sp(6000000.0) / gamma - sp(80000.0)) + sp(8510.0);
  } else {
    // The gap counts only between g/D = 0.125 and 0.35; an overlap is treated like a small gap.
    // For g/D = 0.2 and gamma = 20, x = 0.1, f = 13 and y = 230, so A = 0.072 and B = 93 * 230 =
    // 21390.
    const double x = std::clamp(g / D - sp(0.1), sp(0.025), sp(0.25));
    // The two forms meet at gamma = 8, where gamma - 7 is 1.
    const double f = gamma <= sp(8.0) ? 1.0 : gamma - sp(7.0);
    const double y = std::clamp(sp(320.0) - sp(450.0) * g / D, sp(170.0), sp(320.0));
    v[0] = v[1] = f * x / sp(18.0);
    v[4] = v[5] = (sp(4.0) * gamma + sp(13.0)) * y;
  }
  // Must follow the type branches to act on all types. It changes tension alone, so a K share no
  // longer has equal slopes in compression and tension.
  if (norsok) v[5] *= sp(1.5);
  a1 = v[0], a2 = v[1], a3 = v[2], a4 = v[3];
  b1 = v[4], b2 = v[5], b3 = v[6], b4 = v[7];
}

// The tension end deformation of a "cust" share: times cf, except a K share
// with g <= 0, which takes the compression value.
double defp_cust_dt(char k, double g, double cf, double dt, double dc) {
  return (k == 'K' && g <= 0.0) ? dc : dt * cf;
}

// The combination; msl selects the rows 2, 3 and 5 of the MSL rule.
void defp_combine(bool msl, int n, double D, double fy, const double* w, double* table) {
  // Indices are row and column from 1; share s stands in column s + 1. Only column 1 is written,
  // so a repeated call gives the same result.
  auto t = m1(table, kJntTableRows);
  // Only the two axial blocks are weighted by the force fractions.
  for (int block = 1; block <= 2; ++block) {
    const int r = 6 * (block - 1);
    double sq = 0.0, sqqf = 0.0, sa2 = 0.0, sinvk = 0.0, sdu = 0.0;
    for (int s = 1; s <= n; ++s) {
      // w holds two values per share, and the second is not read here.
      const double ws = w[2 * (s - 1)];
      const double q = t(r + 1, s + 1), a = t(r + 2, s + 1), qf = t(r + 4, s + 1);
      sq += ws * q;
      sqqf += ws * q * qf;
      sa2 += ws * a * a;
      // Flexibilities are added, as for springs in series. Fractions 0.6 and 0.4 with stiffnesses
      // 1000 and 2000 give 1 / 0.0008 = 1250, not the mean of 1400.
      sinvk += ws / t(r + 5, s + 1);
      sdu += ws * t(r + 6, s + 1);
    }
    t(r + 1, 1) = sq;
    // Chosen so that the combined Q times Qf equals the weighted sum of the shares' products.
    // Fractions 0.6 and 0.4, Q 100 and 200, Qf 1.0 and 0.9 give 132 / 140 = 0.943. The weighted
    // capacity sq must not be zero, so at least one share is needed.
    t(r + 4, 1) = sqqf / sq;
    t(r + 6, 1) = sdu;
    if (msl) {
      const double k0 = 1.0 / sinvk;
      // The shape is a root of weighted squares, so the larger A of two shares counts for more
      // than in a plain mean.
      t(r + 2, 1) = std::sqrt(sa2);
      // Solves the formula of jntMSLstiff, with c = 1, for B. The fourth root of sa2 is the square
      // root of the combined A. The combined curve therefore starts with the slope k0; change one
      // formula and the other must follow.
      t(r + 3, 1) = k0 * D * fy / ((1.0 + std::pow(sa2, 0.25)) * 2.0 * sq);
      t(r + 5, 1) = k0;
    }
  }
  // Bending takes all six rows from the first share, whatever its fraction of the brace force.
  for (int r = 13; r <= 24; ++r) t(r, 1) = t(r, 2);
}

}  // namespace

void JNTAPIDEF(std::string_view type, std::string_view level, double cf, double D, double, double,
               double, double, double, double, double g, double, double, double, double, double,
               double, double, double, double& dc, double& dt, double& rip, double& rop, int lpu,
               int&) {
  const char k = jnt_type_letter(type);
  if (k == 0) return jnt_print_neither(lpu, "JNTMSL", kJntNeitherKYX, "JNTMSL");
  const std::string_view lv = defp_level(level);
  // Other levels return without a message, so the caller's values remain.
  if (lv != "mean" && lv != "cust" && lv != "char") return;
  dc = dt = sp(0.05) * D;
  rip = rop = sp(0.2);
  if (lv == "cust") dt = defp_cust_dt(k, g, cf, dt, dc);
}

void JNTMSLAB(std::string_view type, double D, double T, double, double d, double, double,
              double theta, double g, double, double, double, double, double& a1, double& a2,
              double& a3, double& a4, double& b1, double& b2, double& b3, double& b4, int lpu,
              int&) {
  defp_shape(false, type, D, T, d, theta, g, a1, a2, a3, a4, b1, b2, b3, b4, lpu);
}

void JNTNORAB(std::string_view type, double D, double T, double, double d, double, double,
              double theta, double g, double, double, double, double, double& a1, double& a2,
              double& a3, double& a4, double& b1, double& b2, double& b3, double& b4, int lpu,
              int&) {
  defp_shape(true, type, D, T, d, theta, g, a1, a2, a3, a4, b1, b2, b3, b4, lpu);
}

void JNTMSLcust(std::string_view, double, std::string_view level, double cf, double& q1,
                double& q2, double& q3, double& q4, double& b1, double& b2, double& b3, double& b4,
                int lpu, int& ierr) {
  const std::string_view lv = defp_level(level);
  if (lv == "mean" || lv == "fcra" || lv == "char") return;
  if (lv != "cust") {
    write_line(lpu, "");
    write_line(lpu, "  *** ERROR IN JNTMSL ***");
    ierr = -1;
    return;
  }
  for (double* q : {&q1, &q2, &q3, &q4}) *q *= cf;
  // Q times B is unchanged, and with it the initial stiffness: cf = 1.25 turns Q = 100 and B =
  // 10000 into 125 and 8000.
  for (double* b : {&b1, &b2, &b3, &b4}) *b /= cf;
}

double jntMSLstiff(std::string_view name, double D, double fy, double c, double q, double a,
                   double b, int lpu, int&) {
  const int comp = jnt_dof_component(name);
  if (comp == 0) {
    jnt_print_not_a_dof(lpu, "jntMSLstiff");
    return 0.0;
  }
  // This is the derivative of the load-deformation relation at zero deformation, divided by c. Qf
  // cancels because it stands both in the peak load and in the divisor of the exponent.
  const double k = (1.0 + std::sqrt(a)) * 2.0 * q * b;
  return comp <= 2 ? k / (D * fy * c) : k / (fy * c);
}

void JNTMSLDU(std::string_view type, std::string_view level, double cf, double D, double,
              double, double d, double, double, double, double g, double, double, double, double,
              double, double, double, double, double& dc, double& dt, double& rip, double& rop,
              int lpu, int&) {
  const char k = jnt_type_letter(type);
  if (k == 0) return jnt_print_neither(lpu, "JNTMSL", kJntNeitherKYX, "JNTMSL");
  const std::string_view lv = defp_level(level);
  // "cust" starts from the mean values and is scaled at the end.
  const bool mean = lv == "mean" || lv == "cust";
  if (!mean && lv != "fcra" && lv != "char") return;
  const double beta = d / D;
  double f = 0.0;
  if (k == 'Y') {
    f = mean ? sp(0.076) : sp(0.044);
  } else if (k == 'X') {
    // The limit shrinks with beta: at beta = 0.5 it is 0.075 D for the mean and 0.0515 D for the
    // other levels.
    f = mean ? sp(0.13) - sp(0.11) * beta : sp(0.089) - sp(0.075) * beta;
  } else if (g > 0.0) {
    f = mean ? sp(0.026) : sp(0.015);
  } else {
    // An overlapping K share gets the same limit as compression at each level.
    f = sp(0.2);
  }
  dc = sp(0.2) * D;
  dt = f * D;
  rip = rop = sp(0.2);
  // Only tension is scaled: a Y share with D = 1000 and cf = 1.2 gets 76 * 1.2 = 91.2, while dc
  // stays 200.
  if (lv == "cust") dt = defp_cust_dt(k, g, cf, dt, dc);
}

void JNTAPICMB(double, int n, double D, double, double fy, const std::int32_t*, const double* w,
               double* table, int, int&) {
  // Leaves rows 2, 3 and 5 of the axial blocks in column 1 as they were; jntAPIcurv does not read
  // them.
  defp_combine(false, n, D, fy, w, table);
}

void JNTMSLCMB(double, int n, double D, double, double fy, const std::int32_t*, const double* w,
               double* table, int, int&) {
  defp_combine(true, n, D, fy, w, table);
}

}  // namespace zanto
