// Banners: the three printed forms against stored texts (clock fixed, so
// nothing is masked), and the motto chosen by the clock's seconds.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "driver/banners.h"
#include "platform/clock.h"
#include "platform/units.h"
#include "support/test_paths.h"

namespace zanto {
namespace {

constexpr int kLto = 6;

std::string fixture(const std::string& leaf) {
  std::ifstream in(std::string(ZANTO_FIXTURES) + "/banners/" + leaf, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class Banners : public testing::Test {
 protected:
  void SetUp() override {
    clock_fix({2024, 3, 7, 9, 5, 41});
    set_terminal_streams(nullptr, &out_);
  }
  void TearDown() override {
    set_terminal_streams(nullptr, nullptr);
    clock_release();
  }
  std::string take() {
    std::string s = out_.str();
    out_.str("");
    return s;
  }
  std::ostringstream out_;
};

TEST_F(Banners, ThreeFormsAsLaidOut) {
  struct Case {
    int mode;
    const char* golden;
  };
  for (const Case& c : {Case{0, "start_banner.txt"}, Case{1, "logo.txt"},
                        Case{2, "logo_with_start_time.txt"}}) {
    SCOPED_TRACE(c.golden);
    const std::string expect = fixture(c.golden);
    ASSERT_FALSE(expect.empty());
    BANNER(c.mode, kLto, "R7.3.01 ", "2.1");
    EXPECT_EQ(take(), expect);
  }
}

TEST_F(Banners, LogoIsFourteenLinesOfXAfterOneBlank) {
  BANNER(1, kLto, "R7.3.01 ", "2.1");
  std::istringstream lines(take());
  std::vector<std::string> logo;
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty()) logo.push_back(line);
  }
  ASSERT_EQ(logo.size(), 14u);
  for (const std::string& line : logo) {
    EXPECT_EQ(line.size(), 80u);
    EXPECT_EQ(line[0], ' ');
    EXPECT_EQ(line.find_first_not_of(" X"), std::string::npos) << line;
  }
}

TEST_F(Banners, ShortTextsKeepTheirFieldsAndOtherModesPrintNothing) {
  BANNER(0, kLto, "R1", "7");
  const std::string text = take();
  EXPECT_NE(text.find("\n" + std::string(20, ' ') + "  Version 7    /  Release R1      \n"),
            std::string::npos);
  for (int mode : {3, -1, 99}) {
    BANNER(mode, kLto, "R7.3.01 ", "2.1");
    EXPECT_EQ(take(), "") << mode;
  }
}

TEST_F(Banners, StartTimeIsTakenAtEveryCall) {
  BANNER(2, kLto, "R7.3.01 ", "2.1");
  clock_fix({2025, 12, 31, 23, 59, 58});
  BANNER(2, kLto, "R7.3.01 ", "2.1");
  const std::string text = take();
  EXPECT_NE(text.find(std::string(23, ' ') + " Date : 2024-03-07 09:05:41 "), std::string::npos);
  EXPECT_NE(text.find(std::string(23, ' ') + " Date : 2025-12-31 23:59:58 "), std::string::npos);
}

TEST_F(Banners, MottoByTheLastDigitOfTheSeconds) {
  struct Case {
    int second;
    std::string motto;  // 40 characters
  };
  const std::vector<Case> cases = {
      {0, std::string(40, ' ')},
      {50, std::string(40, ' ')},
      {1, "      D O N 'T      P A N I C           "},
      {6, "      D O N 'T      P A N I C           "},
      {2, "   ... GOES FOR THE LIMIT ...           "},
      {3, "   ... RUNNING  FOR  YOU  ...           "},
      {4, " SORRY KID, THIS JUST ISN'T YOUR DAY    "},
      {5, "      HAVE  A  NICE  DAY  ...           "},
      {47, "SORRY DARLING, I'M NOT IN THE MOOD TODAY"},
      {8, "   ... ONE  MORE  ITERATION ...         "},
      {59, "       RUNNING  LIKE  H...              "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.second);
    clock_fix({2024, 3, 7, 9, 5, c.second});
    int iflag = 17;
    MOTTO(kLto, iflag);
    EXPECT_EQ(iflag, 0);
    // An overprint line: "+", then 20 blanks, the motto, blanks to 80 columns.
    EXPECT_EQ(take(), "+" + std::string(20, ' ') + c.motto + std::string(19, ' ') + "\n");
  }
}

}  // namespace
}  // namespace zanto
