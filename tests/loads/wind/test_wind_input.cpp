// Wind input: WINDFIEL records into the wind records of the load cases,
// completed by the set-up of their load type, and WINDHIST records into the
// history numbers of the wind components.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "base/views.h"
#include "data/named_parameters.h"
#include "loads/environment/environmental_input.h"
#include "loads/wind/wind_field_sizes.h"
#include "platform/units.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;
using R = std::vector<double>;

class WindInput : public SizingDeck {
 protected:
  const std::int32_t mexloa[3] = {101, 102, 103};
  const std::int32_t mexhst[2] = {7, 9};
  I mpm = I(4, -1), mp = I(10, -1);
  R store = R(400, 0.0);

  void SetUp() override {
    SizingDeck::SetUp();
    wind_field_forget_kept();
  }
  void TearDown() override {
    wind_field_forget_kept();
    SizingDeck::TearDown();
  }
  // Reads the deck and processes it for the three load cases 101..103.
  int run(const std::string& deck) {
    start_up();
    book_room();
    read(deck);
    int ierr = 0;
    mpm.assign(4, -1);
    mp.assign(10, -1);
    store.assign(400, 0.0);
    Pro_Wind(rwa(), first(), last(), 3, mexloa, mpm.data(), mp.data(), store.data(), 0, 3, mstru(),
             mexhst, 2, kPrint, ierr);
    return ierr;
  }
  // The sizes the sizing pass booked: the arrays of the test.
  void book_room() {
    set_param("NNP", 4);
    set_param("NwWILO", static_cast<int>(store.size()));
    set_param("NwMpWiLo", static_cast<int>(mp.size()));
  }
  double real(std::string_view name) {
    int st = 0;
    return GTTSTR(mstru(), name, 0, st);
  }
  // Word k (1-based) of record r (1-based).
  double word(int r, int k) { return store[static_cast<std::size_t>(mp[r - 1] - 1 + k - 1)]; }
};

TEST_F(WindInput, RecordsOfACaseAreConsecutiveAndTheNextCaseStartsBehindThem) {
  ASSERT_EQ(run("WINDFIEL 101 -1 5 0 0 2 0\n"
                "WINDFIEL 103 -2 12 0 0 -30 0 0 0\n"
                "WINDFIEL 101 -2 8 6 0 -30 1 0 0.2 20\n"),
            0)
      << print_file();
  // Case 101: two records of 11 words; case 102 none; case 103 one.
  EXPECT_EQ(mpm, (I{1, 3, 3, 4}));
  EXPECT_EQ(mp[0], 1);
  EXPECT_EQ(mp[1], 12);
  EXPECT_EQ(mp[2], 23);
  EXPECT_EQ(mp[3], 34);
  // Second record of case 101: input order kept, its reference height 20 m
  // above the datum -30 becomes zref = 50; the exponent as given.
  EXPECT_EQ(word(2, 1), 21.0);
  EXPECT_EQ(word(2, 2), -2.0);
  EXPECT_EQ(word(2, 3), 8.0);
  EXPECT_EQ(word(2, 9), 0.2);
  EXPECT_EQ(word(2, 10), 11.0);
  EXPECT_EQ(word(2, 11), 50.0);
  EXPECT_EQ(word(3, 3), 12.0);
  EXPECT_EQ(param("iWindDef"), 1);
  // ZWinLowG: v6 + v7 of the last analytic record (case 103's own record is
  // built last: -30 + 0).
  EXPECT_FLOAT_EQ(real("ZWinLowG"), -30.0f);
  EXPECT_NE(terminal().find(" iGWF_Type=   -2\n NDATA    =   11\n NPAR     =   11\n"),
            std::string::npos);
}

TEST_F(WindInput, ARecordOfNoLoadCaseIsNotTaken) {
  ASSERT_EQ(run("WINDFIEL 104 -1 5 0 0 2 0\n"), 0) << print_file();
  EXPECT_EQ(mpm, (I{1, 1, 1, 1}));
  EXPECT_EQ(param("iWindDef"), 0);
}

