// Weld lines (WELDLINE records).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/named_array_register.h"
#include "model/weld_line_and_node_set_input.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;

// Nodes 1..3 (external 101..103); two weld lines of four columns.
class WeldLines : public SizingDeck {
 protected:
  int run(const std::string& deck) {
    start_up();
    set_param("NNP", 3);
    set_param("nWeldLin", 2);
    set_param("MxWldLin", 4);
    std::int32_t e = 0, at = 0;
    ARBOOK(iwa(), "MNPEX", at, 3, "STRU", "IN", kPrint, e);
    for (int k = 0; k < 3; ++k) iwa()[at - 1 + k] = 101 + k;
    ARBOOK(iwa(), "MWELDLIN", at, 8, "STRU", "IN", kPrint, e);
    for (int k = 0; k < 8; ++k) iwa()[at - 1 + k] = 9;
    EXPECT_EQ(e, 0);
    // The input records go behind the arrays just booked.
    start_ = DMSINF(iwa(), 4) / 2 + 2;
    next_ = start_;
    read(deck);
    int ierr = 0;
    Pro_WeldLine(rwa(), first(), last(), iwa(), rwa(), kPrint, ierr);
    return ierr;
  }
  I table() {
    std::int32_t e = 0;
    const std::int32_t* t = int_array_at(iwa(), "MWELDLIN", kPrint, e);
    return I(t, t + 8);
  }
};

TEST_F(WeldLines, RowsOfTheTwoNodes) {
  // The same node twice is accepted; a fourth value is not read.
  ASSERT_EQ(run("WELDLINE 1 103 101 77\nWELDLINE 1 102 102\n"), 0) << print_file();
  EXPECT_EQ(table(), (I{3, 1, 0, 9, 2, 2, 0, 9}));
  // Fewer records than weld lines leave the other rows alone.
  ASSERT_EQ(run("WELDLINE 1 102 103\n"), 0);
  EXPECT_EQ(table(), (I{2, 3, 0, 9, 9, 9, 9, 9}));
  EXPECT_EQ(print_file(), "");
}

TEST_F(WeldLines, Errors) {
  const std::string head = "*** ERROR IN Pro_WeldLine ***\n";
  const std::string star = head + "   Error during read of *WELDLINE*  input: \n";
  struct Case {
    const char* deck;
    std::string report;
  } const cases[] = {
      {"WELDLINE 1 101\n", star + "   Too few parameters given      :          2\n"},
      {"WELDLINE 2 101 102\n", head + "   Error during read of \"WELDLINE\" input \n"
                                      "   Illegal ID List Type                  :          2\n"},
      {"WELDLINE 1 0 102\n", star + "   Illegal Node  ID number :          0\n"},
      {"WELDLINE 1 101 109\n", star + "   Nonexisiting  Node ID number :        109\n"},
      {"WELDLINE 1 101 102\nWELDLINE 1 101 102\nWELDLINE 1 101 102\n",
       star + "   Number of Weld Lines conflict.  \n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.deck), -1) << c.deck;
    EXPECT_EQ(print_file(), c.report + deck_last_line(c.deck)) << c.deck;
  }
  // Rows stored before the failing record stay stored.
  EXPECT_EQ(table(), (I{1, 2, 0, 9, 1, 2, 0, 9}));
}

}  // namespace
}  // namespace zanto
