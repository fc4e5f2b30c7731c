/*
 * Tests the routines that write numbers and text in the manner of Fortran edit descriptors, and
 * the line builder that strings them together. The tables pair each result with its expected text
 * and go through one shared comparison, while the line tests compare a whole line built by chained
 * calls. Exact text matters, blanks included: a field has its given width, and a number that does
 * not fit becomes asterisks.
 */
#include "platform/edit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace zanto {
namespace {

// Each case: the descriptor as a Fortran format would spell it, the text
// the edit routine produced, and the expected text.
struct Case {
  const char* descriptor;
  // Filled while the table is built, so the edit calls of a table have run before its first
  // comparison.
  std::string got;
  std::string want;
};

void check(const std::vector<Case>& cases) {
  // The descriptor is printed on a mismatch, as the failing line number is the same for the whole
  // table.
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.descriptor;
}

// The optional third argument of edit_i is the least number of digits: 7 in I5.3 gives two blanks
// and 007. The sign comes on top of it, so -1234 needs five characters and fills I4.3 with
// asterisks. Zero with a least count of 0 prints only blanks. Text behaves otherwise: A6 puts ABC
// at the right, while A3 cuts ABCDE to its first three characters instead of marking an overflow.
TEST(Edit, IntegerTextAndBlanks) {
  check({
      {"I5 42", edit_i(42, 5), "   42"},
      {"I5 -42", edit_i(-42, 5), "  -42"},
      {"I3 999", edit_i(999, 3), "999"},
      {"I3 1000", edit_i(1000, 3), "***"},
      {"I3 -100", edit_i(-100, 3), "***"},
      {"I1 0", edit_i(0, 1), "0"},
      {"I0 5", edit_i(5, 0), ""},
      {"I20 min", edit_i(std::numeric_limits<std::int64_t>::min(), 20), "-9223372036854775808"},
      {"I5.3 7", edit_i(7, 5, 3), "  007"},
      {"I5.3 -7", edit_i(-7, 5, 3), " -007"},
      {"I5.3 12345", edit_i(12345, 5, 3), "12345"},
      {"I4.3 -1234", edit_i(-1234, 4, 3), "****"},
      {"I3.4 1", edit_i(1, 3, 4), "***"},
      {"I5.0 0", edit_i(0, 5, 0), "     "},
      {"I5.0 3", edit_i(3, 5, 0), "    3"},
      {"A", edit_a("ABC"), "ABC"},
      {"A6", edit_a("ABC", 6), "   ABC"},
      {"A3", edit_a("ABCDE", 3), "ABC"},
      {"A5", edit_a("ABCDE", 5), "ABCDE"},
      {"A0", edit_a("ABC", 0), ""},
      {"3X", edit_x(3), "   "},
      {"0X", edit_x(0), ""},
  });
}

// The zero before the point is dropped when the width is short, so 0.5 gives .500 in F4.3, but
// F1.0 has no room for a digit and gives an asterisk. Rounding may carry: 9.9996 with three
// decimals becomes 1.000E+01. A three-digit exponent pushes out the letter E, as in 1.000+100,
// unless the exponent width is given; then the field overflows. In FE15.6 the fixed form of 1e7
// takes all 15 columns and leaves no blank, so the exponent form is used.
TEST(Edit, RealForms) {
  check({
      // Fw.d
      {"F8.3 3.14159", edit_f(3.14159, 8, 3), "   3.142"},
      {"F8.3 -3.14159", edit_f(-3.14159, 8, 3), "  -3.142"},
      {"F4.0 12", edit_f(12.0, 4, 0), " 12."},
      {"F3.0 0", edit_f(0.0, 3, 0), " 0."},
      {"F2.0 0.3", edit_f(0.3, 2, 0), "0."},
      {"F1.0 0", edit_f(0.0, 1, 0), "*"},
      {"F5.2 9.999", edit_f(9.999, 5, 2), "10.00"},
      {"F4.2 9.999", edit_f(9.999, 4, 2), "****"},
      {"F6.2 -0.996", edit_f(-0.996, 6, 2), " -1.00"},
      {"F5.3 0.5", edit_f(0.5, 5, 3), "0.500"},
      {"F4.3 0.5", edit_f(0.5, 4, 3), ".500"},
      {"F5.3 -0.5", edit_f(-0.5, 5, 3), "-.500"},
      {"F3.2 0.994", edit_f(0.994, 3, 2), ".99"},
      {"F3.2 0.996", edit_f(0.996, 3, 2), "***"},
      {"F3.3 0.5", edit_f(0.5, 3, 3), "***"},
      // A table column: fixed while a blank is left in front, else the
      // exponent form of the width.
      {"FE15.6 9999999.999999", edit_fe(9999999.999999, 15, 6), " 9999999.999999"},
      {"FE15.6 1e7", edit_fe(1e7, 15, 6), "  1.0000000E+07"},
      {"FE15.6 -999999.999999", edit_fe(-999999.999999, 15, 6), " -999999.999999"},
      {"FE15.6 -9999999.999999", edit_fe(-9999999.999999, 15, 6), " -1.0000000E+07"},
      {"FE15.6 2.1e8", edit_fe(2.1e8, 15, 6), "  2.1000000E+08"},
      {"F7.3 -0.0005", edit_f(-0.0005, 7, 3), " -0.001"},  // binary value is above the half
      {"F4.1 0.15", edit_f(0.15, 4, 1), " 0.1"},           // binary value is below the half
      {"F5.2 0.125", edit_f(0.125, 5, 2), " 0.12"},        // exact half: even digit
      {"F13.1 1e10", edit_f(1e10, 13, 1), "10000000000.0"},
      {"F12.1 1e10", edit_f(1e10, 12, 1), "************"},
      {"F0.2 1", edit_f(1.0, 0, 2), ""},
      // 1PEw.d
      {"1PE10.3 3.55e8", edit_e(3.55e8, 10, 3), " 3.550E+08"},
      {"1PE10.3 -1.25e4", edit_e(-1.25e4, 10, 3), "-1.250E+04"},
      {"1PE9.3 -1.25e4", edit_e(-1.25e4, 9, 3), "*********"},
      {"1PE10.3 0", edit_e(0.0, 10, 3), " 0.000E+00"},
      {"1PE10.3 9.9996", edit_e(9.9996, 10, 3), " 1.000E+01"},
      {"1PE10.3 1.0625", edit_e(1.0625, 10, 3), " 1.062E+00"},
      {"1PE7.0 3.55e8", edit_e(3.55e8, 7, 0), " 4.E+08"},
      {"1PE12.3 2.5e-7", edit_e(2.5e-7, 12, 3), "   2.500E-07"},
      {"1PE12.3 9.9996e99", edit_e(9.9996e99, 12, 3), "   1.000+100"},
      {"1PE10.3 1e-100", edit_e(1e-100, 10, 3), " 1.000-100"},
      {"1PE12.3 1e300", edit_e(1e300, 12, 3), "   1.000+300"},
      {"1PE12.3 1e-310", edit_e(1e-310, 12, 3), "   1.000-310"},
      {"1PE12.3E3 1e5", edit_e(1e5, 12, 3, 3), "  1.000E+005"},
      {"1PE12.3E1 1e12", edit_e(1e12, 12, 3, 1), "************"},
      {"1PE12.3E2 1e100", edit_e(1e100, 12, 3, 2), "************"},
      // Ew.d
      {"E10.4 1e-36", edit_e0(1e-36, 10, 4), "0.1000E-35"},
      {"E9.4 1e-36", edit_e0(1e-36, 9, 4), ".1000E-35"},
      {"E10.4 -1e-36", edit_e0(-1e-36, 10, 4), "-.1000E-35"},
      {"E9.4 -1e-36", edit_e0(-1e-36, 9, 4), "*********"},
      {"E10.3 12345", edit_e0(12345.0, 10, 3), " 0.123E+05"},
      {"E10.3 0.99996", edit_e0(0.99996, 10, 3), " 0.100E+01"},
      {"E10.4 0", edit_e0(0.0, 10, 4), "0.0000E+00"},
      {"E12.4 1e-100", edit_e0(1e-100, 12, 4), "  0.1000E-99"},
      {"E12.4 1e-101", edit_e0(1e-101, 12, 4), "  0.1000-100"},
      {"E12.4 1e100", edit_e0(1e100, 12, 4), "  0.1000+101"},
      {"E10.3 9.9996e99", edit_e0(9.9996e99, 10, 3), " 0.100+101"},
      {"E10.3E3 1e5", edit_e0(1e5, 10, 3, 3), "0.100E+006"},
      {"E10.3E1 1e12", edit_e0(1e12, 10, 3, 1), "**********"},
      {"E10.0 5", edit_e0(5.0, 10, 0), "**********"},
  });
}

// A value whose printed digits are all zero carries no minus sign.
TEST(Edit, NoMinusSignOnPrintedZero) {
  // The sign depends on the rounded digits, not on the value: -0.004 with two decimals prints as
  // 0.00 and fits F4.2 exactly, while -0.006 rounds to -0.01 and keeps its sign.
  const double negative_zero = -0.0;
  check({
      {"F6.2 -0.001", edit_f(-0.001, 6, 2), "  0.00"},
      {"F6.2 -0.0", edit_f(negative_zero, 6, 2), "  0.00"},
      {"F4.0 -0.4", edit_f(-0.4, 4, 0), "  0."},
      {"F4.2 -0.004", edit_f(-0.004, 4, 2), "0.00"},
      {"F3.2 -0.004", edit_f(-0.004, 3, 2), ".00"},
      {"F6.2 -0.006", edit_f(-0.006, 6, 2), " -0.01"},
      {"1PE10.3 -0.0", edit_e(negative_zero, 10, 3), " 0.000E+00"},
      {"E10.4 -0.0", edit_e0(negative_zero, 10, 4), "0.0000E+00"},
  });
}

// The long word is used when it fits together with its sign, else the short one, else asterisks.
// Minus infinity needs nine columns for the long form, so width 8 gives -Inf, and width 3 cannot
// hold even that. A NaN prints without a sign even when negated.
TEST(Edit, NonFiniteValues) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  check({
      {"F8.2 Inf", edit_f(inf, 8, 2), "Infinity"},
      {"F7.2 Inf", edit_f(inf, 7, 2), "    Inf"},
      {"F9.2 -Inf", edit_f(-inf, 9, 2), "-Infinity"},
      {"F8.2 -Inf", edit_f(-inf, 8, 2), "    -Inf"},
      {"F3.2 Inf", edit_f(inf, 3, 2), "Inf"},
      {"F3.2 -Inf", edit_f(-inf, 3, 2), "***"},
      {"F2.1 Inf", edit_f(inf, 2, 1), "**"},
      {"F5.1 NaN", edit_f(nan, 5, 1), "  NaN"},
      {"F5.1 -NaN", edit_f(-nan, 5, 1), "  NaN"},
      {"F2.1 NaN", edit_f(nan, 2, 1), "**"},
      {"1PE12.3 -Inf", edit_e(-inf, 12, 3), "   -Infinity"},
      {"E10.3 NaN", edit_e0(nan, 10, 3), "       NaN"},
  });
}

