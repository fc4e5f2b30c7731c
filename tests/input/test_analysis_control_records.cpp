// Analysis control records: the load-control tables of the classic and the
// time-period mode, the LOADHIST pairs and their histories, the load cases
// of the combinations, the load-case times and the totals-to-increments
// conversion.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/process_records.h"
#include "input/analysis_control_records.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

class ControlRecords : public SizingDeck {
 protected:
  struct Tables {
    std::vector<std::int32_t> mloadi = std::vector<std::int32_t>(2 * 10, -7);
    std::vector<double> mloadr = std::vector<double>(5 * 10, -7.0);
    std::vector<double> ctrloa = std::vector<double>(10 * 10, -7.0);
    std::vector<std::int32_t> loahst = std::vector<std::int32_t>(2 * 10, 0);
    int nloads = 3;
    int ierr = 0;
  };
  // PROCUS with three histories (IDs 11, 12, 13) and 4 combinations; room
  // for mxlds periods (the tables hold 10: a larger room only for a
  // refusal before they are written).
  Tables procus(const std::string& deck, int newlty, int nlcomb = 4, int mxstep = 0,
                int mxlds = 10) {
    start_up();
    read(deck);
    maxcom().MXLDS = mxlds;
    if (mxstep > 0) maxcom().MXSTEP = mxstep;
    Tables t;
    const std::int32_t mexhst[3] = {11, 12, 13};
    PROCUS(rwa(), first(), last(), t.nloads, t.mloadi.data(), t.mloadr.data(), nlcomb, 20,
           t.ctrloa.data(), t.loahst.data(), mexhst, 3, newlty, kPrint, t.ierr);
    return t;
  }
};

TEST_F(ControlRecords, ClassicGroupsFillTheLoadControlTable) {
  Tables t = procus("CZANTO 1 0 0 0  1 1.0 1.0 20 0.01  2 0.5 2.0 5 0.1 9 9 9\n", 0);
  ASSERT_EQ(t.ierr, 0) << print_file();
  // 18 values: (18 - 4) div 5 = 2 groups, the trailing 4 values ignored.
  EXPECT_EQ((std::vector<std::int32_t>(t.mloadi.begin(), t.mloadi.begin() + 6)),
            (std::vector<std::int32_t>{1, 20, 2, 5, -7, -7}));
  EXPECT_EQ((std::vector<double>(t.mloadr.begin(), t.mloadr.begin() + 5)),
            (std::vector<double>{1.0, 1.0, 0.01, 0.0, -7.0}));
  EXPECT_EQ(t.mloadr[5 + 2], 0.1);

  t = procus("CICYQOR 1 0 0 0  3 1.5 2.5 0.3 -4 0.02\n", 0);
  ASSERT_EQ(t.ierr, 0);
  EXPECT_EQ(t.mloadi[0], 3);
  EXPECT_EQ(t.mloadi[1], -4);  // not checked for CICYQOR
  const double cyclic[5] = {1.5, 2.5, 0.02, 0.3, -7.0};
  for (int j = 0; j < 5; ++j) EXPECT_DOUBLE_EQ(t.mloadr[j], cyclic[j]) << j;

  t = procus("CDYNAMIC 1 0 0 0  0 1.0 1.0 100 0.01 0.05\n", 0);
  ASSERT_EQ(t.ierr, 0);
  EXPECT_EQ(t.mloadi[0], 0);  // combination 0 accepted for CDYNAMIC
  EXPECT_EQ((std::vector<double>(t.mloadr.begin(), t.mloadr.begin() + 5)),
            (std::vector<double>{1.0, 1.0, 0.01, 0.0, 0.05}));
}

