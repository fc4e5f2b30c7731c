// The magnet, occurrence and engine-control sections of the input print on
// arrays filled as their readers leave them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/builtin_controllers.h"
#include "control/turbine_command_file.h"
#include "print/drive_train_prints.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

class DriveTrainPrint : public TerminalTest {};

// Node n prints as 100 + n, element e as 200 + e, history h as 300 + h.
const std::vector<std::int32_t> kDtpNodes = [] {
  std::vector<std::int32_t> v(40);
  for (int k = 0; k < 40; ++k) v[k] = 101 + k;
  return v;
}();
const std::vector<std::int32_t> kDtpElements = [] {
  std::vector<std::int32_t> v(40);
  for (int k = 0; k < 40; ++k) v[k] = 201 + k;
  return v;
}();
const std::vector<std::int32_t> kDtpHistories = {301, 302, 303};

TEST_F(DriveTrainPrint, DualWheelMagnetAndFixedTorques) {
  // Magnet 1: dual wheel, header at 1, geometry at 6, dependency at 11,
  // wheel 1 nodes at 14 (7 nodes), wheel 2 nodes at 21 (2 nodes).
  std::vector<double> t = {11, 6, 11, 14, 21, 1, 2, 7, 2, 0.125, 21, 5.0e6, 0};
  for (int n = 3; n <= 9; ++n) t.push_back(n);
  t.insert(t.end(), {10, 11});
  // Magnet 2: type 1 with a fixed torque under history 2.
  const int h2 = static_cast<int>(t.size()) + 1;
  t.insert(t.end(), {1, 0, double(h2 + 5), 0, 0, 21, -2.5, 2});
  const std::vector<std::int32_t> mp = {1, h2, static_cast<std::int32_t>(t.size()) + 1};
  const std::vector<std::int32_t> mexmag = {71, 72};
  int ierr = 0;
  Pri_Magnet(2, mp.data(), t.data(), kDtpNodes.data(), kDtpElements.data(), mexmag.data(), 100,
             nullptr, kDtpHistories.data(), kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(),
            "\n\n     ----      M A G N E T       D A T A                -----\n"
            "\n  Magnet Type                    ID                                           \n"
            "  Dual Wheel Magnet              71\n"
            " \n"
            "  Center Node,     Wheel-1:     101\n"
            "  Center Node,     Wheel-2:     102\n"
            "  Number of points Wheel-1:       7\n"
            "  Number of points Wheel-2:       2\n"
            " \n"
            "  Wheel-1  Nodes          :\n"
            "                         103     104     105     106     107\n"
            "                         108     109\n"
            " \n"
            "  Wheel-2  Nodes          :\n"
            "                         110     111\n"
            " \n"
            "  Initial Magnet Gap      :     0.125\n"
            "\n  Dependency Type             Torque     History \n"
            "  Fixed Torque                5.000E+06       0\n"
            " \n"
            "\n  Dependency Type             Torque     History \n"
            "  Fixed Torque               -2.500E+00     302\n"
            " \n");
}

// A controller column of the built-in controllers as the set-up leaves it:
// laid out, its general block read into section 1 and its parameter block
// read into the SWAP section (entry 1339 on) from the user-pitching fixture.
std::vector<double> dtp_builtin_column() {
  std::vector<double> col(3000, 0.0);
  const std::string file = std::string(ZANTO_FIXTURES) + "/turbine_control/builtin_user.ctl";
  int ierr = 0;
  CTR_0010(col.data(), 3000, 4, kUnitTerminalOut, ierr);
  Cmd_Read60(col.data(), file, 50, kUnitTerminalOut, ierr);
  Cmd_Read62(col.data() + 1338, file, 50, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, 0);
  return col;
}

const char kDtpBuiltinBlock[] =
    "\n     ----      U L S A L S    S P E C I A L    D A T A  -----\n"
    "\n     Selected Load Scenario       :User Defined Blade Pitching   \n\n"
    "     StartUp Time              :       12.5000  [  s  ]\n";

TEST_F(DriveTrainPrint, ControlledMagnetPrintsTheParameterBlockOfItsBuiltInController) {
  // The parameter block is the SWAP section; the turbine state (section 3,
  // 639 on) holds other values that would read as a magnet-torque block.
  std::vector<double> ctrl = dtp_builtin_column();
  ctrl[639 + 50 - 1] = 1662, ctrl[639 + 51 - 1] = 4;
  const std::vector<double> t = {1, 0, 6, 0, 0, 22, 0, 1};
  const std::vector<std::int32_t> mp = {1, 9}, mexmag = {5};
  int ierr = 0;
  Pri_Magnet(1, mp.data(), t.data(), kDtpNodes.data(), kDtpElements.data(), mexmag.data(), 3000,
             ctrl.data(), kDtpHistories.data(), kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, 0);
  const std::string out = printed();
  EXPECT_NE(out.find(std::string("\n  Dependency Type             ControlRef         \n"
                                 "  Controlled                          1\n \n") +
                     kDtpBuiltinBlock),
            std::string::npos)
      << out;
  EXPECT_EQ(out.find("Magnet Torque Control"), std::string::npos) << out;
}

