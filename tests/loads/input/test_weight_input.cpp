// Weight input: rows per node or element, pack options wherever they stand,
// and the refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "loads/input/weight_input.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

class WeightInput : public SizingDeck {
 protected:
  static constexpr int kMx = 10;
  std::vector<double> table;
  int run(const std::string& deck, int rows = 3) {
    read(deck);
    table.assign(static_cast<std::size_t>(rows) * kMx, 5.0);
    int ierr = 0;
    std::int32_t scratch[2] = {0, 0};
    const std::int32_t melex[2] = {11, 12};
    const std::int32_t mnpex[7] = {1, 2, 3, 4, 5, 6, 7};
    Pro_Weight(rwa(), first(), last(), rows, kMx, table.data(), 7, mnpex, 2, melex, 0, 0, 0,
               nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
               scratch, 2, mexhst, kPrint, ierr);
    return ierr;
  }
  std::vector<double> row(int k) const {
    return std::vector<double>(table.begin() + (k - 1) * kMx, table.begin() + k * kMx);
  }
  const std::int32_t mexhst[2] = {4, 9};
};

TEST_F(WeightInput, NoRecordsNoWeights) {
  EXPECT_EQ(run("", 1), 0);
  EXPECT_EQ(table, std::vector<double>(kMx, 0.0));
}

TEST_F(WeightInput, NodeWeightsStayPassiveUntilTheirPackIsActivatedAlsoByAnEarlierOption) {
  ASSERT_EQ(run("WEIGHT -1 3 10 2.5 -1 5 7\n"), 0);
  EXPECT_EQ(row(1), (std::vector<double>{1, 5, 10, 2.5, 0, 3, 1.0, 0, 0, 0}));
  EXPECT_EQ(row(2), (std::vector<double>{1, 7, 10, 2.5, 0, 3, 1.0, 0, 0, 0}));
  start_up();
  ASSERT_EQ(run("WEIGHT -1 3 70\nWEIGHT -1 3 50 9\nWEIGHT -1 3 10 2.5 -1 5 7\n"
                "WEIGHT -1 4 13 1.0 -1 2\nWEIGHT -1 3 60 2.5\n"),
            0);
  for (int k : {1, 2}) {
    EXPECT_EQ(row(k)[7], 1.0);
    EXPECT_EQ(row(k)[4], 2.0);
    EXPECT_EQ(row(k)[6], 2.5);
  }
  EXPECT_EQ(row(3), (std::vector<double>{1, 2, 13, 1.0, 0, 4, 1.0, 0, 0, 0}));
}

TEST_F(WeightInput, ElementWeightsByListAndANodeRecordWithoutNodes) {
  ASSERT_EQ(run("WEIGHT -1 1 20 3.0 4\nWEIGHT -1 1 10 3.0 -1\n"), 0);
  EXPECT_EQ(row(1), (std::vector<double>{2, 1, 20, 3.0, 0, 1, 1.0, 0, 0, 0}));
  EXPECT_EQ(row(2), (std::vector<double>{2, 2, 20, 3.0, 0, 1, 1.0, 0, 0, 0}));
  EXPECT_EQ(row(3), std::vector<double>(kMx, 0.0));
}

TEST_F(WeightInput, Refusals) {
  struct Case {
    std::string deck;
    bool star;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases{
      {"WEIGHT -1 3\n", true, {"   Too few parameters given      :          2"}},
      {"WEIGHT 1 3 10 2.0 -1 5\n", false, {"   Illegal ID List Type                  : \n"}},
      {"WEIGHT -1 3 10 2.0 1 5\n", false, {"   Illegal ID List Type                  :          1"}},
      {"WEIGHT -1 3 20 2.0 -1 5\n", false, {"   Illegal ID List Type                  :         -1"}},
      {"WEIGHT -1 3 20 2.0 1 11 99\n", true,
       {"   Nonexistent Element     ID    :         99\n      in line       1 of file deck.fem\n"}},
      {"WEIGHT -1 3 14 2.0 -1 5\n", false, {"   Illegal Weight  Type                  :         14"}},
      {"WEIGHT -1 3 10 2.0 -1 0\n", true, {"   Illegal Node  ID number :          0"}},
      {"WEIGHT -1 3 10 2.0 -1 8\n", true, {"   Nonexisiting  Node ID number :          8"}},
      {"WEIGHT -1 3 10 2.0 -1 1 2 3 4\n", true,
       {"   Number of Weight pack conflict. \n", "   Max packs                     :          3",
        "   Counted packs                 :          4"}},
      {"WEIGHT -1 3 10 2.0 -1 1\nWEIGHT -1 3 50 0\n", true,
       {"   Illegal History  ID number :          0"}},
      {"WEIGHT -1 3 10 2.0 -1 1\nWEIGHT -1 3 50 5\n", true,
       {"   Nonexisiting  History ID :          5"}},
      {"WEIGHT -1 3 10 2.0 -1 1\nWEIGHT -1 6 70\n", true,
       {"   Weight Option is assigned to a nonexising package. ",
        "   Package ID :          6"}},
      {"WEIGHT -1 3 10 2.0 -1 1\nWEIGHT -1 3 60\n", true,
       {"   Too few parameters given      :          3"}},
      {"WEIGHT -1 3 10 2.0 -1 1\nWEIGHT -1 3 80\n", false,
       {"   Illegal ID List Type                  :         80"}},
  };
  for (const Case& c : cases) {
    start_up();
    EXPECT_EQ(run(c.deck), -1) << c.deck;
    const std::string out = print_file();
    EXPECT_NE(out.find("  *** ERROR IN Pro_Weight ***"), std::string::npos) << out;
    EXPECT_NE(out.find(c.star ? "   Error during read of *WEIGHT  *  input: "
                              : "   Error during read of \"WEIGHT\" input "),
              std::string::npos)
        << c.deck << out;
    for (const std::string& l : c.lines) EXPECT_NE(out.find(l), std::string::npos) << c.deck << out;
  }
}

}  // namespace
}  // namespace zanto
