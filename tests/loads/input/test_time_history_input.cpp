// Time-history input: stored columns by type, combined histories, refusals
// and the dump of constant-step histories.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/views.h"
#include "loads/input/time_history_input.h"
#include "platform/units.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

class TimeHistories : public SizingDeck {
 protected:
  int mx = 30;
  std::vector<std::int32_t> ids;
  std::vector<double> table;
  int run(const std::string& deck, int nthist) {
    start_up();
    read(deck);
    ids.assign(static_cast<std::size_t>(nthist), -1);
    table.assign(static_cast<std::size_t>(mx * nthist), -1.0);
    int ierr = 0;
    PROTHI(rwa(), first(), last(), nthist, mx, ids.data(), table.data(), kPrint, ierr);
    return ierr;
  }
  std::vector<double> column(int i, int words) {
    auto b = table.begin() + mx * (i - 1);
    return std::vector<double>(b, b + words);
  }
};

TEST_F(TimeHistories, ColumnsByType) {
  ASSERT_EQ(run("TIMEHIST 11 1 0.0 1.0 2.0 3.0 9.0\n"  // unpaired last value dropped
                "TIMEHIST 12 4 1.0 2.0\n"
                "TIMEHIST 13 6 0.0 0.5 1.0\n"
                "TIMEHIST 14 10 7.0 0.0 0.0 1.0 2.0\n"
                "TIMEHIST 15 12 1 2 3\n"
                "TIMEHIST 16 1 -1.0 0.0 1.0 1.0\n",
                6),
            0)
      << print_file();
  EXPECT_EQ(ids, (std::vector<std::int32_t>{11, 12, 13, 14, 15, 16}));
  EXPECT_EQ(column(1, 7), (std::vector<double>{1, 2, 0, 1, 2, 3, 0}));
  EXPECT_EQ(column(2, 5), (std::vector<double>{4, 1, 2, sp(-1.0e30), 0}));
  EXPECT_EQ(column(3, 6), (std::vector<double>{6, 2, 0, 0.5, 1, 0}));
  EXPECT_EQ(column(4, 8), (std::vector<double>{10, 7, 2, 0, 0, 1, 2, 0}));
  EXPECT_EQ(column(5, 5), (std::vector<double>{12, 1, 2, 3, 0}));
}

TEST_F(TimeHistories, CombinationsCarryCopiesOfBothHistories) {
  // The combination names a history defined further down.
  ASSERT_EQ(run("TIMEHIST 20 9 2.0 11 12\nTIMEHIST 11 1 0 0 1 1\nTIMEHIST 12 3 1 2 3 4\n", 3),
            0)
      << print_file();
  const int na = 6, nb = 6;  // type 1 with 2 points: 2*2+2; type 3: six words
  EXPECT_EQ(column(1, 7 + na + nb + 1),
            (std::vector<double>{9, 2, 2, 3, 8, 8 + na, 8 + na + nb,  //
                                 1, 2, 0, 0, 1, 1,                     // copy of column 2
                                 3, 1, 2, 3, 4, 0,                     // copy of column 3
                                 0}));
}

TEST_F(TimeHistories, RefusedHistories) {
  struct Case {
    const char* deck;
    int nthist;
    std::string lines;
    int line = 0;  // of the refused record (0: a combination, named by its ID)
  };
  const std::string key = "   Error during read of \"TIMEHIST\" input \n";
  const Case cases[] = {
      {"TIMEHIST 0 1 0 0\n", 1, key + "   Illegal external time-history data no  :          0\n", 1},
      {"TIMEHIST 3 1 0 0\nTIMEHIST 3 1 0 0\n", 2,
       key + "   Time history ID is doubly defined       :          3\n", 2},
      {"TIMEHIST 3 10 1.0 0.0 1.0 1.0 1.0\n", 1,
       key + "   First point must be zero,zero. \n"
             "   Specified First Point   (time,fac)    :        0.000       1.000\n"
             "   Occured for history ID                :          3\n",
       1},
      {"TIMEHIST 3 1 0.5 0.0 1.0 1.0\n", 1,
       key + "   First point must be zero,zero. \n"
             "   Specified First Point   (time,fac)    :        0.500       0.000\n"
             "   Occured for history ID                :          3\n",
       1},
      {"TIMEHIST 3 9 1 4 5\nTIMEHIST 4 1 0 0\n", 2,
       key + "   Combination of nonexistent History    :          5\n"
             "   Occured for history ID                :          3\n"},
      {"TIMEHIST 3 9 1 4 4\nTIMEHIST 4 10 1 0 0\n", 2,
       key + "   Illegal Combination.\n   Occured for history ID                :          3\n"},
      {"TIMEHIST 3 9 1 4 3\nTIMEHIST 4 2 1 2 3 4 5\n", 2,
       key + "   Illegal Combination.\n   Occured for history ID                :          3\n"},
      // 7 + 18 + 7 words do not fit a column of 30.
      {"TIMEHIST 3 9 1 4 5\nTIMEHIST 4 1 0 0 1 1 2 2 3 3 4 4 5 5 6 6 7 7 8 8\n"
       "TIMEHIST 5 2 1 2 3 4 5\n",
       3,
       key + "   Number of data exceeds limit. Limit is  :         30\n"
             "   Occured for history ID                :          3\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.deck, c.nthist), -1) << c.deck;
    EXPECT_EQ(print_file(),
              "*** ERROR IN PROTHI ***\n" + c.lines + (c.line > 0 ? deck_line(c.line) : ""))
        << c.deck;
  }
  mx = 6;
  // 7 values fit the count check; v, k and two pairs need 7 words.
  EXPECT_EQ(run("TIMEHIST 3 10 5 0 0 1 1\n", 1), -1);
  EXPECT_EQ(print_file(), "*** ERROR IN PROTHI ***\n" + deck_line(1));
}

TEST_F(TimeHistories, DumpOfAConstantStepHistory) {
  const int mxd = 12;
  std::vector<double> t(2 * mxd, 0.0);
  const double h1[] = {1, 3, 0.0, 0.0, 0.5, 1.25, 1.0, -2.0};
  const double h2[] = {1, 1, 0.0, 4.0};  // a single point: passed over
  std::copy(std::begin(h1), std::end(h1), t.begin());
  std::copy(std::begin(h2), std::end(h2), t.begin() + mxd);
  const std::int32_t ids[2] = {7, 8};
  int ierr = 0;
  THIDMP(2, mxd, ids, t.data(), kPrint, ierr);
  EXPECT_EQ(print_file(),
            "'\n"
            "'            Hist ID     Type        TimeInc\n"
            " TimeHist         7  ConstInc  5.00000E-01\n"
            "                0.0000      1.2500     -2.0000\n"
            "' Last Time in current history :    1.000E+00\n"
            "'\n"
            "'  -------- End Dump of TimeHist --------\n");
}

TEST_F(TimeHistories, DumpRequestEndsTheRunAfterTheDump) {
  EXPECT_EXIT(
      {
        run("TIMEHIST 3 1 0 0 1 1\nTIMEHIST 4 999\n", 2);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace zanto
