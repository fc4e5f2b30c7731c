// Pushovers of a four-legged X-braced tubular jacket (tests/fixtures/
// jackets) run end to end by the built program: gravity first, then a
// lateral load at the top raised with equilibrium iterations at the default
// tolerance through the peak and down the falling branch, until the
// collapse rule ends the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/program_run.h"
#include "support/results_file_reader.h"
#include "support/test_paths.h"

namespace {

using namespace zanto::results_reader;

std::string jacket_deck(const std::string& name) {
  return std::string(ZANTO_FIXTURES) + "/jackets/" + name;
}

// Global results: 1 the load level, word 2 the load combination; 14 and 16
// the reactions in x and z.
constexpr int kJacketLevel = 1, kJacketCombination = 2, kJacketReactionX = 14, kJacketReactionZ = 16;

struct Pushover {
  zanto::ProgramRun run;
  StoredRows rows;
  double peak = 0.0;  // largest load level of the lateral load
  int steps = 0;      // stored steps of the lateral load
  int cuts = 0;       // steps taken again with a smaller increment
};

class JacketRuns : public zanto::ProgramRunTest {
 protected:
  Pushover push(const std::string& control, const std::string& structure = "fixed_structure") {
    return push_files(jacket_deck(control), jacket_deck(structure));
  }

  Pushover push_squat_at(const std::string& step, const std::string& structure,
                         std::string& printed);