TEST_F(WindInput, LeastValueCountsOfTheSubTypes) {
  struct Case {
    const char* deck;
    int values;  // the count refused, 0 when accepted
  };
  const Case cases[] = {
      {"WINDFIEL 101 -2 10 0 0 0 0 0\n", 8},
      {"WINDFIEL 101 -2 10 0 0 0 0 0 0\n", 0},
      {"WINDFIEL 101 -1 10 0\n", 4},
      // The event models need every value they read.
      {"WINDFIEL 101 -32 10 0 0\n", 5},
      {"WINDFIEL 101 -32 10 0 0 0 0 0 0 0 0.16 0 10 0 80\n", 15},
      {"WINDFIEL 101 -32 10 0 0 0 0 0 0 0 0.16 0 10 0 80 1\n", 0},
      {"WINDFIEL 101 -33 10 0 0 0 0 0 0 0 15 0 10 1\n", 0},
      {"WINDFIEL 101 -35 10 0 0 0 0 0 0 0 0 0 0 12\n", 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deck);
    const int ierr = run(c.deck);
    const std::string print = print_file();
    if (c.values == 0) {
      EXPECT_EQ(ierr, 0) << print;
      continue;
    }
    EXPECT_EQ(ierr, -1);
    EXPECT_EQ(print, "*** ERROR IN Pro_Wind ***\n"
                     "   Error during read of *WINDFIEL*  input: \n"
                     "   Too few parameters given      : " +
                         std::string(c.values < 10 ? "         " : "        ") +
                         std::to_string(c.values) + "\n" + deck_line(1));
  }
}

TEST_F(WindInput, DefaultsOfTheAnalyticSubTypes) {
  // -2 with 9 values: v10 not given, so the reference height is 10 m above
  // the datum; exponent and air density given as 0 take their defaults.
  ASSERT_EQ(run("WINDFIEL 101 -2 10 0 0 -5 0 0 0\n"), 0) << print_file();
  EXPECT_EQ(word(1, 8), double(1.293f));
  EXPECT_EQ(word(1, 9), 0.14000000059604645);
  EXPECT_EQ(word(1, 11), 10.0);
  // -21..-23: power-law profiles with fixed exponent and reference height.
  ASSERT_EQ(run("WINDFIEL 101 -22 10 0 0 -5 0 0 0.3 40\n"), 0) << print_file();
  EXPECT_EQ(word(1, 2), -22.0);
  EXPECT_EQ(word(1, 9), 0.10999999940395355);
  EXPECT_EQ(word(1, 11), 10.0);
  // -32: v11..v16 move to words 12..17, zref from the reference level.
  ASSERT_EQ(run("WINDFIEL 101 -32 10 0 0 -5 0 0 0 95 0.16 3 10 0 80 -1\n"), 0) << print_file();
  EXPECT_EQ(word(1, 10), 17.0);
  EXPECT_EQ(word(1, 11), 100.0);
  const double moved[6] = {0.16, 3, 10, 0, 80, -1};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(word(1, 12 + k), moved[k]) << k;
  // -33: a gust amplitude of 0 is 15 m/s.
  ASSERT_EQ(run("WINDFIEL 101 -33 10 0 0 0 0 0 0 0 0 2 10 1\n"), 0) << print_file();
  EXPECT_EQ(word(1, 12), 15.0);
  EXPECT_EQ(word(1, 13), 2.0);
  EXPECT_EQ(word(1, 15), 1.0);
  // -35: the axis number at least 1.
  ASSERT_EQ(run("WINDFIEL 101 -35 10 0 0 0 0 0 0 0 1 2 3 12 0\n"), 0) << print_file();
  EXPECT_EQ(word(1, 12), 1.0);
  EXPECT_EQ(word(1, 15), 12.0);
  EXPECT_EQ(word(1, 16), 1.0);
  // -36: an averaging period of 0 minutes is 1 minute.
  ASSERT_EQ(run("WINDFIEL 101 -36 10 0 0 0 0 0 0\n"), 0) << print_file();
  EXPECT_EQ(word(1, 9), 1.0);
}

TEST_F(WindInput, LowestWindLevel) {
  ASSERT_EQ(run("WINDFIEL 101 -1 5 0 0 -12\n"), 0) << print_file();
  EXPECT_FLOAT_EQ(real("ZWinLowG"), -12.0f);
  ASSERT_EQ(run("WINDFIEL 101 -21 5 0 0\n"), 0) << print_file();
  EXPECT_EQ(real("ZWinLowG"), 0.0);
}

