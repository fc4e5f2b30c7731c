// Node sets from NODESET records over a 3 x 3 grid of nodes with beams and
// shells: each list type, the end of the input by the format flag, and the
// record errors.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "model/weld_line_and_node_set_input.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;

// Nodes 1..9 (external 101..109) at x = 0, 1, 2 and y = 0, 1, 2 (z = 0),
// x fastest. Beams 11 (1-2), 12 (2-3), 13 (3-6); quadrilateral shells 14
// (4, 5, 8, 7) and 15 (5, 6, 9, 8).
class NodeSetInput : public SizingDeck {
 protected:
  const I mnpex = {101, 102, 103, 104, 105, 106, 107, 108, 109};
  const I melex = {11, 12, 13, 14, 15};
  const I mnpc = {1, 2, 2, 3, 3, 6, 4, 5, 8, 7, 5, 6, 9, 8};
  const I mpmnpc = {1, 3, 5, 7, 11, 15};
  const I meltyp = {15, 15, 15, 24, 24};
  const I melgeo = {1, 1, 1, 2, 2};
  const I melmat = {1, 1, 1, 1, 1};
  std::vector<double> tcoord;
  I mpmnset, mnset, mexnset, scratch;
  int nwmnset = 0;

  int run(const std::string& deck, int room = 100) {
    tcoord.clear();
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 3; ++x) tcoord.insert(tcoord.end(), {double(x), double(y), 0.0});
    mpmnset.assign(21, -1);
    mnset.assign(static_cast<std::size_t>(room), 0);
    mexnset.assign(20, 0);
    scratch.assign(9, 7);
    nwmnset = room;
    start_up();
    read(deck);
    int ierr = 0;
    Pro_NodeSet(rwa(), first(), last(), 9, mnpex.data(), tcoord.data(), 20, nwmnset,
                mpmnset.data(), mnset.data(), mexnset.data(), scratch.data(), mnpc.data(),
                mpmnpc.data(), meltyp.data(), melex.data(), melgeo.data(), melmat.data(), 5,
                kPrint, ierr);
    return ierr;
  }
  // The nodes of stored set k.
  I set(int k) const {
    return I(mnset.begin() + mpmnset[k - 1] - 1, mnset.begin() + mpmnset[k] - 1);
  }
};

TEST_F(NodeSetInput, EachListTypeSelectsItsNodes) {
  struct Row {
    const char* record;
    I nodes;
  };
  const Row rows[] = {
      {"NODESET 1 1 7 103 101 103", {3, 1}},  // a repeated node once
      {"NODESET 1 2 7", {}},
      {"NODESET 1 3 11 1.0", {2, 5, 8}},
      {"NODESET 1 4 12 2.05 -0.1", {7, 8, 9}},  // a negative tolerance as its magnitude
      {"NODESET 1 5 13 0.0", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"NODESET 1 6 21 0 0 0 2 2 0", {1, 5, 9}},
      {"NODESET 1 7 22 0.5 0.5 -1 2.5 2.5 1", {5, 6, 8, 9}},
      // Node 6 also carries beam 13.
      {"NODESET 1 8 24 12 1.0", {4, 5}},
      {"NODESET 1 9 25 101 103", {1, 2, 3}},
      {"NODESET 1 10 31 1 3 1", {3, 1, 2, 5, 8}},
      {"NODESET 1 11 41 11 2 13", {1, 2, 3, 6}},
  };
  std::string deck;
  for (const Row& r : rows) deck += std::string(r.record) + "\n";
  ASSERT_EQ(run(deck), 0) << print_file();
  EXPECT_EQ(print_file(), "");
  int words = 0;
  for (int k = 1; k <= 11; ++k) {
    EXPECT_EQ(mexnset[k - 1], k);
    EXPECT_EQ(set(k), rows[k - 1].nodes) << rows[k - 1].record;
    words += static_cast<int>(rows[k - 1].nodes.size());
  }
  EXPECT_EQ(nwmnset, words);
  EXPECT_EQ(scratch, I(9, 0));
}

TEST_F(NodeSetInput, FormatFlagOtherThanOneEndsTheInput) {
  ASSERT_EQ(run("NODESET 1 4 7 101\nNODESET 2 5 7 102\nNODESET 1 6 99\n"), 0) << print_file();
  EXPECT_EQ(print_file(), "");
  EXPECT_EQ(mexnset[0], 4);
  EXPECT_EQ(mpmnset[1], 2);
  EXPECT_EQ(mpmnset[2], -1);
  EXPECT_EQ(nwmnset, 1);
}

TEST_F(NodeSetInput, RecordErrors) {
  struct Case {
    const char* deck;
    const char* detail;
    int value;
    int room;
    int line = 0;  // of the refused record (0: the last)
  };
  const Case cases[] = {
      {"NODESET 1 1\n", "   Too few parameters given      : ", 2, 100},
      {"NODESET 1 1 7\nNODESET 1 1 7 101\n", "   Doubly defined ID            : ", 1, 100},
      {"NODESET 1 1 4\n", "   Illegal List Type            : ", 4, 100},
      {"NODESET 1 1 21 0 0 0 1 1\n", "   Too few parameters given      : ", 8, 100},
      {"NODESET 1 1 7 101 0\n", "   Illegal Node  ID number : ", 0, 100},
      {"NODESET 1 1 25 101 110\n", "   Nonexisiting  Node ID number : ", 110, 100},
      // A set named before it is defined.
      {"NODESET 1 1 31 2\nNODESET 1 2 7\n", "   Nonexisting    ID            : ", 2, 100, 1},
      {"NODESET 1 1 31 -2\n", "   Doubly defined ID            : ", -2, 100},
      {"NODESET 1 1 41 11 2 99\n", "   Nonexisiting  Elem ID        : ", 99, 100},
      {"NODESET 1 1 7 101\nNODESET 1 2 13 0\n", "   Too many nodes in node sets   : ", 10, 9},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.deck, c.room), -1) << c.deck;
    char v[16];
    std::snprintf(v, sizeof v, "%10d", c.value);
    EXPECT_EQ(print_file(), std::string("*** ERROR IN Pro_NodeSet ***\n"
                                        "   Error during read of *NODESET *  input: \n") +
                                c.detail + v + "\n" +
                                (c.line > 0 ? deck_line(c.line) : deck_last_line(c.deck)))
        << c.deck;
  }
  // The sets before the failing record stay.
  run("NODESET 1 1 7 101\nNODESET 1 2 13 0\n", 9);
  EXPECT_EQ(mexnset[0], 1);
  EXPECT_EQ(set(1), I{1});
}

}  // namespace
}  // namespace zanto
