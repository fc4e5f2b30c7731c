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

}  // namespace
}  // namespace zanto
