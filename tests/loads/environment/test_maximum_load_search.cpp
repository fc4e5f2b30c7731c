// The maximum-load searches: the instants stepped, the governing row, the
// refused ranges, the choice of the load case with its messages, the extra
// load cases, the base shear of a set of loads and the buoyancy split.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "base/process_records.h"
#include "loads/environment/maximum_load_search.h"
#include "platform/units.h"
#include "support/named_work_array.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

constexpr int kSearchLpu = kUnitTerminalOut;

class MaximumSearchSteps : public TerminalTest {};

TEST_F(MaximumSearchSteps, InstantsFromZeroToTheEndTime) {
  std::vector<double> rows;
  std::vector<double> starts;
  int ierr = 0;
  const int best = step_maximum_search(
      "WAVMAX", 0.5, 2.0, 1, 10, rows,
      [&](double tprev, double time, double* row) {
        starts.push_back(tprev);
        row[1] = time;  // rising shear: the last instant governs
        return true;
      },
      kSearchLpu, ierr);
  EXPECT_EQ(ierr, 0);
  ASSERT_EQ(rows.size(), 20u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_DOUBLE_EQ(rows[4 * i], 0.5 * i);
    EXPECT_DOUBLE_EQ(starts[i], 0.5 * i - 0.5);
  }
  EXPECT_EQ(best, 5);
  // The last instant stays in the range although ten sums of 0.1 fall
  // short of 1.0.
  EXPECT_EQ(maximum_search_instants(0.1, 1.0), 11);
  EXPECT_EQ(maximum_search_instants(0.5, 2.0), 5);
  EXPECT_EQ(maximum_search_instants(0.0, 2.0), 0);
}

TEST_F(MaximumSearchSteps, InstantsAreCountedAtOnceForAnyRange) {
  // The count of the sums -dt + k dt (k = 1, 2, ...) up to (end - dt) times
  // the single-precision 1.001, taken one by one here; beyond the int range
  // the count is given without stepping.
  const auto stepped = [](double dt, double end) {
    std::int64_t n = 0;
    for (double t = -dt; t <= (end - dt) * static_cast<double>(1.001f); t += dt) ++n;
    return n;
  };
  struct Case {
    double dt, end;
  } stepped_cases[] = {{0.25, 10.0}, {0.25, 99999.0}, {1.0, 5.0}, {0.3, 7.0}, {0.5, 0.2}, {2.0, 1.0}};
  for (const Case& c : stepped_cases)
    EXPECT_EQ(maximum_search_instants(c.dt, c.end), stepped(c.dt, c.end)) << c.dt << " " << c.end;
  // 0.25 up to 1e9: 4e9 steps and the 0.1 % margin, about 4.004e9, more
  // than an int holds; 1e308 (or 1e38) with any step: the largest count.
  const std::int64_t big = maximum_search_instants(0.25, 1e9);
  EXPECT_GT(big, std::int64_t{4004000000});
  EXPECT_LT(big, std::int64_t{4004000400});
  EXPECT_EQ(maximum_search_instants(0.25, 1e308), std::int64_t{4000000000000000000});
  EXPECT_EQ(maximum_search_instants(1e-30, 1e38), std::int64_t{4000000000000000000});
  EXPECT_EQ(maximum_search_instants(0.25, std::nan("")), 0);
  EXPECT_EQ(maximum_search_instants(std::nan(""), 1.0), 0);
}

