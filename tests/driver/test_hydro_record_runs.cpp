// The hydrodynamic records of a member run end to end by the built program:
// the vertical tube of tests/fixtures/hydro_records/tube_structure.fem (D
// 0.5 m, wall 0.02 m, steel 7850 kg/m3, 9 m wholly under water in a calm
// sea, held at its foot, under gravity), with the records of each case
// added to its deck. The vertical reaction at the foot is the net weight
// by Archimedes' principle: the steel and the fluid inside, less the sea
// water the tube displaces.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/results_file_reader.h"
#include "support/test_paths.h"

namespace zanto {
namespace {

using namespace results_reader;

class HydroRecordRuns : public ProgramRunTest {
 protected:
  const std::string fixtures_ = std::string(ZANTO_FIXTURES) + "/hydro_records/";

  // Runs the tube with `records` added to its structure deck; the stored
  // reactions of the last step at external node `node` (empty when the run
  // left none).
  std::vector<double> run_tube(const std::string& records, int node, ProgramRun& r) {
    {
      std::ifstream base(fixtures_ + "tube_structure.fem");
      std::ofstream deck(dir_ / "tube.fem");
      deck << base.rdbuf() << records;
    }
    r = run("4", fixtures_ + "tube_control\n" + (dir_ / "tube").string() + "\n\nrun\n");
    const ResultsFile file(dir_ / "run.raf");
    const Register reg(file);
    if (!file.readable() || !reg.readable()) return {};
    const StoredRows rows = stored_rows(file, reg);
    const int b = internal_node(file, reg, node);
    const std::vector<double> reac = stored_reals(file, reg.slot("REAC", rows.rows));
    if (b < 1 || reac.size() < static_cast<std::size_t>(6 * b)) return {};
    return std::vector<double>(reac.begin() + 6 * (b - 1), reac.begin() + 6 * b);
  }
};

TEST_F(HydroRecordRuns, InternalFluidWeighsByItsFillRatioInSealedAndFloodedTubes) {
  const DeckRecords deck = read_deck(fixtures_ + "tube_structure.fem");
  const double D = deck.at("PIPE").at(0)[1], t = deck.at("PIPE").at(0)[2];
  const double rhos = deck.at("MISOIEP").at(0)[4];
  const auto& nodes = deck.at("NODE");
  const double L = nodes.back()[3] - nodes.front()[3];
  const double pi = std::acos(-1.0), g = 9.81, rhow = 1025.0, rhoi = 850.0;
  const double Ao = pi * D * D / 4.0, Ai = pi * (D - 2.0 * t) * (D - 2.0 * t) / 4.0;
  const double steel = rhos * g * (Ao - Ai) * L, displaced = rhow * g * Ao * L;
  const double bore = rhoi * g * Ai * L;  // the bore full of the 850 kg/m3 fluid

  struct Case {
    const char* what;
    const char* records;
    double reaction;  // upward at the foot
  };
  const Case cases[] = {
      {"sealed, empty", "", steel - displaced},
      {"sealed tank full (constant fill ratio 1)", "INTFLUID 850.0 3 1.0 4\n",
       steel + bore - displaced},
      {"sealed tank a quarter full (fill ratio by history 2, 0.25)", "INTFLUID 850.0 1 2 4\n",
       steel + 0.25 * bore - displaced},
      {"flooded, half full (constant fill ratio 0.5)", "FLOODED\nINTFLUID 850.0 3 0.5 4\n",
       steel + 0.5 * bore - displaced},
      {"flooded with sea water", "FLOODED\n", steel + rhow * g * Ai * L - displaced},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramRun r;
    const std::vector<double> R = run_tube(c.records, 1, r);
    ASSERT_EQ(r.status, 0) << r.terminal << r.print_file;
    ASSERT_EQ(R.size(), 6u);
    EXPECT_NEAR(R[2], c.reaction, 1e-4 * std::abs(c.reaction));
  }
}

TEST_F(HydroRecordRuns, ConstantDragLoadIsTheFactorTimesCdDAcrossTheTube) {
  // DRAGLOAD kind 2 in load case 2: a steady flow along x whose velocity
  // pressure q = 1/2 rho U^2 (rho 1025 kg/m3, U 1.5 m/s) the record's
  // (diameter, factor) pairs carry; each metre of the tube takes the drag
  // q Cd D across it (Morison, O'Brien, Johnson and Schaaf 1950), the pipe
  // coefficient for a pipe section, and the foot holds it all.
  const DeckRecords deck = read_deck(fixtures_ + "tube_structure.fem");
  const double D = deck.at("PIPE").at(0)[1];
  const auto& nodes = deck.at("NODE");
  const double L = nodes.back()[3] - nodes.front()[3];
  const double q = 0.5 * 1025.0 * 1.5 * 1.5;  // 1153.125 Pa
  struct Case {
    const char* what;
    const char* records;
    double drag;  // along x, on the whole tube
  };
  const Case cases[] = {
      {"factor q at every diameter",
       "DRAGLOAD 2 2  1.2 0.8 0.0  1.0 0.0 0.0  0.0 1153.125  10.0 1153.125\n", q * 1.2 * D * L},
      {"factor interpolated at the tube's diameter: q at D = 0.5 m",
       "DRAGLOAD 2 2  1.2 0.8 0.0  2.0 0.0 0.0  0.0 0.0  1.0 2306.25\n", q * 1.2 * D * L},
      {"no pairs: the drag per unit velocity pressure",
       "DRAGLOAD 2 2  1.2 0.8 0.0  1.0 0.0 0.0\n", 1.2 * D * L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramRun r;
    const std::vector<double> R = run_tube(c.records, 1, r);
    ASSERT_EQ(r.status, 0) << r.terminal << r.print_file;
    ASSERT_EQ(R.size(), 6u);
    EXPECT_NEAR(-R[0], c.drag, 1e-4 * c.drag);  // four-byte reals
    EXPECT_NEAR(R[1], 0.0, 1e-6 * c.drag);
    // About the foot: the drag acts at the tube's middle, L/2 above it.
    EXPECT_NEAR(R[4], -c.drag * L / 2.0, 1e-4 * c.drag * L);
  }
  // In the wave load case 1, whose load vector the sea builds afresh, the
  // constant drag would be lost: the input refuses it.
  ProgramRun r;
  run_tube("DRAGLOAD 1 2  1.2 0.8 0.0  1.0 0.0 0.0  0.0 1153.125  10.0 1153.125\n", 1, r);
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.print_file.find("*** ERROR IN Pro_DragLoad ***\n"
                              "   Error during read of *DRAGLOAD*  input: \n"
                              "   Conflict with Hydro,Aero,Ice or Press    cases\n"
                              "   Check Load Case               :         1\n"),
            std::string::npos)
      << r.print_file;
}

}  // namespace
}  // namespace zanto
