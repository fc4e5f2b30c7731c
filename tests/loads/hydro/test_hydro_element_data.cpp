// Hydrodynamic element data of a small frame: the defaults of a model
// without hydrodynamic keywords, each keyword's effect, the finishing pass,
// the added mass and the vertical load profile.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/views.h"
#include "data/named_parameters.h"
#include "loads/environment/hydro_aero_commands.h"
#include "loads/environment/hydro_aero_input.h"
#include "loads/hydro/hydro_element_data.h"
#include "loads/waves/grid_axis_location.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

constexpr int kW = 46;

// Five nodes: 1 at the seabed (z -30), 2 at -10, 3 at 12, 4 at 20, 5 at
// (10, 0, -10). Beams: 1 (1-2) and 2 (2-3) and 3 (3-4) of a pipe D 1.2,
// t 0.04; 4 (1-5) of an I-section 0.5 deep.
class HydroElementData : public SizingDeck {
 protected:
  std::vector<double> tcoord = {0, 0, -30, 0, 0, -10, 0, 0, 12, 0, 0, 20, 10, 0, -10};
  std::vector<std::int32_t> melex = {1, 2, 3, 4}, meltyp = {15, 15, 15, 15};
  std::vector<std::int32_t> melgeo = {1, 1, 1, 2}, msutyp = {1, 2}, mexgeo = {1, 2};
  std::vector<std::int32_t> melmat = {1, 1, 1, 1}, mexmat = {1};
  std::vector<std::int32_t> mnpc = {1, 2, 2, 3, 3, 4, 1, 5}, mpmnpc = {1, 3, 5, 7, 9};
  std::vector<std::int32_t> melecc = std::vector<std::int32_t>(8, 0);
  std::vector<double> tsugeo = std::vector<double>(24, 0.0);
  std::vector<double> ecc = std::vector<double>(9, 0.0);
  std::vector<double> tw = std::vector<double>(kW * 4, -3.0);
  std::vector<std::int32_t> mexhyc = std::vector<std::int32_t>(2, -1), mscra = std::vector<std::int32_t>(4, 0);
  std::vector<double> hycotb = std::vector<double>(2 * 40, -1.0);
  HydroModelArrays m;

  int run(const std::string& deck, int kcdepth = 0, double* walopr = nullptr) {
    start_up();
    read(deck);
    tsugeo[1] = 1.2, tsugeo[2] = 0.04;                         // pipe
    tsugeo[12] = 0.5, tsugeo[14] = 0.3, tsugeo[16] = 0.4;      // I-section
    m.nel = 4, m.nnp = 5, m.nge = 2, m.nma = 1, m.mxgepr = 12, m.mxhydp = kW;
    m.melex = melex.data(), m.meltyp = meltyp.data(), m.melgeo = melgeo.data();
    m.msutyp = msutyp.data(), m.mexgeo = mexgeo.data(), m.melmat = melmat.data();
    m.mexmat = mexmat.data(), m.mnpc = mnpc.data(), m.mpmnpc = mpmnpc.data();
    m.melecc = melecc.data(), m.tsugeo = tsugeo.data(), m.tcoord = tcoord.data();
    m.ecc = ecc.data();
    int st = 0;
    PTTSTR(mstru(), "SurLev", 0.0, 0, st);
    PTTSTR(mstru(), "CrestMax", 6.0, 0, st);
    PTTSTR(mstru(), "Z_MUD", -100.0, 0, st);
    PTTSTR(mstru(), "Z_botm", -30.0, 0, st);
    set_param("iKCCdDpt", kcdepth);
    tw.assign(kW * 4, -3.0);
    int ierr = 0;
    Pro_HydroData(rwa(), first(), last(), walopr, m, mstru(), tw.data(), 2, 40, mexhyc.data(),
                  hycotb.data(), mscra.data(), kPrint, ierr);
    return ierr;
  }
  double w(int k, int e) const { return tw[(e - 1) * kW + k - 1]; }
  double real(std::string_view name) {
    int st = 0;
    return GTTSTR(mstru(), name, 0, st);
  }
};

