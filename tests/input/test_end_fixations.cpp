// Element end fixations: BEAMHING and BELFIX / GELREF1 records into the end
// codes of MELFIX, and the boundary code of the free freedoms at spring
// nodes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "input/end_fixations.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;

// Beam 10 (nodes 1 2), spring to ground 20 (node 3), beam 30 (nodes 2 3).
class EndFixations : public SizingDeck {
 protected:
  I melex = {10, 20, 30};
  I meltyp = {15, 18, 15};
  I mpmnpc = {1, 3, 4, 6};
  I mnpc = {1, 2, 3, 2, 3};
  I melfix = I(5, 111111);

  int hinges(const std::string& deck) {
    read(deck);
    int ierr = 0;
    QAFFIX(rwa(), first(), last(), 5, 3, melex.data(), mpmnpc.data(), meltyp.data(),
           melfix.data(), kPrint, ierr);
    return ierr;
  }
};

TEST_F(EndFixations, HingeRecordWithoutElementsSetsEveryBeam) {
  ASSERT_EQ(hinges("BEAMHING 1 1 1 1 0 0  1 1 1 1 1 1\n"), 0) << print_file();
  EXPECT_EQ(melfix, (I{111100, 111111, 111111, 111100, 111111}));
}

TEST_F(EndFixations, HingeRecordsNameBeamsAndLaterOnesOverwrite) {
  ASSERT_EQ(hinges("BEAMHING 1 1 1 1 0 0  1 1 1 1 1 1\n"
                   "BEAMHING 1 1 1 1 1 1  1 1 1 0 1 0  30\n"),
            0)
      << print_file();
  EXPECT_EQ(melfix, (I{111100, 111111, 111111, 111111, 111010}));
  // All twelve released: code 0 at both ends.
  ASSERT_EQ(hinges("BEAMHING 0 0 0 0 0 0  0 0 0 0 0 0  10\n"), 0);
  EXPECT_EQ(melfix[0], 0);
  EXPECT_EQ(melfix[1], 0);
}

TEST_F(EndFixations, BadHingeRecordsAreRefused) {
  struct Case {
    std::string deck;
    std::string report;
  } const cases[] = {
      {"BEAMHING 1 1 1 1 1 1 1 1 1 1 1\n",
       "   Error during read of *BEAMHING*  input: \n"
       "   Too few parameters given      :         11\n"},
      {"BEAMHING 1 1 1 1 1 1 1 1 2 1 1 1\n",
       "   Error during read of *BEAMHING*  input: \n"
       "   Illegal Fixation Code for DOF no :          9\n"},
      {"BEAMHING 1 1 1 1 1 1 1 1 1 1 1 0 20\n",
       "   Error during read of \"BEAMHING\" input \n"
       "   Illegal element    type for element   :         20\n"},
      {"BEAMHING 1 1 1 1 1 1 1 1 1 1 1 0 0\n",
       "   Error during read of \"BEAMHING\" input \n"
       "   Illegal external number               :          0\n"},
      {"BEAMHING 1 1 1 1 1 1 1 1 1 1 1 0 99\n",
       "   Error during read of \"BEAMHING\" input \n"
       "   Nonexsisting external number          :         99\n"},
  };
  for (const Case& c : cases) {
    start_up();
    melfix = I(5, 111111);
    EXPECT_EQ(hinges(c.deck), -1) << c.deck;
    // The line of the record ends the refusal.
    EXPECT_EQ(print_file(),
              "*** ERROR IN QAFFIX ***\n" + c.report + "      in line       1 of file deck.fem\n")
        << c.deck;
    EXPECT_EQ(melfix, I(5, 111111)) << c.deck;
  }
}

