#include "platform/edit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace zanto {

namespace {

std::string stars(int w) { return std::string(static_cast<std::size_t>(w), '*'); }

// s right-aligned in w columns, or w asterisks when it does not fit.
std::string fit(const std::string& s, int w) {
  const auto width = static_cast<std::size_t>(w);
  if (s.size() > width) return stars(w);
  return std::string(width - s.size(), ' ') + s;
}

// A number text that may give up its leading "0" before the point (or
// after the minus sign) to fit a field one character too narrow.
std::string fit_dropping_zero(std::string s, int w) {
  if (s.size() == static_cast<std::size_t>(w) + 1) {
    const std::size_t z = (s[0] == '-') ? 1 : 0;
    if (s.compare(z, 2, "0.") == 0 && s.size() > z + 2) s.erase(z, 1);
  }
  return fit(s, w);
}

std::string non_finite(double v, int w) {
  std::string s;
  if (std::isnan(v)) {
    s = "NaN";
  } else {
    const bool neg = std::signbit(v);
    s = (w >= (neg ? 9 : 8)) ? "Infinity" : "Inf";
    if (neg) s.insert(0, "-");
  }
  return fit(s, w);
}

// printf of one double into a string of the exact length.
std::string print(const char* format, int precision, double x) {
  const int n = std::snprintf(nullptr, 0, format, precision, x);
  std::string s(static_cast<std::size_t>(n) + 1, '\0');
  std::snprintf(s.data(), s.size(), format, precision, x);
  s.resize(static_cast<std::size_t>(n));
  return s;
}

// Exponent text for exponent x: with e <= 0 "E+dd" or "+ddd", with e > 0
// "E" sign and e digits. Empty when it does not fit.
std::string exponent_text(int x, int e) {
  const char sign = x < 0 ? '-' : '+';
  std::string digits = std::to_string(std::abs(x));
  if (e <= 0) {
    if (digits.size() <= 2) return std::string("E") + sign + std::string(2 - digits.size(), '0') + digits;
    if (digits.size() == 3) return sign + digits;
    return {};
  }
  const auto width = static_cast<std::size_t>(e);
  if (digits.size() > width) return {};
  return std::string("E") + sign + std::string(width - digits.size(), '0') + digits;
}

// |v| rounded to n significant digits (n >= 1): the digits and the decimal
// exponent of the first one. Zero gives n zeros and exponent 0.
void significant_digits(double v, int n, std::string& digits, int& exponent) {
  if (v == 0.0) {
    digits.assign(static_cast<std::size_t>(n), '0');
    exponent = 0;
    return;
  }
  // "d.ddde+xx" (no point when n == 1)
  const std::string s = print("%.*e", n - 1, std::fabs(v));
  const std::size_t epos = s.find('e');
  digits = s.substr(0, epos);
  digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
  exponent = std::atoi(s.c_str() + epos + 1);
}

// Both exponent forms: one significant digit before the point (1PE), or
// "0." followed by the digits when zero_lead is set (E).
std::string edit_exponent_form(double v, int w, int d, int e, bool zero_lead) {
  if (w <= 0) return {};
  if (!std::isfinite(v)) return non_finite(v, w);
  const int n = zero_lead ? d : d + 1;  // significant digits
  if (d < 0 || n < 1 || d >= w) return stars(w);
  std::string digits;
  int exponent = 0;
  significant_digits(v, n, digits, exponent);
  std::string s;
  if (v < 0.0) s = "-";  // -0.0 compares equal to 0 and gets no sign
  if (zero_lead) {
    s += "0." + digits;
    if (v != 0.0) ++exponent;
  } else {
    s += digits.substr(0, 1) + "." + digits.substr(1);
  }
  const std::string x = exponent_text(exponent, e);
  if (x.empty()) return stars(w);
  s += x;
  return zero_lead ? fit_dropping_zero(s, w) : fit(s, w);
}

}  // namespace

std::string edit_i(std::int64_t v, int w, int m) {
  if (w <= 0) return {};
  const std::uint64_t mag = v < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(v)
                                  : static_cast<std::uint64_t>(v);
  std::string digits = (m == 0 && mag == 0) ? std::string() : std::to_string(mag);
  if (m > w) return stars(w);
  if (m > 0 && digits.size() < static_cast<std::size_t>(m))
    digits.insert(0, static_cast<std::size_t>(m) - digits.size(), '0');
  if (v < 0) digits.insert(0, "-");
  return fit(digits, w);
}

std::string edit_f(double v, int w, int d) {
  if (w <= 0) return {};
  if (!std::isfinite(v)) return non_finite(v, w);
  if (d < 0) d = 0;
  if (d >= w) return stars(w);  // not even room for the point and d decimals
  std::string s = print("%.*f", d, std::fabs(v));
  if (d == 0) s += '.';
  const bool all_zero = s.find_first_not_of("0.") == std::string::npos;
  if (std::signbit(v) && !all_zero) s.insert(0, "-");
  return fit_dropping_zero(s, w);
}

std::string edit_fe(double v, int w, int d) {
  std::string s = edit_f(v, w, d);
  if (w <= 1 || s.front() == ' ') return s;
  return edit_e(v, w, std::max(w - 8, 0));
}

std::string edit_e(double v, int w, int d, int e) {
  return edit_exponent_form(v, w, d, e, false);
}

std::string edit_e0(double v, int w, int d, int e) {
  return edit_exponent_form(v, w, d, e, true);
}

std::string edit_a(std::string_view s, int w) {
  if (w < 0) return std::string(s);
  const auto width = static_cast<std::size_t>(w);
  if (s.size() >= width) return std::string(s.substr(0, width));
  return std::string(width - s.size(), ' ') + std::string(s);
}

std::string edit_x(int n) { return std::string(static_cast<std::size_t>(std::max(n, 0)), ' '); }

Edit& Edit::put(std::string_view s) {
  if (line_.size() < pos_) line_.resize(pos_, ' ');
  line_.replace(pos_, std::min(s.size(), line_.size() - pos_), s);
  pos_ += s.size();
  return *this;
}

Edit& Edit::x(int n) {
  if (n > 0) pos_ += static_cast<std::size_t>(n);
  if (line_.size() < pos_) line_.resize(pos_, ' ');
  return *this;
}

Edit& Edit::t(int col) {
  pos_ = static_cast<std::size_t>(std::max(col, 1) - 1);
  if (line_.size() < pos_) line_.resize(pos_, ' ');
  return *this;
}

}  // namespace zanto