TEST_F(HydroElementData, DefaultsWithoutKeywords) {
  ASSERT_EQ(run(""), 0) << print_file();
  // Submerged pipe: section diameter, default coefficients, buoyant.
  EXPECT_EQ(w(1, 1), 1.2);
  EXPECT_EQ(w(2, 1), 0.7);
  EXPECT_EQ(w(3, 1), 2.0);
  EXPECT_EQ(w(4, 1), 0.0);
  EXPECT_EQ(w(5, 1), 1.2);
  EXPECT_NEAR(w(6, 1), 1.2 - 0.08, 1e-15);
  EXPECT_EQ(w(7, 1), 2.0);
  EXPECT_EQ(w(14, 1), 1.0);
  EXPECT_EQ(w(20, 1), 1025.0);
  EXPECT_EQ(w(23, 1), 0.0);
  EXPECT_EQ(w(35, 1), -30.0);
  for (int k : {26, 43, 44}) EXPECT_EQ(w(k, 1), 1.0);
  // Wholly above the highest crest (12 > 6): dry.
  EXPECT_EQ(w(1, 3), 0.0);
  // Submerged beam that is neither pipe nor box: no buoyancy diameter, so
  // flooded with the water's density.
  EXPECT_EQ(w(1, 4), 0.5);
  EXPECT_EQ(w(5, 4), 0.0);
  EXPECT_EQ(w(16, 4), 1025.0);
  EXPECT_EQ(w(23, 4), 1.0);
  EXPECT_FLOAT_EQ(real("Cd"), 0.7f);
  EXPECT_FLOAT_EQ(real("Cm"), 2.0f);
  EXPECT_FLOAT_EQ(real("RhoWat"), 1025.0f);
  EXPECT_FLOAT_EQ(real("G"), 9.81f);
  EXPECT_FLOAT_EQ(real("CURRBLOC"), 1.0f);
  EXPECT_FLOAT_EQ(real("WavKRF"), 1.0f);
}

