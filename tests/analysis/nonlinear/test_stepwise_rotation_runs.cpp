// Cantilevers turned far by runs without equilibrium iterations, run end to
// end by the built program on the decks of tests/fixtures/large_rotations in
// steps of 1/200 of their load: each step one solution with the tangent
// stiffness of its start, the beams' axes then turned onto their moved
// chords by the exact update. A tangent step moves the end of a turning
// chord along its tangent and so lengthens it by about L phi^2 / 2: each
// beam takes that stretch as the deformation it is and carries its true
// tension, with the rest of what its forces lack against those of its
// state, as a load correction into the next step, so that the next
// solution takes out the unbalance of this one. The tip follows the closed
// form (the circle of an end moment, the elastica of a tip load, solved
// here) within the error of the model itself and the one-step lag of the
// corrections, and every beam carries the end moment, out of balance by no
// more than the load of one step. (Linear updates, lengthening the chords
// without strain, left the tip 3 % of L off the circle and 1.5 % of L off
// the elastica in these steps.)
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

std::string rotation_fixture(const std::string& name) {
  return std::string(ZANTO_FIXTURES) + "/large_rotations/" + name;
}

// A stored step: its load level, the displacements of all nodes (6 a node,
// internal order) and the end forces of all beams (12 a beam).
struct StoredStep {
  double level = 0.0;
  std::vector<float> u, forces;
};

// The pipe cantilever of a structure deck along x, fixed at its first node.
struct Cantilever {
  double length = 0.0, ei = 0.0;
  int beams = 0;
};
Cantilever cantilever(const DeckRecords& d) {
  Cantilever c;
  c.length = d.at("NODE").back()[1] - d.at("NODE").front()[1];
  c.beams = static_cast<int>(d.at("BEAM").size());
  c.ei = d.at("MISOIEP")[0][1] * pipe(d.at("PIPE")[0][1], d.at("PIPE")[0][2]).inertia;
  return c;
}

// The elastica of a cantilever of unit length under a tip load of fixed
// direction, alpha = P L^2 / EI: theta'' = -alpha cos theta along the arc,
// theta(0) = 0, theta'(1) = 0, shot on theta'(0) with fourth-order
// Runge-Kutta; the tip at (integral of cos theta, integral of sin theta).
struct Elastica {
  double along = 0.0, down = 0.0, angle = 0.0;
};
Elastica elastica(double alpha) {
  const auto shoot = [alpha](double slope, Elastica& tip) {
    const int n = 4000;
    const double h = 1.0 / n;
    const auto f = [alpha](double a) { return -alpha * std::cos(a); };
    double th = 0.0, w = slope;
    tip = {};
    for (int i = 0; i < n; ++i) {
      const double th0 = th;
      const double k1t = w, k1w = f(th);
      const double k2t = w + 0.5 * h * k1w, k2w = f(th + 0.5 * h * k1t);
      const double k3t = w + 0.5 * h * k2w, k3w = f(th + 0.5 * h * k2t);
      const double k4t = w + h * k3w, k4w = f(th + h * k3t);
      th += h / 6.0 * (k1t + 2.0 * k2t + 2.0 * k3t + k4t);
      w += h / 6.0 * (k1w + 2.0 * k2w + 2.0 * k3w + k4w);
      tip.along += 0.5 * h * (std::cos(th0) + std::cos(th));
      tip.down += 0.5 * h * (std::sin(th0) + std::sin(th));
    }
    tip.angle = th;
    return w;
  };
  double lo = 0.0, hi = alpha;
  Elastica tip;
  for (int k = 0; k < 80; ++k) {
    const double mid = 0.5 * (lo + hi);
    (shoot(mid, tip) > 0.0 ? hi : lo) = mid;
  }
  shoot(0.5 * (lo + hi), tip);
  return tip;
}

class StepwiseRotationRuns : public zanto::ProgramRunTest {
 protected:
  // Runs the stepwise control deck of `control` on the structure deck
  // `structure`; the stored steps (none when the run failed).
  std::vector<StoredStep> run_deck(const std::string& control, const std::string& structure) {
    last_ = run("4", rotation_fixture(control) + "\n" + rotation_fixture(structure) + "\n\nrun\n");
    std::vector<StoredStep> steps;
    if (last_.status != 0) return steps;
    const ResultsFile f(dir_ / "run.raf");
    const Register reg(f);
    if (!reg.readable()) return steps;
    const StoredRows rows = stored_rows(f, reg);
    for (int row = 1; row <= rows.rows; ++row)
      steps.push_back({rows.value(row, 1), f.reals(reg.slot("U", row)),
                       f.reals(reg.slot("TFLE", row))});
    tip_ = internal_node(f, reg, static_cast<int>(read_deck(rotation_fixture(structure + ".fem"))
                                                      .at("NODE")
                                                      .size()));
    return steps;
  }
  // Displacement dof (1..6) of the tip at a step.
  double tip(const StoredStep& s, int dof) const {
    return s.u.at(static_cast<std::size_t>(6 * (tip_ - 1) + dof - 1));
  }
  // The steps at the tenths of the load (the run lands on them).
  static std::vector<StoredStep> tenths(const std::vector<StoredStep>& steps) {
    std::vector<StoredStep> t;
    for (const StoredStep& s : steps) {
      const double tenth = std::round(10.0 * s.level) / 10.0;
      if (tenth > 0.0 && std::abs(s.level - tenth) < 1e-4) t.push_back(s);
    }
    return t;
  }

