// Spring force, spring control and spring displacement input on a model of
// four elements: 11 a spring of material type 3, 12 a spring of material
// type 2, 13 a beam of material type 5, 14 an element of type 20.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "control/turbine_record.h"
#include "loads/input/spring_load_input.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

class SpringLoadInput : public SizingDeck {
 protected:
  static constexpr int kMx = 25;
  const std::vector<std::int32_t> melex{11, 12, 13, 14}, melmat{1, 2, 3, 1},
      meltyp{18, 18, 15, 20}, matyp{3, 2, 5}, mexmat{1, 2, 3}, mexhst{7, 8}, mnpex{101, 102};
  std::vector<double> sprfrc = std::vector<double>(4 * kMx, 0.0);
  std::vector<double> ctrldata;

  int forces(const std::string& deck, int nsprforc, int ncontrol, int mxctrlpr = 3000) {
    read(deck);
    ctrldata.assign(static_cast<std::size_t>(mxctrlpr) * ncontrol, -1.0);
    int ierr = 0;
    Pro_SprFrc(rwa(), first(), last(), 4, melex.data(), melmat.data(), meltyp.data(), kMx,
               matyp.data(), mexmat.data(), sprfrc.data(), 2, mexhst.data(), 2, mnpex.data(),
               ncontrol, mxctrlpr, ctrldata.data(), nsprforc, nullptr, kPrint, ierr);
    return ierr;
  }
  double word(int e, int w) const { return sprfrc[static_cast<std::size_t>((e - 1) * kMx + w - 1)]; }
};

TEST_F(SpringLoadInput, ForceWithoutElementsGoesToEverySpringOrBeamOfTheMaterialTypes) {
  // History 7.9 is looked up as 7 (index 1).
  ASSERT_EQ(forces("SPRIFORC 2 5.0 7.9\n", 1, 0), 0);
  for (int e : {1, 3}) {
    EXPECT_EQ(word(e, 1), 1.0);
    EXPECT_EQ(word(e, 3), 5.0);
    EXPECT_EQ(word(e, 15), 1.0);
  }
  for (int e : {2, 4})
    for (int w = 1; w <= kMx; ++w) EXPECT_EQ(word(e, w), 0.0);
}

TEST_F(SpringLoadInput, LaterForceOfTheSameSlotWinsAndOtherTypesAreSkipped) {
  ASSERT_EQ(forces("SPRIFORC 1 5.0 7 11 14\nSPRIFORC 1 6.0 8 11\n", 2, 0), 0);
  EXPECT_EQ(word(1, 2), 6.0);
  EXPECT_EQ(word(1, 14), 2.0);
  EXPECT_EQ(word(4, 1), 0.0);
}

TEST_F(SpringLoadInput, RefusedForceRecords) {
  struct Case {
    std::string deck, line;
  };
  const std::vector<Case> cases{
      {"SPRIFORC 1 5.0 7 12\n", "   Illegal element/material type for element:         12"},
      {"SPRIFORC 1 5.0\n", "   Too few parameters given              :          2"},
      {"SPRIFORC 1 5.0 9 11\n", "   Nonexsisting History ID               :          9"},
      {"SPRIFORC 1 5.0 7 0\n", "   Illegal external element number       :          0"},
      {"SPRIFORC 1 5.0 7 15\n", "   Nonexsisting external element number  :         15"},
      {"SPRIFORC 7 5.0 7 11\n", "   Illegal Slot Number                   :          7"},
      {"SPRIFORC 1 5.0 7 11 11 11 11 11\n", "   Too many elements specified           :          5"},
  };
  for (const Case& c : cases) {
    start_up();
    EXPECT_EQ(forces(c.deck, 1, 0), -1) << c.deck;
    const std::string out = print_file();
    EXPECT_NE(out.find("  *** ERROR IN Pro_SprFrc ***"), std::string::npos) << c.deck;
    EXPECT_NE(out.find("   Error during read of \"SPRIFORC\" input "), std::string::npos) << c.deck;
    EXPECT_NE(out.find(c.line), std::string::npos) << c.deck << out;
  }
}

TEST_F(SpringLoadInput, DisplacementControlsStoreTheirColumns) {
  // Displacement type 1: 10 words; type 2: 12 words.
  ASSERT_EQ(forces("CONTROL 2 11 1 1 2 1 101 3 0.5 2\n"
                   "CONTROL 2 11 1 1 2 2 101 1 102 2 0.25 5\n",
                   0, 2, 12),
            0);
  EXPECT_EQ(std::vector<double>(ctrldata.begin(), ctrldata.begin() + 12),
            (std::vector<double>{2, 1, 1, 2, 1, 101, 3, 0.5, 1, 2, 0, 0}));
  EXPECT_EQ(std::vector<double>(ctrldata.begin() + 12, ctrldata.end()),
            (std::vector<double>{2, 1, 1, 2, 2, 101, 1, 102, 2, 0.25, 1, 5}));
  EXPECT_EQ(word(1, 1), 2.0);
  EXPECT_EQ(word(1, 15), 1.0);
  EXPECT_EQ(word(1, 18), 2.0);
}