  // The same with the control and structure files named by their paths
  // (without the extension).
  Pushover push_files(const std::string& control, const std::string& structure) {
    Pushover p;
    p.run = run("8", control + "\n" + structure + "\n\nrun\n");
    const ResultsFile f(dir_ / "run.raf");
    const Register reg(f);
    if (f.readable() && reg.readable()) p.rows = stored_rows(f, reg);
    for (int row = 1; row <= p.rows.rows; ++row) {
      if (p.rows.word(row, kJacketCombination) != 2) continue;
      ++p.steps;
      p.peak = std::max(p.peak, double(p.rows.value(row, kJacketLevel)));
    }
    for (std::size_t at = p.run.terminal.find("the step is taken again");
         at != std::string::npos; at = p.run.terminal.find("the step is taken again", at + 1))
      ++p.cuts;
    return p;
  }
};

// Every stored step of the lateral load is in equilibrium: the horizontal
// reaction balances the lateral load (load_per_level times the level) to
// `tolerance` of the load the structure carries, weight included; with
// `finite`, every level is a finite number.
void expect_reactions_balance(const Pushover& p, double load_per_level = 1.0e6,
                              double tolerance = 1e-4, bool finite = false) {
  for (int row = 1; row <= p.rows.rows; ++row) {
    if (p.rows.word(row, kJacketCombination) != 2) continue;
    const double lateral = load_per_level * p.rows.value(row, kJacketLevel);
    if (finite) {
      EXPECT_TRUE(std::isfinite(lateral)) << row;
    }
    const double carried = lateral + std::abs(p.rows.value(row, kJacketReactionZ));
    EXPECT_NEAR(p.rows.value(row, kJacketReactionX), -lateral, tolerance * carried) << row;
  }
}

// The upper bound of the collapse load level by a kinematic mechanism (the
// deck's numbers): the lowest bay sways as a whole, its two X-braces in
// each face parallel to the load yielding axially (one diagonal stretched,
// one shortened, each by delta cos(theta)) and its four legs hinging at top
// and bottom. Work: P delta = 4 Np cos(theta) delta + 8 Mp delta / h, with
// Np = fy A of a brace and Mp = fy (D^3 - d^3) / 6 of a leg. The load of
// level 1 is 1 MN. Any mechanism bounds the collapse load from above.
double sway_mechanism_level(const DeckRecords& d) {
  const double fy = d.at("MISOIEP")[0][3];
  const auto pipe = [&](int section) {
    for (const auto& p : d.at("PIPE"))
      if (std::lround(p[0]) == section) return std::pair{p[1], p[2]};
    return std::pair{0.0, 0.0};
  };
  const auto [dl, tl] = pipe(1);
  const auto [db, tb] = pipe(3);
  const double mp_leg = fy * (std::pow(dl, 3) - std::pow(dl - 2 * tl, 3)) / 6.0;
  const double np_brace = fy * std::numbers::pi * (db * db - std::pow(db - 2 * tb, 2)) / 4.0;
  // Plan width and bay height from the nodes: base node 2 at (b, 0, 0), the
  // leg node above node 1 at (0, 0, h).
  const auto& nodes = d.at("NODE");
  const double b = nodes[1][1];
  const double h = nodes[4][3];
  const double cos_theta = b / std::hypot(b, h);
  double lateral = 0.0;
  for (const auto& n : d.at("NODELOAD"))
    if (std::lround(n[0]) == 2) lateral += n[2];
  return (4.0 * np_brace * cos_theta + 8.0 * mp_leg / h) / lateral;
}

// The fixed jacket passes its peak, goes down the falling branch with every
// step in equilibrium and ends by the collapse rule with exit status 0; the
// peak lies below the sway mechanism's load; hardly a step is cut.
TEST_F(JacketRuns, FixedJacketPassesItsPeakAndEndsByTheCollapseRule) {
  const DeckRecords d = read_deck(jacket_deck("fixed_structure.fem"));
  const Pushover p = push("fixed_control");
  ASSERT_EQ(p.run.status, 0) << p.run.terminal;
  EXPECT_NE(p.run.terminal.find(" Run ended: the structure is unstable in 10 steps in a row"),
            std::string::npos)
      << p.run.terminal;
  EXPECT_EQ(p.run.terminal.find("NO EQUILIBRIUM"), std::string::npos);
  ASSERT_GE(p.steps, 20);
  // Past the peak: the last level lies below it.
  const double last = p.rows.value(p.rows.rows, kJacketLevel);
  EXPECT_LT(last, p.peak * 0.999);
  EXPECT_LT(p.peak, sway_mechanism_level(d));
  EXPECT_LE(p.cuts * 20, p.steps) << p.run.terminal;
  // Every stored step is in equilibrium: the horizontal reaction balances
  // the lateral load (1 MN times the level) to the tolerance of the load
  // the jacket carries, weight included.
  expect_reactions_balance(p);
}

// The same jacket on piles in soft clay and in sand, and fixed under the
// loads of the largest wave: each follows its path through its peak and
// ends by the collapse rule, every step in equilibrium (no reaction that
// fails to balance the loads), hardly a step cut. A mechanism of the
// jacket alone bounds the peaks on piles from above as well: the soil can
// only add ways to give.
TEST_F(JacketRuns, JacketsOnPilesAndUnderAWavePassTheirPeak) {
  struct Case {
    std::string structure, control;
    bool bounded;  // the lateral load is the 1 MN of load case 2
  };
  const Case cases[] = {{"piles_clay_structure", "piles_control", true},
                        {"piles_sand_structure", "piles_control", true},
                        {"wave_structure", "wave_control", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.structure);
    const Pushover p = push(c.control, c.structure);
    ASSERT_EQ(p.run.status, 0) << p.run.terminal;
    EXPECT_NE(p.run.terminal.find(" Run ended: the structure is unstable in 10 steps in a row"),
              std::string::npos)
        << p.run.terminal;
    EXPECT_EQ(p.run.terminal.find("the reactions do not balance"), std::string::npos);
    ASSERT_GE(p.steps, 15);
    EXPECT_LT(p.rows.value(p.rows.rows, kJacketLevel), p.peak * 0.999);
    EXPECT_LE(p.cuts * 20, p.steps) << p.run.terminal;
    if (c.bounded) {
      const DeckRecords d = read_deck(jacket_deck(c.structure + ".fem"));
      EXPECT_LT(p.peak, sway_mechanism_level(d));
    }
  }
}

// The jacket whose 36 brace-chord joints are code joint springs (formulation
// code -7): its braces now reach their ends through joints whose axial
// capacity is a few MN, a quarter of a brace's squash load (fy A = 3.55e8 x
// pi (0.8^2 - 0.76^2) / 4 = 17.4 MN), and the tension joints fall off
// steeply past their peak. At each X centre the two half-diagonals that
// cross the through diagonal are X joints (braces on opposite sides of
// their chord), two springs in series on the same curve: past the peak one
// must fall while the other unloads, so the first solution of a step
// releases the spring that it unloads to its elastic tangent. The springs
// at the peak flow on falling curves while the others unload, so the steps
// there end at the kinks of several springs at once. The run still follows
// its path through the peak and ends by the collapse rule with exit status
// 0, every step in equilibrium, hardly a step cut. By hand: the sway
// mechanism of the lowest bay with the joint capacities in place of the
// braces' (the springs' curves peak at 3.9 MN in tension and at most 5.6 MN
// in compression at the legs; the X joints, beta = 1 and gamma = 20, lie
// below that: Qu Fy T^2 / sin(theta) = 30.2 x 3.55e8 x 0.02^2 / 0.96 =
// 4.5 MN in compression) gives at most
// 4 x 5.6 MN x 0.8 + 8 Mp / h = 17.9 + 19.9 = 37.8 MN, level 37.8 (Mp of a
// leg = 3.55e8 x (1.5^3 - 1.4^3) / 6 = 37.3 MNm, h = 15 m); the joints can
// only weaken the jacket, so its peak lies below the fixed jacket's too.
TEST_F(JacketRuns, JacketWithJointSpringsPassesItsPeakBelowTheFixedOne) {
  const Pushover fixed = push("fixed_control");
  const Pushover p = push("joints_control", "joints_structure");
  ASSERT_EQ(p.run.status, 0) << p.run.terminal;
  EXPECT_NE(p.run.terminal.find(" Run ended: the structure is unstable in 10 steps in a row"),
            std::string::npos)
      << p.run.terminal;
  EXPECT_EQ(p.run.terminal.find("NO EQUILIBRIUM"), std::string::npos);
  EXPECT_EQ(p.run.terminal.find("the reactions do not balance"), std::string::npos);
  ASSERT_GE(p.steps, 20);
  EXPECT_LT(p.rows.value(p.rows.rows, kJacketLevel), p.peak * 0.999);
  ASSERT_EQ(fixed.run.status, 0) << fixed.run.terminal;
  EXPECT_LT(p.peak, fixed.peak);
  EXPECT_LT(p.peak, 37.8);
  EXPECT_LE(p.cuts * 20, p.steps) << p.run.terminal;
  expect_reactions_balance(p);
}

// The jacket on piles in soft clay whose 36 brace-chord joints are code joint
// springs (formulation code -7): the joint elements' slots, reserved after
// the model's own, and the piles that the pile manager adds after the
// model's elements, nodes and sections are numbered apart (the run ended at
// its first step, "Surface size = 0", when the piles' sections were taken
// for the last ones of the tables). It follows its path through its peak
// and ends by the collapse rule with exit status 0, every stored step in
// equilibrium: the horizontal reaction at the pile tips and soil springs
// balances the lateral load. Joints and soil can only add ways to give, so
// the peak lies below the sway mechanism of the jacket alone (the upper
// bound worked out above), below the fixed jacket with joints and below the
// jacket on the same piles without joints. (On the piles in sand, whose
// lateral curves follow the design code's hyperbolic tangent, the
// equations lose their positive definiteness for ten steps while the load
// still rises, and the collapse rule ends the run before any peak.)
TEST_F(JacketRuns, JacketWithJointSpringsOnPilesPassesItsPeak) {
  const DeckRecords d = read_deck(jacket_deck("joints_piles_structure.fem"));
  const Pushover p = push("piles_control", "joints_piles_structure");
  ASSERT_EQ(p.run.status, 0) << p.run.terminal;
  EXPECT_NE(p.run.terminal.find(" Run ended: the structure is unstable in 10 steps in a row"),
            std::string::npos)
      << p.run.terminal;
  EXPECT_EQ(p.run.terminal.find("NO EQUILIBRIUM"), std::string::npos);
  EXPECT_EQ(p.run.terminal.find("the reactions do not balance"), std::string::npos);
  ASSERT_GE(p.steps, 20);
  EXPECT_LT(p.rows.value(p.rows.rows, kJacketLevel), p.peak * 0.999);
  EXPECT_LE(p.cuts * 20, p.steps) << p.run.terminal;
  EXPECT_LT(p.peak, sway_mechanism_level(d));
  const Pushover fixed_joints = push("joints_control", "joints_structure");
  ASSERT_EQ(fixed_joints.run.status, 0) << fixed_joints.run.terminal;
  EXPECT_LT(p.peak, fixed_joints.peak);
  const Pushover piles = push("piles_control", "piles_clay_structure");
  ASSERT_EQ(piles.run.status, 0) << piles.run.terminal;
  EXPECT_LT(p.peak, piles.peak);
  // The iterations stop at a load norm below 1e-4 (the control deck's
  // tolerance); near the peak a step that stops there leaves up to 1.3e-4
  // of the load carried unbalanced along x, so the balance is held to
  // 2e-4 here.
  expect_reactions_balance(p, 1.0e6, 2e-4);
}

// The same jacket pushed in steps of 0.9 passes its peak and ends by the
// collapse rule with exit status 0, every stored step in equilibrium and
// finite, below the sway mechanism of the jacket alone. In the soft clay
// the piles give first, and no joint spring reaches its capacity, so none
// may start its fracture procedure: by hand, the lateral load V (1 MN
// times the level) crosses each bay through the two X-braced faces
// parallel to it, two diagonals a face, so no diagonal carries more than
// N = V / (4 cos(theta)) (cos(theta) = b / sqrt(b^2 + h^2) = 0.8 from the
// deck's nodes; the legs' bending takes a share of V away from the
// braces); at a peak of 7.5 that is 2.3 MN, and the deck load shared by
// the braces through the legs' shortening (5 MN a leg of 0.228 m2:
// 22 MPa, sin^2(theta) of it in a brace of 0.049 m2, 0.4 MN) keeps it
// below 2.8 MN, under the smallest joint capacity of 3.9 MN (the springs'
// curves above). (Run with piles in sand, whose peak without joints lies
// at 19.8, this jacket does load its joints to capacity.)
TEST_F(JacketRuns, JacketWithJointSpringsOnPilesPassesItsPeakInFinerSteps) {
  const DeckRecords d = read_deck(jacket_deck("joints_piles_structure.fem"));
  const Pushover p = push("piles_fine_control", "joints_piles_structure");
  ASSERT_EQ(p.run.status, 0) << p.run.terminal;
  EXPECT_NE(p.run.terminal.find(" Run ended: the structure is unstable in 10 steps in a row"),
            std::string::npos)
      << p.run.terminal;
  const auto& nodes = d.at("NODE");
  const double cos_theta = nodes[1][1] / std::hypot(nodes[1][1], nodes[4][3]);
  const double smallest_joint_capacity = 3.9e6;
  EXPECT_LT(1.0e6 * p.peak / (4.0 * cos_theta), smallest_joint_capacity);
  EXPECT_EQ(p.run.terminal.find("Fracture Procedure started"), std::string::npos);
  EXPECT_EQ(p.run.terminal.find("NO EQUILIBRIUM"), std::string::npos);
  EXPECT_EQ(p.run.terminal.find("the reactions do not balance"), std::string::npos);
  ASSERT_GE(p.steps, 20);
  EXPECT_LT(p.rows.value(p.rows.rows, kJacketLevel), p.peak * 0.999);
  EXPECT_LE(p.cuts * 20, p.steps) << p.run.terminal;
  EXPECT_LT(p.peak, sway_mechanism_level(d));
  // As for the jacket on joint springs above: the iterations stop at a load
  // norm below 1e-4, and the steps scaled to a beam end's yield near the
  // peak leave up to 1.1e-4 of the load carried unbalanced along x.
  expect_reactions_balance(p, 1.0e6, 2e-4, true);
}

// The same jacket with joint springs on the piles in sand, whose peak
// without the joint springs lies at 19.8 (piles_sand_structure): here the
// X-joint springs reach their capacities and the piles' soil springs on
// the side that lifts unload while the jacket creeps towards its peak in
// short steps. Pushed on to 400 steps (piles_long_control) it passes its
// peak and ends by the collapse rule with exit status 0, every stored step
// finite and in equilibrium, its peak below that of the same jacket on the
// same piles without the joint springs (the joints can only add ways to
// give) and below the sway mechanism of the jacket alone. (While the
// unloading soil springs started each step on their plastic tangent, a
// joint spring started its fracture procedure in an attempt that was then
// cut, at 18.9; the peak is the same, 19.61, with and without it. A
// fractured spring once started from an iterate that had not settled, and
// its forces followed the elastic tangent from there without bound, so
// that the run ended "NO EQUILIBRIUM".)
TEST_F(JacketRuns, JacketWithJointSpringsOnPilesInSandPassesItsPeak) {
  const DeckRecords d = read_deck(jacket_deck("joints_piles_sand_structure.fem"));
  const Pushover p = push("piles_long_control", "joints_piles_sand_structure");
  ASSERT_EQ(p.run.status, 0) << p.run.terminal;
  EXPECT_NE(p.run.terminal.find(" Run ended: the structure is unstable in 10 steps in a row"),
            std::string::npos)
      << p.run.terminal;
  EXPECT_EQ(p.run.terminal.find("NO EQUILIBRIUM"), std::string::npos);
  EXPECT_EQ(p.run.terminal.find("the reactions do not balance"), std::string::npos);
  ASSERT_GE(p.steps, 20);
  EXPECT_LT(p.rows.value(p.rows.rows, kJacketLevel), p.peak * 0.999);
  EXPECT_LT(p.peak, sway_mechanism_level(d));
  const Pushover piles = push("piles_control", "piles_sand_structure");
  ASSERT_EQ(piles.run.status, 0) << piles.run.terminal;
  EXPECT_LT(p.peak, piles.peak);
  expect_reactions_balance(p, 1.0e6, 1e-4, true);
}

// The lateral load of a tower deck at level 1 (load case 2).
double lateral_load_of(const DeckRecords& d) {
  double lateral = 0.0;
  for (const auto& n : d.at("NODELOAD"))
    if (std::lround(n[0]) == 2) lateral += n[2];
  return lateral;
}

// The upper bound of the collapse load level of the braced 8-leg towers
// (tower_structure, 5 storeys, and squat_tower_structure, 2 storeys, both
// on the same plan with the same members and 150 MN of lateral load at
// level 1) by the sway of their lowest storey, from the deck's
// numbers: every node above the base moves by delta in x, so the whole
// lateral load P (150 MN at level 1) works through delta. In each X-braced
// panel parallel to the load (three bays on each of the two long faces: 6
// panels) one diagonal stretches and one shortens by delta cos(theta),
// cos(theta) = b / sqrt(b^2 + h^2) = 15 / sqrt(15^2 + 6^2) = 0.928, each at
// its axial capacity Np = fy A; the 8 legs hinge at the storey's top and
// bottom, 16 Mp delta / h. P delta = 12 Np cos(theta) delta + 16 Mp delta / h.
// With Np = 355e6 pi (0.7^2 - 0.66^2) / 4 = 15.17 MN and
// Mp = 355e6 (2.0^3 - 1.88^3) / 6 = 80.2 MNm: 168.9 + 213.8 = 382.7 MN, a
// level of 2.55. (Braces that buckle in compression only lower the true
// peak; storeys higher up carry less of the load and give higher levels.)
double tower_storey_mechanism_level(const DeckRecords& d) {
  const double fy = d.at("MISOIEP")[0][3];
  const auto pipe = [&](int section) {
    for (const auto& p : d.at("PIPE"))
      if (std::lround(p[0]) == section) return std::pair{p[1], p[2]};
    return std::pair{0.0, 0.0};
  };
  const auto [dl, tl] = pipe(1);
  const auto [db, tb] = pipe(3);
  const double mp_leg = fy * (std::pow(dl, 3) - std::pow(dl - 2 * tl, 3)) / 6.0;
  const double np_brace = fy * std::numbers::pi * (db * db - std::pow(db - 2 * tb, 2)) / 4.0;
  // The base grid: its legs, its bay b along x and its lines along x; the
  // storey height h from the first node above the base.
  std::vector<double> xs, ys;
  int legs = 0;
  double h = 0.0;
  for (const auto& n : d.at("NODE")) {
    if (n[3] == 0.0) {
      ++legs;
      xs.push_back(n[1]);
      ys.push_back(n[2]);
    } else if (h == 0.0) {
      h = n[3];
    }
  }
  std::sort(xs.begin(), xs.end());
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  std::sort(ys.begin(), ys.end());
  ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
  const double b = xs[1] - xs[0];
  const double panels = double(xs.size() - 1) * double(ys.size());
  const double cos_theta = b / std::hypot(b, h);
  const double lateral = lateral_load_of(d);
  return (2.0 * panels * np_brace * cos_theta + 2.0 * legs * mp_leg / h) / lateral;
}

// A tower pushed through its peak to the end by the collapse rule with exit
// status 0, every stored step in equilibrium, below the storey mechanism's
// load of its deck d.
void expect_tower_passes_its_peak(const Pushover& p, const DeckRecords& d) {
  ASSERT_EQ(p.run.status, 0) << p.run.terminal;
  EXPECT_NE(p.run.terminal.find(" Run ended: the structure is unstable in 10 steps in a row"),
            std::string::npos)
      << p.run.terminal;
  EXPECT_EQ(p.run.terminal.find("NO EQUILIBRIUM"), std::string::npos);
  EXPECT_GT(p.peak, 1.0);
  EXPECT_LT(p.peak, tower_storey_mechanism_level(d));
  expect_reactions_balance(p, lateral_load_of(d));
}

// The braced 8-leg towers pushed over, each through its peak, down the
// falling branch, to the end by the collapse rule with exit status 0,
// every stored step in equilibrium (the horizontal reaction balances the
// lateral load), below the storey mechanism's load:
// - the 5-storey tower: its braces yield through in tension (the axial
//   mechanism of a beam with a mid-span point) and some leave that state
//   again in the iterations, near the peak at every step; hardly a step is
//   cut. (Its steps near the peak ended "NO EQUILIBRIUM" when a brace
//   leaving the mode had its moments formed afresh from a deformation the
//   mode had not kept in step with them, and when the line load of a brace
//   in the mode stayed at the nodes as it turned.)
// - the squat 2-storey tower: its legs hinge at the base under a large
//   shear, which takes part in their yield function. (Its steps at the
//   peak ended "NO EQUILIBRIUM" when the hinges' flow slipped sideways
//   with the shear's share of the gradient while the iterated update turned
//   the legs with the chord of their nodes: the forces were not those the
//   tangent gave, and the base hinges converged slowly until a step
//   stalled.)
TEST_F(JacketRuns, BracedTowersPassTheirPeak) {
  struct Case {
    std::string control, structure;
    bool hardly_cut;  // at most one step in twenty taken again
    bool falls;       // ends at least 0.1 % below its peak
  };
  const Case cases[] = {{"tower_control", "tower_structure", true, true},
                        {"squat_tower_control", "squat_tower_structure", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.structure);
    const DeckRecords d = read_deck(jacket_deck(c.structure + ".fem"));
    const Pushover p = push(c.control, c.structure);
    ASSERT_NO_FATAL_FAILURE(expect_tower_passes_its_peak(p, d));
    EXPECT_EQ(p.run.terminal.find("the reactions do not balance"), std::string::npos);
    ASSERT_GE(p.steps, 20);
    // The 5-storey tower falls from its peak; the squat one may end on the
    // plateau of its mechanism, where its braces buckle one after another
    // (the collapse rule ends it there, a few tenths of a per cent below
    // its peak or less).
    EXPECT_LT(p.rows.value(p.rows.rows, kJacketLevel), p.peak * (c.falls ? 0.999 : 1.0));
    if (c.hardly_cut) {
      EXPECT_LE(p.cuts * 20, p.steps) << p.run.terminal;
    }
  }
}

// The squat tower's control file with its lateral load in steps of `step`,
// pushing the tower of `structure` (a fixture name without extension); the
// run's print file goes to `printed`.
Pushover JacketRuns::push_squat_at(const std::string& step, const std::string& structure,
                                   std::string& printed) {
  std::ifstream in(jacket_deck("squat_tower_control.fem"));
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::string entry = "        2  0.040 ";
  const std::size_t at = text.find(entry);
  if (at != std::string::npos) text.replace(at, entry.size(), "        2  " + step + " ");
  std::ofstream(dir_ / "step_control.fem") << text;
  Pushover p = push_files((dir_ / "step_control").string(), jacket_deck(structure));
  std::ifstream out(dir_ / "run.out");
  printed.assign(std::istreambuf_iterator<char>(out), std::istreambuf_iterator<char>());
  return p;
}

// The squat tower pushed in steps of other sizes: each passes its peak and
// ends by the collapse rule with every stored step in equilibrium, at the
// same peak within 1 %. (At these steps the runs ended "NO EQUILIBRIUM" on
// the plateau of the mechanism, each at a step already in equilibrium by
// force, load norm about 1e-6: several braces buckling at once leave the
// tangent a soft mode the load hardly excites, and the corrections wandered
// along it by a few per cent of the step however far it was cut. A cut step
// whose iterations end with its unbalance well within the tolerance is now
// in equilibrium there, and the print file says so.)
TEST_F(JacketRuns, SquatTowerPassesItsPeakAtOtherSteps) {
  const DeckRecords d = read_deck(jacket_deck("squat_tower_structure.fem"));
  std::vector<double> peaks;
  bool by_force = false;
  for (const char* step : {"0.032", "0.044"}) {
    SCOPED_TRACE(step);
    std::string printed;
    const Pushover p = push_squat_at(step, "squat_tower_structure", printed);
    ASSERT_NO_FATAL_FAILURE(expect_tower_passes_its_peak(p, d));
    peaks.push_back(p.peak);
    by_force = by_force || printed.find("is in equilibrium by its unbalance") != std::string::npos;
  }
  EXPECT_NEAR(peaks[0], peaks[1], 0.01 * peaks[0]);
  EXPECT_TRUE(by_force);
}

// The squat tower with each beam made of three, pushed in steps of 0.038,
// passes its peak in the same way. (It ended "NO EQUILIBRIUM" at its peak:
// in every attempt of a step, cut however far, the first solution released
// braces in tension and the iterations made them plastic again, and the
// iterations diverged. Such braces are now kept plastic in the step's later
// attempts, and the print file names them. At steps of 0.035, where this was
// first seen, the braces now reach their hinges on the plateau before that
// step and the run passes its peak without needing it.)
TEST_F(JacketRuns, SquatTowerOfShorterBeamsPassesItsPeak) {
  const DeckRecords d = read_deck(jacket_deck("squat_tower_thirds_structure.fem"));
  std::string printed;
  const Pushover p = push_squat_at("0.038", "squat_tower_thirds_structure", printed);
  ASSERT_NO_FATAL_FAILURE(expect_tower_passes_its_peak(p, d));
  EXPECT_NE(printed.find("kept plastic in the attempts after this one, element(s):"),
            std::string::npos);
}

// A tenth of the step gives the same peak within 1 %.
TEST_F(JacketRuns, PeakDoesNotDependOnTheStep) {
  const Pushover coarse = push("fixed_control");
  const Pushover fine = push("fixed_tenth_control");
  ASSERT_EQ(coarse.run.status, 0) << coarse.run.terminal;
  ASSERT_EQ(fine.run.status, 0) << fine.run.terminal;
  EXPECT_NEAR(fine.peak, coarse.peak, 0.01 * fine.peak);
}

// The same jacket with a control node (the deck's sway in x) and the
// deck's limit of the control displacement of a step near collapse (value
// 4 of CZANTO, 0.02): the limit holds only the steps after the peak, so
// that the run peaks where the run without the node does and ends by the
// collapse rule. (Every step at a current stiffness below 0.1 was held to
// 2 % of the first step's sway: on the plateau before the peak the load
// crept by 0.001 a step, and the run ended "the load history is exhausted"
// at its 200th step.)
TEST_F(JacketRuns, ControlNodeHoldsOnlyTheStepsAfterThePeak) {
  const Pushover plain = push("fixed_control");
  const Pushover node = push("fixed_node_control");
  ASSERT_EQ(node.run.status, 0) << node.run.terminal;
  EXPECT_NE(node.run.terminal.find(" Run ended: the structure is unstable in 10 steps in a row"),
            std::string::npos)
      << node.run.terminal;
  EXPECT_NEAR(node.peak, plain.peak, 1e-3 * plain.peak);
  // The table rows of the push (combination 2): step, level and whether
  // the displacement limit scaled the step.
  std::istringstream lines(node.run.terminal);
  std::string line;
  int peak_step = 0, limited = 0;
  double peak = 0.0;
  std::vector<int> held;
  while (std::getline(lines, line)) {
    std::istringstream row(line);
    int comb = 0, step = 0;
    double level = 0.0, stiffness = 0.0;
    if (!(row >> comb >> step >> level >> stiffness) || comb != 2 ||
        line.find("E+") == std::string::npos)
      continue;
    if (level > peak) peak = level, peak_step = step;
    if (line.find("MAX   DISPL   INCR") != std::string::npos) held.push_back(step);
  }
  for (const int step : held) {
    EXPECT_GT(step, peak_step) << "step " << step;
    ++limited;
  }
  EXPECT_GT(limited, 0);
}

}  // namespace
