// User fracture, termination and occurrence criteria.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "input/user_criteria_input.h"
#include "base/views.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

// Elements 1..4 (external 11, 12, 13, 14) of materials 1, 2, 1, 2
// (external 7, 8) and geometries 1, 1, 2, 2 (external 3, 4); load cases 101
// and 102.
class UserCriteria : public SizingDeck {
 protected:
  const std::int32_t melex[4] = {11, 12, 13, 14};
  const std::int32_t melmat[4] = {1, 2, 1, 2};
  const std::int32_t mexmat[2] = {7, 8};
  const std::int32_t melgeo[4] = {1, 1, 2, 2};
  const std::int32_t mexgeo[2] = {3, 4};
  const std::int32_t mexloa[2] = {101, 102};
  const std::int32_t meltyp[4] = {15, 15, 15, 15};
  int mxufpr = 8;
  std::vector<double> table;

  int userfrac(const std::string& deck, int nzanra, int restart = 0) {
    start_up();
    read(deck);
    table.assign(static_cast<std::size_t>(mxufpr * nzanra), -1.0);
    int ierr = 0;
    PROUFR(rwa(), first(), last(), nzanra, 4, melex, table.data(), mxufpr, 2, mexmat, melmat, 2,
           mexgeo, melgeo, 2, mexloa, restart, kPrint, ierr);
    return ierr;
  }
  std::vector<double> column(int i) {
    return std::vector<double>(table.begin() + mxufpr * (i - 1), table.begin() + mxufpr * i);
  }
};

TEST_F(UserCriteria, FractureCriteriaForElementsAndGroups) {
  ASSERT_EQ(userfrac("USERFRAC 12 1 0.05\n"
                     "USERFRAC -1 1 0.05\n"
                     "USERFRAC -2 5 0.1 0.2 8\n"
                     "USERFRAC -3 2 102 0.3 4 3\n"
                     "USERFRAC -1 1 0.5 14 11\n",
                     5),
            0)
      << print_file();
  EXPECT_EQ(column(1), (std::vector<double>{2, 1, 0.05, 0, 0, 0, 0, 0}));
  EXPECT_EQ(column(2), (std::vector<double>{-4, 1, 0.05, 1, 2, 3, 4, 0}));
  EXPECT_EQ(column(3), (std::vector<double>{-2, 5, 0.1, 0.2, 2, 4, 0, 0}));
  std::vector<double> c4 = column(4);
  EXPECT_DOUBLE_EQ(c4[3], 0.3);
  c4[3] = 0.3;
  EXPECT_EQ(c4, (std::vector<double>{-4, 2, 102, 0.3, 3, 4, 1, 2}));
  EXPECT_EQ(column(5), (std::vector<double>{-2, 1, 0.5, 4, 1, 0, 0, 0}));
}

