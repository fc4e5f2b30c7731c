// NODE records: coordinates and codes with their defaults, repeated nodes
// within and beyond the coordinate tolerance, and the refused records.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "formats/qaf/qaf_nodes.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

class QafNodes : public SizingDeck {
 protected:
  int run(const std::string& deck, int nnp) {
    read(deck);
    mnpex.assign(static_cast<std::size_t>(nnp), 77);
    tcoord.assign(static_cast<std::size_t>(3 * nnp), 7.0);
    nboun.assign(static_cast<std::size_t>(6 * nnp), 7);
    int ierr = 0;
    QAFNOD(rwa(), first(), last(), nnp, mnpex.data(), tcoord.data(), nboun.data(), 1, kPrint,
           ierr);
    return ierr;
  }
  std::vector<std::int32_t> mnpex, nboun;
  std::vector<double> tcoord;
};

TEST_F(QafNodes, CoordinatesCodesAndDefaults) {
  ASSERT_EQ(run("NODE 12\nNODE 3 1.5 -2 4 1 1 1 0 0 1 1 1\nNODE 5 1 2\n", 4), 0)
      << print_file();
  EXPECT_EQ(mnpex, (std::vector<std::int32_t>{12, 3, 5, 0}));
  EXPECT_EQ(tcoord, (std::vector<double>{0, 0, 0, 1.5, -2, 4, 1, 2, 0, 0, 0, 0}));
  // Fields beyond 10 are ignored: the twelfth value 1 is not a code.
  const std::vector<std::int32_t> codes = {0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 1,
                                           0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(nboun, codes);
}

TEST_F(QafNodes, RepeatedNodeWithinTolerance) {
  ASSERT_EQ(run("NODE 7 1 2 3\nNODE 7 1.00000000005 2.00000000005 3.00000000005 1 1 1 1 1 1\n", 2),
            0);
  EXPECT_EQ(mnpex, (std::vector<std::int32_t>{7, -2}));
  EXPECT_EQ(nboun[6], 1);
  EXPECT_EQ(print_file(), "   *** WARNING **  Doubly defined node  :         7\n");
}

TEST_F(QafNodes, RefusedRecords) {
  struct Case {
    std::string deck;
    std::string lines;
  };
  const std::string head = "*** ERROR IN QAFNOD ***\n   Error during read of \"NODE\" input \n";
  // Each refusal ends with the line of its record in the deck.
  auto in_line = [](int n) {
    return "      in line       " + std::to_string(n) + " of file deck.fem\n";
  };
  const Case cases[] = {
      {"NODE 7 1 2 3\nNODE 7 1 2 3.0000000002\n",
       head + "   Doubly defined node                :          7\n" + in_line(2)},
      {"NODE 0 1 2 3\n", head + "   Illegal external node number:          0\n" + in_line(1)},
      {"NODE 4 0 0 0 0 0 2\n", head +
                                   "   Illegal Boundary Condition for node:          4\n"
                                   "   Degree of Freedom                  :          3\n"
                                   "   Boundary Code                      :          2\n" +
                                   in_line(1)},
  };
  for (const Case& c : cases) {
    start_up();
    print_file();
    EXPECT_EQ(run(c.deck, 2), -1) << c.deck;
    EXPECT_EQ(print_file(), c.lines) << c.deck;
  }
  // The node with the bad code is stored before it is refused.
  EXPECT_EQ(mnpex[0], 4);
  EXPECT_EQ(nboun[2], 2);
}

}  // namespace
}  // namespace zanto
