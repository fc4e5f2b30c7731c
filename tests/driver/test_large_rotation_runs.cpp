// Beams that turn far, run end to end by the built program with equilibrium
// iterations on the decks of tests/fixtures/large_rotations, against answers
// computed here from the decks' own numbers: a cantilever rolled up into a
// circle by an end moment, a cantilever under a tip load of fixed direction
// (the elastica, by shooting on its differential equation), and a shallow
// two-bar truss snapping through (its closed form). The answer at a load
// level must not depend on the size of the steps that reached it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <fstream>
#include <functional>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/results_file_reader.h"
#include "support/test_paths.h"

namespace {

using namespace zanto::results_reader;

constexpr double kPi = std::numbers::pi;

std::string rotation_fixture(const std::string& name) {
  return std::string(ZANTO_FIXTURES) + "/large_rotations/" + name;
}

// One stored step: its load combination and level, the displacements of
// all nodes (6 a node, internal order) and the end forces of the first
// element.
struct Step {
  int combination = 0;
  double level = 0.0;
  std::vector<float> u;
  std::vector<float> forces;
};

class LargeRotationRuns : public zanto::ProgramRunTest {
 protected:
  // Runs the deck, its control file with the load increment of its
  // load-control entry `entry_no` (1 the first) replaced by `increment` (0: as
  // it stands); the stored steps, or none when the run failed.
  // (`structure`: the deck's structure file when it is not name_structure.)
  std::vector<Step> run_deck(const std::string& name, double increment, int entry_no = 1,
                             const std::string& structure = "") {
    std::ifstream in(rotation_fixture(name + "_control.fem"));
    std::ostringstream control;
    std::string line;
    int entry = 0;
    while (std::getline(in, line)) {
      const bool continued = entry > 0 && !line.empty() && line[0] == ' ';
      entry = continued ? entry + 1 : (line.rfind("CZANTO", 0) == 0 ? 1 : 0);
      if (entry == entry_no + 1 && increment > 0.0) {
        // The entry: combination, increment, maximum level, steps, minimum step.
        std::istringstream s(line);
        std::string comb, inc, rest;
        s >> comb >> inc;
        std::getline(s, rest);
        line = "        " + comb + "  " + std::to_string(increment) + rest;
      }
      control << line << '\n';
    }
    std::ofstream(dir_ / "deck_control.fem") << control.str();
    const std::string structure_file =
        rotation_fixture((structure.empty() ? name : structure) + "_structure");
    last_ = run("4", "deck_control\n" + structure_file + "\n\nrun\n");
    std::vector<Step> steps;
    if (last_.status != 0) return steps;
    const ResultsFile f(dir_ / "run.raf");
    const Register reg(f);
    if (!reg.readable()) return steps;
    const StoredRows rows = stored_rows(f, reg);
    for (int row = 1; row <= rows.rows; ++row) {
      Step s;
      s.combination = rows.word(row, 2);
      s.level = rows.value(row, 1);
      s.u = f.reals(reg.slot("U", row));
      s.forces = f.reals(reg.slot("TFLE", row));
      steps.push_back(s);
    }
    nodes_.clear();
    for (int k = 1; k <= 64; ++k) nodes_.push_back(internal_node(f, reg, k));
    return steps;
  }
  // Displacement dof (1..6) of external node k at a step.
  double u(const Step& s, int k, int dof) const {
    const int n = nodes_[static_cast<std::size_t>(k - 1)];
    return s.u[static_cast<std::size_t>(6 * (n - 1) + dof - 1)];
  }

