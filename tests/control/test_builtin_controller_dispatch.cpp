// Reading the built-in controller block of a controller command file, and
// the dispatch of the built-in controllers by operation and load scenario.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "control/builtin_controllers.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

class BuiltinControllerDispatch : public TerminalTest {};

// A command file of its own for each test case, removed afterwards.
struct CommandFile {
  std::filesystem::path path;
  explicit CommandFile(const std::string& text) {
    static int serial = 0;
    path = std::filesystem::temp_directory_path() /
           ("zanto_builtin_ctl_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
    std::ofstream(path) << text;
  }
  ~CommandFile() { std::filesystem::remove(path); }
};

std::vector<double> dispatch_params(int length = 1662) {
  std::vector<double> a(length, 7.0);
  a[0] = length;
  return a;
}

TEST_F(BuiltinControllerDispatch, ReaderFailuresReportTheirLines) {
  struct Case {
    const char* name;
    std::string file_text;
    std::string lines;
  } cases[] = {
      {"no block", "BEGINCONTROL_GENERAL\nENDCONTROL\n",
       "*** ERROR IN Cmd_Read62 ***\n*** Scenario undefined        0\n"},
      {"block without scenario",
       "BEGINULSALS\nTIME STARTUP 5.0\nENDULSALS\n",
       "*** ERROR IN Cmd_Read62 ***\n*** Scenario undefined        0\n"},
      {"blade 4",
       "BEGINULSALS\nSCENARIO USER\nPITCHANG NORMAL 2.0 Blade 4\nENDULSALS\n",
       "*** ERROR IN Cmd_Read62 ***\n*** Illegal Blade no          4\n"
       "*** Max no of Blades  :       3\n"},
      {"blade 0",
       "BEGINULSALS\nPITCHANG IDLING 2.0 Blade 0\nENDULSALS\n",
       "*** ERROR IN Cmd_Read62 ***\n*** Illegal Blade no          0\n"
       "*** Max no of Blades  :       3\n"},
      // a failing record reader (more than 100 parameters) fails the read
      {"reader failure",
       "BEGINULSALS\nSCENARIO USER\nTIME STARTUP\n" + [] {
         std::string lines;  // 101 numbers continuing the record, 10 a line
         for (int k = 1; k <= 101; ++k) lines += k % 10 == 0 ? " 1.0\n" : " 1.0";
         return lines;
       }() + "\nENDULSALS\n",
       "*** ERROR in Cmd_Read62 ***\n*** File: "},
      {"blade not a number",
       "BEGINULSALS\nPITCHANG IDLING 2.0 Blade two\nENDULSALS\n",
       "*** ERROR in Cmd_Read62 ***\n"},
      // Numbers as strict as in the decks: not finite, digits beyond the
      // integer range (read as a text), a whole number beyond it.
      {"pitch not finite",
       "BEGINULSALS\nSCENARIO USER\nPITCHANG IDLING 1E400 Blade 1\nENDULSALS\n",
       "*** ERROR IN Cmd_Read62 ***\n*** Illegal number in the ULSALS block\n"
       "Sub command              : PITCHANG\nParameter no             :   3\n"},
      {"version beyond the integer range",
       "BEGINULSALS\nSCENARIO QJ_CTR 4294967303\nENDULSALS\n",
       "*** ERROR IN Cmd_Read62 ***\n*** Illegal number in the ULSALS block\n"
       "Sub command              : SCENARIO\nParameter no             :   3\n"
       "As read                  : 4294967303\n"},
      {"version as a large real",
       "BEGINULSALS\nSCENARIO QJ_CTR 4.294967303E9\nENDULSALS\n",
       "Parameter no             :   3\nValue                    :  4.294967E+09\n"},
      {"blade beyond the integer range",
       "BEGINULSALS\nSCENARIO USER\nPITCHANG NORMAL 2.0 Blade 4.294967297E9\nENDULSALS\n",
       "Sub command              : PITCHANG\nSub Word                 : BLADE\n"},
      {"start-up time as a text",
       "BEGINULSALS\nSCENARIO USER\nTIME STARTUP soon\nENDULSALS\n",
       "Sub command              : TIME\nParameter no             :   3\n"
       "As read                  : SOON\n"},
  };
  for (const Case& c : cases) {
    CommandFile f(c.file_text);
    std::vector<double> a = dispatch_params();
    int ierr = 0;
    Cmd_Read62(a.data(), f.path.string(), 50, kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, -1) << c.name;
    const std::string out = printed();
    EXPECT_NE(out.find(c.lines), std::string::npos) << c.name << "\n" << out;
    EXPECT_EQ(a[1], 0.0) << c.name;  // entries 2 to 50 cleared
  }
}

TEST_F(BuiltinControllerDispatch, UnreadableFileFailsWithItsName) {
  const std::string name =
      (std::filesystem::temp_directory_path() / "zanto_no_such_ctl_file.ctl").string();
  std::vector<double> a = dispatch_params();
  int ierr = 0;
  // The name as the framework hands it: a NUL after the last character.
  Cmd_Read62(a.data(), name + std::string(1, '\0') + "   ", 50, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), "*** ERROR in Cmd_Read62 ***\n*** File: " + name + "\n");
}

