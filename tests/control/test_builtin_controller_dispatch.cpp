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
      {"blade not a number",
       "BEGINULSALS\nPITCHANG IDLING 2.0 Blade two\nENDULSALS\n",
       "*** ERROR in Cmd_Read62 ***\n"},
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

}  // namespace
}  // namespace zanto