  zanto::ProgramRun last_;
  std::vector<int> nodes_;
};

// The structure of a cantilever deck: length, elements, E I of its pipe.
struct Cantilever {
  double length = 0.0;
  int elements = 0;
  double ei = 0.0;
  std::vector<double> x;  // node coordinates along the beam, nodes 1..n+1
};
Cantilever cantilever(const DeckRecords& d) {
  Cantilever c;
  for (const auto& node : d.at("NODE")) c.x.push_back(node[1]);
  c.length = c.x.back() - c.x.front();
  c.elements = static_cast<int>(d.at("BEAM").size());
  const Pipe p = pipe(d.at("PIPE")[0][1], d.at("PIPE")[0][2]);
  c.ei = d.at("MISOIEP")[0][1] * p.inertia;
  return c;
}

// The decks of beams with a mid-span point pull their cantilever first by
// an axial tension (combination 1) until the mid-spans yield, each beam
// getting its mid-span point, and take the tension off again, which leaves
// the points elastic; their combination 2 is the load of the closed form.
// The print file names each mid-span once as it yields and once as it
// unloads, and no section yields after that.
void expect_elastic_midspans(const std::string& print, int elements) {
  const auto occurrences = [&](const std::string& text) {
    int n = 0;
    for (std::size_t at = print.find(text); at != std::string::npos; at = print.find(text, at + 1))
      ++n;
    return n;
  };
  // The events as the step print lists them, not the line that names the
  // event a step was scaled to.
  const auto count = [&](const std::string& text) {
    return occurrences(text) - occurrences("Event scaled to: " + text);
  };
  EXPECT_EQ(count("Yield at midspan"), elements);
  EXPECT_EQ(count("Unloading at midspan"), elements);
  EXPECT_EQ(count("Yield at"), elements);
  EXPECT_EQ(count("Plastic hinge at"), 0);
}

// An end moment M about y rolls the cantilever into an arc of curvature
// kappa = lambda M / EI: tip rotation kappa L, tip at (L sin t / t,
// L (1 - cos t) / t) for t = kappa L. The classic beam carries the bowing
// of its bent shape (its arc keeps its length, so each straight element
// spans the chord of its arc, 2 R sin(Le / 2R) with R = 1 / kappa); the
// fibre beam (model 1) keeps its chord. Steps of 0.05 and 0.1 give the
// same answer at a load level; so do beams with a mid-span point (whose
// halves each span the chord of their arc, so that the element still spans
// that of its own).
TEST_F(LargeRotationRuns, EndMomentRollsTheCantileverIntoACircle) {
  struct Case {
    const char* deck;
    double increment;
    bool arc;         // the chords are those of the arcs (else the element lengths)
    int combination;  // of the moment, in the entry of the same number + 1
  };
  const Case cases[] = {{"end_moment", 0.05, true, 1},
                        {"end_moment", 0.1, true, 1},
                        {"end_moment_fibre", 0.1, false, 1},
                        {"midspan_end_moment", 0.05, true, 2},
                        {"midspan_end_moment", 0.1, true, 2}};
  std::vector<double> ratio;  // tip rotation over kappa L at the last step
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.deck) + " " + std::to_string(k.increment));
    const DeckRecords d = read_deck(rotation_fixture(std::string(k.deck) + "_structure.fem"));
    const Cantilever c = cantilever(d);
    const double moment = std::abs(d.at("NODELOAD").at(k.combination - 1)[6]);
    const int tip = c.elements + 1;
    const double le = c.length / c.elements;
    const int entry = k.combination == 1 ? 1 : 3;
    std::vector<Step> steps = run_deck(k.deck, k.increment, entry);
    std::erase_if(steps, [&](const Step& s) { return s.combination != k.combination; });
    ASSERT_GE(steps.size(), 8u) << last_.terminal;
    // A load of moments alone: the reactions balance it as well. (Not
    // asked of the step of a mid-span deck that has taken its tension off,
    // where the applied load is round-off.)
    for (std::size_t at = last_.terminal.find("the reactions do not balance");
         at != std::string::npos;
         at = last_.terminal.find("the reactions do not balance", at + 1)) {
      const std::size_t line = last_.terminal.rfind('\n', at) + 1;
      std::istringstream words(last_.terminal.substr(line, at - line));
      std::string word;
      int combination = 0;
      while (words >> word)
        if (word == "combination") words >> combination;
      EXPECT_NE(combination, k.combination) << last_.terminal.substr(line, 200);
    }
    if (k.combination == 2) expect_elastic_midspans(last_.print_file, c.elements);
    int quarters = 0;  // load levels 0.25, 0.5, 0.75 and 1 reached
    for (const Step& s : steps) {
      SCOPED_TRACE(s.level);
      const double t = s.level * moment / c.ei * c.length;
      // The moment about -y turns the tip about -y and lifts it.
      EXPECT_NEAR(-u(s, tip, 5) / t, 1.0, 0.01);
      const double x = c.length * std::sin(t) / t, z = c.length * (1.0 - std::cos(t)) / t;
      EXPECT_NEAR(std::hypot(c.length + u(s, tip, 1) - x, u(s, tip, 3) - z), 0.0, 0.01 * c.length);
      double chords = 0.0;
      for (int e = 1; e <= c.elements; ++e) {
        const double dx = c.x[static_cast<std::size_t>(e)] + u(s, e + 1, 1) -
                          c.x[static_cast<std::size_t>(e - 1)] - u(s, e, 1);
        const double dz = u(s, e + 1, 3) - u(s, e, 3);
        chords += std::hypot(dx, dz);
      }
      const double half = t / c.elements / 2.0;  // Le / 2R
      const double chord = k.arc ? le * std::sin(half) / half : le;
      EXPECT_NEAR(chords, c.elements * chord, 1e-4 * c.length);
      for (const double q : {0.25, 0.5, 0.75, 1.0}) quarters += std::abs(s.level - q) < 1e-4;
    }
    // (The mid-span decks step under load control: steps of 0.05 land on
    // every quarter; steps of 0.1 on the halves, and on the other quarters
    // only where a step was cut.)
    if (k.combination == 2) {
      if (k.increment < 0.06) {
        EXPECT_EQ(quarters, 4);
      } else {
        EXPECT_GE(quarters, 2);
      }
    }
    EXPECT_NEAR(steps.back().level, 1.0, 1e-4);
    const Step& s = steps.back();
    ratio.push_back(-u(s, tip, 5) / (s.level * moment / c.ei * c.length));
  }
  // The classic beam's answer does not depend on the steps.
  EXPECT_NEAR(ratio[0], ratio[1], 1e-4);
  EXPECT_NEAR(ratio[3], ratio[4], 1e-4);
}