TEST_F(BuiltinControllerDispatch, ParameterArraysShorterThanTheLayoutAreRefused) {
  // The reader writes up to entry 263; the scenario-2 controllers reach 1349.
  struct Case {
    const char* routine;
    int length;
    const char* refusal;  // "" when the length passes
  } cases[] = {
      {"Cmd_Read62", 262,
       "*** ERROR IN Cmd_Read62 ***\n*** Insufficient space:     262\n"
       "*** Required     space:     263\n"},
      {"CTR_4200", 1348,
       "*** ERROR IN CTR_4200 ***\n*** Insufficient space:    1348\n"
       "*** Required     space:    1349\n"},
      {"CTR_4200", 1349, ""},
  };
  for (const Case& c : cases) {
    std::vector<double> a = dispatch_params(c.length);
    int ierr = 0, nout = 0;
    double out[4] = {}, in[2] = {0.0, 0.05};
    const std::string nowhere = "zanto_no_such_ctl_file.ctl";
    if (std::string(c.routine) == "Cmd_Read62") {
      Cmd_Read62(a.data(), nowhere, 50, kUnitTerminalOut, ierr);
    } else {
      CTR_4200(1, 0.0, a.data(), 2, in, nout, out, nowhere, "", kUnitTerminalOut, ierr);
    }
    EXPECT_EQ(ierr, -1);  // (the long enough one fails on the missing file)
    const std::string text = printed();
    if (*c.refusal != '\0') EXPECT_EQ(text, c.refusal) << c.routine;
    else EXPECT_EQ(text.find("Insufficient space"), std::string::npos) << text;
  }
}

