// Restarts that continue a run exactly: a run restarted from any step at
// which its restart data were stored writes, from the next step on, the
// same results file as the run that was never interrupted: every result
// and restart array of every later step equal to the byte, the same rows
// of the global results record, the same events, and the same end. The
// results files are read back by the test's own reader of the file format.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <limits>
#include <cstring>
#include <string>
#include <vector>

#include "support/print_file.h"
#include "support/program_run.h"
#include "support/results_file_reader.h"
#include "support/test_paths.h"

namespace {

namespace fs = std::filesystem;
using i32 = std::int32_t;
using namespace zanto::results_reader;

std::string restart_fixture(const std::string& name) {
  return std::string(ZANTO_FIXTURES) + "/restart/" + name;
}

// Where two entries of the results files differ ("" when they are equal).
std::string first_difference(const std::string& a, const std::string& b) {
  if (a.size() != b.size())
    return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size());
  for (std::size_t k = 0; k < a.size(); ++k)
    if (a[k] != b[k]) return "byte " + std::to_string(k) + " of " + std::to_string(a.size());
  return "";
}

// A deck of the restart fixtures: its control file and structure file,
// the steps of its uninterrupted run, and the restart record that asks for
// step k.
struct Deck {
  const char* what;
  const char* control;
  const char* structure;
  int steps;
  std::vector<int> restart_steps;
  // Time-controlled: step k ends just past the time 0.5 k, and a restart
  // time names the last step that ended before it.
  bool by_time = false;
  std::string request(int k) const {
    if (by_time) {
      std::ostringstream t;
      t << "CRESTART " << 0.5 * k + 0.25 << "\n";
      return t.str();
    }
    return "CRESTART 1 " + std::to_string(k) + "\n";
  }
};

class RestartRuns : public zanto::ProgramRunTest {
 protected:
  // Runs the control text `control` (written to the test's folder) on the
  // deck's structure, result prefix "run".
  zanto::ProgramRun run_control(const Deck& d, const std::string& name,
                                const std::string& control) {
    std::ofstream(dir_ / (name + ".fem")) << control;
    return run("4", name + "\n" + restart_fixture(d.structure) + "\n\nrun\n");
  }
  std::string control_of(const Deck& d) const { return zanto::read_file(restart_fixture(d.control) + ".fem"); }

  // The uninterrupted run, its results file kept as straight.raf.
  void run_straight(const Deck& d) {
    const zanto::ProgramRun r = run_control(d, "straight", control_of(d));
    ASSERT_EQ(r.status, 0) << r.terminal;
    int rows = 0;
    const std::string last = last_step_words(dir_ / "run.raf", rows);
    ASSERT_EQ(rows, d.steps);
    ASSERT_NE(r.print_file.find(last), std::string::npos)
        << r.print_file.substr(r.print_file.size() > 3000 ? r.print_file.size() - 3000 : 0);
    fs::copy_file(dir_ / "run.raf", dir_ / "straight.raf", fs::copy_options::overwrite_existing);
  }

  // Restarts run.raf from step k of combination 1 with the deck's own
  // control records and checks it against straight.raf.
  void restart_and_compare(const Deck& d, int k) {
    const zanto::ProgramRun r = run_control(d, "continue", control_of(d) + d.request(k));
    ASSERT_EQ(r.status, 0) << r.terminal;
    EXPECT_EQ(r.print_file.find("WARNING"), std::string::npos) << r.print_file;
    expect_same_continuation(dir_ / "straight.raf", dir_ / "run.raf", k, d.steps);
  }

