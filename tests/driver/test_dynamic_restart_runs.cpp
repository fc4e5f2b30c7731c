// Restarts of dynamic runs that continue the time integration exactly: a
// run restarted from a step at which its restart data were stored writes,
// from the next step on, the same results file as the run that was never
// interrupted (every result and restart array of every later step equal to
// the byte, the same rows of the global results record), and its series of
// dynamic results go on in the same ".dyn" file. The decks are a cantilever
// with a tip mass under a step load: undamped, with Rayleigh damping (with
// and without equilibrium iterations) and with a dashpot element. The files
// are read back by the test's own reader of the file format.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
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

std::string dynamic_restart_fixture(const std::string& name) {
  return std::string(ZANTO_FIXTURES) + "/restart/" + name;
}

// The deck's 50 time steps of 0.02 s, each storing results and restart data.
constexpr int kTipMassSteps = 50;
constexpr double kTipMassTimeStep = 0.02;

// Where two entries of two files differ ("" when they are equal).
std::string dynamic_restart_difference(const std::string& a, const std::string& b) {
  if (a.size() != b.size())
    return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size());
  for (std::size_t k = 0; k < a.size(); ++k)
    if (a[k] != b[k]) return "byte " + std::to_string(k) + " of " + std::to_string(a.size());
  return "";
}

// A variant of the deck: records added to its control file, its structure.
struct DynamicDeck {
  const char* what;
  std::string extra;
  const char* structure;
};

class DynamicRestartRuns : public zanto::ProgramRunTest {
 protected:
  std::string control(const DynamicDeck& d) const {
    return zanto::read_file(dynamic_restart_fixture("tip_mass_control.fem")) + d.extra;
  }
  zanto::ProgramRun run_control(const DynamicDeck& d, const std::string& name,
                                const std::string& text) {
    std::ofstream(dir_ / (name + ".fem")) << text;
    return run("4", name + "\n" + dynamic_restart_fixture(d.structure) + "\n\nrun\n");
  }

  // The uninterrupted run, its files kept as straight.raf (and straight.dyn).
  void run_straight(const DynamicDeck& d, const std::string& control_text = "") {
    const zanto::ProgramRun r =
        run_control(d, "straight", control_text.empty() ? control(d) : control_text);
    ASSERT_EQ(r.status, 0) << r.terminal;
    ASSERT_NE(r.print_file.find("Run ended: the load history is exhausted; last step"),
              std::string::npos)
        << r.print_file.substr(r.print_file.size() > 3000 ? r.print_file.size() - 3000 : 0);
    fs::copy_file(dir_ / "run.raf", dir_ / "straight.raf", fs::copy_options::overwrite_existing);
    if (fs::exists(dir_ / "run.dyn"))
      fs::copy_file(dir_ / "run.dyn", dir_ / "straight.dyn",
                    fs::copy_options::overwrite_existing);
  }

  // Restarts a copy of straight.raf (and straight.dyn) from step k with the
  // deck's own records and `request`.
  zanto::ProgramRun restart(const DynamicDeck& d, const std::string& request,
                            const std::string& control_text = "") {
    fs::copy_file(dir_ / "straight.raf", dir_ / "run.raf", fs::copy_options::overwrite_existing);
    if (fs::exists(dir_ / "straight.dyn"))
      fs::copy_file(dir_ / "straight.dyn", dir_ / "run.dyn",
                    fs::copy_options::overwrite_existing);
    return run_control(d, "continue", (control_text.empty() ? control(d) : control_text) + request);
  }

