// The "soil" converter on TERVOL files written by the test: SOILCHAR records
// and curve materials in both structural file formats, the capacity checks,
// damaged files and the dialogue's answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "tools/dyn_file_fixture.h"
#include "tools/side_modes.h"
#include "tools/soil_curve_materials.h"
#include "tools/tervol_fixture.h"

namespace zanto {
namespace {

using dyn_fixture::contains;
using dyn_fixture::file_lines;
using dyn_fixture::TempFolder;
using dyn_fixture::with_answers;
using tervol_fixture::Tervol;
using tervol_fixture::write_tervol;
using Lines = std::vector<std::string>;

std::string fmt(const char* f, double a, double b) {
  char buf[128];
  std::snprintf(buf, sizeof buf, f, a, b);
  return buf;
}

// pi as the converter keeps it, in single precision.
const double kPi = static_cast<double>(3.14159f);

struct Answers {
  std::string layout = "";  // blank: new layout
  std::string orientation = "POS";
  std::string origin = "-5.0", ffac = "1.0", lfac = "1.0", idoff = "0", format = "2";
  std::string echo = "N";
};

class SoilConversion : public ::testing::Test {
 protected:
  int convert(const Tervol& t, const Answers& a, const std::string& name = "soil.tv") {
    in_ = dir_ / name;
    out_ = dir_ / "soil.fem";
    write_tervol(in_, t);
    const std::string answers = a.layout + "\n" + in_ + "\n" + a.orientation + "\n" + a.origin + "\n" +
                                a.ffac + "\n" + a.lfac + "\n" + a.idoff + "\n" + a.format + "\n" +
                                out_ + "\n" + a.echo + "\n";
    return run(answers);
  }
  int run(const std::string& answers) {
    int status = 99;
    terminal_ = with_answers(answers, [&] { status = SoilConv00(); });
    return status;
  }
  TempFolder dir_;
  std::string in_, out_, terminal_;
};

TEST_F(SoilConversion, QafSoilcharAndCurveMaterialsOfOneDiameter) {
  // One layer from the mudline (z = -5) down to 10 below it, D = 0.9144:
  // soil identifier [914.4] = 914, materials 914000 + 10 L + code.
  ASSERT_EQ(convert(Tervol{}, Answers{}), 0) << terminal_;
  EXPECT_TRUE(contains(terminal_, "\n  Conversion Completed \n"));
  const Lines out = file_lines(out_);
  ASSERT_GE(out.size(), 10u);
  EXPECT_EQ(Lines(out.begin(), out.begin() + 6),
            (Lines{"'", "'            Soil_ID  Type  Z_mud      D_ref     F_Fac     L_Fac ",
                   " SOILCHAR     914      1    -5.000     0.914     1.000     1.000", "'",
                   "'                           Z_top      Z_bott    P-Y       T-Z       Q-Z ",
                   std::string(20, ' ') + "        0.00        5.00    914011    914012    914013"}));
  // The materials after the SOILCHAR records, ascending: P-y and T-z as
  // ELPLCURV, Q-z as HYPELAST; forces D P, pi D P and pi D^2/4 P of P =
  // 100, 200, 300 times the point number, deltas 0.01 i.
  EXPECT_EQ(out[6], "'");
  EXPECT_EQ(out[7], "'            Mat  ID               P           Delta ");
  const double d = 0.9144;
  const struct {
    std::size_t at;
    std::string head;
    double force1;
  } mats[] = {{8, " ELPLCURV    914011", d * 100.0},
              {8 + 24, " ELPLCURV    914012", kPi * d * 200.0},
              {8 + 48, " HYPELAST    914013", kPi * d * d / 4.0 * 300.0}};
  ASSERT_EQ(out.size(), 8u + 3 * 24);
  for (const auto& m : mats) {
    EXPECT_EQ(out[m.at], m.head);
    EXPECT_EQ(out[m.at + 1], std::string(25, ' ') + fmt("%15.5E%15.5E", m.force1, 0.01));
    EXPECT_EQ(out[m.at + 23], std::string(25, ' ') + fmt("%15.5E%15.5E", 23 * m.force1, 0.23));
  }
}

TEST_F(SoilConversion, LongerRecordsAreReadWithoutTheirSurplus) {
  Tervol padded;
  padded.pad_bytes = 12;
  ASSERT_EQ(convert(padded, Answers{}), 0) << terminal_;
  const Lines from_padded = file_lines(out_);
  ASSERT_EQ(convert(Tervol{}, Answers{}), 0);
  EXPECT_EQ(from_padded, file_lines(out_));
}

TEST_F(SoilConversion, MerlaCardsLargeDiameterOffsetAndSmallLengthFactor) {
  // D = 4.6: soil identifier [4.6] = 5, material base [4600] = 4600 (the
  // material numbers switch at 100); the offset 7 is added to materials
  // only. LFAC = 0.0005 writes the SOILCHAR line in the E12.3 form.
  Tervol t;
  t.d = {4.6};
  Answers a;
  a.format = "1";
  a.idoff = "7";
  a.lfac = "0.0005";
  a.orientation = "n";
  ASSERT_EQ(convert(t, a), 0) << terminal_;
  const Lines out = file_lines(out_);
  ASSERT_GE(out.size(), 11u);
  EXPECT_EQ(out[2], " SOILCHAR       5      1  -0.500E+01   0.460E+01   0.100E+01   0.500E-03");
  // Orientation NEG: levels downwards are negative.
  EXPECT_EQ(out[5], std::string(20, ' ') + "        0.00       -5.00   4600018   4600019   4600020");
  EXPECT_EQ(out[6], "MISOPL    0.46000180E+07  0.40000000E+01  0.00000000E+00  0.00000000E+00");
  EXPECT_EQ(out[7], "          0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00");
  EXPECT_EQ(out[8], "              23");
  EXPECT_EQ(out[9], "          0.46000000E+03  0.10000000E-01");
  EXPECT_TRUE(contains(terminal_, std::string("  .. Coordinate  Factor        ") + "     -1.0\n"));
}

TEST_F(SoilConversion, OldLayoutConvertsTheLeadingDiameters) {
  // Old layout: four diameter slots; D(3) = 0 stops the count at two.
  Tervol t;
  t.old_layout = true;
  t.d = {1.2, 0.8, 0.0, 2.0};
  Answers a;
  a.layout = "o";
  ASSERT_EQ(convert(t, a), 0) << terminal_;
  int soilchar = 0;
  for (const std::string& line : file_lines(out_))
    if (line.rfind(" SOILCHAR ", 0) == 0) ++soilchar;
  EXPECT_EQ(soilchar, 2);
  EXPECT_TRUE(contains(terminal_, "-------       Version 1.0b           --------\n"));
  EXPECT_TRUE(contains(terminal_, " Number of diameters:    4\n"));
}

TEST_F(SoilConversion, CapacitiesAndDamagedFilesFailWithMinusOne) {
  struct Case {
    std::string name;
    std::function<void(Tervol&)> change;
    Lines shown;
  } cases[] = {
      {"81 layers", [](Tervol& t) { t.nlay = 81; },
       {"***Error: Max Layers exeeded! ", "          Max availabe       : 80",
        "          Actual layers      : 81"}},
      {"16 displacement points", [](Tervol& t) { t.ndsp = 16; },
       {"***Error: Max NumDsp exeeded! ", "          Max availabe       : 15",
        "          Actual layers      : 16"}},
      {"16 diameters", [](Tervol& t) { t.ndiam = 16; },
       {"***Error: Max Diameters exeeded! ", "          Max availabe       : 15",
        "          Actual diameters   : 16"}},
      // Record 4 is R1 of layer 1, diameter 1: 8 bytes short.
      {"short record", [](Tervol& t) { t.cut_record = 4; },
       {"***Error: TERVOL record not readable! ", "          Record             : R1 of layer 1, diameter 1",
        "          Bytes read/needed  :      24      32"}},
      // Two layers announced, one written.
      {"missing records", [](Tervol& t) { t.nlay = 2; t.layers_written = 1; },
       {"***Error: TERVOL record not readable! "}},
  };
  for (const Case& c : cases) {
    Tervol t;
    c.change(t);
    EXPECT_EQ(convert(t, Answers{}), -1) << c.name;
    std::string expected;
    for (const std::string& l : c.shown) expected += l + "\n";
    EXPECT_TRUE(contains(terminal_, expected)) << c.name << "\n" << terminal_;
    EXPECT_FALSE(contains(terminal_, "Starts generating")) << c.name;
  }
}

// A damaged file whose curves or depths hold a value that is not a number
// (or an infinity): the conversion fails, naming the curve and the point,
// and the deck gets none of them.
TEST_F(SoilConversion, CurvePointsThatAreNotNumbersAreRefused) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    std::string name;
    std::function<void(Tervol&)> change;
    Lines shown;
  };
  const std::vector<Case> cases = {
      {"force of a T-z point",
       [nan](Tervol& t) {
         t.p = [nan](int c, int i, int, int) { return c == 1 && i == 7 ? nan : 100.0 * i; };
       },
       {"          Record             : T-z curve of layer 1, diameter 1",
        "          Point, value       :       7         NaN"}},
      {"displacement of a Q-z point",
       [inf](Tervol& t) {
         t.nlay = 2;
         t.depth = {5.0, 10.0};
         t.delta = [inf](int c, int i, int, int l) { return c == 2 && l == 2 && i == 23 ? inf : 0.01 * i; };
       },
       {"          Record             : Q-z curve of layer 2, diameter 1",
        "          Point, value       :      23    Infinity"}},
      {"depth of a layer", [nan](Tervol& t) { t.depth = {nan}; },
       {"          Record             : depth of layer 1"}},
  };
  for (const Case& c : cases) {
    Tervol t;
    c.change(t);
    EXPECT_EQ(convert(t, Answers{}), -1) << c.name;
    std::string expected = "***Error: TERVOL value is not a number! \n";
    for (const std::string& l : c.shown) expected += l + "\n";
    EXPECT_TRUE(contains(terminal_, expected)) << c.name << "\n" << terminal_;
    EXPECT_TRUE(contains(terminal_, "  Conversion Feiled!   ")) << c.name;
    EXPECT_FALSE(contains(terminal_, "  Conversion Completed ")) << c.name;
    for (const std::string& line : file_lines(out_)) {
      EXPECT_EQ(line.find("NaN"), std::string::npos) << c.name << ": " << line;
      EXPECT_EQ(line.find("Inf"), std::string::npos) << c.name << ": " << line;
    }
  }
}