TEST_F(HydroElementData, Keywords) {
  struct Case {
    const char* deck;
    int kcdepth;
    std::function<void()> check;
  };
  const Case cases[] = {
      {"HYDROPAR -5 0.3 4\nHYDROPAR 1.2 1.6\n", 0,
       [&] {
         EXPECT_EQ(w(2, 1), 1.2);
         EXPECT_EQ(w(3, 2), 1.6);
         EXPECT_NEAR(w(5, 1), 0.3, 1e-12);  // mode 2 on every wet element
         EXPECT_EQ(w(5, 3), 0.0);  // not on the dry one
         EXPECT_FLOAT_EQ(real("Cd"), 1.2f);
       }},
      {"HYD_CDCM 0.9 1.3\nHYD_CDCM 0.8 1.4\nHYD_CDCM 1.1 1.9 2\n", 0,
       [&] {
         EXPECT_EQ(w(2, 1), 0.8);
         EXPECT_EQ(w(3, 1), 1.4);
         EXPECT_EQ(w(2, 2), 1.1);
         EXPECT_EQ(w(3, 2), 1.9);
       }},
      {"WET_ELEM 1\n", 0, [&] { EXPECT_EQ(w(1, 3), 1.2); }},
      {"DRY_ELEM 1\n", 0, [&] { EXPECT_EQ(w(1, 1), 0.0); }},
      {"HYDRO_CD 0 1.0 -30 0.6\n", 0, [&] { EXPECT_EQ(w(2, 1), 1.0); }},
      // At the mid elevation -20 of beam 1: 0.6 + 0.4 * 10 / 30.
      {"HYDRO_CD 0 1.0 -30 0.6\n", 1, [&] { EXPECT_NEAR(w(2, 1), 0.6 + 0.4 / 3.0, 1e-12); }},
      {"WAVE_INT 3\n", 0, [&] { EXPECT_EQ(w(7, 2), 3.0); }},
      {"WAVE_INT 5 -4\n", 0, [&] { EXPECT_EQ(w(7, 4), 5.0); }},
      {"WAVE_INT 6 2\n", 0, [&] {
         EXPECT_EQ(w(7, 2), 6.0);
         EXPECT_EQ(w(7, 1), 2.0);
       }},
      // Integration points by spacing 7: beam 1 of length 20 gets 4.
      {"WAVE_INT -2 0 7 -30 7\n", 0, [&] { EXPECT_EQ(w(7, 1), 4.0); }},
      {"WAVE_KRF 0.9\n", 0,
       [&] {
         EXPECT_EQ(w(43, 1), 0.9);
         EXPECT_FLOAT_EQ(real("WavKRF"), 0.9f);
       }},
      {"WAVE_KRF -2 0 1 0.9 0.8 -30 0.5 0.4 0.3\n", 0,
       [&] {
         // Beam 1 at -20: two thirds of the way up from -30.
         EXPECT_NEAR(w(26, 1), 0.5 + 0.5 / 3.0, 1e-12);
         EXPECT_NEAR(w(44, 1), 0.3 + 0.5 / 3.0, 1e-12);
       }},
      {"BUOYANCY -999\n", 0,
       [&] {
         EXPECT_EQ(w(5, 1), 0.0);
         EXPECT_EQ(w(23, 1), 1.0);
         EXPECT_EQ(w(16, 1), 1025.0);
         EXPECT_EQ(param("iHydAccu"), 0);
       }},
      {"BUOYANCY 3 1\nFLOODED 1\n", 0,
       [&] {
         EXPECT_EQ(param("LCBUOY"), 3);
         EXPECT_EQ(param("IWRIBUOY"), 1);
         EXPECT_EQ(w(5, 1), 0.0);
         EXPECT_EQ(w(23, 1), 1.0);
         EXPECT_EQ(w(5, 2), 1.2);
       }},
      {"CURRBLOC 1 0.85\n", 0,
       [&] {
         EXPECT_NEAR(w(14, 3), 0.85, 1e-12);
         EXPECT_FLOAT_EQ(real("CURRBLOC"), 0.85f);
       }},
      {"CURRBLOC 3 0 0.9 -30 0.7\n", 0,
       [&] {
         EXPECT_NEAR(w(14, 1), 0.7 + 0.2 / 3.0, 1e-12);
         EXPECT_FLOAT_EQ(real("CURRBLOC"), 1.0f);  // a profile leaves it alone
       }},
      // The factor computed for the whole frame, current along -x: every
      // member is seen 1.2 wide (beams 1 and 2 of D 1.2; beam 4, D 0.5, lies
      // in the flow plane), so A_frame = 20 layers * 1.2 * 1.5 = 36. Flow-
      // normal areas: beam 1 1.2 * 20 = 24, beam 2 wet from -10 to 0
      // 1.2 * 10 = 12, beam 4 0.5 * sqrt(500) * sin(alpha) = 0.5 * 20 = 10,
      // beam 3 (wholly above the water) none. F = 1 / (1 + 0.7 * 46 / 144).
      {"CURRBLOC 2 1 1\n", 0,
       [&] {
         const double f = 1.0 / (1.0 + 0.7 * 46.0 / 144.0);
         for (int e : {1, 2, 3, 4}) EXPECT_NEAR(w(14, e), f, 1e-9) << e;
         EXPECT_FLOAT_EQ(real("CURRBLOC"), static_cast<float>(f));
       }},
      {"NONHYDRO 1 2\n", 0,
       [&] {
         EXPECT_EQ(w(1, 2), -2.0);
         EXPECT_EQ(w(34, 2), 1.0);
         EXPECT_EQ(w(2, 2), 0.0);
       }},
      {"HYDROCOE 7 2 1 0 1 2 3 4 5 6 7 8 9\n", 0,
       [&] {
         EXPECT_EQ(mexhyc[0], 7);
         EXPECT_EQ(hycotb[0], 2.0);
         EXPECT_EQ(hycotb[1], 1.0);
         EXPECT_EQ(hycotb[11], 9.0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deck);
    ASSERT_EQ(run(c.deck, c.kcdepth), 0) << print_file();
    c.check();
  }
}

TEST_F(HydroElementData, KcTablesAtTheFirstWave) {
  // First wave H 6, T 10, d 30. Pipe D 1.2 without growth: KC = u T / D with
  // u = omega (H/2) cosh(k (z + 30)) / sinh(30 k) under the crest, at z = 0
  // (iKCCdDpt 0) or at the mid elevation -20 of beam 1 (iKCCdDpt 1). The
  // 10320 rows (0; 1.0, 1.2) and (10; 0.6, 0.8) give the value without
  // growth, 1.2 - 0.04 KC, extrapolated beyond KC 10.
  double wave[10] = {1.0, 3.0, 10.0, 0.0, 0.0, 0.0, 30.0, 0.0, 0.0, 0.0};
  const double omega = 2.0 * std::acos(-1.0) / 10.0;
  double lo = 1e-9, hi = 10.0;
  for (int i = 0; i < 200; ++i) {
    const double mid = 0.5 * (lo + hi);
    (9.81 * mid * std::tanh(mid * 30.0) < omega * omega ? lo : hi) = mid;
  }
  const double k = lo;
  auto kc = [&](double z) {
    return omega * 3.0 * std::cosh(k * (z + 30.0)) / std::sinh(k * 30.0) * 10.0 / 1.2;
  };
  for (int depth : {0, 1}) {
    ASSERT_EQ(run("HYDRO_CD 10320 0 1.0 1.2 10 0.6 0.8\n", depth, wave), 0) << print_file();
    const double z = depth != 0 ? -20.0 : 0.0;
    EXPECT_NEAR(w(2, 1), 1.2 - 0.04 * kc(z), 1e-5) << depth;
    EXPECT_EQ(w(3, 1), 2.0);
    EXPECT_NE(terminal().find(" IEL, Add_T, Zm, HydDia, rKC, Cd:"), std::string::npos);
  }
  // The 10321 form for Cm: one direction, KC values 0 and 100, the values
  // (with, without) 1.5/2.5 and 1.9/2.1: without growth 2.5 - 0.004 KC.
  ASSERT_EQ(run("HYDRO_CM 10321 1 2 0 0 100 1.5 2.5 1.9 2.1\n", 0, wave), 0) << print_file();
  EXPECT_NEAR(w(3, 1), 2.5 - 0.004 * kc(0.0), 1e-5);
}

TEST_F(HydroElementData, InputErrors) {
  struct Case {
    const char* deck;
    const char* line;
  };
  const Case cases[] = {
      {"M_GROWTH 0 0.1 -30\n", "   Too few parameters given      :          3"},
      {"HYDROCOE 7 2 1 0 1 2 3 4 5 6 7 8 9\nHYDROCOE 7 2 1 0 1 2 3 4 5 6 7 8 9\n",
       "   Current History Doubly Defined !        "},
      {"HYD_CDCM 1 1 9\n", "   Nonexsisting external number          :          9"},
      {"NONHYDRO 7 1\n", "   Illegal ID List Type                  :          7"},
      {"CURRBLOC 4 1\n", "   Actual Blockage Definition not implemented:          4"},
      {"CURRBLOC 2 1 2 1\n", "   Actual API Combination not implemented"},
      // A KC table is checked before any KC number is asked for: 3 k + 2
      // values (k = 1) leave one value over.
      {"HYDRO_CD 10320 0 1.0 1.2 5\n",
       "   Error during read of *HYDRO_CD*  input: \n"
       "   Incorrect number of parameters:          4\n"
       "   Number of Lines in table      :          1\n"},
      // One direction, one KC value: 2 + 1 + 1 values after the counts.
      {"HYDRO_CM 10321 1 1 0 5 1.0\n",
       "   Incorrect number of parameters:          5\n"
       "   Number of Lines in table      :          1\n"},
      {"HYDRO_CD 10321 1\n", "   Too few parameters given      :          2"},
      {"VORPAMOD 1 10 2\n", "   Too few parameters given      :          3"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.deck), -1) << c.deck;
    const std::string out = print_file();
    EXPECT_NE(out.find(c.line), std::string::npos) << c.deck << out;
  }
}

// A record of `count` values continued over lines of ten values; value i
// is value(i).
std::string hydro_long_record(const char* keyword, int count,
                              const std::function<double(int)>& value) {
  std::string deck = keyword;
  for (int i = 1; i <= count; ++i) {
    deck += " " + std::to_string(value(i));
    if (i % 10 == 0) deck += "\n";
  }
  return deck + "\n";
}

TEST_F(HydroElementData, TablesOfMoreThan999Points) {
  // 1000 pairs of a profile from the top down, and a KC table of 1000 rows;
  // 999 pairs still pass.
  auto down = [](int i) { return i % 2 == 1 ? -0.01 * i : 0.05; };
  auto kc = [](int i) { return i == 1 ? 10320.0 : 1.0 + i; };
  struct Case {
    std::string deck;
    const char* keyword;
  };
  const Case cases[] = {
      {hydro_long_record("M_GROWTH", 2000, down), "M_GROWTH"},
      {hydro_long_record("HYDRO_CD", 2000, down), "HYDRO_CD"},
      {hydro_long_record("HYDRO_CM", 3001, kc), "HYDRO_CM"},
      {hydro_long_record("WAVE_KRF", 2001, [](int i) { return i == 1 ? -1.0 : -0.01 * i; }),
       "WAVE_KRF"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.deck), -1) << c.keyword;
    const std::string out = print_file();
    EXPECT_NE(out.find("*** ERROR IN Pro_HydroData ***\n"
                       "   Error during read of *" + std::string(c.keyword) + "*  input: \n"
                       "   Number of points exceeds max of  :        999\n"),
              std::string::npos)
        << c.keyword << out;
  }
  ASSERT_EQ(run(hydro_long_record("M_GROWTH", 1998, down)), 0) << print_file();
  EXPECT_NEAR(w(19, 1), 0.05, 1e-12);
}

