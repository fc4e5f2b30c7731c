#include "platform/fixed_text.h"

#include <gtest/gtest.h>

#include <string>

namespace zanto {
namespace {

TEST(FixedText, PadTo) {
  EXPECT_EQ(pad_to("AB", 5), "AB   ");
  EXPECT_EQ(pad_to("ABCDEFGHIJ", 8), "ABCDEFGH");
  EXPECT_EQ(pad_to("ABCDEFGH", 8), "ABCDEFGH");
  EXPECT_EQ(pad_to("", 3), "   ");
  EXPECT_EQ(pad_to("AB", 0), "");
  EXPECT_EQ(pad_to(" A ", 4), " A  ");  // leading blanks are kept
}

TEST(FixedText, Trim) {
  EXPECT_EQ(trim_right("  AB C  "), "  AB C");
  EXPECT_EQ(trim_right("   "), "");
  EXPECT_EQ(trim_right(""), "");
  EXPECT_EQ(trim("  AB C  "), "AB C");
  EXPECT_EQ(trim("AB"), "AB");
  EXPECT_EQ(trim("    "), "");
  EXPECT_EQ(trim(""), "");
  // Only blanks are trimmed: a tab is part of the text.
  EXPECT_EQ(trim("\tAB\t"), "\tAB\t");
}

TEST(FixedText, UpperAscii) {
  EXPECT_EQ(upper_ascii("beam-12 Node_a"), "BEAM-12 NODE_A");
  // Characters just outside a-z and bytes above 127 stay as they are.
  EXPECT_EQ(upper_ascii("`az{|}~"), "`AZ{|}~");
  EXPECT_EQ(upper_ascii("@[0123456789]"), "@[0123456789]");
  EXPECT_EQ(upper_ascii("\xe9\xff"), "\xe9\xff");
}

TEST(FixedText, NameField) {
  EXPECT_EQ(name_field("  leg1 "), "LEG1    ");
  EXPECT_EQ(name_field("jacket_leg_a"), "JACKET_L");
  EXPECT_EQ(name_field("a b", 4), "A B ");
  EXPECT_EQ(name_field("", 8), "        ");
  EXPECT_EQ(name_field("Brace", 3), "BRA");
  // The same name however it was typed.
  EXPECT_EQ(name_field("brace"), name_field("  BRACE  "));
}

TEST(FixedText, LentrmIsThePositionOfTheLastNonBlank) {
  EXPECT_EQ(LENTRM(""), 0);
  EXPECT_EQ(LENTRM("    "), 0);
  EXPECT_EQ(LENTRM("AB" + std::string(2046, ' ')), 2);
  EXPECT_EQ(LENTRM(" A "), 2);
  EXPECT_EQ(LENTRM("A\t"), 2);  // only the blank counts
  // Every position of the last non-blank, in fields of every length up to 60,
  // with and without a first non-blank character.
  for (int n = 0; n <= 60; ++n)
    for (int p = 0; p <= n; ++p)
      for (bool lead : {false, true}) {
        std::string s(n, ' ');
        if (lead && n > 0) s[0] = 'Y';
        if (p > 0) s[p - 1] = 'X';
        const int want = p > 0 ? p : (lead && n > 0 ? 1 : 0);
        EXPECT_EQ(LENTRM(s), want) << n << " " << p;
      }
}

}  // namespace
}  // namespace zanto