  static void expect_same_continuation(const fs::path& straight_path,
                                       const fs::path& restarted_path, int k,
                                       int rows = kTipMassSteps) {
    const ResultsFile a(straight_path), b(restarted_path);
    const Register ra(a), rb(b);
    ASSERT_TRUE(ra.readable());
    ASSERT_TRUE(rb.readable());
    // The rows of the global results record, after the restart step with
    // the run counter of the restart.
    const StoredRows ga = stored_rows(a, ra), gb = stored_rows(b, rb);
    ASSERT_EQ(ga.rows, rows);
    ASSERT_EQ(gb.rows, rows);
    for (int row = 1; row <= rows; ++row) {
      SCOPED_TRACE("row " + std::to_string(row));
      EXPECT_EQ(gb.word(row, 1), row <= k ? 0 : 1);
      for (int w = 2; w <= ga.width; ++w) EXPECT_EQ(ga.word(row, w), gb.word(row, w)) << w;
      for (int c = 1; c <= ga.width; ++c) EXPECT_EQ(ga.value(row, c), gb.value(row, c)) << c;
    }
    for (const char* name : {"MEVREC", "TEVREC", "ACMENG"})
      EXPECT_EQ(dynamic_restart_difference(a.bytes(ra.slot(name, 0)), b.bytes(rb.slot(name, 0))),
                "")
          << name;
    // Every result and restart array of the steps after the restart step,
    // the full state of each among them.
    for (int set = k + 1; set <= rows; ++set) {
      ASSERT_EQ(ra.first_of_set(set), rb.first_of_set(set));
      for (long slot = ra.first_of_set(set); slot <= ra.last_of_set(set); ++slot)
        EXPECT_EQ(dynamic_restart_difference(a.bytes(slot), b.bytes(slot)), "")
            << "step " << set << ", array " << slot;
    }
    EXPECT_TRUE(b.bytes(rb.first_of_set(rows + 1)).empty());
  }

  // The tip's downward displacement at every stored step of run.raf.
  std::vector<double> tip_deflections() {
    std::vector<double> w;
    const ResultsFile f(dir_ / "run.raf");
    const Register reg(f);
    if (!f.readable() || !reg.readable()) return w;
    const StoredRows rows = stored_rows(f, reg);
    const int tip = internal_node(f, reg, 6);
    for (int row = 1; row <= rows.rows && tip > 0; ++row) {
      const std::vector<float> u = f.reals(reg.slot("U", row));
      if (u.size() < static_cast<std::size_t>(6 * tip)) break;
      w.push_back(-u[static_cast<std::size_t>(6 * (tip - 1) + 2)]);
    }
    return w;
  }
};

// The restart request of step k in a time-controlled run: a time between
// step k and step k + 1 (the last step that ended before it).
std::string by_time(int k) {
  std::ostringstream t;
  t << "CRESTART " << kTipMassTimeStep * k + 0.5 * kTipMassTimeStep << "\n";
  return t.str();
}

// Restarted from the first, a middle and the last but one step: the time
// integration goes on from the displacements, velocities and accelerations
// of the restart step, with its damping: Rayleigh damping of the system
// (with iterations) or of the time integration (without), and the damping
// matrix of a dashpot element. The iterations of each step take the
// arc-length switch as the uninterrupted run left it.
TEST_F(DynamicRestartRuns, RestartedFromAnyStepContinuesTheTimeIntegration) {
  const DynamicDeck decks[] = {
      {"undamped", "", "tip_mass_structure"},
      {"Rayleigh damping", "RAYLDAMP 0.5  0.002\n", "tip_mass_structure"},
      {"Rayleigh damping without iterations", "RAYLDAMP 0.5  0.002\nCITER   0.0 -2.0 0\n",
       "tip_mass_structure"},
      {"dashpot element", "", "tip_mass_damper_structure"},
  };
  for (const DynamicDeck& d : decks) {
    SCOPED_TRACE(d.what);
    run_straight(d);
    for (const int k : {1, 23, 49}) {
      SCOPED_TRACE("restart from step " + std::to_string(k));
      const zanto::ProgramRun r = restart(d, by_time(k));
      ASSERT_EQ(r.status, 0) << r.terminal;
      EXPECT_EQ(r.print_file.find("WARNING"), std::string::npos) << r.print_file;
      EXPECT_NE(r.print_file.find("Run ended: the load history is exhausted; last step    50"),
                std::string::npos);
      expect_same_continuation(dir_ / "straight.raf", dir_ / "run.raf", k);
    }
  }
}