TEST_F(HydroElementData, NegativeMarineGrowthIsKeptWithAWarning) {
  // Thickness 0.1 at the still-water level, -0.2 at -30: beams 1 and 4 at
  // their mid elevation -20 get 0.1 - 0.3 * 20 / 30 = -0.1.
  ASSERT_EQ(run("M_GROWTH 0 0.1 -30 -0.2\n"), 0) << print_file();
  EXPECT_NEAR(w(19, 1), -0.1, 1e-12);
  EXPECT_NEAR(w(19, 4), -0.1, 1e-12);
  EXPECT_NEAR(w(19, 3), 0.1 + 16.0 * 0.01, 1e-12);  // above the profile: extrapolated
  std::string term = terminal();
  EXPECT_NE(term.find("*** Negative Value for Element: 1. Check M_GROWTH Profile!\n"),
            std::string::npos)
      << term;
  EXPECT_NE(term.find("*** Negative Value for Element: 4. Check M_GROWTH Profile!\n"),
            std::string::npos);
  EXPECT_EQ(term.find("Element: 2."), std::string::npos);
  // Below the lowest point the value is extrapolated: 0.1 - 0.1 * 20 / 10.
  ASSERT_EQ(run("M_GROWTH 0 0.1 -10 0.0\n"), 0) << print_file();
  EXPECT_NEAR(w(19, 1), -0.1, 1e-12);
  term = terminal();
  EXPECT_NE(term.find("*** Negative Extrapolated Value for Element: 1. Check M_GROWTH Profile!\n"),
            std::string::npos)
      << term;
}

