// Temperature reduction factors of steel: the built-in curves at the values
// the system prints for them, user curves (point tables and functions) and
// the reports of names and curves that cannot be read.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "model/temperature_reduction.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

constexpr int kTemperatureReductionLpu = 6;
constexpr int kRow = 5;    // curve numbers per material
constexpr int kCurve = 10;  // reals per curve
const double kFloor = static_cast<double>(0.001f);

using TemperatureReduction = TerminalTest;

TEST_F(TemperatureReduction, BuiltInSteelCurves) {
  const std::array<std::int32_t, kRow> builtin{};  // material 1: curve 0 for everything
  struct Case {
    std::string_view name;
    double t;
    double expected;
    double tol;
  };
  const Case cases[] = {
      {"EMOD", 600.0, 0.1731, 1e-4},  // the quartic; its other branch would give 0.1725
      {"EMOD", 601.0, 0.1710, 1e-4},  {"EMOD", 1000.0, kFloor, 0.0},
      {"EMOD", 0.0, 1.0, 0.0},        {"EMOD", -20.0, 1.0, 0.0},
      {"EMODULUS", 601.0, 0.1710, 1e-4},
      {"YIELD", 600.0, 0.2692, 1e-4}, {"YIELD", 1000.0, kFloor, 0.0},
      {"PLAST", 600.0, 0.2692, 1e-4}, {"PLAST", 0.0, 1.0, 0.0},
      {"nonsense", 0.0, 1.0, 0.0},  // no temperature: the name is not even read
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.t));
    int ierr = 9;
    const double f = TMPRED(c.name, c.t, 1, kRow, kCurve, builtin.data(), nullptr,
                            kTemperatureReductionLpu, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_NEAR(f, c.expected, c.tol);
  }
  int ierr = 0;
  EXPECT_EQ(TMPRED("PLAST", 450.0, 1, kRow, kCurve, builtin.data(), nullptr,
                   kTemperatureReductionLpu, ierr),
            TMPRED("YIELD", 450.0, 1, kRow, kCurve, builtin.data(), nullptr,
                   kTemperatureReductionLpu, ierr));
  EXPECT_EQ(printed(), "");
}

TEST_F(TemperatureReduction, ModulusCurveClearsANegativeTemperature) {
  double t = -15.0, f = 0.0;
  Tmp_EmodDef(t, f);
  EXPECT_EQ(t, 0.0);
  EXPECT_EQ(f, 1.0);
}

// Material 2 names curve 1 for EMOD, 2 for YIELD, 3 for PLAST; material 3
// curves 4, 5, 6; material 4 a negative curve.
struct Curves {
  std::array<std::int32_t, 4 * kRow> numbers{};
  std::array<double, 6 * kCurve> table{};
  Curves() {
    const int rows[3][3] = {{1, 2, 3}, {4, 5, 6}, {0, -2, 0}};
    for (int m = 0; m < 3; ++m)
      for (int k = 0; k < 3; ++k) numbers[kRow * (m + 1) + k] = rows[m][k];
    set(1, {0, 3, 0.0, 1.0, 400.0, 0.6, 800.0, 0.2});  // points
    set(2, {1, 3, 1.0, -1e-3, 1e-7});                   // polynomial
    set(3, {1, 1, 0.9});                                // constant
    set(4, {2, 2, 1.0, 1.0});                           // function 2: undefined
    set(5, {0, 0});                                     // no values
    set(6, {-1, 2, 1.0, 1.0});                          // illegal function
  }
  void set(int curve, std::initializer_list<double> values) {
    int i = 0;
    for (double v : values) table[kCurve * (curve - 1) + i++] = v;
  }
  double reduce(std::string_view name, double t, int mat, int& ierr) const {
    return TMPRED(name, t, mat, kRow, kCurve, numbers.data(), table.data(),
                  kTemperatureReductionLpu, ierr);
  }
};

TEST_F(TemperatureReduction, UserCurves) {
  const Curves c;
  struct Case {
    std::string_view name;
    double t;
    int mat;
    double expected;
  };
  const Case cases[] = {
      {"EMOD", 200.0, 2, 0.8},    // between points
      {"EMOD", 1000.0, 2, 0.0},   // past the last point, extended
      {"YIELD", 500.0, 2, 0.525},  // 1 - 0.001 T + 1e-7 T^2
      {"PLAST", 700.0, 2, 0.9},   // one coefficient
      {"EMOD", -1.0, 4, 1.0},     // no temperature, whatever the curve
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.name) + " at " + std::to_string(k.t));
    int ierr = 9;
    EXPECT_NEAR(c.reduce(k.name, k.t, k.mat, ierr), k.expected, 1e-12);
    EXPECT_EQ(ierr, 0);
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(TemperatureReduction, CurvesThatCannotBeRead) {
  const Curves c;
  struct Case {
    std::string_view name;
    int mat;
    double value;
    std::string report;
  };
  const Case cases[] = {
      {"emod", 1, 1.0,
       "*** ERROR IN TMPRED ***\n   \"      emod\" identificator not recogniced\n"},
      {"YIELD", 4, 1.0,
       "*** ERROR IN TMPRED ***\n   Error during read of \"     YIELD\" reduction \n"
       "   curve , illegal curve number         -2\n"},
      {"YIELD", 3, 1.0,
       "*** ERROR IN TMPRED ***\n   Error during read of \"     YIELD\" reduction \n"
       "   curve, too few parameters specified :          0\n"},
      {"PLAST", 3, 0.0,
       "*** ERROR IN PREFUN ***\n Illegal temperature dependency curve , IFUNC =    -1\n"},
      // A function of a type that is not defined does not zero the modulus
      // without a word.
      {"EMOD", 3, 0.0,
       "*** ERROR IN PREFUN ***\n Undefined temperature dependency function , IFUNC =     2\n"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.name) + " of material " + std::to_string(k.mat));
    int ierr = 0;
    EXPECT_EQ(c.reduce(k.name, 300.0, k.mat, ierr), k.value);
    EXPECT_EQ(ierr, -1);
    EXPECT_EQ(printed(), k.report);
  }
}

