// Static beam-frame analyses run end to end by the built program on the
// decks of tests/fixtures/beam_frames, each with a file of expected results
// (<deck>.expect) that says which closed form the test computes from the
// deck's own numbers: a pipe cantilever under a tip load and its own weight,
// a cantilever given as one general matrix element, a fixed-base pipe
// portal pushed to its sway mechanism, and a slightly bowed pinned box
// column. The results file is read back by a reader of the
// test's own, written from the file format alone.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "platform/edit.h"
#include "support/program_run.h"
#include "support/results_file_reader.h"
#include "support/test_paths.h"

namespace {

namespace fs = std::filesystem;
using i32 = std::int32_t;
using namespace zanto::results_reader;

// The highest load level of the steps a results file stores; 0 when the
// file holds no step.
double peak_load_level(const fs::path& raf) {
  const ResultsFile f(raf);
  const Register reg(f);
  if (!reg.readable()) return 0.0;
  const StoredRows rows = stored_rows(f, reg);
  double peak = 0.0;
  for (int row = 1; row <= rows.rows; ++row) peak = std::max<double>(peak, rows.value(row, 1));
  return peak;
}

// ---- Running the program --------------------------------------------------------------

class BeamFrameRuns : public zanto::ProgramRunTest {
 protected:
  static std::string deck(const std::string& name) {
    return std::string(ZANTO_FIXTURES) + "/beam_frames/" + name;
  }
  // Runs the deck with a work array of 4 million words, result prefix "run".
  zanto::ProgramRun run_deck(const std::string& name) {
    return run("4", deck(name) + "_control\n" + deck(name) + "_structure\n\nrun\n");
  }
  // Runs the deck of a cantilever and checks its exit status and banner,
  // the deflection of the expectations' node and dof at every stored step
  // against per_level times the load level, and (when reaction is not 0)
  // the vertical reaction against reaction times the level; the last level
  // is 1.
  void expect_tip_deflection(const std::string& name,
                             const std::map<std::string, std::string>& x, double per_level,
                             double reaction);
  void check_squashed_stub(const std::string& name);
};

// The checks of a stub squashed in compression (deck `name`): see its
// expectations file.
void BeamFrameRuns::check_squashed_stub(const std::string& name) {
  SCOPED_TRACE(name);
  const DeckRecords d = read_deck(deck(name + "_structure.fem"));
  const auto x = read_expectations(deck(name + ".expect"));
  ASSERT_EQ(x.at("check"), name);
  const auto& nodes = d.at("NODE");
  const double length = std::abs(nodes[1][1] - nodes[0][1]);
  const double e = d.at("MISOIEP")[0][1], fy = d.at("MISOIEP")[0][3];
  const Pipe p = pipe(d.at("PIPE")[0][1], d.at("PIPE")[0][2]);
  const double push = -d.at("NODELOAD")[0][2];
  ASSERT_GT(push, 0.0);
  const double squash = p.area * fy / push;
  // The hand argument of the expectations: the clamped stub's
  // tangent-modulus buckling load (hardening ratio 0.002) lies below A fy.
  const double h = 0.002;
  const double pi = std::numbers::pi;
  EXPECT_LT(4.0 * pi * pi * e * h / (1.0 + h) * p.inertia / (length * length), p.area * fy);

  const zanto::ProgramRun r = run_deck(name);
  EXPECT_EQ(r.status, 0) << r.terminal;
  EXPECT_NE(r.print_file.find(x.at("banner")), std::string::npos) << r.print_file;
  if (x.count("mode") != 0) {
    EXPECT_NE(r.print_file.find(x.at("mode")), std::string::npos);
  }
  const std::size_t ended = r.terminal.find("Run ended:");
  ASSERT_NE(ended, std::string::npos) << r.terminal;
  EXPECT_NE(r.terminal.substr(ended, r.terminal.find('\n', ended) - ended).find(x.at("ended")),
            std::string::npos)
      << r.terminal.substr(ended);

  const ResultsFile f(dir_ / "run.raf");
  ASSERT_TRUE(f.readable());
  const Register reg(f);
  ASSERT_TRUE(reg.readable());
  const StoredRows rows = stored_rows(f, reg);
  ASSERT_GE(rows.rows, 2);
  const int top = internal_node(f, reg, std::stoi(x.at("node")));
  ASSERT_GT(top, 0);
  double peak = 0.0, shortening = 0.0, last = 0.0;
  for (int row = 1; row <= rows.rows; ++row) {
    const double level = rows.value(row, 1);
    last = -f.reals(reg.slot("U", row))[6 * (top - 1)];
    EXPECT_TRUE(std::isfinite(last)) << row;
    if (level <= peak) continue;
    peak = level;
    shortening = last;
  }
  EXPECT_NEAR(peak / squash, 1.0, std::stod(x.at("tolerance"))) << peak << " " << squash;
  EXPECT_GT(shortening, 0.0);
  EXPECT_LT(shortening, 0.01 * length);
  EXPECT_LT(last, 0.01 * length);
  EXPECT_LT(rows.value(rows.rows, 1), peak);
}

void BeamFrameRuns::expect_tip_deflection(const std::string& name,
                                          const std::map<std::string, std::string>& x,
                                          double per_level, double reaction) {
  const zanto::ProgramRun r = run_deck(name);
  EXPECT_EQ(r.status, std::stoi(x.at("status"))) << r.terminal;
  EXPECT_NE(r.print_file.find(x.at("banner")), std::string::npos) << r.print_file;

  const ResultsFile f(dir_ / "run.raf");
  ASSERT_TRUE(f.readable());
  const Register reg(f);
  ASSERT_TRUE(reg.readable());
  const StoredRows rows = stored_rows(f, reg);
  ASSERT_GE(rows.rows, 2);
  const int tip = internal_node(f, reg, std::stoi(x.at("node")));
  ASSERT_GT(tip, 0);
  const double tolerance = std::stod(x.at("tolerance"));
  const int dof = std::stoi(x.at("dof"));
  for (int row = 1; row <= rows.rows; ++row) {
    const double level = rows.value(row, 1);
    const std::vector<float> u = f.reals(reg.slot("U", row));
    ASSERT_GE(u.size(), static_cast<std::size_t>(6 * tip)) << row;
    const double w = -u[static_cast<std::size_t>(6 * (tip - 1) + dof - 1)];
    EXPECT_NEAR(w / (level * per_level), 1.0, tolerance) << "row " << row << " level " << level;
    if (reaction != 0.0) {
      EXPECT_NEAR(rows.value(row, 16), level * reaction, tolerance * level * reaction) << row;
    }
  }
  EXPECT_NEAR(rows.value(rows.rows, 1), 1.0, 1e-4);
}

// 1. The cantilever: tip deflection at every stored step against the
// closed form, the reactions against the applied loads, the completion
// banner and exit status 0.
TEST_F(BeamFrameRuns, CantileverFollowsTheBeamFormulaAndCompletes) {
  const DeckRecords d = read_deck(deck("cantilever_structure.fem"));
  const auto x = read_expectations(deck("cantilever.expect"));
  ASSERT_EQ(x.at("check"), "cantilever");
  const auto& nodes = d.at("NODE");
  const double length = std::abs(nodes[1][1] - nodes[0][1]);
  const auto& mat = d.at("MISOIEP")[0];
  const double e = mat[1], nu = mat[2], rho = mat[4];
  const double g_modulus = e / (2.0 * (1.0 + nu));
  const Pipe p = pipe(d.at("PIPE")[0][1], d.at("PIPE")[0][2]);
  const double tip_load = -d.at("NODELOAD")[0][4];
  const double q = -rho * d.at("GRAVITY")[0][3] * p.area;
  const double ei = e * p.inertia, gas = g_modulus * p.shear_area;
  const double l = length;
  const double per_level = tip_load * l * l * l / (3.0 * ei) + tip_load * l / gas +
                           q * l * l * l * l / (8.0 * ei) + q * l * l / (2.0 * gas);
  const double total_load = tip_load + q * l;

  const zanto::ProgramRun r = run_deck("cantilever");
  EXPECT_EQ(r.status, std::stoi(x.at("status"))) << r.terminal;
  EXPECT_NE(r.print_file.find(x.at("banner")), std::string::npos) << r.print_file;

  const ResultsFile f(dir_ / "run.raf");
  ASSERT_TRUE(f.readable());
  const Register reg(f);
  ASSERT_TRUE(reg.readable());
  const StoredRows rows = stored_rows(f, reg);
  ASSERT_GE(rows.rows, 2);
  const int tip = internal_node(f, reg, std::stoi(x.at("node")));
  ASSERT_GT(tip, 0);
  const double tolerance = std::stod(x.at("tolerance"));
  const int dof = std::stoi(x.at("dof"));
  double last_level = 0.0;
  for (int row = 1; row <= rows.rows; ++row) {
    const double level = rows.value(row, 1);
    EXPECT_GT(level, last_level) << row;
    last_level = level;
    // Results are stored at every step (CSAVE 0 1).
    EXPECT_EQ(rows.word(row, 10), 1) << row;
    const std::vector<float> u = f.reals(reg.slot("U", row));
    ASSERT_GE(u.size(), static_cast<std::size_t>(6 * tip)) << row;
    const double w = -u[static_cast<std::size_t>(6 * (tip - 1) + dof - 1)];
    EXPECT_NEAR(w / (level * per_level), 1.0, tolerance) << "row " << row << " level " << level;
    // The reactions balance the applied loads.
    EXPECT_NEAR(rows.value(row, 16), level * total_load, tolerance * level * total_load) << row;
    EXPECT_NEAR(rows.value(row, 14), 0.0, tolerance * level * total_load) << row;
    EXPECT_NEAR(rows.value(row, 15), 0.0, tolerance * level * total_load) << row;
  }
  EXPECT_NEAR(last_level, 1.0, 1e-4);
}

// 1b. The cantilever loaded by a falling load level: the steps of -0.25
// reach the largest load level -1 in the fourth step, which ends the run
// there; no step of no increment follows at -1. The deflection stays
// linear in the level (the closed form of test 1 with the sign of the
// level).
TEST_F(BeamFrameRuns, FallingLoadLevelEndsAtItsLargestLevelWithoutAnEmptyStep) {
  const zanto::ProgramRun r = run("4", deck("falling_cantilever_control") + "\n" +
                                           deck("cantilever_structure") + "\n\nrun\n");
  EXPECT_EQ(r.status, 0) << r.terminal;
  EXPECT_NE(r.terminal.find(" Run ended: the largest load level of the load history is reached; "
                            "last step     4, load level -1.0000E+00"),
            std::string::npos)
      << r.terminal;
  const ResultsFile f(dir_ / "run.raf");
  ASSERT_TRUE(f.readable());
  const Register reg(f);
  ASSERT_TRUE(reg.readable());
  const StoredRows rows = stored_rows(f, reg);
  const int tip = internal_node(f, reg, 2);
  ASSERT_GT(tip, 0);
  ASSERT_EQ(rows.rows, 4);
  double per_level = 0.0;
  for (int row = 1; row <= rows.rows; ++row) {
    const double level = rows.value(row, 1);
    EXPECT_NEAR(level, -0.25 * row, 1e-5) << row;
    const double w = f.reals(reg.slot("U", row))[static_cast<std::size_t>(6 * (tip - 1) + 2)];
    if (row == 1) per_level = w / level;
    EXPECT_NEAR(w / level, per_level, 1e-4 * std::abs(per_level)) << row;
  }
}

// 1a. A long tendon in strong tension (bending parameter k of several
// hundred to over a thousand, where the hyperbolic functions of the
// beam-column stiffness exceed the range of doubles): the run completes
// and the stretch follows E A / L at every stored step.
TEST_F(BeamFrameRuns, TetherInStrongTensionStretchesByItsAxialStiffness) {
  const DeckRecords d = read_deck(deck("tether_structure.fem"));
  const auto x = read_expectations(deck("tether.expect"));
  ASSERT_EQ(x.at("check"), "tether");
  const auto& nodes = d.at("NODE");
  const double length = std::abs(nodes[1][1] - nodes[0][1]);
  const double e = d.at("MISOIEP")[0][1];
  const Pipe p = pipe(d.at("PIPE")[0][1], d.at("PIPE")[0][2]);
  const double pull = d.at("NODELOAD")[0][2];
  const double tolerance = std::stod(x.at("tolerance"));

  const zanto::ProgramRun r = run_deck("tether");
  EXPECT_EQ(r.status, std::stoi(x.at("status"))) << r.terminal;
  EXPECT_NE(r.print_file.find(x.at("banner")), std::string::npos) << r.print_file;

  const ResultsFile f(dir_ / "run.raf");
  ASSERT_TRUE(f.readable());
  const Register reg(f);
  ASSERT_TRUE(reg.readable());
  const StoredRows rows = stored_rows(f, reg);
  ASSERT_GE(rows.rows, 4);
  const int tip = internal_node(f, reg, std::stoi(x.at("node")));
  ASSERT_GT(tip, 0);
  double top_k = 0.0;
  for (int row = 1; row <= rows.rows; ++row) {
    const double level = rows.value(row, 1);
    top_k = std::max(top_k, length * std::sqrt(level * pull / (e * p.inertia)));
    const std::vector<float> u = f.reals(reg.slot("U", row));
    ASSERT_GE(u.size(), static_cast<std::size_t>(6 * tip)) << row;
    const double stretch = level * pull * length / (e * p.area);
    EXPECT_NEAR(u[6 * (tip - 1)] / stretch, 1.0, tolerance) << "row " << row;
    for (int c = 1; c < 6; ++c) EXPECT_EQ(u[6 * (tip - 1) + c], 0.0f) << "row " << row;
  }
  EXPECT_GT(top_k, 1000.0);
  EXPECT_NEAR(rows.value(rows.rows, 1), 1.5, 1e-4);
}

// 1a'. A grout-filled tube stub squashed under load control: before it
// yields it shortens by the transformed section (steel plus the grout core
// by the modular ratio), and it turns into its axial mechanism at the
// squash load of the filled tube, steel and grout together, not at the
// steel tube's own.
TEST_F(BeamFrameRuns, GroutedStubShortensByTheTransformedSectionAndSquashesAtTheFilledTubeLoad) {
  const DeckRecords d = read_deck(deck("grouted_stub_structure.fem"));
  const auto x = read_expectations(deck("grouted_stub.expect"));
  ASSERT_EQ(x.at("check"), "grouted_stub");
  const auto& nodes = d.at("NODE");
  const double length = std::abs(nodes[1][1] - nodes[0][1]);
  const double es = d.at("MISOIEP")[0][1], fy = d.at("MISOIEP")[0][3];
  const auto& grout = d.at("MATERIAL")[0];  // number, kind, then Eg, fc, ...
  const double eg = grout[2], fc = grout[3];
  const double dd = d.at("PIPE")[0][1], t = d.at("PIPE")[0][2];
  const Pipe p = pipe(dd, t);
  const double core = std::numbers::pi / 4.0 * (dd - 2.0 * t) * (dd - 2.0 * t);
  const double push = -d.at("NODELOAD")[0][2];
  const double per_level = push * length / (es * p.area + eg * core);
  const double squash = (p.area * fy + core * fc) / push;  // load level
  const double yield = 0.79 * squash;  // the default initial yield surface
  const double tolerance = std::stod(x.at("tolerance"));
  const double step = std::stod(x.at("step"));

  const zanto::ProgramRun r = run_deck("grouted_stub");
  EXPECT_EQ(r.status, 0) << r.terminal;

  const ResultsFile f(dir_ / "run.raf");
  ASSERT_TRUE(f.readable());
  const Register reg(f);
  ASSERT_TRUE(reg.readable());
  const StoredRows rows = stored_rows(f, reg);
  ASSERT_GE(rows.rows, 2);
  const int top = internal_node(f, reg, std::stoi(x.at("node")));
  ASSERT_GT(top, 0);
  int elastic = 0;
  for (int row = 1; row <= rows.rows; ++row) {
    const double level = rows.value(row, 1);
    if (level > 0.95 * yield) break;
    const std::vector<float> u = f.reals(reg.slot("U", row));
    ASSERT_GE(u.size(), static_cast<std::size_t>(6 * top)) << row;
    EXPECT_NEAR(-u[6 * (top - 1)] / (level * per_level), 1.0, tolerance) << "row " << row;
    ++elastic;
  }
  EXPECT_GE(elastic, 5);

  // The level of the step whose block first reports the axial mechanism.
  const std::string mode = "Tension failure mode";
  const std::size_t at = r.print_file.find(mode);
  ASSERT_NE(at, std::string::npos) << r.print_file;
  const std::string key = "New load level                         =";
  const std::size_t level_at = r.print_file.rfind(key, at);
  ASSERT_NE(level_at, std::string::npos);
  const double entry = std::atof(r.print_file.c_str() + level_at + key.size());
  EXPECT_GE(entry, 0.99 * squash - 1e-3) << squash;
  EXPECT_LE(entry, squash + step) << squash;
}

// 1a''. A bare steel stub pulled under load control far past its axial
// capacity: in its axial mechanism it necks at the Considere load of its
// hardening and the run ends by the collapse rule, instead of carrying the
// whole load history's 100 MN by stretching without end.
TEST_F(BeamFrameRuns, SteelStubPulledPastItsCapacityNecksAndEndsByTheCollapseRule) {
  const DeckRecords d = read_deck(deck("steel_stub_structure.fem"));
  const auto x = read_expectations(deck("steel_stub.expect"));
  ASSERT_EQ(x.at("check"), "steel_stub");
  const auto& nodes = d.at("NODE");
  const double length = std::abs(nodes[1][1] - nodes[0][1]);
  const double e = d.at("MISOIEP")[0][1], fy = d.at("MISOIEP")[0][3];
  const Pipe p = pipe(d.at("PIPE")[0][1], d.at("PIPE")[0][2]);
  const double pull = d.at("NODELOAD")[0][2];
  const double h = std::stod(x.at("hardening"));
  const double modulus = e * h / (1.0 + h);
  const double considere = modulus * p.area * std::exp(fy / modulus - 1.0) / pull;

  const zanto::ProgramRun r = run_deck("steel_stub");
  EXPECT_EQ(r.status, 0) << r.terminal;
  EXPECT_NE(r.print_file.find(x.at("banner")), std::string::npos) << r.print_file;
  EXPECT_NE(r.print_file.find("Tension failure mode"), std::string::npos);

  const ResultsFile f(dir_ / "run.raf");
  ASSERT_TRUE(f.readable());
  const Register reg(f);
  ASSERT_TRUE(reg.readable());
  const StoredRows rows = stored_rows(f, reg);
  ASSERT_GE(rows.rows, 2);
  const int top = internal_node(f, reg, std::stoi(x.at("node")));
  ASSERT_GT(top, 0);
  double peak = 0.0, stretch = 0.0;
  for (int row = 1; row <= rows.rows; ++row) {
    const double level = rows.value(row, 1);
    if (level <= peak) continue;
    peak = level;
    stretch = f.reals(reg.slot("U", row))[6 * (top - 1)];
  }
  EXPECT_NEAR(peak / considere, 1.0, std::stod(x.at("tolerance"))) << peak << " " << considere;
  EXPECT_GT(stretch, 0.0);
  EXPECT_LT(stretch, 0.3 * length);
  EXPECT_LT(rows.value(rows.rows, 1), peak);
}

// 1a'''. The same stub pushed in compression far past its squash load: in
// its axial mechanism its chords destabilise the midspan node (the
// tangent-modulus buckling load of the clamped stub is a third of A fy), so
// the load peaks at A fy and the run ends by the collapse rule on equations
// that are not positive definite, instead of carrying the 100 MN of the
// load history by shortening to nothing.
TEST_F(BeamFrameRuns, SteelStubSquashedInCompressionEndsByTheCollapseRuleAtItsSquashLoad) {
  check_squashed_stub("steel_stub_squash");
}

// 1a''''. The same stub barely dented (0.001 D at its three positions) and
// pushed in steps of 0.2 MN: its plastic positions form, are released as
// the tangent turns and form again within a step, and all of it must fit
// the step's event list; the run ends as for the intact stub.
TEST_F(BeamFrameRuns, BarelyDentedStubSquashedInCompressionEndsByTheCollapseRuleAtItsSquashLoad) {
  check_squashed_stub("steel_stub_dented_squash");
}

// 1b. The cantilever whose tip rests on a linear spring to ground in all
// six directions: the tip deflection at every stored step solves the tip
// stiffness of the shear-flexible cantilever (deflection and rotation about
// y) with the spring's stiffnesses added.
TEST_F(BeamFrameRuns, CantileverOnASpringSharesTheLoadWithIt) {
  const DeckRecords d = read_deck(deck("spring_cantilever_structure.fem"));
  const auto x = read_expectations(deck("spring_cantilever.expect"));
  ASSERT_EQ(x.at("check"), "spring_cantilever");
  const auto& nodes = d.at("NODE");
  const double l = std::abs(nodes[1][1] - nodes[0][1]);
  const auto& mat = d.at("MISOIEP")[0];
  const double e = mat[1], nu = mat[2];
  const Pipe p = pipe(d.at("PIPE")[0][1], d.at("PIPE")[0][2]);
  const auto& k = d.at("SPRIDIAG")[0];
  const double ei = e * p.inertia;
  const double phi = 12.0 * ei / (e / (2.0 * (1.0 + nu)) * p.shear_area * l * l);
  const double kww = 12.0 * ei / (l * l * l * (1.0 + phi)) + k[3];
  const double kwt = 6.0 * ei / (l * l * (1.0 + phi));
  const double ktt = (4.0 + phi) * ei / (l * (1.0 + phi)) + k[5];
  const double per_level = -d.at("NODELOAD")[0][4] * ktt / (kww * ktt - kwt * kwt);

  expect_tip_deflection("spring_cantilever", x, per_level, 0.0);
}

// 1d. A node held only by a linear spring to ground whose local x and z
// slots carry spring forces F ramped by a time history, in a time-controlled
// static run: at every stored step the node has moved F f(t) / k in each
// loaded direction, with k the spring's stiffness there, and not at all in
// the others, and the energy absorbed is the spring's elastic energy, the
// sum of (F f(t))^2 / 2k; the run reaches the end of its period.
TEST_F(BeamFrameRuns, SpringToGroundUnderSpringForcesDeflectsForceOverStiffness) {
  const DeckRecords d = read_deck(deck("spring_force_structure.fem"));
  const DeckRecords c = read_deck(deck("spring_force_control.fem"));
  const auto x = read_expectations(deck("spring_force.expect"));
  ASSERT_EQ(x.at("check"), "spring_force");
  const auto& k = d.at("SPRIDIAG")[0];
  // The history's points (time, factor) after its identifier and type.
  const auto& h = c.at("TIMEHIST")[0];
  const auto factor = [&](double t) {
    for (std::size_t j = 2; j + 3 < h.size(); j += 2)
      if (t <= h[j + 2]) return h[j + 1] + (t - h[j]) / (h[j + 2] - h[j]) * (h[j + 3] - h[j + 1]);
    return h.back();
  };
  // Force per dof: SPRIFORC slot, force.
  double force[6] = {0, 0, 0, 0, 0, 0};
  for (const auto& rec : d.at("SPRIFORC")) force[static_cast<int>(rec[0]) - 1] = rec[1];
  const double end_time = c.at("STATIC")[0][0];

  const zanto::ProgramRun r = run_deck("spring_force");
  EXPECT_EQ(r.status, std::stoi(x.at("status"))) << r.terminal;
  EXPECT_NE(r.print_file.find(x.at("banner")), std::string::npos) << r.print_file;

  const ResultsFile f(dir_ / "run.raf");
  ASSERT_TRUE(f.readable());
  const Register reg(f);
  ASSERT_TRUE(reg.readable());
  const StoredRows rows = stored_rows(f, reg);
  ASSERT_GE(rows.rows, 2);
  const int node = internal_node(f, reg, std::stoi(x.at("node")));
  ASSERT_GT(node, 0);
  const double tolerance = std::stod(x.at("tolerance"));
  for (int row = 1; row <= rows.rows; ++row) {
    // Global result 13 is the time of the step, 4 the energy absorbed.
    const double t = rows.value(row, 13);
    const std::vector<float> u = f.reals(reg.slot("U", row));
    ASSERT_GE(u.size(), static_cast<std::size_t>(6 * node)) << row;
    double energy = 0.0;
    for (int dof = 1; dof <= 6; ++dof) {
      const double expected = force[dof - 1] * factor(t) / k[dof];
      const double scale = std::max(std::abs(force[0]) / k[1], std::abs(force[2]) / k[3]);
      EXPECT_NEAR(u[static_cast<std::size_t>(6 * (node - 1) + dof - 1)], expected,
                  tolerance * scale)
          << "row " << row << " time " << t << " dof " << dof;
      energy += 0.5 * k[dof] * expected * expected;
    }
    EXPECT_NEAR(rows.value(row, 4) / energy, 1.0, tolerance) << "row " << row << " time " << t;
  }
  EXPECT_NEAR(rows.value(rows.rows, 13), end_time, 1e-4);
}

// 1c. A two-node spring pulled along its axis past the first point of its
// curve: the step that would pass the point stops on it, scaled by the
// spring, the spring's yield is logged, and the next step follows the
// curve's second segment.
TEST_F(BeamFrameRuns, CurveSpringStepStopsAtTheFirstPointOfItsCurve) {
  const DeckRecords d = read_deck(deck("curve_spring_structure.fem"));
  const auto x = read_expectations(deck("curve_spring.expect"));
  ASSERT_EQ(x.at("check"), "curve_spring");
  const auto& curve = d.at("ELPLCURV")[0];
  const double p1 = curve[1], d1 = curve[2], p2 = curve[3], d2 = curve[4];
  const double pull = d.at("NODELOAD")[0][2];
  // The load-control entry follows the four values of the CZANTO line.
  const double increment = read_deck(deck("curve_spring_control.fem")).at("CZANTO")[0].at(5);

  const zanto::ProgramRun r = run_deck("curve_spring");
  EXPECT_EQ(r.status, std::stoi(x.at("status"))) << r.terminal;
  EXPECT_NE(r.print_file.find(x.at("event")), std::string::npos) << r.print_file;

  const ResultsFile f(dir_ / "run.raf");
  const Register reg(f);
  ASSERT_TRUE(reg.readable());
  const StoredRows rows = stored_rows(f, reg);
  const int n = std::stoi(x.at("node")), dof = std::stoi(x.at("dof"));
  const int node = internal_node(f, reg, n);
  ASSERT_GT(node, 0);
  const double tolerance = std::stod(x.at("tolerance"));
  // The first step that reaches the point stops on it.
  int on_point = 0;
  for (int row = 1; row <= rows.rows && on_point == 0; ++row)
    if (rows.value(row, 1) * pull > p1 * (1.0 - tolerance)) on_point = row;
  ASSERT_GT(on_point, 1) << r.terminal;
  EXPECT_NEAR(rows.value(on_point, 1) * pull / p1, 1.0, tolerance);
  // A whole increment would have passed it.
  EXPECT_GT((rows.value(on_point - 1, 1) + increment) * pull, p1 * (1.0 + tolerance));
  const auto stretch = [&](int row) {
    const std::vector<float> u = f.reals(reg.slot("U", row));
    return static_cast<double>(u[static_cast<std::size_t>(6 * (node - 1) + dof - 1)]);
  };
  EXPECT_NEAR(stretch(on_point) / d1, 1.0, tolerance);
  char level[16];
  std::snprintf(level, sizeof level, "%11.3f", rows.value(on_point, 1));
  const std::size_t line = r.terminal.find(std::string(level) + "   1.000");
  ASSERT_NE(line, std::string::npos) << r.terminal;
  EXPECT_NE(r.terminal.substr(line, r.terminal.find('\n', line) - line).find("Nonlinear Spring"),
            std::string::npos)
      << r.terminal;
  // The next step follows the second segment.
  ASSERT_GT(rows.rows, on_point);
  const double slope = (p2 - p1) / (d2 - d1);
  const double next = rows.value(on_point + 1, 1) * pull;
  EXPECT_NEAR((stretch(on_point + 1) - d1) * slope / (next - p1), 1.0, 1e-3);
}

// 1a. The cantilever of one fibre beam (BEAMTYPE 1): tip deflection at every
// stored step against the closed form with EI of its section points, the
// completion banner and exit status 0.
TEST_F(BeamFrameRuns, FibreCantileverFollowsTheBeamFormulaAndCompletes) {
  const DeckRecords d = read_deck(deck("fibre_cantilever_structure.fem"));
  const auto x = read_expectations(deck("fibre_cantilever.expect"));
  ASSERT_EQ(x.at("check"), "fibre_cantilever");
  const auto& nodes = d.at("NODE");
  const double l = std::abs(nodes[1][1] - nodes[0][1]);
  const double e = d.at("MISOIEP")[0][1];
  const double dd = d.at("PIPE")[0][1], t = d.at("PIPE")[0][2];
  const double r_mean = (2.0 * dd - 2.0 * t) / 4.0;
  const double ei = e * pipe(dd, t).area * r_mean * r_mean / 2.0;
  const double per_level = -d.at("NODELOAD")[0][4] * l * l * l / (3.0 * ei);

  expect_tip_deflection("fibre_cantilever", x, per_level, 0.0);
}

// 1b. A bar of one fibre beam pulled along its axis beyond yield, its law
// given by the formulation code alone (the default hardening), once in N and
// m and once in N and mm: the two runs follow the same path, level by level
// and stretch by stretch (the mm run's stretch is 1000 times the m run's).
// The path is the bar's stress-strain curve worked by hand: elastic,
// stretch sigma L / E, up to sigma = fy; beyond it the back stress
// alpha = sigma - fy grows with the plastic strain at the rate
// d alpha / d ep = gamma1 (Q1 - alpha), gamma1 = 14.545 and Q1 = 0.097 fy
// the defaults, so the plastic strain that brings it to alpha lies between
// the integral of that rate, -ln(1 - alpha / Q1) / gamma1, and alpha over
// the least rate on the way, alpha / (gamma1 (Q1 - alpha)), however the
// steps divide it (the steps' update follows the rate at their end). At
// 1.0166 fy the bounds are 0.0129 and 0.0142, against fy / E = 0.0017:
// the bar yields at fy and hardens by a tenth of fy only over strains of
// several per cent, in either unit.
TEST_F(BeamFrameRuns, FibreBarWithDefaultHardeningIsTheSameInNewtonMetreAndMillimetre) {
  struct Path {
    double length = 0, e = 0, fy = 0, stress_per_level = 0;
    std::vector<double> level, stretch;
  };
  const auto follow = [&](const std::string& name, Path& path) {
    const DeckRecords d = read_deck(deck(name + "_structure.fem"));
    path.length = std::abs(d.at("NODE")[1][1] - d.at("NODE")[0][1]);
    path.e = d.at("MISOIEP")[0][1];
    path.fy = d.at("MISOIEP")[0][3];
    const Pipe p = pipe(d.at("PIPE")[0][1], d.at("PIPE")[0][2]);
    path.stress_per_level = d.at("NODELOAD")[0][2] / p.area;
    const zanto::ProgramRun r = run_deck(name);
    EXPECT_EQ(r.status, 0) << r.terminal;
    const ResultsFile f(dir_ / "run.raf");
    ASSERT_TRUE(f.readable());
    const Register reg(f);
    ASSERT_TRUE(reg.readable());
    const StoredRows rows = stored_rows(f, reg);
    const int end = internal_node(f, reg, 2);
    ASSERT_GT(end, 0);
    for (int row = 1; row <= rows.rows; ++row) {
      path.level.push_back(rows.value(row, 1));
      const std::vector<float> u = f.reals(reg.slot("U", row));
      ASSERT_GE(u.size(), static_cast<std::size_t>(6 * end)) << row;
      path.stretch.push_back(u[6 * (end - 1)]);
    }
  };
  Path m, mm;
  follow("fibre_bar_m", m);
  follow("fibre_bar_mm", mm);
  ASSERT_EQ(mm.length, 1000.0 * m.length);
  ASSERT_EQ(mm.e * 1.0e6, m.e);
  ASSERT_EQ(mm.fy * 1.0e6, m.fy);
  ASSERT_EQ(m.level.size(), mm.level.size());
  ASSERT_GE(m.level.size(), 2u);
  EXPECT_NEAR(m.level.back(), 1.06, 1e-6);
  const double gamma1 = double(14.545f), q1 = double(0.097f) * m.fy;
  int plastic_rows = 0;
  for (std::size_t i = 0; i < m.level.size(); ++i) {
    SCOPED_TRACE("row " + std::to_string(i + 1) + " level " + std::to_string(m.level[i]));
    EXPECT_NEAR(mm.level[i] / m.level[i], 1.0, 1e-6);
    EXPECT_NEAR(mm.stretch[i] / (1000.0 * m.stretch[i]), 1.0, 1e-6);
    const double sigma = m.level[i] * m.stress_per_level;
    if (sigma <= m.fy) {
      EXPECT_NEAR(m.stretch[i] / (sigma * m.length / m.e), 1.0, 1e-5);
      continue;
    }
    ++plastic_rows;
    const double alpha = sigma - m.fy;
    ASSERT_LT(alpha, q1);
    const double ep = m.stretch[i] / m.length - sigma / m.e;
    // (The first plastic step, from alpha = 0, sits on the upper bound; the
    // margin covers the 4-byte reals of the results file, in which alpha is
    // a small difference of two stresses.)
    EXPECT_GE(ep, -std::log(1.0 - alpha / q1) / gamma1 * (1.0 - 1e-3));
    EXPECT_LE(ep, alpha / (gamma1 * (q1 - alpha)) * (1.0 + 1e-3));
  }
  EXPECT_GE(plastic_rows, 2);
}

// Each run says, before its banners, why it ended, with its last step and
// that step's load level (the last stored row's) and its peak (the portal's
// lies before its last step): the largest load level
// reached, a structure unstable for the post-collapse count of steps, the
// load history exhausted. (The largest number of steps is at least 512: the
// loop's own test ends a run on it.)
TEST_F(BeamFrameRuns, RunSaysWhyItEnded) {
  struct Case {
    const char* deck;
    const char* reason;
  };
  const Case cases[] = {
      {"cantilever", "the largest load level of the load history is reached"},
      {"portal",
       "the structure is unstable in  5 steps in a row, negative energy increment, equations "
       "not positive definite"},
      {"unloading", "the load history is exhausted"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deck);
    const zanto::ProgramRun r = run_deck(c.deck);
    EXPECT_EQ(r.status, 0) << r.terminal;
    const ResultsFile f(dir_ / "run.raf");
    const Register reg(f);
    ASSERT_TRUE(reg.readable());
    const StoredRows rows = stored_rows(f, reg);
    ASSERT_GE(rows.rows, 1);
    // The peak: the first stored row of the largest load level, and the
    // control displacement (column 3) there.
    int peak = 1;
    for (int k = 2; k <= rows.rows; ++k) {
      if (rows.value(k, 1) > rows.value(peak, 1)) peak = k;
    }
    const std::string line = " Run ended: " + std::string(c.reason) + "; last step" +
                             zanto::edit_i(rows.rows, 6) + ", load level" +
                             zanto::edit_e(rows.value(rows.rows, 1), 12, 4) +
                             "; peak load level" + zanto::edit_e(rows.value(peak, 1), 12, 4) +
                             " at step" + zanto::edit_i(peak, 6) + ", control displacement" +
                             zanto::edit_e(rows.value(peak, 3), 12, 4) + "\n";
    EXPECT_NE(r.terminal.find(line), std::string::npos) << r.terminal;
    EXPECT_NE(r.print_file.find(line), std::string::npos);
  }
}

// 1b. A cantilever given as one general matrix element (the blocks of a
// beam's stiffness, read from a MERLA structure file): tip deflection and
// reaction at every stored step against the beam formula and the load, the
// completion banner and exit status 0.
TEST_F(BeamFrameRuns, MatrixCantileverDeflectsLikeTheBeam) {
  const DeckRecords d = read_deck(deck("matrix_cantilever_structure.fem"));
  const auto x = read_expectations(deck("matrix_cantilever.expect"));
  ASSERT_EQ(x.at("check"), "matrix_cantilever");
  const double l = std::stod(x.at("length")), ei = std::stod(x.at("bending"));
  // BNLOAD: load case, three words, node, a word, then the six components.
  const double tip_load = -d.at("BNLOAD")[0][8];
  expect_tip_deflection("matrix_cantilever", x, tip_load * l * l * l / (3.0 * ei), tip_load);
}

// 2b. The portal with a beam of an open section given by its plates, and
// with a beam of a composite section of two concentric tubes of one steel:
// both run through their hinges to the sway mechanism (they used to stop
// at the first step: the sections had no yield surface), whose load level
// comes from the hand plastic moduli of the beams: for the plates, the sum
// of t |z| ds over each plate about the axis of symmetry; for the
// composite, the stress-block sum of the tubes' (D^3 - d^3)/6.
TEST_F(BeamFrameRuns, PortalsWithPlateAndCompositeBeamsReachTheSwayMechanism) {
  const auto plate_modulus = [](const std::vector<double>& a) {
    // ARBITOPN: id, points np, plates ns, np (y, z) pairs, ns (p1, p2, t).
    const int np = static_cast<int>(a[1]), ns = static_cast<int>(a[2]);
    double w = 0.0;
    for (int k = 0; k < ns; ++k) {
      const double* seg = &a[3 + 2 * np + 3 * k];
      const auto at = [&](int p) { return &a[3 + 2 * (static_cast<int>(p) - 1)]; };
      const double* p1 = at(static_cast<int>(seg[0]));
      const double* p2 = at(static_cast<int>(seg[1]));
      const double len = std::hypot(p2[0] - p1[0], p2[1] - p1[1]);
      const double z1 = p1[1], z2 = p2[1];
      // The mean of |z| along a straight plate.
      const double mean = z1 * z2 >= 0.0 ? std::abs(z1 + z2) / 2.0
                                          : (z1 * z1 + z2 * z2) / (2.0 * std::abs(z2 - z1));
      w += seg[2] * len * mean;
    }
    return w;
  };
  // The beam of plates is a fibre beam by default; made a classic beam
  // (BEAMTYPE 0 for its section) it hinges by the interaction of its
  // section's capacities.
  struct Case {
    const char* deck;
    const char* extra;  // records added to the deck
  } const cases[] = {{"portal_open_beam", ""},
                     {"portal_open_beam", "BEAMTYPE 0    3    2\n"},
                     {"portal_composite_beam", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.deck) + " " + c.extra);
    const DeckRecords d = read_deck(deck(std::string(c.deck) + "_structure.fem"));
    const auto& nodes = d.at("NODE");
    const double h = nodes[1][3] - nodes[0][3];
    const double fy = d.at("MISOIEP")[0][3];
    const Pipe column = pipe(d.at("PIPE")[0][1], d.at("PIPE")[0][2]);
    double beam_modulus = 0.0;
    if (d.count("ARBITOPN") != 0) {
      beam_modulus = plate_modulus(d.at("ARBITOPN")[0]);
      // The deck's I-section: 2 b tf h/2 + tw h^2/4.
      EXPECT_NEAR(beam_modulus, 2 * 0.4 * 0.03 * 0.4 + 0.02 * 0.8 * 0.8 / 4.0, 1e-12);
    } else {
      for (std::size_t k = 1; k < d.at("PIPE").size(); ++k)
        beam_modulus += pipe(d.at("PIPE")[k][1], d.at("PIPE")[k][2]).plastic_modulus;
    }
    const double mp_column = fy * column.plastic_modulus, mp_beam = fy * beam_modulus;
    const double load = d.at("NODELOAD")[0][2];
    const double mechanism = (2.0 * mp_column + 2.0 * std::min(mp_beam, mp_column)) / (h * load);

    std::ifstream in(deck(std::string(c.deck) + "_structure.fem"));
    std::ostringstream text;
    text << in.rdbuf() << c.extra;
    std::ofstream(dir_ / "deck_structure.fem") << text.str();
    const zanto::ProgramRun r =
        run("4", deck("portal_control") + "\n" + (dir_ / "deck_structure").string() + "\n\nrun\n");
    EXPECT_EQ(r.status, 0) << r.terminal;
    EXPECT_EQ(r.print_file.find("Surface size"), std::string::npos);
    const double peak = peak_load_level(dir_ / "run.raf");
    ASSERT_GT(peak, 0.0);
    EXPECT_NEAR(peak / mechanism, 1.0, 0.03) << peak << " " << mechanism;
    EXPECT_NE(r.print_file.find("C O L L A P S E"), std::string::npos);
  }
}

