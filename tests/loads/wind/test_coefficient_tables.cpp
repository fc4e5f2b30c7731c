// The coefficient tables: the curve evaluation of an element record, the
// "W_COEFFS" and "ELMCOEFF" input and the blade-parameter packs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "loads/wind/coefficient_curves.h"
#include "loads/wind/coefficient_tables.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

constexpr double kSlopeFactor = 57.29577866666166;

TEST(CoefficientCurve, ValuesAndSlopesOfOneCurve) {
  // Points (-10, 1), (0, 3), (20, 4): segment slopes 0.2 and 0.05.
  const double curve[] = {-10.0, 1.0, 0.0, 3.0, 20.0, 4.0};
  struct Case {
    int n;
    double x, value, slope;  // slope per degree, before the radian factor
  };
  const Case cases[] = {
      {0, 5.0, 0.0, 0.0},             // no curve
      {1, 50.0, 1.0, 0.0},            // one point: a constant
      {3, -20.0, -1.0, 0.2},          // before the first point: extended, not clamped
      {3, -10.0, 1.0, 0.2},           // on the first point
      {3, -5.0, 2.0, 0.2},            // inside the first segment
      {3, 0.0, 3.0, 0.05},            // on an interior point: the segment that starts there
      {3, 10.0, 3.5, 0.05},           // inside the last segment
      {3, 40.0, 5.0, 0.05},           // beyond the last point: extended
  };
  for (const Case& c : cases) {
    double value = -9.0, slope = -9.0;
    int ierr = 0;
    Coef_CurveVal(c.x, curve, c.n, value, slope, 0, ierr);
    EXPECT_DOUBLE_EQ(value, c.value) << c.n << " " << c.x;
    EXPECT_DOUBLE_EQ(slope, c.slope * kSlopeFactor) << c.n << " " << c.x;
    EXPECT_EQ(ierr, 0);
  }
}