TEST_F(WindInput, WindHistories) {
  // Internal numbers are positions in the model's history list (7, 9).
  ASSERT_EQ(run("WINDHIST 6 9\nWINDHIST 3 7\nWINDHIST 4 7\n"), 0) << print_file();
  EXPECT_EQ(param("iWinXHst"), 2);
  EXPECT_EQ(param("iWinYHst"), 2);
  EXPECT_EQ(param("iWinZHst"), 1);
  EXPECT_EQ(param("iWindDef"), 0);
  ASSERT_EQ(run("WINDHIST 4 7\n"), 0) << print_file();
  EXPECT_EQ(param("iWinXHst"), 0);
  EXPECT_EQ(param("iWinZHst"), 0);
  EXPECT_EQ(run("WINDHIST 1 8\n"), -1);
  EXPECT_EQ(print_file(), "*** ERROR IN Pro_Wind ***\n"
                          "   Error during read of \"WINDHIST\" input \n"
                          "   Nonexsisting TimeHist ID              :          8\n" +
                              deck_line(1));
}

TEST_F(WindInput, PreGeneratedFieldRecordWithoutDynamicAnalysis) {
  std::istringstream answers("n\n");
  set_terminal_streams(&answers, &terminal_);
  start_up();
  book_room();
  // The sizing pass asks its question first.
  std::int32_t ctx[7] = {5, 6, 86, 87, 88, 3, 4};
  double head[3] = {20, 3, 4};
  int nw = 0, ierr = 0;
  LOAI20(head, "SIZE", nw, ctx, kPrint, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(nw, 96 * 3 + 5 + 65);
  // v2..v13, then one pair (tau, g) = (30, 0.5); rotation 90 degrees about z.
  read("WINDFIEL 101 10 -2 25 0.12 1.25 1 2 3 0 0 90 0 30 0.5\n");
  Pro_Wind(rwa(), first(), last(), 3, mexloa, mpm.data(), mp.data(), store.data(), 0, 3, mstru(),
           mexhst, 2, kPrint, ierr);
  ASSERT_EQ(ierr, 0) << print_file();
  const int k = 2 * 1 + 9;
  EXPECT_EQ(word(1, 4), 2.0);
  EXPECT_EQ(word(1, 5), 10.0);
  EXPECT_EQ(word(1, 6), -2.0);
  EXPECT_EQ(word(1, 7), -1.0);
  EXPECT_EQ(word(1, 8), 1.0);
  EXPECT_EQ(word(1, 9), 30.0);
  EXPECT_EQ(word(1, 10), 0.5);
  EXPECT_EQ(word(1, k), double(nw));
  EXPECT_EQ(mp[1], 1 + k + nw);
  // Block 1 and the parameter block.
  EXPECT_EQ(word(1, k + 1), k + 11.0);
  EXPECT_EQ(word(1, k + 2), k + 15.0);
  EXPECT_EQ(word(1, k + 3), k + 65.0);
  EXPECT_EQ(word(1, k + 4), k + 65.0 + 5);
  EXPECT_EQ(word(1, k + 7), 0.0);
  auto P = [&](int j) { return word(1, k + 14 + j); };
  EXPECT_EQ(P(1), 25.0);
  EXPECT_FLOAT_EQ(P(2), 0.12f);
  EXPECT_FLOAT_EQ(P(4), 1.25f);
  EXPECT_EQ(P(7), 1.0);  // fmin 0, fmax 1 without a dynamic analysis
  EXPECT_EQ(P(9), 0.0);
  EXPECT_EQ(P(12), 1.0);
  EXPECT_EQ(P(14), 3.0);
  // 90 degrees about z: x goes to y, y to -x (columns of R).
  const double r[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1};
  for (int j = 0; j < 9; ++j) EXPECT_NEAR(P(15 + j), r[j], 1e-6) << j;
  EXPECT_EQ(P(27), 90.0);
  EXPECT_EQ(P(38), 4.0);
  EXPECT_EQ(P(40), 72.0);
  EXPECT_EQ(P(50), 0.0);
  set_terminal_streams(nullptr, &terminal_);
}

}  // namespace
}  // namespace zanto
