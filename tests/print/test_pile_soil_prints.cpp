// The pile-soil prints: the soil table with its layer limit and number
// forms, the pile options with their curves (40 pairs a line), the API soil
// materials in clay-then-sand order, and the pile table and the capacity
// totals of a small model of two piles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/process_records.h"
#include "platform/edit.h"
#include "print/environment_prints.h"
#include "print/input_topic_prints.h"
#include "support/element_model.h"

namespace zanto {
namespace {

// The search resumes one character after each hit, so overlapping matches count as well.
std::size_t pile_print_count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// A soil column of `layers` format-1 layers 10 deep each from the mudline
// -5, curves 11, 12, 13, factors f.
std::vector<double> pile_print_soil(int layers, double factor, int length = 600) {
  // The number of layers is neither stored nor passed to the print, so the filler after the last
  // layer has to show where the column ends. 101 layers need 6 + 5 * 101 = 511 values and still
  // fit in 600, so the refusal concerns the layer count and not the length of the record.
  std::vector<double> c(static_cast<std::size_t>(length), 9.9e36);
  c[0] = 3, c[1] = 1, c[2] = -5, c[3] = 2.0, c[4] = factor, c[5] = 1.0;
  for (int j = 0; j < layers; ++j) {
    double* r = c.data() + 6 + 5 * j;
    // Levels start at 0 and print as stored, without the mudline added: the hundredth layer, j =
    // 99, runs from -990 to -1000.
    r[0] = -10.0 * j, r[1] = -10.0 * (j + 1), r[2] = 11, r[3] = 12, r[4] = 13;
  }
  return c;
}

// Some tests pass hand-made arrays directly and need only the captured output; those that read
// their data through iw() and rw() call build() first.
class PileSoilPrints : public ElementModel {};

TEST_F(PileSoilPrints, SoilTableLayersAndNumberForms) {
  struct Case {
    const char* name;
    int layers;
    double factor;
    bool fails;
    std::string line;
  };
  // The cases lie in pairs on either side of a limit. 100 layers print and 101 fail; a factor of
  // 0.001 keeps the fixed form, while 0.0009 turns all four numbers of the row to the exponent
  // form, not just the small one.
  const Case cases[] = {
      {"100 layers", 100, 1.0, false,
       Edit().x(12).f(-990.0, 12, 2).f(-1000.0, 12, 2).i(11, 8).i(12, 10).i(13, 10).str()},
      {"101 layers", 101, 1.0, true, "\n  *** ERROR IN PRIPIL_1 ***\n"},
      {"factors in fixed form", 2, 0.001, false,
       Edit().x(2).i(3, 7).i(1, 7).f(-5, 10, 3).f(2, 10, 3).f(0.001, 10, 3).f(1, 10, 3).str()},
      {"a factor below 0.001", 2, 0.0009, false,
       Edit().x(2).i(3, 7).i(1, 7).e(-5, 12, 3).e(2, 12, 3).e(0.0009, 12, 3).e(1, 12, 3).str()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<double> soil = pile_print_soil(c.layers, c.factor);
    int ierr = 0;
    // The 2 is the rank of the soil, separate from the number 3 stored in its record, which is
    // what the row shows.
    PRIPIL_1(600, soil.data(), 2, kLpu, ierr);
    EXPECT_EQ(ierr, c.fails ? -1 : 0);
    const std::string out = printed();
    EXPECT_NE(out.find(c.line), std::string::npos) << out.substr(0, 600);
    EXPECT_EQ(out.find("S O I L    D A T A"),
              std::string::npos);  // only before soil 1
  }
}

TEST_F(PileSoilPrints, PileOptionsAndTheirCurves) {
  // Option 1 (ID 501) scales with a P-Y curve of 45 pairs and no T-Z, Q-Z
  // pairs; option 2 is a hub column (-9876); degradation set 1 (ID 701) has
  // a two-point P-Y curve.
  const int mx = 200;
  std::vector<double> opt(2 * mx, 0.0);
  // The entries after the first are 1-based starts of the curves. The P-Y curve takes one count
  // and 2 * 45 values, 91 in all, from position 11 to 101. T-Z begins at 102 and Q-Z at 103, each
  // just a zero count, and 104 is one past the end.
  opt[0] = mx, opt[1] = 11, opt[2] = 11 + 91, opt[3] = 11 + 92, opt[4] = 11 + 93;
  opt[10] = 45;
  for (int k = 0; k < 45; ++k) {
    // Levels fall from 0 to -44 in storage and each has its own factor, so a reversed order or a
    // split pair would show in the text.
    opt[11 + 2 * k] = -k;  // stored levels
    opt[12 + 2 * k] = 1.0 + 0.01 * k;
  }
  // The code stands in the first value of the second record, where option 1 holds its length, and
  // it takes the pile using this option out of the table.
  opt[mx] = -9876;
  const std::int32_t mpileopt[] = {501, 0};
  std::vector<double> cyc(3 * 2 * mx, 0.0);
  // The first value is the number of points, followed by the pairs (10, 0.9) and (100, 0.5).
  cyc[0] = 2, cyc[1] = 10, cyc[2] = 0.9, cyc[3] = 100, cyc[4] = 0.5;
  const std::int32_t msoilcyc[] = {701, 0};
  std::vector<std::int32_t> mpile(60, 0);
  // A pile record has 20 values. The ninth and tenth are ranks of the scaling option and the
  // degradation set, printed as their IDs 501 and 701, and 0 means none.
  mpile[0] = 1001, mpile[8] = 1,
  mpile[9] = 1;                     // pile 1: scaling 1, degradation 1
  mpile[20] = 1002, mpile[28] = 2;  // pile 2: the hub column: no row
  mpile[40] = 1003;                 // pile 3: nothing
  int ierr = 0;
  PriPil_2(2, mx, opt.data(), mpileopt, mpile.data(), 3, msoilcyc, cyc.data(), nullptr, nullptr,
           kLpu, ierr);
  const std::string out = printed();
  EXPECT_NE(out.find(Edit().i(1001, 10).i(501, 10).i(0, 10).i(701, 10).i(0, 10).str() + "\n"),
            std::string::npos)
      << out;
  // A pile without options still gets a row, with zeros; only the hub column is left out.
  EXPECT_NE(out.find(Edit().i(1003, 10).i(0, 10).i(0, 10).i(0, 10).i(0, 10).str() + "\n"),
            std::string::npos);
  EXPECT_EQ(out.find("      1002"), std::string::npos);
  EXPECT_EQ(pile_print_count(out, " PileOpt :  "), 2u);
  EXPECT_EQ(out.find("D A M P I N G"), std::string::npos);
  // The scaling curve: stored pairs last first, 40 on the first line and 5
  // on the next.
  Edit first;
  first.a("  P-Y ").i(45, 4);
  // Pairs 44 down to 5 are the 40 that fit on the first line.
  for (int k = 44; k >= 5; --k) first.f(-k, 11, 2).f(1.0 + 0.01 * k, 7, 2);
  Edit second;
  // Ten blanks equal the label of 6 and the count of 4, so the remaining pairs line up under those
  // above.
  second.x(10);
  for (int k = 4; k >= 0; --k) second.f(-k, 11, 2).f(1.0 + 0.01 * k, 7, 2);
  EXPECT_NE(out.find(first.str() + "\n" + second.str() + "\n"), std::string::npos) << out;
  EXPECT_NE(out.find("  T-Z    0\n  Q-Z    0\n"), std::string::npos);
  // The degradation curve in storage order.
  const std::string degr =
      Edit().a("  P-Y ").i(2, 4).f(10, 11, 2).e(0.9, 12, 3).f(100, 11, 2).e(0.5, 12, 3).str();
  EXPECT_NE(out.find(degr + "\n  T-Z    0\n"), std::string::npos) << out;
}

TEST_F(PileSoilPrints, NoOptionsNoSection) {
  std::vector<std::int32_t> mpile(20, 0);
  mpile[0] = 1001;
  int ierr = 0;
  // With zero options and one pile nothing may be printed, not even a heading, and the option
  // arrays may be null.
  PriPil_2(0, 10, nullptr, nullptr, mpile.data(), 1, nullptr, nullptr, nullptr, nullptr, kLpu,
           ierr);
  EXPECT_EQ(printed(), "");
}

TEST_F(PileSoilPrints, ApiSoilMaterialsClayBeforeSand) {
  build({{15, 0, {1, 2}}}, {{0, 0, 0}, {1, 0, 0}}, 1, {{"NMASIZ", 3}, {"NMA", 3}});
  sizcom().NMA = 3;
  // Material 1 sand, 2 soft clay, 3 of soil type 0; print order 3, 1, 2.
  const double mats[3][9] = {{3, 1, 19, 1, 30, 25, 20, 1.2e7, 0},
                             {1, 2, 18, 0, 50000, 0.02, 0.5, 0.25, 1.5e6},
                             {0, 1, 17, 1, 0, 0, 0, 0, 0}};
  for (int m = 0; m < 3; ++m) {
    ints("MATYP")[m] = 4;
    ints("MEXMAT")[m] = 41 + m;
    for (int k = 0; k < 9; ++k) reals("TMAPA")[m * kMxMaPr + k] = mats[m][k];
  }
  // In this order the sand would come second. The expected order is 43, 42, 41: the materials that
  // are not sand keep their order, and the sand moves behind them.
  const std::int32_t order[] = {3, 1, 2};
  for (int k = 0; k < 3; ++k) ints("MASORT")[k] = order[k];
  printed();
  int ierr = 0;
  PRIPIL_API(iw(), rw(), kLpu, ierr);
  const std::string out = printed();
  const std::string blank_soil =
      Edit().i(43, 9).x(5).a("        ").x(2).a("Static  ").i(17, 7).i(1, 5).str();
  const std::string clay = Edit()
                               .i(42, 9)
                               .x(5)
                               .a("SoftClay")
                               .x(2)
                               .a("Cyclic  ")
                               .i(18, 7)
                               .i(0, 5)
                               .f(50000, 10, 0)
                               .f(0.02, 6, 3)
                               .f(0.5, 5, 2)
                               .f(0.25, 5, 2)
                               .e(1.5e6, 10, 2)
                               .str();
  const std::string sand = Edit()
                               .i(41, 9)
                               .x(5)
                               .a("  Sand  ")
                               .x(2)
                               .a("Static  ")
                               .i(19, 7)
                               .i(1, 5)
                               .i(30, 8)
                               .x(2)
                               .i(25, 6)
                               .i(20, 5)
                               .x(5)
                               .e(1.2e7, 10, 2)
                               .str();
  const std::size_t a = out.find(blank_soil), b = out.find(clay), c = out.find(sand);
  ASSERT_NE(a, std::string::npos) << out;
  ASSERT_NE(b, std::string::npos) << out;
  ASSERT_NE(c, std::string::npos) << out;
  EXPECT_LT(a, b);
  EXPECT_LT(b, c);
  // Clay and sand rows share one heading, even though they are listed as separate groups.
  EXPECT_EQ(pile_print_count(out, "A P I  _  S O I L"), 1u);
}

TEST_F(PileSoilPrints, PileTableAndCapacityTotals) {
  // Two piles on elements 101 (nodes 1-2, length 5) and 102 (nodes 3-4,
  // length 13); pile 2 has no capacity.
  build({{15, 0, {1, 2}}, {15, 0, {3, 4}}}, {{0, 0, 0}, {0, 0, -5}, {2, 0, 0}, {2, 12, -5}}, 1,
        {{"NPILE", 2},
         {"NSOIL", 1},
         {"MXSOIL", 40},
         {"MXPILG", 10},
         {"NGPSIZ", 1},
         {"MxPilInf", 10}});
  std::int32_t* mpile = ints("MPILE");
  // The three ones are ranks of soil, material and pile geometry. The table shows the external
  // numbers behind them: 3, 9 and 55.
  mpile[0] = 101, mpile[3] = 1, mpile[4] = 1, mpile[5] = 1;
  mpile[20] = 102, mpile[23] = 1, mpile[24] = 1, mpile[25] = 1;
  ints("MEXMAT")[0] = 9;
  double* geo = reals("PILGEO");
  geo[0] = 55, geo[1] = 2, geo[4] = 3;  // three pile lines
  double* soil = reals("SOILDA");
  for (int k = 0; k < 40; ++k) soil[k] = 9.9e36;
  // The second value is the format. With 2, a layer names one soil material, here 41, in place of
  // the three curves of format 1, so its row ends after that number.
  soil[0] = 3, soil[1] = 2, soil[2] = 0, soil[3] = 1, soil[4] = 1, soil[5] = 1;
  soil[6] = 0, soil[7] = -10, soil[8] = 41;
  reals("PILECAP")[0] = 1.0e6, reals("PILECAP")[1] = 2.0e6;
  // Each pile has MxPilInf = 10 values here, so index 11 is the second value of pile 2. The two
  // weigh into the total as 500 + 700 = 1200.
  reals("PILEINFO")[1] = 500.0, reals("PILEINFO")[11] = 700.0;
  printed();
  int ierr = 0;
  PRIPIL(iw(), rw(), kLpu, ierr);
  EXPECT_EQ(ierr, 0);
  std::string out = printed();
  EXPECT_NE(out.find(Edit()
                         .i(101, 9)
                         .i(11, 9)
                         .i(12, 9)
                         .i(3, 8)
                         .i(9, 8)
                         .i(55, 8)
                         .i(0, 8)
                         .i(0, 8)
                         .i(3, 8)
                         .str() +
                     "\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find(Edit().x(12).f(0, 12, 2).f(-10, 12, 2).i(41, 8).str() + "\n"),
            std::string::npos)
      << out;
  EXPECT_EQ(out.find("P I L E    O P T I O N S"), std::string::npos);
  Pri_PileCap(iw(), rw(), kLpu, ierr);
  EXPECT_EQ(ierr, 0);
  out = printed();
  EXPECT_NE(
      out.find(
          Edit().i(101, 10).e(1.0e6, 13, 3).x(3).e(2.0e6, 13, 3).f(5, 15, 1).f(500, 15, 1).str()),
      std::string::npos)
      << out;
  // A pile without capacity keeps its row with zeros, and its length and last value are still
  // shown.
  EXPECT_NE(
      out.find(Edit().i(102, 10).e(0, 13, 3).x(3).e(0, 13, 3).f(13, 15, 1).f(700, 15, 1).str()),
      std::string::npos);
  // The 15 blanks leave the length column empty, since lengths are not summed.
  EXPECT_NE(
      out.find(Edit("  Total : ").e(1.0e6, 13, 3).x(3).e(2.0e6, 13, 3).x(15).f(1200, 15, 1).str()),
      std::string::npos)
      << out;
}

}  // namespace
}  // namespace zanto
