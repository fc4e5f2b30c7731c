// Prescribed-motion histories: integration into displacement histories and
// the earthquake stretch and delay.
#include "loads/prescribed_motion_histories.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "base/message_store.h"
#include "base/views.h"
#include "input/record_processing.h"
#include "platform/edit.h"

namespace zanto {

namespace {

// Both kinds keep the type in word 0 and the number of points n in word 1. A table follows with n
// pairs of time and value from word 2. A sampled record has its constant step in word 2 and its n
// values from word 3.
constexpr int kTable = 1;
constexpr int kSamples = 6;
// The prescribed type of a load case whose vessel nodes follow the
// vessel's response tables.
constexpr int kVesselMotion = 4;

// Exact double integration of a piecewise-linear acceleration a(x) over
// points x(k) with values f(k): D(1) = 0, V(1) = 0; D goes to d(k).
template <class X, class F, class D>
void double_integral(int n, X x, F f, D d) {
  // v and s are the velocity and displacement at point k, carried from one interval to the next.
  double v = 0.0, s = 0.0;
  if (n >= 1) d(1) = 0.0;
  for (int k = 1; k < n; ++k) {
    const double h = x(k + 1) - x(k);
    // The displacement uses the velocity at the start of the interval, so this must come before v
    // is advanced. With h = 1 and an acceleration rising from 0 to 6, starting at rest, s becomes
    // 6 / 6 = 1 and v becomes 3, as a = 6x gives exactly.
    s += v * h + h * h * (2.0 * f(k) + f(k + 1)) / 6.0;
    v += h * (f(k) + f(k + 1)) / 2.0;
    d(k + 1) = s;
  }
}

// Drift correction: the mean time tm and displacement dm over the points
// from 9n/10 (at least 1) to n; D(k) -= (dm / tm)·t(k). Nothing when the
// mean time is 0.
template <class X, class D>
void remove_drift(int n, X x, D d) {
  // Integer division: n = 20 averages points 18 to 20. For n = 1 it gives 0, which is raised to
  // the first point.
  const int i0 = std::max(9 * n / 10, 1);
  double tm = 0.0, dm = 0.0;
  for (int k = i0; k <= n; ++k) tm += x(k), dm += d(k);
  const int count = n - i0 + 1;
  if (count < 1 || tm == 0.0) return;
  tm /= count;
  dm /= count;
  // Subtracting c times the time makes the mean displacement over those last points zero, and a
  // point at time 0 keeps its value.
  const double c = dm / tm;
  for (int k = 1; k <= n; ++k) d(k) -= c * x(k);
}

void store_message(int lpu, std::string text) { MSGSTO(lpu, -1, text, "Store"); }

void refuse_type(std::string_view routine, int lpu, int& ierr) {
  store_message(lpu, "*** ERROR IN " + std::string(routine) + " ***");
  ierr = -1;
}

}  // namespace

// Writes only the pairs; type and count must already have been copied to the target, as PDI_VelInt
// does. Each displacement adds the mean of two neighbouring velocities times their time
// difference: velocities 1 and 3 at times 0 and 2 give 0 and 4.
void HST_Trapez(const double* source, double* target) {
  const int n = nint(source[1]);
  const double* p = source + 2;
  double* q = target + 2;
  double d = 0.0;
  for (int k = 0; k < n; ++k) {
    if (k > 0) d += 0.5 * (p[2 * k - 1] + p[2 * k + 1]) * (p[2 * k] - p[2 * k - 2]);
    q[2 * k] = p[2 * k];
    q[2 * k + 1] = d;
  }
}

void HST_DblInt(const double* source, double* target, int iEqDrift) {
  const int n = nint(source[1]);
  // k counts from 1, so pair 1 falls on words 2 and 3, just behind type and count.
  const auto x = [&](int k) { return source[2 * k]; };
  const auto f = [&](int k) { return source[2 * k + 1]; };
  const auto d = [&](int k) -> double& { return target[2 * k + 1]; };
  for (int k = 1; k <= n; ++k) target[2 * k] = x(k);
  double_integral(n, x, f, d);
  if (iEqDrift == 1) remove_drift(n, x, d);
}

void HST_DblIntS(const double* source, double* target, int iEqDrift) {
  const int n = nint(source[1]);
  const double dt = source[2];
  target[2] = dt;
  const auto f = [&](int k) { return source[2 + k]; };
  const auto d = [&](int k) -> double& { return target[2 + k]; };
  // Sample k lies at (k - 1) dt, in the integral and in the drift
  // correction alike, so that the record starts at rest as its table does.
  const auto time = [dt](int k) { return (k - 1) * dt; };
  double_integral(n, time, f, d);
  if (iEqDrift == 1) remove_drift(n, time, d);
}

// Only tables can be integrated from velocity. A sampled record lowers the status, with the target
// holding just the copied type and count.
void PDI_VelInt(const double* source, double* target, int, int& ierr) {
  target[0] = source[0];
  target[1] = source[1];
  if (nint(source[0]) != kTable) {
    ierr -= 1;
    return;
  }
  HST_Trapez(source, target);
}

void PDI_AccInt(const double* source, double* target, int iEqDrift, int, int& ierr) {
  target[0] = source[0];
  target[1] = source[1];
  switch (nint(source[0])) {
    case kTable:
      HST_DblInt(source, target, iEqDrift);
      break;
    case kSamples:
      HST_DblIntS(source, target, iEqDrift);
      break;
    default:
      ierr -= 1;
  }
}

// Stretches the time axis and leaves the values alone: times 0, 1, 2 with factor 1.5 become 0,
// 1.5, 3. A zero or negative factor changes nothing, so the times keep their order.
void LOA_0311(double* column, double QuakStr, int lpu, int& ierr) {
  if (nint(column[0]) != kTable) return refuse_type("LOA_0311", lpu, ierr);
  if (QuakStr < 1.0e-20) return;
  const int n = nint(column[1]);
  for (int k = 0; k < n; ++k) column[2 + 2 * k] *= QuakStr;
}

void LOA_0316(double* column, double QuakStr, int lpu, int& ierr) {
  if (nint(column[0]) != kSamples) return refuse_type("LOA_0316", lpu, ierr);
  if (std::fabs(QuakStr - 1.0) <= 1.0e-20) return;
  // The samples have no times of their own, so scaling the step stretches the whole record.
  column[2] *= QuakStr;
}

void LOA_0301(double* column, double QuakDly, int lpu, int& ierr) {
  if (nint(column[0]) != kTable) return refuse_type("LOA_0301", lpu, ierr);
  if (QuakDly < 1.0e-20) return;
  const int n = nint(column[1]);
  // Runs from the last pair down, because each pair moves into the place of the next one and would
  // otherwise overwrite it unread.
  for (int k = n; k >= 1; --k) {
    column[2 * k + 2] = column[2 * k] + QuakDly;
    column[2 * k + 3] = column[2 * k + 1];
  }
  // The new first point is zero at time 0. Times 0, 1, 2 delayed by 5 become 0, 5, 6, 7, and the
  // column needs two more words, which the caller must have checked.
  column[2] = 0.0;
  column[3] = 0.0;
  column[1] = n + 1;
}

void LOA_0306(double* column, double QuakDly, int lpu, int& ierr) {
  if (nint(column[0]) != kSamples) {
    store_message(lpu, "*** ERROR IN LOA_0306 ***");
    ierr -= 1;
    return;
  }
  if (QuakDly < 1.0e-20) return;
  const int n = nint(column[1]);
  const double dt = column[2];
  // The delay is counted in whole steps, and the record keeps its n samples. With n = 10, dt = 0.5
  // and a delay of 1, d = 2: samples 1 to 8 move to 3 to 10, and 1 and 2 become zero.
  const int d = itrunc(QuakDly / dt);
  const int r = n - d;
  if (r < 2) {
    std::string text = "*** ERROR in Loa_0306 ***\n" +
                       Edit("Too Long Delay           : ").f(QuakDly, 12, 3).str() + "\n" +
                       Edit("Remaining Points         : ").i(r, 8).str();
    store_message(lpu, text);
    ierr = -1;
    return;
  }
  double* f = column + 3;  // f[k - 1] is sample k
  // Saved before the shift overwrites it, so that the delayed record still ends on its original
  // last value.
  const double last = f[n - 1];
  for (int k = r; k >= 1; --k) f[d + k - 1] = f[k - 1];
  std::fill(f, f + d, 0.0);
  f[n - 1] = last;
}

// The stretch goes first, so the delay is added in unstretched time and, for samples, counted in
// stretched steps. The status must be 0 on entry, or a stretch is taken as failed and the delay is
// skipped.
void LOA_0300(double* column, int iQuakDly, int iQuakStr, double QuakDly, double QuakStr, int lpu,
              int& ierr) {
  const int type = nint(column[0]);
  if (type != kTable && type != kSamples) return refuse_type("LOA_0300", lpu, ierr);
  if (iQuakStr == 1) {
    if (type == kTable) {
      LOA_0311(column, QuakStr, lpu, ierr);
    } else {
      LOA_0316(column, QuakStr, lpu, ierr);
    }
    if (ierr != 0) return;
  }
  if (iQuakDly == 1) {
    if (type == kTable) {
      LOA_0301(column, QuakDly, lpu, ierr);
    } else {
      LOA_0306(column, QuakDly, lpu, ierr);
    }
  }
}

void PDIHST(std::int32_t* LOAHST, int NLOHST, double* TIMHST, int MXTHST, std::int32_t* MEXHST,
            int& NTHIST, const std::int32_t* MPDTYP, std::int32_t* used, int iQuakDly,
            int iQuakStr, double QuakDly, double QuakStr, int iEqDrift,
            const std::int32_t* MEXLOA, int NLDCS, int lpu, int& ierr) {
  ierr = 0;
  // INT32_MIN as v1 marks a first line printed without a number.
  const auto fail = [&](std::string_view case1 = {}, int v1 = 0, std::string_view case2 = {},
                        int v2 = 0, std::string_view case3 = {}, int v3 = 0) {
    say(lpu, "");
    say(lpu, "  *** ERROR IN PDIHST ***");
    if (!case1.empty()) {
      say(lpu, "");
      say(lpu, "");
      say(lpu, v1 == INT32_MIN ? std::string(case1) : int_line(case1, v1));
      if (!case2.empty()) say(lpu, int_line(case2, v2));
      if (!case3.empty()) say(lpu, int_line(case3, v3));
    }
    ierr = -1;
  };
  if (NLOHST < 1) return;
  std::fill(used, used + std::max(NTHIST, 0), 0);
  // On entry NTHIST is the room for histories; those present fill the front of MEXHST up to its
  // first zero.
  int m = 0;
  while (m < NTHIST && MEXHST[m] != 0) ++m;
  if (m < 1) return;
  const auto column = [&](int h) { return TIMHST + static_cast<std::ptrdiff_t>(h - 1) * MXTHST; };

  for (int a = 0; a < NLOHST; ++a) {
    const int L = LOAHST[2 * a];
    const int h = LOAHST[2 * a + 1];
    int i = 0;
    // LOAHST names load cases by their number in MEXLOA, while MPDTYP is indexed by position.
    for (int k = 1; k <= NLDCS && i == 0; ++k) {
      if (MEXLOA[k - 1] == L) i = k;
    }
    if (i == 0) return fail("   Nonexistent  Load Case        : ", L);
    const int t = MPDTYP[i - 1];
    if (t <= 0) continue;
    if (h < 1 || h > m) return fail();
    // Displacements (1) and a vessel's motion (4, computed from its
    // response tables at every step and scaled by the history) take the
    // history as it is; velocities and accelerations are integrated.
    if (t == 1 || t == kVesselMotion) {
      used[h - 1] = 1;
      continue;
    }
    // An integrated history carries the negative number of its source, so history 12 yields -12.
    // Finding that number lets load cases sharing a source share one result.
    int j = 0;
    for (int k = 1; k <= m && j == 0; ++k) {
      if (MEXHST[k - 1] == -MEXHST[h - 1]) j = k;
    }
    if (j == 0) {
      if (t != 2 && t != 3) return fail("   Illegal Prescribed Type       : ", t);
      ++m;
      if (m > NTHIST)
        return fail("   Number of histories out of order     ", INT32_MIN,
                    "   Counted histories             : ", m,
                    "   Max histories calculated      : ", NTHIST);
      MEXHST[m - 1] = -MEXHST[h - 1];
      int st = 0;
      if (t == 2) {
        PDI_VelInt(column(h), column(m), lpu, st);
      } else {
        PDI_AccInt(column(h), column(m), iEqDrift, lpu, st);
      }
      if (st != 0) return fail();
      j = m;
    }
    // The load case now points at the displacement history instead of its source.
    LOAHST[2 * a + 1] = j;
    used[j - 1] = 1;
  }
  NTHIST = m;

  if (iQuakStr + iQuakDly <= 0) return;
  // Done after all assignments, so a history shared by several load cases is stretched and delayed
  // just once. Integration has already used the original times, so the stretch does not alter the
  // displacements' size.
  for (int h = 1; h <= m; ++h) {
    if (used[h - 1] != 1) continue;
    double* c = column(h);
    // A delayed table gains a point: the column must hold it.
    if (iQuakDly == 1 && nint(c[0]) == kTable && 2 * (nint(c[1]) + 1) + 2 > MXTHST) return fail();
    int st = 0;
    LOA_0300(c, iQuakDly, iQuakStr, QuakDly, QuakStr, lpu, st);
    if (st != 0) return fail();
  }
}

}  // namespace zanto
