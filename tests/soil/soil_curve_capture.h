// Test support of the soil-curve tests: the print file and the terminal
// output that a curve routine writes, read back per case.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/units.h"
#include "support/print_file.h"
#include "support/terminal_capture.h"

namespace zanto {

class SoilCurveTest : public ::testing::Test {
 protected:
  static constexpr int kLpu = kUnitPrint;
  // What the routine wrote on the print file and on the terminal since the
  // last look.
  std::string printed() { return print_.text(); }
  std::string screen() { return terminal_.take(); }

 private:
  TemporaryPrintFile print_{"soil_curves"};
  TerminalCapture terminal_;
};

// True when text holds piece.
inline bool soil_has(const std::string& text, const std::string& piece) {
  return text.find(piece) != std::string::npos;
}

}  // namespace zanto
