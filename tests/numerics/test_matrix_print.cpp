// PRMAT9: nothing for an empty matrix, blocks of nine columns with their own
// heading lines.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "numerics/matrix_print.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using MatrixPrint = TerminalTest;

TEST_F(MatrixPrint, EmptyMatrixPrintsNothing) {
  // One value is enough storage here, since no case has an entry to print.
  const double a[] = {1.0};
  struct Case {
    std::int32_t m, n;
  };
  // Zero and negative sizes are tried in both positions, each paired with a positive one, so
  // checking only the rows or only the columns would not pass.
  for (const Case c : {Case{0, 1}, Case{1, 0}, Case{-2, 3}, Case{3, -1}}) {
    PRMAT9(a, c.m, c.n, "A", 6);
    EXPECT_EQ(printed(), "") << c.m << " x " << c.n;
  }
}

TEST_F(MatrixPrint, TenColumnsInBlocksOfNineAndOne) {
  std::vector<double> a(20);
  // Storage is by columns, two words each, so column 10 sits in a[18] and a[19] as 10 and -5.
  for (int j = 1; j <= 10; ++j) {
    a[2 * (j - 1)] = j;             // row 1: the column number
    a[2 * (j - 1) + 1] = -0.5 * j;  // row 2
  }
  PRMAT9(a.data(), 2, 10, "SK", 6);
  std::string want = "     SK = \n     ";
  // Each column is 14 characters wide: 13 blanks and one digit here, two blanks and 12 characters
  // for a positive value, one blank and 13 for a negative one.
  for (int j = 1; j <= 9; ++j) want += std::string(13, ' ') + std::to_string(j);
  want += "\n    1";
  const char* row1[] = {"1.000000E+00", "2.000000E+00", "3.000000E+00", "4.000000E+00",
                        "5.000000E+00", "6.000000E+00", "7.000000E+00", "8.000000E+00",
                        "9.000000E+00"};
  const char* row2[] = {"-5.000000E-01", "-1.000000E+00", "-1.500000E+00",
                        "-2.000000E+00", "-2.500000E+00", "-3.000000E+00",
                        "-3.500000E+00", "-4.000000E+00", "-4.500000E+00"};
  for (const char* v : row1) want += std::string("  ") + v;
  want += "\n    2";
  for (const char* v : row2) want += std::string(" ") + v;
  // The second block repeats the column heading and row labels but not the title; the two-digit 10
  // takes one blank less.
  want += "\n     " + std::string(12, ' ') + "10\n";
  want += "    1  1.000000E+01\n    2 -5.000000E+00\n";
  EXPECT_EQ(printed(), want);
}

}  // namespace
}  // namespace zanto