// 1c. A cantilever of a general section (GENBEAM), whose parameters the
// model input puts in the order of its general beams before it checks
// them: the check takes them in that order (it used to read the shear area
// in z from a place the reordering clears, and refused every general
// section that an element uses), and the tip deflects as a Timoshenko
// cantilever with the deck's Iy and shear area in z.
TEST_F(BeamFrameRuns, GeneralSectionCantileverDeflectsLikeTheBeam) {
  const DeckRecords d = read_deck(deck("general_section_cantilever_structure.fem"));
  const auto x = read_expectations(deck("general_section_cantilever.expect"));
  ASSERT_EQ(x.at("check"), "general_section_cantilever");
  const auto& nodes = d.at("NODE");
  const double l = std::abs(nodes[2][1] - nodes[0][1]);
  const auto& mat = d.at("MISOIEP")[0];
  const double e = mat[1], g_modulus = mat[1] / (2.0 * (1.0 + mat[2]));
  // GENBEAM: ID, A, It, Iy, Iz, Wt, Wy, Wz, shear areas in y and z.
  const auto& gen = d.at("GENBEAM")[0];
  const double iy = gen[3], shear_area_z = gen[9];
  const double tip_load = -d.at("NODELOAD")[0][4];
  expect_tip_deflection("general_section_cantilever", x,
                        tip_load * l * l * l / (3.0 * e * iy) +
                            tip_load * l / (g_modulus * shear_area_z),
                        tip_load);
}

