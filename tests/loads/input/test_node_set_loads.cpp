// Nodal loads of the structure file given on a node set.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "loads/input/node_set_loads.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

// Five nodes, two load cases 3 and 4; set 70 holds nodes 1, 2, 4, 5, set 71
// none.
class NodeSetLoads : public SizingDeck {
 protected:
  const std::vector<std::int32_t> mexloa = {3, 4};
  const std::vector<std::int32_t> mnpex = {1, 2, 3, 4, 5};
  const std::vector<std::int32_t> mexnset = {70, 71};
  const std::vector<std::int32_t> mpmnset = {1, 5, 5};
  const std::vector<std::int32_t> mnset = {1, 2, 4, 5};
  std::vector<double> cloadi;

  int run(const std::string& deck) {
    start_up();
    read(deck);
    cloadi.assign(6 * 5 * 2, 0.0);
    int ierr = 0;
    QafLoa_nSet(rwa(), first(), last(), 2, mexloa.data(), mnpex.data(), cloadi.data(), 2,
                mpmnset.data(), mnset.data(), mexnset.data(), 5, 0, kPrint, ierr);
    return ierr;
  }
  double at(int lc, int node, int j) { return cloadi[((lc - 1) * 5 + node - 1) * 6 + j - 1]; }
};

TEST_F(NodeSetLoads, DividedOrInFullAtEveryNodeOfTheSet) {
  ASSERT_EQ(run("NODELOAD 3 -4321 70 1 10\nNODELOAD 4 -4321 70 2 10 0 -5\n"
                "NODELOAD 4 2 0 7\nNODELOAD 4 -4321 71 1 99\n"),
            0)
      << print_file();
  for (int node : {1, 2, 4, 5}) {
    EXPECT_EQ(at(1, node, 1), 2.5) << node;
    EXPECT_EQ(at(2, node, 1), 10.0) << node;
    EXPECT_EQ(at(2, node, 3), -5.0) << node;
    EXPECT_EQ(at(2, node, 2), 0.0) << node;
  }
  EXPECT_EQ(at(1, 3, 1), 0.0);  // not in the set; the plain NODELOAD is not read here
  EXPECT_EQ(at(2, 2, 4), 0.0);
}

TEST_F(NodeSetLoads, RefusedRecords) {
  struct Case {
    std::string deck, line;
  };
  const std::string frame =
      "\n  *** ERROR IN QafLoa_nSet ***\n\n\n   Error during read of *NODELOAD*  input: \n";
  const Case cases[] = {
      {"NODELOAD 3 -4321 70 1\n", "   Too few parameters given      :          4"},
      {"NODELOAD 0 -4321 70 1 1\n", "   Illegal Loadcase ID number :          0"},
      {"NODELOAD 3 -4321 0 1 1\n", "   Illegal NodeSet ID      :          0"},
      {"NODELOAD 3 -4321 72 1 1\n", "   Nonexisting  Node Set ID    :         72"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.deck), -1) << c.deck;
    EXPECT_EQ(print_file(), frame + c.line + "\n" + deck_line(1)) << c.deck;
  }
  EXPECT_EQ(run("NODELOAD 3 -4321 70 3 1\n"), -1);
  EXPECT_EQ(print_file(), "\n  *** ERROR IN QafLoa_nSet ***\n" + deck_line(1));
}

}  // namespace
}  // namespace zanto