// A result array that a time step leaves as it was (the failure codes and
// plastic displacements of an elastic run) names the records of its copy at
// the step before instead of taking its own, in the uninterrupted run and in
// one restarted from a middle step; an array that changes (the
// displacements) takes records of its own. Either way every step reads its
// own items.
TEST_F(DynamicRestartRuns, UnchangedResultArraysNameTheRecordsOfTheStepBefore) {
  const DynamicDeck d{"undamped", "", "tip_mass_structure"};
  run_straight(d);
  const zanto::ProgramRun r = restart(d, by_time(23));
  ASSERT_EQ(r.status, 0) << r.terminal;
  for (const char* file : {"straight.raf", "run.raf"}) {
    SCOPED_TRACE(file);
    const ResultsFile f(dir_ / file);
    const Register reg(f);
    ASSERT_TRUE(reg.readable());
    for (int step = 2; step <= 50; ++step) {
      const auto first = [&](const char* name, int set) { return f.entry(reg.slot(name, set)).first; };
      ASSERT_GT(first("UPL", step), 0) << step;
      EXPECT_EQ(first("UPL", step), first("UPL", step - 1)) << step;
      EXPECT_EQ(first("MMFAIL", step), first("MMFAIL", step - 1)) << step;
      EXPECT_NE(first("U", step), first("U", step - 1)) << step;
      EXPECT_NE(f.bytes(reg.slot("U", step)), f.bytes(reg.slot("U", step - 1))) << step;
      EXPECT_EQ(f.bytes(reg.slot("UPL", step)), f.bytes(reg.slot("UPL", step - 1))) << step;
    }
  }
}

