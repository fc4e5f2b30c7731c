// A classic beam carries no more than its section allows, run end to end by
// the built program on the decks of tests/fixtures/classic_beam_squash: a
// tube stub pushed in load control and shortened by a prescribed end
// displacement past its squash load A fy, and a tube cantilever under
// tension and a lateral tip load up to its root hinge, where the root
// moment is the tube's plastic moment under that axial force,
// Mp cos(pi N / (2 Np)). Every figure is computed from the deck's numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

constexpr double kStubPi = std::numbers::pi;
// Global result 14: the X-reaction.
constexpr int kStubReactionX = 14;

std::string squash_deck(const std::string& name) {
  return std::string(ZANTO_FIXTURES) + "/classic_beam_squash/" + name;
}

// Area, plastic modulus of the tube section of the deck's PIPE record.
struct StubTube {
  double area, plastic;
};
StubTube squash_tube(const DeckRecords& d) {
  const double dd = d.at("PIPE")[0][1], t = d.at("PIPE")[0][2];
  const double di = dd - 2.0 * t;
  return {kStubPi / 4.0 * (dd * dd - di * di), (dd * dd * dd - di * di * di) / 6.0};
}

class ClassicBeamSquashRuns : public zanto::ProgramRunTest {
 protected:
  StoredRows run_deck(const std::string& control, const std::string& structure) {
    last_ = run("4", squash_deck(control) + "\n" + squash_deck(structure) + "\n\nrun\n");
    const ResultsFile f(dir_ / "run.raf");
    const Register reg(f);
    if (!f.readable() || !reg.readable()) return {};
    return stored_rows(f, reg);
  }
  // The load level of the first step whose event lines name `event` (for
  // example "1   PLAST   END1"); 0 when no step does.
  double level_of_event(const std::string& event) const {
    std::istringstream in(last_.terminal);
    std::string line;
    double level = 0.0;
    while (std::getline(in, line)) {
      std::istringstream w(line);
      int combination = 0, step = 0;
      double l = 0.0;
      if (w >> combination >> step >> l) level = l;
      if (line.find(event) != std::string::npos) return level;
    }
    return 0.0;
  }
  zanto::ProgramRun last_;
};

// The stub pushed in load control in steps of 1.05 MN: its squash load
// Ns = A fy = pi/4 (0.8^2 - 0.75^2) m^2 x 355 MPa = 21.61 MN. No stored step
// carries more than Ns beyond the 0.5 % by which the hardening of the
// yielded stage lets the bounding surface grow before the section is fully
// plastic; the run reaches Ns, enters the fully plastic axial mode and ends
// on its mechanism (the stub has no lateral stiffness left), not at the
// 100 MN of the load history. Before the mend a step after the mode's
// release went on elastically to 22.72 MN.
TEST_F(ClassicBeamSquashRuns, StubInLoadControlEndsAtItsSquashLoad) {
  const DeckRecords d = read_deck(squash_deck("stub_structure.fem"));
  const double fy = d.at("MISOIEP")[0][3];
  const double ns = fy * squash_tube(d).area;
  const double per_level = -d.at("NODELOAD")[0][2];
  const StoredRows rows = run_deck("stub_load_control", "stub_structure");
  ASSERT_GE(last_.status, 0) << last_.terminal;
  ASSERT_GE(rows.rows, 5);
  EXPECT_NE(last_.terminal.find("Run ended: the structure is unstable"), std::string::npos)
      << last_.terminal;
  EXPECT_NE(last_.print_file.find("Tension failure mode"), std::string::npos);
  double peak = 0.0;
  for (int row = 1; row <= rows.rows; ++row) {
    const double n = rows.value(row, 1) * per_level;
    EXPECT_LE(n, 1.005 * ns) << "row " << row;
    // The reaction balances the load at every stored step.
    EXPECT_NEAR(rows.value(row, kStubReactionX), n, 1e-4 * ns) << "row " << row;
    peak = std::max(peak, n);
  }
  EXPECT_GE(peak, 0.995 * ns);
}