TEST(EditLine, ItemsFollowOneAnother) {
  Edit l;
  // The fields take 5, 6, 2, 8, 11 and 11 columns, 43 together, and each starts where the one
  // before it ended.
  l.a(" NODE").i(12, 6).x(2).f(1.5, 8, 3).e(-2.0e5, 11, 3).e0(0.5, 11, 4);
  EXPECT_EQ(l.str(), " NODE    12     1.500 -2.000E+05 0.5000E+00");
  // Text given to the constructor begins the line, so the I2 field takes columns 3 and 4.
  EXPECT_EQ(std::string(Edit("AB").i(3, 2).str()), "AB 3");
}

// Columns count from 1, and the place of the next item is kept apart from the length of the line.
// T3 in ABCDEFGH therefore puts xy over C and D and leaves EFGH standing.
TEST(EditLine, TabPadsAndOverwrites) {
  // Tab beyond the end pads with blanks.
  EXPECT_EQ(Edit().a("AB").t(6).a("X").str(), "AB   X");
  // Tab back overwrites from that column and keeps what lies beyond.
  EXPECT_EQ(Edit().a("ABCDEFGH").t(3).a("xy").str(), "ABxyEFGH");
  // Items after an overwrite continue from where it ended.
  EXPECT_EQ(Edit().a("ABCDEFGH").t(2).i(7, 2).a("z").str(), "A 7zEFGH");
  // nX skips without erasing; at the end it pads.
  EXPECT_EQ(Edit().a("ABCDEF").t(1).x(2).a("z").str(), "ABzDEF");
  // The blanks are there although no item follows the skip.
  EXPECT_EQ(Edit().a("AB").x(3).str(), "AB   ");
  // T1 and T0 both go to the first column.
  EXPECT_EQ(Edit().a("ABC").t(0).a("z").str(), "zBC");
  // The constructor's text can be overwritten like any other item.
  EXPECT_EQ(Edit("1234").t(1).a("-").str(), "-234");
}

}  // namespace
}  // namespace zanto
