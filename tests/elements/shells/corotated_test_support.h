// Test support for the corotated shell kernels: capture of the terminal
// streams and of the run's stop.
#pragma once

#include <gtest/gtest.h>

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
