// Element-load input: temperatures, pressures, corotational flags and beam
// impacts per internal load case.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/views.h"
#include "loads/input/element_load_input.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

// Elements 1..3 (external 11, 12, 13): two beams and a shell (type 24);
// element 1 has a pipe section, element 2 a box. Two load cases, MXTPEL 4.
class ElementLoads : public SizingDeck {
 protected:
  static constexpr int kCases = 2, kNel = 3, kTp = 4;
  const std::int32_t melex[kNel] = {11, 12, 13};
  const std::int32_t meltyp[kNel] = {15, 15, 24};
  const std::int32_t melgeo[kNel] = {1, 2, 2};
  const std::int32_t melmat[kNel] = {1, 1, 1};
  const std::int32_t mgetyp[2] = {1, 3};
  const std::int32_t mexgeo[2] = {1, 2};
  const std::int32_t mexmat[1] = {1};
  const std::int32_t mexshp[1] = {77};
  std::vector<std::int32_t> mexloa, mimpct, mlotyp;
  std::vector<double> tempi, pressi, timpct, pfpang;

  int run(const std::string& deck, std::vector<std::int32_t> cases = {0, 0}) {
    start_up();
    read(deck);
    mexloa = cases;
    tempi.assign(kCases * kNel * kTp, 0.0);
    pressi.assign(kCases * kNel, 0.0);
    mlotyp.assign(kCases * kNel, 0);
    mimpct.assign(3 * kCases, 0);
    timpct.assign(7 * kCases, 0.0);
    pfpang.assign(kNel, 0.0);
    int ierr = 0;
    ZANLOA(kCases, first(), last(), rwa(), melex, meltyp, melgeo, melmat, kNel, kTp, mgetyp,
           mexgeo, 2, mexmat, 1, mexshp, 1, mexloa.data(), tempi.data(), pressi.data(),
           mimpct.data(), timpct.data(), mlotyp.data(), pfpang.data(), kPrint, ierr);
    return ierr;
  }
  std::vector<double> temps(int k, int e) {
    auto b = tempi.begin() + ((k - 1) * kNel + (e - 1)) * kTp;
    return std::vector<double>(b, b + kTp);
  }
};

TEST_F(ElementLoads, TemperaturesAddUnlessReplaced) {
  ASSERT_EQ(run("BELTEMP 5 12 1 2 3\nBELTEMP 5 12 10 20 30 0.7 40\n"), 0) << print_file();
  EXPECT_EQ(mexloa, (std::vector<std::int32_t>{5, 0}));
  EXPECT_EQ(temps(1, 2), (std::vector<double>{11, 22, 33, 40}));
  EXPECT_DOUBLE_EQ(pfpang[1], 0.7);

  ASSERT_EQ(run("BELTEMP 5 12 1 2 3\nNOADDLOA\nBELTEMP 5 12 10\n"), 0);
  EXPECT_EQ(temps(1, 2), (std::vector<double>{10, 0, 0, 0}));

  ASSERT_EQ(run("BELTEMP 5 99 1 2 3\n"), 0);
  const std::string warning = "   Skipping BELTEMP for nonexistent Element  :        99\n";
  EXPECT_EQ(print_file(), warning);
  EXPECT_EQ(terminal(), warning);
}

TEST_F(ElementLoads, PressuresLoadBeamsOnly) {
  ASSERT_EQ(run("BELPRESS 4 2.0\nBELPRESS 4 1.0 11 13\nBELPRESS 6 3.0 12\n", {6, 0}), 0);
  EXPECT_EQ(mexloa, (std::vector<std::int32_t>{6, 4}));
  EXPECT_EQ(pressi, (std::vector<double>{0.0, 3.0, 0.0, 3.0, 2.0, 0.0}));
}

TEST_F(ElementLoads, CorotationalFlags) {
  ASSERT_EQ(run("BELPRESS 4 2.0\nBELPRESS 6 2.0\nCOROLOAD 6 13\nCOROLOAD 4\n"), 0);
  EXPECT_EQ(mlotyp, (std::vector<std::int32_t>{1, 1, 1, 0, 0, 1}));
  ASSERT_EQ(run("BELPRESS 4 2.0\nCOROLOAD\nCOROLOAD 9\n"), 0);
  EXPECT_EQ(mlotyp, (std::vector<std::int32_t>(6, 1)));
}