// A node offset from its beam's end by a rigid arm moves with the end and
// the arm's turn: iterated to equilibrium, the tip node of a tube whose
// load acts 1 m off its axis deflects by the tube's bending and shear plus
// the twist times the arm (without the turn the iterations settled on the
// end's deflection alone, 13 % less).
TEST_F(BeamFrameRuns, EccentricTipNodeMovesWithTheArmsTurn) {
  const DeckRecords d = read_deck(deck("eccentric_cantilever_structure.fem"));
  const auto x = read_expectations(deck("eccentric_cantilever.expect"));
  ASSERT_EQ(x.at("check"), "eccentric_cantilever");
  const auto& nodes = d.at("NODE");
  const double l = std::abs(nodes[2][1] - nodes[0][1]);
  const auto& mat = d.at("MISOIEP")[0];
  const double e = mat[1], g_modulus = mat[1] / (2.0 * (1.0 + mat[2]));
  const double outer = d.at("PIPE")[0][1], inner = outer - 2.0 * d.at("PIPE")[0][2];
  const double pi = 3.14159265358979323846;
  const double area = pi / 4.0 * (outer * outer - inner * inner);
  const double inertia = pi / 64.0 * (std::pow(outer, 4) - std::pow(inner, 4));
  const double arm = std::abs(d.at("ECCENT")[0][2]);
  const double tip_load = -d.at("NODELOAD")[0][4];
  expect_tip_deflection("eccentric_cantilever", x,
                        tip_load * l * l * l / (3.0 * e * inertia) +
                            tip_load * l / (g_modulus * area / 2.0) +
                            tip_load * arm * arm * l / (g_modulus * 2.0 * inertia),
                        tip_load);
}

