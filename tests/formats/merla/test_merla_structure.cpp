// Nodes, elements, boundary codes, eccentricities, transformations and the
// masses of mass elements of a MERLA interface file, read from small decks.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "formats/merla/merla_readers.h"
#include "input/input_record_walk.h"
#include "input/small_utilities.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

using IV = std::vector<std::int32_t>;
using RV = std::vector<double>;

class MerlaStructure : public SizingDeck {
 protected:
  struct Nodes {
    int ierr = 0;
    IV mnpex;
    RV tcoord;
    std::string print;
  };
  Nodes nodes(const std::string& deck, int nnp) {
    start_up();
    read(deck);
    Nodes r;
    r.mnpex.assign(static_cast<std::size_t>(nnp), 9);
    r.tcoord.assign(static_cast<std::size_t>(3 * nnp), 1.0);
    PRONOD(rwa(), first(), last(), nnp, r.mnpex.data(), r.tcoord.data(), kPrint, r.ierr);
    r.print = print_file();
    return r;
  }

  struct Elements {
    int ierr = 0;
    IV meltyp, melmat, melgeo, melecc, melloc, mnpc, mpmnpc, melex, nboun;
    std::string print;
  };
  Elements elements(const std::string& deck, int nel, int nnp) {
    start_up();
    read(deck);
    Elements r;
    const auto n = static_cast<std::size_t>(nel);
    r.meltyp.assign(n, 0);
    r.melmat.assign(n, 0);
    r.melgeo.assign(n, 0);
    r.melloc.assign(n, 0);
    r.melex.assign(n, 0);
    r.mpmnpc.assign(n + 1, 0);
    r.mnpc.assign(8 * n, 0);
    r.melecc.assign(8 * n, 0);
    r.nboun.assign(static_cast<std::size_t>(6 * nnp), 0);
    PROELM(nel, first(), last(), rwa(), r.meltyp.data(), r.melmat.data(), r.melgeo.data(),
           r.melecc.data(), r.melloc.data(), r.mnpc.data(), r.mpmnpc.data(), r.melex.data(),
           r.nboun.data(), nnp, kPrint, r.ierr);
    r.print = print_file();
    return r;
  }
};

TEST_F(MerlaStructure, NodesAndCoordinates) {
  // Three GNODE records for two nodes: the third is not read.
  const Nodes r = nodes(
      "GNODE 101 2\nGNODE 100 1\nGNODE 999 7\n"
      "GCOORD 2 4 5 6\nGCOORD 1 1 2 3\n",
      2);
  ASSERT_EQ(r.ierr, 0) << r.print;
  EXPECT_EQ(r.mnpex, (IV{100, 101}));
  EXPECT_EQ(r.tcoord, (RV{1, 2, 3, 4, 5, 6}));
  // A coordinate equal to the marker counts as not yet given.
  const Nodes m = nodes(
      "GNODE 5 1\nGNODE 6 2\nGCOORD 1 9.99e20 9.99e20 9.99e20\nGCOORD 1 7 8 9\n", 2);
  ASSERT_EQ(m.ierr, 0) << m.print;
  EXPECT_EQ(RV(m.tcoord.begin(), m.tcoord.begin() + 3), (RV{7, 8, 9}));
  EXPECT_EQ(m.tcoord[3], static_cast<double>(9.99e20f));  // node 2 keeps the marker
}

TEST_F(MerlaStructure, RefusedNodeRecords) {
  struct Case {
    std::string deck;
    std::string lines;
  };
  const std::string head = "*** ERROR IN PRONOD ***\n\n\n";
  const std::string gnode = head + "   Error during read of \"GNODE\" input \n";
  const std::string gcoord = head + "   Error during read of \"GCOORD\" input \n";
  const Case cases[] = {
      {"GNODE 7 1\nGNODE 8 1\n", gnode +
                                     "   Internal node number defined twice    :          1\n"
                                     "   External number, (second time occur.) :          8\n"},
      {"GNODE 7 3\n", gnode +
                          "   Incorrect internal node number:          3\n"
                          "   for node with external number :          7\n"},
      {"GNODE 7 1\n", head + "   Line(s) \"GNODE   \"  missing\n"},
      {"GNODE 7 1\nGNODE 8 2\nGCOORD 2 0 0 0\nGCOORD 2 1 1 1\n",
       gcoord +
           "   Doubly defined coordinate for node :          8\n"
           "   Internal node number               :          2\n"},
      {"GNODE 7 1\nGNODE 8 2\nGCOORD 0 0 0 0\n",
       gcoord + "   Incorrect internal node number:          0\n"},
      {"GNODE 7 1\nGNODE 8 2\nGCOORD 1 0 0 0\n", head + "   Line(s) \"GCOORD  \"  missing\n"},
  };
  for (const Case& c : cases) {
    const Nodes r = nodes(c.deck, 2);
    EXPECT_EQ(r.ierr, -1) << c.deck;
    // A refused record ends with its line; missing records name none.
    const bool missing = c.lines.find("missing") != std::string::npos;
    EXPECT_EQ(r.print, c.lines + (missing ? "" : deck_last_line(c.deck))) << c.deck;
  }
}