// Results stored every fifth time step (every 0.1 s) and at the first: 11
// rows, row 1 at 0.02 s, row r at 0.1 (r - 1) s. Restarted from the first
// row, which lies off the storing cycle (the cycle still counts from 0), and
// from a row on it, the continued run stores the same rows.
TEST_F(DynamicRestartRuns, RestartedRunKeepsTheCycleOfItsStoredSteps) {
  const DynamicDeck d{"every fifth step", "", "tip_mass_structure"};
  std::string text = control(d);
  const std::string every = "DYNAMIC 1.0  0.02  0.02";
  ASSERT_NE(text.find(every), std::string::npos);
  text.replace(text.find(every), every.size(), "DYNAMIC 1.0  0.02  0.1");
  run_straight(d, text);
  const struct {
    int row;
    const char* request;
  } cases[] = {{1, "CRESTART 0.05\n"}, {3, "CRESTART 0.25\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.request);
    const zanto::ProgramRun r = restart(d, c.request, text);
    ASSERT_EQ(r.status, 0) << r.terminal;
    expect_same_continuation(dir_ / "straight.raf", dir_ / "run.raf", c.row, 11);
  }
}

// The series of dynamic results (the tip's displacement and velocity) go on
// in the ".dyn" file of the run: the restart cuts it back to the packs of
// the restart step and the continued run writes the same packs as the
// uninterrupted one. Without that file the restart is refused before it
// writes anything.
TEST_F(DynamicRestartRuns, DynamicResultSeriesGoOnInTheFileOfTheRun) {
  const DynamicDeck d{"series", "DYNRES_N 1  6  3\nDYNRES_N 2  6  3\n", "tip_mass_structure"};
  run_straight(d);
  {
    // A pack holds as many rows as the run has steps, at least 1000: the
    // time and the two series of each (the free room of the series work
    // area alone would make the one pack of this short run far longer,
    // all of it written).
    const ResultsFile a(dir_ / "straight.dyn");
    const Register ra(a);
    ASSERT_TRUE(ra.readable());
    EXPECT_EQ(a.bytes(ra.slot("DYNRES", 1)).size(), 3u * 1000u * 4u);
    EXPECT_TRUE(a.bytes(ra.slot("DYNRES", 2)).empty());
  }
  for (const int k : {1, 30}) {
    SCOPED_TRACE("restart from step " + std::to_string(k));
    const zanto::ProgramRun r = restart(d, by_time(k));
    ASSERT_EQ(r.status, 0) << r.terminal;
    expect_same_continuation(dir_ / "straight.raf", dir_ / "run.raf", k);
    const ResultsFile a(dir_ / "straight.dyn"), b(dir_ / "run.dyn");
    const Register ra(a), rb(b);
    ASSERT_TRUE(ra.readable() && rb.readable());
    // The file's store (packs, rows, last time) and every pack.
    EXPECT_EQ(dynamic_restart_difference(a.bytes(ra.slot("MSTRU", 0)), b.bytes(rb.slot("MSTRU", 0))),
              "");
    int packs = 0;
    for (int pack = 1; !a.bytes(ra.slot("DYNRES", pack)).empty(); ++pack) {
      ++packs;
      EXPECT_EQ(dynamic_restart_difference(a.bytes(ra.slot("DYNRES", pack)),
                                           b.bytes(rb.slot("DYNRES", pack))),
                "")
          << "pack " << pack;
    }
    ASSERT_GE(packs, 1);
    EXPECT_TRUE(b.bytes(rb.slot("DYNRES", packs + 1)).empty());
    // Its first row: the time of step 1 and the tip's displacement then.
    const std::vector<float> first = b.reals(rb.slot("DYNRES", 1));
    ASSERT_GE(first.size(), 3u);
    EXPECT_FLOAT_EQ(first[0], static_cast<float>(kTipMassTimeStep));
  }

  fs::copy_file(dir_ / "straight.raf", dir_ / "run.raf", fs::copy_options::overwrite_existing);
  fs::remove(dir_ / "run.dyn");
  const std::string before = zanto::read_file(dir_ / "run.raf");
  const zanto::ProgramRun r = run_control(d, "continue", control(d) + by_time(30));
  EXPECT_NE(r.status, 0);
  for (const std::string* out : {&r.terminal, &r.refused_print}) {
    EXPECT_NE(out->find(" *** ERROR: the dynamic-result series file run.dyn\n"
                        "     cannot be opened;\n"
                        "     the restart cannot continue its series and is refused"),
              std::string::npos)
        << *out;
  }
  EXPECT_TRUE(zanto::read_file(dir_ / "run.raf") == before);

  // A series file that may not be written (its key's write lock set) is
  // refused only when the restart takes it up again, after the results file
  // was read back: the refused restart leaves every file of the earlier run
  // as it was, the results file too.
  fs::copy_file(dir_ / "straight.dyn", dir_ / "run.dyn", fs::copy_options::overwrite_existing);
  {
    std::fstream dyn(dir_ / "run.dyn", std::ios::in | std::ios::out | std::ios::binary);
    dyn.seekp(112);
    dyn.write("   1", 4);
  }
  std::vector<std::pair<std::string, std::string>> files;
  for (const char* name : {"run.raf", "run.dyn", "run.out", "run_status.text"})
    files.emplace_back(name, zanto::read_file(dir_ / name));
  const zanto::ProgramRun locked = run_control(d, "continue", control(d) + by_time(30));
  EXPECT_NE(locked.status, 0);
  EXPECT_NE(locked.terminal.find(" *** ERROR: the dynamic-result series file run.dyn\n"),
            std::string::npos)
      << locked.terminal;
  EXPECT_NE(locked.terminal.find("the restart cannot continue its series and is refused"),
            std::string::npos);
  for (const auto& [name, bytes] : files) {
    ASSERT_FALSE(bytes.empty()) << name;
    EXPECT_TRUE(zanto::read_file(dir_ / name) == bytes) << name;
  }
}

// A run stopped at 3 s and restarted by time with the intervals of a 6 s
// run counts its steps as the 6 s run does: the step limit of a dynamic run
// is sized from its intervals (300 steps of 0.02 s, each stored: a limit of
// 100 ((11 x 301 / 10) / 100) + 100 = 400, where the 3 s run had
// 100 ((11 x 151 / 10) / 100) + 100 = 200), so the restarted run grows the
// rows of its global results and the directory of its results file and ends
// where the history ends, at step 300, with the same results file as the
// uninterrupted run from step 151 on, its series of dynamic results too.
TEST_F(DynamicRestartRuns, RestartedRunLongerThanItsFirstRunCountsItsStepsAsTheStraightRun) {
  const DynamicDeck d{"6 s", "DYNRES_N 1  6  3\n", "tip_mass_structure"};
  const auto lasting = [&](const char* seconds) {
    std::string text = control(d);
    const std::string interval = "DYNAMIC 1.0";
    text.replace(text.find(interval), interval.size(), std::string("DYNAMIC ") + seconds);
    return text;
  };
  constexpr int kSteps = 300, kStopped = 150;
  const struct {
    const char* seconds;
    int limit;
  } limits[] = {{"6.0", 400}, {"3.0", 200}};
  for (const auto& l : limits)
    ASSERT_EQ(100 * ((11 * (static_cast<int>(std::stod(l.seconds) / kTipMassTimeStep + 0.5) + 1) /
                      10) / 100) + 100,
              l.limit);
  run_straight(d, lasting("6.0"));
  ASSERT_NE(zanto::read_file(dir_ / "run.out").find("exhausted; last step   300"),
            std::string::npos);

  // The first run, 3 s, then its restart with the 6 s deck.
  const zanto::ProgramRun first = run_control(d, "first", lasting("3.0"));
  ASSERT_EQ(first.status, 0) << first.terminal;
  ASSERT_NE(first.print_file.find("Run ended: the load history is exhausted; last step   150"),
            std::string::npos);
  const zanto::ProgramRun r = run_control(d, "continue", lasting("6.0") + "CRESTART 3.0\n");
  ASSERT_EQ(r.status, 0) << r.terminal;
  const std::string tail = r.print_file.substr(r.print_file.rfind("Max Number of Steps"));
  EXPECT_NE(tail.find("Max Number of Steps (StoStp if dynamic)=   400"), std::string::npos);
  EXPECT_EQ(tail.find("CMAXSTEP"), std::string::npos) << tail;
  EXPECT_EQ(tail.find("WARNING"), std::string::npos) << tail;
  EXPECT_NE(tail.find("Run ended: the load history is exhausted; last step   300"),
            std::string::npos);
  expect_same_continuation(dir_ / "straight.raf", dir_ / "run.raf", kStopped, kSteps);

  const ResultsFile a(dir_ / "straight.dyn"), b(dir_ / "run.dyn");
  const Register ra(a), rb(b);
  ASSERT_TRUE(ra.readable() && rb.readable());
  EXPECT_EQ(dynamic_restart_difference(a.bytes(ra.slot("MSTRU", 0)), b.bytes(rb.slot("MSTRU", 0))),
            "");
  for (int pack = 1; !a.bytes(ra.slot("DYNRES", pack)).empty(); ++pack)
    EXPECT_EQ(dynamic_restart_difference(a.bytes(ra.slot("DYNRES", pack)),
                                         b.bytes(rb.slot("DYNRES", pack))),
              "")
        << "pack " << pack;
}

// Rayleigh damping given anew with the restart of an undamped run damps the
// continued run: about 10 % of critical at the first mode (0.0485 from the
// mass factor 2.0 / (2 omega), 0.0516 from the stiffness factor
// 0.005 omega / 2, omega = 20.6 rad/s), so that over the 2.5 periods after
// step 10 the swing falls well below the undamped run's, which keeps it.
TEST_F(DynamicRestartRuns, RayleighDampingOfTheRestartInputDampsTheContinuedRun) {
  const DynamicDeck undamped{"undamped", "", "tip_mass_structure"};
  run_straight(undamped);
  const std::vector<double> free = tip_deflections();
  ASSERT_EQ(free.size(), static_cast<std::size_t>(kTipMassSteps));
  const zanto::ProgramRun r = restart(undamped, "RAYLDAMP 2.0  0.005\n" + by_time(10));
  ASSERT_EQ(r.status, 0) << r.terminal;
  const std::vector<double> damped = tip_deflections();
  ASSERT_EQ(damped.size(), free.size());
  for (std::size_t n = 0; n < 10; ++n) EXPECT_EQ(damped[n], free[n]) << "step " << n + 1;
  // The swing of the last period (15 steps of 0.02 s).
  const auto swing = [](const std::vector<double>& w) {
    const auto b = w.end() - 15;
    return *std::max_element(b, w.end()) - *std::min_element(b, w.end());
  };
  EXPECT_LT(swing(damped), 0.5 * swing(free)) << swing(damped) << " " << swing(free);
}

}  // namespace