// A combined load case replaces the file's load cases by its sum of them:
// the run takes it by its own number and deflects by the factored sum
// (the input processing had refused the changed count of load cases).
TEST_F(BeamFrameRuns, CombinedLoadCaseRunsAsTheFactoredSum) {
  const DeckRecords d = read_deck(deck("combined_cantilever_structure.fem"));
  const auto x = read_expectations(deck("combined_cantilever.expect"));
  ASSERT_EQ(x.at("check"), "combined_cantilever");
  const auto& nodes = d.at("NODE");
  const double l = std::abs(nodes[2][1] - nodes[0][1]);
  const auto& mat = d.at("MISOIEP")[0];
  const double e = mat[1], g_modulus = mat[1] / (2.0 * (1.0 + mat[2]));
  const double outer = d.at("PIPE")[0][1], inner = outer - 2.0 * d.at("PIPE")[0][2];
  const double pi = 3.14159265358979323846;
  const double area = pi / 4.0 * (outer * outer - inner * inner);
  const double inertia = pi / 64.0 * (std::pow(outer, 4) - std::pow(inner, 4));
  const auto& comb = d.at("COMBLOAD")[0];
  const auto& loads = d.at("NODELOAD");
  const double tip_load = -(comb[2] * loads[0][4] + comb[4] * loads[1][4]);
  expect_tip_deflection("combined_cantilever", x,
                        tip_load * l * l * l / (3.0 * e * inertia) +
                            tip_load * l / (g_modulus * area / 2.0),
                        tip_load);
}

