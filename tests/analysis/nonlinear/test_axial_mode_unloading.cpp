// A classic beam that yields through in tension (its axial mechanism: both
// halves fully plastic, the residual share of their stiffness left) and is
// then unloaded leaves the mechanism and unloads elastically from the forces
// it had. Run end to end by the built program on a pair of pipes between the
// same two nodes, pulled and twisted in proportion: the smaller pipe yields
// through, the larger stays elastic; a second load entry unloads. The hand
// values are computed from the deck's own numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/results_file_reader.h"
#include "support/test_paths.h"

namespace {

using namespace zanto::results_reader;

std::string pair_deck(const std::string& name) {
  return std::string(ZANTO_FIXTURES) + "/equilibrium/" + name;
}

// Polar moment of a pipe: twice its second moment.
double polar_moment(const Pipe& p) { return 2.0 * p.inertia; }

class AxialModeUnloading : public zanto::ProgramRunTest {};

// Elastic (both pipes): node 2 moves u = lambda P L / (E (A1 + A2)) and
// turns theta = lambda T L / (G (J1 + J2)). At the peak the smaller pipe is
// in its axial mechanism and carries its yield force fy A1. Unloading, both
// pipes are elastic again: from the forces of the peak, the smaller pipe's
// axial force falls by the share A1 / (A1 + A2) of the pull's fall and its
// torque by the share J1 / (J1 + J2) of the torque's fall, and node 2 moves
// back with the elastic slopes. The twist the smaller pipe took in the
// mechanism (all but the residual share of its torsional stiffness) is
// plastic: were it taken as elastic when the pipe leaves the mechanism, the
// pipe's torque would jump (here from 7.3e3 N m to 2.7e4 N m, against the
// unloading) and node 2 turn back twice as far in that step.
TEST_F(AxialModeUnloading, PipeLeavingItsAxialMechanismUnloadsElasticallyFromItsForces) {
  const DeckRecords d = read_deck(pair_deck("axial_yield_pair_structure.fem"));
  const double length = d.at("NODE")[1][1];
  const auto& m1 = d.at("MISOIEP")[0];
  const double e = m1[1], nu = m1[2], fy = m1[3];
  const double g = e / (2.0 * (1.0 + nu));
  const Pipe p1 = pipe(d.at("PIPE")[0][1], d.at("PIPE")[0][2]);
  const Pipe p2 = pipe(d.at("PIPE")[1][1], d.at("PIPE")[1][2]);
  const double pull = d.at("NODELOAD")[0][2], torque = d.at("NODELOAD")[0][5];
  const double u_per_level = pull * length / (e * (p1.area + p2.area));
  const double theta_per_level = torque * length / (g * (polar_moment(p1) + polar_moment(p2)));
  // The smaller pipe's first yield lies at the yield surface's share of
  // its capacity (0.79 here); the rows checked as elastic stay below half.
  const double elastic_levels = 0.5 * fy * p1.area / (pull * p1.area / (p1.area + p2.area));

  const zanto::ProgramRun r =
      run("4", pair_deck("axial_yield_pair_control") + "\n" +
                   pair_deck("axial_yield_pair_structure") + "\n\nrun\n");
  ASSERT_EQ(r.status, 0) << r.terminal;
  EXPECT_NE(r.terminal.find(" Run ended: the load history is exhausted"), std::string::npos)
      << r.terminal;
  // The smaller pipe enters the mechanism, then leaves it unloading.
  const std::size_t axial = r.terminal.find("1   AXIAL    MID");
  ASSERT_NE(axial, std::string::npos) << r.terminal;
  EXPECT_NE(r.terminal.find("1   UNLOD    MID", axial), std::string::npos) << r.terminal;

  const ResultsFile f(dir_ / "run.raf");
  ASSERT_TRUE(f.readable());
  const Register reg(f);
  ASSERT_TRUE(reg.readable());
  const StoredRows rows = stored_rows(f, reg);
  const int node = internal_node(f, reg, 2);
  ASSERT_GT(node, 0);
  // Node 2's pull and twist, and the axial force and torque of the smaller
  // pipe (element 1, end 2), at each stored step.
  struct Row {
    double level, u, theta, n, t;
  };
  std::vector<Row> path;
  for (int row = 1; row <= rows.rows; ++row) {
    const std::vector<float> u = f.reals(reg.slot("U", row));
    ASSERT_GE(u.size(), static_cast<std::size_t>(6 * node)) << row;
    const std::vector<double> fl = stored_reals(f, reg.slot("TFLE", row));
    ASSERT_GE(fl.size(), 12u) << row;
    const std::size_t k = static_cast<std::size_t>(6 * (node - 1));
    path.push_back({rows.value(row, 1), u[k], u[k + 3], fl[6], fl[9]});
  }
  std::size_t peak = 0;
  for (std::size_t i = 0; i < path.size(); ++i)
    if (path[i].level > path[peak].level) peak = i;
  ASSERT_GT(peak, 0u);
  ASSERT_LT(peak + 4, path.size()) << "too few unloading steps";

  int elastic_rows = 0;
  for (std::size_t i = 0; i < peak && path[i].level < elastic_levels; ++i) {
    if (path[i].level <= 0.0) continue;
    ++elastic_rows;
    EXPECT_NEAR(path[i].u / (path[i].level * u_per_level), 1.0, 2e-3) << "level " << path[i].level;
    EXPECT_NEAR(path[i].theta / (path[i].level * theta_per_level), 1.0, 2e-3)
        << "level " << path[i].level;
  }
  EXPECT_GT(elastic_rows, 0);

  // The mechanism carries the yield force.
  const Row& top = path[peak];
  EXPECT_NEAR(top.n / (fy * p1.area), 1.0, 0.01) << top.n;

  // Unloading: the pipes share the fall of the pull by their areas and that
  // of the torque by their polar moments, from the forces of the peak; the
  // node moves back with the elastic slopes of the stretched pipes (length
  // L + u).
  const double stretched = (length + top.u) / length;
  const double area_share = p1.area / (p1.area + p2.area);
  const double polar_share = polar_moment(p1) / (polar_moment(p1) + polar_moment(p2));
  for (std::size_t i = peak + 1; i < path.size(); ++i) {
    const Row& w = path[i];
    const double drop = top.level - w.level;
    ASSERT_GT(drop, 0.0) << i;
    const double dn = drop * pull * area_share, dt = drop * torque * polar_share;
    EXPECT_NEAR(w.n, top.n - dn, 0.01 * (std::abs(top.n) + dn)) << "level " << w.level;
    EXPECT_NEAR(w.t, top.t - dt, 0.01 * (std::abs(top.t) + dt)) << "level " << w.level;
    EXPECT_NEAR((top.u - w.u) / (drop * u_per_level * stretched), 1.0, 2e-3) << "level " << w.level;
    EXPECT_NEAR((top.theta - w.theta) / (drop * theta_per_level * stretched), 1.0, 0.01)
        << "level " << w.level;
  }
}

}  // namespace