TEST_F(BuiltinControllerDispatch, OperationsAndScenarios) {
  // Operation 3 is illegal; operation 2 runs the scenario's routine and, for
  // a scenario other than 1, 2 and 4, does nothing.
  std::vector<double> a = dispatch_params();
  std::fill(a.begin() + 1, a.end(), 0.0);
  double out[4] = {9, 9, 9, 9};
  const double in[13] = {10.0};
  int nout = -3, ierr = 0;
  CTR_4200(3, 0.0, a.data(), 1, in, nout, out, "", "", kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), "*** ERROR IN CTR_4200 ***\n*** Illegel Operation:       3\n");

  for (int scenario : {0, 3, 5}) {
    a[1] = scenario;
    ierr = 0;
    CTR_4200(2, 1.0, a.data(), 1, in, nout, out, "", "", kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(nout, -3);
    EXPECT_EQ(out[3], 9.0);
  }
  // Scenario 4 (magnet torque 1000 from time 0 with no start-up time):
  // 0.01 of it after the output smoothing.
  a[1] = 4, a[16] = 1000.0, a[14] = 100.0;
  CTR_4200(2, 1.0, a.data(), 1, in, nout, out, "", "", kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(nout, 4);
  EXPECT_DOUBLE_EQ(out[3], 10.0);
  // Scenario 2 with an undefined version fails through CTR_4202.
  a[1] = 2, a[59] = 6;
  CTR_4200(2, 1.0, a.data(), 1, in, nout, out, "", "", kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(),
            "*** ERROR IN CTR_4202 ***\n*** Undefined NREL Ver.       6\n*** ERROR IN CTR_4200 ***\n");
}

TEST_F(BuiltinControllerDispatch, FixtureOfUserPitchingFillsTheParameterBlock) {
  std::vector<double> a = dispatch_params();
  int ierr = 0;
  Cmd_Read62(a.data(), std::string(ZANTO_FIXTURES) + "/turbine_control/builtin_user.ctl", 50,
             kUnitTerminalOut, ierr);
  ASSERT_EQ(ierr, 0) << printed();
  const auto A = [&](int i) { return a[i - 1]; };
  EXPECT_EQ(A(2), 1.0);
  EXPECT_EQ(A(3), 12.5);
  const double pitch[9] = {80, 81, 82, 2, 3.5, 4, 40, 41, 42};  // the later normal pitch of blade 2
  for (int k = 0; k < 9; ++k) EXPECT_EQ(A(6 + k), pitch[k]) << k;
  // Speeds, torque and curves from the general block; the block's own
  // GENERATOR record changes nothing.
  EXPECT_EQ(A(15), 130.0);
  EXPECT_EQ(A(16), 0.0);
  EXPECT_EQ(A(17), 2.5e6);
  EXPECT_EQ(A(19), 70.0);
  EXPECT_EQ(A(20), 120.0);
  EXPECT_EQ(A(21), 121.0);
  EXPECT_EQ(A(22), 4.18e4);
  EXPECT_EQ(A(23), -1e20);
  EXPECT_EQ(A(60), 1.0);
  EXPECT_EQ(A(64), 2.0);
  EXPECT_EQ(A(68), 43000.5);
  EXPECT_EQ(A(115), 2.0);
  EXPECT_EQ(A(119), 20.0);
  EXPECT_DOUBLE_EQ(A(167), 0.75);
  EXPECT_EQ(A(165), -1e20);
  EXPECT_EQ(A(169), -5e19);
  EXPECT_EQ(A(264), 7.0);  // beyond the block: untouched
}

TEST_F(BuiltinControllerDispatch, ScenarioRecordsSelectScenarioAndVersion) {
  struct Case {
    std::string records;
    double scenario, version;
  } cases[] = {
      {"SCENARIO NREL_5\n", 2, 1},          // no third parameter: version 1
      {"SCENARIO NREL_5 7\n", 2, 7},
      {"SCEN QJ_CTR 4.6\n", 2, 5},           // nearest integer
      {"SCENARIO TORQUE\n", 4, 1},
      {"SCENARIO USER\nSCENARIO OTHER 3\n", 1, 1},  // an unknown word leaves it
      {"SCENARIO USER\nSCENARIO QJ_CTR 7\n", 2, 7},  // the later record wins
      {"12 SCENARIO USER\nSCENARIO TORQ\n", 4, 1},  // a record not led by a word: skipped
  };
  for (const Case& c : cases) {
    CommandFile f("BEGINCONTROL_GENERAL\nROUTINE ULSALS\nENDCONTROL_GENERAL\nBEGINULSALS\n" +
                  c.records + "ENDULSALS\n");
    std::vector<double> a = dispatch_params();
    int ierr = 0;
    Cmd_Read62(a.data(), f.path.string(), 50, kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, 0) << c.records << printed();
    EXPECT_EQ(a[1], c.scenario) << c.records;
    EXPECT_EQ(a[59], c.version) << c.records;
  }
}

// The version-5 controller divides by the rated rotor speed (user data 3),
// the gearbox ratio (40) and, in shut-down mode 2 with a shut-down time
// (28 = 2, 26 > 0), the decay time (31): a zero among them is refused when
// the file is read, naming each; the same zeros in another version, or a
// zero decay time in mode 1 or without shut-down, are read.
TEST_F(BuiltinControllerDispatch, Version5DivisorsOfZeroAreRefused) {
  const std::string good =
      "GENERATOR 1 USERDATA 3 1.2\nGENERATOR 1 USERDATA 40 97.0\n"
      "GENERATOR 1 USERDATA 26 60.0\nGENERATOR 1 USERDATA 28 2\nGENERATOR 1 USERDATA 31 5.0\n";
  const std::string head = "*** ERROR IN Cmd_Read62 ***\n";
  struct Case {
    const char* what;
    std::string version, user;
    std::string printed;
  } cases[] = {
      {"all given", "5", good, ""},
      {"rated speed 0", "5", good + "GENERATOR 1 USERDATA 3 0.0\n",
       head + "*** USERDATA   3 (rated rotor speed) is zero\n"},
      {"gearbox ratio and decay time 0", "5", good + "GENERATOR 1 USERDATA 40 0\nGENERATOR 1 USERDATA 31 0\n",
       head + "*** USERDATA  40 (gearbox ratio) is zero\n"
              "*** USERDATA  31 (shut-down decay time of mode 2) is zero\n"},
      {"decay time 0 in mode 1", "5", good + "GENERATOR 1 USERDATA 28 1\nGENERATOR 1 USERDATA 31 0\n", ""},
      {"decay time 0 without shut-down", "5", good + "GENERATOR 1 USERDATA 26 0\nGENERATOR 1 USERDATA 31 0\n", ""},
      {"rated speed 0 in version 7", "7", good + "GENERATOR 1 USERDATA 3 0.0\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CommandFile f("BEGINCONTROL_GENERAL\nROUTINE ULSALS\n" + c.user +
                  "ENDCONTROL_GENERAL\nBEGINULSALS\nSCENARIO QJ_CTR " + c.version +
                  "\nENDULSALS\n");
    std::vector<double> a = dispatch_params();
    int ierr = 0;
    Cmd_Read62(a.data(), f.path.string(), 50, kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, c.printed.empty() ? 0 : -1);
    EXPECT_EQ(printed(), c.printed);
  }
}

TEST_F(BuiltinControllerDispatch, InitiationReadsPrintsAndKeepsTheControlStep) {
  std::vector<double> a = dispatch_params();
  double out[4] = {}, in[2] = {0.0, 0.025};
  int nout = 0, ierr = 0;
  CTR_4200(1, 0.0, a.data(), 2, in, nout, out,
           std::string(ZANTO_FIXTURES) + "/turbine_control/builtin_user.ctl" + '\0', "",
           kUnitTerminalOut, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(a[60], 0.025);
  const std::string text = printed();
  EXPECT_NE(text.find("     Selected Load Scenario       :User Defined Blade Pitching   \n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("     Demanded Pitch Normal  bl2:        3.5000  [ deg ]\n"), std::string::npos);
  EXPECT_NE(text.find("     ----   User Defined Input  ------\n"
                      "      UserData no   3 :        0.7500\n"),
            std::string::npos);
  EXPECT_EQ(text.find("UserData no   5"), std::string::npos);  // -5e19: not given

  // A failing read fails the initiation.
  ierr = 0;
  CTR_4200(1, 0.0, a.data(), 2, in, nout, out, "zanto_no_such_ctl_file.ctl", "", kUnitTerminalOut,
           ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(),
            "*** ERROR in Cmd_Read62 ***\n*** File: zanto_no_such_ctl_file.ctl\n"
            "*** ERROR IN CTR_4200 ***\n");
}

}  // namespace
}  // namespace zanto