TEST_F(MerlaStructure, ElementsInReverseOrderWithTheirReferences) {
  // GELMNT1: external, internal, type, (unused), nodes.
  // GELREF1: el, mat, 3..8 unused, geo, fix, ecc, loc, lists.
  const std::string deck =
      "GELMNT1 33 3 70 0 3 4\n"     // general matrix element, two nodes
      "GELMNT1 22 2 23 0 2 5 3\n"   // three-node beam: the middle node 5 is dropped
      "GELMNT1 11 1 15 0 1 2\n"
      "GELREF1 1 4 0 0 0 0 0 0 6 0 -1 9 7 8\n"    // eccentricity per node
      "GELREF1 2 4 0 0 0 0 0 0 -1 -1 0 0 5 6 1 1\n"  // geometries per node, fixations skipped
      "GELREF1 3 5 0 0 0 0 0 0 2 0 3 0\n";
  const Elements r = elements(deck, 3, 5);
  ASSERT_EQ(r.ierr, 0) << r.print;
  EXPECT_EQ(r.melex, (IV{11, 22, 33}));
  EXPECT_EQ(r.meltyp, (IV{15, 15, 70}));
  EXPECT_EQ(IV(r.mpmnpc.begin(), r.mpmnpc.end()), (IV{1, 3, 5, 7}));
  EXPECT_EQ(IV(r.mnpc.begin(), r.mnpc.begin() + 6), (IV{1, 2, 2, 3, 3, 4}));
  EXPECT_EQ(IV(r.melecc.begin(), r.melecc.begin() + 6), (IV{7, 8, 0, 0, 3, 3}));
  EXPECT_EQ(r.melgeo, (IV{6, 6, 2}));  // the last of the per-node list
  EXPECT_EQ(r.melmat, (IV{4, 4, 5}));
  EXPECT_EQ(r.melloc, (IV{9, 0, 0}));
}

TEST_F(MerlaStructure, SpringNodesAndTypeFortyElements) {
  const std::string deck =
      "GELMNT1 1 1 15 0 1 2\nGELMNT1 2 2 40 0 2 3\nGELMNT1 3 3 18 0 3\n"
      "GELREF1 1 1 0 0 0 0 0 0 8 0 0 4\n"
      "GELREF1 2 1 0 0 0 0 0 0 0 0 0 5\n"
      "GELREF1 3 2 0 0 0 0 0 0 0 0 0 0\n";
  const Elements r = elements(deck, 3, 3);
  ASSERT_EQ(r.ierr, 0) << r.print;
  EXPECT_EQ(r.meltyp, (IV{15, 15, 18}));
  EXPECT_EQ(r.melgeo, (IV{8, 8, 0}));  // type 40 takes element 1's geometry
  EXPECT_EQ(r.melloc, (IV{4, 0, 0}));  // and no unit vector
  EXPECT_EQ(IV(r.nboun.begin() + 12, r.nboun.end()), (IV{5, 5, 5, 5, 5, 5}));
}

