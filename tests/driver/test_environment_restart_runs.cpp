// Restarts of runs whose loads come from the environment or from accidents:
// a wave, a wind, a ship impact, a fracture. Besides the step state and the
// work array, such runs keep state of their own between the steps (the
// wave found by a search, the kinematics tables, the contact of the ship,
// the elements that fractured); a run restarted from any step at which its
// restart data were stored must continue as the uninterrupted run did: the
// same results file, word for word, from the next step on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/continuation_check.h"
#include "support/results_file_reader.h"
#include "support/print_file.h"
#include "support/program_run.h"
#include "support/test_paths.h"

namespace zanto {
namespace {

namespace fs = std::filesystem;

std::string restart_deck_path(const std::string& name) {
  return std::string(ZANTO_FIXTURES) + "/" + name;
}

// A deck: its control file and structure file (paths below the fixtures),
// answers the run asks for after the result prefix, the steps of its
// uninterrupted run and the steps to restart from.
struct EnvironmentDeck {
  const char* what;
  const char* control;
  const char* structure;
  std::string more_answers;
  int steps;
  std::vector<int> restart_steps;
  // Time-controlled: step k ends at the time 0.5 k, and a restart time
  // names the last step that ended before it.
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

class EnvironmentRestartRuns : public ProgramRunTest {
 protected:
  ProgramRun run_deck(const EnvironmentDeck& d, const std::string& name,
                      const std::string& control) {
    std::ofstream(dir_ / (name + ".fem")) << control;
    return run("4", name + "\n" + restart_deck_path(d.structure) + "\n\nrun\n" + d.more_answers);
  }
  static std::string control_of(const EnvironmentDeck& d) {
    return read_file(restart_deck_path(d.control) + ".fem");
  }

