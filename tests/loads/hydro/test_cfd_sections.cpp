// CFD sections and riser end nodes: internal node numbers into CFDSECT and
// MRISNODE, and the refusals of short records, unknown nodes and numbers
// without a column.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "loads/environment/environmental_input.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

class CfdSections : public SizingDeck {
 protected:
  const std::int32_t mnpex[3] = {101, 102, 103};
  std::vector<double> cfd = std::vector<double>(2 * 10 + 1, -1.0);
  std::vector<std::int32_t> ris = std::vector<std::int32_t>(2 * 10 + 1, -1);
  int run(const std::string& deck) {
    start_up();
    read(deck);
    int st = 0;
    Pro_CFDSect(rwa(), first(), last(), 2, 2, 3, mnpex, ris.data(), cfd.data(), kPrint, st);
    return st;
  }
};

TEST_F(CfdSections, NodesByTheirInternalNumbers) {
  ASSERT_EQ(run("CFD_SECT 2 103\nCFD_SECT 1 101 102\nRISERNOD 1 102 103\nRISERNOD 2 101\n"
                "RISERNOD 1 103 101\n"),
            0)
      << print_file();
  // Section 1: nodes 1, 2; section 2 (two values): node 3 and word 2 = 0.
  EXPECT_EQ(cfd[0], 1.0);
  EXPECT_EQ(cfd[1], 2.0);
  EXPECT_EQ(cfd[2], -1.0);  // words 3 to 10 are not written
  EXPECT_EQ(cfd[10], 3.0);
  EXPECT_EQ(cfd[11], 0.0);
  // Riser 1 overwritten by its later record; riser 2 a single node.
  EXPECT_EQ(ris[0], 3);
  EXPECT_EQ(ris[1], 1);
  EXPECT_EQ(ris[10], 1);
  EXPECT_EQ(ris[11], 0);
  EXPECT_EQ(cfd[20], -1.0);
  EXPECT_EQ(ris[20], -1);
}

TEST_F(CfdSections, Refusals) {
  struct Case {
    const char* deck;
    const char* lines;
  };
  const Case cases[] = {
      {"RISERNOD 1\n",
       "   Error during read of \"RISERNOD\" input \n"
       "   Too few parameters specified          :          1\n"},
      {"CFD_SECT 1 104\n",
       "   Error during read of \"CFD_SECT\" input \n   Nonexsisting Node ID     :        104\n"},
      {"CFD_SECT 1 101 -5\n",
       "   Error during read of \"CFD_SECT\" input \n   Nonexsisting Node ID     :         -5\n"},
      // Only two sections and two risers have columns.
      {"CFD_SECT 3 101\n",
       "   Error during read of \"CFD_SECT\" input \n   Illegal CFD section number    :          3\n"},
      {"RISERNOD 0 101\n",
       "   Error during read of \"RISERNOD\" input \n   Illegal riser number          :          0\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.deck), -1) << c.deck;
    EXPECT_EQ(print_file(), std::string("*** ERROR IN Pro_CFDSect ***\n") + c.lines) << c.deck;
  }
  EXPECT_EQ(cfd[20], -1.0);
  EXPECT_EQ(ris[20], -1);
}

}  // namespace
}  // namespace zanto
