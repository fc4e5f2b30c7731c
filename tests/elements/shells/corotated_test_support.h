// Test support for the corotated shell kernels: capture of the terminal
// streams and of the run's stop.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <sstream>
#include <string>

#include "platform/process.h"
#include "platform/units.h"

namespace zanto {

struct CorotatedStop {
  int code;
};

inline void corotated_throw_stop(int code) { throw CorotatedStop{code}; }

// Captures standard output (unit 6) and standard error (unit 0), and turns
// the run's stop into an exception, for its lifetime.
class CorotatedCapture {
 public:
  CorotatedCapture() {
    set_terminal_streams(nullptr, &out_, &err_);
    set_stop_hook(corotated_throw_stop);
  }
  ~CorotatedCapture() {
    set_stop_hook(nullptr);
    unit_flush(kUnitTerminalOut);
    unit_flush(kUnitStdErr);
    set_terminal_streams(nullptr, nullptr, nullptr);
  }
  CorotatedCapture(const CorotatedCapture&) = delete;
  CorotatedCapture& operator=(const CorotatedCapture&) = delete;

  std::string out() {
    unit_flush(kUnitTerminalOut);
    std::string s = out_.str();
    out_.str("");
    return s;
  }
  std::string err() {
    unit_flush(kUnitStdErr);
    std::string s = err_.str();
    err_.str("");
    return s;
  }

 private:
  std::ostringstream out_;
  std::ostringstream err_;
};

// Rotation matrix of the rotation vector w by Rodrigues' formula, by rows:
// R = cos(phi) I + sin(phi) [a]x + (1 - cos(phi)) a a^T, phi = |w|, a = w/phi.
inline std::array<double, 9> corotated_rotation(const double* w) {
  const double phi = std::sqrt(w[0] * w[0] + w[1] * w[1] + w[2] * w[2]);
  std::array<double, 9> r = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  if (phi == 0.0) return r;
  const double a[3] = {w[0] / phi, w[1] / phi, w[2] / phi};
  const double c = std::cos(phi), s = std::sin(phi);
  const double k[9] = {0, -a[2], a[1], a[2], 0, -a[0], -a[1], a[0], 0};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      r[3 * i + j] = (i == j ? c : 0.0) + s * k[3 * i + j] + (1 - c) * a[i] * a[j];
  return r;
}

// Runs f and returns the exit status of the stop it ends in (-1: no stop).
template <class F>
int corotated_stop_status(F f) {
  try {
    f();
  } catch (const CorotatedStop& stop) {
    return stop.code;
  }
  return -1;
}

}  // namespace zanto