TEST_F(MerlaStructure, RefusedElementRecords) {
  struct Case {
    std::string deck;
    std::string lines;
  };
  const std::string head = "*** ERROR IN PROELM ***\n\n\n";
  const Case cases[] = {
      {"GELMNT1 1 2 15 0 1 2\n",
       head + " * ERROR   in routine PROELM -  \"GELMNT1 \" missing\n"
              "   Expected element number (internal) :         1\n"},
      {"GELMNT1 1 1 17 0 1 2\n", head +
                                     " * ERROR   in routine PROELM - Incorrect el. type no.\n"
                                     "   Element no. (internal)  :          1\n"
                                     "   Element type no.        :         17\n"},
      // Type 70 with four values has no node.
      {"GELMNT1 1 1 70 0\n", head +
                                 " * ERROR   in routine PROELM - Incorrect el. type no.\n"
                                 "   Element no. (internal)  :          1\n"
                                 "   Element type no.        :         70\n"},
      // Fewer node values than the type has.
      {"GELMNT1 1 1 24 0 1 2 3\n", head +
                                       "   Error during read of *GELMNT1 *  input: \n"
                                       "   Too few parameters given      :          7\n"},
      {"GELMNT1 9 1 15 0 1 4\n", head +
                                     "   Illegal element node number\n"
                                     "   Element number              :          9\n"
                                     "   Node number                 :          4\n"},
      {"GELMNT1 1 1 15 0 1 2\nGELREF1 2 1\n", head +
                                                  " Error during read of GELREF1  \n"
                                                  " Illegal element number (internal) :         2\n"
                                                  " Leaving PROELM\n"},
      {"GELMNT1 1 1 15 0 1 2\n", head +
                                     " GELREF1 packet missing     \n"
                                     " Expected element number (internal) :         1\n"
                                     " Leaving PROELM\n"},
      {"GELMNT1 1 1 15 0 1 2\nGELREF1 1 0\n",
       head +
           " * ERROR   in routine PROELM - Incorrect material no.         0\n"
           "   Element no. =          1\n"},
      {"GELMNT1 1 1 70 0 1 2 3\nGELREF1 1 1 0 0 0 0 0 0 -1 0 0 0 5 5\n",
       head +
           "   Error during read of *GELREF1 *  input: \n"
           "   Too few parameters given      :         14\n"},
  };
  for (const Case& c : cases) {
    const Elements r = elements(c.deck, 1, 3);
    EXPECT_EQ(r.ierr, -1) << c.deck;
    // A refused record ends with its line; missing records name none.
    const bool missing = c.lines.find("missing") != std::string::npos;
    EXPECT_EQ(r.print, c.lines + (missing ? "" : deck_last_line(c.deck))) << c.deck;
  }
}

TEST_F(MerlaStructure, BoundaryCodesKeepSpringMarks) {
  start_up();
  read("BNBCD 1 0 1 0 1 0 4 0\nBNBCD 2 0 1 1 1 1 1 1\n");
  IV nboun = {5, 5, 5, 5, 5, 5, 0, 0, 0, 0, 0, 0};
  int ierr = 0;
  PROBOU(rwa(), first(), last(), 2, nboun.data(), kPrint, ierr);
  ASSERT_EQ(ierr, 0) << print_file();
  EXPECT_EQ(nboun, (IV{1, 5, 1, 5, 4, 5, 1, 1, 1, 1, 1, 1}));
  // Without a SUBSTRU record the driver turns code 4 into 0.
  IREPLC(nboun.data(), 12, 4, 0);
  EXPECT_EQ(nboun[4], 0);

  struct Case {
    std::string deck;
    std::string lines;
  };
  const std::string head = "*** ERROR IN PROBOU ***\n\n\n";
  const Case cases[] = {
      {"BNBCD 2 0 1 1 1 1 1 1\nBNBCD 2 0 1 1 1 0 0 0\n",
       head + " Boundary Condition Doubly Defined for node:          2\n"},
      {"BNBCD 3 0 1 1 1 1 1 1\n", head + " * ERROR   in routine PROBOU - incorrect np no:         3\n"},
  };
  for (const Case& c : cases) {
    start_up();
    read(c.deck);
    IV codes(12, 0);
    ierr = 0;
    PROBOU(rwa(), first(), last(), 2, codes.data(), kPrint, ierr);
    EXPECT_EQ(ierr, -1) << c.deck;
    EXPECT_EQ(print_file(), c.lines + deck_last_line(c.deck)) << c.deck;
  }
}