// Occurrence rows of 20 values.
std::vector<double> dtp_occurrences(const std::vector<std::vector<double>>& rows) {
  std::vector<double> o;
  for (auto r : rows) {
    r.resize(20, 0.0);
    o.insert(o.end(), r.begin(), r.end());
  }
  return o;
}

const char kDtpOccurHeader[] =
    "\n\n     ----      O C C U R R E N C E                      -----\n\n"
    "  Occur_ID  OccType     Sub-1                    Sub-2            Value \n";

TEST_F(DriveTrainPrint, OccurrencePrintsTheTurbineRowsOfTheActiveIdentifier) {
  const std::vector<double> o = dtp_occurrences({{4, 2, 12, 1, 30.5},
                                                 {4, 1, 12, 1, 30.5},
                                                 {5, 2, 13, 2, 1.0},
                                                 {4, 2, 24, 241, 3, 0.0, 1.0e5, 0.5, 2.0e5, 1.0, 0.0},
                                                 {4, 2, 7, 242, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7}});
  struct Case {
    int active;
    std::string expected;
  } cases[] = {
      {0, ""},
      {9, kDtpOccurHeader},
      {4, std::string(kDtpOccurHeader) +
              "       4    Turbine     Grid Loss                Time             30.500\n"
              "       4    Turbine     Short Circuit            Curve,  NP=           3\n"
              "\n                                                    OccTime       Value \n"
              "                                                      0.000     1.000E+05\n"
              "                                                      0.500     2.000E+05\n"
              "                                                      1.000     0.000E+00\n"
              "       4    Turbine     ---- Undefined -----     2-Phase    \n\n"
              "                        Short Circuit Torque, Stationary  :   1.100E+00\n"
              "                        Short Circuit Torque, Xtra Peak   :   1.400E+00\n"
              "                        Healthy Torque                    :   1.600E+00\n"
              "                        Brake   Torque                    :   1.700E+00\n"
              "                        Freq (Hz) for peak ShC Torq       :   1.200E+00\n"
              "                        Ratio between Mag and Rotor Freqs :   1.300E+00\n"
              "                        Time for Xtra peak                :   1.500E+00\n"},
  };
  for (const Case& c : cases) {
    int ierr = 0;
    Pri_Occur(5, c.active, o.data(), 20, kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(printed(), c.expected) << c.active;
  }
}

// Drive data of the engine-control print: 25 values an element in SPRFRC
// and 3000 a controller column.
struct DtpEngine {
  static constexpr int kMxCtrl = 3000;
  int nel = 3;
  std::vector<double> sprfrc = std::vector<double>(25 * 3, 0.0);
  std::vector<double> ctrl = std::vector<double>(2 * kMxCtrl, 0.0);
  std::vector<std::int32_t> melso = {3, 1, 2};
  double* slots(int e) { return &sprfrc[25 * (e - 1)]; }
  double* column(int c) { return &ctrl[kMxCtrl * (c - 1)]; }
  // A turbine column: block at p = 100, file name at 51, controller index.
  double* turbine(int c, int index, int version) {
    double* col = column(c);
    col[1] = 100, col[2] = 51, col[5] = 400;
    double* P = col + 99;
    P[0] = 3, P[1] = 4, P[2] = 5, P[3] = 6, P[4] = 0, P[8] = 7, P[9] = 8, P[15] = 9;
    P[17] = 1.5e9, P[19] = 97.0, P[22] = index, P[48] = version, P[62] = 2, P[28] = 1;
    P[114] = 2, P[115] = 3.0, P[116] = 0.1, P[117] = 25.0, P[118] = 0.4;
    return col;
  }
  int print(int& ierr) {
    Pri_EngCtrl(nel, kDtpElements.data(), melso.data(), 25, sprfrc.data(), kDtpHistories.data(),
                kDtpNodes.data(), kMxCtrl, ctrl.data(), kUnitTerminalOut, ierr);
    return ierr;
  }
};

TEST_F(DriveTrainPrint, EngineControlOfHistoryAndDisplacementDrivenSlots) {
  DtpEngine d;
  int ierr = 0;
  d.print(ierr);
  EXPECT_EQ(printed(), "");  // no driven element
  double* s = d.slots(2);
  s[0] = 1, s[1] = 10.0, s[3] = -20.0, s[13] = 1, s[15] = 3;  // slots 1 and 3
  s = d.slots(3);
  s[0] = 2, s[13 + 5 - 1] = 1;  // slot 5 under controller 1
  double* col = d.column(1);
  col[4] = 2, col[5] = 17, col[6] = 3, col[7] = 18, col[8] = 1, col[9] = 0.25;
  d.print(ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(),
            "\n\n     ----      E N G I N E    C O N T R O L             -----\n"
            "\n           Element No       :       203\n"
            "           Degree of Freedom:         5\n"
            "           Control Type     : Displacement Dependent       \n"
            "           Displacement type: Relative Displacement        \n"
            "           Sensor Node 1    :        17\n"
            "           D.O.F  1         :         3\n"
            "           Sensor Node 2    :        18\n"
            "           D.O.F  2         :         1\n"
            "           Disp-to-force fac:   2.500E-01\n"
            "\n           Element No       :       202\n"
            "           Degree of Freedom:         1\n"
            "           Control Type     : Predefined Time Dependent    \n"
            "           Basic Force      :   1.000E+01\n"
            "           History ID       :       301\n"
            "\n           Element No       :       202\n"
            "           Degree of Freedom:         3\n"
            "           Control Type     : Predefined Time Dependent    \n"
            "           Basic Force      :  -2.000E+01\n"
            "           History ID       :       303\n");
}

TEST_F(DriveTrainPrint, TurbineControlChecksTheVersionAgainstTheBuiltInOne) {
  struct Case {
    int kind, index, version, status;
    const char* type_line;
  } cases[] = {
      {4, 3, 102, 0, "           Control Type     : General Turbine Control         DISCON_2 "},
      {4, 3, 101, -1, "           Control Type     : General Turbine Control         DISCON_2 "},
      {3, 3, 0, 0, "           Control Type     : Wind Turbine Control (DISCON)            "},
  };
  for (const Case& c : cases) {
    DtpEngine d;
    d.slots(1)[0] = c.kind, d.slots(1)[16] = 1;
    d.slots(2)[0] = 1, d.slots(2)[13] = 1;  // printed after element 1 unless it fails
    d.turbine(1, c.index, c.version);
    int ierr = 0;
    d.print(ierr);
    EXPECT_EQ(ierr, c.status);
    const std::string out = printed();
    EXPECT_NE(out.find(std::string("\n") + c.type_line + "\n"), std::string::npos) << out;
    EXPECT_NE(out.find("           Control InputFile:  not stored for old control\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("           Pitch Elements   :       204       205       206\n"
                       "           Number of Yaw Elm:         0\n"
                       "           Nacelle Node     :       107\n"),
              std::string::npos)
        << out;
    const bool discon2 = c.kind == 4;
    EXPECT_EQ(out.find("           No of U_P points :         2\n"
                       "                Points:\n"
                       "                              3.000          0.100\n"
                       "                             25.000          0.400\n") !=
                  std::string::npos,
              discon2)
        << out;
    if (c.status == 0) {
      EXPECT_NE(out.find("       202\n"), std::string::npos) << out;
    } else {
      EXPECT_NE(out.find("*** ERROR IN Pro_SprFrc ***\n"
                         "    Illegal  Controller Version Specified:     101\n"
                         "    Built-In Controller Version          :     102\n"),
                std::string::npos)
          << out;
      EXPECT_EQ(out.find("       202\n"), std::string::npos) << out;
    }
  }
}

TEST_F(DriveTrainPrint, StoredControlFileNameIsPrintedWithoutTrailingBlanks) {
  DtpEngine d;
  d.slots(1)[0] = 3, d.slots(1)[16] = 1;
  double* col = d.turbine(1, 1, 0);
  const std::string name = "ctrl/turbine.dat";
  auto* codes = reinterpret_cast<std::int32_t*>(col + 50);
  for (std::size_t k = 0; k < name.size(); ++k) codes[k] = name[k];
  int ierr = 0;
  d.print(ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_NE(printed().find("           Control InputFile: ctrl/turbine.dat\n"), std::string::npos);
}

TEST_F(DriveTrainPrint, EngineControlOfTheBuiltInControllerPrintsItsParameterBlock) {
  DtpEngine d;
  d.slots(1)[0] = 4, d.slots(1)[16] = 1;
  const std::vector<double> col = dtp_builtin_column();
  std::copy(col.begin(), col.end(), d.column(1));
  int ierr = 0;
  d.print(ierr);
  EXPECT_EQ(ierr, 0);
  const std::string out = printed();
  EXPECT_NE(out.find(" ULSALS "), std::string::npos) << out;
  EXPECT_NE(out.find(kDtpBuiltinBlock), std::string::npos) << out;
  EXPECT_NE(out.find("      UserData no   3 :        0.7500\n"), std::string::npos) << out;
}

}  // namespace
}  // namespace zanto
