// Restarts of the four-legged jacket whose brace-chord joints are joint
// springs: on piles in a pushover, on piles with a wave in the push, and in
// a dynamic run. The joints and the piles both add local systems, elements
// and nodes to the model; a run restarted from a middle step must continue
// as the uninterrupted run did, word for word on the results file. A
// restart that is refused leaves every file of the earlier run as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/results_file_reader.h"
#include "support/continuation_check.h"
#include "support/print_file.h"
#include "support/program_run.h"
#include "support/test_paths.h"

namespace zanto {
namespace {

namespace fs = std::filesystem;

std::string jacket_fixture(const std::string& name) { return std::string(ZANTO_FIXTURES) + "/" + name; }

struct JacketDeck {
  const char* what;
  const char* control;
  const char* structure;
  const char* additional;
  int steps;
  // The restart records and the rows they restart from.
  std::vector<std::pair<std::string, int>> restarts;
};

class JacketRestartRuns : public ProgramRunTest {
 protected:
  ProgramRun run_deck(const JacketDeck& d, const std::string& name, const std::string& control,
                      const std::string& structure = "") {
    std::ofstream(dir_ / (name + ".fem")) << control;
    return run("4", name + "\n" + (structure.empty() ? jacket_fixture(d.structure) : structure) + "\n" +
                        (d.additional[0] != '\0' ? jacket_fixture(d.additional) : "") + "\nrun\n");
  }
  static std::string control_of(const JacketDeck& d) {
    return read_file(jacket_fixture(d.control) + ".fem");
  }
  void straight(const JacketDeck& d) {
    const ProgramRun r = run_deck(d, "straight", control_of(d));
    ASSERT_EQ(r.status, 0) << r.terminal;
    int rows = 0;
    const std::string last = results_reader::last_step_words(dir_ / "run.raf", rows);
    ASSERT_EQ(rows, d.steps);
    ASSERT_NE(r.print_file.find(last), std::string::npos)
        << r.print_file.substr(r.print_file.size() > 3000 ? r.print_file.size() - 3000 : 0);
    fs::copy_file(dir_ / "run.raf", dir_ / "straight.raf", fs::copy_options::overwrite_existing);
  }
};

const JacketDeck kPiled{"joints and piles", "restart/jacket_joints_piles_control",
                        "jackets/joints_piles_structure", "", 8,
                        {{"CRESTART 2 2\n", 4}}};

// From a middle step of the push (step 2 of combination 2, the fourth step
// of the run), from a later step of the push with the wave, and from the
// time 1.45 s of the dynamic push (the fifth stored step, which ended at
// 1.4 s: the static period takes gravity to its value at 1 s in one step,
// then the time steps of 0.1 s follow, where the joint springs yield and
// unload; a time step that is cut is followed by its rest, back on the
// grid): every later step as in the run that was never interrupted.
TEST_F(JacketRestartRuns, JacketWithJointSpringsContinuesExactly) {
  const JacketDeck decks[] = {
      kPiled,
      {"joints, piles and a wave", "restart/jacket_joints_piles_control",
       "jackets/joints_piles_structure", "restart/jacket_wave_additional", 8,
       {{"CRESTART 2 4\n", 6}}},
      {"joints, dynamic", "restart/jacket_joints_dynamic_control", "jackets/joints_structure",
       "", 11, {{"CRESTART 1.45\n", 5}}},
  };
  for (const JacketDeck& d : decks) {
    SCOPED_TRACE(d.what);
    ASSERT_NO_FATAL_FAILURE(straight(d));
    for (const auto& [request, row] : d.restarts) {
      SCOPED_TRACE(request);
      fs::copy_file(dir_ / "straight.raf", dir_ / "run.raf", fs::copy_options::overwrite_existing);
      const ProgramRun c = run_deck(d, "continue", control_of(d) + request);
      ASSERT_EQ(c.status, 0) << c.terminal;
      EXPECT_EQ(c.terminal.find("ERROR"), std::string::npos) << c.terminal;
      // The old print file is searched for the restart step, not read as
      // input: its long lines draw no warning.
      EXPECT_EQ(c.terminal.find("is longer than"), std::string::npos) << c.terminal;
      expect_continued_exactly(dir_ / "straight.raf", dir_ / "run.raf", row, d.steps);
    }
  }
}

// The dynamic push of the jacket with joint springs by the trapezoidal
// rule, to 1.5 s: the time step from 1.2 s, where the joint springs yield
// and unload, reaches no equilibrium and is taken again with a quarter of
// its length, the rest of it following. A shorter time step is a time step
// of that length, its velocities and accelerations those of its
// displacements, and the energy balance holds at every step to 1 % of the
// external work (it jumped by some 13 % in the cut steps when their first
// solution moved the structure by the cut share only).
TEST_F(JacketRestartRuns, CutTimeStepsOfTheDynamicPushKeepTheEnergyBalance) {
  const JacketDeck d{"joints, dynamic", "restart/jacket_joints_dynamic_control",
                     "jackets/joints_structure", "", 6, {}};
  std::string control = control_of(d);
  const std::string period = "DYNAMIC 2.0  0.1  0.1";
  const std::size_t at = control.find(period);
  ASSERT_NE(at, std::string::npos);
  control.replace(at, period.size(), "DYNAMIC 1.5  0.1  0.1\nCDYNPAR 0.0");
  const ProgramRun r = run_deck(d, "trapezoidal", control);
  ASSERT_EQ(r.status, 0) << r.terminal;
  EXPECT_NE(r.terminal.find("   the step is taken again with its time step times    0.250000"),
            std::string::npos)
      << r.terminal;
  std::vector<double> external, left_over;
  std::istringstream lines(r.print_file);
  for (std::string line; std::getline(lines, line);) {
    const auto value = [&](const char* label, std::vector<double>& to) {
      const std::size_t k = line.find(label);
      if (k != std::string::npos) to.push_back(std::stod(line.substr(line.find('=', k) + 1)));
    };
    value("External work  ", external);
    value("External work less the energies", left_over);
  }
  ASSERT_EQ(external.size(), 6u);
  ASSERT_EQ(left_over.size(), external.size());
  for (std::size_t k = 0; k < external.size(); ++k)
    EXPECT_LT(std::abs(left_over[k]), 0.01 * external[k]) << "step " << k + 1;
}

// A restart refused for another structure file, or for a step of which no
// restart data are stored, writes its reasons on the terminal and in a
// print file of its own, and leaves the print file, the results file, the
// status file and the joint classification of the earlier run byte for
// byte as they were.
TEST_F(JacketRestartRuns, RefusedRestartLeavesEveryFileOfTheEarlierRun) {
  ASSERT_NO_FATAL_FAILURE(straight(kPiled));
  const std::vector<std::string> files = {"run.out", "run.raf", "run_status.text",
                                          "run_jntclass.jnt"};
  std::vector<std::string> before;
  for (const std::string& f : files) {
    ASSERT_TRUE(fs::exists(dir_ / f)) << f;
    before.push_back(read_file(dir_ / f));
  }
  const std::string other = (dir_ / "other.fem").string();
  std::ofstream(other) << read_file(jacket_fixture(kPiled.structure) + ".fem") << "' another model\n";
  struct Case {
    const char* what;
    std::string request, structure, reason;
  } const cases[] = {
      {"another structure file", "CRESTART 2 4\n", (dir_ / "other").string(), "holds another model"},
      {"a combination without steps", "CRESTART 3 2\n", "", "holds no restart data"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ProgramRun r = run_deck(kPiled, "refused", control_of(kPiled) + c.request, c.structure);
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.terminal.find(c.reason), std::string::npos) << r.terminal;
    EXPECT_NE(r.terminal.find(" The restart is refused: the print file and the other files of "
                              "the earlier\n run are left as they were; the print of the refused "
                              "restart is in\n run_refused.out."),
              std::string::npos)
        << r.terminal;
    EXPECT_NE(r.refused_print.find(c.reason), std::string::npos) << r.refused_print;
    for (std::size_t k = 0; k < files.size(); ++k)
      EXPECT_TRUE(read_file(dir_ / files[k]) == before[k]) << files[k];
    // No copy of a file is left beside it.
    for (const auto& e : fs::directory_iterator(dir_))
      EXPECT_EQ(e.path().filename().string().find("restart-copy"), std::string::npos)
          << e.path();
  }
}

}  // namespace
}  // namespace zanto