TEST_F(MerlaStructure, EccentricitiesAndTransformations) {
  start_up();
  read("GECCEN 4 0.5 0.25 0.125\nGECCEN 4 1 2 3\n"
       "GUNIVEC 7 0 0 1\nGUNIVEC 8\n"
       "BNTRCOS 3 1 0 0 0 1 0 0 0 1 99\n");
  IV mexecc(2, 0);
  RV ecc(18, -1.0);
  int ierr = 0;
  PROECC(2, first(), last(), rwa(), mexecc.data(), ecc.data(), kPrint, ierr);
  ASSERT_EQ(ierr, 0) << print_file();
  EXPECT_EQ(mexecc, (IV{4, 4}));  // a repeated number is accepted
  EXPECT_EQ(RV(ecc.begin(), ecc.begin() + 4), (RV{0.5, 0.25, 0.125, -1}));
  EXPECT_EQ(RV(ecc.begin() + 9, ecc.begin() + 12), (RV{1, 2, 3}));

  IV mexloc(3, 9), mextra(1, 9);
  RV zloc(9, 9.0), rntran(9, 9.0);
  PROTRA(rwa(), first(), last(), 3, mexloc.data(), zloc.data(), rntran.data(), 1, mextra.data(),
         kPrint, ierr);
  ASSERT_EQ(ierr, 0) << print_file();
  EXPECT_EQ(mexloc, (IV{7, 8, 0}));
  EXPECT_EQ(zloc, (RV{0, 0, 1, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(mextra, (IV{3}));
  EXPECT_EQ(rntran, (RV{1, 0, 0, 0, 1, 0, 0, 0, 1}));

  struct Case {
    std::string deck;
    std::string lines;
  };
  const std::string head = "*** ERROR IN PROTRA ***\n\n\n";
  const Case cases[] = {
      {"BNTRCOS 3 1 0 0 0 1 0 0 0\n", head +
                                          "   Error during read of *BNTRCOS *  input: \n"
                                          "   Too few parameters given      :          9\n"},
      {"GUNIVEC 7 1\nGUNIVEC 7 0 1\n", head +
                                           "   Error during read of *GUNIVEC *  input: \n"
                                           "   Unit-Vector is doubly defined    :          7\n"},
      {"GUNIVEC 0 1\n", head +
                            "   Error during read of *GUNIVEC *  input: \n"
                            "   Illegal Unit-Vector ID number :          0\n"},
      {"BNTRCOS -2 1 0 0 0 1 0 0 0 1\n", head +
                                             "   Error during read of *BNTRCOS *  input: \n"
                                             "   Illegal Node-Trans  ID number :         -2\n"},
  };
  for (const Case& c : cases) {
    start_up();
    read(c.deck);
    ierr = 0;
    PROTRA(rwa(), first(), last(), 3, mexloc.data(), zloc.data(), rntran.data(), 1,
           mextra.data(), kPrint, ierr);
    EXPECT_EQ(ierr, -1) << c.deck;
    EXPECT_EQ(print_file(), c.lines + deck_last_line(c.deck)) << c.deck;
  }
  start_up();
  read("GECCEN 0 1 1 1\n");
  ierr = 0;
  PROECC(1, first(), last(), rwa(), mexecc.data(), ecc.data(), kPrint, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(print_file(),
            "*** ERROR IN PROECC ***\n\n\n * ERROR   IN ROUTINE PROECC - INCORRECT ECCENTRICITY NO.\n");
  ierr = 0;
  PROECC(2, first(), last(), rwa(), mexecc.data(), ecc.data(), kPrint, ierr);
  EXPECT_EQ(ierr, -1);
}

TEST_F(MerlaStructure, RecordSearchWrapsOnce) {
  start_up();
  read("GELMNT1 30 3 15 0 1 2\nGELMNT1 20 2 15 0 1 2\nGELMNT1 10 1 15 0 1 2\n");
  int pos = 0;
  FNDRC2(30, 2, first(), last(), rwa(), pos);
  ASSERT_GT(pos, 0);
  const int second = pos;
  FNDRC2(30, 3, first(), last(), rwa(), pos);  // behind: found after the wrap
  ASSERT_GT(pos, 0);
  EXPECT_LT(pos, second);
  FNDRC2(30, 4, first(), last(), rwa(), pos);
  EXPECT_EQ(pos, 0);
}

TEST(MerlaMasses, MassDiagonalGoesToTheNode) {
  // Element 1 (type 11) at node 2 with material 40 (slot 2, a mass matrix).
  const IV meltyp = {11, 15}, mnpc = {2, 1, 2}, mpmnpc = {1, 2, 4}, melmat = {40, 30};
  const IV mexmat = {30, 40}, matyp = {1, 6};
  RV tmapa(72, 0.0);
  for (int d = 0; d < 6; ++d) tmapa[static_cast<std::size_t>(36 + 7 * d)] = d + 1;
  tmapa[37] = 99.0;  // off-diagonal: not used
  RV tnmass(12, 1.0);
  int ierr = 0;
  MrlMas2Nod(2, meltyp.data(), mnpc.data(), mpmnpc.data(), melmat.data(), mexmat.data(), 2,
             matyp.data(), tmapa.data(), 36, tnmass.data(), -1, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(tnmass, (RV{1, 1, 1, 1, 1, 1, 2, 3, 4, 5, 6, 7}));
  // A material that is not a mass matrix, and one that does not exist.
  for (std::int32_t mat : {30, 77}) {
    const IV m = {mat, 30};
    ierr = 0;
    MrlMas2Nod(2, meltyp.data(), mnpc.data(), mpmnpc.data(), m.data(), mexmat.data(), 2,
               matyp.data(), tmapa.data(), 36, tnmass.data(), -1, ierr);
    EXPECT_EQ(ierr, -1) << mat;
  }
}

}  // namespace
}  // namespace zanto
