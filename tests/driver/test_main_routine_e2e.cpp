// The built program on a small real deck (a portal frame: control file and
// structure file in tests/fixtures/main_routine), with the answers to the
// file prompts on standard input: the terminal dialogue, the print file, the
// name of the phase at which the run ends and the exit status.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "support/program_run.h"
#include "support/test_paths.h"

namespace {

namespace fs = std::filesystem;

using E2eRunResult = zanto::ProgramRun;

class MainRoutineEndToEnd : public zanto::ProgramRunTest {
 protected:
  static std::string deck_answers() {
    const std::string deck = std::string(ZANTO_FIXTURES) + "/main_routine/portal_";
    return deck + "control\n" + deck + "structure\n\nrun\n";
  }

  // The return block of the terminal for a nonzero status.
  static std::string return_block(int value) {
    return "\n Return value from ZANTO: " + std::to_string(value) +
           " \n ============================================\n"
           " Check the .out file for further information.\n"
           " --------------------------------------------\n";
  }
};

// The phase named by the common reporter on the print file ("" when none).
std::string failing_phase(const std::string& print_file) {
  const std::string head = "     Error return from routine  -";
  const std::size_t at = print_file.find(head);
  if (at == std::string::npos) return "";
  const std::size_t from = at + head.size();
  std::string name = print_file.substr(from, print_file.find('-', from) - from);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

TEST_F(MainRoutineEndToEnd, DeckIsReadAndTheRunReportsItsStatus) {
  const E2eRunResult r = run("4", deck_answers());
  // The answers come from a file: each prompt stands on a line of its own.
  const std::string prompts =
      "\n                     Control   file  prefix  : \n"
      "                     Structure file  prefix  : \n"
      "                     Additional file (Opt)   : \n"
      "                     Result    file  prefix  : \n";
  EXPECT_EQ(r.terminal.rfind("\n\n 4 million words successfully allocated \n\n\n", 0), 0u)
      << r.terminal;
  EXPECT_NE(r.terminal.find(prompts), std::string::npos) << r.terminal;
  // The print file was opened under the result prefix, with the banner.
  EXPECT_NE(r.print_file.find("Analysis initiated at"), std::string::npos);
  EXPECT_TRUE(fs::exists(dir_ / "run.raf"));
  // The analysis runs to its end: the completion banner and exit status 0,
  // no return block of a failure.
  EXPECT_NE(r.terminal.find("Z A N T O    A N A L Y S I S    C O M P L E T E D"),
            std::string::npos)
      << r.terminal;
  EXPECT_EQ(r.terminal.find("\n Return value from ZANTO: -"), std::string::npos) << r.terminal;
  EXPECT_EQ(r.status, 0);
}

TEST_F(MainRoutineEndToEnd, RunGetsThroughEveryPhaseToTheCompletionBanner) {
  const E2eRunResult r = run("4", deck_answers());
  EXPECT_EQ(r.status, 0) << r.terminal;
  EXPECT_TRUE(failing_phase(r.print_file).empty()) << r.print_file;
  EXPECT_EQ(r.print_file.find(" *** ERROR FROM THE   Z A N T O - A M ***"), std::string::npos)
      << r.print_file;
  EXPECT_NE(r.print_file.find("Z A N T O    A N A L Y S I S    C O M P L E T E D"),
            std::string::npos);
}

TEST_F(MainRoutineEndToEnd, PortalDeckGetsThroughTheModelInputProcessing) {
  const std::string deck = std::string(ZANTO_FIXTURES) + "/input_processing/portal_";
  const E2eRunResult r = run("4", deck + "control\n" + deck + "structure\n\nrun\n");
  EXPECT_EQ(r.status, 0) << r.terminal;
  EXPECT_TRUE(failing_phase(r.print_file).empty()) << r.print_file;
  EXPECT_EQ(r.print_file.find("IN ROUTINE INPPRO"), std::string::npos) << r.print_file;
  EXPECT_NE(r.print_file.find("Z A N T O    A N A L Y S I S    C O M P L E T E D"),
            std::string::npos);
}

TEST_F(MainRoutineEndToEnd, ASecondNewRunOnTheSamePrefixReplacesItsFiles) {
  const E2eRunResult first = run("4", deck_answers());
  ASSERT_TRUE(fs::exists(dir_ / "run.raf"));
  const auto first_size = fs::file_size(dir_ / "run.out");
  const E2eRunResult second = run("4", deck_answers());
  EXPECT_EQ(second.status, first.status) << second.terminal;
  // The print file is written anew, not appended to, and the results file
  // is there again for the new run.
  EXPECT_EQ(fs::file_size(dir_ / "run.out"), first_size);
  const std::string banner = "Analysis initiated at";
  const std::size_t at = second.print_file.find(banner);
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(second.print_file.find(banner, at + 1), std::string::npos);
  EXPECT_TRUE(fs::exists(dir_ / "run.raf"));
  EXPECT_EQ(failing_phase(second.print_file), failing_phase(first.print_file));
}

TEST_F(MainRoutineEndToEnd, MissingControlFileEndsTheInputPhase) {
  // Five answers that name no file: the prompt gives up and the input phase
  // fails.
  const E2eRunResult r = run("2", "nofile\nnofile\nnofile\nnofile\nnofile\n");
  EXPECT_EQ(r.status, 56) << r.terminal;
  EXPECT_NE(r.terminal.find(return_block(-200)), std::string::npos) << r.terminal;
  // No print file was opened: the report went to the file of the unwritten
  // print unit in the working directory.
  std::string report;
  for (const fs::directory_entry& e : fs::directory_iterator(dir_)) {
    if (e.path().filename().string().ends_with("_unit17.txt")) {
      std::ifstream in(e.path());
      std::ostringstream text;
      text << in.rdbuf();
      report = text.str();
    }
  }
  EXPECT_EQ(failing_phase(report), "INPUT") << report;
}

// A dynamic interval without a result time step is refused like any bad
// control record: the messages, written before the print file is open, reach
// the terminal as well, and the run ends with the return block.
TEST_F(MainRoutineEndToEnd, IntervalWithoutResultStepIsReportedOnTheTerminal) {
  const std::string control = std::string(ZANTO_FIXTURES) + "/control/dynamic_without_result_step";
  const std::string structure = std::string(ZANTO_FIXTURES) + "/main_routine/portal_structure";
  const E2eRunResult r = run("4", control + "\n" + structure + "\n\nrun\n");
  EXPECT_EQ(r.status, 56) << r.terminal;
  EXPECT_NE(r.terminal.find("*** Too Small dtRes:   0.0000E+00\n"
                            "   Interval record no          :          1\n"
                            "      in line       2 of file " + control + ".fem\n"
                            "\n  *** ERROR IN Pro_MaxStep  ***\n"),
            std::string::npos)
      << r.terminal;
  EXPECT_NE(r.terminal.find("     Error return from routine  -INPUT   -"), std::string::npos)
      << r.terminal;
  EXPECT_NE(r.terminal.find(return_block(-200)), std::string::npos) << r.terminal;
}

}  // namespace
