// Joint gaps (JOINTGAP), invisible materials (INVISIBL) and linear
// dependencies (BLINDP2).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "input/model_input_stages.h"
#include "input/model_option_input.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;

// Nodes 1..4 (external 101..104); elements 1..4 (external 11..14), element
// 13 a spring; materials 1..2 (external 7, 8).
class GapAndDependencyInput : public SizingDeck {
 protected:
  const I mnpex = {101, 102, 103, 104};
  const I melex = {11, 12, 13, 14};
  const I meltyp = {15, 15, 491, 15};
  const I mexmat = {7, 8};

  void deck(const std::string& text) {
    start_up();
    read(text);
  }
  int gaps(const std::string& text, I& mjngap) {
    deck(text);
    int ierr = 0;
    Pro_JntGap(rwa(), first(), last(), static_cast<int>(mjngap.size() / 3), 4, melex.data(), 4,
               mnpex.data(), meltyp.data(), kPrint, mjngap.data(), ierr);
    return ierr;
  }
};

TEST_F(GapAndDependencyInput, JointGapEntriesPerBeam) {
  I mjngap(12, -7);
  ASSERT_EQ(gaps("JOINTGAP 0.0125 102 11 12 14\nJOINTGAP 0.002\n", mjngap), 0) << print_file();
  // The gap in millionths of the length unit, one entry per beam; a record
  // with only a gap leaves node and element unwritten.
  EXPECT_EQ(mjngap, (I{12500, 2, 1, 12500, 2, 2, 12500, 2, 4, 2000, -7, -7}));
  EXPECT_EQ(print_file(), "");
}

TEST_F(GapAndDependencyInput, JointGapErrors) {
  const std::string head = "*** ERROR IN Pro_JntGap ***\n   Error during read of \"JOINTGAP\" input \n";
  struct Case {
    const char* deck;
    std::string report;
  } const cases[] = {
      {"JOINTGAP\n", head + "   Too few parameters specified          :          0\n" + "      in line       1 of file deck.fem\n"},
      {"JOINTGAP 0.1 0\n", head + "   Illegal Node ID          :          0\n" + "      in line       1 of file deck.fem\n"},
      {"JOINTGAP 0.1 109\n", head + "   Nonexsisting Node ID     :        109\n" + "      in line       1 of file deck.fem\n"},
      {"JOINTGAP 0.1 101 -11\n", head + "   Illegal Element ID       :        -11\n" + "      in line       1 of file deck.fem\n"},
      {"JOINTGAP 0.1 101 19\n", head + "   Nonexsisting Element ID  :         19\n" + "      in line       1 of file deck.fem\n"},
      {"JOINTGAP 0.1 101 13\n", head + "   Illegal Element Type for Element:         13\n" + "      in line       1 of file deck.fem\n"},
      {"JOINTGAP 0.1 101 11 0\n", head + "   Illegal Element ID       :          0\n" + "      in line       1 of file deck.fem\n"},
      {"JOINTGAP 0.1 101 11 19\n", head + "   Illegal Element ID       :         19\n" + "      in line       1 of file deck.fem\n"},
      {"JOINTGAP 0.1 101 11 13\n", head + "   Illegal Element Type for Element:         13\n" + "      in line       1 of file deck.fem\n"},
      // More entries than the sizing pass counted: the routine line only.
      {"JOINTGAP 0.1 101 11 12 14 12 11\n", "*** ERROR IN Pro_JntGap ***\n"},
  };
  for (const Case& c : cases) {
    I mjngap(12, 0);
    EXPECT_EQ(gaps(c.deck, mjngap), -1) << c.deck;
    EXPECT_EQ(print_file(), c.report) << c.deck;
  }
}

