// Combined load cases: COMBLOAD records replace the basic load cases by
// linear combinations of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "data/named_array_register.h"
#include "loads/input/combined_load_cases.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

// Two nodes, two elements, three basic load cases 10, 20, 30: case k puts k
// on the first component of node 1; case 10 a line load on element 1, case
// 20 a surface load on element 2, case 30 gravity.
class CombinedLoads : public SizingDeck {
 protected:
  static constexpr int kCases = 3, kNnp = 2, kNel = 2, kH = 1000;
  int nldcs = kCases;
  std::vector<std::int32_t> mexloa, mlotyp, mrec, mexc, mlotyc;
  std::vector<double> nodal, line, surface, gravity, trec, nodc, linec, surfc, gravc;

  void load_cases() {
    nldcs = kCases;
    mexloa = {10, 20, 30, 0};
    mlotyp.assign(kNel * kCases, 0);
    nodal.assign(6 * kNnp * kCases, 0.0);
    line.assign(6 * kNel * kCases, 0.0);
    surface.assign(6 * kNel * kCases, 0.0);
    gravity.assign(3 * kCases, 0.0);
    for (int k = 1; k <= kCases; ++k) node(k, 1, 1) = k;
    elem(line, 1, 1, 3) = -2.0;
    elem(surface, 2, 2, 1) = 5.0;
    gravity[2 * 3 + 2] = -9.81;
  }
  double& node(int lc, int n, int j) { return nodal[((lc - 1) * kNnp + n - 1) * 6 + j - 1]; }
  static double& elem(std::vector<double>& a, int lc, int e, int j) {
    return a[((lc - 1) * kNel + e - 1) * 6 + j - 1];
  }

  int run(const std::string& deck) {
    start_up();
    read(deck);
    mrec.assign(kH, 0);
    trec.assign(kH, 0.0);
    mexc.assign(kCases, 0);
    mlotyc.assign(kNel * kCases, 0);
    nodc.assign(nodal.size(), 0.0);
    linec.assign(line.size(), 0.0);
    surfc.assign(surface.size(), 0.0);
    gravc.assign(gravity.size(), 0.0);
    int ierr = 0;
    CMBLOA(rwa(), first(), last(), nldcs, mexloa.data(), mrec.data(), trec.data(), kH,
           nodal.data(), line.data(), surface.data(), gravity.data(), nodc.data(), linec.data(),
           surfc.data(), gravc.data(), mexc.data(), mlotyp.data(), mlotyc.data(), kNnp, kNel,
           kPrint, ierr);
    return ierr;
  }
};

TEST_F(CombinedLoads, RepeatedCaseIsSummedWithOneWarning) {
  load_cases();
  ASSERT_EQ(run("COMBLOAD 1 10 1.0 10 0.5\n"), 0) << print_file();
  EXPECT_EQ(nldcs, 1);
  EXPECT_EQ(mexloa[0], 1);
  EXPECT_DOUBLE_EQ(node(1, 1, 1), 1.5);
  EXPECT_DOUBLE_EQ(elem(line, 1, 1, 3), -3.0);
  EXPECT_EQ(terminal(), "  Warning !  Loadcase        10 specified more than once \n");
  // The old load cases 2 and 3 are gone.
  EXPECT_EQ(node(2, 1, 1), 0.0);
  EXPECT_EQ(gravity[8], 0.0);
}

TEST_F(CombinedLoads, CombinationsReplaceTheBasicCases) {
  load_cases();
  mlotyp[0] = 1;  // the line load of element 1 in case 10 is corotational
  ASSERT_EQ(run("COMBLOAD 100 20 1.0 30 -1.0\nCOMBLOAD 200 10 2.0 55 1.0\nCOMBLOAD 300 30 2.0 7\n"),
            0)
      << print_file();
  EXPECT_EQ(nldcs, 3);
  EXPECT_EQ(std::vector<std::int32_t>(mexloa.begin(), mexloa.begin() + 3),
            (std::vector<std::int32_t>{100, 200, 300}));
  EXPECT_DOUBLE_EQ(node(1, 1, 1), 2.0 - 3.0);
  EXPECT_DOUBLE_EQ(elem(surface, 1, 2, 1), 5.0);
  EXPECT_DOUBLE_EQ(gravity[2], 9.81);
  EXPECT_DOUBLE_EQ(node(2, 1, 1), 2.0);
  EXPECT_DOUBLE_EQ(elem(line, 2, 1, 3), -4.0);
  EXPECT_EQ(mlotyp[kNel * 1 + 0], 1);  // combination 200 keeps the corotational code
  // Four values: one pair and a trailing value.
  EXPECT_DOUBLE_EQ(gravity[2 * 3 + 2], -19.62);
  EXPECT_DOUBLE_EQ(node(3, 1, 1), 6.0);
  EXPECT_EQ(terminal(), "  Warning !  Loadcase        55 does not exist\n");
}

TEST_F(CombinedLoads, PlacesPastTheCombinationsNameNoLoadCase) {
  // One combination of three basic cases: the places of the other two
  // would still name load cases 20 and 30, with no loads left in them.
  load_cases();
  mlotyp.assign(mlotyp.size(), 1);
  ASSERT_EQ(run("COMBLOAD 100 20 1.0\n"), 0) << print_file();
  EXPECT_EQ(nldcs, 1);
  EXPECT_EQ(mexloa, (std::vector<std::int32_t>{100, 0, 0, 0}));
  for (std::size_t i = kNel; i < mlotyp.size(); ++i) EXPECT_EQ(mlotyp[i], 0) << i;
}

