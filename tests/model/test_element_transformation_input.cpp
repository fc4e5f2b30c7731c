// Element transformation definitions (ELMTRANS) with the zero-length beams
// that become springs, the shared nodes of two elements, and the local axes
// of lumped node masses (LOCNMASS).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/element_transformation_input.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

using IV = std::vector<std::int32_t>;

// Four nodes (external 11..14) and four two-node elements (external
// 101..104): element 1 from node 1 to node 2 (length 0.04 along x), element 2
// from node 2 to node 3 (length 0.06), element 3 from node 3 to node 4, and
// element 4 from node 4 back to node 3 (sharing both of its nodes with
// element 3). Materials 7 (type 1) and 8 (type 18); geometries 1 and 2.
class ElementTransformationInput : public SizingDeck {
 protected:
  const IV melex = {101, 102, 103, 104}, mnpex = {11, 12, 13, 14};
  const IV mnpc = {1, 2, 2, 3, 3, 4, 4, 3}, mpmnpc = {1, 3, 5, 7, 9};
  const IV mexmat = {7, 8}, matyp = {1, 18}, mexgeo = {1, 2};
  const std::vector<double> xyz = {0, 0, 0, 0.04, 0, 0, 0.10, 0, 0, 0.10, 0, 5};

  struct Result {
    int ierr = 0;
    IV meltrans, meltyp, mlocnmas;
    std::string print, terminal;
  };
  Result trans(const std::string& deck, IV melmat = {1, 1, 1, 1}, IV start = IV(4, 0)) {
    start_up();
    read(deck);
    Result r;
    r.meltrans = start;
    r.meltyp = {15, 15, 15, 18};
    const IV melgeo = {1, 2, 2, 1};
    Pro_ElmTrans(rwa(), first(), last(), 4, 4, 2, 2, melex.data(), mnpex.data(), r.meltyp.data(),
                 melgeo.data(), mexgeo.data(), melmat.data(), mexmat.data(), mnpc.data(),
                 mpmnpc.data(), xyz.data(), matyp.data(), r.meltrans.data(), kPrint, r.ierr);
    r.print = print_file();
    return r;
  }
  Result masses(const std::string& deck) {
    start_up();
    read(deck);
    Result r;
    r.mlocnmas.assign(4, -1);
    const IV meltyp = {15, 15, 15, 18}, melgeo = {1, 2, 2, 1}, melmat = {1, 2, 1, 2};
    Pro_LocNMass(rwa(), first(), last(), 4, 4, 2, 2, melex.data(), mnpex.data(), meltyp.data(),
                 melgeo.data(), mexgeo.data(), melmat.data(), mexmat.data(), mnpc.data(),
                 mpmnpc.data(), r.mlocnmas.data(), kPrint, r.ierr);
    r.print = print_file();
    r.terminal = terminal();
    return r;
  }
};

TEST(SharedNodes, NodesTwoElementsHaveInCommon) {
  const IV mnpc = {1, 2, 2, 3, 3, 2, 4, 5, 6};
  const IV mpmnpc = {1, 3, 5, 7, 10};
  struct Case {
    int a, b;
    IV shared;
    int ierr;
  };
  const Case cases[] = {{1, 2, {2}, 0}, {2, 3, {2, 3}, 0}, {1, 4, {}, 0}, {2, 2, {}, -1}};
  for (const Case& c : cases) {
    IV list(3, 0);
    int n = -1, ierr = 0;
    ETRPAR(c.a, c.b, mnpc.data(), mpmnpc.data(), n, list.data(), 0, ierr);
    EXPECT_EQ(ierr, c.ierr);
    EXPECT_EQ(IV(list.begin(), list.begin() + std::max(n, 0)), c.shared) << c.a << " " << c.b;
  }
}

TEST_F(ElementTransformationInput, DefinitionsByFormatAndKind) {
  struct Case {
    std::string deck;
    IV meltrans;
    IV meltyp;
  };
  const Case cases[] = {
      // Every element from its end 2 (the 0.04 beam becomes a spring).
      {"ELMTRANS 0 2 4\n", {-2, -2, -2, -2}, {49, 15, 15, 18}},
      // A later record of another kind clears the named element again.
      {"ELMTRANS 0 2 4\nELMTRANS 5 0 1 101\n", {0, -2, -2, -2}, {15, 15, 15, 18}},
      {"ELMTRANS 0 999 3 2\n", {0, -999, -999, 0}, {15, 15, 15, 18}},
      {"ELMTRANS 1 13 1 102 103\n", {0, 3, 3, 0}, {15, 15, 15, 18}},
      // The tolerance given after the definitions still decides: the 0.06
      // beam is a spring, the 0.04 beam too.
      {"ELMTRANS 0 1 4\nELMTRANS 2 0.07\n", {-1, -1, -1, -1}, {49, 49, 15, 18}},
      {"ELMTRANS 0 1 4\nELMTRANS 2 0.04\n", {-1, -1, -1, -1}, {15, 15, 15, 18}},
      // A main beam for a zero-length spring sharing one node.
      {"ELMTRANS 3 101 5 102\n", {0, -1000001, 0, 0}, {15, 15, 15, 18}},
  };
  for (const Case& c : cases) {
    const Result r = trans(c.deck);
    EXPECT_EQ(r.ierr, 0) << c.deck << r.print;
    EXPECT_EQ(r.meltrans, c.meltrans) << c.deck;
    EXPECT_EQ(r.meltyp, c.meltyp) << c.deck;
  }
  // Entries no record names keep what they hold; a beam of a material of
  // type 18 stays a beam.
  const Result r = trans("ELMTRANS 0 2 1 101\n", {2, 1, 1, 1}, {0, 7, 0, 0});
  EXPECT_EQ(r.meltrans, (IV{-2, 7, 0, 0}));
  EXPECT_EQ(r.meltyp, (IV{15, 15, 15, 18}));
}

