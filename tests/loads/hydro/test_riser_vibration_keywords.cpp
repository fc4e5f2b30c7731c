// The riser vibration keywords: the VORPAKEY parameters with their defaults
// and the low-pass cut-off, the mode tables of VORPAMOD, the VORPADAT
// strakes and tensions, and the mode-shape signs written into the element
// blocks of a first wave record of the riser load type.
#include "loads/hydro/riser_vibration_keywords.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "data/named_parameters.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

// A vertical riser of three beams, nodes 1..4 at z = 0, 10, 20, 30, and a
// fourth element (a spring, type 2) from node 1 to node 4 that takes no sign.
// The first wave record is of type 5 with no components (W(8) = 0, so j = 9)
// and its element blocks at offset 25 (item j + 3), that is from item 33.
class RiserVibrationKeywords : public SizingDeck {
 protected:
  std::vector<double> tcoord = {0, 0, 0, 0, 0, 10, 0, 0, 20, 0, 0, 30};
  std::vector<std::int32_t> meltyp = {15, 15, 15, 2};
  std::vector<std::int32_t> mnpc = {1, 2, 2, 3, 3, 4, 1, 4}, mpmnpc = {1, 3, 5, 7, 9};
  std::vector<double> walopr = std::vector<double>(32 + 4 * 30, 0.0);

  void SetUp() override {
    SizingDeck::SetUp();
    walopr[0] = 5;
    walopr[9 + 3 - 1] = 25;
  }
  int run(const std::string& deck, int nel = 4) {
    start_up();
    read(deck);
    int ierr = 0;
    Pro_VorpaKey(rwa(), first(), last(), walopr.data(), tcoord.data(), nel, mnpc.data(),
                 mpmnpc.data(), meltyp.data(), mstru(), kPrint, ierr);
    return ierr;
  }
  // Sign words 17 and 27 of element e's block.
  double sign(int e, int end) { return walopr[32 + 30 * (e - 1) + (end == 1 ? 16 : 26)]; }
  double real(std::string_view name) {
    int st = 0;
    return GTTSTR(mstru(), name, 0, st);
  }
  int integer(std::string_view name) {
    int st = 0;
    return GTSTRU(mstru(), name, 0, st);
  }
};

TEST_F(RiserVibrationKeywords, WithoutVorpakeyTheOtherKeywordsStillApply) {
  ASSERT_EQ(run("VORPADAT 2 1\n"), 0) << print_file();
  // None of the VORPAKEY parameters, not even their defaults.
  EXPECT_EQ(real("VIVDRAG"), 0.0);
  EXPECT_EQ(real("VQZAODIL"), 0.0);
  EXPECT_EQ(integer("iStrake"), 1);
  // Mode number 0 and no tables: every beam end +1; the spring is left alone.
  for (int e = 1; e <= 3; ++e) {
    EXPECT_EQ(sign(e, 1), 1.0);
    EXPECT_EQ(sign(e, 2), 1.0);
  }
  EXPECT_EQ(sign(4, 1), 0.0);
}