  static void expect_same_continuation(const fs::path& straight_path,
                                       const fs::path& restarted_path, int k, int steps) {
    const ResultsFile a(straight_path), b(restarted_path);
    const Register ra(a), rb(b);
    ASSERT_TRUE(ra.readable());
    ASSERT_TRUE(rb.readable());
    // The global results record: the same rows; the rows after the restart
    // step equal word for word but for the run counter.
    const StoredRows ga = stored_rows(a, ra), gb = stored_rows(b, rb);
    ASSERT_EQ(ga.rows, steps);
    ASSERT_EQ(gb.rows, steps);
    for (int row = 1; row <= steps; ++row) {
      SCOPED_TRACE("row " + std::to_string(row));
      EXPECT_EQ(gb.word(row, 1), row <= k ? 0 : 1);
      for (int w = 2; w <= ga.width; ++w) EXPECT_EQ(ga.word(row, w), gb.word(row, w)) << w;
      for (int c = 1; c <= ga.width; ++c) EXPECT_EQ(ga.value(row, c), gb.value(row, c)) << c;
    }
    // The event records and the energies of the whole run.
    for (const char* name : {"MEVREC", "TEVREC", "ACMENG"})
      EXPECT_EQ(first_difference(a.bytes(ra.slot(name, 0)), b.bytes(rb.slot(name, 0))), "")
          << name;
    // Every result and restart array of the steps after the restart step.
    for (int set = k + 1; set <= steps; ++set) {
      ASSERT_EQ(ra.first_of_set(set), rb.first_of_set(set));
      for (long slot = ra.first_of_set(set); slot <= ra.last_of_set(set); ++slot)
        EXPECT_EQ(first_difference(a.bytes(slot), b.bytes(slot)), "")
            << "step " << set << ", array " << slot;
    }
    // Nothing is stored after the last step.
    EXPECT_TRUE(b.bytes(rb.first_of_set(steps + 1)).empty());
  }
};

const Deck kPortal{"two-storey portal", "two_storey_control", "two_storey_structure", 24,
                   {1, 7, 12, 24}};

// Restarted from the first, a middle, a later and the last step of the
// uninterrupted run (from the last, nothing is added): the two-storey portal through its hinges (classic beams), the same
// portal with a fibre-beam column, a curve spring restarted after it has
// passed the first point of its curve, and the portal in a time-controlled
// static run (restarted by time).
TEST_F(RestartRuns, RestartedFromAnyStepContinuesTheRun) {
  const Deck decks[] = {
      kPortal,
      {"fibre column", "two_storey_control", "two_storey_fibre_structure", 24, {5, 12}},
      {"curve spring", "curve_spring_control", "curve_spring_structure", 5, {3, 4}},
      {"plate strip of shells", "plate_strip_control", "../shells/plate_strip_structure",
       4, {1, 2, 3, 4}},
      {"time-controlled", "two_storey_time_control", "two_storey_time_structure", 24,
       {1, 6, 15, 24}, true},
  };
  for (const Deck& d : decks) {
    SCOPED_TRACE(d.what);
    run_straight(d);
    for (const int k : d.restart_steps) {
      SCOPED_TRACE("restart from step " + std::to_string(k));
      fs::copy_file(dir_ / "straight.raf", dir_ / "run.raf", fs::copy_options::overwrite_existing);
      restart_and_compare(d, k);
    }
  }
}

// A run stopped after 12 steps and continued to the step limit of its load
// control: the limit counts the steps from the start of the run, so the
// continued run ends at step 24 as the uninterrupted one did.
TEST_F(RestartRuns, PortalStoppedAndContinuedEndsWhereTheRunEnds) {
  run_straight(kPortal);
  std::string first = control_of(kPortal);
  const std::string limit = "CZANTO  1 24";
  ASSERT_NE(first.find(limit), std::string::npos);
  first.replace(first.find(limit), limit.size(), "CZANTO  1 12");
  ASSERT_EQ(run_control(kPortal, "first", first).status, 0);
  restart_and_compare(kPortal, 12);
}