// The cantilever of beams with mid-span points turned at its root about y
// by a quarter turn in ten steps: it goes round as a rigid body, every node
// at (x cos phi, 0, -x sin phi) and turned by phi, and the end forces of
// its first beam stay at round-off (against the axial force EA phi^2 / 2
// that a chord stretched by the linear increments of a tenth of the turn
// would carry).
TEST_F(LargeRotationRuns, MidSpanBeamsTurnRigidlyAQuarterTurn) {
  const DeckRecords d = read_deck(rotation_fixture("midspan_quarter_turn_structure.fem"));
  const Cantilever c = cantilever(d);
  const double area = pipe(d.at("PIPE")[0][1], d.at("PIPE")[0][2]).area;
  const double ea = d.at("MISOIEP")[0][1] * area;
  const double quarter = d.at("NODEDISP")[0][3];
  std::vector<Step> steps = run_deck("midspan_quarter_turn", 0.0);
  std::erase_if(steps, [](const Step& s) { return s.combination != 2; });
  ASSERT_EQ(steps.size(), 10u) << last_.terminal;
  expect_elastic_midspans(last_.print_file, c.elements);
  const double stretched = ea * (quarter / 10) * (quarter / 10) / 2.0;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const Step& s = steps[i];
    SCOPED_TRACE(i + 1);
    // A tenth of the turn a step.
    const double phi = static_cast<double>(i + 1) / 10.0 * quarter;
    for (int k = 1; k <= c.elements + 1; ++k) {
      const double x = c.x[static_cast<std::size_t>(k - 1)];
      // (Within the iteration tolerance.)
      EXPECT_NEAR(u(s, k, 1), x * (std::cos(phi) - 1.0), 1e-5 * c.length) << k;
      EXPECT_NEAR(u(s, k, 3), -x * std::sin(phi), 1e-5 * c.length) << k;
      EXPECT_NEAR(u(s, k, 5), phi, 5e-5) << k;
    }
    for (int j = 0; j < 12; ++j) EXPECT_NEAR(s.forces.at(j), 0.0, 1e-6 * stretched) << j;
  }
}

