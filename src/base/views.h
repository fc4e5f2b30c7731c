// Small helpers for reading the work array the way the program stores it:
// 1-based views, single-precision constants and whole numbers held in reals.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace zanto {

// A single-precision constant widened to double: sp(0.01) == double(0.01f).
constexpr double sp(double x) { return static_cast<double>(static_cast<float>(x)); }

// A whole number held in a real: the nearest integer, halves away from zero
// (as std::lround). Reals of moderate size, nearly all that are read this
// way, are rounded inline from their truncation, whose remainder is exact.
inline std::int32_t nint(double x) {
  if (std::fabs(x) < 4503599627370496.0) {  // 2^52
    const auto t = static_cast<std::int64_t>(x);
    const double rest = x - static_cast<double>(t);
    const std::int64_t r = rest >= 0.5 ? t + 1 : rest <= -0.5 ? t - 1 : t;
    return static_cast<std::int32_t>(r);
  }
  return static_cast<std::int32_t>(std::lround(x));
}
// A whole number held in a real, truncated toward zero.
inline std::int32_t itrunc(double x) { return static_cast<std::int32_t>(x); }

// 1-based vector view: v(1) is p[0].
template <class T>
struct V1 {
  T* p;
  T& operator()(std::ptrdiff_t i) const { return p[i - 1]; }
};
template <class T>
V1<T> v1(T* p) { return V1<T>{p}; }

// 1-based column-major matrix view with leading dimension ld: a(i, j).
template <class T>
struct M1 {
  T* p;
  std::ptrdiff_t ld;
  T& operator()(std::ptrdiff_t i, std::ptrdiff_t j) const { return p[(i - 1) + (j - 1) * ld]; }
};
template <class T>
M1<T> m1(T* p, std::ptrdiff_t ld) { return M1<T>{p, ld}; }

}  // namespace zanto