// Restarts the results file cannot serve are refused, with their reasons on
// the terminal, and leave the results file and the print file as they
// were: a step before which no restart data were stored, and a structure
// file other than the one the results file was written with.
TEST_F(RestartRuns, RefusedRestartsLeaveTheResultsFileAsItWas) {
  struct Case {
    const char* what;
    const char* request;
    const char* structure;
    std::vector<std::string> lines;
  } const cases[] = {
      {"combination without steps", "CRESTART 3 2\n", "two_storey_structure",
       {"     holds no restart data at or before step     2 of load combination   3;",
        "    Cannot find load step : "}},
      {"another model", "CRESTART 1 7\n", "curve_spring_structure",
       {"     holds another model than the structure file "}},
  };
  const Deck d{"two-storey portal", "two_storey_control", "two_storey_structure", 24, {}};
  run_straight(d);
  const std::string before = zanto::read_file(dir_ / "run.raf");
  const std::string print_before = zanto::read_file(dir_ / "run.out");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::ofstream(dir_ / "refused.fem") << control_of(d) << c.request;
    const zanto::ProgramRun r = run("4", "refused\n" + restart_fixture(c.structure) + "\n\nrun\n");
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.terminal.find(" *** ERROR: the results file run.raf"), std::string::npos)
        << r.terminal;
    for (const std::string& line : c.lines)
      EXPECT_NE(r.terminal.find(line), std::string::npos) << line << "\n" << r.terminal;
    EXPECT_TRUE(zanto::read_file(dir_ / "run.raf") == before);
    EXPECT_TRUE(r.print_file == print_before);
  }
  // The same structure file, or none, is the model of the results file.
  std::ofstream(dir_ / "accepted.fem") << control_of(d) << "CRESTART 1 23\n";
  EXPECT_EQ(run("4", "accepted\n\n\nrun\n").status, 0);
}

// A word of the global results record of a stored step of the plate strip
// that reads as no number (the load level of step 1, its current stiffness
// at step 2), which the continued run would carry into its load levels and
// peaks, refuses the restart with the array and the word; the results file
// and the print file stay as they were. A damaged word of a row after the
// restart row is cut away with that row and does not matter.
TEST_F(RestartRuns, NonFiniteGlobalResultsOfTheStoredStepsRefuseTheRestart) {
  const Deck d{"plate strip of shells", "plate_strip_control", "../shells/plate_strip_structure", 4,
               {}};
  run_straight(d);
  const ResultsFile clean(dir_ / "straight.raf");
  const Register reg(clean);
  ASSERT_TRUE(reg.readable());
  const ResultsFile::Entry e = clean.entry(reg.slot("TGLRES", 0));
  ASSERT_GT(e.first, 0);
  const struct {
    long word;  // of TGLRES, from 1 (37 a row)
    float value;
    const char* text;
    bool refused;
  } cases[] = {
      {1, std::numeric_limits<float>::quiet_NaN(), "word 1 is not a number", true},
      {37 + 2, std::numeric_limits<float>::infinity(), "word 39 is +Infinity", true},
      {3 * 37 + 1, std::numeric_limits<float>::quiet_NaN(), "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    std::string bytes = zanto::read_file(dir_ / "straight.raf");
    std::memcpy(bytes.data() + (e.first - 1) * 512L + (c.word - 1) * 4, &c.value, 4);
    std::ofstream(dir_ / "run.raf", std::ios::binary | std::ios::trunc) << bytes;
    const std::string print_before = zanto::read_file(dir_ / "run.out");
    std::ofstream(dir_ / "again.fem") << control_of(d) << "CRESTART 1 2\n";
    const zanto::ProgramRun r =
        run("4", "again\n" + restart_fixture(d.structure) + "\n\nrun\n");
    if (!c.refused) {
      EXPECT_EQ(r.status, 0) << r.terminal;
      continue;
    }
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.terminal.find(" *** ERROR: the results file run.raf\n"
                              "     holds a damaged TGLRES: " +
                              std::string(c.text) + ",\n     where a finite real of the stored step"),
              std::string::npos)
        << r.terminal;
    EXPECT_TRUE(zanto::read_file(dir_ / "run.raf") == bytes);
    EXPECT_TRUE(zanto::read_file(dir_ / "run.out") == print_before);
  }
}

}  // namespace