// A cantilever along z under a tip load P along x whose root is turned about
// x, the axis of the load, as a rigid body: by 30 rad in static steps of
// 0.15 rad and of 0.075 rad, and spun up to 1 rad/s and on to 6 rad in a
// dynamic run.
// The turn carries the bent cantilever round: in the axes that turn with
// the root, the tip keeps the static deflection P L^3 / 3EI + P L / (G As)
// along x (Timoshenko, As = 2 t I / ((D^3 - d^3) / 12) the shear area of
// the tube, G = E / 2(1 + nu); the shear adds 0.07 %), nothing sideways and
// no twist, and the root element keeps its end forces: a shear P, a
// bending moment P L and no torque, whatever the angle turned and the step
// that turned it. (In the spin the centrifugal tension of the light tube,
// rho A w^2 L^2 / 2 = 23 N at the root, takes about 1e-4 off the
// deflection and the moment: within the tolerances.)
TEST_F(LargeRotationRuns, TurnedCantileverKeepsItsDeflection) {
  struct Case {
    const char* control;
    double increment;  // of the turn (0: the deck's own)
    int combination;   // of the stored steps of the turn
    double from;       // the least load level (time) of those steps
    double turn;       // the turn reached at the last step (rad)
  };
  // (The spin starts at 0.5 rad/s^2 from time 1 to 1 rad/s at time 3 and
  // shakes the tube in the plane of the turn: that dies out by time 6.)
  const Case cases[] = {{"spin_tip_load", 0.005, 2, 0.0, 30.0},
                        {"spin_tip_load", 0.0025, 2, 0.0, 30.0},
                        {"spin_tip_load_dynamic", 0.0, 1, 6.0, 6.0}};
  const DeckRecords d = read_deck(rotation_fixture("spin_tip_load_structure.fem"));
  double length = 0.0;
  for (const auto& node : d.at("NODE")) length = std::max(length, node[3]);
  const int tip = static_cast<int>(d.at("NODE").size());
  const Pipe tube = pipe(d.at("PIPE")[0][1], d.at("PIPE")[0][2]);
  const double e = d.at("MISOIEP")[0][1], g = e / (2.0 * (1.0 + d.at("MISOIEP")[0][2]));
  const double p = d.at("NODELOAD")[0][2];
  const double deflection = p * std::pow(length, 3) / (3.0 * e * tube.inertia) +
                            p * length / (g * tube.shear_area);
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.control) + " " + std::to_string(k.increment));
    std::vector<Step> steps = run_deck(k.control, k.increment, 2, "spin_tip_load");
    ASSERT_EQ(last_.status, 0) << last_.terminal;
    std::erase_if(steps,
                  [&](const Step& s) { return s.combination != k.combination || s.level < k.from; });
    ASSERT_GE(steps.size(), 100u) << last_.terminal;
    double turned = 0.0;
    for (const Step& s : steps) {
      const double phi = u(s, 1, 4);
      turned = std::max(turned, phi);
      SCOPED_TRACE(phi);
      // The tip relative to the root, in the axes turned by phi about x.
      const double y = u(s, tip, 2), z = length + u(s, tip, 3);
      EXPECT_NEAR(u(s, tip, 1), deflection, 3e-4 * deflection);
      EXPECT_NEAR(std::cos(phi) * y + std::sin(phi) * z, 0.0, 1e-3 * deflection);
      EXPECT_NEAR(u(s, tip, 4) - phi, 0.0, 1e-5);
      // The end forces of end 1 of the root element (local axes).
      const auto f = [&](int i) { return double(s.forces.at(static_cast<std::size_t>(i))); };
      EXPECT_NEAR(std::hypot(f(1), f(2)), p, 1e-4 * p);
      EXPECT_NEAR(std::hypot(f(4), f(5)), p * length, 3e-4 * p * length);
      EXPECT_NEAR(f(3), 0.0, 1e-5 * p * length);
    }
    // The whole turn was made.
    EXPECT_NEAR(turned, k.turn, 0.02);
  }
}

// The elastica of a cantilever under a tip load P of fixed direction:
// EI theta'' = -P cos theta along the arc, theta(0) = 0, theta'(L) = 0.
// Shooting on theta'(0) with fourth-order Runge-Kutta; the tip lies at
// (integral of cos theta, integral of sin theta) ds.
struct ElasticaTip {
  double along = 0.0, down = 0.0;
};
ElasticaTip elastica_tip(double alpha) {
  const auto integrate = [alpha](double slope, ElasticaTip& tip) {
    const int n = 4000;
    const double h = 1.0 / n;
    double th = 0.0, w = slope;
    tip = {};
    const auto f = [alpha](double a, double) { return -alpha * std::cos(a); };
    for (int i = 0; i < n; ++i) {
      // Trapezoidal sums of cos and sin over the step.
      const double th0 = th;
      const double k1t = w, k1w = f(th, w);
      const double k2t = w + 0.5 * h * k1w, k2w = f(th + 0.5 * h * k1t, 0);
      const double k3t = w + 0.5 * h * k2w, k3w = f(th + 0.5 * h * k2t, 0);
      const double k4t = w + h * k3w, k4w = f(th + h * k3t, 0);
      th += h / 6.0 * (k1t + 2 * k2t + 2 * k3t + k4t);
      w += h / 6.0 * (k1w + 2 * k2w + 2 * k3w + k4w);
      tip.along += 0.5 * h * (std::cos(th0) + std::cos(th));
      tip.down += 0.5 * h * (std::sin(th0) + std::sin(th));
    }
    return w;  // theta' at the tip
  };
  double lo = 0.0, hi = alpha;
  ElasticaTip tip;
  for (int k = 0; k < 80; ++k) {
    const double mid = 0.5 * (lo + hi);
    (integrate(mid, tip) > 0.0 ? hi : lo) = mid;
  }
  integrate(0.5 * (lo + hi), tip);
  return tip;
}