TEST_F(CombinedLoads, UnknownCasesGiveAnEmptyCombination) {
  load_cases();
  ASSERT_EQ(run("COMBLOAD 7 99 1.0 98 2.0\n"), 0);
  EXPECT_EQ(nldcs, 1);
  EXPECT_EQ(mexloa[0], 7);
  EXPECT_TRUE(std::all_of(nodal.begin(), nodal.end(), [](double v) { return v == 0.0; }));
  EXPECT_EQ(terminal(),
            "  Warning !  Loadcase        99 does not exist\n"
            "  Warning !  Loadcase        98 does not exist\n");
}

TEST_F(CombinedLoads, RefusedRecords) {
  struct Case {
    std::string deck;
    std::string lines;
  };
  const std::string head = "\n  *** ERROR IN CMBLOA ***\n   Error during read of *COMBLOAD*  input: \n";
  const Case cases[] = {
      {"COMBLOAD 1 10\n", head + "   Too few parameters given      :          2\n" + deck_line(1)},
      {"COMBLOAD 0 10 1.0\n", head + "   Illegal Loadcase ID number :          0\n" + deck_line(1)},
      {"COMBLOAD 3 10 1.0 -4 1.0\n", head + "   Illegal Loadcase ID number :         -4\n" + deck_line(1)},
      {"COMBLOAD 1 10 1.0\nCOMBLOAD 2 10 1.0\nCOMBLOAD 3 10 1.0\nCOMBLOAD 4 10 1.0\n",
       "\n  *** ERROR IN CMBLOA ***\n   Error during read of *COMBLOAD*  input:    \n"
       "   Number of Combinations Exceeds maximum  \n"
       "   Max Comb is Number of loadcases :          3\n" +
           deck_line(4)},
  };
  for (const Case& c : cases) {
    load_cases();
    EXPECT_EQ(run(c.deck), -1) << c.deck;
    EXPECT_EQ(print_file(), c.lines) << c.deck;
  }
}

TEST_F(CombinedLoads, DifferentLoadTypesOnOneElementCannotBeCombined) {
  load_cases();
  elem(line, 2, 1, 2) = 1.0;  // case 20 loads element 1 too, corotationally
  mlotyp[kNel * 1 + 0] = 1;
  EXPECT_EQ(run("COMBLOAD 5 10 1.0 20 1.0\n"), -1);
  EXPECT_EQ(print_file(),
            "\n  *** ERROR IN CMBLO2 ***\n   Error during merging loads\n"
            "   Different load types. Check Load Case :         20\n"
            "                          and  Load Case :         10\n" +
                deck_line(1));
  // A case that loads only another element with another code is fine.
  load_cases();
  mlotyp[kNel * 1 + 1] = 2;
  EXPECT_EQ(run("COMBLOAD 5 10 1.0 20 1.0\n"), 0);
  EXPECT_EQ(mlotyp[1], 2);
}

TEST_F(CombinedLoads, InputFormInTheWorkArray) {
  load_cases();
  start_up();
  read("COMBLOAD 4 30 0.5 20 1.0\n");
  // The records stay readable in a copy while the arrays are booked.
  const std::vector<double> records(mem_);
  std::int32_t pos = 0, err = 0;
  const auto book = [&](const char* name, const auto& values, const char* type) {
    ARBOOK(iwa(), name, pos, static_cast<std::int32_t>(values.size()), "SKIP", type, 0, err);
    ASSERT_EQ(err, 0) << name;
    for (std::size_t k = 0; k < values.size(); ++k) {
      if constexpr (std::is_same_v<std::decay_t<decltype(values[0])>, double>)
        rwa()[pos - 1 + static_cast<std::ptrdiff_t>(k)] = values[k];
      else
        iwa()[pos - 1 + static_cast<std::ptrdiff_t>(k)] = values[k];
    }
  };
  book("CONLOA", nodal, "RE");
  book("DISLOA", line, "RE");
  book("SURLOA", surface, "RE");
  book("VOLMLO", gravity, "RE");
  book("MEXLOA", mexloa, "IN");
  book("MLOTYP", mlotyp, "IN");
  int ierr = 0;
  Pro_CombLoad(records.data(), first(), last(), iwa(), rwa(), nldcs, kNel, kNnp, 1, kPrint, ierr);
  ASSERT_EQ(ierr, 0) << print_file();
  EXPECT_EQ(nldcs, 1);
  const auto real_at = [&](const char* name, int k) {
    return rwa()[ARGTIP(iwa(), name, 0, err) - 1 + k - 1];
  };
  EXPECT_DOUBLE_EQ(real_at("CONLOA", 1), 1.5 + 2.0);
  EXPECT_DOUBLE_EQ(real_at("VOLMLO", 3), -4.905);
  EXPECT_DOUBLE_EQ(real_at("SURLOA", 7), 5.0);
  EXPECT_EQ(iwa()[ARGTIP(iwa(), "MEXLOA", 0, err) - 1], 4);
  EXPECT_EQ(ArStat(iwa(), "MSCRA", 0, err), 2);
  EXPECT_EQ(ArStat(iwa(), "TSCRA", 0, err), 2);
}

}  // namespace
}  // namespace zanto