TEST_F(ControlRecords, ClassicAndLoadHistoryErrorsPrintTheirLines) {
  struct Case {
    const char* deck;
    int newlty;
    std::string lines;
  };
  const std::string head = "*** ERROR IN PROCUS ***\n";
  const std::string key = "   Error during read of *LOADHIST*  input: \n";
  const Case cases[] = {
      {"HEAD x\n", 0,
       head +
           " * ERROR   IN ROUTINE PROCUS - CONTROL RECORDS \"CZANTO\" OR \"CICYQOR\" OR "
           "\"CDYNAMIC\" MISSING  *\n"},
      {"CZANTO 1 0 0 0 1 1 1 1 0 2 1 1 1 0 3 1 1 1 0 4 1 1 1 0\n", 0,
       " * ERROR   IN ROUTINE PROCUS - NO. OF LOAD CASES EXCEEDS LIMIT\n"
       "   Load cases   given in \"CZANTO\"   :       4\n"
       "      in line       1 of file deck.fem\n"},
      {"CZANTO 1 0 0 0 0 1 1 1 0\n", 0,
       " * ERROR   IN ROUTINE PROCUS - INCORRECT LOAD COMBINATION NO.\n"
       "   Combination  given in \"CZANTO\"   :       0\n"
       "      in line       1 of file deck.fem\n"},
      // A group on a continuation line is named with that line.
      {"CZANTO 1 0 0 0\n       1 1 1 1 0\n       -3 1 1 1 0\n", 0,
       " * ERROR   IN ROUTINE PROCUS - INCORRECT LOAD COMBINATION NO.\n"
       "   Combination  given in \"CZANTO\"   :      -3\n"
       "      in line       3 of file deck.fem\n"},
      {"CICYQOR 1 0 0 0 0 1 1 1 1 0\n", 0,
       " * ERROR   IN ROUTINE PROCUS - INCORRECT LOAD COMBINATION NO.\n"
       "   Combination  given in \"CICYQOR\"  :       0\n"
       "      in line       1 of file deck.fem\n"},
      {"CDYNAMIC 1 0 0 0 21 1 1 1 0 0.1\n", 0,
       " * ERROR   IN ROUTINE PROCUS - INCORRECT LOAD COMBINATION NO.\n"
       "   Combination  given in \"CDYNAMIC\" :      21\n"
       "      in line       1 of file deck.fem\n"},
      {"CZANTO 1 0 0 0 1 1 1 -1 0\n", 0,
       " * ERROR   IN ROUTINE PROCUS - INCORRECT NO. OF LOAD STEPS\n"
       "   Load steps   given in \"CZANTO\"   :      -1\n"
       "      in line       1 of file deck.fem\n"},
      {"CDYNAMIC 1 0 0 0 1 1 1 -1 0 0.1\n", 0,
       " * ERROR   IN ROUTINE PROCUS - INCORRECT NO. OF LOAD STEPS\n"
       "   Load steps   given in \"CDYNAMIC\" :      -1\n"
       "      in line       1 of file deck.fem\n"},
      {"CZANTO 1 0 0 0 1 1 1 1 0\nCDYNAMIC 1 0 0 0 1 1 1 1 0 0.1\n", 0,
       head + "   Use either *CZANTO*, *CICYQOR* or *CDYNAMIC* ! \n" +
           "      in line       1 of file deck.fem\n" + "      in line       2 of file deck.fem\n"},
      {"CZANTO 1 0 0 0 1 1 1 1 0\nLOADHIST 1\n", 0,
       head + key + "   Too few parameters given     :          1\n" + "      in line       2 of file deck.fem\n"},
      {"CZANTO 1 0 0 0 1 1 1 1 0\nLOADHIST 21 11\n", 0,
       head + key + "   Illegal LoadCase Number      :         21\n" + "      in line       2 of file deck.fem\n"},
      {"CZANTO 1 0 0 0 1 1 1 1 0\nLOADHIST 1 0\n", 0,
       head + key + "   Illegal Time Histroy ID      :          0\n" + "      in line       2 of file deck.fem\n"},
      {"CZANTO 1 0 0 0 1 1 1 1 0\nLOADHIST 1 14\n", 0,
       head + key + "   Nonexisiting  Time History ID      :         14\n" + "      in line       2 of file deck.fem\n"},
      {"CZANTO 1 0 0 0 1 1 1 1 0\nLOADHIST 1 12\nLOADHIST 1 12\n", 0,
       head + key + "   Doubly defined LOADHIST              \n" +
           "   Loadcase No                                   1\n" +
           "   History  No                                  12\n" + "      in line       3 of file deck.fem\n"},
      {"DYNAMIC 10 0 1\n", 1, head + key + "   No LOADHIST defined.                 \n"},
      {"LOADHIST 1 11\nSTATIC 10\n", 1,
       head + "   Error during read of *STATIC  *  input: \n" +
           "   Too few parameters given     :          1\n" + "      in line       2 of file deck.fem\n"},
      {"LOADHIST 1 11\nDYNAMIC 20 1 1\nSTATIC 10 1 1\n", 1,
       head + "   Specified Analysis Time is not given \n" +
           "   with increasing End_Time !!!         \n" +
           "   End time of STATIC          :   1.0000E+01\n"
       "      in line       3 of file deck.fem\n"},
      // Two periods ending at the same time are taken: the one that ends
      // before the one before it is named.
      {"LOADHIST 1 11\nSTATIC 5 1 1\nDYNAMIC 20 1 1\nDYNAMIC 20 1 1\nSTATIC 15 1 1\n", 1,
       head + "   Specified Analysis Time is not given \n" +
           "   with increasing End_Time !!!         \n" +
           "   End time of STATIC          :   1.5000E+01\n"
       "      in line       5 of file deck.fem\n"},
  };
  for (const Case& c : cases) {
    Tables t = procus(c.deck, c.newlty, 20);
    EXPECT_EQ(t.ierr, -1) << c.deck;
    EXPECT_EQ(print_file(), c.lines) << c.deck;
  }
}

