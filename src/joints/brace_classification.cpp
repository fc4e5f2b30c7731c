// Load-path classification of a brace: K entries in brace order, then X
// entries in brace order, then at most one Y entry; the fractions add up to 1.
#include "joints/brace_classification.h"

#include <algorithm>
#include <cmath>

#include "base/views.h"
#include "input/keyword_records.h"
#include "joints/capacity/joint_capacity_formulas.h"
#include "joints/capacity/joint_tube_utilities.h"

namespace zanto {

namespace {

constexpr double kBraceForceTol = 0.002;
// 15 degrees as the classification has always computed it (pi = 3.1415).
constexpr double kBraceAngleTol = 0.26179167;
constexpr double kBracePi = 3.141592653589793;
constexpr double kBraceGapCut = -1000.0;

struct BraceView {
  const double* rows;
  int nv;
  double c(int k, int col) const { return rows[(k - 1) * nv + (col - 1)]; }
  double phi(int k) const { return Ang_Polar(c(k, 5), c(k, 6)); }
  double half(int k) const { return c(k, 1) / (2.0 * std::sin(c(k, 3))); }
  double normal(int k) const { return std::abs(std::sin(c(k, 3))) * c(k, 7); }
};

// True when the sum of fractions s is 1 within the relative tolerance.
bool brace_sum_is_one(double s) {
  if (s == 0.0) return false;
  const double r = 1.0 / s;
  return r > 1.0 - kBraceForceTol && r < 1.0 + kBraceForceTol;
}

}  // namespace

void JNTTYP(const double* joint, int nb, int jb, const double* braces, int& sign, int& n,
            std::int32_t* codes, double* values, int nv, int lpu, int& ierr) {
  const BraceView b{braces, nv};
  auto negligible = [&](int k) {
    int flag = 0;
    JNTNEGL(b.c(k, 7), kBraceForceTol, joint[0], joint[1], joint[2], b.c(k, 1), b.c(k, 3), flag,
            lpu, ierr);
    return flag == 1;
  };
  auto matches = [&](double a, double c) { return Ang_Within(a, c, kBraceAngleTol); };
  auto put = [&](int type, int partner, double fraction, double gap) {
    n += 1;
    codes[2 * (n - 1)] = type;
    codes[2 * (n - 1) + 1] = partner;
    values[2 * (n - 1)] = fraction;
    values[2 * (n - 1) + 1] = gap;
  };

  const double nB = b.c(jb, 7);
  const double pB = b.normal(jb);
  const double phiB = b.phi(jb);
  const double given_gap = b.c(jb, 19);
  const bool gap_given = given_gap > kBraceGapCut;
  double s = 0.0;
  n = 0;

  if (std::abs(nB) < sp(1e-10)) {
    sign = -1;
  } else {
    const int whole = itrunc(nB);
    sign = whole < 0 ? -1 : 1;
  }

  bool done = false;
  if (!negligible(jb)) {
    // K entries: braces on B's side with force of the opposite sense.
    for (int i = 1; i <= nb && !done; ++i) {
      if (i == jb) continue;
      if (!matches(b.phi(i), phiB) || negligible(i)) continue;
      const double pI = b.normal(i);
      if (!(pB / pI < 0.0)) continue;
      const double r = std::abs(pI / pB);
      double s_opp = std::abs(pI);
      double s_same = std::abs(pB);
      double f = 1.0;
      for (int k = 1; k <= nb; ++k) {
        if (k == i || k == jb) continue;
        if (!matches(b.phi(k), phiB) || negligible(k)) continue;
        if (b.c(k, 7) / nB < 0.0) {
          s_opp += std::abs(b.normal(k));
        } else {
          s_same += std::abs(b.normal(k));
        }
        f = std::abs(pB / std::max(s_opp, s_same));
      }
      double q = r * f;
      if (s + q > 1.0) q = 1.0 - s;
      const double gap =
          gap_given ? given_gap : std::abs(b.c(jb, 4) - b.c(i, 4)) - (b.half(i) + b.half(jb));
      put(1, i, q, gap);
      s += q;
      if (brace_sum_is_one(s)) done = true;
    }
    // X entries: braces opposite B with force of the same sense.
    for (int i = 1; i <= nb && !done; ++i) {
      if (i == jb) continue;
      const double phiI = b.phi(i);
      if (!(matches(phiI + kBracePi, phiB) || matches(phiB + kBracePi, phiI))) continue;
      if (negligible(i)) continue;
      const double pI = b.normal(i);
      double x = pI / pB;
      if (!(x > 0.0)) continue;
      bool balanced_out = false;
      for (int k = 1; k <= nb; ++k) {
        if (k == i || k == jb) continue;
        if (!matches(b.phi(k), phiI) || negligible(k)) continue;
        const double pK = b.normal(k);
        if (!(pK / pI < 0.0)) continue;
        const double r2 = std::abs(pK / pI);
        double s1 = std::abs(pK);
        double s2 = std::abs(pI);
        double f2 = 1.0;
        for (int m = 1; m <= nb; ++m) {
          if (m == i || m == jb || m == k) continue;
          if (!matches(b.phi(m), phiI) || negligible(m)) continue;
          if (b.c(m, 7) / b.c(i, 7) < 0.0) {
            s1 += std::abs(b.normal(m));
          } else {
            s2 += std::abs(b.normal(m));
          }
          f2 = std::abs(pI / std::max(s1, s2));
        }
        x = (1.0 - r2 * f2) * pI / pB;
        if (x <= 0.0) {
          balanced_out = true;
          break;
        }
      }
      if (balanced_out) continue;
      if (s + x > 1.0) x = 1.0 - s;
      put(2, i, x, gap_given ? given_gap : 0.0);
      s += x;
      if (brace_sum_is_one(s)) done = true;
    }
  }
  if (!done) {
    put(3, jb, 1.0 - s, gap_given ? given_gap : 0.0);
    s += 1.0 - s;
  }
  if (!brace_sum_is_one(s)) {
    write_line(lpu, "");
    write_line(lpu, "  *** ERROR IN JNTTYP ***");
    write_line(lpu, "      Sum of partial capacities does not eq. 1.0....");
    write_line(lpu, "      LEAVING JNTTYP");
    for (int k = 0; k < 3; ++k) write_line(lpu, "");
  }
}

}  // namespace zanto