// 2. The portal: hinges in the order of a hinge-by-hinge analysis, the last
// load level at the sway mechanism, the run ended by the post-collapse count.
TEST_F(BeamFrameRuns, PortalHingesInOrderAndReachesTheSwayMechanism) {
  const DeckRecords d = read_deck(deck("portal_structure.fem"));
  const auto x = read_expectations(deck("portal.expect"));
  ASSERT_EQ(x.at("check"), "portal");
  const auto& nodes = d.at("NODE");
  const double h = nodes[1][3] - nodes[0][3];
  const double span = nodes[2][1] - nodes[1][1];
  const double fy = d.at("MISOIEP")[0][3];
  const Pipe column = pipe(d.at("PIPE")[0][1], d.at("PIPE")[0][2]);
  const Pipe beam = pipe(d.at("PIPE")[1][1], d.at("PIPE")[1][2]);
  const double mp_column = fy * column.plastic_modulus, mp_beam = fy * beam.plastic_modulus;
  const double load = d.at("NODELOAD")[0][2];
  const double mechanism = (2.0 * mp_column + 2.0 * std::min(mp_beam, mp_column)) / (h * load);
  // Elastic moments of the fixed-base portal per unit lateral load.
  const double k = (beam.inertia / span) / (column.inertia / h);
  const double top = h / 2.0 * 3.0 * k / (1.0 + 6.0 * k);
  const double base = h / 2.0 * (1.0 + 3.0 * k) / (1.0 + 6.0 * k);
  const bool tops_first = top / std::min(mp_beam, mp_column) > base / mp_column;

  const zanto::ProgramRun r = run_deck("portal");
  // The hinges in the order the print reports them first: each event line
  // holds the element number, then "Plastic hinge at " and the place.
  struct Hinge {
    int element;
    std::string place;
  };
  std::vector<Hinge> hinges;
  std::istringstream lines(r.print_file);
  std::string line;
  const std::string event = "Plastic hinge at ";
  while (std::getline(lines, line)) {
    const std::size_t at = line.find(event);
    if (at == std::string::npos) continue;
    Hinge h{std::atoi(line.substr(0, at).c_str()), line.substr(at + event.size(), 5)};
    bool seen = false;
    for (const Hinge& g : hinges) seen = seen || (g.element == h.element && g.place == h.place);
    if (!seen) hinges.push_back(h);
  }
  ASSERT_GE(hinges.size(), 4u) << r.print_file;
  // Elements 1 and 3 are the columns (bases at end 1 of element 1 and end 2
  // of element 3), element 2 the beam; the first pair of hinges forms where
  // the elastic moments reach the capacity first, the second pair at the
  // other places.
  const auto is_top = [](const Hinge& h) {
    return h.element == 2 || (h.element == 1 && h.place == "end 2") ||
           (h.element == 3 && h.place == "end 1");
  };
  const auto where = [](const Hinge& h) { return std::to_string(h.element) + " " + h.place; };
  EXPECT_EQ(is_top(hinges[0]), tops_first) << where(hinges[0]);
  EXPECT_EQ(is_top(hinges[1]), tops_first) << where(hinges[1]);
  EXPECT_EQ(is_top(hinges[2]), !tops_first) << where(hinges[2]);
  EXPECT_EQ(is_top(hinges[3]), !tops_first) << where(hinges[3]);

  const double peak = peak_load_level(dir_ / "run.raf");
  ASSERT_GT(peak, 0.0);
  EXPECT_NEAR(peak / mechanism, 1.0, std::stod(x.at("tolerance"))) << peak << " " << mechanism;
  EXPECT_NE(r.print_file.find("C O L L A P S E"), std::string::npos) << r.print_file;
}