// The tip load of the decks is 10 EI / L^2 at load level 1: every stored
// step, P L^2 / EI from about 1 to 10, lies within 1 % of the elastica;
// also with beams that have a mid-span point.
TEST_F(LargeRotationRuns, TipLoadFollowsTheElastica) {
  // A check of the shooting itself: the small-load limit P L^3 / 3 EI.
  EXPECT_NEAR(elastica_tip(1e-3).down / (1e-3 / 3.0), 1.0, 1e-4);
  struct Case {
    const char* deck;
    int combination;  // of the tip load
  };
  for (const Case& k : {Case{"tip_load", 1}, Case{"midspan_tip_load", 2}}) {
    SCOPED_TRACE(k.deck);
    const DeckRecords d = read_deck(rotation_fixture(std::string(k.deck) + "_structure.fem"));
    const Cantilever c = cantilever(d);
    const double load = std::abs(d.at("NODELOAD").at(k.combination - 1)[4]);
    const int tip = c.elements + 1;
    std::vector<Step> steps = run_deck(k.deck, 0.0);
    std::erase_if(steps, [&](const Step& s) { return s.combination != k.combination; });
    ASSERT_GE(steps.size(), 8u) << last_.terminal;
    if (k.combination == 2) expect_elastic_midspans(last_.print_file, c.elements);
    for (const Step& s : steps) {
      SCOPED_TRACE(s.level);
      const ElasticaTip e = elastica_tip(s.level * load * c.length * c.length / c.ei);
      EXPECT_NEAR(-u(s, tip, 3) / (e.down * c.length), 1.0, 0.01);
      EXPECT_NEAR(-u(s, tip, 1), (1.0 - e.along) * c.length, 0.01 * e.down * c.length);
    }
    EXPECT_NEAR(steps.back().level, 1.0, 1e-4);
  }
}

// The cantilever of beams with elastic mid-span points bent far by a tip
// load P along y (the elastica of P L^2 / EI = 0.55) and then turned about
// y, the axis of the load, by 6 rad in steps of 0.06 rad: in the axes that
// turn with the root the tip stays where the elastica puts it, L times its
// deflection along y and L times (1 - its reach) short of the turned chord,
// and in the plane of the turn nowhere else.
TEST_F(LargeRotationRuns, TurnedMidSpanCantileverKeepsItsElastica) {
  const DeckRecords d = read_deck(rotation_fixture("midspan_spin_structure.fem"));
  const Cantilever c = cantilever(d);
  const double load = std::abs(d.at("NODELOAD").at(1)[3]);
  const int tip = c.elements + 1;
  const ElasticaTip e = elastica_tip(load * c.length * c.length / c.ei);
  std::vector<Step> steps = run_deck("midspan_spin", 0.0);
  std::erase_if(steps, [](const Step& s) { return s.combination != 2; });
  ASSERT_GE(steps.size(), 90u) << last_.terminal;
  expect_elastic_midspans(last_.print_file, c.elements);
  for (const Step& s : steps) {
    const double phi = u(s, 1, 5);
    SCOPED_TRACE(phi);
    // The tip relative to the root in the axes turned by phi about y.
    const double x = c.length + u(s, tip, 1), z = u(s, tip, 3);
    EXPECT_NEAR(u(s, tip, 2) / (e.down * c.length), 1.0, 0.01);
    EXPECT_NEAR(std::cos(phi) * x - std::sin(phi) * z, e.along * c.length,
                0.01 * e.down * c.length);
    EXPECT_NEAR(std::sin(phi) * x + std::cos(phi) * z, 0.0, 1e-3 * e.down * c.length);
  }
  EXPECT_NEAR(u(steps.back(), 1, 5), d.at("NODEDISP")[0][3], 1e-5);
}

