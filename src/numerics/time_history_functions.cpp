// Time-history functions and the characteristic times of the histories.
#include "numerics/time_history_functions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "base/views.h"
#include "numerics/number_utilities.h"
#include "platform/units.h"

namespace zanto {

namespace {

// A line on the print unit, when there is one.
void say_time_history(int lpu, std::string_view text) {
  if (lpu >= 1) unit_write_line(lpu, text);
}

// Slack on the switching times: a time up to 1e-9 past a start still counts as before it, and one
// up to 1e-9 past an end is not yet beyond it.
constexpr double kSwitchTol = 1.0e-9;
// A table value below this counts as a failed lookup; TimHst_Switch uses the same bound to
// recognise a level that was not given.
constexpr double kFailed = -1.0e20;
// 2 pi, the degree divisor and pi / 2 as the system keeps them.
const double kTwoPi = sp(6.283185);
const double kDegree = sp(57.29578);
const double kHalfPi = sp(1.5707964);

int type_of(const double* r) { return nint(r[0]); }

// Lowers the status instead of setting it, so a caller can run several evaluations on one ierr and
// still see that one failed.
bool own_type(const double* r, int type, int& ierr) {
  if (type_of(r) == type) return true;
  ierr -= 1;
  return false;
}

// The harmonic A sin(2 pi (t - t0) / T - phase) over N periods from t0.
double harmonic(double t, double A, double T, double phase, double t0, int N, int& ierr) {
  // Tested before the time window, so a bad period is reported even at times where the harmonic is
  // 0.
  if (T < 1.0e-20) {
    ierr -= 1;
    return 0.0;
  }
  if (N == 0) N = 1000;
  // At t = t0 the value is A sin(-phase), so a nonzero phase starts with a jump. With A = 10, T =
  // 2, t0 = 0 and no phase, t = 0.5 gives 10 sin(pi / 2) = 10.
  if (t - t0 < -1.0e-10) return 0.0;
  if (t0 + N * T < t) return 0.0;
  return A * std::sin(kTwoPi * (t - t0) / T - phase / kDegree);
}

// The switch-on from t1 to t2 to level L with order k (k <= 0: 2).
double switch_on(double t, double t1, double t2, double L, int k) {
  if (k <= 0) k = 2;
  // The order of the two tests makes t1 = t2 a plain jump from 0 to L, and only times between the
  // bounds reach the division.
  if (t < t1 + kSwitchTol) return 0.0;
  if (t > t2 + kSwitchTol) return L;
  return L * SSTEPN((t - t1) / (t2 - t1), k);
}

// The table (t, f) pairs at x; a failure below two points.
double table(double x, const double* pairs, int n, int& ierr) {
  const double f = XYINTP(x, pairs, n);
  if (f < kFailed) ierr -= 1;
  return f;
}

}  // namespace

double SSTEPN(double x, int k) {
  if (k <= 0 || x < 0.0) return 0.0;
  if (x > 1.0) return 1.0;
  // The factor 2^(k-1) makes both halves meet at 0.5 for x = 0.5. For k = 2, x = 0.25 gives 2 *
  // 0.0625 = 0.125 and x = 0.75 gives 1 - 0.125 = 0.875.
  const double c = std::ldexp(1.0, k - 1);
  if (x <= 0.5) return c * std::pow(x, k);
  return 1.0 - c * std::pow(1.0 - x, k);
}

double TimHst_Tab(double t, const double* r, int& ierr) {
  if (!own_type(r, 1, ierr)) return 0.0;
  return table(t, r + 2, nint(r[1]), ierr);
}

double TimHst_Sin(double t, const double* r, int& ierr) {
  if (!own_type(r, 2, ierr)) return 0.0;
  return harmonic(t, r[1], r[2], r[3], r[4], nint(r[5]), ierr);
}

double TimHst_Rise(double t, const double* r, int& ierr) {
  if (!own_type(r, 3, ierr)) return 0.0;
  double A = r[2], t0 = r[3], te = r[5];
  const double rise = r[4];
  // Zero words mean defaults here: amplitude 1 and end time 1e6. A record therefore cannot ask for
  // zero amplitude.
  if (std::fabs(A) <= 1.0e-10) A = 1.0;
  if (std::fabs(t0) <= 1.0e-10) t0 = 0.0;
  if (std::fabs(te) <= 1.0e-10) te = 1.0e6;
  // Past the end time the value drops to 0 rather than holding A. With A = 5, t0 = 1, rise 2 and
  // end 10: t = 2 gives 5 sin(pi / 4) = 3.54, t = 4 gives 5, t = 11 gives 0.
  if (t < t0 + kSwitchTol || t > te + kSwitchTol) return 0.0;
  if (t > t0 + rise + kSwitchTol) return A;
  return A * std::sin(kHalfPi * (t - t0) / rise);
}

double TimHst_Switch(double t, const double* r, int& ierr) {
  if (!own_type(r, 4, ierr)) return 0.0;
  const double L = r[3] < kFailed ? 1.0 : r[3];
  return switch_on(t, r[1], r[2], L, nint(r[4]));
}

double TimHst_SinRamp(double t, const double* r, int& ierr) {
  if (!own_type(r, 5, ierr)) return 0.0;
  const double t1 = r[1], t2 = r[2];
  // The harmonic counts its time from t1, so its phase and its N periods begin with the ramp.
  const double h = harmonic(t, r[4], r[5], r[6], t1, nint(r[7]), ierr);
  return h * switch_on(t, t1, t2, 1.0, nint(r[3]));
}

double TimHst_EqTab(double t, const double* r, int& ierr) {
  if (!own_type(r, 6, ierr)) return 0.0;
  const int m = nint(r[1]);
  const double dt = r[2];
  const double* f = r + 3;
  if (m < 2) {
    ierr -= 1;
    return -9.99e30;
  }
  if (t <= 0.0) return f[0];
  if (t >= (m - 1) * dt) return f[m - 1];
  // Rounding in t / dt could yield m - 1 just below the last point; the cap keeps f[k + 1] inside
  // the table. For f = 0, 2, 6 with dt = 0.5, t = 0.75 gives k = 1, s = 0.5 and the value 4.
  const int k = std::min(static_cast<int>(t / dt), m - 2);
  const double s = (t - k * dt) / dt;
  return f[k] + s * (f[k + 1] - f[k]);
}

double TimHst_Step(double t, const double* r, int& ierr) {
  if (!own_type(r, 7, ierr)) return 0.0;
  const double v1 = r[3], v2 = r[4];
  int k = nint(r[5]);
  if (k <= 0) k = 2;
  if (t < r[1] + kSwitchTol) return v1;
  if (t > r[2] + kSwitchTol) return v2;
  return v1 + (v2 - v1) * SSTEPN((t - r[1]) / (r[2] - r[1]), k);
}

double TimHst_SinMean(double t, const double* r, int& ierr) {
  if (!own_type(r, 8, ierr)) return 0.0;
  const double t1 = r[1], t2 = r[2];
  const double h = harmonic(t, r[5], r[6], r[7], t1, nint(r[8]), ierr);
  return (r[4] + h) * switch_on(t, t1, t2, 1.0, nint(r[3]));
}

double TimHst_Comb(double t, const double* r, int& ierr) {
  if (!own_type(r, 9, ierr)) return 0.0;
  int member = 0;
  // The offsets are 1-based words of this record, so a copy at word 8 starts at r + 7. A member
  // may itself be a combination; its offsets then count from its own first word.
  const double f1 = TIMFUN(t, r + nint(r[4]) - 1, member);
  const double f2 = TIMFUN(t, r + nint(r[5]) - 1, member);
  switch (nint(r[1])) {
    case 1:
      return f1 + f2;
    case -1:
      return f1 - f2;
    case 2:
      return f1 * f2;
    case -2:
      // A divisor below 1e-10 in magnitude gives 0 and is not treated as a failure.
      return std::fabs(f2) < 1.0e-10 ? 0.0 : f1 / f2;
    default:
      ierr -= 1;
      return 0.0;
  }
}

double TimHst_Period(double t, const double* r, int& ierr) {
  if (!own_type(r, 10, ierr)) return 0.0;
  const double P = r[1];
  // Written as a negation so that a NaN period is refused too.
  if (!(P > 0.0)) {
    ierr -= 1;
    return 0.0;
  }
  // Rounding the ratio to single precision first lets a time a hair short of a whole period count
  // as that period. For P = 2 and t = 5, k is 2 and the table is read at 1.
  const double k = std::trunc(static_cast<double>(static_cast<float>(t / P)));
  return table(t - P * k, r + 3, nint(r[2]), ierr);
}

double TIMFUN(double t, const double* record, int& ierr) {
  switch (type_of(record)) {
    case 1:
      return TimHst_Tab(t, record, ierr);
    case 2:
      return TimHst_Sin(t, record, ierr);
    case 3:
      return TimHst_Rise(t, record, ierr);
    case 4:
      return TimHst_Switch(t, record, ierr);
    case 5:
      return TimHst_SinRamp(t, record, ierr);
    case 6:
      return TimHst_EqTab(t, record, ierr);
    case 7:
      return TimHst_Step(t, record, ierr);
    case 8:
      return TimHst_SinMean(t, record, ierr);
    case 9:
      return TimHst_Comb(t, record, ierr);
    case 10:
      return TimHst_Period(t, record, ierr);
    default:
      ierr -= 1;
      return 0.0;
  }
}

namespace {

constexpr long kListCapacity = 200000;
constexpr double kNone = 9.99e20;

// Walks a history's characteristic times in list order and keeps the first
// one not below a threshold; a list stops silently at its capacity.
class FirstAfter {
 public:
  explicit FirstAfter(double threshold) : threshold_(threshold) {}
  // False once the answer is known or the list is full.
  bool add(double time) {
    // The first match ends the walk, so times must be added in ascending order for the result to
    // be the nearest one. The default harmonic of 1000 periods with 80 points needs about 80000
    // entries and fits the capacity.
    if (done()) return false;
    ++count_;
    if (time >= threshold_) found_ = time;
    return !done();
  }
  bool done() const { return found_ < kNone || count_ >= kListCapacity; }
  double result() const { return found_; }

