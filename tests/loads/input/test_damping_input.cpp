// Spring and element damping input on four elements: 11 a spring of
// material type 3, 12 a beam of material type 5, 13 a beam of material type
// 2 (a curve: parameter 8 its point count, then the points), 14 of type 20.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "loads/input/damping_input.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

class DampingInput : public SizingDeck {
 protected:
  static constexpr int kMx = 25, kThst = 15, kMapr = 12;
  const std::vector<std::int32_t> melex{11, 12, 13, 14}, melmat{1, 2, 3, 1},
      meltyp{18, 15, 15, 20}, matyp{3, 5, 2}, mexmat{1, 2, 3}, mexhst{4, 6};
  std::vector<double> tmapa = std::vector<double>(3 * kMapr, 0.0);
  std::vector<double> timhst = std::vector<double>(2 * kThst, 0.0);
  std::vector<double> ctrldata{3, 0, 2, 0};  // control 1 of type 3, control 2 of type 2
  std::vector<double> sprdmp, dampdep, dampdata;
  std::vector<std::int32_t> mpdmpdep, mexdamp, meldamp, scratch;

  DampingInput() {
    // Material 3: two curve points after parameter 8.
    tmapa[2 * kMapr + 7] = 2;
    for (int k = 0; k < 4; ++k) tmapa[2 * kMapr + 8 + k] = k + 1;
    // History 4: a table of 5 points; history 6 a harmonic.
    timhst[0] = 1;
    timhst[1] = 5;
    for (int k = 2; k < 12; ++k) timhst[k] = k;
    timhst[kThst] = 2;
    for (int k = 1; k < kThst; ++k) timhst[kThst + k] = 100 + k;
  }
  int run(const std::string& deck, int ndmpdata = 0, int ndampdep = 2) {
    read(deck);
    sprdmp.assign(4 * kMx, 0.0);
    dampdep.assign(40, -1.0);
    dampdata.assign(2 * 20, 0.0);
    mpdmpdep.assign(static_cast<std::size_t>(ndampdep) + 1, 0);
    mexdamp.assign(2, 0);
    meldamp.assign(4, -1);
    scratch.assign(4, 0);
    int ierr = 0;
    Pro_SprDmp(rwa(), first(), last(), 4, melex.data(), melmat.data(), meltyp.data(), kMx,
               matyp.data(), mexmat.data(), sprdmp.data(), mpdmpdep.data(), dampdep.data(),
               ndampdep, 3, tmapa.data(), kMapr, scratch.data(), kThst, mexhst.data(),
               timhst.data(), 2, 2, 2, ctrldata.data(), ndmpdata, 20, dampdata.data(),
               mexdamp.data(), meldamp.data(), 1, 40, kPrint, ierr);
    return ierr;
  }
  double word(int e, int w) const { return sprdmp[static_cast<std::size_t>((e - 1) * kMx + w - 1)]; }
};

TEST_F(DampingInput, SlotValueWithoutElementsDampsTheQualifyingElements) {
  ASSERT_EQ(run("SPRIDAMP 2 0.5\n"), 0);
  for (int e : {1, 2}) {
    EXPECT_EQ(word(e, 1), 1.0);
    EXPECT_EQ(word(e, 3), 0.5);
  }
  EXPECT_EQ(word(3, 1), 0.0);
  EXPECT_EQ(word(4, 1), 0.0);
  EXPECT_EQ(meldamp, (std::vector<std::int32_t>{1, 1, 0, 0}));
}

TEST_F(DampingInput, DataSetOverwritesABeamAndLeavesASpringToGround) {
  ASSERT_EQ(run("DAMPDATA 7 11 0.25 0.5\nSPRIDAMP 1 2.0 11\nELEMDAMP 7 1\n", 1), 0);
  EXPECT_EQ(mexdamp[0], 7);
  EXPECT_EQ(word(1, 1), 1.0);
  EXPECT_EQ(word(1, 2), 2.0);
  for (int e : {2, 3}) {
    EXPECT_EQ(word(e, 1), 11.0);
    EXPECT_EQ(word(e, 2), 0.25);
    EXPECT_EQ(word(e, 3), 0.5);
  }
  EXPECT_EQ(meldamp, (std::vector<std::int32_t>{1, 1, 1, 0}));
}

