// Element records: internal numbers in kind order, nodes, references and
// eccentricities, the duplicate switch, beams turned springs by a node
// reference, and the refused records.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "formats/qaf/qaf_elements.h"
#include "formats/qaf/qaf_nodes.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

using IV = std::vector<std::int32_t>;

class QafElements : public SizingDeck {
 protected:
  int run(const std::string& deck, int nel, int nwmnpc) {
    read("NODE 1\nNODE 2 1\nNODE 12 2\nNODE 14 3\n" + deck);
    mnpex.assign(4, 0);
    std::vector<double> tcoord(12);
    IV nboun(24);
    int ierr = 0;
    QAFNOD(rwa(), first(), last(), 4, mnpex.data(), tcoord.data(), nboun.data(), 1, kPrint, ierr);
    nel_ = nel;
    for (IV* v : {&meltyp, &melmat, &melgeo, &melloc, &melex}) v->assign(static_cast<std::size_t>(nel), 9);
    mpmnpc.assign(static_cast<std::size_t>(nel + 1), 9);
    mnpc.assign(static_cast<std::size_t>(nwmnpc), 0);
    melecc.assign(static_cast<std::size_t>(nwmnpc), 9);
    print_file();
    QAFELM(rwa(), first(), last(), nel_, meltyp.data(), melmat.data(), melgeo.data(),
           melecc.data(), melloc.data(), mnpc.data(), mpmnpc.data(), melex.data(), mnpex.data(),
           4, kPrint, ierr);
    return ierr;
  }
  int nel_ = 0;
  IV mnpex, meltyp, melmat, melgeo, melloc, melex, mpmnpc, mnpc, melecc;
};

TEST_F(QafElements, KindOrderReferencesAndEccentricities) {
  ASSERT_EQ(run("TRISHELL 30 1 2 12 4 5 0 3\nBEAM 10 1 2 7 8\nBEAM 11 2 12 7 8 6 5\n"
                "SPRNG2GR 20 14 3 -12\n",
                4, 8),
            0)
      << print_file();
  EXPECT_EQ(melex, (IV{10, 11, 20, 30}));
  EXPECT_EQ(meltyp, (IV{15, 15, 18, 25}));
  EXPECT_EQ(melmat, (IV{7, 7, 3, 4}));
  EXPECT_EQ(melgeo, (IV{8, 8, 0, 5}));
  EXPECT_EQ(melloc, (IV{0, 6, -3, 0}));
  EXPECT_EQ(mpmnpc, (IV{1, 3, 5, 6, 9}));
  EXPECT_EQ(mnpc, (IV{1, 2, 2, 3, 4, 1, 2, 3}));
  EXPECT_EQ(melecc, (IV{0, 0, 5, 0, 0, 0, 3, 0}));
  EXPECT_EQ(nel_, 4);
}

TEST_F(QafElements, EmptyFile) {
  ASSERT_EQ(run("", 2, 2), 0);
  EXPECT_EQ(mpmnpc, (IV{1, 0, 0}));
  EXPECT_EQ(melex, (IV{0, 0}));
}

TEST_F(QafElements, DuplicateSwitchKeepsTheFirstAndCountsTheStored) {
  ASSERT_EQ(run("SWITCHES 300 303 1\nBEAM 10 1 2 7 8\nBEAM 10 2 12 9 9\nBEAM 11 12 14 7 8\n", 3,
                6),
            0)
      << print_file();
  EXPECT_EQ(nel_, 2);
  EXPECT_EQ(melex, (IV{10, 11, 0}));
  EXPECT_EQ(mpmnpc, (IV{1, 3, 5, 0}));
  EXPECT_EQ(melmat, (IV{7, 7, 0}));
}

TEST_F(QafElements, BeamWithNodeReferenceBecomesSpring) {
  ASSERT_EQ(run("BEAM 10 1 2 7 8 -12\n", 1, 2), 0);
  EXPECT_EQ(meltyp[0], 49);
  EXPECT_EQ(melloc[0], -12);
  EXPECT_EQ(print_file(),
            "\n\n   Warning during read of *BEAM    *  input: \n"
            "   Special Local Coord reference:        -12\n"
            "   For Element                  :         10\n"
            "   Consider the ELMTRANS  option. \n");
}

TEST_F(QafElements, RefusedRecords) {
  struct Case {
    std::string deck;
    std::string tail;
  };
  // Each refusal ends with the line of its record (after the deck's four node lines).
  auto in_line = [](int n) {
    return "      in line       " + std::to_string(n) + " of file deck.fem\n";
  };
  auto head = [](std::string key) {
    key.resize(8, ' ');
    return "\n  *** ERROR IN QAFELM ***\n\n\n   Error during read of *" + key + "*  input: \n";
  };
  const Case cases[] = {
      {"BEAM 10 1 2 7\n",
       head("BEAM") + "   Too few parameters given      :          4\n" + in_line(5)},
      {"BEAM 0 1 2 7 8\n",
       head("BEAM") + "   Illegal element ID number    :          0\n" + in_line(5)},
      {"BEAM 10 1 2 7 8\nBEAM 10 1 2 7 8\n",
       head("BEAM") + "   Element is doubly defined    :         10\n" + in_line(6)},
      {"SWITCHES 300 303 1\nSPRNG2GR 10 1 7\nSPRNG2GR 10 1 7\n",
       head("SPRNG2GR") + "   Element is doubly defined    :         10\n" + in_line(7)},
      {"BEAM 10 1 2 7 8\nQUADSHEL 10 1 2 12 14 7 8\n",
       head("QUADSHEL") + "   Element is doubly defined    :         10\n" + in_line(6)},
      {"BEAM 10 1 2 7 8 -13\n", head("BEAM") +
                                    "   Illegal element node number\n"
                                    "   Element number              :         10\n"
                                    "   Node number                 :         13\n" + in_line(5)},
      {"BEAM 10 1 5 7 8\n", head("BEAM") +
                                "   Illegal element node number\n"
                                "   Element number              :         10\n"
                                "   Node number                 :          5\n" + in_line(5)},
      {"BEAM 10 1 2 7 8 0 -1\n", head("BEAM") +
                                     "   Illegal element eccentricity reference ID !\n"
                                     "   Element number              :         10\n"
                                     "   Eccentricity ID             :         -1\n" + in_line(5)},
      // A super-element node count beyond its record.
      {"SUPERELM 10 3 1 2 5\n",
       head("SUPERELM") + "   Too few parameters given      :          5\n" + in_line(5)},
  };
  for (const Case& c : cases) {
    start_up();
    EXPECT_NE(run(c.deck, 2, 8), 0) << c.deck;
    EXPECT_EQ(print_file(), c.tail) << c.deck;
  }
}

}  // namespace
}  // namespace zanto
