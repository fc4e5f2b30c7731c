// Push-down and linear-mode input: fire-check options and burst data, the
// F2S right-hand sides, method, scale and weld-stress elements, and the
// refusals.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "loads/input/push_down_and_linear_mode_input.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;
using R = std::vector<double>;

// Load cases 4 and 7, history 3.
class PushDownInput : public SizingDeck {
 protected:
  R burstdat = R(4, -1.0);
  const I mexhst = {3};
  const I mexloa = {4, 7};

  int run(const std::string& deck, int ipushdwn = 1) {
    start_up();
    read(deck);
    set_param("iPushDwn", ipushdwn);
    set_param("NLDCS", 2);
    set_param("NTHIST", 1);
    burstdat.assign(4, -1.0);
    int ierr = 0;
    Pro_PushDown(rwa(), first(), last(), mstru(), burstdat.data(), mexhst.data(), mexloa.data(),
                 kPrint, ierr);
    return ierr;
  }
  double real(const char* name) { return param_real(mstru(), name, 0); }
};

TEST_F(PushDownInput, NothingIsReadWithoutAPushDownAnalysis) {
  ASSERT_EQ(run("PUSHDOWN 2 0.5\nPUSHDOWN 6 1.0 99 99\n", 0), 0);
  EXPECT_EQ(param("iFireChk"), 0);
  EXPECT_EQ(real("FireChkY"), 0.0);
  EXPECT_EQ(burstdat, R(4, -1.0));
  EXPECT_EQ(print_file(), "");
}

TEST_F(PushDownInput, OptionsSetTheFireCheck) {
  const struct Case {
    std::string deck;
    int ifirechk;
    double firetime, y, e, t;
  } cases[] = {
      {"PUSHDOWN 5 3600\n", -98765, 3600, 0.001, 0.001, 2000},
      {"PUSHDOWN -5 3600\n", -98765, -3600, 0.001, 0.001, 2000},
      {"PUSHDOWN 1 4\nPUSHDOWN 2 0.2\nPUSHDOWN 3 0.3\nPUSHDOWN 4 900\n", 4, 0, 0.2, 0.3, 900},
      {"PUSHDOWN 1 7\nPUSHDOWN -1\n", -7, 0, 0.001, 0.001, 2000},
      {"PUSHDOWN -1 4\nPUSHDOWN 9 1\n", -4, 0, 0.001, 0.001, 2000},  // option 9 ignored
  };
  for (const Case& c : cases) {
    ASSERT_EQ(run(c.deck), 0) << c.deck << print_file();
    EXPECT_EQ(param("iFireChk"), c.ifirechk) << c.deck;
    EXPECT_FLOAT_EQ(real("FireTime"), static_cast<float>(c.firetime)) << c.deck;
    EXPECT_FLOAT_EQ(real("FireChkY"), static_cast<float>(c.y)) << c.deck;
    EXPECT_FLOAT_EQ(real("FireChkE"), static_cast<float>(c.e)) << c.deck;
    EXPECT_FLOAT_EQ(real("FireChkT"), static_cast<float>(c.t)) << c.deck;
    EXPECT_EQ(param("iBurstCh"), 0) << c.deck;
  }
}

TEST_F(PushDownInput, BurstDataByHistoryAndLoadCase) {
  ASSERT_EQ(run("PUSHDOWN 1 4\nPUSHDOWN 6 2.5 3 7\n"), 0) << print_file();
  EXPECT_EQ(burstdat, (R{2.5, 1, 2, 0}));
  EXPECT_EQ(param("iBurstCh"), 1);
}

TEST_F(PushDownInput, RefusedReadings) {
  const std::string head =
      "\n  *** ERROR IN Pro_PushDown ***\n\n\n   Error during read of *PUSHDOWN*  input: \n";
  const struct Case {
    std::string deck, line;
    bool of_record = true;  // refused at its last record (whose line ends the report)
  } cases[] = {
      {"PUSHDOWN 2 0.5\nPUSHDOWN 3 0.5\nPUSHDOWN 4 800\n", "   Load Case is not defined.", false},
      {"PUSHDOWN 1 4\nPUSHDOWN 6 2.5 3\n", "   Too few parameters given      :          3"},
      {"PUSHDOWN 1 4\nPUSHDOWN 6 2.5 9 7\n", "   Illegal History  ID number :          9"},
      {"PUSHDOWN 1 4\nPUSHDOWN 6 2.5 0 7\n", "   Illegal History  ID number :          0"},
      {"PUSHDOWN 1 4\nPUSHDOWN 6 2.5 3 99\n", "   Load Case is not defined."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.deck), -1) << c.deck;
    EXPECT_EQ(print_file(), head + c.line + "\n" + (c.of_record ? deck_last_line(c.deck) : ""))
        << c.deck;
  }
}

// Elements 11 (shell, type 24), 12 (beam, 15), 13 (shell, 25).
class LinearModeInput : public SizingDeck {
 protected:
  static constexpr int kRecords = 6;
  const I melex = {11, 12, 13}, meltyp = {24, 15, 25};
  const I melgeo = {1, 1, 1}, mexgeo = {1}, melmat = {1, 1, 1}, mexmat = {1};
  I mpf2sdat, melweld, scratch;
  R f2sdata;

