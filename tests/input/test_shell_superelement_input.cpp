// Shell super-element input (SUBSHELL and KMB_LOAD records).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "input/model_input_stages.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;
using R = std::vector<double>;

constexpr double kTolmrg = 0.015;

const std::string kNotice =
    "\n"
    "               ---------------------------------------------\n"
    "               ---------------------------------------------\n"
    "               ---       ****  W A R N I N G  ****       ---\n"
    "               ---  Shell Substructure Analysis is still ---\n"
    "               ---  a research activity, and this version---\n"
    "               ---  of ZANTO should be used for with care---\n"
    "               ---------------------------------------------\n"
    "               ---------------------------------------------\n"
    "\n";

// Elements 1..3 (external 11..13); room for two super-elements of 20
// parameters and two loads of 12 values.
class SuperElementInput : public SizingDeck {
 protected:
  static constexpr int kMxesub = 20, kMxkmbloa = 12;
  const I melex = {11, 12, 13};
  const I meltyp = {15, 15, 15};
  int nelsub = 2, nkmbloa = 2;
  I melsub;
  R telsub, kmbloa;

  int run(const std::string& deck) {
    start_up();
    read(deck);
    terminal();
    melsub.assign(static_cast<std::size_t>(nelsub), 9);
    telsub.assign(static_cast<std::size_t>(kMxesub * nelsub), 9.0);
    kmbloa.assign(static_cast<std::size_t>(kMxkmbloa * nkmbloa), 7.0);
    int ierr = 0;
    PROKMB(rwa(), first(), last(), 3, meltyp.data(), melsub.data(), melex.data(), nelsub, nkmbloa,
           kMxkmbloa, kmbloa.data(), kTolmrg, kMxesub, telsub.data(), kPrint, ierr);
    return ierr;
  }
  R parameters(int k) const {
    return R(telsub.begin() + kMxesub * (k - 1), telsub.begin() + kMxesub * k);
  }
  R load(int j) const {
    return R(kmbloa.begin() + kMxkmbloa * (j - 1), kmbloa.begin() + kMxkmbloa * j);
  }
  // The 20 parameters: the first given, the rest 0.
  static R params(R first) {
    first.resize(kMxesub, 0.0);
    return first;
  }
};

TEST_F(SuperElementInput, ModuleParametersAndTheNotice) {
  ASSERT_EQ(run("SUBSHELL 12\nSUBSHELL 11 1\n"), 0) << print_file();
  EXPECT_EQ(melsub, (I{2, 1}));
  EXPECT_EQ(parameters(1), params({1.0, 30.0, 6.0, kTolmrg, 4.0, 0, 0, 0.02}));
  EXPECT_EQ(parameters(2), params({1.0, 30.0, 6.0, 0.0, 4.0, 0, 0, 0.02}));
  EXPECT_EQ(terminal(), kNotice);  // once
  EXPECT_EQ(load(1), R(kMxkmbloa, 7.0));

  // Given values replace the defaults position by position.
  ASSERT_EQ(run("SUBSHELL 13 2.5 25 3 0.001 5 0 1 0.5 7\n"), 0);
  EXPECT_EQ(melsub, (I{3, 0}));
  EXPECT_EQ(parameters(1), params({2.5, 25, 3, 0.001, 5, 0, 1, 0.5, 7}));
  EXPECT_EQ(parameters(2), R(kMxesub, 0.0));
}