TEST_F(HydroElementData, AddedMassAndFinishingPass) {
  ASSERT_EQ(run(""), 0);
  int st = 0;
  PTTSTR(mstru(), "RhoWat", 1025.0, 0, st);
  std::vector<double> adma(3 * 4, 0.0);
  ADD_MASS(4, mstru(), adma.data(), 3, melex.data(), tw.data(), mnpc.data(), mpmnpc.data(),
           melecc.data(), tcoord.data(), ecc.data(), 9, kW, kPrint, st);
  ASSERT_EQ(st, 0);
  const double pi = 3.141590118408203;
  EXPECT_NEAR(adma[1], 1025.0 * pi * 1.44 / 4.0, 1e-9);   // (Cm - 1) rho pi D^2 / 4
  EXPECT_EQ(adma[2], adma[1]);
  EXPECT_EQ(adma[3 * 2 + 1], 0.0);                         // beam 3 is dry
  // Beam 2 has its mid elevation at 1 m: above the still-water level.
  EXPECT_EQ(adma[3 * 1 + 1], 0.0);
  // Flooded I-beam, no inner diameter: only the surrounding water.
  EXPECT_NEAR(adma[3 * 3 + 1], 1025.0 * pi * 0.25 / 4.0, 1e-9);

  // Cm = 1: no added mass from the surrounding water. A flooded member
  // whose internal density makes the sum negative gets none, with a
  // warning on the terminal and the print file:
  // -2000 * pi * 0.5^2 / 4 = -392.7 kg/m.
  tw[(1 - 1) * kW + 3 - 1] = 1.0;
  tw[(4 - 1) * kW + 3 - 1] = 1.0;
  tw[(4 - 1) * kW + 6 - 1] = 0.5;
  tw[(4 - 1) * kW + 16 - 1] = -2000.0;
  terminal();
  print_file();
  std::vector<double> again(3 * 4, 0.0);
  ADD_MASS(4, mstru(), again.data(), 3, melex.data(), tw.data(), mnpc.data(), mpmnpc.data(),
           melecc.data(), tcoord.data(), ecc.data(), 9, kW, kPrint, st);
  ASSERT_EQ(st, 0);
  EXPECT_EQ(again[1], 0.0);
  EXPECT_EQ(again[3 * 3 + 1], 0.0);
  EXPECT_EQ(again[3 * 3 + 2], 0.0);
  const std::string term = terminal();
  EXPECT_NE(term.find("* Negative Hydro Mass:"), std::string::npos) << term;
  EXPECT_NE(term.find("-3.927"), std::string::npos) << term;
  EXPECT_NE(term.find(" for element:4. Mass is Set to Zero.\n"), std::string::npos) << term;
  EXPECT_NE(print_file().find(" for element:4.  Mass is set to Zero.\n"), std::string::npos);
  EXPECT_EQ(term.find("element:1."), std::string::npos);

  // A flooded member above the still-water level gets the tank-fill law.
  tw[(2 - 1) * kW + 23 - 1] = 1.0;
  tw[(2 - 1) * kW + 35 - 1] = 0.5;
  Pro_HydroData_3(4, kW, tw.data(), meltyp.data(), melgeo.data(), msutyp.data());
  EXPECT_EQ(w(17, 2), 4.0);
  EXPECT_EQ(w(18, 2), 10.0);
  EXPECT_EQ(w(23, 2), 2.0);
  EXPECT_EQ(w(23, 1), 0.0);
  // The dry beam loses its data; marine growth thickens the others.
  tw[(1 - 1) * kW + 19 - 1] = 0.05;
  Pro_HydroData_2(4, kW, tw.data(), meltyp.data(), melgeo.data(), msutyp.data(), 1, nullptr,
                  melex.data(), mstru(), kPrint, st);
  EXPECT_EQ(st, 0);
  EXPECT_NEAR(w(1, 1), 1.3, 1e-15);
  EXPECT_EQ(w(2, 3), 0.0);
}

