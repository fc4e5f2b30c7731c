// Temperature-dependent material: the user's curves, the built-in curves
// behind them, the curves each material is given, the 420 modifier of the
// steel yield curves, and the initial element temperatures.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/temperature_dependency.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

class TemperatureDependency : public SizingDeck {
 protected:
  static constexpr int kNma = 3, kThpr = 10;
  // Input curves and built-in curves for ndepcy input curves.
  void curves(int ndepcy, int mxdppr = 51) {
    ndepcy_ = ndepcy;
    mxdppr_ = mxdppr;
    mexdep.assign(static_cast<std::size_t>(ndepcy + 10), 0);
    tmpdep.assign(static_cast<std::size_t>((ndepcy + 10) * mxdppr), -7.0);
    matdep.assign(kNma * kThpr, -1);
    scratch.assign(kNma, 0);
  }
  int prodep(const std::string& deck) {
    read(deck);
    int ierr = 0;
    PRODEP(rwa(), first(), last(), ndepcy_, mxdppr_, mexdep.data(), tmpdep.data(), kPrint, ierr);
    return ierr;
  }
  int protdp() {
    int ierr = 0;
    PROTDP(kNma, first(), last(), rwa(), kThpr, mxdppr_, ndepcy_, tmpdep.data(), matdep.data(),
           mexdep.data(), mexmat.data(), scratch.data(), 10, kPrint, ierr);
    return ierr;
  }
  double curve(int c, int w) const {
    return tmpdep[static_cast<std::size_t>((c - 1) * mxdppr_ + w - 1)];
  }
  std::vector<int> row(int j) const {
    return std::vector<int>(matdep.begin() + (j - 1) * kThpr, matdep.begin() + (j - 1) * kThpr + 3);
  }

  int ndepcy_ = 0, mxdppr_ = 51;
  std::vector<std::int32_t> mexdep, matdep, scratch, mexmat = {5, 7, 10};
  std::vector<double> tmpdep;
};

TEST_F(TemperatureDependency, BuiltInCurvesFollowTheInputCurves) {
  curves(2);
  ASSERT_EQ(prodep("TEMPDEPY 3 0 1 500 0.5 1000 0.1\nTDEPFUNC 4 1 1.0 -0.001\n"), 0)
      << print_file();
  ASSERT_EQ(protdp(), 0) << print_file();
  EXPECT_EQ(mexdep, (std::vector<std::int32_t>{3, 4, -1, -2, -3, -4, -5, -6, 0, 0, 0, 0}));
  for (int j = 1; j <= kNma; ++j)
    for (int p = 0; p < kThpr; ++p) EXPECT_EQ(matdep[static_cast<std::size_t>((j - 1) * kThpr + p)], 0);
  // The point curve and the function.
  const double c1[] = {0, 3, 0, 1, 500, 0.5, 1000, 0.1};
  for (int w = 1; w <= 8; ++w) EXPECT_EQ(curve(1, w), c1[w - 1]) << w;
  EXPECT_EQ(curve(2, 1), 1.0);
  EXPECT_EQ(curve(2, 2), 2.0);
  EXPECT_EQ(curve(2, 4), -0.001);
  // Curve -1 (steel modulus): 14 points, single-precision factors, zeros after.
  EXPECT_EQ(curve(3, 1), 0.0);
  EXPECT_EQ(curve(3, 2), 14.0);
  EXPECT_EQ(curve(3, 3 + 2 * 9), 900.0);
  EXPECT_EQ(curve(3, 4 + 2 * 9), double(0.0675f));
  EXPECT_EQ(curve(3, 31), 0.0);
  EXPECT_EQ(curve(3, 51), 0.0);
  // Curve -5 (aluminium initial yield): 10 points ending at (1000, 0.001).
  EXPECT_EQ(curve(7, 2), 10.0);
  EXPECT_EQ(curve(7, 21), 1000.0);
  EXPECT_EQ(curve(7, 22), double(0.001f));
}