TEST_F(TemperatureReduction, Polynomials) {
  const double coef[] = {2.0, -3.0, 0.5};
  int ierr = 9;
  EXPECT_EQ(PREFUN(1, 2.0, coef, 3, kTemperatureReductionLpu, ierr), 2.0 - 6.0 + 2.0);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(PREFUN(1, 7.0, coef, 1, kTemperatureReductionLpu, ierr), 2.0);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(PREFUN(0, 7.0, coef, 3, kTemperatureReductionLpu, ierr), 0.0);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(),
            "*** ERROR IN PREFUN ***\n Illegal temperature dependency curve , IFUNC =     0\n");
  EXPECT_EQ(PREFUN(3, 7.0, coef, 3, kTemperatureReductionLpu, ierr), 0.0);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(),
            "*** ERROR IN PREFUN ***\n Undefined temperature dependency function , IFUNC =     3\n");
}

// The curve-argument form: three characters of the name count, the
// expansion has no built-in curve, the user curves give TMPRED's factors.
TEST_F(TemperatureReduction, CurveArgumentsByName) {
  const Curves c;
  const std::int32_t builtin[4] = {0, 0, 0, 0};
  const std::int32_t illegal[4] = {-1, -1, -1, -1};
  const std::int32_t user[4] = {1, 2, 3, 4};
  struct Case {
    std::string_view name;
    double t;
    const std::int32_t* curves;
    double expected;
  };
  double emod600 = 0.0, yield600 = 0.0;
  {
    double t = 600.0;
    Tmp_EmodDef(t, emod600);
    Tmp_YieldDef(600.0, yield600);
  }
  const Case cases[] = {
      {"EMOD", 0.0, illegal, 1.0},      {"nonsense", -5.0, illegal, 1.0},
      {"EXP", 500.0, builtin, 1.0},     {"EMOD", 600.0, builtin, emod600},
      {"EMODULUS", 600.0, builtin, emod600},
      {"YIELD", 600.0, builtin, yield600}, {"PLAST", 600.0, builtin, yield600},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.name) + " at " + std::to_string(k.t));
    int ierr = 9;
    EXPECT_EQ(TMPRED_2(k.name, k.t, k.curves, c.table.data(), kCurve, kTemperatureReductionLpu,
                       ierr),
              k.expected);
    EXPECT_EQ(ierr, 9);
  }
  // The user curves of material 2 (curves 1, 2, 3) as TMPRED reads them.
  for (std::string_view name : {"EMOD", "YIELD", "PLAST"}) {
    for (double t : {150.0, 500.0, 900.0}) {
      int e1 = 0, e2 = 0;
      EXPECT_EQ(TMPRED_2(name, t, user, c.table.data(), kCurve, kTemperatureReductionLpu, e1),
                c.reduce(name, t, 2, e2))
          << name << " " << t;
      EXPECT_EQ(e1 + e2, 0);
    }
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(TemperatureReduction, CurveArgumentsThatCannotBeRead) {
  Curves c;
  c.set(3, {0, 1, 100.0, 0.5});  // a table of one point
  const std::int32_t numbers[4] = {-3, 5, 3, 6};
  const std::int32_t undefined[4] = {0, 0, 0, 4};  // function 2 of curve 4
  struct Case {
    std::string_view name;
    double value;
    std::string report;
  };
  const std::string head = "*** ERROR IN TMPRED_2 ***\n";
  const Case cases[] = {
      {"emod", 1.0, head + "   \"      emod\" identificator not recogniced\n"},
      {"EMOD", 1.0,
       head + "   Error during read of \"      EMOD\" reduction \n"
              "   curve , illegal curve number         -3\n"},
      {"YIELD", 1.0,
       head + "   Error during read of \"     YIELD\" reduction \n"
              "   curve, too few parameters specified :          0\n"},
      {"PLAST", 1.0,
       head + "   Error during read of \"     PLAST\" reduction \n"
              "   curve, too few parameters specified :          1\n"},
      {"EXP", 0.0,
       "*** ERROR IN PREFUN ***\n Illegal temperature dependency curve , IFUNC =    -1\n" +
           head},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    int ierr = 0;
    EXPECT_EQ(TMPRED_2(k.name, 300.0, numbers, c.table.data(), kCurve, kTemperatureReductionLpu,
                       ierr),
              k.value);
    EXPECT_EQ(ierr, -1);
    EXPECT_EQ(printed(), k.report);
  }
  // TMPRED refuses the one-point table too: it has no slope to interpolate.
  std::array<std::int32_t, 4 * kRow> one{};
  one[kRow] = 3;
  int ierr = 0;
  EXPECT_EQ(TMPRED("EMOD", 300.0, 2, kRow, kCurve, one.data(), c.table.data(),
                   kTemperatureReductionLpu, ierr),
            1.0);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(),
            "*** ERROR IN TMPRED ***\n   Error during read of \"      EMOD\" reduction \n"
            "   curve, too few parameters specified :          1\n");
  // A function of a type that is not defined fails instead of giving the
  // factor 0 without a word.
  ierr = 0;
  EXPECT_EQ(TMPRED_2("EXP", 300.0, undefined, c.table.data(), kCurve, kTemperatureReductionLpu,
                     ierr),
            0.0);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(),
            "*** ERROR IN PREFUN ***\n Undefined temperature dependency function , IFUNC =     2\n" +
                head);
}

}  // namespace
}  // namespace zanto