  zanto::ProgramRun last_;
  int tip_ = 0;
};

// An end moment M about y rolls the cantilever into an arc: at load level
// lambda the tip turns by t = lambda M L / EI and lies at (L sin t / t,
// L (1 - cos t) / t) from the root; every section carries the moment M.
// Up to the full circle (t = 2 pi) the tip stays within 0.5 % of L of its
// place and its rotation within 0.5 % of t: the model itself, iterated to
// equilibrium, ends the circle 0.41 % of L short of the closed form (20
// beams of a length of two diameters), and the steps without iterations
// stand within 0.02 % of L of that at 1/200 of the moment (0.07 % at 1/100,
// 0.01 % at 1/400: the one-step lag of the corrections). Every beam's end
// moments are lambda M to within the moment of one step, the most that a
// step without iterations may leave out of balance.
TEST_F(StepwiseRotationRuns, EndMomentRollsTheCantileverUpWithoutIterations) {
  const DeckRecords d = read_deck(rotation_fixture("end_moment_structure.fem"));
  const Cantilever c = cantilever(d);
  const double moment = d.at("NODELOAD")[0][6];  // about y
  const std::vector<StoredStep> steps = run_deck("end_moment_stepwise_control", "end_moment_structure");
  ASSERT_EQ(last_.status, 0) << last_.terminal;
  EXPECT_NE(last_.print_file.find("the load steps are not iterated to equilibrium"),
            std::string::npos);
  ASSERT_FALSE(steps.empty());
  EXPECT_NEAR(steps.back().level, 1.0, 1e-4);
  // The load of one step (the deck's increment).
  const double step = read_deck(rotation_fixture("end_moment_stepwise_control.fem"))
                          .at("CZANTO")
                          .at(0)
                          .at(5);
  const std::vector<StoredStep> checked = tenths(steps);
  ASSERT_EQ(checked.size(), 10u);
  for (const StoredStep& s : checked) {
    SCOPED_TRACE(s.level);
    const double t = s.level * std::abs(moment) * c.length / c.ei;
    const double x = c.length * std::sin(t) / t, z = c.length * (1.0 - std::cos(t)) / t;
    EXPECT_NEAR(std::hypot(c.length + tip(s, 1) - x, tip(s, 3) - z), 0.0, 0.005 * c.length);
    // The moment about -y turns the tip about -y.
    EXPECT_NEAR(-tip(s, 5) / t, 1.0, 0.005);
    for (int e = 0; e < c.beams; ++e) {
      const std::size_t at = static_cast<std::size_t>(12 * e);
      // End forces on the beam: -M at end 1, M at end 2 (local y is global y).
      EXPECT_NEAR(-s.forces.at(at + 4), s.level * moment, step * std::abs(moment)) << e + 1;
      EXPECT_NEAR(s.forces.at(at + 10), s.level * moment, step * std::abs(moment)) << e + 1;
    }
  }
}

// A tip load P of fixed direction, 10 EI / L^2 at load level 1: at every
// tenth of the load the tip stays within 0.2 % of L of the elastica's tip
// and its rotation within 0.2 % of the elastica's tip angle (at level 1 the
// elastica solved here puts the tip 0.5550 L back and 0.8106 L down, as
// Bisshopp and Drucker (1945) tabulate for P L^2 / EI = 10, turned by
// 1.4303 rad; the run stands 0.07 % of L and 0.03 % of the angle from it).
TEST_F(StepwiseRotationRuns, TipLoadFollowsTheElasticaWithoutIterations) {
  // A check of the shooting: the small-load limits P L^3 / 3 EI and
  // P L^2 / 2 EI.
  EXPECT_NEAR(elastica(1e-3).down / (1e-3 / 3.0), 1.0, 1e-4);
  EXPECT_NEAR(elastica(1e-3).angle / (1e-3 / 2.0), 1.0, 1e-4);
  const DeckRecords d = read_deck(rotation_fixture("tip_load_structure.fem"));
  const Cantilever c = cantilever(d);
  const double load = std::abs(d.at("NODELOAD")[0][4]);
  const std::vector<StoredStep> steps = run_deck("tip_load_stepwise_control", "tip_load_structure");
  ASSERT_EQ(last_.status, 0) << last_.terminal;
  ASSERT_FALSE(steps.empty());
  EXPECT_NEAR(steps.back().level, 1.0, 1e-4);
  const std::vector<StoredStep> checked = tenths(steps);
  ASSERT_EQ(checked.size(), 10u);
  for (const StoredStep& s : checked) {
    SCOPED_TRACE(s.level);
    const Elastica e = elastica(s.level * load * c.length * c.length / c.ei);
    EXPECT_NEAR(tip(s, 1), -(1.0 - e.along) * c.length, 0.002 * c.length);
    EXPECT_NEAR(tip(s, 3), -e.down * c.length, 0.002 * c.length);
    // The load down (-z) turns the tip about +y.
    EXPECT_NEAR(tip(s, 5) / e.angle, 1.0, 0.002);
  }
}

}  // namespace