TEST_F(MaximumSearchSteps, GoverningRowByMagnitudeFirstOneWins) {
  struct Case {
    int criterion;
    std::vector<double> shear, moment;
    int best;
  };
  const Case cases[] = {
      {1, {1, 3, 2, 3}, {9, 0, 0, 0}, 2},   // equal maxima: the earlier
      {1, {4, -5, 1}, {0, 0, 0}, 2},        // -5 beats 4
      {2, {9, 1, 1}, {1, -2, 2}, 2},        // the moment column
      {1, {0, 0, 0}, {0, 0, 0}, 1},         // nothing anywhere: the first
  };
  for (const Case& c : cases) {
    std::vector<double> rows;
    int ierr = 0, k = 0;
    const int best = step_maximum_search(
        "WAVMAX", 1.0, static_cast<double>(c.shear.size() - 1), c.criterion, 10, rows,
        [&](double, double, double* row) {
          row[1] = c.shear[k], row[2] = c.moment[k], ++k;
          return true;
        },
        kSearchLpu, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(best, c.best) << c.criterion << " " << c.shear[0];
  }
}

TEST_F(MaximumSearchSteps, RefusedSearches) {
  struct Case {
    double dt, end;
    int criterion, capacity;
    bool instant_fails;
    std::string detail;
  };
  const Case cases[] = {
      {0.0, 2.0, 1, 10, false, "   Time step of the search         :        0.000\n"},
      {-0.5, 2.0, 1, 10, false, "   Time step of the search         :       -0.500\n"},
      {0.5, -1.0, 1, 10, false,
       "   Time step of the search         :        0.500\n"
       "   End time of the search          :       -1.000\n"},
      {0.5, 2.0, 3, 10, false, "   Search criterion (1 or 2)       :        3\n"},
      {0.5, 2.0, 1, 4, false,
       "   More instants than the history holds:        4\n"
       "   Instants of the search          :                    5\n"},
      {0.25, 1e38, 1, 400, false,
       "   More instants than the history holds:      400\n"
       "   Instants of the search          :  4000000000000000000\n"},
      {0.5, 2.0, 1, 10, true, ""},
  };
  for (const Case& c : cases) {
    std::vector<double> rows;
    int ierr = 0, evaluated = 0;
    const int best = step_maximum_search(
        "IceMax00", c.dt, c.end, c.criterion, c.capacity, rows,
        [&](double, double, double*) {
          ++evaluated;
          return !c.instant_fails;
        },
        kSearchLpu, ierr);
    const std::string out = printed();
    EXPECT_EQ(best, 0);
    EXPECT_EQ(ierr, -1);
    EXPECT_EQ(out.find("\n*** ERROR IN IceMax00 ***\n" + c.detail), 0u) << out;
    // Only a failing instant is ever evaluated: the others are refused
    // before the first instant.
    EXPECT_EQ(evaluated, c.instant_fails ? 1 : 0) << out;
  }
}

// ---- The searches on a model ---------------------------------------------

class WaveSearch : public TerminalTest {
 protected:
  NamedWorkArray w{20000, 0};
  ProcessRecords saved = process_records();

  void SetUp() override { fresh(); }
  // A new work array of three load cases (external 10, 20, 30), two nodes
  // and one element.
  void fresh() {
    w = NamedWorkArray{20000, 0};
    sizcom().NLDCS = 3;
    sizcom().NNP = 2;
    sizcom().NEL = 1;
    w.put("LTO", kUnitTerminalOut);
    w.put("IWAVMAX", 1);
    w.put_real("WAVMXDT", 0.5);
    w.put_real("WAVMXET", 2.0);
    w.put_real("WAVSCAL", 1.0);
    w.book<std::int32_t>("MEXLOA", {10, 20, 30});
    w.book<double>("CLOADI", std::vector<double>(4 * 12, 0.0));
    w.book<double>("DLOADI", std::vector<double>(4 * 6, 0.0));
  }
  void TearDown() override { process_records() = saved; }
  void ints_into(const char* name, const std::vector<std::int32_t>& v) {
    std::copy(v.begin(), v.end(), w.ints(name));
  }
  // Wave records per load case.
  void wave_cases(std::vector<std::int32_t> counts) {
    std::vector<std::int32_t> mp = {1};
    for (std::int32_t c : counts) mp.push_back(mp.back() + c);
    w.book<std::int32_t>("MPMPWL", mp);
    w.book<std::int32_t>("MPWALO", std::vector<std::int32_t>(mp.back() + 1, 1));
    w.book<double>("WALOPR", std::vector<double>(20, 0.0));
  }
  std::string search(int& ierr) {
    ierr = 0;
    WAVMAX(w.iw(), w.rw(), 3, kSearchLpu, ierr);
    return printed();
  }
};

TEST_F(WaveSearch, TheWaveLoadCaseMustBeKnown) {
  struct Case {
    std::vector<std::int32_t> counts;
    int chosen, lcbuoy;
    std::string lines;
  };
  const std::string more =
      "*** More than one Wave load case defined. \n"
      "*** Use the command MAXWAVE WaveLCase     \n"
      "*** to define the actual wave load case.  \n";
  const Case cases[] = {
      {{0, 0, 0}, 0, 0, "*** No Waves Defined **\n"},
      {{1, 0, 2}, 0, 0, more},
      {{1, 0, 2}, 40, 0, "   Load Case Number                :       40\n"},
      // A load case without wave records is no wave load case.
      {{1, 0, 2}, 20, 0, "   Load Case Number                :       20\n"},
      {{1, 0, 0}, 0, 50,
       "   Buoyancy is added to a nonexisting load case no\n"
       "   Load Case Number                :       50\n"},
  };
  for (const Case& c : cases) {
    fresh();
    wave_cases(c.counts);
    w.put("iWavMxLC", c.chosen);
    w.put("LCBUOY", c.lcbuoy);
    int ierr = 0;
    const std::string out = search(ierr);
    EXPECT_EQ(ierr, -1);
    EXPECT_EQ(out, "\n*** ERROR IN WAVMAX ***\n" + c.lines);
    // Failed before the first instant: gravity set, nothing written.
    EXPECT_EQ(w.get_real("GravAcc"), -9.81);
  }
}

TEST_F(WaveSearch, ARefusedStepStopsBeforeAnyBooking) {
  wave_cases({1, 0, 0});
  w.put_real("WAVMXDT", 0.0);
  int ierr = 0;
  const std::string out = search(ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(out.find("\n*** ERROR IN WAVMAX ***\n   Time step of the search         :"), 0u)
      << out;
  EXPECT_EQ(optional_real_array(w.iw(), w.rw(), "WAVMX"), nullptr);
}

TEST_F(WaveSearch, WindAndIceSearchesStopWhenTheirLoadRoutinesFail) {
  // One wind load case and one ice load case without records: their load
  // routines refuse them and the searches stop.
  w.book<std::int32_t>("MPMPWILO", {1, 1, 2, 2});
  w.book<std::int32_t>("MPMPICLO", {1, 2, 2, 2});
  w.put_real("WinMXDT", 1.0);
  w.put_real("WinMXET", 3.0);
  w.put("iWinMax", 1);
  w.put_real("dTIceMax", 1.0);
  w.put_real("ETIceMax", 3.0);
  w.put("IceMax", 1);
  int ierr = 0;
  WindMax00(w.iw(), w.rw(), 3, kSearchLpu, ierr);
  std::string out = printed();
  EXPECT_LT(ierr, 0);
  EXPECT_NE(out.find("*** ERROR IN Load_Wind ***\n"), std::string::npos) << out;
  EXPECT_NE(out.find("\n*** ERROR IN WindMax00 ***\n"), std::string::npos);
  ierr = 0;
  IceMax00(w.iw(), w.rw(), 3, kSearchLpu, ierr);
  out = printed();
  EXPECT_LT(ierr, 0);
  EXPECT_NE(out.find("*** ERROR IN Load_Ice  ***\n"), std::string::npos) << out;
  // Two ice load cases: refused with the ice lines.
  ints_into("MPMPICLO", {1, 2, 3, 3});
  ierr = 0;
  IceMax00(w.iw(), w.rw(), 3, kSearchLpu, ierr);
  EXPECT_EQ(printed(),
            "\n*** ERROR IN IceMax00 ***\n"
            "*** More than one Ice load case defined. \n"
            "*** Define the Active Ice load case only.\n");
}

TEST(WaveSearchExtras, ExtraLoadCasesWithoutHistoryGetFactorOne) {
  // Pairs (load case, history): 3 and 5 have histories.
  const std::int32_t pairs[] = {3, 1, 5, 2};
  const std::int32_t extra[] = {5, 7, 9};
  std::int32_t cases[5] = {3, 0, 0, 0, 0};
  double factors[5] = {0.5, 0, 0, 0, 0};
  int count = 1;
  WavMax_AddLVec(count, cases, factors, 2, pairs, 3, extra);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(cases[1], 7);
  EXPECT_EQ(cases[2], 9);
  EXPECT_EQ(factors[1], 1.0);
  EXPECT_EQ(factors[2], 1.0);
  EXPECT_EQ(factors[0], 0.5);
}

TEST(WaveSearchExtras, BaseShearOfMemberAndNodeLoads) {
  // A vertical member from the sea floor (z -30) to z 0 with 2 N/m in X at
  // both ends, and a node load of 10 N in Y at its top.
  // Hand calculation: member force 60 N in X at height -15, 15 above the
  // floor: My 900; node force 10 N in Y 30 above the floor: Mx 300.
  // Shear sqrt(60^2 + 10^2), moment sqrt(900^2 + 300^2), direction
  // atan(10 / 60) = 9.46 degrees -> 9.
  const std::int32_t mnpc[] = {1, 2};
  const std::int32_t mpmnpc[] = {1, 3};
  const std::int32_t melecc[] = {0, 0};
  const double tcoord[] = {0, 0, -30, 0, 0, 0};
  const double ecc[9] = {};
  const double E[] = {2, 0, 0, 2, 0, 0};
  const double R[] = {0, 0, 0, 0, 0, 0, 0, 10, 0, 0, 0, 0};
  double shear = 0, moment = 0, dir = -1;
  int ierr = 0;
  WavMax_BShear(1, 2, R, E, mnpc, mpmnpc, melecc, tcoord, -30.0, shear, moment, dir, ecc, 0,
                ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_NEAR(shear, std::sqrt(60.0 * 60.0 + 100.0), 1e-9);
  EXPECT_NEAR(moment, std::sqrt(900.0 * 900.0 + 300.0 * 300.0), 1e-9);
  EXPECT_EQ(dir, 9.0);
}

TEST_F(WaveSearch, ExtraLoadCasesAddedWithTheirStoredLoads) {
  // Node 1 at z -30, node 2 at z 0, one member between them. Load case 2
  // (external 20) is an extra load case: 10 N in X at node 2 and 1 N/m in
  // Y along the member. The working slot holds 5 N in X at node 2.
  w.book<std::int32_t>("MNPC", {1, 2});
  w.book<std::int32_t>("MPMNPC", {1, 3});
  w.book<std::int32_t>("MELECC", {0, 0});
  w.book<double>("TCOORD", {0, 0, -30, 0, 0, 0});
  w.book<double>("ECC", std::vector<double>(9, 0.0));
  w.book<std::int32_t>("MXWAMXLO", {20, 0, 0});
  w.put("nXWaMxLo", 1);
  w.put_real("Z_botm", -30.0);
  double* R = w.reals("CLOADI");
  double* E = w.reals("DLOADI");
  R[6] = 5.0;
  R[2 * 12 + 6] = 10.0;
  E[2 * 6 + 1] = 1.0, E[2 * 6 + 4] = 1.0;
  R[1 * 12 + 6] = 1000.0;  // load case 1 is no extra load case
  int ierr = 0;
  WavMax_XLoad(w.iw(), w.rw(), 1.0, R, E, kSearchLpu, ierr);
  EXPECT_EQ(ierr, 0) << printed();
  EXPECT_EQ(R[6], 15.0);
  EXPECT_EQ(E[1], 1.0);
  EXPECT_EQ(E[4], 1.0);
  // Stored parameters keep about six digits.
  // Hand calculation: Fx 15 at 30 above the floor, Fy 30 at 15 above it:
  // shear sqrt(15^2 + 30^2), moment sqrt(450^2 + 450^2), direction
  // atan(30 / 15) = 63.4 -> 63.
  EXPECT_NEAR(w.get_real("BSHEAR"), std::sqrt(15.0 * 15.0 + 30.0 * 30.0), 1e-4);
  EXPECT_NEAR(w.get_real("OVTMOM"), 450.0 * std::sqrt(2.0), 1e-3);
  EXPECT_EQ(w.get_real("DIRBSH"), 63.0);
  EXPECT_EQ(optional_real_array(w.iw(), w.rw(), "TSCRA"), nullptr);

  // An extra load case that no load case has.
  w.ints("MXWAMXLO")[0] = 99;
  ierr = 0;
  WavMax_XLoad(w.iw(), w.rw(), 1.0, R, E, kSearchLpu, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(),
            "*** ERROR IN WavMax_XLoad ***\n"
            "   Load Case Number                :       99\n");
}

TEST_F(WaveSearch, BuoyancyScaledAndAddedToItsLoadCase) {
  w.put_real("WAVSCAL", 2.0);
  w.put_real("BUOYFORT", 1234.5);
  w.put("LCBUOY", 30);
  double* R = w.reals("CLOADI");
  double* E = w.reals("DLOADI");
  R[2] = 5.0, R[8] = 1.0;  // the working slot
  E[2] = -1.0;
  R[3 * 12 + 2] = 100.0;  // load case 3 already carries a load
  int ierr = 0;
  NewBuoy00(w.iw(), w.rw(), R, E, 3, kSearchLpu, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(), "  Total Buoyancy Force:   1.234E+03 is added to loadcase no:      30\n");
  EXPECT_EQ(R[2], 10.0);
  EXPECT_EQ(R[3 * 12 + 2], 110.0);
  EXPECT_EQ(R[3 * 12 + 8], 2.0);
  EXPECT_EQ(E[3 * 6 + 2], -2.0);
  EXPECT_EQ(R[1 * 12 + 2], 0.0);  // other load cases untouched

  w.put("LCBUOY", 31);
  ierr = 0;
  NewBuoy00(w.iw(), w.rw(), R, E, 3, kSearchLpu, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(),
            "\n*** ERROR IN NewBuoy00 ***\n"
            "   Buoyancy is added to a nonexisting load case no\n"
            "   Load Case Number                :       31\n");
}

}  // namespace
}  // namespace zanto