// The whole tip load asked in one step, which is also the entry's largest
// load level: the step is cut until its iterations find equilibrium, and the
// run then goes on to the largest level (it is not over because the first,
// uncut step was scaled to end there). Every step on the elastica.
TEST_F(LargeRotationRuns, StepCutBelowTheLargestLevelGoesOnToIt) {
  const DeckRecords d = read_deck(rotation_fixture("tip_load_structure.fem"));
  const Cantilever c = cantilever(d);
  const double load = std::abs(d.at("NODELOAD").at(0)[4]);
  const std::vector<Step> steps = run_deck("tip_load", 1.0);
  ASSERT_GE(steps.size(), 2u) << last_.terminal;
  EXPECT_NE(last_.print_file.find("the step is taken again with its increment times"),
            std::string::npos);
  EXPECT_NE(last_.print_file.find(" Run ended: the largest load level of the load history is "
                                  "reached"),
            std::string::npos)
      << last_.print_file;
  EXPECT_NEAR(steps.back().level, 1.0, 1e-4);
  const int tip = c.elements + 1;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.level);
    const ElasticaTip e = elastica_tip(s.level * load * c.length * c.length / c.ei);
    EXPECT_NEAR(-u(s, tip, 3) / (e.down * c.length), 1.0, 0.01);
  }
}

// The two-bar truss of the snap decks, read from its structure deck: half-span
// a, rise h, bar stiffness EA and the unit apex load.
struct ShallowTruss {
  explicit ShallowTruss(const DeckRecords& d)
      : a(d.at("NODE")[1][1] - d.at("NODE")[0][1]),
        h(d.at("NODE")[1][3] - d.at("NODE")[0][3]),
        ea(d.at("MISOIEP")[0][1] * pipe(d.at("PIPE")[0][1], d.at("PIPE")[0][2]).area),
        unit(std::abs(d.at("NODELOAD")[0][4])),
        l0(std::hypot(a, h)) {}
  // Bar force, tension positive, with the apex w below its start.
  double bar(double w) const { return ea * (std::hypot(a, h - w) - l0) / l0; }
  // Load level carried by the bars at apex deflection w.
  double level(double w) const { return -2.0 * bar(w) * (h - w) / std::hypot(a, h - w) / unit; }
  double a, h, ea, unit, l0;
};

// A shallow two-bar truss, half-span a and rise h, pin-ended bars of axial
// stiffness EA, apex load Q: with the apex w below its start and the bar
// length L(w) = sqrt(a^2 + (h - w)^2), each bar carries N = EA (L - L0) / L0
// and Q(w) = -2 N (h - w) / L. The run goes through the limit point and
// the trough to w beyond 2h; at every stored step the load level follows
// Q(w) of the step's own w, the bar force follows N of its geometry, and no
// step leaps along the path. With steps of 0.05 and 0.2.
TEST_F(LargeRotationRuns, ShallowTrussSnapsThroughOnItsClosedForm) {
  const ShallowTruss t(read_deck(rotation_fixture("snap_truss_structure.fem")));
  const double h = t.h;
  const auto bar = [&](double w) { return t.bar(w); };
  const auto level = [&](double w) { return t.level(w); };
  // The limit and the trough of the closed form, by a fine search.
  double peak = 0.0, trough = 0.0;
  for (int k = 0; k <= 200000; ++k) {
    const double w = 2.0 * h * k / 200000;
    peak = std::max(peak, level(w));
    trough = std::min(trough, level(w));
  }
  ASSERT_GT(peak, 1.0);
  for (const double increment : {0.05, 0.2}) {
    SCOPED_TRACE(increment);
    const std::vector<Step> steps = run_deck("snap_truss", increment);
    ASSERT_GE(steps.size(), 10u) << last_.terminal;
    double last_w = 0.0, highest = 0.0, lowest = 0.0;
    for (const Step& s : steps) {
      const double w = -u(s, 2, 3);
      SCOPED_TRACE(w);
      EXPECT_NEAR(s.level, level(w), 0.02 * peak);
      EXPECT_LT(std::abs(w - last_w), 0.25 * h);
      // The end-2 axial force of bar 1, tension positive.
      EXPECT_NEAR(s.forces.at(6), bar(w), 1e-3 * std::abs(bar(w)) + 1e-4 * std::abs(bar(h)));
      if (w < h) highest = std::max(highest, static_cast<double>(s.level));
      if (w < 2.0 * h) lowest = std::min(lowest, static_cast<double>(s.level));
      last_w = w;
    }
    EXPECT_NEAR(highest / peak, 1.0, 0.01);
    EXPECT_NEAR(lowest / trough, 1.0, 0.02);
    EXPECT_GT(last_w, 2.0 * h);
    // The run ends at the largest load level of its entry.
    const DeckRecords control = read_deck(rotation_fixture("snap_truss_control.fem"));
    EXPECT_NEAR(steps.back().level, control.at("CZANTO")[0].at(6), 1e-4);
  }
}

