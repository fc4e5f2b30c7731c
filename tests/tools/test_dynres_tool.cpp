// The "dynres" dialogue on a ".dyn" file written through the results-file
// library: the contents listing, prints of a series as a time history and as
// an amplitude spectrum, the menu's answers and the status it ends with.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

#include "tools/dyn_file_fixture.h"
#include "tools/dynres_tool.h"
#include "tools/side_modes.h"

namespace zanto {
namespace {

using namespace dyn_fixture;
using Lines = std::vector<std::string>;

// (1P, 2E15.5) written independently of the program's formatting.
std::string pair_line(double x, double y) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%15.5E%15.5E", x, y);
  return buf;
}

class DynResDialogue : public ::testing::Test {
 protected:
  // 20 rows in packs of 8 (the last pack half filled): times 0.05 i,
  // series 1 = 1.5 i, series 2 = -i^2.
  DynSeries twenty() {
    DynSeries s;
    s.headings = {"Node 12  Displ X", "Elem   7 Force  Z"};
    for (int i = 1; i <= 20; ++i)
      s.rows.push_back({0.05f * i, 1.5f * i, -static_cast<float>(i * i)});
    return s;
  }

  int menu(const std::string& answers) {
    int status = 99;
    terminal_ = with_answers(answers, [&] {
      status = DynRes_Menu(area_.data(), reinterpret_cast<double*>(area_.data()),
                           static_cast<int>(area_.size()));
    });
    return status;
  }

