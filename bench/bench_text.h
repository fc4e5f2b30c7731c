// Small text helpers of the benchmark programs: command-line counts and the
// numbers of their tables.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace bench {

// A whole number from 1 to 100 000 in S, into V; false when S is not one.
inline bool positive(const char* s, int& v) {
  char* end = nullptr;
  const long x = std::strtol(s, &end, 10);
  if (end == s || *end != '\0' || x < 1 || x > 100000) return false;
  v = static_cast<int>(x);
  return true;
}

// A / B with two decimals; "-" when A is negative (not measured) or B not
// positive.
inline std::string ratio(double a, double b) {
  if (a < 0.0 || b <= 0.0) return "-";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", a / b);
  return buf;
}

// V with its digits in groups of three ("1 434 752").
inline std::string grouped(long long v) {
  std::string s = std::to_string(v), out;
  const int n = static_cast<int>(s.size());
  for (int i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += ' ';
    out += s[i];
  }
  return out;
}

}  // namespace bench
