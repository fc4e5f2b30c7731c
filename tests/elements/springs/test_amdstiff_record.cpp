// The "AMDSTIFF" record of a 6 x 6 stiffness block: the header with the
// value count, the material and the nodes, the code 1001 N on the second
// line, and the 36 values four to a line from column 15. The record must
// read back as the reader takes it: value 2 the reference, values 3 and 4
// the nodes, value 5 the code, then the terms.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "elements/springs/general_matrix_element.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using AmdstiffRecord = TerminalTest;

TEST_F(AmdstiffRecord, HeaderAndBlockColumnByColumn) {
  double b[36];
  for (int k = 0; k < 36; ++k) b[k] = k + 1.0;
  int ierr = 0;
  SUBW02(b, 7, 2, 3, 6, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, 0);
  std::istringstream in(printed());
  std::string line;
  std::getline(in, line);
  // 41 values: the count, the material, two nodes, the code and 36 terms.
  EXPECT_EQ(line, "AMDSTIFF                41             7             2             3");
  std::getline(in, line);
  EXPECT_EQ(line, "                      6006");
  std::getline(in, line);
  EXPECT_EQ(line, "               1.00000E+00   2.00000E+00   3.00000E+00   4.00000E+00");
  int lines = 1;
  std::string last = line;
  while (std::getline(in, line)) {
    ++lines;
    last = line;
  }
  EXPECT_EQ(lines, 9);
  EXPECT_EQ(last, "               3.30000E+01   3.40000E+01   3.50000E+01   3.60000E+01");
}

}  // namespace
}  // namespace zanto
