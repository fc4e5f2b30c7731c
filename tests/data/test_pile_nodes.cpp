// The nodes of the pile elements: pile IDs in order of first appearance,
// the pile index of each node and the soil code of one-node pile elements.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/pile_nodes.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;

// Elements: 1 (nodes 1-2) and 2 (nodes 2-3) of pile 7; 3 (node 4, sign
// negative) and 4 (node 5) one-node elements of pile 9; 5 (node 6, fixed in
// x) a one-node element of pile 9; 6 (nodes 5-6) of no pile.
class PileNodes : public SizingDeck {
 protected:
  const I mpmnpc = {1, 3, 5, 6, 7, 8, 10};
  const I mnpc = {1, 2, 2, 3, 4, 5, 6, 5, 6};
  I mel2pi = {7, 0, 7, 1, 9, -3, 9, 0, 9, -1, 0, 0};

  int nodes(int npile, I& mnp2pi, I& mpilex, I& nboun) {
    mnp2pi.assign(6, 99);
    nboun.assign(36, 0);
    nboun[6 * 5] = 1;
    int ierr = 0;
    Pile_Nodes(mnpc.data(), mpmnpc.data(), 6, mel2pi.data(), 6, mnp2pi.data(), mpilex.data(),
               npile, nboun.data(), kPrint, ierr);
    return ierr;
  }
};

TEST_F(PileNodes, NodesGetTheirPileAndOneNodePilesTheSoilCode) {
  I mnp2pi, nboun, mpilex(3, 55);
  ASSERT_EQ(nodes(2, mnp2pi, mpilex, nboun), 0) << print_file();
  EXPECT_EQ(mpilex, (I{7, 9, 55}));
  EXPECT_EQ(mnp2pi, (I{1, 1, 1, -2, 2, 0}));
  EXPECT_EQ(I(nboun.begin() + 18, nboun.begin() + 24), (I{5, 5, 5, 0, 0, 0}));
  EXPECT_EQ(I(nboun.begin() + 24, nboun.begin() + 30), (I{5, 5, 5, 0, 0, 0}));
  // A node with a fixed code keeps its codes and gets no pile.
  EXPECT_EQ(I(nboun.begin() + 30, nboun.begin() + 36), (I{1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(I(nboun.begin(), nboun.begin() + 18), I(18, 0));
  EXPECT_EQ(print_file(), "");
}

TEST_F(PileNodes, ACountOtherThanThePilesGivenFails) {
  const std::string head = "\n  *** ERROR IN Pile_Nodes ***\n\n\n   Number_of_piles error \n";
  struct Case {
    int npile;
    I mpilex;
    std::string report;
  };
  const Case cases[] = {
      {3, {7, 9, 0, 55},
       head + "   Calculated number of piles          2\n   Input      number of piles          3\n"},
      // An ID beyond the piles given is counted, not stored.
      {1, {7, 55, 55, 55},
       head + "   Calculated number of piles          2\n   Input      number of piles          1\n"},
  };
  for (const Case& c : cases) {
    I mnp2pi, nboun, mpilex(4, 55);
    EXPECT_EQ(nodes(c.npile, mnp2pi, mpilex, nboun), -1) << c.npile;
    if (c.npile == 1) {
      EXPECT_EQ(mnp2pi, (I{1, 1, 1, 0, 0, 0})) << "no index past the list";
    }
    EXPECT_EQ(mpilex, c.mpilex) << c.npile;
    EXPECT_EQ(print_file(), c.report) << c.npile;
  }
}

}  // namespace
}  // namespace zanto
