// Capacity drivers of the joint codes on a hand-made joint: chord D 1, T 0.04,
// yield 355; braces d 0.5, t 0.02 at 90 degrees, yield 355.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "joints/capacity/joint_capacity_formulas.h"
#include "joints/capacity_drivers.h"
#include "platform/units.h"
#include "support/print_file.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

constexpr double kDrvPi = 3.141592653589793;
constexpr int kDrvNv = 40;

struct DriverRun {
  std::vector<double> joint = std::vector<double>(30, 0.0);
  std::vector<double> braces;
  std::vector<std::int32_t> codes;
  std::vector<double> values;
  std::vector<double> table = std::vector<double>(24 * 12, -7.0);
  std::vector<double> curves = std::vector<double>(400, 0.0);
  int n = 0;

  explicit DriverRun(int nb) : braces(static_cast<size_t>(nb) * kDrvNv, 0.0) {
    joint[0] = 1.0;
    joint[1] = 0.04;
    joint[2] = 355.0;
    joint[6] = 1e9;  // chord capacities: no chord stress
    joint[7] = 1e9;
    joint[9] = 1.0;
    joint[12] = -1.0;
    joint[13] = 355.0;  // reference stress of the older chord-stress rules
    for (int k = 1; k <= nb; ++k) {
      b(k, 1) = 0.5;
      b(k, 2) = 0.02;
      b(k, 3) = kDrvPi / 2;
      b(k, 7) = -10.0;
      b(k, 8) = 355.0;
      b(k, 30) = -5.0;
    }
  }
  double& b(int k, int col) { return braces[static_cast<size_t>(k - 1) * kDrvNv + (col - 1)]; }
  double& t(int row, int col) { return table[static_cast<size_t>(col - 1) * 24 + (row - 1)]; }
  double curve(int c, int word) const { return curves[static_cast<size_t>(c - 1) * 100 + (word - 1)]; }
  void entry(int type, int partner, double fraction, double gap) {
    codes.push_back(type);
    codes.push_back(partner);
    values.push_back(fraction);
    values.push_back(gap);
    n += 1;
  }
  int run(decltype(&JntNR300) driver, int lpu = 0, int ierr = 0) {
    driver(joint.data(), braces.data(), 1, -1, n, codes.data(), values.data(), table.data(),
           curves.data(), 100, kDrvNv, lpu, ierr);
    return ierr;
  }
};

TEST(CapacityDrivers, PureYBraceCopiesItsEntryIntoTheBraceColumn) {
  for (auto driver : {JntNOR00, JntWSD00, JntISO00, JntNR300, JntIS200, JntNR400, JntMSL00}) {
    DriverRun r(1);
    r.entry(3, 1, 1.0, 0.0);
    EXPECT_EQ(r.run(driver), 0);
    for (int row = 1; row <= 24; ++row) EXPECT_EQ(r.t(row, 1), r.t(row, 2)) << row;
    EXPECT_EQ(r.t(4, 2), r.t(10, 2));
    EXPECT_GT(r.t(1, 2), 0.0);
    EXPECT_EQ(r.t(1, 3), -7.0);  // no further column written
    for (int c = 1; c <= 4; ++c) EXPECT_GT(r.curve(c, 3), 1.0) << c;
  }
}

TEST(CapacityDrivers, FamilyCapacityIsTheCodeCapacity) {
  DriverRun r(1);
  r.entry(3, 1, 1.0, 0.0);
  ASSERT_EQ(r.run(JntNR300), 0);
  double q[4] = {};
  int ierr = 0;
  JNTNR3CAP("Y", 1.0, 0.04, 355.0, 0.5, 0.02, 355.0, kDrvPi / 2, 0.0, 0.5, 0.02, 355.0,
            kDrvPi / 2, q[0], q[1], q[2], q[3], 0, ierr);
  for (int c = 0; c < 4; ++c) EXPECT_DOUBLE_EQ(r.t(6 * c + 1, 2), q[c]) << c;
}

TEST(CapacityDrivers, XEntryWithoutCanLeavesTheCanFactor) {
  DriverRun r(2);
  r.b(2, 5) = -1.0;
  r.entry(2, 2, 1.0, 0.0);
  EXPECT_EQ(r.run(JntNR300), 0);
  EXPECT_EQ(r.b(1, 30), -5.0);
}

TEST(CapacityDrivers, MslYEntryWithACanTakesTheMslShortCanRule) {
  // beta 0.5, Lc 0.5, Tn/T 0.5: MSL rule r = Lc / 2D = 0.25, factor
  // 0.25 + 0.75 * 0.25 = 0.4375; general rule r = Lc / 2.5D = 0.2, factor
  // 0.2 + 0.8 * 0.25 = 0.4.
  DriverRun can(1), plain(1);
  for (DriverRun* r : {&can, &plain}) r->entry(3, 1, 1.0, 0.0);
  can.b(1, 24) = 0.5;
  can.b(1, 27) = 0.02;
  ASSERT_EQ(can.run(JntMSL00), 0);
  ASSERT_EQ(plain.run(JntMSL00), 0);
  EXPECT_NEAR(can.t(1, 2), 0.4375 * plain.t(1, 2), 1e-9 * plain.t(1, 2));
  EXPECT_NEAR(can.t(7, 2), 0.4375 * plain.t(7, 2), 1e-9 * plain.t(7, 2));
  EXPECT_EQ(can.t(13, 2), plain.t(13, 2));
  EXPECT_NEAR(can.b(1, 30), 0.4, 1e-12);
}

