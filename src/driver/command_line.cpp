#include "driver/command_line.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace zanto {
namespace {

// The decimal value of a whole argument; 0 when it is not a number.
double argument_real(const char* text) {
  char* end = nullptr;
  double v = std::strtod(text, &end);
  if (end == text) return 0.0;
  while (*end == ' ') ++end;
  if (*end != '\0' || !std::isfinite(v)) return 0.0;
  return v;
}

std::int32_t argument_integer(const char* text) {
  char* end = nullptr;
  long long v = std::strtoll(text, &end, 10);
  if (end == text) return 0;
  while (*end == ' ') ++end;
  if (*end != '\0' || v < INT32_MIN || v > INT32_MAX) return 0;
  return static_cast<std::int32_t>(v);
}

// Million words to words, integer part; out-of-range values saturate so that
// the caller can refuse them instead of seeing a wrapped count.
std::int64_t million_words(double s) {
  double words = std::trunc(s * 1000000.0);
  if (words > 9.0e18) return INT64_MAX;
  if (words < -9.0e18) return INT64_MIN;
  return static_cast<std::int64_t>(words);
}

}  // namespace

CommandLine read_command_line(int argc, const char* const* argv) {
  CommandLine cl;
  if (argc < 2) return cl;
  const char* first = argv[1];
  if (std::strncmp(first, "convert", 4) == 0)
    cl.mode = RunMode::Convert;
  else if (std::strncmp(first, "dynres", 3) == 0)
    cl.mode = RunMode::Dynres;
  else if (std::strncmp(first, "soil", 3) == 0)
    cl.mode = RunMode::Soil;

  if (cl.mode != RunMode::Analysis) {
    if (argc >= 3) cl.nwiwa = million_words(argument_real(argv[2]));
    return cl;
  }
  cl.nwiwa = million_words(argument_real(first));
  if (argc >= 3) cl.iopt = argument_integer(argv[2]);
  return cl;
}

}  // namespace zanto
