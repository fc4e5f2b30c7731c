// Further hydro- and aerodynamic commands: the wave spooling, the maximum
// wave and wind searches and the wave-kinematics corrections.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/named_parameters.h"
#include "loads/environment/hydro_aero_commands.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

class HydroAeroCommands : public SizingDeck {
 protected:
  const std::int32_t mexloa[3] = {10, 20, 30};
  std::vector<std::int32_t> list = std::vector<std::int32_t>(3, -1);
  int count = -1;
  double real(std::string_view name) {
    int st = 0;
    return GTTSTR(mstru(), name, 0, st);
  }
  int wave(const std::string& deck) {
    start_up();
    read(deck);
    int ierr = 0;
    Pro_MaxWave(rwa(), first(), last(), 3, count, list.data(), mstru(), mexloa, kPrint, ierr);
    return ierr;
  }
  int wind() {
    int ierr = 0;
    Pro_MaxWind(rwa(), first(), last(), 3, count, list.data(), mstru(), mexloa, kPrint, ierr);
    return ierr;
  }
};

TEST_F(HydroAeroCommands, SpoolWave) {
  start_up();
  read("SPOOLWAV 5.0 1 0.1 60.0 3\n");
  int st = 0;
  PTTSTR(mstru(), "ReacXCoo", 7.0, 0, st);
  PTTSTR(mstru(), "ReacYCoo", -2.0, 0, st);
  int ierr = 0;
  Pro_SpoolWav(rwa(), first(), last(), mstru(), kPrint, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_FLOAT_EQ(real("SpoBefor"), 5.0f);
  EXPECT_EQ(param("iSpoolCr"), 3);
  EXPECT_EQ(param("iDmpElev"), 0);
  EXPECT_FLOAT_EQ(real("XCoSpool"), 7.0f);
  EXPECT_FLOAT_EQ(real("YCoSpool"), -2.0f);
  start_up();
  read("SPOOLWAV 5.0 1 0.1 60.0 2\n");
  Pro_SpoolWav(rwa(), first(), last(), mstru(), kPrint, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_NE(print_file().find("*** ERROR IN Pro_SpoolWav ***\n"
                              "   Error during read of *SPOOLWAV*  input: \n"
                              "   Actual criterion not implemented:         2\n"),
            std::string::npos);
}

TEST_F(HydroAeroCommands, MaximumSearches) {
  ASSERT_EQ(wave("MAXWAVE 2 0.2 30 1 5 1\nMAXWAVE -1 20\nMAXWAVE -2 30 10\n"), 0)
      << print_file();
  EXPECT_EQ(param("IWAVMAX"), 2);
  EXPECT_FLOAT_EQ(real("WAVMXET"), 30.0f);
  EXPECT_EQ(param("iWavMxLC"), 20);
  EXPECT_EQ(param("NXWAMXLO"), 2);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(list[0], 30);
  EXPECT_EQ(list[1], 10);
  // A wind settings record of four values after the wave record of six:
  // iWrWLoa from the wind record, iWLForm back to 0; no WINMXSCL: 1.0.
  read("MAXWIND 1 0.5 20 3\n");
  ASSERT_EQ(wind(), 0) << print_file();
  EXPECT_EQ(param("iWrWLoa"), 3);
  EXPECT_EQ(param("iWLForm"), 0);
  EXPECT_FLOAT_EQ(real("WINSCAL"), 1.0f);
  EXPECT_FLOAT_EQ(real("WinMxEt"), 20.0f);
  // Option records only: the settings are left alone, the counts put.
  ASSERT_EQ(wave("MAXWAVE -1 10\n"), 0);
  EXPECT_EQ(param("NXWAMXLO"), 0);
  EXPECT_EQ(param("iWavMxLC"), 10);
  struct Case {
    const char* deck;
    const char* line;
  };
  const Case cases[] = {
      {"MAXWAVE -3 0.2\n", "   Illegal Option                :         -3"},
      {"MAXWAVE -2 40\n", "   Illegal Load Case No                  :         40"},
      {"MAXWAVE -2 10 20 30 10\n", "   Too many load cases given             :          4"},
      {"MAXWAVE -1\n", "   Too few parameters given      :          1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(wave(c.deck), -1) << c.deck;
    const std::string out = print_file();
    EXPECT_NE(out.find("*** ERROR IN Pro_MaxWave  ***\n"), std::string::npos);
    EXPECT_NE(out.find(std::string(c.line) + "\n"), std::string::npos) << out;
  }
  // A bare record, or one with value 1 = 0, stands for the defaults that
  // the control-parameter reader has put (IWAVMAX 1, time step 0.5, end 40):
  // they stay. A settings record of one value takes the reader's step 0.5.
  struct Defaults {
    const char* deck;
    int kind;
    double step;
  };
  const Defaults defaults[] = {
      {"MAXWAVE\n", 1, 0.5},
      {"MAXWAVE 0\n", 1, 0.5},
      {"MAXWAVE 0 0.2\n", 1, 0.5},
      {"MAXWAVE\nMAXWAVE -1 20\n", 1, 0.5},
      {"MAXWAVE 2\n", 2, 0.5},
      {"MAXWAVE 2 0.1\nMAXWAVE\n", 2, 0.1},
  };
  for (const Defaults& c : defaults) {
    start_up();
    set_param("IWAVMAX", 1);
    int st = 0;
    PTTSTR(mstru(), "WAVMXDT", 0.5, 0, st);
    PTTSTR(mstru(), "WAVMXET", 40.0, 0, st);
    read(c.deck);
    int ierr = 0;
    Pro_MaxWave(rwa(), first(), last(), 3, count, list.data(), mstru(), mexloa, kPrint, ierr);
    EXPECT_EQ(ierr, 0) << c.deck << print_file();
    EXPECT_EQ(param("IWAVMAX"), c.kind) << c.deck;
    EXPECT_FLOAT_EQ(real("WAVMXDT"), static_cast<float>(c.step)) << c.deck;
    EXPECT_FLOAT_EQ(real("WAVMXET"), 40.0f) << c.deck;
  }
  // The wind search has no such defaults: value 1 = 0 is an option it
  // refuses, a record of one value is too short.
  for (const char* deck : {"MAXWIND 0 0.2\n", "MAXWIND 1\n"}) {
    start_up();
    read(deck);
    EXPECT_EQ(wind(), -1) << deck;
    EXPECT_NE(print_file().find("*** ERROR IN Pro_MaxWind  ***\n"), std::string::npos) << deck;
  }
  // An extra load case that names no load case, for the wind search.
  start_up();
  read("MAXWIND -2 20 40\n");
  EXPECT_EQ(wind(), -1);
  EXPECT_NE(print_file().find("*** ERROR IN Pro_MaxWind  ***\n"
                              "   Error during read of \"MAXWIND \" input \n"
                              "   Illegal Load Case No                  :         40\n"),
            std::string::npos);
}

TEST_F(HydroAeroCommands, KinematicsCorrections) {
  start_up();
  // Curves 1 and 2, a combination 5 of curve 2 and curve 1 and an empty
  // position, an assignment of it to all elements.
  read("WKINCORR 1 1 5 0.8 15 1.0\n"
       "WKINCORR 1 2 5 1.0 15 1.2 25 1.4\n"
       "WKINCORR 2 5 2 0 1\n"
       "WKINCORR 3 5 4\n");
  HydroModelArrays m;
  m.nel = 2, m.mxhydp = 46;
  std::vector<std::int32_t> melex = {1, 2}, scratch(2), mp(5, 0);
  m.melex = melex.data();
  std::vector<double> tw(92, 0.0), tk(30, 0.0), tc(6 * 1 * 3, -1.0);
  // A regular wave of period 10 s.
  const double wave[9] = {1, 2.0, 10.0, 0, 0, 0, 50, 0, 0};
  int ierr = 0;
  Pro_WKinCorr(rwa(), first(), last(), m, tw.data(), scratch.data(), mp.data(), tk.data(), 3,
               tc.data(), 1, wave, kPrint, ierr);
  ASSERT_EQ(ierr, 0) << print_file();
  EXPECT_EQ(mp[0], 1);
  EXPECT_EQ(mp[3], 1 + 6 + 8 + 5);
  EXPECT_EQ(WKinCorr_Curve(2, mp.data(), tk.data(), 3), 2);
  EXPECT_EQ(WKinCorr_Comb(5, mp.data(), tk.data(), 3), 3);
  EXPECT_EQ(WKinCorr_Comb(1, mp.data(), tk.data(), 3), 0);
  EXPECT_EQ(tw[36], 3.0);
  EXPECT_EQ(tw[46 + 36], 3.0);
  // Record 3: position 1 curve 2 at T = 10 (1.1), position 2 empty,
  // position 3 curve 1 at 10 (0.9).
  EXPECT_NEAR(tc[12 + 0], 1.1, 1e-12);
  EXPECT_EQ(tc[12 + 1], 0.0);
  EXPECT_NEAR(tc[12 + 2], 0.9, 1e-12);
  EXPECT_EQ(tc[0], 0.0);  // curves get no column
  // The same curve twice, and a regular wave with nWavFreq 2.
  start_up();
  read("WKINCORR 1 1 5 0.8 15 1.0\nWKINCORR 1 1 5 0.8 15 1.0\n");
  Pro_WKinCorr(rwa(), first(), last(), m, tw.data(), scratch.data(), mp.data(), tk.data(), 2,
               tc.data(), 1, wave, kPrint, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_NE(print_file().find("   Nonexisiting  Curve ID       :          1\n"), std::string::npos);
  start_up();
  read("WKINCORR 1 1 5 0.8 15 1.0\n");
  ierr = 0;
  Pro_WKinCorr(rwa(), first(), last(), m, tw.data(), scratch.data(), mp.data(), tk.data(), 1,
               tc.data(), 2, wave, kPrint, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_NE(print_file().find("   nFreq                        :          1\n"), std::string::npos);
  // A curve of five values has less than two pairs; a negative curve ID in
  // a combination passes the input and fails the set-up.
  struct Case {
    const char* deck;
    int records;
    const char* lines;
  };
  const Case cases[] = {
      {"WKINCORR 1 1 5 0.8 15\n", 1,
       "*** ERROR IN Pro_WKinCorr ***\n"
       "   Error during read of *WKINCORR*  input: \n"
       "   Too few parameters given      :          5\n"},
      {"WKINCORR 1 1 5 0.8 15 1.0\nWKINCORR 2 5 -1\n", 2, "*** ERROR IN Pro_WKinCorr_03 ***\n"},
  };
  for (const Case& c : cases) {
    start_up();
    read(c.deck);
    ierr = 0;
    Pro_WKinCorr(rwa(), first(), last(), m, tw.data(), scratch.data(), mp.data(), tk.data(),
                 c.records, tc.data(), 1, wave, kPrint, ierr);
    EXPECT_EQ(ierr, -1) << c.deck;
    const std::string out = print_file();
    EXPECT_NE(out.find(c.lines), std::string::npos) << c.deck << out;
  }
}

}  // namespace
}  // namespace zanto