TEST_F(DampingInput, DependencyEntriesByType) {
  ASSERT_EQ(run("SPRIDAMP 1 2.0\nDAMPDEP 1 4 1 1\nDAMPDEP 1 6 2 0\n"), 0);
  // A 5-point table: 12 data words; another history type: 15.
  EXPECT_EQ(mpdmpdep, (std::vector<std::int32_t>{1, 15, 32}));
  EXPECT_EQ(std::vector<double>(dampdep.begin(), dampdep.begin() + 4),
            (std::vector<double>{1, 0, 1, 5}));
  EXPECT_EQ(dampdep[14], 1.0);
  EXPECT_EQ(dampdep[15], 0.0);
  EXPECT_EQ(dampdep[16], 2.0);
  EXPECT_EQ(dampdep[30], 114.0);
  // Flag 1 without elements marks every damped element's slot; flag 0 none.
  EXPECT_EQ(word(1, 14), 1.0);
  EXPECT_EQ(word(2, 14), 1.0);
  EXPECT_EQ(word(1, 15), 0.0);
  start_up();
  ASSERT_EQ(run("SPRIDAMP 1 2.0 12\nDAMPDEP 2 3 3 1 12\nDAMPDEP 4 1 1 1 12\n"), 0);
  EXPECT_EQ(mpdmpdep, (std::vector<std::int32_t>{1, 8, 15}));
  EXPECT_EQ(std::vector<double>(dampdep.begin(), dampdep.begin() + 14),
            (std::vector<double>{2, 0, 2, 1, 2, 3, 4, 4, 1, 3, 0, 0, 0, 0}));
  EXPECT_EQ(word(2, 16), 1.0);
  EXPECT_EQ(word(2, 14), 2.0);
}

TEST_F(DampingInput, Refusals) {
  struct Case {
    std::string deck;
    int ndmpdata;
    std::string keyword, line;  // empty line: the routine line alone
  };
  const std::vector<Case> cases{
      {"DAMPDEP 2 1 1 0\n", 0, "DAMPDEP ", "   Wrong material type for Material ID   :          1"},
      {"DAMPDEP 4 0 1 0\n", 0, "DAMPDEP ", "   Illegal Control Reference             :          0"},
      {"DAMPDEP 4 3 1 0\n", 0, "DAMPDEP ", "   Illegal Control Reference             :          3"},
      {"DAMPDEP 4 2 1 0\n", 0, "DAMPDEP ", "   Illegal Control Type                  :          2"},
      {"DAMPDEP 5 2 1 0\n", 0, "DAMPDEP ", "   Illegal Depend Type for ID            :          2"},
      {"DAMPDEP 1 0 1 0\n", 0, "DAMPDEP ", "   Illegal external TimeHist ID          :          0"},
      {"DAMPDEP 1 5 1 0\n", 0, "DAMPDEP ", "   Nonexsisting TimeHist ID              :          5"},
      {"DAMPDEP 2 9 1 0\n", 0, "DAMPDEP ", "   Nonexsisting external Material ID     :          9"},
      {"DAMPDEP 1 4 7 0\n", 0, "DAMPDEP ", "   Illegal Slot Number                   :          7"},
      {"DAMPDEP 1 4 1 1 12\n", 0, "DAMPDEP ", "   SpriDamp is not defined for element   :         12"},
      {"DAMPDEP 1 4 1 1 15\n", 0, "DAMPDEP ", "   Illegal external element number       :         15"},
      {"SPRIDAMP 1 2.0 13\n", 0, "SPRIDAMP", "   Illegal element/material type for element:         13"},
      {"SPRIDAMP 1 2.0 19\n", 0, "SPRIDAMP", "   Nonexsisting external element number  :         19"},
      {"SPRIDAMP 1 2.0 11 11 11 11 11\n", 0, "SPRIDAMP", "   Too many elements specified           :          5"},
      {"DAMPDATA 7 11 0.25\n", 1, "DAMPDATA", "   Too few parameters given              :          3"},
      {"DAMPDATA 0 11 0.25 0.5\n", 1, "DAMPDATA", "   Illegal ID                            :          0"},
      {"DAMPDATA 7 11 0.25 0.5\nDAMPDATA 7 11 0.25 0.5\n", 2, "DAMPDATA",
       "   Doubly Defined ID                     :          7"},
      {"DAMPDATA 7 11 0.25 0.5\n", 2, "", ""},
      {"DAMPDATA 7 13 0.25 0.5\nELEMDAMP 7 1\n", 1, "ELEMDAMP", "   Illegal Damping Type                  :         13"},
      {"DAMPDATA 7 11 0.25 0.5\nELEMDAMP 8 4\n", 1, "ELEMDAMP", "   Nonexistent ID                        :          8"},
      {"DAMPDATA 7 11 0.25 0.5\nELEMDAMP 7 3 1\n", 1, "ELEMDAMP", "   Illegal ID List Type                  :          3"},
  };
  for (const Case& c : cases) {
    start_up();
    EXPECT_EQ(run(c.deck, c.ndmpdata), -1) << c.deck;
    const std::string out = print_file();
    EXPECT_NE(out.find("  *** ERROR IN Pro_SprDmp ***"), std::string::npos) << out;
    if (c.line.empty()) {
      EXPECT_EQ(out.find("Error during read"), std::string::npos) << out;
      continue;
    }
    EXPECT_NE(out.find("   Error during read of \"" + c.keyword + "\" input "), std::string::npos)
        << c.deck << out;
    EXPECT_NE(out.find(c.line), std::string::npos) << c.deck << out;
  }
}

}  // namespace
}  // namespace zanto