// 3. The bowed column: the load stays below the Euler load, and the current
// stiffness parameter turns non-positive close to it.
TEST_F(BeamFrameRuns, BowedColumnStaysBelowTheEulerLoad) {
  const DeckRecords d = read_deck(deck("column_structure.fem"));
  const auto x = read_expectations(deck("column.expect"));
  ASSERT_EQ(x.at("check"), "column");
  const auto& nodes = d.at("NODE");
  const double length = nodes.back()[3] - nodes.front()[3];
  const double e = d.at("MISOIEP")[0][1];
  const auto& box = d.at("BOX")[0];
  const double hh = box[1], tw = box[2], tb = box[3], tt = box[4], b = box[5];
  // Second moment of the box about either axis of bending (the smaller).
  const double iy = (b * hh * hh * hh - (b - 2 * tw) * std::pow(hh - tb - tt, 3)) / 12.0;
  const double iz = (hh * b * b * b - (hh - tb - tt) * std::pow(b - 2 * tw, 3)) / 12.0;
  const double euler = std::numbers::pi * std::numbers::pi * e * std::min(iy, iz) /
                       (length * length);
  const double load = -d.at("NODELOAD")[0][4];
  const double euler_level = euler / load;

  const zanto::ProgramRun r = run_deck("column");
  const ResultsFile f(dir_ / "run.raf");
  const Register reg(f);
  ASSERT_TRUE(reg.readable());
  const StoredRows rows = stored_rows(f, reg);
  ASSERT_GE(rows.rows, 2);
  double peak = 0.0;
  int first_non_positive = 0;
  for (int row = 1; row <= rows.rows; ++row) {
    const double level = rows.value(row, 1);
    EXPECT_LT(level, euler_level) << row;
    peak = std::max(peak, level);
    if (first_non_positive == 0 && rows.value(row, 2) <= 0.0) first_non_positive = row;
  }
  ASSERT_GT(first_non_positive, 0) << "the stiffness parameter stayed positive";
  EXPECT_GT(peak, std::stod(x.at("fraction")) * euler_level) << peak << " " << euler_level;
}

