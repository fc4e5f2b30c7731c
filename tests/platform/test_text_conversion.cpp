/*
 * Tests the routines that turn character codes, integers and clock readings into blank-filled text
 * fields, along with small character routines and the half difference and mean of two arrays. Most
 * tests run a table of cases: the field is filled with a marker, the routine is called and the
 * whole field is compared, so a position left unwritten shows up. Messages on unit 6 are compared
 * through printed(), which the checks expect to give only the text since it was last asked.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/text_conversion.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

// Captures what the routines print on the terminal unit 6.
class TextConversionTest : public TerminalTest {
 protected:
  void TearDown() override {
    // A fixed reading holds until it is released, so it would otherwise reach the next test, also
    // after an early exit.
    clock_release();
  }
};

using TextConversion = TextConversionTest;

// ---------------------------------------------------------------- INT2CH

TEST_F(TextConversion, Int2chCopiesCodesUpToZeroOrFieldEnd) {
  struct Case {
    std::vector<std::int32_t> codes;
    int nch;
    std::size_t field;
    std::string want;
  };
  // The low byte alone counts: 65 + 256 = 321 has the low byte 65 and gives A. A code of 0 ends
  // the text and the rest of the field becomes blank, even where further codes follow.
  const Case cases[] = {
      {{65, 66, 0, 67}, 4, 6, "AB    "},           // stops at the first 0
      {{65, 66, 67, 68, 69}, 5, 3, "ABC"},          // cut at the field length
      {{65, 66, 67}, 2, 5, "AB   "},               // only nch codes
      {{65 + 256, 'b' + 512}, 2, 2, "Ab"},         // code in the low byte
      {{32, 120}, 2, 4, " x  "},
  };
  for (const Case& c : cases) {
    std::string text(c.field, '#');
    int ierr = 0;
    INT2CH(text, c.codes.data(), c.nch, 6, ierr);
    EXPECT_EQ(text, c.want);
    EXPECT_EQ(ierr, 0);
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(TextConversion, Int2chIllegalLengthMessageAndStatus) {
  const std::int32_t codes[] = {65};
  std::string text(4, '#');
  int ierr = -2;
  INT2CH(text, codes, 0, 6, ierr);
  EXPECT_EQ(ierr, -3);  // decreased, not set
  // The field is blanked although the call failed, unlike CHARIN and CHARIU, which leave their
  // text alone on an error.
  EXPECT_EQ(text, "    ");
  EXPECT_EQ(printed(),
            "\n\n   Error in routine *INT2CH*              \n"
            "\n\n   Inpus string has illegal length            :         0\n");
  // The status goes on from the -3 of the first call, so a second failure gives -4.
  INT2CH(text, codes, -5, 6, ierr);
  EXPECT_EQ(ierr, -4);
  EXPECT_EQ(printed(),
            "\n\n   Error in routine *INT2CH*              \n"
            "\n\n   Inpus string has illegal length            :        -5\n");
}

// ---------------------------------------------------------------- DATTXT

TEST_F(TextConversion, DattxtAtEveryLevel) {
  clock_fix({2026, 12, 15, 5, 48, 11});
  struct Case {
    int level;
    std::string want;
  };
  const std::string full = " Date : 2026-12-15 05:48:11";
  // Levels 1 to 6 each add one part, from the year to the seconds. Level 10 is a short form of its
  // own with a two-column year and three blanks before the time. The other levels tried, below 1
  // or above 6, give the full text.
  const Case cases[] = {
      {1, " Date : 2026"},
      {2, " Date : 2026-12"},
      {3, " Date : 2026-12-15"},
      {4, " Date : 2026-12-15 05"},
      {5, " Date : 2026-12-15 05:48"},
      {6, full},
      {0, full},
      {-3, full},
      {7, full},
      {9, full},
      {11, full},
      {10, "26-12-15   05:48:11"},
  };
  for (const Case& c : cases) {
    std::string text(80, 'x');
    DATTXT(text, c.level);
    EXPECT_EQ(text, c.want + std::string(80 - c.want.size(), ' ')) << "level " << c.level;
  }
}

TEST_F(TextConversion, DattxtYearsAndShortField) {
  struct Case {
    ClockReading clock;
    int level;
    std::size_t field;
    std::string want;
  };
  // Level 10 prints the year less 2000 in two columns without a leading zero, so 2005 gives a
  // blank and 5. Year 95 is first taken as 1995, and 1995 - 2000 = -5 gives the text -5. A field
  // shorter than the text cuts it, and an empty field stays empty.
  const Case cases[] = {
      {{2005, 1, 2, 3, 4, 5}, 10, 20, " 5-01-02   03:04:05 "},
      {{95, 7, 4, 0, 0, 0}, 3, 18, " Date : 1995-07-04"},  // year below 1000: + 1900
      {{95, 7, 4, 0, 0, 0}, 10, 8, "-5-07-04"},
      {{2026, 12, 15, 5, 48, 11}, 6, 10, " Date : 20"},         // cut at the field
      {{2026, 12, 15, 5, 48, 11}, 1, 0, ""},
  };
  for (const Case& c : cases) {
    clock_fix(c.clock);
    std::string text(c.field, 'x');
    DATTXT(text, c.level);
    EXPECT_EQ(text, c.want);
  }
}

// ---------------------------------------------------------------- CHARIN / CHARIU

TEST_F(TextConversion, CharinWritesTemplateAndDigits) {
  struct Case {
    std::string templ;
    int ival;
    int ndig;
    std::size_t field;
    std::string want;
  };
  // The blanks around the template are dropped before the digits are added, so EL with blanks on
  // both sides and 7 in three digits give EL007. A result longer than the field is cut with no
  // error: NODE123 in five characters becomes NODE1 and the status stays 0.
  const Case cases[] = {
      {"  EL ", 7, 3, 8, "EL007   "},
      {"  EL ", 100, 3, 8, "EL100   "},
      {"Lay", 3, 2, 5, "Lay03"},
      {"A B ", 5, 1, 6, "A B5  "},   // inner blanks of the template stay
      {"EL", 12, 1, 4, "EL* "},      // one digit is not checked: overflow mark
      {"EL", 12, 0, 4, "EL  "},      // no digits below 1
      {"   ", 42, 4, 6, "0042  "},   // blank template
      {"NODE", 123, 3, 5, "NODE1"},  // cut at the field
      {"X", 999999999, 9, 10, "X999999999"},
  };
  for (const Case& c : cases) {
    std::string text(c.field, '#');
    int ierr = 0;
    CHARIN(text, c.templ, c.ival, c.ndig, 6, ierr);
    EXPECT_EQ(text, c.want) << c.templ << " " << c.ival << " " << c.ndig;
    EXPECT_EQ(ierr, 0);
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(TextConversion, CharinFailuresLeaveTextAndSetStatus) {
  const std::string header = "\n  *** ERROR IN CHARIN ***\n";
  struct Case {
    int ival;
    int ndig;
    std::string message;
  };
  // The digit count is refused above 9 whatever the number, so even 5 fails with 10 digits.
  // Otherwise the number must fit the count: 100 needs three digits and fails with 2, and
  // 1000000000 needs ten and fails with 9.
  const Case cases[] = {
      {-4, 3, header + "\n\n   Negative integer input         :           -4\n"},
      {5, 10, header + "\n\n   Too big integer number         :            5\n"},
      {100, 2,
       header + "\n\n   Actual integer number          :          100\n"
                "   has more digits than specified :          2\n"},
      {1000000000, 9,
       header + "\n\n   Actual integer number          :   1000000000\n"
                "   has more digits than specified :          9\n"},
  };
  for (const Case& c : cases) {
    std::string text = "unchanged";
    int ierr = -7;
    CHARIN(text, "EL", c.ival, c.ndig, 6, ierr);
    EXPECT_EQ(ierr, -1);  // set, not decreased
    EXPECT_EQ(text, "unchanged");
    EXPECT_EQ(printed(), c.message) << c.ival << " " << c.ndig;
  }
}

TEST_F(TextConversion, CharinWritesToTheGivenUnit) {
  // The process number keeps test programs that run at the same time from sharing the file.
  const std::string path = ::testing::TempDir() + "charin_unit17_" + std::to_string(::getpid()) + ".txt";
  OpenSpec spec;
  spec.file = path;
  spec.status = OpenStatus::Unknown;
  ASSERT_EQ(unit_open(17, spec), 0);
  std::string text(4, ' ');
  int ierr = 0;
  CHARIN(text, "", -1, 2, 17, ierr);
  unit_close(17);
  // Closed and opened again so that reading starts at the first line of what CHARIN wrote.
  ASSERT_EQ(unit_open(17, spec), 0);
  std::vector<std::string> lines;
  std::string line;
  while (unit_read_line(17, line) == 0) lines.push_back(line);
  unit_close(17, true);
  // The line breaks of the message have become separate lines, so its leading and double breaks
  // show up as empty strings.
  const std::vector<std::string> want = {
      "", "  *** ERROR IN CHARIN ***", "", "", "   Negative integer input         :           -1"};
  EXPECT_EQ(lines, want);
  EXPECT_EQ(printed(), "");
}

TEST_F(TextConversion, CharIuUsesAsManyDigitsAsTheNumberHas) {
  struct Case {
    int ival;
    std::string want;
  };
  // The template without its outer blanks takes 5 of the 11 columns and leaves 6 for digits. The
  // nine digits of 999999999 therefore lose their last three, and the status is still 0.
  const Case cases[] = {
      {0, "_elm_0     "},
      {9, "_elm_9     "},
      {10, "_elm_10    "},
      {4711, "_elm_4711  "},
      {999999999, "_elm_999999"},  // nine digits, cut at the field
  };
  for (const Case& c : cases) {
    std::string text(11, '#');
    int ierr = 0;
    CHARIU(text, " _elm_ ", c.ival, 6, ierr);
    EXPECT_EQ(text, c.want);
    EXPECT_EQ(ierr, 0);
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(TextConversion, CharIuFailures) {
  const std::string header = "\n  *** ERROR IN CHARIU ***\n";
  struct Case {
    int ival;
    std::string message;
  };
  // Nine digits are the limit, so 1000000000 is the smallest number refused as too big.
  const Case cases[] = {
      {-12, header + "\n\n   Negative integer input         :          -12\n"},
      {1000000000, header + "\n\n   Too big integer number         :   1000000000\n"},
  };
  for (const Case& c : cases) {
    std::string text = "same";
    // Starts positive to show that the status is set to -1 and not counted down from its old
    // value.
    int ierr = 3;
    CHARIU(text, "T", c.ival, 6, ierr);
    EXPECT_EQ(ierr, -1);
    EXPECT_EQ(text, "same");
    EXPECT_EQ(printed(), c.message);
  }
}

// ---------------------------------------------------------------- small text routines

TEST_F(TextConversion, UpcaseChangesOnlyLowerCaseLetters) {
  // The backtick and the brace are the characters just before a and just after z. The underscore
  // after the last byte also ends its hex escape, which would take in a following digit or a
  // letter from a to f.
  std::string text = "az AZ 09 `{~\x7f\xe9_q";
  UPCASE(text);
  EXPECT_EQ(text, "AZ AZ 09 `{~\x7f\xe9_Q");
}

TEST_F(TextConversion, IfnblkAndNotdig) {
  EXPECT_EQ(IFNBLK("   X"), 4);
  EXPECT_EQ(IFNBLK("X  "), 1);
  EXPECT_EQ(IFNBLK("    "), 0);
  EXPECT_EQ(IFNBLK(""), 0);
  EXPECT_EQ(IFNBLK("\tX"), 1);  // only the blank counts as blank

  for (char c : std::string("0123456789")) EXPECT_EQ(NOTDIG(c), 0) << c;
  // The slash and the colon stand directly before 0 and after 9 in ASCII, so they catch a range
  // that is one too wide.
  for (char c : std::string("./: aA-+")) EXPECT_EQ(NOTDIG(c), -1) << c;
}

// ---------------------------------------------------------------- clock routines

TEST_F(TextConversion, DatimeDatstrTimstrFollowTheClock) {
  clock_fix({2026, 12, 15, 5, 48, 11});
  // None of the expected values is -1, so an argument that DATIME left alone would show.
  int y = -1, mo = -1, d = -1, h = -1, mi = -1, s = -1;
  DATIME(y, mo, d, h, mi, s);
  EXPECT_EQ((std::array<int, 6>{y, mo, d, h, mi, s}), (std::array<int, 6>{2026, 12, 15, 5, 48, 11}));

  std::array<std::string, 8> items;
  DATSTR(items);
  // Each item holds one character followed by three blanks, and the eight items together spell
  // 26-12-15.
  const std::array<std::string, 8> date = {"2   ", "6   ", "-   ", "1   ", "2   ", "-   ", "1   ", "5   "};
  EXPECT_EQ(items, date);

  // The items still hold the date, so the time comes out right only if all eight are replaced.
  TIMSTR(items);
  std::string joined;
  for (const std::string& it : items) {
    EXPECT_EQ(it.size(), 4u);
    joined += it[0];
  }
  EXPECT_EQ(joined, "05:48:11");

  // The year is cut to its last two digits with the leading zero kept, so 2100 gives 00. The month
  // 1 and the day 9 are filled with zeros likewise.
  clock_fix({2100, 1, 9, 23, 0, 59});
  DATSTR(items);
  joined.clear();
  for (const std::string& it : items) joined += it[0];
  EXPECT_EQ(joined, "00-01-09");
}

// ---------------------------------------------------------------- HALFDM

TEST_F(TextConversion, HalfdmHalfDifferenceAndMean) {
  // The first six entries of a and b are paired with the last six. At index 1, a holds -2 and 6,
  // so half the difference is (6 + 2) / 2 = 4, and b holds 20 and 2, so the mean is 11. The
  // opposite signs in a would expose a sum taken in place of a difference.
  double a[12], b[12], d[6], s[6];
  for (int i = 0; i < 12; ++i) {
    a[i] = i < 6 ? -1.0 * (i + 1) : 3.0 * (i - 5);  // a(i) = -i, a(i+6) = 3i
    b[i] = i < 6 ? 10.0 * (i + 1) : 2.0;
  }
  HALFDM(a, b, d, s);
  for (int i = 0; i < 6; ++i) {
    EXPECT_DOUBLE_EQ(d[i], 2.0 * (i + 1)) << i;        // (3i + i) / 2
    EXPECT_DOUBLE_EQ(s[i], 5.0 * (i + 1) + 1.0) << i;  // (10i + 2) / 2
  }
}

}  // namespace
}  // namespace zanto