// A diameter in use (the list of diameters ends at the first that is not
// positive) of more than a million metres, whose material numbers (a
// thousand times the diameter) would not fit a whole number, is refused
// before anything is written.
TEST_F(SoilConversion, DiametersOutOfRangeAreRefused) {
  for (const double d : {2.0e37, 1.0e7}) {
    Tervol t;
    t.d = {d};
    EXPECT_EQ(convert(t, Answers{}), -1) << d;
    EXPECT_TRUE(contains(terminal_, "***Error: TERVOL diameter out of range (0, 1.0E+06]! "))
        << d << "\n" << terminal_;
    EXPECT_TRUE(contains(terminal_, "  Conversion Feiled!   ")) << d;
  }
}

TEST_F(SoilConversion, FormatThreeIsRefusedByTheGeneration) {
  Answers a;
  a.format = "3";
  EXPECT_EQ(convert(Tervol{}, a), -1);
  EXPECT_TRUE(contains(terminal_, "  *** ERROR IN G2Z_WMAT ***\n  *** ERROR IN G2ZANTO ***\n\n  Conversion Feiled!   \n"));
  // The SOILCHAR record was written before the materials failed.
  EXPECT_EQ(file_lines(out_).at(2).substr(0, 10), " SOILCHAR ");
}

TEST_F(SoilConversion, DialogueAnswers) {
  write_tervol(dir_ / "soil.tv", Tervol{});
  struct Case {
    std::string answers;
    int status;
    std::string shown;
  } cases[] = {
      // A blank input name ends the mode quietly.
      {"\n\n", 0, ""},
      // An input file that cannot be opened is reported.
      {"\n" + dir_ / "none.tv" + "\n", -1, "*** ERROR Opening file: " + dir_ / "none.tv" + "\n"},
      // "x" is no orientation: asked again; blank means POS.
      {"\n" + dir_ / "soil.tv" + "\nx\n\n0\n1\n1\n0\n2\n\nN\n", 0, std::string("  .. Coordinate  Factor        ") + "      1.0\n"},
      // The input ends in the middle of the dialogue.
      {"\n" + dir_ / "soil.tv" + "\nP\n0\n", -1, "Scaling Factor, Force  Unit   : "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.answers), c.status) << c.answers;
    EXPECT_TRUE(contains(terminal_, c.shown)) << c.answers << "\n" << terminal_;
  }
  // The blank output name of the third case made the input name with ".fem".
  EXPECT_FALSE(file_lines(dir_ / "soil.tv.fem").empty());
}