TEST_F(ElementTransformationInput, BadDefinitionsAreRefused) {
  const std::string head =
      "*** ERROR IN Pro_ElmTrans ***\n   Error during read of \"ELMTRANS\" input \n";
  struct Case {
    std::string deck;
    std::string detail;
  };
  const Case cases[] = {
      {"ELMTRANS 0 2\n", "   Too few parameters specified          :          1\n"},
      {"ELMTRANS 3 101 5\n", "   Too few parameters specified          :          2\n"},
      {"ELMTRANS 0 3 4\n", "   Local node number exceeds 2           :          3\n"},
      {"ELMTRANS 1 15 4\n", "   Nonexistent Node ID                   :         15\n"},
      {"ELMTRANS 0 1 1 101 102 103 104 101\n",
       "   Too many elements specified           :          5\n"},
      {"ELMTRANS 0 1 1 105\n", "   Illegal external element number       :        105\n"},
      {"ELMTRANS 0 1 2 -7\n", "   Illegal external Material ID          :         -7\n"},
      {"ELMTRANS 0 1 2 9\n", "   Nonexsisting external Material ID     :          9\n"},
      {"ELMTRANS 0 1 3 0\n", "   Illegal external Geometry ID          :          0\n"},
      {"ELMTRANS 0 1 3 3\n", "   Nonexsisting external Geometry ID     :          3\n"},
      {"ELMTRANS 0 1 6\n", "   Illegal Input Format Type             :          6\n"},
      {"ELMTRANS 3 101 1 102\n", "   MainBeam-type works with ZeroSpri-type only. \n"},
      {"ELMTRANS 3 101 5 103\n", "   MainBeam and ZeroSpri have no common nodes. \n"},
      {"ELMTRANS 3 103 5 104\n", "   MainBeam and ZeroSpri have more than 1 common node\n"},
  };
  for (const Case& c : cases) {
    const Result r = trans(c.deck);
    EXPECT_EQ(r.ierr, -1) << c.deck;
    EXPECT_EQ(r.print, head + c.detail + deck_last_line(c.deck)) << c.deck;
  }
  // The same element as main beam and spring: the routine line and the record's.
  const Result r = trans("ELMTRANS 3 101 5 101\n");
  EXPECT_EQ(r.ierr, -1);
  EXPECT_EQ(r.print, "*** ERROR IN Pro_ElmTrans ***\n" + deck_line(1));
}

TEST_F(ElementTransformationInput, NodeMassesTakeTheFirstProposal) {
  struct Case {
    std::string deck;
    IV mlocnmas;
  };
  const Case cases[] = {
      {"LOCNMASS 4\n", {1, 2, 3, 4}},
      {"LOCNMASS 1 102\nLOCNMASS 2 8\n", {0, 2, 0, 4}},
      // Element 4 starts at node 4, element 3 at node 3: material 7 first.
      {"LOCNMASS 2 7\nLOCNMASS 1 104 103\n", {1, 0, 3, 4}},
      {"LOCNMASS 3 1\nLOCNMASS 0 11 103\n", {3, 0, 0, 4}},
  };
  for (const Case& c : cases) {
    const Result r = masses(c.deck);
    EXPECT_EQ(r.ierr, 0) << c.deck << r.print;
    EXPECT_EQ(r.mlocnmas, c.mlocnmas) << c.deck;
  }
  const Result r = masses("LOCNMASS 0 12 104\n");
  EXPECT_EQ(r.terminal, " Mass at Node :      12 uses TROT of elem:     104\n");
}

TEST_F(ElementTransformationInput, BadNodeMassRecordsAreRefused) {
  const std::string head =
      "*** ERROR IN Pro_LocNMass ***\n   Error during read of \"LOCNMASS\" input \n";
  struct Case {
    std::string deck;
    std::string detail;
  };
  const Case cases[] = {
      {"LOCNMASS 0 11\n", "   Too few parameters specified          :          1\n"},
      {"LOCNMASS 1\n", "   Too few parameters specified          :          0\n"},
      {"LOCNMASS 0 15 101\n", "   Nonexistent Node ID                   :         15\n"},
      {"LOCNMASS 0 11 105\n", "   Illegal external element number       :        105\n"},
      {"LOCNMASS 2 7 8 7\n", "   Too many elements specified           :          3\n"},
      {"LOCNMASS 5\n", "   Illegal Input Format Type             :          5\n"},
  };
  for (const Case& c : cases) {
    const Result r = masses(c.deck);
    EXPECT_EQ(r.ierr, -1) << c.deck;
    EXPECT_EQ(r.print, head + c.detail + deck_last_line(c.deck)) << c.deck;
  }
}

}  // namespace
}  // namespace zanto