  TempFolder dir_;
  std::string terminal_;
  std::vector<std::int32_t> area_ = std::vector<std::int32_t>(2000000, 0);
};

TEST_F(DynResDialogue, ListsPrintsRefusesAnIllegalResultAndEnds) {
  const std::string prefix = dir_ / "run";
  ASSERT_TRUE(write_dyn_file(prefix, twenty()));
  const std::string out = dir_ / "series1.txt";
  // Open, print every point of series 1 as a time history, ask for result
  // 3 (there are 2), leave the print, then an unknown menu code.
  const int status = menu(prefix + "\n2\n\n0\n1\n" + out + "\n3\n" + out + "\n0\n5\n");
  EXPECT_EQ(status, 0) << terminal_;
  EXPECT_TRUE(contains(terminal_, "\n     1 :  Node 12 Displ X\n     2 :  Elem 7 Force Z\n"));
  EXPECT_TRUE(contains(terminal_, "  ..prints every  1'th step\n"));
  EXPECT_TRUE(contains(terminal_, " Give output file name                    : \n"
                                  "**********************************\n"
                                  "** Illegal Result no Specified !**\n"
                                  "**********************************\n\n"
                                  " Select Result number. ( 0 => Quit )      : "));
  Lines expected;
  for (int i = 1; i <= 20; ++i) expected.push_back(pair_line(0.05f * i, 1.5f * i));
  EXPECT_EQ(file_lines(out), expected);
}

TEST_F(DynResDialogue, PrintsEveryNthPointAndTheAnswerOfTheNPrompt) {
  const std::string prefix = dir_ / "run";
  ASSERT_TRUE(write_dyn_file(prefix, twenty()));
  struct Case {
    std::string n;
    int every;
  } cases[] = {{"7", 7}, {"  5", 1}, {"-3", 1}, {"", 1}};
  for (const Case& c : cases) {
    const std::string out = dir_ / "every.txt";
    EXPECT_EQ(menu(prefix + "\n2\n" + c.n + "\n1\n2\n" + out + "\n0\n0\n"), 0) << c.n;
    Lines expected;
    for (int i = 1; i <= 20; i += c.every) expected.push_back(pair_line(0.05f * i, -float(i * i)));
    EXPECT_EQ(file_lines(out), expected) << c.n;
  }
}

TEST_F(DynResDialogue, PrintsTheAmplitudeSpectrumOfASine) {
  // 1024 samples of sin(2 pi f t), f = 0.9765625 Hz, DT = 0.1: the square
  // root of the band density N DT / 22 (see the spectrum test) in the three
  // bands at 19, 20 and 21 times DF = 5 / (N DT), 22 lines kept.
  DynSeries s;
  s.headings = {"Sine"};
  s.pack = 100;
  for (int i = 0; i < 1024; ++i)
    s.rows.push_back({0.1f * i, static_cast<float>(std::sin(2.0 * std::numbers::pi * 0.9765625 * 0.1 * i))});
  // The first time is 0, which the first row of a pack may hold.
  const std::string prefix = dir_ / "sine";
  ASSERT_TRUE(write_dyn_file(prefix, s));
  const std::string freq = dir_ / "freq.txt", period = dir_ / "period.txt";
  ASSERT_EQ(menu(prefix + "\n2\n\n2\n1\n" + freq + "\n0\n2\n\n3\n1\n" + period + "\n0\n0\n"), 0);
  const Lines lines = file_lines(freq);
  ASSERT_EQ(lines.size(), 22u);
  const double amplitude = std::sqrt(1024 * 0.1 / 22.0);
  EXPECT_EQ(lines[20], "    9.76562E-01    2.15744E+00");
  EXPECT_EQ(lines[20], pair_line(20 * 5 / 102.4, amplitude));
  EXPECT_EQ(lines[19], pair_line(19 * 5 / 102.4, amplitude));
  EXPECT_EQ(lines[21], pair_line(21 * 5 / 102.4, amplitude));
  // Periods: the zero frequency of line 1 prints as 1000.
  const Lines periods = file_lines(period);
  ASSERT_EQ(periods.size(), 22u);
  EXPECT_EQ(periods[0].substr(0, 15), "    1.00000E+03");
  EXPECT_EQ(periods[20].substr(0, 15), pair_line(102.4 / 100, 0).substr(0, 15));
}

TEST_F(DynResDialogue, UnevenTimesAreResampledBeforeTheSpectrum) {
  // Steps of 0.1 with one sample missing: the largest step (0.2) is the
  // resampling step; 64 times reach 6.4, [6.4 / 0.2] + 1 = 33 samples; the
  // transform has 64 lines and 6 bands.
  DynSeries s;
  s.headings = {"Uneven"};
  for (int i = 0; i <= 64; ++i)
    if (i != 30) s.rows.push_back({0.1f * i, static_cast<float>(i % 2)});
  const std::string prefix = dir_ / "uneven";
  ASSERT_TRUE(write_dyn_file(prefix, s));
  const std::string out = dir_ / "spec.txt";
  ASSERT_EQ(menu(prefix + "\n2\n\n2\n1\n" + out + "\n0\n0\n"), 0);
  EXPECT_TRUE(contains(terminal_, "    Number of frequencies...........NF=   32\n"));
  EXPECT_TRUE(contains(terminal_, "    Number of spectral lines........NS=    6\n"));
}

TEST_F(DynResDialogue, OlvexOptionsAndUndefinedModes) {
  const std::string prefix = dir_ / "run";
  ASSERT_TRUE(write_dyn_file(prefix, twenty()));
  const std::string out = dir_ / "mode7.txt";
  EXPECT_EQ(menu(prefix + "\n4\n2\n\n7\n1\n" + out + "\n0\n0\n"), 0) << terminal_;
  EXPECT_TRUE(contains(terminal_, ": $DATA  5 CHARACTER* 28\n"
                                  " Plot Unprocessd Time Series\n"
                                  " Plot Frequency Distribution\n"
                                  " Plot Distribution vs. Time\n"
                                  " Plot ????\n"
                                  " Plot ????\n"));
  EXPECT_TRUE(contains(terminal_, " Processing mode     7 is not defined: nothing printed\n"));
  EXPECT_EQ(file_lines(out), Lines{});
}

TEST_F(DynResDialogue, FailuresAndTheEndOfTheInputEndWithMinusOne) {
  const std::string prefix = dir_ / "run";
  ASSERT_TRUE(write_dyn_file(prefix, twenty()));
  struct Case {
    std::string answers, shown;
  } cases[] = {
      // A file that is not there.
      {dir_ / "none" + "\n", "  *** ERROR IN DYNRES2   ***"},
      // An output file that cannot be opened.
      {prefix + "\n2\n\n0\n1\n" + dir_ / "no/such/dir/x.txt" + "\n",
       "*** ERROR Opening file: " + dir_ / "no/such/dir/x.txt"},
      // The input ends at the menu and in the result loop.
      {prefix + "\n", "Select Operation Code"},
      {prefix + "\n2\n\n0\n", "Select Result number."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(menu(c.answers), -1) << c.answers;
    EXPECT_TRUE(contains(terminal_, c.shown)) << terminal_;
  }
}

TEST_F(DynResDialogue, AFileWithADamagedParameterStoreIsRefused) {
  // The store MSTRU of the file (310 words: values 1..100, the identifier
  // table's header at 101..105, its entries after) is found by its first
  // two words, -1 and the capacity 100, in every copy on the file; one
  // header word is damaged in each case.
  const std::string prefix = dir_ / "run";
  ASSERT_TRUE(write_dyn_file(prefix, twenty()));
  std::string clean;
  {
    std::ifstream in(prefix + ".dyn", std::ios::binary);
    clean.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  const std::int32_t head[2] = {-1, 100};
  const std::string key(reinterpret_cast<const char*>(head), 8);
  struct Case {
    int word;  // 1-based word of the store
    std::int32_t value;
  } cases[] = {{1, 0}, {2, 1 << 30}, {2, 1}, {101, 99}, {103, 5000}, {103, 1}};
  for (const Case& c : cases) {
    std::string bytes = clean;
    int copies = 0;
    for (std::size_t at = bytes.find(key); at != std::string::npos; at = bytes.find(key, at + 8)) {
      std::memcpy(bytes.data() + at + 4 * (c.word - 1), &c.value, 4);
      ++copies;
    }
    ASSERT_GT(copies, 0);
    std::ofstream(prefix + ".dyn", std::ios::binary | std::ios::trunc) << bytes;
    EXPECT_EQ(menu(prefix + "\n0\n"), -1) << c.word;
    EXPECT_TRUE(contains(terminal_, "*** ERROR: the parameter store MSTRU of the file is damaged"))
        << c.word << terminal_;
  }
  // The clean file opens.
  std::ofstream(prefix + ".dyn", std::ios::binary | std::ios::trunc) << clean;
  EXPECT_EQ(menu(prefix + "\n0\n"), 0) << terminal_;
}

TEST_F(DynResDialogue, OpenNewFileReadsAFileWithoutPacks) {
  // A file written one row a version (nDRpack = 0): the rows are the
  // versions; "Open New dyn file" replaces the first file.
  DynSeries one = twenty();
  one.pack = 0;
  one.rows.resize(5);
  const std::string a = dir_ / "a", b = dir_ / "b";
  ASSERT_TRUE(write_dyn_file(a, twenty()));
  ASSERT_TRUE(write_dyn_file(b, one));
  const std::string out = dir_ / "b1.txt";
  EXPECT_EQ(menu(a + "\n1\n" + b + "\n2\n\n0\n1\n" + out + "\n0\n0\n"), 0);
  Lines expected;
  for (int i = 1; i <= 5; ++i) expected.push_back(pair_line(0.05f * i, 1.5f * i));
  EXPECT_EQ(file_lines(out), expected);
}

}  // namespace
}  // namespace zanto