TEST_F(SoilConversion, EchoOfTheTervolData) {
  Tervol t;
  t.ndsp = 2;
  Answers a;
  a.echo = "y";
  ASSERT_EQ(convert(t, a), 0);
  const Lines echo = file_lines(in_ + ".echo");
  ASSERT_GT(echo.size(), 20u);
  EXPECT_EQ(echo[0], "Test soil profile" + std::string(63, ' '));
  EXPECT_EQ(echo[2], "   1 soil layers defined");
  // Layer 1: depth 10, V = 1.5, 3.0, ... 15.0.
  EXPECT_EQ(echo[8], "   1  1.000E+01  1.500E+00    3.0  4.500E+00  6.000E+00 7.50  9.000E+00  1.050E+01  1.200E+01  1.350E+01  1.500E+01");
  EXPECT_EQ(echo[9], "   1 pile diameters.  Diameters  9.144E-01  0.000E+00  0.000E+00  0.000E+00");
  EXPECT_EQ(echo[echo.size() - 3], "z-level    x-disp    y-disp     z-disp     diameter");
  EXPECT_EQ(echo[echo.size() - 2], "  -1.000E+00  1.000E-03  2.000E-03  3.000E-03  4.000E-03");
  EXPECT_EQ(echo.back(), "  -2.000E+00  1.600E-02  1.700E-02  1.800E-02  1.900E-02");
}

