// Acceleration-field input: rows, load cases appended to MEXLOA, refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "loads/input/acceleration_field_input.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

class AccFieldInput : public SizingDeck {
 protected:
  std::vector<std::int32_t> mexloa{1, 0, 0}, maccf = std::vector<std::int32_t>(3, 0);
  std::vector<double> accfield = std::vector<double>(30, -1.0);
  int run(const std::string& deck, int nacc, int nldcs = 3) {
    read(deck);
    int ierr = 0;
    Pro_AccField(rwa(), first(), last(), nacc, 10, accfield.data(), nldcs, mexloa.data(),
                 maccf.data(), kPrint, ierr);
    return ierr;
  }
};

TEST_F(AccFieldInput, NewLoadCaseIsAppendedAndTheRowHoldsTheRecordFromField2) {
  ASSERT_EQ(run("ACCFIELD 99 2 1 0 0 0.5 1 2 3 7 8 9\nACCFIELD 1 3 1 0 0 2 0 0 0\n", 2), 0);
  EXPECT_EQ(mexloa, (std::vector<std::int32_t>{1, 99, 0}));
  EXPECT_EQ(maccf, (std::vector<std::int32_t>{2, 1, 0}));
  EXPECT_EQ(std::vector<double>(accfield.begin(), accfield.begin() + 10),
            (std::vector<double>{2, 1, 0, 0, 0.5, 1, 2, 3, 7, 8}));
  EXPECT_EQ(std::vector<double>(accfield.begin() + 10, accfield.begin() + 20),
            (std::vector<double>{3, 1, 0, 0, 2, 0, 0, 0, -1, -1}));
}

TEST_F(AccFieldInput, Refusals) {
  struct Case {
    std::string deck;
    int nacc;
    std::string line;
  };
  const std::vector<Case> cases{
      {"ACCFIELD 99 2 1 0 0 1 0 0 0\nACCFIELD 99 3 1 0 0 1 0 0 0\n", 2,
       "   Accfield already defined for loadcase :          2"},
      {"ACCFIELD 0 2 1 0 0 1 0 0 0\n", 1, "   Illegal Load Case ID                  :          0"},
      {"ACCFIELD 1 4 1 0 0 1 0 0 0\n", 1, "   Illegal Keyword  Type                 :          4"},
      {"ACCFIELD 1 2 2 0 0 1 0 0 0\n", 1, "   Illegal Load Type                     :          2"},
      {"ACCFIELD 1 2 1 0 0 1 0 0\n", 1, "   Too few parameters given      :          8"},
      {"ACCFIELD 5 2 1 0 0 1 0 0 0\nACCFIELD 6 2 1 0 0 1 0 0 0\nACCFIELD 7 2 1 0 0 1 0 0 0\n", 3,
       "   Too many load cases                   :          7"},
  };
  for (const Case& c : cases) {
    start_up();
    mexloa = {1, 0, 0};
    maccf.assign(3, 0);
    EXPECT_EQ(run(c.deck, c.nacc), -1) << c.deck;
    const std::string out = print_file();
    EXPECT_NE(out.find("  *** ERROR IN Pro_AccField  ***"), std::string::npos) << out;
    EXPECT_NE(out.find(c.line), std::string::npos) << c.deck << out;
  }
  // A full MEXLOA (the last case) is never written past.
  EXPECT_EQ(mexloa, (std::vector<std::int32_t>{1, 5, 6}));
}

}  // namespace
}  // namespace zanto