TEST_F(GapAndDependencyInput, InvisibleMaterials) {
  I matinv(3, 0);
  int count = 3, ierr = 0;
  deck("INVISIBL 1 8\nINVISIBL 1 8 7\n");
  Pro_Invis(rwa(), first(), last(), 2, mexmat.data(), kPrint, matinv.data(), count, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(count, 3);  // a material listed twice counts twice
  EXPECT_EQ(matinv, (I{2, 2, 1}));

  const std::string read = "*** ERROR IN Pro_Invis ***\n   Error during read of *INVISIBL*  input: \n";
  struct Case {
    const char* deck;
    std::string report;
  } const cases[] = {
      {"INVISIBL 1\n", read + "   Too few parameters given      :          1\n" + "      in line       1 of file deck.fem\n"},
      {"INVISIBL 2 7\n", "*** ERROR IN Pro_Invis ***\n"},
      {"INVISIBL 1 0\n", read + "   Illegal Material ID number :          0\n" + "      in line       1 of file deck.fem\n"},
      {"INVISIBL 1 9\n", read + "   Nonexisiting  Material ID number :          9\n" + "      in line       1 of file deck.fem\n"},
      // More materials than MATINV holds.
      {"INVISIBL 1 7 7\n", "*** ERROR IN Pro_Invis ***\n"},
  };
  for (const Case& c : cases) {
    deck(c.deck);
    int n = 1, st = 0;
    Pro_Invis(rwa(), first(), last(), 2, mexmat.data(), kPrint, matinv.data(), n, st);
    EXPECT_EQ(st, -1) << c.deck;
    EXPECT_EQ(print_file(), c.report) << c.deck;
  }
}

class LinearDependencies : public GapAndDependencyInput {
 protected:
  I mtceq = I(24, 0);
  I nboun = I(24, 0);
  int run(const std::string& text, int nldp, int nceq = 1) {
    deck(text);
    int ierr = 0;
    Pro_BLINDP2(rwa(), first(), last(), 4, 4, nldp, nceq, mnpex.data(), melex.data(), kPrint,
                mtceq.data(), nboun.data(), ierr);
    return ierr;
  }
};

TEST_F(LinearDependencies, StoredWithTheirCodesAndBoundaryChanges) {
  // Node 102 fixed in its first three freedoms.
  for (int i = 0; i < 3; ++i) nboun[6 + i] = 1;
  ASSERT_EQ(run("BLINDP2 102 11 1 0 1 1\nBLINDP2 103 12 0 1\n", 3), 0);
  EXPECT_EQ(mtceq, (I{2, 1, 1, 0, 1, 1, 0, 0, 3, 2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  // A dependent freedom becomes 3, an independent fixed one free.
  EXPECT_EQ(I(nboun.begin() + 6, nboun.begin() + 18),
            (I{3, 0, 3, 3, 0, 0, 0, 3, 0, 0, 0, 0}));
  const std::string warn =
      " * WARNING IN ROUTINE INPPRO - NODES INCLUDING SLAVE \n"
      "   DOFS ARE REFERRED TO SPECIAL COORDINATE SYSTEM\n";
  EXPECT_EQ(print_file(), warn +
                              "   - STATUS CODE FOR LOCAL DOF NO  1 FOR SLAVE NODE\n"
                              "        102 IS CHANGED TO LINEARLY DEPENDENT\n" +
                              warn + "   - LOCAL DOF NO  2 FOR SLAVE NODE     102 IS RELEASED\n" +
                              warn +
                              "   - STATUS CODE FOR LOCAL DOF NO  3 FOR SLAVE NODE\n"
                              "        102 IS CHANGED TO LINEARLY DEPENDENT\n");
}

TEST_F(LinearDependencies, NothingWithoutConstraintEquationsAndAtMostNldpRecords) {
  EXPECT_EQ(run("BLINDP2 102 11 1\n", 1, 0), 0);
  EXPECT_EQ(mtceq, I(24, 0));
  EXPECT_EQ(run("BLINDP2 102 11 1\nBLINDP2 102 11 1\n", 1), 0);
  EXPECT_EQ(mtceq[0], 2);
  EXPECT_EQ(print_file(), "");
}

TEST_F(LinearDependencies, Errors) {
  const std::string head = "*** ERROR IN Pro_BLINDP2   ***\n";
  const std::string code = "   Incorrect constraint equation code\n";
  // Each report ends with the line of its record (or value).
  const auto at = [](int line) {
    return "      in line" + std::string(8 - std::to_string(line).size(), ' ') +
           std::to_string(line) + " of file deck.fem\n";
  };
  struct Case {
    const char* deck;
    std::string report;
  } const cases[] = {
      // A missing master is reported, and the next record still examined.
      {"BLINDP2 102 19 1\nBLINDP2 109 11 1\nBLINDP2 103 11 1\n",
       head +
           "   INCORRECT EL. NO.\n   Master Element :         19\n   Slave  Node    :        102\n" +
           at(1) +
           "   INCORRECT NP NO.\n   Master Element :         11\n   Slave  Node    :        109\n" +
           at(2)},
      {"BLINDP2 102 19 1\nBLINDP2 103 11 1\nBLINDP2 103 12 1\n",
       head +
           "   INCORRECT EL. NO.\n   Master Element :         19\n   Slave  Node    :        102\n" +
           at(1) + "   Slave-Node dependency already defined. \n" +
           "   Slave  Node    :        103\n   Master Element :         12\n" + at(3)},
      {"BLINDP2 102 11 1 2\n", head + code + "   Value no  4 given               :           2\n" +
                                   at(1)},
      // A code on a continuation line is named with that line.
      {"BLINDP2 102 11 1\n        -1\n",
       head + code + "   Value no  4 given               :          -1\n" + at(2)},
      {"BLINDP2 102 11 1 1 1 1 1 1 1\n",
       head + code + "   Value no  9 given               :           1\n" + at(1)},
  };
  for (const Case& c : cases) {
    mtceq.assign(24, 0);
    nboun.assign(24, 0);
    EXPECT_EQ(run(c.deck, 3), -1) << c.deck;
    EXPECT_EQ(print_file(), c.report) << c.deck;
  }
  // The third record of the first case was stored after the two reports.
  run(cases[0].deck, 3);
  EXPECT_EQ(I(mtceq.begin(), mtceq.begin() + 3), (I{3, 1, 1}));
}

}  // namespace
}  // namespace zanto