TEST_F(EndFixations, FreeFreedomsOfSpringNodesGetCode5) {
  // Node 3 is the spring's node; node 2 (a beam node) is left alone.
  I nboun = {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 4, 0, 0, 1};
  int ierr = 0;
  FIXJNT(3, meltyp.data(), mnpc.data(), mpmnpc.data(), nboun.data(), kPrint, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(nboun, (I{0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 5, 4, 5, 5, 1}));
}

// MERLA definitions: two elements of the MERLA file, the first a beam of two
// nodes, the second of three nodes.
class MerlaFixations : public EndFixations {
 protected:
  I mexfix = I(2, -1);
  I scratch = I(2, -1);
  I mp = {1, 3, 6};
  I fix = I(5, 111111);

  int run(const std::string& deck, int nblfix = 2) {
    read(deck);
    int ierr = 0;
    MRLFIX(rwa(), first(), last(), nblfix, 2, melex.data(), mp.data(), mexfix.data(), fix.data(),
           scratch.data(), kPrint, ierr);
    return ierr;
  }
};

// GELREF1: element, 7 unused values, option (value 9), reference (value 10),
// two more unused values, then the lists.
TEST_F(MerlaFixations, DefinitionsReachTheElementEnds) {
  ASSERT_EQ(run("BELFIX 5 0 0 0  1 1 1 0 0 0\n"
                "BELFIX 7 0 3 0  1 1 1 0 0 0\n"
                "GELREF1 1  0 0 0 0 0 0 0  0 5\n"
                "GELREF1 2  0 0 0 0 0 0 0  -1 -1 0 0  4 4 4  7 0 5\n"),
            0);
  EXPECT_EQ(mexfix, (I{5, 7}));
  // Transformation 3 doubles the flags and gives a notice.
  EXPECT_EQ(scratch, (I{111000, 222000}));
  EXPECT_EQ(fix, (I{111000, 111000, 222000, 111111, 111000}));
  EXPECT_EQ(print_file(),
            "   Error during read of *BELFIX  *  input: \n"
            "   *TRANO* different from 0 not available.\n"
            "   BELFIX ID :          7\n");
}

TEST_F(MerlaFixations, ReferenceZeroIsRigidAndNoDefinitionsTouchNothing) {
  ASSERT_EQ(run("BELFIX 5 0 0 0  1 1 1 0 0 0\n"
                "GELREF1 1  0 0 0 0 0 0 0  0 0\n"
                "GELREF1 2  0 0 0 0 0 0 0  0 -4\n",
                1),
            0);
  EXPECT_EQ(fix, I(5, 111111));
  start_up();
  mexfix = I(2, -1);
  EXPECT_EQ(run("GELREF1 1  0 0 0 0 0 0 0  0 9\n", 0), 0);
  EXPECT_EQ(mexfix, I(2, -1));
}

TEST_F(MerlaFixations, BadDefinitionsAndReferencesAreRefused) {
  const std::string def = "BELFIX 5 0 0 0  1 1 1 0 0 0\n";
  struct Case {
    std::string deck;
    std::string report;
  } const cases[] = {
      {"BELFIX 5 0 0 0 1 1 1 0 0\n",
       "   Error during read of *BELFIX  *  input: \n"
       "   Too few parameters given      :          9\n"
       "      in line       1 of file deck.fem\n"},
      {"BELFIX 0 0 0 0  1 1 1 0 0 0\n",
       "   Error during read of *BELFIX  *  input: \n   Illegal ID number :          0\n"
       "      in line       1 of file deck.fem\n"},
      {def + def,
       "   Error during read of *BELFIX  *  input: \n"
       "   Actual ID is doubly defined    :          5\n"
       "      in line       2 of file deck.fem\n"},
      {"BELFIX 6 2 0 0  1 1 1 0 0 0\n",
       "   Error during read of *BELFIX  *  input: \n   *OPT* equal to 2 not available.\n"
       "      in line       1 of file deck.fem\n"},
      {"BELFIX 6 0 0 0  1 1 3 0 0 0\n",
       "   Error during read of *BELFIX  *  input: \n"
       "   Illegal Fixation Code number   :          3\n"
       "   Given for ID                   :          6\n"
       "      in line       1 of file deck.fem\n"},
      {def, "   Error during read of *BELFIX  *  input: \n   Record(s) missing !   \n"},
      {def + "BELFIX 6 0 0 0  1 1 1 1 1 1\nGELREF1 1  0 0 0 0 0 0 0  0 8\n",
       "   Error during read of *GELREF1 *  input: \n"
       "   Illegal *BELFIX* Reference     :          8\n"
       "   Specified For Element (ext.no) :         10\n"
       "      in line       3 of file deck.fem\n"},
      {def + "BELFIX 6 0 0 0  1 1 1 1 1 1\nGELREF1 1  0 0 0 0 0 0 0  0 -1 0 0  5 -2\n",
       "   Error during read of *GELREF1 *  input: \n"
       "   Illegal *BELFIX* Reference     :         -2\n"
       "   Specified For Element (ext.no) :         10\n"
       "      in line       3 of file deck.fem\n"},
      {def + "BELFIX 6 0 0 0  1 1 1 1 1 1\nGELREF1 1  0 0 0 0 0 0 0  0 -1 0 0  5 8\n",
       "   Error during read of *GELREF1 *  input: \n"
       "   Illegal *BELFIX* Reference     :          8\n"
       "   Specified For Element (ext.no) :         10\n"
       "      in line       3 of file deck.fem\n"},
      {def + "BELFIX 6 0 0 0  1 1 1 1 1 1\nGELREF1 3  0 0 0 0 0 0 0  0 5\n", ""},
  };
  for (const Case& c : cases) {
    start_up();
    EXPECT_EQ(run(c.deck), -1) << c.deck;
    EXPECT_EQ(print_file(), "*** ERROR IN MRLFIX ***\n" + c.report) << c.deck;
  }
}

}  // namespace
}  // namespace zanto