 private:
  double threshold_;
  long count_ = 0;
  double found_ = kNone;
};

// 0, the start when positive, N periods of p points spaced T / p from the
// last point, and one point 1000 beyond.
void harmonic_times(FirstAfter& list, double T, double t0, int N, int p) {
  if (N == 0) N = 1000;
  if (p == 0) p = 80;
  double last = 0.0;
  if (!list.add(last)) return;
  if (t0 > 1.0e-10) {
    last = t0;
    if (!list.add(last)) return;
  }
  const double step = T / p;
  const long points = static_cast<long>(N) * p;
  const double from = last;
  for (long k = 1; k <= points; ++k) {
    // Computed from the start instead of by repeated addition, so rounding errors do not build up.
    // With T = 2, p = 80 and t0 = 1 the times run 1.025, 1.05 and so on.
    last = from + k * step;
    if (!list.add(last)) return;
  }
  list.add(last + 1000.0);
}

void switch_times(FirstAfter& list, double t, double dt) {
  // For positive t the first two entries lie below the threshold, so the answer is t + dt, or t +
  // 1e6 when dt is zero: t = 3 with dt = 0.5 gives 3.5.
  for (double time : {0.0, t, t + dt, t + 1.0e6}) {
    if (!list.add(time)) return;
  }
}

}  // namespace

void GTTIMS(const std::int32_t* LOAHST, int NLOHST, const double* TIMHST, int MXTHST, double t,
            double tb, double dt, double& tnext, int lpu, int& ierr) {
  tnext = sp(1.0e21);
  for (int pair = 1; pair <= NLOHST; ++pair) {
    const int h = LOAHST[2 * pair - 1];
    if (h < 1) {
      say_time_history(lpu, "");
      say_time_history(lpu, "  *** ERROR IN GTTIMS ***");
      ierr -= 1;
      // A bad index costs only its own pair; the remaining pairs still contribute to tnext.
      continue;
    }
    const double* r = TIMHST + static_cast<std::ptrdiff_t>(h - 1) * MXTHST;
    // The margin keeps the current time itself from being returned as the next one.
    FirstAfter list(t + 1.0e-10);
    switch (type_of(r)) {
      case 1: {
        const int n = nint(r[1]);
        for (int k = 0; k < n && list.add(r[2 + 2 * k]); ++k) {
        }
        break;
      }
      case 2:
        harmonic_times(list, r[2], r[4], nint(r[5]), nint(r[6]));
        break;
      case 5:
        harmonic_times(list, r[5], r[1], nint(r[7]), nint(r[8]));
        break;
      case 8:
        harmonic_times(list, r[6], r[1], nint(r[8]), nint(r[9]));
        break;
      case 6: {
        const int m = nint(r[1]);
        for (int k = 0; k < m && list.add(k * r[2]); ++k) {
        }
        break;
      }
      case 3: {
        const double ds = r[1];
        // A spacing near zero would make the stepping loop below practically endless.
        if (ds < 1.0e-6) {
          switch_times(list, t, dt);
          break;
        }
        double t0 = r[3], te = r[5];
        // Same defaults as in TimHst_Rise, so the listed times match the function's values.
        if (std::fabs(t0) <= 1.0e-10) t0 = 0.0;
        if (std::fabs(te) <= 1.0e-10) te = 1.0e6;
        const double end_of_rise = t0 + r[4];
        const double upto = std::min(t + 10.0 * ds, te);
        double s = std::max(t0, t);
        double last = s;
        bool rise_listed = false;
        for (long k = 0; s + k * ds <= upto && !list.done(); ++k) {
          const double time = s + k * ds;
          // The end of the rise is slotted in before the first grid time beyond it, which keeps
          // the list ascending. With t0 = 0, rise 1, spacing 0.4 and t = 0.8, the list is 0.8,
          // 1.0, 1.2 and the answer is 1.0.
          if (!rise_listed && end_of_rise < time && end_of_rise >= s) {
            list.add(end_of_rise);
            rise_listed = true;
          }
          list.add(time);
          last = time;
        }
        if (!rise_listed && end_of_rise >= last && end_of_rise <= upto) {
          list.add(end_of_rise);
          last = end_of_rise;
        }
        // When t is already past the end time the loop does not run, and this entry gives t +
        // 1000.
        list.add(last + 1000.0);
        break;
      }
      case 4:
      case 7:
      case 9:
        switch_times(list, t, dt);
        break;
      default:
        continue;  // no characteristic times
    }
    tnext = std::min(tnext, list.result());
  }
  tnext = std::min(tnext, tb);
}

void GTLVEC(const std::int32_t* LOAHST, int NLOHST, const double* TIMHST, int MXTHST, double T,
            double dt, int& count, std::int32_t* cases, double* factors, int lpu, int& ierr) {
  count = 0;
  for (int pair = 1; pair <= NLOHST; ++pair) {
    const int h = LOAHST[2 * pair - 1];
    int st = 0;
    double f = 0.0;
    if (h >= 1) {
      const double* r = TIMHST + static_cast<std::ptrdiff_t>(h - 1) * MXTHST;
      f = TIMFUN(T, r, st);
      // Type 3 enters with its full value, the others with their change over the step: 8 at T and
      // 5 at T - dt give 3. With dt = 0 the change is 0 and the pair is left out.
      if (type_of(r) != 3 && dt >= 0.0) f -= TIMFUN(T - dt, r, st);
    }
    // The separate status st ties a failure to this pair; ierr drops by one even if both
    // evaluations failed.
    if (h < 1 || st != 0) {
      say_time_history(lpu, "");
      say_time_history(lpu, "  *** ERROR IN GTLVEC ***");
      ierr -= 1;
      continue;
    }
    if (std::fabs(f) <= 1.0e-9) continue;
    cases[count] = LOAHST[2 * pair - 2];
    // count advances only for kept pairs, so both lists stay packed and never outgrow NLOHST.
    factors[count] = f;
    ++count;
  }
}

}  // namespace zanto
