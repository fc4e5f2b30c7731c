// Load fields: field load cases registered in MEXLOA, targets and the
// loads of listed elements. Elements 21 and 22 are shells (materials 1 and
// 2), 23 a beam.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "loads/input/load_fields.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

class LoadFields : public SizingDeck {
 protected:
  const std::vector<std::int32_t> meltyp{24, 24, 15}, melex{21, 22, 23}, melmat{1, 2, 1},
      mexmat{5, 6};
  std::vector<std::int32_t> mexloa, mlotyp;
  std::vector<double> disloa, surloa;
  int run(const std::string& deck) {
    read(deck);
    mexloa = {1, 0, 0};
    mlotyp.assign(9, -1);
    disloa.assign(54, -1.0);
    surloa.assign(54, -1.0);
    int ierr = 0;
    Pro_LoaField(rwa(), first(), last(), 3, mexloa.data(), mlotyp.data(), 3, disloa.data(),
                 surloa.data(), nullptr, nullptr, nullptr, melmat.data(), mexmat.data(), 2,
                 melex.data(), meltyp.data(), kPrint, ierr);
    return ierr;
  }
  // SURLOA word 1 of element i in load case c.
  double sur(int c, int i) const { return surloa[static_cast<std::size_t>(18 * (c - 1) + 6 * (i - 1))]; }
};

TEST_F(LoadFields, FieldCaseIsRegisteredAndListedShellsTakeTheFieldScale) {
  ASSERT_EQ(run("LOAFIELD 7 1 -1 -1 2.5 23\nLOAFIELD 7 2 1 21\nLOAFIELD 7 2 2 6\n"
                "LOAFIELD 7 3 1 22 23\n"),
            0);
  EXPECT_EQ(mexloa, (std::vector<std::int32_t>{1, 7, 0}));
  EXPECT_EQ(sur(2, 1), 2.5);
  EXPECT_EQ(mlotyp[3], 2);
  EXPECT_EQ(sur(2, 2), 0.0);  // applied, then cleared
  EXPECT_EQ(mlotyp[4], 0);
  EXPECT_EQ(disloa[36 - 18 + 12], 0.0);  // the listed beam is cleared
  EXPECT_EQ(sur(1, 1), -1.0);             // other load cases untouched
}

TEST_F(LoadFields, TargetRecordWithAnotherListTypeLeavesNoTarget) {
  ASSERT_EQ(run("LOAFIELD 7 1 -1 -1 2.5 23\nLOAFIELD 7 5 2 5\nLOAFIELD 7 2 1 21 22\n"), 0);
  EXPECT_EQ(std::vector<double>(surloa.begin() + 18, surloa.begin() + 36),
            std::vector<double>(18, -1.0));
  start_up();
  ASSERT_EQ(run("LOAFIELD 7 1 -1 -1 2.5 23\nLOAFIELD 7 5 1 22\nLOAFIELD 7 2 1 21 22\n"), 0);
  EXPECT_EQ(sur(2, 1), -1.0);
  EXPECT_EQ(sur(2, 2), 2.5);
}

TEST_F(LoadFields, Refusals) {
  struct Case {
    std::string deck, line;
  };
  const std::vector<Case> cases{
      {"LOAFIELD 1 1 -1 -1 2.5 23\n", "   LoaField already defined for loadcase :          1"},
      {"LOAFIELD 0 1 -1 -1 2.5 23\n", "   Illegal Load Case ID                  :          0"},
      {"LOAFIELD 7 1 -1\n", "   Too few parameters given      :          3"},
      {"LOAFIELD 8 4 2.0\n", "   Nonexistent LoaField Case             :          8"},
      {"LOAFIELD 7 1 -1 -2 2.5 23\nLOAFIELD 7 2 1 21\n", "   Illegal Load Type                     :         -2"},
      {"LOAFIELD 7 1 -2 -1 2.5 23\nLOAFIELD 7 2 1 21\n", "   Illegal Field Type                    :         -2"},
      {"LOAFIELD 7 1 -1 -1 2.5 23\nLOAFIELD 7 2 4 21\n", "   Illegal List Type                     :          4"},
  };
  for (const Case& c : cases) {
    start_up();
    EXPECT_EQ(run(c.deck), -1) << c.deck;
    const std::string out = print_file();
    EXPECT_NE(out.find("  *** ERROR IN Pro_LoaField  ***"), std::string::npos) << out;
    EXPECT_NE(out.find(c.line), std::string::npos) << c.deck << out;
  }
}

}  // namespace
}  // namespace zanto
