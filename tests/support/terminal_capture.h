// Test support: capture what the code under test prints on the terminal
// output unit 6.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/units.h"

namespace zanto {

// Replaces the terminal output stream for its lifetime.
class TerminalCapture {
 public:
  TerminalCapture() { set_terminal_streams(nullptr, &out_); }
  ~TerminalCapture() {
    unit_flush(kUnitTerminalOut);
    set_terminal_streams(nullptr, nullptr);
  }
  TerminalCapture(const TerminalCapture&) = delete;
  TerminalCapture& operator=(const TerminalCapture&) = delete;

  // Everything printed since the last call.
  std::string take() {
    unit_flush(kUnitTerminalOut);
    std::string s = out_.str();
    out_.str("");
    return s;
  }

 private:
  std::ostringstream out_;
};

// Fixture whose tests read the terminal output with printed().
template <class Base = ::testing::Test>
class TerminalTestBase : public Base {
 protected:
  std::string printed() { return capture_.take(); }
  TerminalCapture capture_;
};
using TerminalTest = TerminalTestBase<>;

}  // namespace zanto
