// Initial deformation and plastic-hinge restrictions.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "input/deformation_hinge_input.h"
#include "base/views.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

using DeformationHinges = SizingDeck;

TEST_F(DeformationHinges, InitialDeformationMagnitudePatternAndLoadCase) {
  struct Case {
    const char* deck;
    int ierr;
    double e;
    int pattern, index;
    std::string lines;
  };
  const std::int32_t mexloa[3] = {5, 7, 101};
  const Case cases[] = {
      {"", 0, 0.0, 0, 0, ""},
      {"CINIDEF 0.0015 1 101\n", 0, 0.0015, 1, 3, ""},
      {"CINIDEF 0.1 0 5\n", 0, 0.1, 0, 1, ""},
      {"CINIDEF 21 0 101\n", 0, 21, 0, 3, ""},
      {"CINIDEF 46 2 7\n", 0, 46, 2, 2, ""},
      {"CINIDEF 0.5\n", 1, 0.5, 0, 0,
       " *ERROR* in routine PROIND\n Unreasonable intitial def. magnitude in CINIDEF : e/L =\n"
       " Illegel value     =    5.00000E-01\n" "      in line       1 of file deck.fem\n"},
      {"CINIDEF -0.01\n", 1, -0.01, 0, 0,
       " *ERROR* in routine PROIND\n Illegal intial deformation magnintude in CINIDEF record : \n"
       " Illegel value     =   -1.00000E-02\n" "      in line       1 of file deck.fem\n"},
      {"CINIDEF 26 0 5\n", 1, 26, 0, 0,
       " *ERROR* in routine PROIND\n Illegal column curve specified in CINIDEF record : Code =\n"
       " Illegal value     =        26\n" "      in line       1 of file deck.fem\n"},
      {"CINIDEF 17 0 5\n", 1, 17, 0, 0,
       " *ERROR* in routine PROIND\n Illegal column curve specified in CINIDEF record : Code =\n"
       " Illegal value     =        17\n" "      in line       1 of file deck.fem\n"},
      {"CINIDEF 0.01 3 5\n", 1, 0.01, 3, 0,
       " *ERROR* in routine PROIND\n Illegal imperfection pattern in CINIDEF record : Code =\n"
       " Illegal value     =         3\n" "      in line       1 of file deck.fem\n"},
      {"CINIDEF 0.002\n", 1, 0.002, 0, 0,
       " *ERROR* in routine PROIND\n Illegal load specified in CINIDEF record : Load =\n"
       " Illegal value     =         0\n" "      in line       1 of file deck.fem\n"},
  };
  for (const Case& c : cases) {
    start_up();
    read(c.deck);
    double e = -1;
    int pattern = -1, index = -1, ierr = 0;
    PROIND(rwa(), first(), last(), e, pattern, index, 3, mexloa, kPrint, ierr);
    EXPECT_EQ(ierr, c.ierr) << c.deck;
    EXPECT_EQ(e, c.e) << c.deck;
    EXPECT_EQ(pattern, c.pattern) << c.deck;
    EXPECT_EQ(index, c.index) << c.deck;
    EXPECT_EQ(print_file(), c.lines) << c.deck;
  }
}

class HingeRestrictions : public SizingDeck {
 protected:
  // Elements 1..4 (external 5, 6, 7, 8); element 3 (external 7) a spring.
  // Nodes 1..3 (external 11, 12, 13).
  const std::int32_t melex[4] = {5, 6, 7, 8};
  const std::int32_t meltyp[4] = {15, 15, 18, 15};
  const std::int32_t mnpex[3] = {11, 12, 13};
  std::vector<std::int32_t> melhin = std::vector<std::int32_t>(12, 9);
  std::vector<std::int32_t> mxafnp = std::vector<std::int32_t>(3, 9);
  int run(const std::string& deck, int restart = 0) {
    start_up();
    read(deck);
    int ierr = 0;
    PROHIN(rwa(), first(), last(), 4, 3, melex, mnpex, meltyp, melhin.data(), mxafnp.data(), 3,
           restart, kPrint, ierr);
    return ierr;
  }
};

TEST_F(HingeRestrictions, RecordsSetNodeLimitsAndElementFlags) {
  ASSERT_EQ(run("CNOHINX 12 2\nPLASTHIN 1 1 0\nNO_MNODE\nCELHINX 7 1 0 0\nPLASTHIN 0 0 1 8\n"),
            0)
      << print_file();
  EXPECT_EQ(mxafnp, (std::vector<std::int32_t>{-1, 2, -1}));
  EXPECT_EQ(melhin, (std::vector<std::int32_t>{1, 1, 0, 1, 1, 0, 1, 0, 0, 0, 0, 1}));

  // A restart keeps what is stored and adds the restart input.
  ASSERT_EQ(run("CELHINX 5 0 0 0\n", 1), 0);
  EXPECT_EQ(mxafnp, (std::vector<std::int32_t>{-1, 2, -1}));
  EXPECT_EQ(melhin, (std::vector<std::int32_t>{0, 0, 0, 1, 1, 0, 1, 0, 0, 0, 0, 1}));
}

TEST_F(HingeRestrictions, RefusedRecordsNameTheNumberReadLast) {
  struct Case {
    const char* deck;
    std::string lines;
  };
  const Case cases[] = {
      {"CNOHINX 12 0\n", "CNOHINX  input \n   Illegal parameters for ID             :         12\n" "      in line       1 of file deck.fem\n"},
      {"CNOHINX 12\n", "CNOHINX  input \n   Too few parameters given for ID       :          0\n" "      in line       1 of file deck.fem\n"},
      {"CNOHINX 14 1\n", "CNOHINX  input \n   Nonexsisting external number          :         14\n" "      in line       1 of file deck.fem\n"},
      {"NO_MNODE 1\n", "NO_MNODE input \n   Too many elements specified for ID    :          0\n" "      in line       1 of file deck.fem\n"},
      {"PLASTHIN 0 0 1 7\n",
       "PLASTHIN input \n   Illegal element    type for element   :          7\n" "      in line       1 of file deck.fem\n"},
      {"PLASTHIN 0 2 1\n", "PLASTHIN input \n   Illegal parameters for ID             :          0\n" "      in line       1 of file deck.fem\n"},
      {"PLASTHIN 0 0 1 5 0\n",
       "PLASTHIN input \n   Illegal external number               :          0\n" "      in line       1 of file deck.fem\n"},
      {"CELHINX 9 1 0 0\n", "CELHINX  input \n   Nonexsisting external number          :          9\n" "      in line       1 of file deck.fem\n"},
      {"CELHINX 5 1 0\n", "CELHINX  input \n   Too few parameters given for ID       :          0\n" "      in line       1 of file deck.fem\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.deck), -1) << c.deck;
    EXPECT_EQ(print_file(), "*** ERROR IN PROHIN ***\n   Error during read of " + c.lines) << c.deck;
  }
  EXPECT_EQ(run("CELHINX 7 1 0 0\n"), 0);  // a spring element is accepted here
}

}  // namespace
}  // namespace zanto