TEST_F(ElementLoads, ImpactIsStoredForItsLoadCase) {
  ASSERT_EQ(run("BIMPACT 3 11 2 5.0e6 0.5 1 0 0 77\n"), 0) << print_file();
  EXPECT_EQ(mexloa, (std::vector<std::int32_t>{3, 0}));
  EXPECT_EQ((std::vector<std::int32_t>(mimpct.begin(), mimpct.begin() + 3)),
            (std::vector<std::int32_t>{1, 2, 1}));
  EXPECT_EQ((std::vector<double>(timpct.begin(), timpct.begin() + 7)),
            (std::vector<double>{0, 0.5, 0, 5.0e6, 1, 0, 0}));
}

TEST_F(ElementLoads, RefusedInputPrintsItsLines) {
  struct Case {
    const char* deck;
    std::vector<std::int32_t> cases;
    int ierr;
    std::string text;  // a line the print file must hold
  };
  const Case cases[] = {
      {"BIMPACT 3 -1 1 1 1 1 0 0 0\n", {0, 0}, -111,
       " Negative element numbers are not allowed : IMPELX = "},
      {"BIMPACT 3 11 3 1 1 1 0 0 0\n", {0, 0}, -111,
       " Impact specified at illegal position : IPOS = "},
      {"BIMPACT 3 11 1 -1 1 1 0 0 0\n", {0, 0}, -112,
       " Negative impact energy is illegal : ENERGY = "},
      {"BIMPACT 3 11 1 1 -1 1 0 0 0\n", {0, 0}, -112,
       " Negative extension of impact load is illegal : EXTENT = "},
      {"BIMPACT 3 11 1 1 1 1 0 0 -1\n", {0, 0}, -111,
       " Negative load-indentation no. is illegal  : ISHIP = "},
      {"BIMPACT 3 11 1 1 1 1 0 0 78\n", {0, 0}, -111,
       " Undefined ship load-indentation curve  : ISHIP = "},
      {"BIMPACT 3 14 1 1 1 1 0 0 0\n", {0, 0}, -111,
       " Specified element does not exist : IMPELX = "},
      {"BIMPACT 3 12 1 1 1 1 0 0 0\n", {0, 0}, -1, "   Available for Pipe cross section only"},
      {"BIMPACT 3 11 1 1 1 1 0 0 0\nBIMPACT 3 11 1 1 1 1 0 0 0\n", {0, 0}, -1,
       "   Impact loadcase already defined."},
      // No room for a new load case: refused before any column is read.
      {"BIMPACT 3 11 1 1 1 1 0 0 0\n", {1, 2}, -111,
       " Illegal load case number specified : IEXLOA = "},
      {"BIMPACT 0 11 1 1 1 1 0 0 0\n", {0, 0}, -111,
       " Illegal load case number specified : IEXLOA = "},
      {"BIMPACT 3 11 1 1\n", {0, 0}, -1, " * Error DURING READ OF *BIMPACT * INPUT        :"},
      {"BELPRESS 4\n", {0, 0}, -1, "   Too few parameters given for loadcase no. :         4"},
      {"BELPRESS 4 1.0 15\n", {0, 0}, -1, "   Total number of elements                  :         3"},
      {"BELPRESS 4 1.0\nBELPRESS 5 1.0\nBELPRESS 6 1.0\n", {0, 0}, -1,
       " * ERROR   IN ROUTINE ZANLOA - INCORRECT LOAD CASE NO. IN LOAD INPUT"},
      {"COROLOAD 4\n", {0, 0}, -1, "   Nonexistent Load Case ID                  :         4"},
      {"BELPRESS 4 1.0\nCOROLOAD 4 15\n", {0, 0}, -1, "   Nonexisting Element Number specified"},
      {"ELEMTEMP 4 2 10 20 30\n", {0, 0}, -1, "   Illegal Load Type for LC   :          4"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.deck, c.cases), c.ierr) << c.deck;
    EXPECT_NE(print_file().find(c.text), std::string::npos) << c.deck;
  }
}

}  // namespace
}  // namespace zanto
