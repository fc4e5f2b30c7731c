#include "model/arbitrary_section.h"

#include <cmath>

#include "base/views.h"
#include "numerics/number_utilities.h"

namespace zanto {

namespace {

// The nearest integer of a count held in a real, or -1 when the value is not
// a plausible count (garbage bits of the other form, not a number).
int count_of(double x) {
  if (!(std::fabs(x) < 1.0e6)) return -1;
  return nint(x);
}

bool in_limits(int n, int lo, int hi) { return n >= lo && n <= hi; }

}  // namespace

void ARBGEO(double* record, double* points, double* thick, std::int32_t* pairs, int& npt, int& nseg,
            int mode) {
  auto r = v1(record);
  auto p = v1(points);
  auto t = v1(thick);
  auto ip = v1(pairs);
  if (mode == 1) {
    r(1) = npt;
    r(2) = nseg;
    int k = 2;
    for (int i = 1; i <= 2 * npt; ++i) r(++k) = p(i);
    for (int j = 1; j <= nseg; ++j) r(++k) = t(j);
    for (int j = 1; j <= 2 * nseg; ++j) r(++k) = ip(j);
  } else if (mode == 2) {
    const int n1 = count_of(r(1));
    const int n2 = count_of(r(2));
    if (!in_limits(n1, 1, kArbitraryMaxPoints) || !in_limits(n2, 1, kArbitraryMaxSegments)) {
      ARBCPX(record, points, thick, pairs, npt, nseg, 2);
      return;
    }
    npt = n1;
    nseg = n2;
    int k = 2;
    for (int i = 1; i <= 2 * npt; ++i) p(i) = r(++k);
    for (int j = 1; j <= nseg; ++j) t(j) = r(++k);
    for (int j = 1; j <= 2 * nseg; ++j) ip(j) = nint(r(++k));
  }
}

void ARBCPX(double* record, double* points, double* thick, std::int32_t* pairs, int& npt, int& nseg,
            int mode) {
  auto r = v1(record);
  auto p = v1(points);
  auto t = v1(thick);
  auto ip = v1(pairs);
  if (mode == 1) {
    double a = npt;
    double b = nseg;
    CPXPAR(r(1), a, b, 1);
    for (int i = 1; i <= npt; ++i) CPXPAR(r(1 + i), p(2 * i - 1), p(2 * i), 1);
    for (int j = 1; j <= nseg; ++j) {
      double code = 1000.0 * ip(2 * j - 1) + ip(2 * j);
      CPXPAR(r(1 + npt + j), t(j), code, 1);
    }
  } else if (mode == 2) {
    double a = 0.0;
    double b = 0.0;
    CPXPAR(r(1), a, b, 2);
    const int n1 = count_of(a);
    const int n2 = count_of(b);
    // Counts beyond what any section holds mean the record is neither form:
    // nothing is unpacked rather than writing past the caller's arrays.
    if (!in_limits(n1, 0, kArbitraryMaxPoints) || !in_limits(n2, 0, kArbitraryMaxSegments)) {
      npt = 0;
      nseg = 0;
      return;
    }
    npt = n1;
    nseg = n2;
    for (int i = 1; i <= npt; ++i) CPXPAR(r(1 + i), p(2 * i - 1), p(2 * i), 2);
    for (int j = 1; j <= nseg; ++j) {
      double code = 0.0;
      CPXPAR(r(1 + npt + j), t(j), code, 2);
      const int c = std::fabs(code) < 1.0e9 ? nint(code) : 0;
      ip(2 * j - 1) = c / 1000;
      ip(2 * j) = c % 1000;
    }
  }
}

}  // namespace zanto