  // The uninterrupted run and, from each restart step, a restarted one
  // compared with it.
  void check_restarts(const EnvironmentDeck& d) {
    std::vector<Restart> restarts;
    for (const int k : d.restart_steps) restarts.push_back({d.request(k), k});
    check_restarts(d, restarts);
  }
  // A restart request and the row of the global results it restarts from.
  struct Restart {
    std::string request;
    int row;
  };
  void check_restarts(const EnvironmentDeck& d, const std::vector<Restart>& restarts) {
    SCOPED_TRACE(d.what);
    const ProgramRun r = run_deck(d, "straight", control_of(d));
    ASSERT_EQ(r.status, 0) << r.terminal;
    int rows = 0;
    const std::string last = results_reader::last_step_words(dir_ / "run.raf", rows);
    ASSERT_EQ(rows, d.steps);
    ASSERT_NE(r.print_file.find(last), std::string::npos)
        << r.print_file.substr(r.print_file.size() > 3000 ? r.print_file.size() - 3000 : 0);
    fs::copy_file(dir_ / "run.raf", dir_ / "straight.raf", fs::copy_options::overwrite_existing);
    for (const Restart& k : restarts) {
      SCOPED_TRACE(k.request + "restarts from row " + std::to_string(k.row));
      fs::copy_file(dir_ / "straight.raf", dir_ / "run.raf", fs::copy_options::overwrite_existing);
      const ProgramRun c = run_deck(d, "continue", control_of(d) + k.request);
      ASSERT_EQ(c.status, 0) << c.terminal;
      expect_continued_exactly(dir_ / "straight.raf", dir_ / "run.raf", k.row, d.steps);
    }
  }
};

// Time-controlled runs in a wave, restarted by time: an Airy wave, and the
// sea of a stored irregular-wave table (whose simulation asks for its
// parameter file).
TEST_F(EnvironmentRestartRuns, WaveRunsContinueExactly) {
  const EnvironmentDeck decks[] = {
      {"regular wave", "restart/wave_cylinder_control", "waves/cylinder_structure", "", 8,
       {2, 5}, true},
      {"irregular-wave table", "restart/wave_table_control", "waves/irregular_tube_structure",
       restart_deck_path("waves/airy_table.par") + "\n", 8, {2, 5}, true},
  };
  for (const EnvironmentDeck& d : decks) check_restarts(d);
}

// The deep-water tube whose wave load case its history raises over the
// first four steps of 0.25 s, static and dynamic: each step adds the rise
// times the case's load of the step before, which the run keeps from step
// to step. Restarted by time inside the rise (from the steps at 0.5 and
// 0.75 s) and after it (1.25 s), the run goes on as the uninterrupted run
// did.
TEST_F(EnvironmentRestartRuns, WaveRaisedOverSeveralStepsContinuesExactly) {
  const EnvironmentDeck decks[] = {
      {"raised wave, static", "waves/deep_tube_quarter_rise_control", "waves/deep_tube_structure",
       "", 8, {}},
      {"raised wave, dynamic", "waves/deep_tube_quarter_rise_dynamic_control",
       "waves/deep_tube_structure", "", 8, {}},
  };
  for (const EnvironmentDeck& d : decks) {
    std::vector<Restart> restarts;
    for (const int k : {2, 3, 5}) {
      std::ostringstream t;
      t << "CRESTART " << 0.25 * k + 0.125 << "\n";
      restarts.push_back({t.str(), k});
    }
    check_restarts(d, restarts);
  }
}

// The maximum-wave search of the restarted run finds the wave of the run
// it continues, and its load case carries the run on.
TEST_F(EnvironmentRestartRuns, MaximumWaveRunContinuesExactly) {
  check_restarts({"maximum wave", "restart/maxwave_control", "waves/cylinder_maxwave_structure",
                  "", 11, {2, 7}});
}

// A dynamic run of a tower with a parked rotor in the wind, whose blade
// sections carry their rotor-induction and dynamic-stall states from step
// to step: restarted by time early, midway and near the end (each at a time
// halfway between two steps, naming the first of them), it goes on as the
// uninterrupted run did.
TEST_F(EnvironmentRestartRuns, TowerWithARotorInTheWindContinuesExactly) {
  const EnvironmentDeck d{"rotor", "restart/rotor_tower_control", "restart/rotor_tower_structure",
                          "", 20, {}};
  std::vector<Restart> restarts;
  for (const int k : {1, 9, 17}) {
    std::ostringstream t;
    t << "CRESTART " << 0.05 * k + 0.025 << "\n";
    restarts.push_back({t.str(), k});
  }
  check_restarts(d, restarts);
}

// A time-controlled run in the wind of a grid wind file, restarted by time.
TEST_F(EnvironmentRestartRuns, GridWindRunContinuesExactly) {
  check_restarts({"grid wind", "restart/wind_grid_control", "wind/tower_grid_structure",
                  restart_deck_path("wind/tower.gwf") + "\n", 8, {2, 5}, true});
}

// Accidents: a ship impact restarted while the ship still has energy to
// give, and a fracture restarted from the step before the member fractures.
TEST_F(EnvironmentRestartRuns, ImpactAndFractureRunsContinueExactly) {
  const EnvironmentDeck decks[] = {
      {"ship impact", "restart/impact_control", "impact/struck_tube_structure", "", 4, {1, 3}},
      {"fracture", "restart/fracture_control", "accidental/fracture_structure", "", 2, {1}},
  };
  for (const EnvironmentDeck& d : decks) check_restarts(d);
}

// A dynamic ship impact (the ship's mass and speed put on its node when the
// run starts, the ship stopped and thrown back by the impact spring, its
// mass taken off the node after half a period, at step 100 of 120 time
// steps of 0.5 ms): restarted by time during the contact, just before the
// ship leaves and after it has left, the run goes on as the uninterrupted
// run did. A restart time is counted in whole milliseconds and names the
// last stored step that ended at or before it.
TEST_F(EnvironmentRestartRuns, DynamicShipImpactContinuesExactly) {
  const EnvironmentDeck d{"dynamic ship impact", "dynamics/ship_strike_control",
                          "dynamics/ship_strike_structure", "", 120, {}};
  const ProgramRun r = run_deck(d, "first", control_of(d));
  ASSERT_EQ(r.status, 0) << r.terminal;
  const results_reader::ResultsFile f(dir_ / "run.raf");
  const results_reader::Register reg(f);
  ASSERT_TRUE(reg.readable());
  const results_reader::StoredRows rows = results_reader::stored_rows(f, reg);
  ASSERT_EQ(rows.rows, 120);
  std::vector<Restart> restarts;
  for (const int ms : {5, 30, 49, 52}) {
    int row = 0;
    for (int k = 1; k <= rows.rows; ++k)
      if (static_cast<double>(rows.value(k, 13)) <= ms / 1000.0) row = k;
    ASSERT_GE(row, 2 * ms - 1);
    ASSERT_LE(row, 2 * ms);
    restarts.push_back({"CRESTART " + std::to_string(ms / 1000.0) + "\n", row});
  }
  check_restarts(d, restarts);
}

// A pile in a drifting ice floe with the stochastic crushing model: every
// step the zones of the contact fail at random strengths and draw new ones
// from the one random generator of the ice model. Restarted by time (at a
// time halfway between two steps, so that it names the first of them), the
// run draws the numbers the uninterrupted run drew and goes on as it did.
TEST_F(EnvironmentRestartRuns, IceFloeWithRandomZoneStrengthsContinuesExactly) {
  const EnvironmentDeck d{"ice floe", "restart/ice_floe_control", "restart/ice_floe_structure", "",
                          50, {}};
  std::vector<Restart> restarts;
  for (const int k : {1, 20, 37}) {
    std::ostringstream t;
    t << "CRESTART " << 0.02 * k + 0.01 << "\n";
    restarts.push_back({t.str(), k});
  }
  check_restarts(d, restarts);
}

// The same floe against a slender pile, which the ice bends beyond its
// elastic range: the steps that store restart data store the hinge results
// of more beams as the run goes on, and the run keeps track of where their
// array lies (it used to end with a pointer error of the hinge results at
// the first such step). Restarted after the hinges formed, it goes on as
// the uninterrupted run did.
TEST_F(EnvironmentRestartRuns, IceFloeBendingASlenderPileContinuesExactly) {
  check_restarts({"ice floe, slender pile", "restart/ice_floe_control",
                  "restart/ice_floe_slender_structure", "", 50, {}},
                 {{"CRESTART 0.61\n", 30}});
}

// The twin bars: bar 1 fractures in step 19 of combination 1 (level 9.5).
// Its forces are then released onto the structure in load steps of their
// own, which the run inserts into its load control as combination 2 (6
// steps, and 11 with iterations; none stores restart data, as no step of a
// fracture sequence does), and the loading goes on in combination 1 with
// bar 2 alone. Restarted before the fracture, at the fracture step (the
// release still to come) and after the release, without and with
// equilibrium iterations, the run goes on as the uninterrupted run did.
TEST_F(EnvironmentRestartRuns, FractureRunWithItsReleaseStepsContinuesExactly) {
  const struct {
    EnvironmentDeck deck;
    int release_steps;
  } decks[] = {
      {{"twin bars", "restart/twin_fracture_control", "accidental/twin_structure", "", 57, {}}, 6},
      {{"twin bars, iterated", "restart/twin_fracture_iterated_control",
        "accidental/twin_structure", "", 53, {}},
       11},
  };
  for (const auto& d : decks) {
    std::vector<Restart> restarts;
    for (const int step : {18, 19, 20, 30}) {
      const int row = step <= 19 ? step : step + d.release_steps;
      restarts.push_back({"CRESTART 1 " + std::to_string(step) + "\n", row});
    }
    check_restarts(d.deck, restarts);
  }
}

}  // namespace
}  // namespace zanto
