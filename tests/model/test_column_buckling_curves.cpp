// Column buckling curves: the European curves against their closed form,
// the allowable-stress curve at its switch, the unit handling of curve 46,
// the low-slenderness plateau and the refusal of unknown codes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/column_buckling_curves.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

constexpr double kE = 210000.0, kFy = 355.0;
constexpr double kColumnBucklingCurvesPi = 3.141592653589793;
constexpr int kColumnBucklingCurvesLpu = kUnitTerminalOut;

// A member of unit area and second moment whose relative slenderness is
// lbar: its buckling length is lbar times the Euler slenderness.
double length_for(double lbar) { return lbar * kColumnBucklingCurvesPi * std::sqrt(kE / kFy); }

double chi(int code, double lbar, double b7 = 0.0) {
  int ierr = 99;
  const double v =
      BUCCOD(code, length_for(lbar), kFy, kE, 1.0, 1.0, 0.0, b7, kColumnBucklingCurvesLpu, ierr);
  EXPECT_EQ(ierr, 0) << code;
  return v;
}

// The Perry-Robertson form chi = 1 / (phi + sqrt(phi^2 - lbar^2)).
double perry(double alpha, double plateau, double lbar) {
  const double phi = 0.5 * (1.0 + alpha * (lbar - plateau) + lbar * lbar);
  return 1.0 / (phi + std::sqrt(phi * phi - lbar * lbar));
}

class ColumnCurves : public TerminalTest {};

TEST_F(ColumnCurves, EuropeanCurvesFollowThePerryRobertsonForm) {
  struct Case {
    int code;
    float alpha;
  };
  const Case cases[] = {{40, 0.21f}, {41, 0.21f}, {42, 0.34f}, {43, 0.49f}, {44, 0.13f},
                        {45, 0.76f}};
  for (const Case& c : cases) {
    for (double lbar : {0.25, 0.6, 1.0, 1.7, 3.0}) {
      EXPECT_NEAR(chi(c.code, lbar), perry(c.alpha, 0.2, lbar), 1e-12)
          << c.code << " at " << lbar;
    }
    // The plateau reaches up to 0.2 (single precision) inclusive.
    EXPECT_EQ(chi(c.code, 0.19), 1.0) << c.code;
  }
}

TEST_F(ColumnCurves, Curve46TakesItsYieldStressInMegapascalOrPascal) {
  const double alpha = static_cast<double>(0.65f) * std::sqrt(235.0 / 355.0);
  EXPECT_NEAR(alpha, 0.529, 5e-4);
  for (double lbar : {0.5, 1.2}) {
    const double in_mpa = chi(46, lbar, 355.0);
    EXPECT_NEAR(in_mpa, perry(alpha, 0.0, lbar), 1e-12) << lbar;
    EXPECT_NEAR(chi(46, lbar, 355e6), in_mpa, 1e-12) << lbar;
    EXPECT_NEAR(chi(46, lbar, 355e3), in_mpa, 1e-12) << lbar;
  }
  EXPECT_EQ(chi(46, 0.15, 355.0), 1.0);
}

TEST_F(ColumnCurves, AllowableStressCurveIsContinuousAtItsSwitch) {
  const double cc = std::sqrt(19.739208802178716 * kE / kFy);
  int ierr = 0;
  const auto at = [&](double lambda) {
    return BUCCOD(10, lambda, kFy, kE, 1.0, 1.0, 0.0, 0.0, kColumnBucklingCurvesLpu, ierr);
  };
  const double below = at(cc * (1.0 - 1e-9)), above = at(cc * (1.0 + 1e-9));
  EXPECT_NEAR(below, above, 1e-7);
  // Above Cc the Euler branch 12 pi^2 E / (23 lambda^2 fy).
  EXPECT_NEAR(at(2.0 * cc), 197.78687219783072 * kE / (23.0 * 4.0 * cc * cc * kFy), 1e-15);
  // A short column keeps 1.67 / (5/3) of its strength.
  EXPECT_NEAR(at(0.0), 1.67 / 1.6666666666666667, 1e-15);
}

TEST_F(ColumnCurves, VeryStockyMembersKeepTheirFullStrength) {
  for (int code : {40, 43, 46, 50, 53, 60, 63, 65, 67, 68}) EXPECT_EQ(chi(code, 0.04, 355.0), 1.0);
  // Curves without a plateau give their value at a relative slenderness of 1e-5.
  const double x = static_cast<double>(1e-5f);
  EXPECT_NEAR(chi(15, 0.04), 1.0 - static_cast<double>(0.28f) * x * x, 1e-15);
  EXPECT_NEAR(chi(70, 0.04), 1.0 - static_cast<double>(0.091f) * x - 0.22f * x * x, 1e-12);
}

TEST_F(ColumnCurves, BranchedCurvesTakeTheBranchOfTheirSlenderness) {
  struct Case {
    int code;
    double lbar, expected;
  };
  const Case cases[] = {
      {15, 1.0, 1.0 - static_cast<double>(0.28f)},
      {16, 2.0, static_cast<double>(0.9f) / 4.0},
      {20, 1.2, std::pow(static_cast<double>(0.658f), 1.44)},
      {20, 2.0, static_cast<double>(0.877f) / 4.0},
      {30, 2.0, 0.85 / 4.0},
      {60, 1.0, 0.99f + 0.122f * 1.0 - 0.367f},
      {60, 4.0, 1.0 / 16.0},
      {63, 0.5, 1.093f - 0.622f * 0.5},
  };
  for (const Case& c : cases) EXPECT_NEAR(chi(c.code, c.lbar), c.expected, 1e-6) << c.code;
}

TEST_F(ColumnCurves, UnknownCodesAreRefusedWithTheirErrorBlock) {
  for (int code : {0, 11, 31, 47, 56, 64, 69, 71}) {
    int ierr = 0;
    BUCCOD(code, length_for(1.0), kFy, kE, 1.0, 1.0, 0.0, 355.0, kColumnBucklingCurvesLpu, ierr);
    EXPECT_EQ(ierr, -1) << code;
    const std::string out = printed();
    EXPECT_NE(out.find("*** ERROR RETURN FROM   Z A N T O - A M  ***\n"), std::string::npos);
    EXPECT_NE(out.find("\n    Specified buckling curve does not exist. \n"), std::string::npos)
        << out;
    EXPECT_NE(out.find("    Detected by routine -BUCCOD-\n at or near label 900\n"),
              std::string::npos);
  }
}

}  // namespace
}  // namespace zanto