TEST(CapacityDrivers, UnsetStressUnitFactorCountsAsOne) {
  DriverRun zero(1), one(1), two(1);
  for (DriverRun* r : {&zero, &one, &two}) r->entry(3, 1, 1.0, 0.0);
  zero.joint[9] = 0.0;
  two.joint[9] = 2.0;
  for (DriverRun* r : {&zero, &one, &two}) ASSERT_EQ(r->run(JntNR300), 0);
  for (int c = 0; c < 4; ++c) {
    EXPECT_EQ(zero.t(6 * c + 3, 2), one.t(6 * c + 3, 2)) << c;
    EXPECT_NEAR(two.t(6 * c + 3, 2), 0.5 * one.t(6 * c + 3, 2), 1e-12 * one.t(6 * c + 3, 2)) << c;
  }
}

TEST(CapacityDrivers, DeformationFactorOfColumn20ScalesOnlyTheCompressionCurve) {
  DriverRun plain(1), scaled(1);
  for (DriverRun* r : {&plain, &scaled}) r->entry(3, 1, 1.0, 0.0);
  scaled.b(1, 20) = 1.5;
  ASSERT_EQ(plain.run(JntNR300), 0);
  ASSERT_EQ(scaled.run(JntNR300), 0);
  // The brace is in compression; the tension curve is built all the same.
  ASSERT_GT(plain.curve(2, 3), 1.0);
  // Point 2 of the compression curve moves by the factor.
  EXPECT_NEAR(scaled.curve(1, 6), 1.5 * plain.curve(1, 6), 1e-12);
  for (int c = 2; c <= 4; ++c) {
    for (int w = 1; w <= 100; ++w) EXPECT_EQ(scaled.curve(c, w), plain.curve(c, w)) << c << " " << w;
  }
}

TEST(CapacityDrivers, RottenPartnerStopsWithTheDriversMessages) {
  TerminalCapture terminal;
  TemporaryPrintFile print("capdrv");
  ASSERT_TRUE(print.opened());
  DriverRun r(1);
  r.entry(3, 0, 1.0, 0.0);
  EXPECT_EQ(r.run(JntNR300, kUnitPrint), -1);
  EXPECT_EQ(terminal.take(),
            " *** Error in JntNR300  *** \n"
            " Rotten iBrace2:                 0\n"
            " iMatch        =                 1\n");
  EXPECT_EQ(print.text(), "\n  *** ERROR IN jntNR300 ***\n");
  EXPECT_EQ(r.t(1, 2), -7.0);
}

TEST(CapacityDrivers, FailedStatusBeforeTheCurvesNamesTheFirstCurve) {
  TemporaryPrintFile print("capdrvcurve");
  ASSERT_TRUE(print.opened());
  DriverRun r(1);
  r.entry(3, 1, 1.0, 0.0);
  EXPECT_EQ(r.run(JntMSL00, kUnitPrint, -1), -1);
  const std::string out = print.text();
  EXPECT_NE(out.find("  *** ERROR IN jntMSL00 ***\n      jntDOF   =     axc\n"), std::string::npos)
      << out;
  EXPECT_EQ(out.find("axt"), std::string::npos) << out;
  EXPECT_EQ(r.curve(2, 3), 0.0);  // the remaining curves are not built
}

TEST(CapacityDrivers, OlderApiRuleWritesCapacitiesQfAndDeformationsOnly) {
  DriverRun r(1);
  r.entry(3, 1, 1.0, 0.0);
  ASSERT_EQ(r.run(jntAPI00), 0);
  double q[4] = {};
  int ierr = 0;
  JNTAPICAP("Y", 1.0, 0.04, 355.0, 0.5, 0.02, 355.0, kDrvPi / 2, 0.0, 0.5, 0.02, 355.0,
            kDrvPi / 2, q[0], q[1], q[2], q[3], 0, ierr);
  for (int c = 0; c < 4; ++c) {
    EXPECT_DOUBLE_EQ(r.t(6 * c + 1, 2), q[c]) << c;
    EXPECT_EQ(r.t(6 * c + 2, 2), -7.0) << c;
    EXPECT_EQ(r.t(6 * c + 3, 2), -7.0) << c;
    EXPECT_EQ(r.t(6 * c + 5, 2), -7.0) << c;
  }
  EXPECT_EQ(r.curve(1, 3), 5.0);
}

}  // namespace
}  // namespace zanto
