// Insertion of load-control entries: the fracture release step and the
// temperature step, and the table left untouched when it is full.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/views.h"
#include "loads/accidental/load_control_insertion.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using std::int32_t;
constexpr int kInsOut = 6;

// A load-control table of room 6 with three entries: entry j has
// combination 10 j, 10 j steps and reals (j, j + 0.5, 0.01 j, 3 j, 100 j).
struct LoadTable {
  std::vector<int32_t> mloadi = std::vector<int32_t>(12, 0);
  std::vector<double> mloadr = std::vector<double>(30, 0.0);
  std::vector<int32_t> mcomb = std::vector<int32_t>(4 * 3, 0);
  std::vector<int32_t> mexloa = {1, 2, 0};
  int nloads = 3, nlcomb = 0;
  LoadTable() {
    for (int j = 1; j <= 3; ++j) {
      mloadi[2 * (j - 1)] = 10 * j;
      mloadi[2 * (j - 1) + 1] = 10 * j;
      const double r[5] = {double(j), j + 0.5, 0.01 * j, 3.0 * j, 100.0 * j};
      for (int w = 0; w < 5; ++w) mloadr[5 * (j - 1) + w] = r[w];
    }
  }
  std::vector<int32_t> ints(int k) const { return {mloadi[2 * (k - 1)], mloadi[2 * (k - 1) + 1]}; }
  std::vector<double> reals(int k) const {
    return {mloadr.begin() + 5 * (k - 1), mloadr.begin() + 5 * k};
  }
  int fracon(int k, int icstep, int nfract, double rminst, int mxlds, int mxlcmb) {
    int ierr = 0;
    FRACON(mloadi.data(), mloadr.data(), rminst, mcomb.data(), 2, nloads, nlcomb, icstep, nfract,
           0.3, k, mxlds, mexloa.data(), mxlcmb, kInsOut, ierr);
    return ierr;
  }
};

using LoadControlInsertion = TerminalTest;

TEST_F(LoadControlInsertion, FirstReleaseInsertsTwoEntries) {
  LoadTable t;
  const LoadTable before;
  ASSERT_EQ(t.fracon(2, 4, 1, 0.05, 6, 3), 0);
  EXPECT_EQ(t.nloads, 5);
  EXPECT_EQ(t.mexloa[2], 99999);
  EXPECT_EQ(t.ints(1), before.ints(1));
  EXPECT_EQ(t.ints(2), (std::vector<int32_t>{20, 4}));  // ends after the 4 steps taken
  EXPECT_EQ(t.ints(3), (std::vector<int32_t>{99999, 100}));
  EXPECT_EQ(t.reals(3), (std::vector<double>{sp(0.2), 1.0, 0.05, 0.0, 300.0}));
  EXPECT_EQ(t.ints(4), (std::vector<int32_t>{20, 16}));  // the 16 steps left of entry 2
  EXPECT_EQ(t.reals(4), before.reals(2));
  EXPECT_EQ(t.ints(5), before.ints(3));
  EXPECT_EQ(t.reals(5), before.reals(3));
  EXPECT_EQ(printed(), "");
}

TEST_F(LoadControlInsertion, LaterReleaseInsertsOneEntryAfterThePreviousRelease) {
  LoadTable t;
  ASSERT_EQ(t.fracon(2, 4, 1, 0.5, 6, 3), 0);
  // The minimum step of a release entry is at most 0.1 (single precision).
  EXPECT_EQ(t.reals(3)[2], sp(0.1));
  const LoadTable first = t;
  ASSERT_EQ(t.fracon(3, 2, 2, 0.5, 6, 3), 0);
  EXPECT_EQ(t.nloads, 6);
  EXPECT_EQ(t.ints(3), (std::vector<int32_t>{99999, 2}));
  EXPECT_EQ(t.ints(4), (std::vector<int32_t>{99999, 100}));
  EXPECT_EQ(t.reals(4)[0], sp(0.2));
  EXPECT_EQ(t.ints(5), first.ints(4));  // the rest of entry 2 follows unchanged
  EXPECT_EQ(t.ints(6), first.ints(5));
}

TEST_F(LoadControlInsertion, ReleaseWithCombinationsGetsANewCombination) {
  LoadTable t;
  t.nlcomb = 2;
  ASSERT_EQ(t.fracon(1, 1, 1, 0.05, 6, 3), 0);
  EXPECT_EQ(t.nlcomb, 3);
  EXPECT_EQ(t.ints(2), (std::vector<int32_t>{3, 100}));
  EXPECT_EQ(t.mcomb[8], 99999);
}

// A table or combination list without room: the error lines, and nothing
// changed (entries, counts and the release load case).
TEST_F(LoadControlInsertion, FullTablesChangeNothing) {
  struct Case {
    const char* name;
    int nfract, mxlds, nlcomb, mxlcmb;
    std::string message;
  };
  const Case cases[] = {
      {"first release needs two entries", 1, 4, 0, 3,
       "*** ERROR IN FRACON ***\n NLOADS IS GREATER THAN MXLDS  \n NLOADS :        5\n"
       " MXLDS  :        4\n Specify larger CZANTO  MXLDS \n"},
      {"later release needs one", 2, 3, 0, 3,
       "*** ERROR IN FRACON ***\n NLOADS IS GREATER THAN MXLDS  \n NLOADS :        4\n"
       " MXLDS  :        3\n Specify larger CZANTO  MXLDS \n"},
      {"no room for a combination", 1, 6, 3, 3,
       "*** ERROR IN FRACON ***\n NLCOMB IS GREATER THAN MXLCMB \n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoadTable t;
    t.nlcomb = c.nlcomb;
    const LoadTable before = t;
    EXPECT_EQ(t.fracon(2, 4, c.nfract, 0.05, c.mxlds, c.mxlcmb), -1);
    EXPECT_EQ(printed(), c.message);
    EXPECT_EQ(t.nloads, 3);
    EXPECT_EQ(t.nlcomb, c.nlcomb);
    EXPECT_EQ(t.mloadi, before.mloadi);
    EXPECT_EQ(t.mloadr, before.mloadr);
    EXPECT_EQ(t.mexloa, before.mexloa);
  }
}

TEST_F(LoadControlInsertion, TemperatureStepAfterTheCurrentEntry) {
  LoadTable t;
  int ierr = 0;
  // Entry 1 carries the temperature load; the current entry is 2.
  TMPCON(t.mloadi.data(), t.mloadr.data(), t.nloads, 7, 2, 6, 1, kInsOut, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(t.nloads, 5);
  const double level = sp(1.001) * 1.5;
  EXPECT_EQ(t.ints(2), (std::vector<int32_t>{20, 7}));
  EXPECT_EQ(t.ints(3), (std::vector<int32_t>{10, 200}));
  EXPECT_EQ(t.reals(3), (std::vector<double>{sp(0.001), level, sp(0.001), 3.0, 0.0}));
  EXPECT_EQ(t.reals(1)[1], level);  // the temperature entry is raised too
  EXPECT_EQ(t.ints(4), (std::vector<int32_t>{20, 20}));

  const LoadTable before = t;
  TMPCON(t.mloadi.data(), t.mloadr.data(), t.nloads, 7, 2, 6, 1, kInsOut, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), "*** ERROR IN TMPCON ***\n NLOADS IS GREATER THAN MXLDS  \n");
  EXPECT_EQ(t.nloads, 5);
  EXPECT_EQ(t.mloadi, before.mloadi);
  EXPECT_EQ(t.mloadr, before.mloadr);
}

}  // namespace
}  // namespace zanto