TEST_F(ControlRecords, MoreThanAHundredPeriodsNameTheFirstBeyond) {
  std::string deck = "LOADHIST 1 11\n";
  for (int k = 1; k <= 101; ++k) deck += "STATIC " + std::to_string(k) + " 1 1\n";
  Tables t = procus(deck, 1, 4, 0, 200);
  EXPECT_EQ(t.ierr, -1);
  EXPECT_EQ(print_file(), "*** ERROR IN PROCUS ***\n"
                          "   Periods (STATIC, DYNAMIC) given, at most 100 :      101\n"
                          "      in line     102 of file deck.fem\n");
}

TEST_F(ControlRecords, LoadHistoryPairsHoldTheHistoryColumn) {
  Tables t = procus("CZANTO 1 0 0 0 1 1 1 1 0\nLOADHIST 1 12\nLOADHIST 1 13 99\nLOADHIST 2 12\n",
                    0);
  ASSERT_EQ(t.ierr, 0) << print_file();
  EXPECT_EQ((std::vector<std::int32_t>(t.loahst.begin(), t.loahst.begin() + 8)),
            (std::vector<std::int32_t>{1, 2, 1, 3, 2, 2, 0, 0}));
}

TEST_F(ControlRecords, PairsAndPeriodsBeyondTheTableCapacityAreRefused) {
  std::string deck = "CZANTO 1 0 0 0 1 1 1 1 0\n";
  for (int i = 0; i < 11; ++i) deck += "LOADHIST " + std::to_string(i + 1) + " 11\n";
  Tables t = procus(deck, 0, 20);
  EXPECT_EQ(t.ierr, -1);
  EXPECT_EQ(print_file(), "*** ERROR IN PROCUS ***\n   Error during read of *LOADHIST*  input: \n"
                          "   Number of records exceeds limit of   :         10\n"
                          "      in line      12 of file deck.fem\n");
  EXPECT_EQ(t.loahst[18], 10);  // the tenth pair stands, nothing behind it

  deck = "LOADHIST 1 11\n";
  for (int i = 0; i < 11; ++i) deck += "STATIC " + std::to_string(i + 1) + " 1 1\n";
  t = procus(deck, 1);
  EXPECT_EQ(t.ierr, -1);
  EXPECT_NE(print_file().find("   Number of records exceeds limit of   :         10"),
            std::string::npos);
}

TEST_F(ControlRecords, PeriodsKeepInputOrderAndTheirKind) {
  Tables t = procus(
      "LOADHIST 1 11\nDYNAMIC 10 0.1 0.5\nSTATIC 20 2 1\nDYNAMIC 30 1 2 3 4 5 6 7 8 9 10 11\n"
      "STATIC 30 7\n",
      1);
  ASSERT_EQ(t.ierr, 0) << print_file();
  EXPECT_EQ(t.nloads, 4);
  const double expected[4][10] = {
      {10, 0.1, 0.5, 0, 0, 0, 0, 0, 0, 1}, {20, 2, 1, 0, 0, 0, 0, 0, 0, 0},
      {30, 1, 2, 3, 4, 5, 6, 7, 0, 1},   {30, 7, 0, 0, 0, 0, 0, 0, 0, 0}};
  for (int p = 0; p < 4; ++p) {
    for (int j = 0; j < 10; ++j) EXPECT_EQ(t.ctrloa[10 * p + j], expected[p][j]) << p << " " << j;
  }
}