// 4. The results file of the portal run through the test's own reader: the
// key, the directory, the names of the global results and the node numbers
// of the model.
TEST_F(BeamFrameRuns, ResultsFileReadsBackThroughItsFormat) {
  const zanto::ProgramRun r = run_deck("portal");
  const ResultsFile f(dir_ / "run.raf");
  ASSERT_TRUE(f.readable());
  EXPECT_EQ(f.key().substr(0, 8), "RAFLIB  ");
  EXPECT_EQ(f.field(169, 8), 512);
  // Every allocated array lies between the directory and the next free
  // record.
  const long data_start = f.mfpadr() + f.directory_records();
  int allocated = 0;
  for (long k = 1; k <= f.mfpmax(); ++k) {
    const ResultsFile::Entry e = f.entry(k);
    if (e.first == 0) continue;
    ++allocated;
    EXPECT_GE(e.first, data_start) << k;
    EXPECT_LE(e.first + ResultsFile::records(e), f.mfpnxt()) << k;
    EXPECT_LE(e.written, e.allocated) << k;
  }
  EXPECT_GT(allocated, 10);

  const Register reg(f);
  ASSERT_TRUE(reg.readable());
  // The names of the global results, 40 character codes each.
  const std::vector<i32> icgres = f.ints(reg.slot("ICGRES", 0));
  const auto name = [&](int k) {
    std::string s;
    for (int c = 0; c < 40; ++c) {
      const i32 v = icgres[static_cast<std::size_t>((k - 1) * 40 + c)];
      if (v == 0) break;
      s.push_back(static_cast<char>(v));
    }
    return s;
  };
  ASSERT_GE(icgres.size(), 40u * 16u);
  EXPECT_EQ(name(1), "Current Load Level");
  EXPECT_EQ(name(2), "Current Stiffness");
  EXPECT_EQ(name(4), "Energy Absorbed");
  EXPECT_EQ(name(14), "X-Reaction");
  EXPECT_EQ(f.ints(reg.slot("MNPEX", 0)), (std::vector<i32>{1, 2, 3, 4}));
}

// The stored rows of the portal run: combination, step, restart and result
// words, and the load level that the print shows.
TEST_F(BeamFrameRuns, StoredRowsOfTheResultsFileMatchThePrint) {
  const zanto::ProgramRun r = run_deck("portal");
  const ResultsFile f(dir_ / "run.raf");
  const Register reg(f);
  ASSERT_TRUE(reg.readable());

  // Each stored row: combination 1, its step, the restart and result words,
  // and a load level that the print shows.
  const StoredRows rows = stored_rows(f, reg);
  ASSERT_GE(rows.rows, 2);
  for (int row = 1; row <= rows.rows; ++row) {
    EXPECT_EQ(rows.word(row, 2), 1) << row;
    EXPECT_EQ(rows.word(row, 3), row) << row;
    // Row 1 gets result and restart data; later rows no restart data.
    EXPECT_EQ(rows.word(row, 9), row == 1 ? 1 : 0) << row;
    if (row == 1) {
      EXPECT_EQ(rows.word(row, 10), 1);
    }
    char level[32];
    std::snprintf(level, sizeof level, "%10.3f", rows.value(row, 1));
    EXPECT_NE(r.print_file.find("New load level                         = " + std::string(level)),
              std::string::npos)
        << "row " << row << " level " << level;
  }
}

// A propped pipe beam loaded at midspan until both members yield, then
// unloaded by a second entry with a negative increment: the first step of the
// unloading entry finds the yielded ends unloading elastically, reports them
// as "Unloading at" events and the run completes.
TEST_F(BeamFrameRuns, YieldedEndsUnloadElasticallyInTheNextEntry) {
  const zanto::ProgramRun r = run_deck("unloading");
  ASSERT_EQ(r.status, 0) << r.terminal;
  EXPECT_NE(r.print_file.find("Z A N T O    A N A L Y S I S    C O M P L E T E D"),
            std::string::npos);
  // The loading entry ends at level 95, the unloading one steps down by 10.
  // (The two ends at the load point yield 0.1 % apart, one step each.)
  const std::size_t top = r.terminal.find("     1    12     95.000");
  const std::size_t down = r.terminal.find("     1    13     85.000");
  ASSERT_NE(top, std::string::npos) << r.terminal;
  ASSERT_NE(down, std::string::npos) << r.terminal;
  EXPECT_NE(r.terminal.find("     1    15     65.000"), std::string::npos) << r.terminal;
  // Before the unloading entry no end unloads; in its first step every
  // yielded end does, in the results table and in the step print.
  EXPECT_EQ(r.terminal.substr(0, down).find("UNLOD"), std::string::npos);
  const std::string first_down = r.terminal.substr(down, r.terminal.find("     1    14", down) - down);
  EXPECT_NE(first_down.find("1   UNLOD   END1"), std::string::npos) << first_down;
  EXPECT_NE(first_down.find("1   UNLOD   END2"), std::string::npos) << first_down;
  EXPECT_NE(first_down.find("2   UNLOD   END1"), std::string::npos) << first_down;
  const std::string unloading = "                                               Unloading at end ";
  EXPECT_NE(r.print_file.find("        1" + unloading + "1"), std::string::npos);
  EXPECT_NE(r.print_file.find("        1" + unloading + "2"), std::string::npos);
  EXPECT_NE(r.print_file.find("        2" + unloading + "1"), std::string::npos);
}

// A run of twelve steps with restart data every fifth step, continued at
// (combination 1, step 7): the continued run starts behind the last restart
// row at or before that step (step 5), the blocks of the later steps leave
// the file before the steps are stored again, the load levels are those of
// the uninterrupted run, and the rows of the continued run carry the next
// run number. A second restart at step 12 continues behind step 10.
TEST_F(BeamFrameRuns, RestartContinuesBehindTheLastRestartRow) {
  const std::string dir = std::string(ZANTO_FIXTURES) + "/restart/";
  const std::string structure = dir + "restart_structure\n\nrun\n";
  const zanto::ProgramRun first = run("4", dir + "restart_control\n" + structure);
  ASSERT_EQ(first.status, 0) << first.terminal;
  // The vertical tip displacement of every stored step.
  const auto tip_displacements = [&] {
    const ResultsFile f(dir_ / "run.raf");
    const Register reg(f);
    EXPECT_TRUE(reg.readable());
    const int tip = internal_node(f, reg, 2);
    std::vector<double> w;
    for (int row = 1; row <= 12; ++row) {
      const std::vector<float> u = f.reals(reg.slot("U", row));
      w.push_back(u.size() >= static_cast<std::size_t>(6 * tip)
                      ? u[static_cast<std::size_t>(6 * (tip - 1) + 2)]
                      : 0.0);
    }
    return w;
  };
  const StoredRows before = [&] {
    const ResultsFile f(dir_ / "run.raf");
    const Register reg(f);
    EXPECT_TRUE(reg.readable());
    return stored_rows(f, reg);
  }();
  const std::vector<double> w_before = tip_displacements();
  ASSERT_NE(w_before[11], 0.0);
  ASSERT_EQ(before.rows, 12);
  const auto size_before = fs::file_size(dir_ / "run.raf");
  for (int row = 1; row <= 12; ++row) {
    EXPECT_EQ(before.word(row, 1), 0) << row;
    EXPECT_EQ(before.word(row, 9), row == 1 || row % 5 == 0 ? 1 : 0) << row;
  }

  // The continued control file is the same with a CRESTART record.
  std::ofstream(dir_ / "continue_control.fem")
      << std::ifstream(dir + "restart_control.fem").rdbuf() << "CRESTART 1 7\n";
  const zanto::ProgramRun second = run("4", "continue_control\n" + structure);
  ASSERT_EQ(second.status, 0) << second.terminal << second.print_file;
  EXPECT_NE(second.print_file.find("Analysis restart from load combination =   1"),
            std::string::npos);
  {
    const ResultsFile f(dir_ / "run.raf");
    const Register reg(f);
    ASSERT_TRUE(reg.readable());
    const StoredRows after = stored_rows(f, reg);
    ASSERT_EQ(after.rows, 12);
    for (int row = 1; row <= 12; ++row) {
      EXPECT_EQ(after.word(row, 1), row <= 5 ? 0 : 1) << row;
      EXPECT_EQ(after.word(row, 3), row) << row;
      EXPECT_NEAR(after.value(row, 1), before.value(row, 1), 1e-5 * before.value(row, 1)) << row;
      // The energy absorbed goes on from the restart row's (global result 4;
      // the step state comes back from the row's four-byte reals).
      EXPECT_NEAR(after.value(row, 4), before.value(row, 4), 1e-4 * before.value(row, 4)) << row;
    }
    // The continued steps move the tip as the uninterrupted run did: the
    // load cases came back with the structure.
    const std::vector<double> w_after = tip_displacements();
    for (int row = 1; row <= 12; ++row)
      EXPECT_NEAR(w_after[row - 1], w_before[row - 1], 1e-5 * std::abs(w_before[row - 1])) << row;
    // The deleted blocks were compacted away: the same steps take the same
    // room again.
    EXPECT_EQ(fs::file_size(dir_ / "run.raf"), size_before);
  }

  std::ofstream(dir_ / "again_control.fem")
      << std::ifstream(dir + "restart_control.fem").rdbuf() << "CRESTART 1 12\n";
  const zanto::ProgramRun third = run("4", "again_control\n" + structure);
  ASSERT_EQ(third.status, 0) << third.terminal << third.print_file;
  const ResultsFile f(dir_ / "run.raf");
  const Register reg(f);
  ASSERT_TRUE(reg.readable());
  const StoredRows again = stored_rows(f, reg);
  ASSERT_EQ(again.rows, 12);
  for (int row = 1; row <= 12; ++row)
    EXPECT_EQ(again.word(row, 1), row <= 5 ? 0 : row <= 10 ? 1 : 2) << row;
  // One load-record row per run (five words a row), each with its
  // run number, and the row after them empty.
  const std::vector<i32> mlspec = f.ints(reg.slot("MLSPEC", 0));
  ASSERT_GE(mlspec.size(), 20u);
  for (int run = 0; run <= 2; ++run) {
    EXPECT_EQ(mlspec[static_cast<std::size_t>(5 * run)], run) << run;
    EXPECT_EQ(mlspec[static_cast<std::size_t>(5 * run + 1)], 1) << run;   // combination
    EXPECT_EQ(mlspec[static_cast<std::size_t>(5 * run + 2)], 12) << run;  // steps
  }
  EXPECT_EQ(mlspec[16], 0);
  // The history rows (76 characters each, array 5): one per run, each run
  // number in columns 1 and 2, the rows of the earlier runs kept.
  const ResultsFile::Entry history = f.entry(5);
  ASSERT_GT(history.first, 0);
  std::ifstream in(dir_ / "run.raf", std::ios::binary);
  in.seekg(static_cast<std::streamoff>(history.first - 1) * 512);
  std::string rows(4 * 76, '?');
  in.read(rows.data(), static_cast<std::streamsize>(rows.size()));
  EXPECT_EQ(rows.substr(0, 2), " 0");
  EXPECT_EQ(rows.substr(76, 2), " 1");
  EXPECT_EQ(rows.substr(152, 2), " 2");
  EXPECT_EQ(rows.substr(228), std::string(76, ' '));
}

