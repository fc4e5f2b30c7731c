#include "platform/fixed_text.h"

#include <cmath>

namespace zanto {

std::string pad_to(std::string_view s, std::size_t n) {
  std::string out(s.substr(0, n));
  out.resize(n, ' ');
  return out;
}

std::string_view trim_right(std::string_view s) {
  std::size_t n = s.size();
  while (n > 0 && s[n - 1] == ' ') --n;
  return s.substr(0, n);
}

std::string_view trim(std::string_view s) {
  std::size_t b = 0;
  while (b < s.size() && s[b] == ' ') ++b;
  return trim_right(s.substr(b));
}

std::string upper_ascii(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return out;
}

std::string name_field(std::string_view s, std::size_t n) {
  return pad_to(upper_ascii(trim(s)), n);
}

int LENTRM(std::string_view text) {
  // Long fields are mostly blank at their end: probe a few cut points first
  // so that a blank tail is skipped in one comparison run.
  int n = static_cast<int>(text.size());
  for (double f : {0.1, 0.2, 0.3, 0.4, 0.7}) {
    const int k = static_cast<int>(std::lround(n * f));
    if (k > 1 && text.substr(k - 1, n - k + 1).find_first_not_of(' ') == std::string_view::npos) {
      n = k;
      break;
    }
  }
  const std::size_t p = text.substr(0, n).find_last_not_of(' ');
  return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

}  // namespace zanto
