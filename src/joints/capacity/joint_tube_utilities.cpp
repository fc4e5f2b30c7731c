/*
 * Computes a point's polar angle, compares two such angles and gives a tube's second moment of
 * area; the negative marker that the origin yields makes the comparison fail.
 */
#include "joints/capacity/joint_tube_utilities.h"

#include <algorithm>
#include <cmath>

#include "base/views.h"

namespace zanto {

double Ang_Polar(double x, double y) {
  if (x == 0.0 && y == 0.0) return sp(-9.9999e23);
  const double r = std::sqrt(x * x + y * y);
  double a = 0.0;
  if (x >= 0.0) {
    a = std::asin(y / r);
  } else if (y >= 0.0) {
    a = 3.14159265 - std::asin(y / r);
  } else {
    a = std::asin(std::abs(y) / r) + 3.14159265;
  }
  if (a < 0.0) a += 6.2831853;
  return a;
}

bool Ang_Within(double a, double b, double tol) {
  if (a < 0.0 || b < 0.0) return false;
  const double lo = std::min(a, b);
  const double hi = std::max(a, b);
  // With a 0.01, b 6.28 and tol 0.02 the wrapped difference is 0.01 + 6.28318 - 6.28 = 0.01318, so
  // they match.
  const double diff = (lo <= tol && hi > 6.28318 - tol) ? lo + 6.28318 - hi : a - b;
  return std::abs(diff) <= tol;
}

double Tube_Inertia(double d, double di) {
  if (d <= di) return 0.0;
  return 0.049087345600128174 * (d * d * d * d - di * di * di * di);
}

}  // namespace zanto