// A restart at a step the results file does not have: both reports, and the
// run ends with an error status.
TEST_F(BeamFrameRuns, RestartAtAnAbsentStepIsRefused) {
  const std::string dir = std::string(ZANTO_FIXTURES) + "/restart/";
  const std::string structure = dir + "restart_structure\n\nrun\n";
  ASSERT_EQ(run("4", dir + "restart_control\n" + structure).status, 0);
  std::ofstream(dir_ / "absent_control.fem")
      << std::ifstream(dir + "restart_control.fem").rdbuf() << "CRESTART 3 2\n";
  const zanto::ProgramRun r = run("4", "absent_control\n" + structure);
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.refused_print.find("    Cannot find load step : "), std::string::npos) << r.refused_print;
  EXPECT_NE(r.refused_print.find("    Illegal restart spesification"), std::string::npos);
}

// The restart input checked against the stored model: a changed load
// combination, a combination number out of range and more control nodes
// than the stored model has room for end the run with their messages.
TEST_F(BeamFrameRuns, RestartInputThatContradictsTheStoredModelIsRefused) {
  const std::string dir = std::string(ZANTO_FIXTURES) + "/restart/";
  const std::string structure = dir + "restart_structure\n\nrun\n";
  struct Case {
    const char* records;
    const char* line;
  } const cases[] = {
      {"CCOMB   1  2\n", " *ERROR* in routine INPRES"},
      {"CCOMB   1  2\n", "Loadcomb is changed !    "},
      {"CCOMB   0  1\n", " * ERROR   IN ROUTINE INPRES - INCORRECT LOAD COMBINATION NO."},
      {"CCOMB   5000  1\n", " * ERROR   IN ROUTINE INPRES - INCORRECT LOAD COMBINATION NO."},
      // A stored combination beyond those of the model was never defined as
      // undefined (c, 0, 0): it counts as changed.
      {"CCOMB   9  1\n", "Loadcomb is changed !    "},
      {nullptr, " * ERROR   IN ROUTINE INPRES - NO. OF CONTROL NODES EXCEEDS LIMIT"},
  };
  // One control node more than the stored model's 128.
  std::string cnodes = "CNODES";
  for (int k = 1; k <= 129; ++k) cnodes += k % 6 == 0 ? "\n        2 3 1.0" : "  2 3 1.0";
  cnodes += "\n";
  for (const Case& c : cases) {
    const std::string records = c.records != nullptr ? c.records : cnodes;
    SCOPED_TRACE(records);
    std::filesystem::remove(dir_ / "run.out");
    ASSERT_EQ(run("4", dir + "restart_control\n" + structure).status, 0);
    std::ofstream(dir_ / "bad_control.fem")
        << std::ifstream(dir + "restart_control.fem").rdbuf() << "CRESTART 1 7\n" << records;
    const zanto::ProgramRun r = run("4", "bad_control\n" + structure);
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.refused_print.find(c.line), std::string::npos) << r.refused_print;
    EXPECT_NE(r.refused_print.find("Error return from routine  -INPRES"), std::string::npos);
  }
}

// Control nodes of the restart input replace the stored ones; a degree of
// freedom outside 1 to 6 becomes 4 with weight 0.
TEST_F(BeamFrameRuns, RestartControlNodesReplaceTheStoredOnes) {
  const std::string dir = std::string(ZANTO_FIXTURES) + "/restart/";
  const std::string structure = dir + "restart_structure\n\nrun\n";
  ASSERT_EQ(run("4", dir + "restart_control\n" + structure).status, 0);
  std::ofstream(dir_ / "nodes_control.fem") << std::ifstream(dir + "restart_control.fem").rdbuf()
                                            << "CRESTART 1 7\nCNODES  2 9 1.0  2 3 0.5\n";
  const zanto::ProgramRun r = run("4", "nodes_control\n" + structure);
  ASSERT_EQ(r.status, 0) << r.print_file;
  const ResultsFile f(dir_ / "run.raf");
  const Register reg(f);
  ASSERT_TRUE(reg.readable());
  const std::vector<i32> mcnodi = f.ints(reg.slot("MCNODI", 0));
  const std::vector<float> mcnodr = f.reals(reg.slot("MCNODR", 0));
  ASSERT_GE(mcnodi.size(), 6u);
  ASSERT_GE(mcnodr.size(), 3u);
  const int node = internal_node(f, reg, 2);
  EXPECT_EQ(std::vector<i32>(mcnodi.begin(), mcnodi.begin() + 6),
            (std::vector<i32>{node, 4, node, 3, 0, 0}));
  EXPECT_EQ(mcnodr[0], 0.0f);
  EXPECT_EQ(mcnodr[1], 0.5f);
  EXPECT_EQ(mcnodr[2], 0.0f);
}

// A results file whose register has other group sizes than the one the
// restart builds (a model of other sizes) is refused by the register check.
TEST_F(BeamFrameRuns, RestartOnAFileOfOtherModelSizesIsRefused) {
  const std::string dir = std::string(ZANTO_FIXTURES) + "/restart/";
  const std::string structure = dir + "restart_structure\n\nrun\n";
  ASSERT_EQ(run("4", dir + "restart_control\n" + structure).status, 0);
  {
    // Word 1 of the stored register header: the size of the structure group.
    const ResultsFile f(dir_ / "run.raf");
    const ResultsFile::Entry e = f.entry(101);
    ASSERT_GT(e.first, 0);
    std::fstream io(dir_ / "run.raf", std::ios::binary | std::ios::in | std::ios::out);
    i32 word = f.ints(101).at(0) + 1;
    io.seekp(static_cast<std::streamoff>(e.first - 1) * 512);
    io.write(reinterpret_cast<const char*>(&word), sizeof word);
  }
  std::ofstream(dir_ / "sizes_control.fem")
      << std::ifstream(dir + "restart_control.fem").rdbuf() << "CRESTART 1 7\n";
  const zanto::ProgramRun r = run("4", "sizes_control\n" + structure);
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.refused_print.find("  *** ERROR IN ARINI3 ***"), std::string::npos) << r.refused_print;
  EXPECT_NE(r.refused_print.find("     Restore storage size parameters failed\n"
                              "     Detected by routine -RECSTR- called at or near label    901"),
            std::string::npos);
}

}  // namespace