TEST_F(UserCriteria, RefusedFractureCriteria) {
  struct Case {
    const char* deck;
    int nzanra;
    std::string lines;
  };
  const std::string key = "   Error during read of \"USERFRAC\" input \n";
  const Case cases[] = {
      {"USERFRAC 15 1\n", 1, key + "   Illegal Element   ID                  :         15\n" "      in line       1 of file deck.fem\n"},
      {"USERFRAC 0 1\n", 1, key + "   Illegal Element   ID                  :          0\n" "      in line       1 of file deck.fem\n"},
      {"USERFRAC -2 1 0.05\n", 1, key + "   Too few  parameters specified         :          0\n" "      in line       1 of file deck.fem\n"},
      {"USERFRAC -2 1 0.05 9\n", 1, key + "   Illegal material ID                   :          9\n" "      in line       1 of file deck.fem\n"},
      {"USERFRAC -3 1 0.05 5\n", 1, key + "   Illegal geometry ID                   :          5\n" "      in line       1 of file deck.fem\n"},
      {"USERFRAC -4 1 0.05\n", 1, ""},
      // Words 2 .. m + 1 must fit the 8 words of the column: m = 8 is refused.
      {"USERFRAC 11 1 2 3 4 5 6 7 8\n", 1,
       key + "   Too many parameters specified         :          8\n" "      in line       1 of file deck.fem\n"},
      {"USERFRAC 11 1 0.05\n", 2, "   \"USERFRAC\" input missing \n"},
      {"USERFRAC 11 2 103\n", 1, key + "   Illegal Load Case ID                  :        103\n" "      in line       1 of file deck.fem\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(userfrac(c.deck, c.nzanra), -1) << c.deck;
    EXPECT_EQ(print_file(), "*** ERROR IN PROUFR ***\n" + c.lines) << c.deck;
  }
  mxufpr = 6;  // room for 3 elements behind a header of 3
  EXPECT_EQ(userfrac("USERFRAC -1 1 0.05\n", 1), -1);
  EXPECT_EQ(print_file(), "*** ERROR IN PROUFR ***\n" + key +
                              "   Number of elements exeeds limit of    :          3\n"
                              "      in line       1 of file deck.fem\n"
                              "   Spread input over several UserFrac records.    \n");
}

TEST_F(UserCriteria, RestartTakesSingleElementsAndDropsSurplusValues) {
  mxufpr = 4;
  ASSERT_EQ(userfrac("USERFRAC 13 1 0.1 0.2 0.3 0.4\n", 1, 1), 0);
  EXPECT_EQ(column(1), (std::vector<double>{3, 1, 0.1, 0.2}));
  EXPECT_EQ(userfrac("USERFRAC -1 1 0.1\n", 1, 1), -1);
}

TEST_F(UserCriteria, TerminationCriteriaAndWatchedElements) {
  struct Case {
    const char* deck;
    std::vector<std::int32_t> watched;
  };
  const Case cases[] = {
      {"TERMINAT 3 0.2 0.4\n", {1, 1, 1, 1}},
      {"TERMINAT 3 0.2 0.4\nTERMINAT -1 1 11 12\nTERMINAT -2 1 12\n", {1, 0, 0, 0}},
      {"TERMINAT 3 0.2 0.4\nTERMINAT -2 1 12\n", {1, 0, 1, 1}},
      {"TERMINAT 3 0.2 0.4\nTERMINAT -1 2 8\n", {0, 1, 0, 1}},
  };
  for (const Case& c : cases) {
    start_up();
    read(c.deck);
    std::vector<double> termctr(10, -1.0);
    std::vector<std::int32_t> watched(4, 9), scratch(4, 0);
    int ierr = 0;
    Pro_Terminate(rwa(), first(), last(), 2, 5, termctr.data(), 4, watched.data(), melex, 2,
                  melgeo, mexgeo, 2, melmat, mexmat, ElementGroups{}, meltyp, scratch, kPrint,
                  ierr);
    EXPECT_EQ(ierr, 0) << c.deck << print_file();
    EXPECT_EQ(watched, c.watched) << c.deck;
    EXPECT_EQ(termctr, (std::vector<double>{3, 0.2, 0.4, 0, 0, 0, 0, 0, 0, 0})) << c.deck;
  }
  start_up();
  read("TERMINAT 3 0.2\n");
  std::vector<double> termctr(10);
  std::vector<std::int32_t> watched(4), scratch(4);
  int ierr = 0;
  Pro_Terminate(rwa(), first(), last(), 2, 5, termctr.data(), 4, watched.data(), melex, 2, melgeo,
                mexgeo, 2, melmat, mexmat, ElementGroups{}, meltyp, scratch, kPrint, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(print_file(),
            "*** ERROR IN Pro_Terminate  ***\n   Error during read of *TERMINAT*  input: \n"
            "   Too few parameters given     :          2\n"
            "      in line       1 of file deck.fem\n");
  start_up();
  read("TERMINAT 1 0.2 3\nTERMINAT 2 0.2 3\nTERMINAT 3 0.2 3\n");
  Pro_Terminate(rwa(), first(), last(), 2, 5, termctr.data(), 4, watched.data(), melex, 2, melgeo,
                mexgeo, 2, melmat, mexmat, ElementGroups{}, meltyp, scratch, kPrint, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(print_file(), "*** ERROR IN Pro_Terminate  ***\n");
}

TEST_F(UserCriteria, OccurrencesAreDefinedAndActivated) {
  struct Case {
    const char* deck;
    int ierr, active;
    std::string lines;
  };
  const std::string head = "*** ERROR IN Pro_Occurrence ***\n";
  const Case cases[] = {
      {"OCCURREN 7 2 1 2 3\nOCCURREN 7 1\n", 0, 7, ""},
      {"OCCURREN 7 2 1 2 3\nOCCURREN 8 1\n", -1, 8,
       head + "   Error during read of OCCURREN input \n"
              "   Activating nonexistent ID             :          8\n" "      in line       2 of file deck.fem\n"},
      {"OCCURREN 7 2 1 2\n", -1, 0,
       head + "   Error during read of *OCCURREN*  input: \n"
              "   Too few parameters given      :          4\n" "      in line       1 of file deck.fem\n"},
      {"OCCURREN 7 3\n", -1, 0,
       head + "   Error during read of OCCURREN input \n"
              "   Illegal Keyword  Type                 :          3\n" "      in line       1 of file deck.fem\n"},
      {"OCCURREN 7 2 1 2 3\nOCCURREN 8 2 1 2 3\n", -1, 0, head},
  };
  for (const Case& c : cases) {
    start_up();
    read(c.deck);
    std::vector<double> occurs(6, -1.0);
    int active = -1, ierr = 0;
    Pro_Occurrence(rwa(), first(), last(), 1, 6, occurs.data(), active, kPrint, ierr);
    EXPECT_EQ(ierr, c.ierr) << c.deck;
    EXPECT_EQ(active, c.active) << c.deck;
    EXPECT_EQ(print_file(), c.lines) << c.deck;
    if (c.ierr == 0) {
      EXPECT_EQ(occurs, (std::vector<double>{7, 2, 1, 2, 3, 0}));
    }
  }
}

}  // namespace
}  // namespace zanto