TEST_F(TemperatureDependency, CurveSetsOfTheMaterials) {
  struct Case {
    const char* deck;
    std::vector<std::vector<int>> rows;  // MATDEP(1..3) of materials 5, 7, 10
    std::string error;                   // keyword and detail line
  };
  const std::vector<int> steel = {1, 2, 3}, alu = {4, 5, 6}, none = {0, 0, 0};
  const Case cases[] = {
      {"STEELTDE\n", {steel, steel, steel}, ""},
      {"STEELTDE 0\n", {steel, steel, steel}, ""},
      {"STEELTDE 1\n", {steel, steel, steel}, ""},
      {"ALUMTDEP\n", {alu, alu, alu}, ""},
      {"STEELTDE\nALUMTDEP 1 7\n", {steel, alu, steel}, ""},
      {"STEELTDE 2\n", {none, none, none}, "STEELTDE\n   Illegal curve-set no. specified !\n"},
      {"STEELTDE\nALUMTDEP\n", {steel, steel, steel},
       "ALUMTDEP\n   Multiple definition of default curve-set ! \n"},
      {"STEELTDE 1 5 7\nALUMTDEP 1 7\n", {steel, steel, none},
       "ALUMTDEP\n   Multiple curve-set defined for mat.no. :          7\n"},
      {"STEELTDE 1 5 8\n", {steel, none, none},
       "STEELTDE\n   Nonexsisting external material number  :          8\n"},
      {"STEELTDE 1 5 7 10 5\n", {none, none, none},
       "STEELTDE\n   Too many materials specified          :          4\n"},
      {"USERTDEP 10 3\n", {none, none, none},
       "USERTDEP\n   Too few parameters given              :          2\n"},
      {"USERTDEP 10 3 9\n", {none, none, none},
       "USERTDEP\n   Reference to nonexisting depend no     :          3\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deck);
    start_up();
    print_file();
    curves(0);
    read(c.deck);
    EXPECT_EQ(protdp(), c.error.empty() ? 0 : -1);
    for (int j = 1; j <= kNma; ++j) EXPECT_EQ(row(j), c.rows[static_cast<std::size_t>(j - 1)]) << j;
    if (!c.error.empty()) {
      const std::string key = c.error.substr(0, 8);
      EXPECT_EQ(print_file(), "*** ERROR IN PROTDP ***\n   Error during read of \"" + key +
                                  "\" input \n" + c.error.substr(9) + deck_last_line(c.deck));
    }
  }
}

TEST_F(TemperatureDependency, UserReferencesToInputCurves) {
  curves(4);
  ASSERT_EQ(prodep("TEMPDEPY 1 0 1 100 1\nTEMPDEPY 3 0 1 100 0.9\nTEMPDEPY 4 0 1 100 0.8\n"
                   "TEMPDEPY 6 0 1 100 0.7\n"
                   "STEELTDE\nUSERTDEP 10 3 4\nUSERTDEP 5 3 0\nUSERTDEP 7 -1 6\n"),
            0);
  ASSERT_EQ(protdp(), 0) << print_file();
  EXPECT_EQ(row(3), (std::vector<int>{2, 3, 3}));  // curve 3 for E, curve 4 for both yields
  EXPECT_EQ(row(1), (std::vector<int>{2, 6, 7}));  // second reference 0: both yields keep theirs
  EXPECT_EQ(row(2), (std::vector<int>{0, 4, 4}));  // a negative reference clears
}

TEST_F(TemperatureDependency, Modifier420ScalesTheSteelYieldCurves) {
  curves(1);
  read("STEELTDE -9900420\n");
  ASSERT_EQ(protdp(), 0) << print_file();
  EXPECT_EQ(row(2), (std::vector<int>{2, 3, 4}));
  // Point 6 is (500, 0.78); the modifier is 0.89 at 500 degrees.
  for (int c : {3, 4}) {
    EXPECT_EQ(curve(c, 3 + 2 * 5), 500.0);
    EXPECT_DOUBLE_EQ(curve(c, 4 + 2 * 5), double(0.78f) * double(0.89f));
    EXPECT_DOUBLE_EQ(curve(c, 4 + 2 * 1), double(0.97f));
  }
  EXPECT_EQ(curve(2, 4 + 2 * 5), double(0.6f));  // the modulus curve is left alone
}

TEST_F(TemperatureDependency, CurvesBeyondTheColumnAreRefused) {
  struct Case {
    const char* deck;
    int mxdppr;
    const char* error;
  };
  std::string thirty = "TEMPDEPY 3";
  for (int i = 0; i < 30; ++i) thirty += (i % 8 == 0 ? "\n " : " ") + std::to_string(10 * i) + " 1";
  thirty += "\n";
  std::string function = "TDEPFUNC 3 1";
  for (int i = 0; i < 20; ++i) function += i % 10 == 0 ? "\n 1" : " 1";
  function += "\n";
  const Case cases[] = {
      {thirty.c_str(), 51, "   No of points exceeds limit. Limit is  :         24\n"},
      {function.c_str(), 21, "   No of points exceeds limit. Limit is  :          9\n"},
      {"TEMPDEPY 0 1 1\n", 51, "   Illegal external temp-depend data no  :          0\n"},
      {"TEMPDEPY 3 1 1\nTEMPDEPY 3 2 1\n", 51,
       "   Temp dependency doubly defined        :          3\n"},
      {"TDEPFUNC 5 0 1\n", 51, "   Illegal external temp-depend data no  :          5\n"},
      // Only the polynomial (type 1) is defined: another type would give
      // the factor 0.
      {"TDEPFUNC 5 2 1 0.5\n", 51, "   Undefined function type (1 allowed)   :          2\n"},
      {"TDEPFUNC 6 7 1\n", 51, "   Undefined function type (1 allowed)   :          7\n"},
  };
  for (const Case& c : cases) {
    start_up();
    print_file();
    curves(2, c.mxdppr);
    EXPECT_EQ(prodep(c.deck), -1);
    const std::string key = std::string(c.deck).substr(0, 8);
    EXPECT_EQ(print_file(),
              "*** ERROR IN PRODEP ***\n   Error during read of \"" + key + "\" input \n" + c.error +
                  deck_last_line(c.deck));
  }
  // A function that just fits.
  start_up();
  curves(2, 22);
  EXPECT_EQ(prodep(function), 0);
  EXPECT_EQ(curve(1, 2), 20.0);
}

TEST_F(TemperatureDependency, BuiltInColumnsShorterOrLongerThanTheCurves) {
  curves(0, 20);
  DefTdp_Upd(0, 20, tmpdep.data(), mexdep.data());
  EXPECT_EQ(curve(1, 2), 9.0);  // the points that fit
  EXPECT_EQ(curve(1, 19), 800.0);
  EXPECT_EQ(curve(1, 20), double(0.09f));
  curves(0, 60);
  DefTdp_Upd(0, 60, tmpdep.data(), mexdep.data());
  EXPECT_EQ(curve(1, 2), 14.0);
  for (int w = 52; w <= 60; ++w) EXPECT_EQ(curve(6, w), 0.0);
}

// ---------------------------------------------------------------- Pro_Initemp

class InitialTemperatures : public SizingDeck {
 protected:
  // Four elements: 101 beam/I-profile/material 5, 102 beam/box/material 7,
  // 103 spring/material 5, 104 beam/pipe/material 7; group 40 = {2, 3}.
  int run(const std::string& deck, int mxtpel = 3, int pushdown = 0, double tmpini = 0.0) {
    read(deck);
    mxtpel_ = mxtpel;
    tempt.assign(static_cast<std::size_t>(4 * mxtpel), -1.0);
    int ierr = 0;
    Pro_Initemp(rwa(), first(), last(), mpmgrp.data(), mmgrup.data(), mpmegr.data(), megr.data(),
                4, 2, melmat.data(), mexmat.data(), melex.data(), melgeo.data(), 3, meltyp.data(),
                mexgeo.data(), tempt.data(), mxtpel, pushdown, scratch.data(), mgetyp.data(), 1,
                tmpini, kPrint, ierr);
    return ierr;
  }
  std::vector<double> temps(int e) const {
    return std::vector<double>(tempt.begin() + (e - 1) * mxtpel_, tempt.begin() + e * mxtpel_);
  }
  int mxtpel_ = 3;
  std::vector<double> tempt;
  std::vector<std::int32_t> melex = {101, 102, 103, 104}, meltyp = {15, 15, 18, 15},
                            melmat = {1, 2, 1, 2}, melgeo = {1, 2, 3, 3}, mexmat = {5, 7},
                            mexgeo = {11, 12, 13}, mgetyp = {2, 3, 1}, mpmgrp = {1},
                            mmgrup = {40}, mpmegr = {1, 3}, megr = {2, 3}, scratch = {0, 0, 0, 0};
};

TEST_F(InitialTemperatures, SelectionsAndDefaults) {
  struct Case {
    const char* deck;
    double tmpini;
    std::vector<std::vector<double>> t;
  };
  const std::vector<double> z = {0, 0, 0}, a = {20, 0, 0}, b = {30, 1, 2};
  const Case cases[] = {
      {"", 15.0, {{15, 0, 0}, {15, 0, 0}, {15, 0, 0}, {15, 0, 0}}},
      {"INITEMP 20 0 0 9900010\n", 0.0, {a, a, a, a}},
      {"INITEMP 20 0 0 -9900002 5\n", 0.0, {a, z, a, z}},
      {"INITEMP 20 0 0 9900003 13\n", 0.0, {z, z, a, a}},
      {"INITEMP 20 0 0 9900005 40\n", 0.0, {z, a, a, z}},
      {"INITEMP 20 0 0 9900010\nINITEMP 30 1 2 9900001 104\nINITEMP 9 9 9\n", 0.0, {a, a, a, b}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deck);
    start_up();
    ASSERT_EQ(run(c.deck, 3, 0, c.tmpini), 0) << print_file();
    for (int e = 1; e <= 4; ++e) EXPECT_EQ(temps(e), c.t[static_cast<std::size_t>(e - 1)]) << e;
  }
}

TEST_F(InitialTemperatures, RefusedSelections) {
  struct Case {
    const char* deck;
    const char* detail;
  };
  const Case cases[] = {
      {"INITEMP 20 0 0 9900004 1\n", "   Illegal Input Format Type             :          4"},
      {"INITEMP 20 0 0 9900001 105\n", "   Illegal external element number       :        105"},
      {"INITEMP 20 0 0 9900002 0\n", "   Illegal external Material ID          :          0"},
      {"INITEMP 20 0 0 9900002 6\n", "   Nonexsisting external Material ID     :          6"},
      {"INITEMP 20 0 0 9900003 14\n", "   Nonexsisting external Geometry ID     :         14"},
      {"INITEMP 20 0 0 9900005 41\n", "   Nonexsisting Group ID                 :         41"},
  };
  for (const Case& c : cases) {
    start_up();
    print_file();
    EXPECT_EQ(run(c.deck), -1);
    EXPECT_EQ(print_file(), std::string("*** ERROR IN Pro_Initemp  ***\n"
                                        "   Error during read of \"INITEMP \" input \n") +
                                c.detail + "\n" + deck_line(1));
  }
}

TEST_F(InitialTemperatures, PushDownPointsStayWithinTheElementColumn) {
  ASSERT_EQ(run("INITEMP 20 0 0 9900010\n", 6, 1), 0);
  EXPECT_EQ(temps(1), (std::vector<double>{20, 0, 0, 20, 20, 20}));  // I-profile, cut at 6
  EXPECT_EQ(temps(2), (std::vector<double>{20, 0, 0, 20, 20, 20}));  // box, cut at 6
  EXPECT_EQ(temps(3), (std::vector<double>{20, 0, 0, 0, 0, 0}));     // not a beam
  start_up();
  ASSERT_EQ(run("INITEMP 20 0 0 9900010\n", 12, 1), 0);
  EXPECT_EQ(temps(1), (std::vector<double>{20, 0, 0, 20, 20, 20, 20, 20, 20, 0, 0, 0}));
  EXPECT_EQ(temps(2), (std::vector<double>{20, 0, 0, 20, 20, 20, 20, 20, 20, 20, 20, 0}));
  EXPECT_EQ(temps(4), (std::vector<double>{20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(InitialTemperatures, JointsTakeTheYieldStressOfTheirBrace) {
  // One connection: record of MJCD at 1 (joint 1, brace element in word 7);
  // joint 1's parameters start after position 0 of TJPD with a = 2, b = 1.
  const std::vector<std::int32_t> mpmjcd = {1}, mjcd = {1, 0, 0, 0, 0, 0, 2}, mptjpd = {0};
  std::vector<double> tjpd(12, 0.0);
  tjpd[0] = 2;
  tjpd[1] = 1;
  tjpd[8] = 3.55e8;  // word 2 + 2 + 5 = 9
  const std::vector<std::int32_t> elmat = {1, 2};
  std::vector<double> tmapa(2 * 10, 0.0);
  tmapa[10 + 2] = 4.2e8;
  JNTSGY(1, mpmjcd.data(), mjcd.data(), mptjpd.data(), tjpd.data(), elmat.data(), 10,
         tmapa.data());
  EXPECT_EQ(tjpd[8], 4.2e8);
  EXPECT_EQ(terminal(), " iConnect & Old/new SigY     1     355.000     420.000\n");
}

}  // namespace
}  // namespace zanto