TEST_F(SpringLoadInput, ControlColumnsLongerThanTheLongestLayout) {
  // A control column of 4000 words: the record's words, then zeros to the
  // column's end.
  ASSERT_EQ(forces("CONTROL 2 11 1 1 2 1 101 3 0.5 2\n", 0, 1, 4000), 0);
  ASSERT_EQ(ctrldata.size(), 4000u);
  EXPECT_EQ(std::vector<double>(ctrldata.begin(), ctrldata.begin() + 10),
            (std::vector<double>{2, 1, 1, 2, 1, 101, 3, 0.5, 1, 2}));
  EXPECT_EQ(ctrldata.back(), 0.0);
}

TEST_F(SpringLoadInput, TurbineSpringControlsUseTheControllerRecordLayout) {
  // Type 3: one listed pitch spring (11), nacelle node 101, generator and
  // torque element 11, stiffness 1, largest change 2, gear 3, damping 4,
  // time lag 5. The sections start where every turbine record has them, the
  // length is in entry 38 and the SWAP array's own length at its start.
  ASSERT_EQ(forces("CONTROL 3 1 11 0 101 11 11 1 2 3 4 5\n", 0, 1), 0);
  const auto d = [&](int n) { return ctrldata[static_cast<std::size_t>(n - 1)]; };
  EXPECT_EQ(d(1), 3.0);
  EXPECT_EQ((std::vector<double>{d(2), d(3), d(4), d(5), d(6)}),
            (std::vector<double>{11, 511, 639, 839, 1339}));
  EXPECT_EQ(d(38), 3000.0);
  EXPECT_EQ(d(1339), 1662.0);
  // Read back as the turbine routines read every record: through its own
  // section starts.
  const CtrRecord rec(ctrldata.data());
  EXPECT_EQ(rec.type(), 3);
  const auto m = [&](int i) { return rec.m(i); };
  EXPECT_EQ(m(0), 1.0);
  EXPECT_EQ(m(1), 11.0);
  EXPECT_EQ(m(8), 101.0);
  EXPECT_EQ(m(9), 11.0);
  EXPECT_EQ(m(15), 11.0);
  EXPECT_EQ((std::vector<double>{m(17), m(18), m(19), m(20), m(21)}),
            (std::vector<double>{1, 2, 3, 4, 5}));
  EXPECT_EQ(word(1, 1), 3.0);
  EXPECT_EQ(word(1, 17), 1.0);  // the control of the fourth component
}

TEST_F(SpringLoadInput, RefusedControlRecords) {
  struct Case {
    std::string deck;
    int mxctrlpr;
    std::string line;  // empty: the routine line alone
  };
  const std::vector<Case> cases{
      {"CONTROL 3 1 11 0 101 11 11 1 2 3 4 5\n", 2000, ""},
      {"CONTROL 5\n", 12, "   Illegal Control Type                  :          5"},
      {"CONTROL 2 11 2 1 2 1 101 3 0.5 2\n", 12, "   Illegal Control Algorithm             :          2"},
      {"CONTROL 2 11 1 2 2 1 101 3 0.5 2\n", 12,
       "   Illegal combination of inp/outp contr :               2              2"},
      {"CONTROL 2 11 1 1 2 3 101 3 0.5 2\n", 12, "   Illegal Displacement Type             :          3"},
      {"CONTROL 2 11 1 1 2 1 109 3 0.5 2\n", 12, "   Nonexsisting Node ID                  :        109"},
      {"CONTROL 2 13 1 1 2 1 101 3 0.5 2\n", 12, "   Illegal element/material type for element:         13"},
      {"CONTROL 2 11 1 1 2 1 101 3 0.5\n", 12, "   Too few parameters given              :          9"},
      {"CONTROL 2 11 1 1 2 1 101 3 0.5 9\n", 12, "   Illegal Slot Number                   :          9"},
  };
  for (const Case& c : cases) {
    start_up();
    EXPECT_EQ(forces(c.deck, 0, 1, c.mxctrlpr), -1) << c.deck;
    const std::string out = print_file();
    EXPECT_NE(out.find("  *** ERROR IN Pro_SprFrc ***"), std::string::npos) << c.deck;
    if (c.line.empty())
      EXPECT_EQ(out.find("Error during read"), std::string::npos) << out;
    else
      EXPECT_NE(out.find(c.line), std::string::npos) << c.deck << out;
  }
}

