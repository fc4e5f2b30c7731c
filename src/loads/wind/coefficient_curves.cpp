// Evaluation of the coefficient curves of an element record.
#include "loads/wind/coefficient_curves.h"

#include <algorithm>
#include <cmath>

#include "base/message_store.h"

namespace zanto {

namespace {

// Degrees per radian as the curves have always scaled their slopes
// (slightly less than 180/pi).
constexpr double kCurveSlopePerRadian = 57.29577866666166;
// No element record holds more points than its assembly buffer of 9999
// words; a larger (or negative) count is not a count of this record.
constexpr double kMostCurvePoints = 4996.0;

}  // namespace

void Coef_CurveVal(double x, const double* table, int n, double& value, double& slope, int,
                   int&) {
  value = 0.0;
  slope = 0.0;
  if (n <= 0) return;
  auto px = [&](int i) { return table[2 * (i - 1)]; };
  auto py = [&](int i) { return table[2 * (i - 1) + 1]; };
  if (n == 1) {
    value = py(1);
    return;
  }
  double s = 0.0;
  if (x >= px(n)) {
    s = (py(n) - py(n - 1)) / (px(n) - px(n - 1));
    value = py(n) + s * (x - px(n));
  } else if (x <= px(1)) {
    s = (py(2) - py(1)) / (px(2) - px(1));
    value = py(1) + s * (x - px(1));
  } else {
    int i = 2;
    while (i < n && !(px(i) > x)) ++i;
    s = (py(i) - py(i - 1)) / (px(i) - px(i - 1));
    value = py(i - 1) + s * (x - px(i - 1));
  }
  slope = s * kCurveSlopePerRadian;
}

void LOA_2013(double angle, const double* record, double* values, double* slopes, int lpu,
              int& ierr) {
  int counts[4];
  for (int k = 0; k < 4; ++k) {
    const double c = record[3 + k];
    if (!(c > -0.5 && c < kMostCurvePoints + 0.5)) {
      MSGSTO(lpu, -1, "*** ERROR IN LOA_2013 ***", "Store");
      ierr = -1;
      return;
    }
    counts[k] = static_cast<int>(std::lround(c));
  }
  int word = 8;  // first word of the tangential curve
  for (int k = 0; k < 4; ++k) {
    int st = 0;
    Coef_CurveVal(angle, record + word - 1, counts[k], values[k], slopes[k], lpu, st);
    if (st != 0) {
      MSGSTO(lpu, -1, "*** ERROR IN LOA_2013 ***", "Store");
      ierr = -1;
      return;
    }
    word += 2 * std::max(counts[k], 0);
  }
}

}  // namespace zanto