// The truss made of two-node springs whose axes follow their chords (a
// linear force-displacement curve of stiffness k along the axis): up to
// load level 1.4, below the limit point, each spring carries
// N = k (L - L0) of its chord's length L at every stored step, and the
// load level follows Q(w) with that force.
TEST_F(LargeRotationRuns, SpringTrussFollowsItsChordLengths) {
  const DeckRecords d = read_deck(rotation_fixture("spring_truss_structure.fem"));
  const double a = d.at("NODE")[1][1] - d.at("NODE")[0][1];
  const double h = d.at("NODE")[1][3] - d.at("NODE")[0][3];
  const double unit = std::abs(d.at("NODELOAD")[0][4]);
  // The curve's first point: force over displacement.
  const double k = d.at("ELPLCURV")[0][1] / d.at("ELPLCURV")[0][2];
  const double l0 = std::hypot(a, h);
  const std::vector<Step> steps = run_deck("spring_truss", 0.0);
  ASSERT_GE(steps.size(), 20u) << last_.terminal;
  for (const Step& s : steps) {
    const double w = -u(s, 2, 3);
    SCOPED_TRACE(w);
    const double l = std::hypot(a, h - w);
    const double n = k * (l - l0);
    // The end-2 axial force of spring 1, tension positive.
    EXPECT_NEAR(s.forces.at(6), n, 1e-3 * std::abs(n) + 1e-6 * k * h);
    EXPECT_NEAR(s.level, -2.0 * n * (h - w) / l / unit, 0.01 * std::abs(s.level) + 1e-4);
  }
  EXPECT_NEAR(steps.back().level, 1.4, 1e-4);
}

// The same truss loaded through a soft bar on its apex (its stiffness below
// the steepest descent of Q(w)): where the truss's load falls, the bar
// relaxes faster than the apex goes down, and the load point moves back up
// (snap-back) while the apex goes on. The path follows Q(w) through the
// turning point of the load point, and the bar carries the load.
TEST_F(LargeRotationRuns, TrussBehindASoftBarSnapsBackOnItsClosedForm) {
  const ShallowTruss t(read_deck(rotation_fixture("snap_back_structure.fem")));
  const double h = t.h, unit = t.unit;
  const auto level = [&](double w) { return t.level(w); };
  double peak = 0.0;
  for (int k = 0; k <= 20000; ++k) peak = std::max(peak, level(2.0 * h * k / 20000));
  const std::vector<Step> steps = run_deck("snap_back", 0.0);
  ASSERT_GE(steps.size(), 20u) << last_.terminal;
  double last_w = 0.0;
  std::vector<double> ws, points;
  for (const Step& s : steps) {
    const double w = -u(s, 2, 3), point = -u(s, 4, 3);
    SCOPED_TRACE(w);
    EXPECT_NEAR(s.level, level(w), 0.02 * peak);
    EXPECT_GT(w, last_w - 1e-6);
    EXPECT_LT(w - last_w, 0.25 * h);
    // The end-2 axial force of the bar (element 3), compression negative.
    EXPECT_NEAR(s.forces.at(24 + 6), -s.level * unit, 1e-3 * peak * unit);
    ws.push_back(w);
    points.push_back(point);
    last_w = w;
  }
  // The load point turns back up: from its highest point while the apex is
  // in its first half, it rises by a good part of its way down before the
  // apex reaches 2h.
  std::size_t top = 0;
  for (std::size_t k = 0; k < ws.size() && ws[k] < h; ++k)
    if (points[k] > points[top]) top = k;
  double lowest = points[top];
  for (std::size_t k = top; k < ws.size() && ws[k] < 2.0 * h; ++k) lowest = std::min(lowest, points[k]);
  EXPECT_LT(lowest, 0.8 * points[top]);
  EXPECT_GT(last_w, 2.0 * h);
}

}  // namespace