TEST_F(RiserVibrationKeywords, ParametersDefaultsAndTheCutOffFrequency) {
  // a7 = VQZFLPER 5.0, a12 = iVqzFilt 2: VqzCutFq = 10/5.
  ASSERT_EQ(run("VORPAKEY 1 2 300 0.5 45 0.2 5.0 90 3 1.5 0.4 2\n"), 0) << print_file();
  EXPECT_EQ(real("VQZTENS"), 300.0);
  EXPECT_NEAR(real("VQZCUDIR"), 45.0, 1e-5);
  EXPECT_EQ(integer("iVqzDamp"), 3);
  EXPECT_EQ(real("VQZAODCF"), 1.5);
  EXPECT_NEAR(real("VQZAODIL"), 0.4, 1e-6);
  EXPECT_EQ(integer("iVqzFilt"), 2);
  EXPECT_EQ(real("VqzCutFq"), 2.0);
  EXPECT_EQ(real("VIVDRAG"), 1.0);  // defaults of a13 and a14
  EXPECT_EQ(real("VIVMODE"), 0.0);
  // No VORPADAT: no strakes, both tensions VQZTENS.
  EXPECT_EQ(integer("iStrake"), 0);
  EXPECT_EQ(real("VqzTens1"), 300.0);
  EXPECT_EQ(real("VqzTens2"), 300.0);

  // Two values: the defaults of a10, a11 stand. VORPADAT 1 sets the tensions.
  ASSERT_EQ(run("VORPAKEY 1 2\nVORPADAT 1 250 260\n"), 0) << print_file();
  EXPECT_EQ(real("VQZAODCF"), 1.0);
  EXPECT_NEAR(real("VQZAODIL"), 0.3, 1e-6);
  EXPECT_EQ(real("VqzTens1"), 250.0);
  EXPECT_EQ(real("VqzTens2"), 260.0);

  // A moving average switches the low-pass filter off.
  start_up();
  set_param("nMovAvg", 4);
  read("VORPAKEY 1 2 300 0.5 45 0.2 5.0 90 3 1.5 0.4 2\n");
  int ierr = 0;
  terminal();
  Pro_VorpaKey(rwa(), first(), last(), walopr.data(), tcoord.data(), 4, mnpc.data(), mpmnpc.data(),
               meltyp.data(), mstru(), kPrint, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(real("VqzCutFq"), 0.0);
  EXPECT_NE(terminal().find(" LowPass Filtering Switched Off \n"), std::string::npos);
}

TEST_F(RiserVibrationKeywords, ModeTwoSignsOverTheRiserLength) {
  // M = 1: lambda = 2 L = 60; sin(6.28319 d/60) > 0 for d = 10, 20, = 0 at the
  // top (+1), and at the lowest node (d = 30) sin(3.141595) is about -2.3e-6
  // because 6.28319 is a little above 2 pi: -1 there only.
  ASSERT_EQ(run("VORPAKEY 1 2 3 4 5 6 7 8 9 10 11 0 1.0 1.0\n"), 0) << print_file();
  EXPECT_EQ(sign(1, 1), -1.0);
  EXPECT_EQ(sign(1, 2), 1.0);
  EXPECT_EQ(sign(2, 1), 1.0);
  EXPECT_EQ(sign(3, 2), 1.0);
  // M = 3: lambda = 20; d = 10 gives sin(3.141595) < 0, d = 20 sin(6.28319) > 0.
  ASSERT_EQ(run("VORPAKEY 1 2 3 4 5 6 7 8 9 10 11 0 1.0 3.0\n"), 0) << print_file();
  EXPECT_EQ(sign(2, 2), -1.0);  // node 3, d = 10
  EXPECT_EQ(sign(2, 1), 1.0);   // node 2, d = 20
  // A negative mode number writes nothing.
  walopr.assign(walopr.size(), 0.0);
  SetUp();
  ASSERT_EQ(run("VORPAKEY 1 2 3 4 5 6 7 8 9 10 11 0 1.0 -1.0\n"), 0) << print_file();
  EXPECT_EQ(sign(1, 1), 0.0);
}

TEST_F(RiserVibrationKeywords, TabulatedModeSigns) {
  // Given top down (30, 1.0), (0, 4.0); kept bottom up. v = 4 - z/10: sin(4)
  // < 0 at z = 0, sin(3), sin(2), sin(1) > 0 above. The kind-2 table is only
  // echoed, after the kind-1 points.
  ASSERT_EQ(run("VORPAMOD 1 30 1.0 0 4.0\nVORPAMOD 2 5 0.5 1 0.25\n"), 0) << print_file();
  EXPECT_EQ(sign(1, 1), -1.0);
  EXPECT_EQ(sign(1, 2), 1.0);
  EXPECT_EQ(sign(3, 2), 1.0);
  EXPECT_EQ(terminal(),
            "   0.00000E+00   4.00000E+00\n   3.00000E+01   1.00000E+00\n"
            "   1.00000E+00   2.50000E-01\n   5.00000E+00   5.00000E-01\n");
  // A later table of the same kind replaces the earlier one; v <= 0 gives +1.
  ASSERT_EQ(run("VORPAMOD 1 30 1.0 0 4.0\nVORPAMOD 1 30 -1.0 0 -1.0\n"), 0) << print_file();
  EXPECT_EQ(sign(1, 1), 1.0);
}

TEST_F(RiserVibrationKeywords, FirstRecordOfAnotherTypeTakesNoSigns) {
  walopr[0] = 1;
  ASSERT_EQ(run("VORPAKEY 1 2 3 4 5 6 7 8 9 10 11 0 1.0 1.0\n"), 0) << print_file();
  for (double w : walopr) {
    if (w != 1.0 && w != 25.0) {
      EXPECT_EQ(w, 0.0);
    }
  }
}

TEST_F(RiserVibrationKeywords, Refusals) {
  struct Case {
    const char* deck;
    int nel;
    const char* lines;
  };
  const Case cases[] = {
      {"VORPAMOD 1 10 2\n", 4,
       "*** ERROR IN Pro_VorpaKey ***\n   Error during read of *VORPAMOD*  input: \n"
       "   Too few parameters given      :          3\n"},
      {"VORPAMOD 3 10 2 0 1\n", 4,
       "*** ERROR IN Pro_VorpaKey ***\n   Error during read of *VORPAMOD*  input: \n"
       "   Illegal mode table kind      :          3\n"},
      // No beam in the model: no riser ends.
      {"VORPAKEY 1\n", 0,
       "*** ERROR IN Loai05c ***\n*** ERROR IN Loai05b ***\n*** ERROR IN Pro_VorpaKey ***\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.deck, c.nel), -1) << c.deck;
    EXPECT_EQ(print_file(), c.lines) << c.deck;
  }
  // More than 999 pairs.
  std::string deck = "VORPAMOD 1";
  for (int p = 0; p < 1000; ++p) deck += (p % 5 == 0 ? "\n " : " ") + std::to_string(1000 - p) + " 1";
  EXPECT_EQ(run(deck + "\n"), -1);
  EXPECT_NE(print_file().find("   Number of points exceeds max of  :        999\n"), std::string::npos);
}

}  // namespace
}  // namespace zanto