// The steps the periods ask for, counted from time 0 by hand: said before
// the first step when they pass the step limit or a hundred thousand.
TEST_F(ControlRecords, ManyTimeStepsAreSaidBeforeTheRun) {
  struct Case {
    const char* periods;
    int step_limit;
    std::string note;  // "" none
  };
  const Case cases[] = {
      {"STATIC 2.0 5E-07\n", 512,
       "      4000000 steps to time 2.0000E+00\n"
       "     the step limit of      512 steps (CMAXSTEP) ends the run before that time\n"},
      // 10 / 0.1 + (30 - 10) / 1 = 120 steps: beyond a limit of 100.
      {"DYNAMIC 10 0.1\nSTATIC 30 1\n", 100,
       "          120 steps to time 3.0000E+01\n"
       "     the step limit of      100 steps (CMAXSTEP) ends the run before that time\n"},
      {"DYNAMIC 10 0.1\nSTATIC 30 1\n", 120, ""},
      {"DYNAMIC 1.0 5E-06\n", 300000,
       "       200000 steps to time 1.0000E+00\n"
       "     a run of that many steps takes long: a longer time step shortens it\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.periods);
    Tables t = procus(std::string("LOADHIST 1 11\n") + c.periods, 1, 4, c.step_limit);
    ASSERT_EQ(t.ierr, 0) << print_file();
    const std::string shown = print_file();
    if (c.note.empty()) {
      EXPECT_EQ(shown.find("NOTE"), std::string::npos) << shown;
    } else {
      EXPECT_NE(shown.find(" *** NOTE: the time periods (STATIC, DYNAMIC) ask for" + c.note),
                std::string::npos)
          << shown;
    }
  }
}

TEST_F(ControlRecords, CombinationsListExistingLoadCases) {
  const std::int32_t mexloa[3] = {101, 105, 7};
  struct Case {
    const char* deck;
    int ierr;
    std::vector<std::int32_t> mcomb;
    std::string lines;
  };
  const Case cases[] = {
      {"CCOMB 2 101 0 105\n", 0, {1, 0, 0, 0, 101, 0, 105, 0, 3, 0, 0, 0}, ""},
      {"CCOMB 2 101\nCCOMB 2 7 105\n", 0, {1, 0, 0, 0, 7, 105, 0, 0, 3, 0, 0, 0}, ""},
      {"CCOMB 4 101\n", -1, {},
       " * ERROR   IN ROUTINE PROCOM - INCORRECT LOAD COMBINATION NO.\n"
       "   Combination given in \"CCOMB\"   :     4\n" "      in line       1 of file deck.fem\n"},
      {"CCOMB 1 101 102\n", -1, {},
       " * ERROR   IN ROUTINE PROCOM - \n   Incorrect load case no. in \"CCOMB\"\n"
       "   Combination                      :     1\n"
       "   Nonexistent Load Case ID         :   102\n" "      in line       1 of file deck.fem\n"},
  };
  for (const Case& c : cases) {
    start_up();
    read(c.deck);
    std::vector<std::int32_t> mcomb(12, -1);
    int ierr = 0;
    PROCOM(rwa(), first(), last(), 3, 3, mcomb.data(), mexloa, kPrint, ierr);
    EXPECT_EQ(ierr, c.ierr) << c.deck;
    if (c.ierr == 0) {
      EXPECT_EQ(mcomb, c.mcomb) << c.deck;
    }
    EXPECT_EQ(print_file(), c.lines) << c.deck;
  }
}

TEST_F(ControlRecords, LoadCaseTimesStandAtTheExternalNumber) {
  struct Case {
    const char* deck;
    std::vector<std::int32_t> mexloa;
    std::string lines;  // empty: accepted
  };
  const Case cases[] = {
      {"LCASETIM 7 2.5\nLCASETIM 1 0.5\nLCASETIM 7 3.5\n", {1, 5, 7}, ""},
      {"LCASETIM 6 2.5\n", {1, 5, 7}, "   Illegal loadcase number        :          6\n"},
      {"LCASETIM 7\n", {1, 5, 7}, "   Too few parameters given      :          1\n"},
      // Known load cases whose numbers lie outside the table of 7 entries.
      {"LCASETIM 9 1.0\n", {1, 9, 7}, "   Illegal loadcase number        :          9\n"},
      {"LCASETIM -5 1.0\n", {1, -5, 7}, "   Illegal loadcase number        :         -5\n"},
  };
  for (const Case& c : cases) {
    start_up();
    read(c.deck);
    std::vector<double> timelc(7, -1.0);
    int ierr = 0;
    PROLCT(rwa(), first(), last(), 3, timelc, c.mexloa.data(), kPrint, ierr);
    if (c.lines.empty()) {
      EXPECT_EQ(ierr, 0);
      EXPECT_EQ(timelc, (std::vector<double>{0.5, 0, 0, 0, 0, 0, 3.5}));
      EXPECT_EQ(print_file(), "");
    } else {
      EXPECT_EQ(ierr, -1) << c.deck;
      EXPECT_EQ(print_file(), "*** ERROR IN PROLCT ***\n   Error during read of *LCASETIM*  input: \n" +
                                  c.lines + "      in line       1 of file deck.fem\n")
          << c.deck;
    }
  }
}

TEST_F(ControlRecords, TotalsBecomeIncrementsWithinTheRange) {
  struct Case {
    const char* deck;
    std::vector<double> cases;  // the first nodal value of load cases 1..3
  };
  // Load cases 1, 2, 3 hold totals 1, 3, 6 (block 0 holds 100).
  const Case cases[] = {
      {"HEAD x\n", {1, 3, 6}},
      {"TOTL2INC\n", {1, 2, 3}},
      {"TOTL2INC 2 3\n", {1, 3, 3}},
  };
  for (const Case& c : cases) {
    start_up();
    read(c.deck);
    const int nnp = 2, nel = 1, mxtpel = 3;
    std::vector<double> cloadi(6 * nnp * 4), dloadi(6 * nel * 4), tempi(mxtpel * nel * 4);
    const double totals[4] = {100, 1, 3, 6};
    for (int k = 0; k < 4; ++k) {
      for (int j = 0; j < 6 * nnp; ++j) cloadi[6 * nnp * k + j] = totals[k] * (j + 1);
      for (int j = 0; j < 6 * nel; ++j) dloadi[6 * nel * k + j] = -totals[k];
      for (int j = 0; j < mxtpel * nel; ++j) tempi[mxtpel * nel * k + j] = 10 * totals[k];
    }
    const std::int32_t mexloa[3] = {1, 2, 3};
    const double gloadi[12] = {};
    int ierr = 0;
    PROT2I(rwa(), first(), last(), 3, nnp, nel, cloadi.data(), dloadi.data(), gloadi,
           tempi.data(), mxtpel, mexloa, kPrint, ierr);
    ASSERT_EQ(ierr, 0);
    for (int k = 1; k <= 3; ++k) {
      const double x = c.cases[static_cast<std::size_t>(k - 1)];
      EXPECT_EQ(cloadi[6 * nnp * k + 11], 12 * x) << c.deck << k;
      EXPECT_EQ(dloadi[6 * nel * k + 5], -x) << c.deck << k;
      EXPECT_EQ(tempi[mxtpel * nel * k + 2], 10 * x) << c.deck << k;
    }
    EXPECT_EQ(cloadi[0], 100);
  }
}

TEST_F(ControlRecords, HistoriesNamedByLoadHistMustStartAtZero) {
  constexpr int mx = 8;
  struct Case {
    std::vector<double> column;
    std::string lines;
  };
  const Case cases[] = {
      {{1, 2, 0.0, 0.0, 1.0, 1.0}, ""},
      {{1, 2, -1.0, 0.0, 1.0, 1.0}, ""},
      {{6, 2, 0.0, 0.0, 1.0}, ""},
      {{2, 1, 2, 3, 4, 5, 6}, ""},
      {{1, 2, 0.0, 1.0, 1.0, 1.0},
       "*** ERROR IN Chk_LoaHst ***\n   Check of Time Histories used with LOADHIST\n"
       "   First point must be zero,zero. \n"
       "   Specified First Point   (time,fac)    :        0.000       1.000\n"
       "   Occured for history ID                :         12\n"},
      {{6, 2, 0.5, 0.25, 1.0},
       "*** ERROR IN Chk_LoaHst ***\n   Check of Time Histories used with LOADHIST\n"
       "   First point must be zero. \n"
       "   Specified First Point                 :        0.250\n"
       "   Occured for history ID                :         12\n"},
  };
  for (const Case& c : cases) {
    std::vector<double> timhst(2 * mx, 0.0);
    std::copy(c.column.begin(), c.column.end(), timhst.begin() + mx);
    const std::int32_t loahst[2] = {1, 2};
    const std::int32_t mexhst[2] = {11, 12};
    int ierr = 0;
    Chk_LoaHst(loahst, 1, timhst.data(), mx, mexhst, kPrint, ierr);
    EXPECT_EQ(ierr, c.lines.empty() ? 0 : -1);
    EXPECT_EQ(print_file(), c.lines);
  }
}

}  // namespace
}  // namespace zanto
