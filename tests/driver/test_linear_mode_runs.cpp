// Linear-mode (F2S) runs of the built program: a deck with the F2S switch
// ends after the first stiffness assembly with the linear-mode banner and
// the completion banner, and without shells on weld lines writes no file of
// the fatigue package.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/program_run.h"
#include "support/test_paths.h"

namespace {

namespace fs = std::filesystem;

class LinearModeRuns : public zanto::ProgramRunTest {
 protected:
  static std::string deck(const std::string& name) {
    return std::string(ZANTO_FIXTURES) + "/beam_frames/" + name;
  }
  // The cantilever's control deck with the given lines added, as ctl.fem.
  void write_control(const std::string& extra) {
    std::ifstream in(deck("cantilever_control.fem"));
    std::ofstream out(dir_ / "ctl.fem");
    out << in.rdbuf() << extra;
  }
};

TEST_F(LinearModeRuns, WithoutWeldLineShellsTheRunEndsAfterTheFirstAssembly) {
  // F2S switch record: identifier 12, three values per hot spot.
  write_control("F2S     1 12 3\n");
  const zanto::ProgramRun r = run("4", "ctl\n" + deck("cantilever_structure") + "\n\nrun\n");
  ASSERT_EQ(r.status, 0) << r.terminal;
  EXPECT_NE(r.terminal.find("-----            V E D E - F2S            ------"), std::string::npos)
      << r.terminal;
  // No hot spot: nothing solved, no package.
  EXPECT_EQ(r.terminal.find("Calling   LIN_"), std::string::npos) << r.terminal;
  for (const char* ext : {".f2s", ".a2s", ".k64"})
    EXPECT_FALSE(fs::exists(dir_ / (std::string("run_elm_12") + ext))) << ext;
  EXPECT_NE(r.print_file.find("C O M P L E T E D"), std::string::npos) << r.print_file;
  // The nonlinear analysis does not go on: no load level is reached, where
  // the same deck without the switch loads the cantilever to level 1.
  EXPECT_EQ(r.print_file.find("New load level"), std::string::npos) << r.print_file;
  EXPECT_NE(r.print_file.find("last step     1, load level  0.0000E+00"), std::string::npos);
  write_control("");
  const zanto::ProgramRun plain = run("4", "ctl\n" + deck("cantilever_structure") + "\n\nrun\n");
  ASSERT_EQ(plain.status, 0);
  EXPECT_NE(plain.print_file.find("New load level"), std::string::npos);
}

}  // namespace