// The same stub shortened by a prescribed end displacement in steps of
// 0.5 mm: the axial force never exceeds Ns (0.5 %, as above) and, once the
// section is fully plastic (the fully plastic axial mode), stays at Ns
// within 1 % at every later step. Before the mend the step after the
// mode's release went on elastically to 24.7 MN, 1.14 Ns.
TEST_F(ClassicBeamSquashRuns, StubUnderPrescribedShorteningCarriesItsSquashLoad) {
  const DeckRecords d = read_deck(squash_deck("stub_shortened_structure.fem"));
  const double fy = d.at("MISOIEP")[0][3];
  const double ns = fy * squash_tube(d).area;
  const StoredRows rows = run_deck("stub_shortened_control", "stub_shortened_structure");
  ASSERT_GE(last_.status, 0) << last_.terminal;
  ASSERT_GE(rows.rows, 5);
  const double squashed = level_of_event("1   AXIAL    MID");
  ASSERT_GT(squashed, 0.0) << last_.terminal;
  // The axial force of each step: the X-reaction of the fixed node 1 in the
  // step's reaction print (the sum over the nodes is that of the applied
  // load, none).
  std::vector<std::pair<double, double>> steps;  // load level, axial force
  std::istringstream in(last_.print_file);
  std::string line;
  double level = 0.0;
  bool reactions = false;
  while (std::getline(in, line)) {
    if (line.find("New load level") != std::string::npos)
      level = std::stod(line.substr(line.find('=') + 1));
    if (line.find("G L O B A L     R E A C T I O N") != std::string::npos) reactions = true;
    std::istringstream w(line);
    int node = 0;
    double fx = 0.0;
    if (reactions && (w >> node >> fx) && node == 1) {
      steps.emplace_back(level, std::abs(fx));
      reactions = false;
    }
  }
  ASSERT_GE(steps.size(), static_cast<std::size_t>(rows.rows));
  int past = 0;
  bool in_mode = false;
  for (const auto& [l, n] : steps) {
    EXPECT_LE(n, 1.005 * ns) << "level " << l;
    if (std::abs(l - squashed) < 1e-3) in_mode = true;
    if (in_mode) {
      EXPECT_GE(n, 0.99 * ns) << "level " << l;
      ++past;
    }
  }
  EXPECT_GE(past, 2);
}

// The tube cantilever (two beams, length L) with a tip tension N and a
// lateral tip load P that grow together: its root hinge forms where the root
// moment reaches the tube's plastic moment under N,
// Mp(N) = fy Z cos(pi N / (2 fy A)), Z = (D^3 - d^3) / 6. The root moment
// is taken from the deformed cantilever: P (L + u) + N w, with u and w the
// tip's axial and lateral displacement (w < 0, the tension then pulls the
// moment back). Shear takes (P / (tau Av))^4 ~ 2e-4 of the surface, well
// inside the 1 % tolerance.
TEST_F(ClassicBeamSquashRuns, CantileverUnderTensionFormsItsRootHingeAtThePlasticMomentOfTheAxialForce) {
  const DeckRecords d = read_deck(squash_deck("tension_cantilever_structure.fem"));
  const double fy = d.at("MISOIEP")[0][3];
  const StubTube s = squash_tube(d);
  const double np = fy * s.area, mp = fy * s.plastic;
  const auto& nodes = d.at("NODE");
  const double length = nodes.back()[1] - nodes.front()[1];
  const auto& load = d.at("NODELOAD")[0];
  const double n1 = load[2], p1 = -load[4];
  const StoredRows rows = run_deck("tension_cantilever_control", "tension_cantilever_structure");
  ASSERT_GE(last_.status, 0) << last_.terminal;
  const double level = level_of_event("1   PLAST   END1");
  ASSERT_GT(level, 0.0) << last_.terminal;

  const ResultsFile f(dir_ / "run.raf");
  const Register reg(f);
  ASSERT_TRUE(reg.readable());
  const int tip = internal_node(f, reg, static_cast<int>(nodes.back()[0]));
  ASSERT_GT(tip, 0);
  int hinge_row = 0;
  for (int row = 1; row <= rows.rows; ++row)
    if (std::abs(rows.value(row, 1) - level) < 1e-3) hinge_row = row;
  ASSERT_GT(hinge_row, 0);
  const std::vector<float> u = f.reals(reg.slot("U", hinge_row));
  ASSERT_GE(u.size(), static_cast<std::size_t>(6 * tip));
  const double lambda = rows.value(hinge_row, 1);
  const double n = lambda * n1, p = lambda * p1;
  const double ux = u[6 * (tip - 1)], w = u[6 * (tip - 1) + 2];
  const double root = p * (length + ux) + n * w;
  const double capacity = mp * std::cos(kStubPi * n / (2.0 * np));
  EXPECT_NEAR(root, capacity, 0.01 * capacity) << "N / Np " << n / np;
  // The tension is large enough to matter: Mp(N) is well below Mp.
  EXPECT_LT(capacity, 0.9 * mp);
}

}  // namespace
