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

// The elastica of a cantilever under a dead tip force P across its axis:
// EI theta'' = -P cos(theta), theta(0) = 0, theta'(L) = 0, solved by
// shooting on theta'(0) with fourth-order Runge-Kutta over s; returns the
// tip displacements (along the axis, across it).
inline std::array<double, 2> corotated_elastica_tip(double p_over_ei, double l) {
  const int steps = 4000;
  const double h = l / steps;
  // y = (theta, theta', x, z); returns the state at s = L.
  auto run = [&](double k0) {
    std::array<double, 4> y = {0.0, k0, 0.0, 0.0};
    auto rhs = [&](const std::array<double, 4>& v) {
      return std::array<double, 4>{v[1], -p_over_ei * std::cos(v[0]), std::cos(v[0]),
                                   std::sin(v[0])};
    };
    for (int i = 0; i < steps; ++i) {
      std::array<double, 4> k1 = rhs(y), y2, y3, y4;
      for (int j = 0; j < 4; ++j) y2[j] = y[j] + 0.5 * h * k1[j];
      const auto k2 = rhs(y2);
      for (int j = 0; j < 4; ++j) y3[j] = y[j] + 0.5 * h * k2[j];
      const auto k3 = rhs(y3);
      for (int j = 0; j < 4; ++j) y4[j] = y[j] + h * k3[j];
      const auto k4 = rhs(y4);
      for (int j = 0; j < 4; ++j) y[j] += h / 6.0 * (k1[j] + 2 * k2[j] + 2 * k3[j] + k4[j]);
    }
    return y;
  };
  // theta'(L) falls with theta'(0) on (0, P L/EI]: bisection.
  double lo = 0.0, hi = p_over_ei * l;
  for (int i = 0; i < 60; ++i) {
    const double mid = 0.5 * (lo + hi);
    (run(mid)[1] > 0.0 ? hi : lo) = mid;
  }
  const auto y = run(0.5 * (lo + hi));
  return {y[2] - l, y[3]};
}

}  // namespace zanto