// A turbine control (type 4) reads the command file named at the prompt into
// its column; a file that cannot be opened refuses the record.
TEST_F(SpringLoadInput, TurbineControlsReadTheCommandFileNamedAtThePrompt) {
  const std::string good = (dir_ / "turbine.ctl").string();
  std::ofstream(good) << "BEGINCONTROL_GENERAL\n"
                         "ROUTINE ULSALS\n"
                         "OBJECT 1 Elem 11 Type PITCHENG Blad 1\n"
                         "OBJECT 2 Elem 11 Type GENERATOR\n"
                         "OBJECT 2 Elem 11 Measure TORQUE END 2\n"
                         "TURBINE NACELNO 101\n"
                         "ENDCONTROL_GENERAL\n";
  struct Case {
    std::string file;
    int status;
    std::string line;
  };
  const std::vector<Case> cases{{good, 0, ""},
                                {(dir_ / "missing.ctl").string(), -1,
                                 "*** ERROR in Cmd_Read60 ***"}};
  for (const Case& c : cases) {
    start_up();
    std::istringstream answer(c.file + "\n");
    set_terminal_streams(&answer, &terminal_);
    EXPECT_EQ(forces("CONTROL 4\n", 0, 1), c.status) << c.file;
    set_terminal_streams(nullptr, &terminal_);
    EXPECT_NE(terminal().find("Give Control Commands File        :  "), std::string::npos);
    if (c.status == 0) {
      EXPECT_EQ(ctrldata[0], 4.0);
      const int s1 = static_cast<int>(ctrldata[1]);
      EXPECT_EQ(ctrldata[s1 - 1 + 22], 2.0) << "routine";
      EXPECT_EQ(ctrldata[s1 - 1 + 1], 11.0) << "pitch element of blade 1";
      EXPECT_EQ(ctrldata[s1 - 1 + 8], 101.0) << "nacelle node";
    } else {
      EXPECT_NE(print_file().find(c.line), std::string::npos);
    }
  }
}

TEST_F(SpringLoadInput, ControlCountMustMatch) {
  EXPECT_EQ(forces("CONTROL 2 11 1 1 2 1 101 3 0.5 2\n", 0, 2, 12), -1);
}

class SpringDispInput : public SizingDeck {
 protected:
  const std::vector<std::int32_t> mexloa{1, 2}, melex{11, 12};
  std::vector<std::int32_t> mpmpspdi = std::vector<std::int32_t>(3), mpsprdis = std::vector<std::int32_t>(5);
  std::vector<double> sprdis = std::vector<double>(20, 0.0);
  int run(const std::string& deck) {
    read(deck);
    int ierr = 0;
    Pro_SpriDisp(rwa(), first(), last(), 2, mexloa.data(), mpmpspdi.data(), mpsprdis.data(),
                 sprdis.data(), 2, melex.data(), 4, 20, kPrint, ierr);
    return ierr;
  }
};

TEST_F(SpringDispInput, CodeDigitsGiveTheDofOrder) {
  ASSERT_EQ(run("SPRIDISP 2 12 21 0.5 0.25\nSPRIDISP 2 11 3 1.5\n"), 0);
  EXPECT_EQ(mpmpspdi, (std::vector<std::int32_t>{1, 1, 3}));
  EXPECT_EQ(mpsprdis[0], 1);
  EXPECT_EQ(mpsprdis[1], 5);
  EXPECT_EQ(mpsprdis[2], 8);
  EXPECT_EQ(std::vector<double>(sprdis.begin(), sprdis.begin() + 7),
            (std::vector<double>{2, 110000000, 0.25, 0.5, 1, 1000000, 1.5}));
}

TEST_F(SpringDispInput, RefusedRecords) {
  struct Case {
    std::string deck;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases{
      {"SPRIDISP 1 12 1\n", {"   Too few parameters given      :          3"}},
      {"SPRIDISP 1 0 1 0.5\n", {"   Illegal Elem  ID number :          0"}},
      {"SPRIDISP 1 13 1 0.5\n", {"   Nonexisiting  Elem ID number :         13"}},
      {"SPRIDISP 1 12 11 0.5 0.5\n",
       {"   Illegal Constraint Dof Code     :         11",
        "   Load Case Number                :          1",
        "   Elem      Number                :         12"}},
      {"SPRIDISP 1 12 12 0.5\n", {"   Inconsitency betwwen Dof code and data specified "}},
  };
  for (const Case& c : cases) {
    start_up();
    EXPECT_EQ(run(c.deck), -1) << c.deck;
    const std::string out = print_file();
    EXPECT_NE(out.find("   Error during read of *SPRIDISP*  input: "), std::string::npos) << out;
    for (const std::string& l : c.lines) EXPECT_NE(out.find(l), std::string::npos) << c.deck << out;
  }
}

}  // namespace
}  // namespace zanto
