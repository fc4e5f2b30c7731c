// The print of a built-in controller's parameter block: golden blocks per
// load scenario and the user-data lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/controllers.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

class BuiltinControllerPrint : public TerminalTest {};

struct PrintBlock {
  std::vector<double> a = std::vector<double>(1662, 0.0);
  PrintBlock() {
    at(1) = 1662;
    for (int k = 165; k <= 263; ++k) at(k) = -1e20;
    at(3) = 12.5;
    for (int k = 6; k <= 14; ++k) at(k) = k;
    at(15) = 130, at(17) = 2.5e6, at(19) = 70, at(20) = 120, at(21) = 122, at(22) = 4e4;
    at(64) = 2, at(65) = 0, at(66) = 0, at(67) = 1200, at(68) = 43000.5;
  }
  double& at(int i) { return a[i - 1]; }
};

const char kPrintHeading[] =
    "\n     ----      U L S A L S    S P E C I A L    D A T A  -----\n";
const char kPrintNoUser[] = "     ----   No User Defined Input  ------\n";

TEST_F(BuiltinControllerPrint, GoldenBlocksOfEachScenario) {
  const std::string torque_curve =
      "     Number of Torq-RPM points :             2\n"
      "         RPM         Torq   \n"
      "           0.00          0.00\n"
      "        1200.00      43000.50\n"
      "\n";
  struct Case {
    int scenario, version, torque_points;
    std::string expected;
  } cases[] = {
      {1, 1, 2,
       std::string(kPrintHeading) +
           "\n     Selected Load Scenario       :User Defined Blade Pitching   \n\n"
           "     StartUp Time              :       12.5000  [  s  ]\n"
           "     ..vac.. Time              :        0.0000  [  -  ]\n"
           "     ..vac.. Time              :        0.0000  [  -  ]\n\n"
           "     Demanded Pitch Idling  bl1:        6.0000  [ deg ]\n"
           "     Demanded Pitch Idling  bl2:        7.0000  [ deg ]\n"
           "     Demanded Pitch Idling  bl3:        8.0000  [ deg ]\n\n"
           "     Demanded Pitch Normal  bl1:        9.0000  [ deg ]\n"
           "     Demanded Pitch Normal  bl2:       10.0000  [ deg ]\n"
           "     Demanded Pitch Normal  bl3:       11.0000  [ deg ]\n\n"
           "     Demanded Pitch StartUp bl1:       12.0000  [ deg ]\n"
           "     Demanded Pitch StartUp bl2:       13.0000  [ deg ]\n"
           "     Demanded Pitch StartUp bl3:       14.0000  [ deg ]\n\n"
           "     Maximum   Generator Speed :      130.0000  [rad/s]\n"
           "     Minimin   Generator Speed :       70.0000  [rad/s]\n"
           "     Optimum   Generator Speed :      120.0000  [rad/s]\n"
           "     Demanded  Generator Speed :      122.0000  [rad/s]\n\n" +
           torque_curve + kPrintNoUser},
      {2, 4, 2,
       std::string(kPrintHeading) +
           "\n     Selected Load Scenario       :QJ_CTR Control                \n\n"
           "     Routine Version           :             4\n\n" +
           torque_curve + kPrintNoUser},
      // one torque point: the demanded torque instead of the curve
      {2, 4, 1,
       std::string(kPrintHeading) +
           "\n     Selected Load Scenario       :QJ_CTR Control                \n\n"
           "     Routine Version           :             4\n\n"
           "     Demanded Generator Torque :    40000.0000  [ Nm  ]\n\n" +
           kPrintNoUser},
      {2, 7, 2,
       std::string(kPrintHeading) +
           "\n     Selected Load Scenario       :QJ_CTR Control                \n\n"
           "     Routine Version           :             7\n\n" +
           kPrintNoUser},
      {4, 1, 2,
       std::string(kPrintHeading) +
           "\n     Selected Load Scenario       :Magnet Torque Control         \n\n"
           "     StartUp Time              :       12.5000  [  s  ]\n"
           "     Magnet Engine Torque      :  2500000.0000  [ Nm  ]\n\n" +
           kPrintNoUser},
      {3, 1, 2,
       std::string(kPrintHeading) +
           "\n     Selected Load Scenario       :..... Undefined .....         \n\n" +
           kPrintNoUser},
      // not a scenario: the heading only
      {0, 1, 2, kPrintHeading},
      {6, 1, 2, kPrintHeading},
  };
  for (const Case& c : cases) {
    PrintBlock b;
    b.at(2) = c.scenario, b.at(60) = c.version, b.at(64) = c.torque_points;
    int ierr = 0;
    Pri_UlsAls(b.a.data(), kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(printed(), c.expected) << c.scenario << " " << c.version;
  }
}

TEST_F(BuiltinControllerPrint, UserDataAboveMinusFiveE19AreListed) {
  PrintBlock b;
  b.at(2) = 4;
  b.at(165) = -5e19;  // not given
  b.at(168) = 0.75;
  b.at(263) = -4.9e19;
  int ierr = 0;
  Pri_UlsAls(b.a.data(), kUnitTerminalOut, ierr);
  const std::string out = printed();
  EXPECT_NE(out.find("     ----   User Defined Input  ------\n"
                     "      UserData no   4 :        0.7500\n"
                     "      UserData no  99 : -4.900000E+19\n"),
            std::string::npos)
      << out;
  EXPECT_EQ(out.find("UserData no   1"), std::string::npos);
}

TEST_F(BuiltinControllerPrint, BlockShorterThanItsLayoutIsRefused) {
  std::vector<double> a(262, 0.0);
  a[0] = 262, a[1] = 1;
  int ierr = 0;
  Pri_UlsAls(a.data(), kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), std::string(kPrintHeading) +
                           "*** ERROR IN Pri_UlsAls ***\n"
                           "*** Insufficient space:     262\n"
                           "*** Required     space:     263\n");
}

}  // namespace
}  // namespace zanto