TEST(SoilCurves, ThinDropsRepeatsAndLimitsTheEndDisplacements) {
  struct Case {
    std::string name;
    std::vector<double> in;  // (force, delta) pairs
    std::vector<double> out;
  } cases[] = {
      {"repeats from point 3", {1, 1, 2, 2, 3, 3, 3.02, 3.02, 3, 3}, {1, 1, 2, 2, 3, 3}},
      {"one point", {5, 7}, {5, 7}},
      {"first delta 5 against 1", {1, 5, 2, 1, 3, 1.5}, {1, 2, 2, 1, 3, 1.5}},
      {"last delta 9 against 2", {1, 1, 2, 2, 3, 9}, {1, 1, 2, 2, 3, 4}},
      {"zero neighbour", {1, 5, 2, 0, 3, 6}, {1, 5, 2, 0, 3, 6}},
  };
  for (const Case& c : cases) {
    std::vector<double> out(200, -1.0);
    int n = static_cast<int>(c.in.size() / 2);
    G2Z_Thin(c.in.data(), out.data(), n);
    ASSERT_EQ(n, static_cast<int>(c.out.size() / 2)) << c.name;
    EXPECT_EQ(std::vector<double>(out.begin(), out.begin() + 2 * n), c.out) << c.name;
  }
  // 23 points repeating the last one from point 10 on keep 10.
  std::vector<double> w;
  for (int i = 1; i <= 23; ++i) w.insert(w.end(), {10.0 * std::min(i, 10), 0.1 * std::min(i, 10)});
  std::vector<double> out(200);
  int n = 23;
  G2Z_Thin(w.data(), out.data(), n);
  EXPECT_EQ(n, 10);
}

TEST(SoilCurves, MaterialNumbers) {
  struct Case {
    double d;
    int l, kind, idoff, id;
  } cases[] = {{0.9144, 1, 1, 0, 914011}, {0.9144, 3, 3, 0, 914033}, {4.6, 2, 2, 5, 4600027},
               {99.4, 1, 1, 0, 99400011}, {100.0, 1, 1, 0, 100011}};
  for (const Case& c : cases) EXPECT_EQ(G2Z_MatId(c.d, c.l, c.kind, c.idoff), c.id) << c.d;
}

}  // namespace
}  // namespace zanto
