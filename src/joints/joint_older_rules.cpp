// Joint type, gap and older-rule capacities (see joint_older_rules.h).
#include "joints/joint_older_rules.h"

#include <algorithm>
#include <cmath>

#include "base/views.h"
#include "joints/capacity/joint_formula_messages.h"
#include "numerics/number_utilities.h"

namespace zanto {

namespace {

// Half the right angle as both capacity routines hold it.
constexpr double kOlderHalfPi = 1.570795;
// Degrees per radian of the classification.
constexpr double kOlderToDegrees = 180.0 / sp(3.14159);

// The angle of a brace to the chord in degrees.
double older_brace_degrees(double theta) { return 90.0 - std::abs(theta) * kOlderToDegrees; }

// The shared Qbeta factor of both rules.
double older_qbeta(double beta) {
  // Stays near 1 at the switch, since beta = 0.6 gives 0.3 / (0.6 * 0.5002) = 0.9996, and grows
  // above it: beta = 0.8 gives about 1.12.
  if (beta > sp(0.6)) return sp(0.3) / (beta * (1.0 - sp(0.833) * beta));
  return 1.0;
}

}  // namespace

double GTPAIR(int node, int element, const std::int32_t* mjngap, int ngapspec) {
  constexpr double kAbsent = -9999.9;
  // The absent value lies far below the -1000 limit that JNTKYX tests, so an empty table leaves
  // the computed gap in force.
  if (ngapspec < 1 || mjngap == nullptr) return kAbsent;
  double both = 0.0, node_only = 0.0, global = 0.0;
  bool has_both = false, has_node = false, has_global = false;
  for (int k = 1; k <= ngapspec; ++k) {
    const int n = mjngap[3 * (k - 1) + 1], e = mjngap[3 * (k - 1) + 2];
    const double gap = mjngap[3 * (k - 1)] / 1e6;
    // The first entry naming both wins and later duplicates are passed over, while the node-only
    // and global branches let a later entry replace an earlier one. The gap itself is stored times
    // 1e6, so 50000 reads as 0.05.
    if (n == node && e == element && !has_both) {
      both = gap;
      has_both = true;
    } else if (n == node && e == 0) {
      node_only = gap;
      has_node = true;
    } else if (n == 0 && gap > -1000.0) {
      global = gap;
      has_global = true;
    }
  }
  if (has_both) return both;
  if (has_node) return node_only;
  if (has_global) return global;
  return kAbsent;
}

void JNTKYX(std::string& type, double& g, int nbr, int i, int nwg, const std::int32_t* melgeo,
            const double* tcrgeo, const std::int32_t* braces, const double* theta,
            const double* xbr, const std::int32_t* mjngap, int ngapspec, int jnode,
            double dchord) {
  auto diameter = [&](int k) {
    const int e = braces[2 * (k - 1)];
    const int geo = melgeo[e - 1];
    return tcrgeo[static_cast<std::ptrdiff_t>(geo - 1) * nwg + 1];
  };
  auto x = [&](int k, int c) { return xbr[3 * (k - 1) + c - 1]; };
  // This value remains when the brace has no in-plane neighbour and the user gave no gap.
  g = sp(1e20);
  // Half the length the brace covers along the chord. With theta measured from the chord normal, a
  // diameter of 0.5 gives 0.25 at 0 degrees and 0.5 at 60.
  const double hi = diameter(i) / (2.0 * std::cos(theta[i - 1]));
  int neighbours = 0;
  for (int j = 1; j <= nbr; ++j) {
    if (j == i) continue;
    // A neighbour counts as in-plane when both coordinates across the chord axis agree within 2 %
    // of the chord diameter.
    if (std::abs(x(j, 2) - x(i, 2)) / dchord < sp(0.02) &&
        std::abs(x(j, 3) - x(i, 3)) / dchord < sp(0.02)) {
      ++neighbours;
      // Axial distance less both half footprints: 1.0 - (0.3 + 0.25) = 0.45 is a clear gap, 0.4
      // apart gives -0.15, an overlap. The smallest value over the neighbours is kept.
      const double gj =
          std::abs(x(i, 1) - x(j, 1)) - (hi + diameter(j) / (2.0 * std::cos(theta[j - 1])));
      g = std::min(g, gj);
    }
  }
  if (neighbours == 0) type = "Y ";
  if (neighbours == 1) type = "K1";
  // Two or more in-plane neighbours: the brace sits between them.
  if (neighbours >= 2) type = "K2";
  // Runs after the neighbour count because it overrides the type found there.
  if (nbr == 2) {
    const double a1 = older_brace_degrees(theta[0]), a2 = older_brace_degrees(theta[1]);
    if (a2 > 45.0 && RELEQU(a1, a2, sp(0.01)) == 1) type = "X ";
  }
  const double user = GTPAIR(jnode, braces[2 * (i - 1)], mjngap, ngapspec);
  // A negative user gap such as -0.05 is a valid overlap and is accepted; only values at or below
  // -1000 mean none was given.
  if (user > -1000.0) g = user;
}

void JNTAPI(std::string_view type, double g, double theta, double D, double T, double d, double t,
            double& mi, double& mo, double& p, int lpu, int&) {
  const char kind = jnt_type_letter(type);
  // Returns before any output is written, so the caller must have set mi, mo and p beforehand, as
  // JNTGEO does with zeros. The error argument is not touched.
  if (kind != 'Y' && kind != 'K' && kind != 'X') {
    jnt_print_neither(lpu, "JNTAPI", kJntNeitherKY, "JNTAPI");
    return;
  }
  const double beta = d / D, gamma = D / (2.0 * T);
  // Neutral values: without an overlap the last line of the routine gives p back unchanged.
  double r1 = 1.0, r2 = 0.0;
  double gap = g;
  if (gap < 0.0) {
    // The cap of 1.3 rad keeps tan(phi) below about 3.6 for braces nearly normal to the chord.
    const double phi = std::min(kOlderHalfPi - std::abs(theta), sp(1.3));
    const double s = std::sin(phi);
    const double q = 1.0 - std::abs(gap) * s / d;
    // Runs from 1 at q = 1 (no overlap) to 0.5 at q = 0, where the overlap measured across the
    // brace equals its diameter.
    r1 = (sp(3.14159) - std::acos(q)) / sp(3.14159);
    const double l2 = std::abs(gap) * std::tan(phi) / 2.0 +
                      (D / 2.0) * (1.0 - std::sqrt(1.0 - beta * beta * (1.0 - q * q)));
    r2 = 2.0 * t * l2 / 1.7320508075688772;
    // The overlap now lives in r1 and r2, so the gap factor is taken at zero gap, its largest
    // value of 1.8.
    gap = 0.0;
  }
  const double qbeta = older_qbeta(beta);
  // The two forms meet at gamma = 20, where D = 40 T makes 4 gap / D equal 0.1 gap / T. A gap of 5
  // T gives 1.3 there, and from 8 T on the floor of 1 holds.
  double qg = gamma <= 20.0 ? sp(1.8) - sp(0.1) * gap / T : sp(1.8) - 4.0 * gap / D;
  qg = std::max(qg, 1.0);
  const double qf_ax = 1.0 - sp(0.03) * gamma / 4.0;
  const double qf_ip = 1.0 - sp(0.045) * gamma / 4.0;
  const double qf_op = 1.0 - sp(0.021) * gamma / 4.0;
  const double s = std::abs(std::sin(kOlderHalfPi - theta));
  const double u19 = std::abs((sp(3.4) + 19.0 * beta) / s);
  const double u13 = std::abs((sp(3.4) + 13.0 * beta) * qbeta / s);
  const double u7 = std::abs((sp(3.4) + 7.0 * beta) * qbeta / s);
  double pa = u19 * T * T;
  if (kind == 'X') pa = u13 * T * T;
  if (kind == 'K') pa = qg * u19 * T * T;
  p = qf_ax * pa;
  mi = qf_ip * sp(0.8) * d * u19 * T * T;
  mo = qf_op * sp(0.8) * d * u7 * T * T;
  // The overlap term can only raise p, and to no more than three times its value.
  p = std::max(p, std::min(r1 * p + r2, 3.0 * p));
}

void JNTDOE(std::string_view type, double& g, double theta, double D, double T, double d,
            double& mi, double& mo, double& p, int lpu, int&) {
  const char kind = jnt_type_letter(type);
  // g belongs to the caller, so JNTGEO stores this 0 in the property record. It also keeps the
  // square root of g / D below defined.
  if (g < 0.0) g = 0.0;
  if (kind != 'Y' && kind != 'K' && kind != 'X') {
    jnt_print_neither(lpu, "JNTDOE", "THE JOINT IS NEITHER \"K\", \"X\" NOR \"Y\"", "JNTDOE");
    return;
  }
  const double beta = d / D, gamma = D / (2.0 * T);
  const double s = std::sin(kOlderHalfPi - theta);
  // 1 for a brace normal to the chord, 1.5 at 30 degrees, where 1 / s is 2.
  const double k = (1.0 + 1.0 / s) / 2.0;
  const double a2 = sp(1.638) * gamma / 4.0;
  const double qf_ax = 1.0 - sp(0.03) * a2;
  const double qf_ip = 1.0 - sp(0.045) * a2;
  const double qf_op = 1.0 - sp(0.021) * a2;
  const double qbeta = older_qbeta(beta);
  const double qg = std::max(sp(1.7) - sp(0.9) * std::sqrt(g / D), 1.0);
  double qu_ax = (2.0 + 20.0 * beta) * std::sqrt(qbeta);
  const double qu_ip = 5.0 * beta * s * std::sqrt(gamma);
  double qu_op = (sp(1.6) + 7.0 * beta) * qbeta;
  if (kind == 'K') qu_ax *= qg;
  // A cross joint swaps the roles of qbeta: full in the axial term and under the root in the
  // out-of-plane term, the reverse of Y and K.
  if (kind == 'X') {
    qu_ax = (sp(2.5) + 14.0 * beta) * qbeta;
    qu_op = (sp(1.6) + 7.0 * beta) * std::sqrt(qbeta);
  }
  p = qu_ax * qf_ax * T * T * k / s;
  mi = qu_ip * qf_ip * T * T * d / s;
  mo = qu_op * qf_op * T * T * d / s;
}

}  // namespace zanto