TEST_F(HydroElementData, WordCommands) {
  const std::int32_t mexhst[2] = {40, 50};
  auto commands = [&](const std::string& deck, int& ipan, int& ishl) {
    if (run("") != 0) return -9;
    read(deck);
    int st = 0;
    Pro_vtfp(rwa(), first(), last(), m, tw.data(), mscra.data(), kPrint, st);
    Pro_NetDrag(rwa(), first(), last(), m, tw.data(), mscra.data(), kPrint, st);
    Pro_BuoyHist(rwa(), first(), last(), m, tw.data(), mscra.data(), mexhst, 2, kPrint, st);
    Pro_BuoyForm(rwa(), first(), last(), m, tw.data(), mscra.data(), ipan, ishl, kPrint, st);
    return st;
  };
  int ipan = -1, ishl = -1;
  // Net drag on beam 3 (dry) from a segment along the z axis above 10.
  ASSERT_EQ(commands("VTFPRESS 1 1 2\nNET_DRAG 0.9 1.6 2.4 5 0.1 0 0 10 0 0 25\n"
                     "BUOYHIST 50\nINTFLUID 1100 2 0.4 1 1\nBUOYFORM 5 2\nBUOYFORM -102\n",
                     ipan, ishl),
            0)
      << print_file();
  EXPECT_EQ(w(9, 2), 1.0);
  EXPECT_EQ(w(9, 1), 0.0);
  EXPECT_EQ(w(10, 3), 1.0);
  EXPECT_EQ(w(11, 3), 2.0);
  EXPECT_EQ(w(12, 3), 2.0);
  EXPECT_EQ(w(1, 3), 1e-8);
  EXPECT_EQ(w(10, 2), 0.0);
  EXPECT_EQ(w(8, 4), 2.0);  // every element: position of history 50
  EXPECT_EQ(w(16, 1), 1100.0);
  EXPECT_EQ(w(17, 1), 2.0);
  EXPECT_NEAR(w(18, 1), 0.4, 1e-12);
  EXPECT_EQ(w(38, 4), 2.0);
  EXPECT_EQ(ishl, 1);
  EXPECT_EQ(ipan, 2);
  ASSERT_EQ(commands("BUOYFORM -100\n", ipan, ishl), 0);
  EXPECT_EQ(ipan, 0);
  EXPECT_EQ(ishl, 0);
  // List type 4 of "VTFPRESS" names groups: group 77 holds beams 2 and 4.
  const std::int32_t mpmgrp[2] = {1, 2}, mmgrup[1] = {77}, mpmegr[2] = {1, 3}, megr[2] = {2, 4};
  m.nelgrp = 1, m.mpmgrp = mpmgrp, m.mmgrup = mmgrup, m.mpmegr = mpmegr, m.megr = megr;
  ASSERT_EQ(commands("VTFPRESS 3 4 77\n", ipan, ishl), 0) << print_file();
  for (int e : {1, 2, 3, 4}) EXPECT_EQ(w(9, e), e % 2 == 0 ? 3.0 : 0.0) << e;
  EXPECT_EQ(commands("VTFPRESS 3 4 78\n", ipan, ishl), -1);
  EXPECT_NE(print_file().find("*** ERROR IN Pro_vtfp ***"), std::string::npos);
  m.nelgrp = 0;
  struct Case {
    const char* deck;
    const char* line;
  };
  const Case cases[] = {
      {"VTFPRESS 1 5 1\n", "   Illegal Input Format Type             :          5"},
      {"NET_DRAG 1 1 1 5 0.1 0 0 0 0 0\n", "   Too few parameters specified          :          9"},
      {"NET_DRAG 1 1 1 5 0.1 0 0 0 0 0 1 2\n", "   Too many elements specified           :          8"},
      {"BUOYHIST 40 2 1\nBUOYHIST 40\n", "   Too few parameters specified          :          0"},
      {"BUOYHIST 45\n", "   Nonexsisting TimeHist ID              :         45"},
      {"INTFLUID 1000 7 0 4\n", "   Illegal TankFill Type                 :          7"},
      {"VTFPRESS 1 1 9\n", "   Illegal external element number       :          9"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(commands(c.deck, ipan, ishl), -1) << c.deck;
    const std::string out = print_file();
    EXPECT_NE(out.find(std::string(c.line) + "\n"), std::string::npos) << c.deck << out;
  }
}

TEST(LoadProfile, LevelsNodesAndElements) {
  // Levels -30, -20, -10, 0, 10; nodes at -10 (on a level), 10 (the top),
  // 12 (above) and -25.
  const double tcoord[12] = {0, 0, -10, 0, 0, 10, 0, 0, 12, 0, 0, -25};
  const std::int32_t mnpc[4] = {4, 1, 1, 2}, mpmnpc[3] = {1, 3, 5}, meltyp[2] = {15, 15};
  std::vector<double> tw(2 * kW, 0.0);
  tw[0] = 1.0;        // beam 1 wet
  tw[14] = 2.0;       // buoyancy formulation 2
  std::vector<std::int32_t> mel2kin(2), mnp2kin(8);
  std::vector<double> tel2kin(2), tnp2kin(8), wavlofor(20);
  KinCorr_Pts(2, 4, 5, -30.0, 10.0, tcoord, mnpc, mpmnpc, meltyp, tw.data(), kW, mel2kin.data(),
              tel2kin.data(), mnp2kin.data(), tnp2kin.data(), wavlofor.data());
  EXPECT_EQ(wavlofor[0], -30.0);
  EXPECT_EQ(wavlofor[12], 0.0);
  EXPECT_EQ(load_profile_levels().size(), 5u);
  EXPECT_EQ(mnp2kin[0], 2);
  EXPECT_EQ(mnp2kin[1], 3);
  EXPECT_EQ(tnp2kin[0], 0.0);
  EXPECT_EQ(tnp2kin[1], 1.0);
  EXPECT_EQ(mnp2kin[2], 5);
  EXPECT_EQ(mnp2kin[3], 5);
  EXPECT_EQ(tnp2kin[2], 0.5);
  EXPECT_EQ(tnp2kin[3], 0.5);
  EXPECT_EQ(mnp2kin[4], 1);
  EXPECT_EQ(mnp2kin[5], 1);
  EXPECT_EQ(tnp2kin[4], 0.0);
  EXPECT_EQ(tnp2kin[5], 0.0);
  EXPECT_EQ(mnp2kin[6], 1);
  EXPECT_EQ(mnp2kin[7], 2);
  EXPECT_NEAR(tnp2kin[6], 0.5, 1e-15);
  EXPECT_EQ(mel2kin[0], 11);
  EXPECT_EQ(tel2kin[0], 15.0);
  EXPECT_EQ(mel2kin[1], 0);  // dry beam
}

TEST(GridAxis, Location) {
  struct Case {
    std::vector<double> axis;
    double x;
    int i1, i2;
    double f;
  };
  const Case cases[] = {
      {{0, 2, 4, 6}, 3.0, 2, 3, 0.5},      // equally spaced from 0
      {{0, 2, 4, 6}, -1.0, 1, 1, 0.5},     // below
      {{0, 2, 4, 6}, 6.0, 4, 4, 0.5},      // at the end
      {{1, 2, 5, 9}, 7.0, 3, 4, 0.5},      // explicit
      {{1, 2, 5, 9}, 5.0, 2, 3, 1.0},
  };
  for (const Case& c : cases) {
    int i1 = 0, i2 = 0;
    double f = -1.0;
    GWF_Locate(c.x, c.axis.data(), static_cast<int>(c.axis.size()), i1, i2, f);
    EXPECT_EQ(i1, c.i1) << c.x;
    EXPECT_EQ(i2, c.i2) << c.x;
    EXPECT_DOUBLE_EQ(f, c.f) << c.x;
  }
}

}  // namespace
}  // namespace zanto