  int run(const std::string& deck, int nweldlin = 0) {
    start_up();
    read(deck);
    mpf2sdat.assign(kRecords + 1, -1);
    f2sdata.assign(40, -9.0);
    melweld.assign(3, 0);
    scratch.assign(3, 0);
    int ierr = 0;
    Pro_F2S(rwa(), first(), last(), kRecords, mpf2sdat.data(), f2sdata.data(), 3, melex.data(),
            mstru(), 1, 1, 0, melgeo.data(), mexgeo.data(), melmat.data(), meltyp.data(),
            mexmat.data(), nullptr, nullptr, nullptr, nullptr, std::span<std::int32_t>(scratch),
            melweld.data(), nweldlin, kPrint, ierr);
    return ierr;
  }
  double word(int w) const { return f2sdata[static_cast<std::size_t>(w - 1)]; }
};

TEST_F(LinearModeInput, RightHandSidesAndTheirCounts) {
  ASSERT_EQ(run("F2S 1 5 2\nF2S 2 1 12 123\nF2S 2 2 12 9.81\nF2S 2 1 13 4 2\n"), 0)
      << print_file();
  EXPECT_EQ(I(mpf2sdat.begin(), mpf2sdat.begin() + 5), (I{1, 2, 5, 8, 12}));
  const R want = {-1, 1, 2, 123, 2, 12, 9.81, 1, 3, 4, 2};
  for (int w = 1; w <= 11; ++w) EXPECT_EQ(word(w), want[static_cast<std::size_t>(w - 1)]) << w;
  EXPECT_EQ(param("iF2S_SW"), 1);
  EXPECT_EQ(param("iF2S_ID"), 5);
  EXPECT_EQ(param("nF2S_Att"), 2);
  // Code 123 adds 3, code 12 adds 2, code 4 adds 1.
  EXPECT_EQ(param("nRHside"), 6);
  EXPECT_EQ(param("nForRHS"), 4);
  EXPECT_EQ(param("nAccRHS"), 2);
  EXPECT_EQ(param("iF2SMeth"), 11);
  EXPECT_FLOAT_EQ(param_real(mstru(), "F2SStScl", 0), 1.12f);
  EXPECT_EQ(terminal(),
            " nF2Sdata        :            6\n"
            " nRHSide         :            6\n"
            " F2S  Method     :           11\n"
            " F2S  ScaleFact  :        1.120\n");
}

TEST_F(LinearModeInput, MethodScaleAngleAndWeldStresses) {
  ASSERT_EQ(run("F2S 3 12 1.3\nF2S 4 30\nF2S 5 21 1 11 12 13\nF2S 2 2 1\n"), 0) << print_file();
  EXPECT_EQ(param("iF2SMeth"), 12);
  EXPECT_FLOAT_EQ(param_real(mstru(), "F2SStScl", 0), 1.3f);
  EXPECT_EQ(param("iF2SAng"), 30);
  EXPECT_EQ(param("iF2S_Str"), 1);
  EXPECT_EQ(param("iF2S_SW"), 0);
  EXPECT_EQ(melweld, (I{1, 0, 1}));
  // Records of types 3 to 5 take no words: the type-2 data start at 1.
  EXPECT_EQ(I(mpf2sdat.begin(), mpf2sdat.begin() + 5), (I{1, 1, 1, 1, 4}));
  EXPECT_EQ(word(1), 2.0);
  EXPECT_EQ(word(3), 0.0);
  // Method 11 leaves the scale; weld lines given elsewhere leave MELWELD.
  ASSERT_EQ(run("F2S 3 11 1.3\nF2S 5 21 1 11\n", 2), 0) << print_file();
  EXPECT_FLOAT_EQ(param_real(mstru(), "F2SStScl", 0), 1.12f);
  EXPECT_EQ(melweld, (I{0, 0, 0}));
}

TEST_F(LinearModeInput, RefusedRecords) {
  const std::string routine = "\n  *** ERROR IN Pro_F2S ***\n";
  const std::string star = routine + "\n\n   Error during read of *F2S     *  input: \n";
  const std::string quote = routine + "\n\n   Error during read of \"F2S\" input \n";
  const struct Case {
    std::string deck, out;
  } cases[] = {
      {"F2S 2 1 12\n", star + "   Too few parameters given      :          3\n"},
      {"F2S 2 2\n", star + "   Too few parameters given      :          2\n"},
      {"F2S 3\n", star + "   Too few parameters given      :          1\n"},
      {"F2S 2 1 0 1\n", star + "   Illegal Elem  ID        :          0\n"},
      {"F2S 2 1 14 1\n", star + "   Nonexisiting  Elem ID        :         14\n"},
      {"F2S 2 3 1\n", quote + "   Illegal ID List Type                  :          3\n"},
      {"F2S 7 1\n", quote + "   Illegal ID List Type                  :          7\n"},
      {"F2S 2 1 12 1 3\n", routine},
      {"F2S 5 20\n", routine},
      {"F2S 4 0\nF2S 4 0\nF2S 4 0\nF2S 4 0\nF2S 4 0\nF2S 4 0\nF2S 4 0\n", routine},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.deck), -1) << c.deck;
    EXPECT_EQ(print_file(), c.out + deck_last_line(c.deck)) << c.deck;
    EXPECT_EQ(terminal(), "") << c.deck;
  }
}

}  // namespace
}  // namespace zanto