TEST_F(SuperElementInput, AControlRecordEndsTheInput) {
  ASSERT_EQ(run("SUBSHELL 11\nSUBSHELL 12 -999\nSUBSHELL 13\nKMB_LOAD 1 11 1 2 3 4 5 6 7 8\n"), 0);
  EXPECT_EQ(melsub, (I{1, 2}));
  R control = params({1.0, 30.0, 6.0, kTolmrg, 4.0, 0, 0, 0.02, 2.0, 0, 40000000.0, 1.0});
  EXPECT_EQ(parameters(2), control);
  EXPECT_EQ(parameters(1)[5], 0.0);  // the load was not read
  EXPECT_EQ(load(1), R(kMxkmbloa, 7.0));
  EXPECT_EQ(terminal(), "");

  ASSERT_EQ(run("SUBSHELL 12 -999 3 500 6\n"), 0);
  control[8] = 3.0;
  control[10] = 500.0;
  control[11] = 6.0;
  EXPECT_EQ(parameters(1), control);
  EXPECT_EQ(terminal(), "");
}

TEST_F(SuperElementInput, LoadsAreKeptAndFlagTheirSuperElement) {
  ASSERT_EQ(run("SUBSHELL 11\nSUBSHELL 12\nKMB_LOAD 4 12 1 2 3 4 5 6 7 8 9\n"
                "KMB_LOAD 5 13 1 1 1 1 1 1 1 1\n"),
            0)
      << print_file();
  EXPECT_EQ(load(1), (R{4, 2, 1, 2, 3, 4, 5, 6, 7, 8, 9, 7.0}));
  EXPECT_EQ(load(2), (R{5, 3, 1, 1, 1, 1, 1, 1, 1, 1, 7.0, 7.0}));
  EXPECT_EQ(parameters(1)[5], 0.0);
  EXPECT_EQ(parameters(2)[5], 1.0);
  // Element 13 is no super-element: no flag anywhere.
  EXPECT_EQ(parameters(1)[5] + parameters(2)[5], 1.0);
}

TEST_F(SuperElementInput, Errors) {
  // The refusal ends with the line of the refused record.
  auto report = [](const char* key, const std::string& detail, int line) {
    return "\n*** ERROR IN PROKMB ***\n\n\n   Error during read of *" + std::string(key) +
           "*  input: \n" + detail + "\n      in line" +
           std::string(8 - std::to_string(line).size(), ' ') + std::to_string(line) +
           " of file deck.fem\n";
  };
  struct Case {
    const char* deck;
    std::string report;
  } const cases[] = {
      {"SUBSHELL\n", report("SUBSHELL", "   Too few parameters given      :          0", 1)},
      {"SUBSHELL 19\n", report("SUBSHELL", "   Illegal element ID number    :         19", 1)},
      {"SUBSHELL 0\n", report("SUBSHELL", "   Illegal element ID number    :          0", 1)},
      {"SUBSHELL 11\nKMB_LOAD 1 11 1 2 3 4 5 6 7\n",
       report("KMB_LOAD", "   Too few parameters given      :          9", 2)},
      {"SUBSHELL 11\nKMB_LOAD 1 14 1 2 3 4 5 6 7 8\n",
       report("KMB_LOAD", "   Illegal element ID number    :         14", 2)},
      // Beyond the arrays the sizing pass booked.
      {"SUBSHELL 11\nSUBSHELL 12\nSUBSHELL 13\n",
       report("SUBSHELL", "   Too many records given        :          3", 3)},
      {"SUBSHELL 11 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21\n",
       report("SUBSHELL", "   Too many parameters given     :         22", 1)},
      {"SUBSHELL 11\nKMB_LOAD 1 11 1 2 3 4 5 6 7 8 9 10 11\n",
       report("KMB_LOAD", "   Too many parameters given     :         13", 2)},
      {"SUBSHELL 11\nKMB_LOAD 1 11 1 2 3 4 5 6 7 8\nKMB_LOAD 1 11 1 2 3 4 5 6 7 8\n"
       "KMB_LOAD 1 11 1 2 3 4 5 6 7 8\n",
       report("KMB_LOAD", "   Too many records given        :          3", 4)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.deck), -1) << c.deck;
    EXPECT_EQ(print_file(), c.report) << c.deck;
    EXPECT_EQ(terminal(), "") << c.deck;
  }
}

}  // namespace
}  // namespace zanto