TEST(CoefficientCurve, ElementRecordGivesTangentialDragLiftMomentInOrder) {
  // nT 1, nD 2, nL 0, nM 1 after the section words.
  const double record[] = {1, 0.5, 0.5, 1, 2, 0, 1,
                           0.0, 0.1,                 // tangential: constant 0.1
                           0.0, 1.0, 90.0, 1.9,      // drag: 1 + 0.01 * angle
                           0.0, -0.2};               // moment: constant -0.2
  double values[4], slopes[4];
  int ierr = 0;
  LOA_2013(45.0, record, values, slopes, 0, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_DOUBLE_EQ(values[0], 0.1);
  EXPECT_DOUBLE_EQ(values[1], 1.45);
  EXPECT_DOUBLE_EQ(values[2], 0.0);
  EXPECT_DOUBLE_EQ(values[3], -0.2);
  EXPECT_DOUBLE_EQ(slopes[1], 0.01 * kSlopeFactor);
  EXPECT_EQ(slopes[0], 0.0);
  EXPECT_EQ(slopes[2], 0.0);
  EXPECT_EQ(slopes[3], 0.0);
}

// Three elements (external IDs 1 to 3) on two geometries: a pipe of
// diameter 0.5 (geometry 1, elements 1 and 2) and a blade section of chord
// 2.0 (geometry 2, element 3, blade element 1 at blade parameter t).
class CoefficientInput : public SizingDeck {
 protected:
  static constexpr int kMx = 40;
  std::vector<std::int32_t> melex{1, 2, 3}, melgeo{1, 1, 2}, msutyp{1, 6}, mexgeo{1, 2};
  std::vector<std::int32_t> melmat{1, 1, 1}, mexmat{1};
  std::vector<std::int32_t> mnpc{1, 2, 2, 3, 3, 4}, mpmnpc{1, 3, 5, 7};
  std::vector<std::int32_t> mel2blad{0, 0, 1}, mptblade{1, 11};
  std::vector<double> tcoord{0, 0, 0, 0, 0, 1, 0, 0, 2, 0, 0, 3};
  std::vector<double> tsugeo{0, 0.5, 0.01, 0, 0, 0, 0, 1.0, 2.0, 0, 0, 0};
  std::vector<double> winpar{10, 11, 20, 21};
  std::vector<double> tblade = std::vector<double>(10, 0.0);
  std::vector<double> coeffs = std::vector<double>(10 * kMx, -1.0);
  std::vector<double> elm = std::vector<double>(3 * kMx, -1.0);
  int ncoeff = 0;
  int mxwipr = 2;

  int run(const std::string& deck, double t = 0.5) {
    read(deck);
    tblade[2] = t;
    CoefficientModel m;
    m.nel = 3, m.nge = 2, m.nma = 1, m.mxgepr = 6, m.mxwipr = mxwipr;
    m.melgeo = melgeo.data(), m.msutyp = msutyp.data(), m.mexgeo = mexgeo.data();
    m.melex = melex.data(), m.melmat = melmat.data(), m.mexmat = mexmat.data();
    m.mnpc = mnpc.data(), m.mpmnpc = mpmnpc.data(), m.winpar = winpar.data();
    m.tsugeo = tsugeo.data(), m.tcoord = tcoord.data(), m.tblade = tblade.data();
    m.mptblade = mptblade.data(), m.mel2blad = mel2blad.data();
    std::vector<std::int32_t> scratch(3, 0);
    int ierr = 0;
    Pro_Coeffs(rwa(), first(), last(), m, coeffs.data(), 10, kMx, ncoeff, elm.data(),
               scratch.data(), kPrint, ierr);
    return ierr;
  }
  // Input values are read as 4-byte reals.
  static void expect_words(const std::vector<double>& got, const std::vector<double>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_FLOAT_EQ(got[i], want[i]) << "word " << i + 1;
  }
  std::vector<double> record(int e, int words) const {
    return {elm.begin() + (e - 1) * kMx, elm.begin() + (e - 1) * kMx + words};
  }
};

TEST_F(CoefficientInput, CurvesCombinedAndAssignedToTheElementsNamed) {
  // Drag with a trailing odd value (dropped), lift, a "Mass" curve, and a
  // combination that also names itself and a pack (those add nothing).
  ASSERT_EQ(run("W_COEFFS 1 1 0 1.0 90 2.0 7\n"
                "W_COEFFS 2 2 0 0.5\n"
                "W_COEFFS 3 3 0 9.0\n"
                "W_COEFFS 4 7 1 1 0.0 0 0.2 1.5\n"
                "W_COEFFS 5 6 1 2 3 5 4\n"
                "ELMCOEFF 5 -1 1 2\n"),
            0)
      << print_file();
  EXPECT_EQ(ncoeff, 5);
  // COEFFS: the drag record keeps two pairs; the combination keeps record
  // numbers.
  EXPECT_EQ(std::vector<double>(coeffs.begin(), coeffs.begin() + 7),
            (std::vector<double>{1, 1, 2, 0, 1.0, 90, 2.0}));
  EXPECT_EQ(std::vector<double>(coeffs.begin() + 4 * kMx, coeffs.begin() + 4 * kMx + 8),
            (std::vector<double>{5, 6, 5, 1, 2, 3, 5, 4}));
  // Elements 1 and 2: pipe D 0.5, nT 0, nD 2, nL 1, nM 0, drag then lift.
  const std::vector<double> expected{1, 0.5, 0.5, 0, 2, 1, 0, 0, 1.0, 90, 2.0, 0, 0.5, 0};
  expect_words(record(1, 14), expected);
  expect_words(record(2, 14), expected);
  // Element 3 is not named: the wind parameters of its geometry, then zeros.
  EXPECT_EQ(record(3, 4), (std::vector<double>{20, 21, 0, 0}));
}

// A section's wind description (kind, the point counts of the tangential,
// drag, lift and moment curves, two further values, the points) is the
// starting record of its elements in the record's own layout, with the
// section's kind and reference dimensions: the pipe of geometry 1 (D 0.5)
// with drag 1.2 and lift 0. Geometry 2 has none: no wind load.
TEST_F(CoefficientInput, WindDescriptionOfASectionStartsItsElementsRecords) {
  mxwipr = 11;
  winpar = std::vector<double>(2 * 11, 0.0);
  const double given[11] = {1, 0, 1, 1, 0, 0, 0, 0.0, 1.2, 0.0, 0.0};
  std::copy(given, given + 11, winpar.begin());
  ASSERT_EQ(run(""), 0) << print_file();
  const std::vector<double> expected{1, 0.5, 0.5, 0, 1, 1, 0, 0.0, 1.2, 0.0, 0.0, 0};
  expect_words(record(1, 12), expected);
  expect_words(record(2, 12), expected);
  EXPECT_EQ(record(3, 12), std::vector<double>(12, 0.0));
}

TEST_F(CoefficientInput, TheLaterAssignmentWinsAndListTypesSelect) {
  ASSERT_EQ(run("W_COEFFS 1 1 0 1.2\n"
                "W_COEFFS 2 4 0 0.3\n"
                "ELMCOEFF 1 -4 99\n"  // all elements, the value ignored
                "ELMCOEFF 2 -3 1\n"   // geometry 1: elements 1 and 2
                "ELMCOEFF 1 6\n"),     // every geometry of section kind 6
            0)
      << print_file();
  expect_words(record(1, 10), {1, 0.5, 0.5, 0, 0, 0, 1, 0, 0.3, 0});
  // Blade section of shape 1: D1 = D2 = the chord.
  expect_words(record(3, 10), {6, 2.0, 2.0, 0, 1, 0, 0, 0, 1.2, 0});
}

TEST_F(CoefficientInput, PackRowsInterpolatedAtTheBladeParameter) {
  // Two rows (keys 0.2 and 0.6) of two points (angle, lift, drag).
  const std::string deck =
      "W_COEFFS 7 7 2 2  0.2 0 1.0 0.1 10 2.0 0.2  0.6 0 3.0 0.3 10 4.0 0.4\n"
      "ELMCOEFF 7 -1 3\n";
  struct Case {
    double t;
    std::vector<double> expected;  // words 4 to 15
  };
  const Case cases[] = {
      // w = (0.5 - 0.2) / 0.4 = 0.75: lift 1 + 0.75 * 2 = 2.5, 2 + 0.75 * 2 = 3.5.
      {0.5, {0, 2, 2, 0, 0, 0.25, 10, 0.35, 0, 2.5, 10, 3.5}},
      {0.1, {0, 2, 2, 0, 0, 0.1, 10, 0.2, 0, 1.0, 10, 2.0}},   // below the first key
      {0.9, {0, 2, 2, 0, 0, 0.3, 10, 0.4, 0, 3.0, 10, 4.0}},   // above the last key
  };
  for (const Case& c : cases) {
    start_up();
    ASSERT_EQ(run(deck, c.t), 0) << print_file();
    const std::vector<double> r = record(3, 15);
    ASSERT_EQ(r[0], 6);
    for (std::size_t i = 0; i < c.expected.size(); ++i)
      EXPECT_NEAR(r[3 + i], c.expected[i], 1e-6) << c.t << " word " << i + 4;
  }
}

TEST_F(CoefficientInput, PackOfThreeColumnsWithMomentAndInteriorKey) {
  ASSERT_EQ(run("W_COEFFS 8 8 3 1  0.1 5 1 2 3  0.4 5 4 5 6  0.8 5 7 8 9\n"
                "ELMCOEFF 8 -1 3\n",
                0.4),
            0)
      << print_file();
  // t on the interior key 0.4: row 2 itself; drag, lift, moment.
  expect_words(record(3, 13), {6, 2, 2, 0, 1, 1, 1, 5, 5, 5, 4, 5, 6});
}

TEST_F(CoefficientInput, InputErrorsNameTheRecordAndTheValue) {
  struct Case {
    const char* deck;
    const char* keyword;
    std::vector<std::string> details;
  };
  const Case cases[] = {
      {"W_COEFFS 1 1\n", "W_COEFFS",
       {"   Too few parameters given      :          2", "   For Coefficient ID            :          1"}},
      {"W_COEFFS 1 1 5\n", "W_COEFFS", {"   Too few parameters given      :          3"}},
      {"W_COEFFS 2 1 0 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5\n",
       "W_COEFFS", {"   Too many parameters given     :         38", "   For Coefficient ID            :          2"}},
      {"W_COEFFS 0 1 0 1\n", "W_COEFFS", {"   Illegal Coefficient ID        :          0"}},
      {"W_COEFFS 4 1 0 1\nW_COEFFS 4 2 0 1\n", "W_COEFFS",
       {"   Cofficient Doubly Defined     :          4"}},
      {"W_COEFFS 4 9 0 1\n", "W_COEFFS",
       {"   Illegal Coefficient Type      :          9", "   For Coefficient ID            :          4"}},
      {"W_COEFFS 4 6 3\n", "W_COEFFS",
       {"   Nonexistent Coefficient ID    :          3", "   Specified under Combine ID    :          4"}},
      {"W_COEFFS 4 7 1 1 0.2 0 1\n", "W_COEFFS", {"   Too few parameters given      :          7"}},
      {"W_COEFFS 4 7 1 1 0.2 0 1 2 3\n", "W_COEFFS", {"   Too many parameters given     :          9"}},
      {"W_COEFFS 4 1 0 1\nELMCOEFF 5 -4\n", "ELMCOEFF", {"   Illegal Coefficient ID        :          5"}},
      {"W_COEFFS 4 1 0 1\nELMCOEFF 4 -6 1\n", "ELMCOEFF", {"   Illegal List Type             :         -6"}},
      {"W_COEFFS 4 1 0 1\nELMCOEFF 4 1 7\n", "ELMCOEFF", {"   Nonexistent Geometry    ID    :          7"}},
      // A pack on an element that is not a rotor-blade element.
      {"W_COEFFS 4 7 1 1 0.2 0 1 2\nELMCOEFF 4 -1 1\n", "ELMCOEFF",
       {"   Not a rotor-blade element     :          1", "   For Coefficient ID            :          4"}},
  };
  for (const Case& c : cases) {
    start_up();
    print_file();
    EXPECT_EQ(run(c.deck), -1) << c.deck;
    std::string expected = "*** ERROR IN Pro_Coeffs ***\n   Error during read of *" +
                           std::string(c.keyword) + "*  input: \n";
    for (const std::string& d : c.details) expected += d + "\n";
    EXPECT_NE(print_file().find(expected), std::string::npos) << c.deck << "\nwanted:\n" << expected;
  }
}

TEST_F(CoefficientInput, NoCoefficientsWritesNothingAndHugeRecordsAreRefused) {
  int ierr = 0, n = 7;
  CoefficientModel m;
  Pro_Coeffs(rwa(), first(), last(), m, nullptr, 0, 0, n, nullptr, nullptr, kPrint, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(n, 0);
  Pro_Coeffs(rwa(), first(), last(), m, nullptr, 0, 10000, n, nullptr, nullptr, kPrint, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_NE(print_file().find("*** ERROR IN Pro_Coeffs ***\n   Local Buffer too small               \n"
                              "   Buffer Size                   :       9999\n"
                              "   Needed Size                   :      10000\n"),
            std::string::npos);
}

TEST(CoefficientPack, RowColumnBeyondTheColumnsIsRefused) {
  const double row[] = {0, 1, 2};
  double pairs[2];
  int ierr = 0;
  Pro_Coeffs4(row, 1, 3, 4, 1.0, pairs, 0, ierr);
  EXPECT_EQ(ierr, -1);
}

}  // namespace
}  // namespace zanto
