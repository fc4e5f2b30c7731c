// Dynamic analyses run end to end by the built program on the decks of
// tests/fixtures/dynamics: a mass on a spring started with a velocity
// follows the HHT-alpha (and Newmark) recurrence that the test computes
// itself; a steel-tube cantilever under a suddenly applied
// tip load vibrates about its static deflection with the period of its
// first bending mode (Euler-Bernoulli closed form), and with Rayleigh
// damping its vibration dies out; a ship striking a pipe moves as a mass
// on the impact spring.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/results_file_reader.h"
#include "support/test_paths.h"

namespace {

namespace fs = std::filesystem;
using namespace zanto::results_reader;

class DynamicRuns : public zanto::ProgramRunTest {
 protected:
  static std::string deck(const std::string& name) {
    return std::string(ZANTO_FIXTURES) + "/dynamics/" + name;
  }
  // Runs the control and structure decks given by their path prefixes.
  zanto::ProgramRun run_deck(const std::string& control, const std::string& structure) {
    return run("4", control + "\n" + structure + "\n\nrun\n");
  }
  // A control deck of the test's own folder: the given deck with the lines
  // of `extra`, each replacing the deck's record of the same keyword or
  // added at the end.
  std::string control_with(const std::string& name, const std::string& extra) {
    std::ifstream in(deck(name) + ".fem");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::istringstream add(extra);
    for (std::string line; std::getline(add, line);) {
      const std::string key = line.substr(0, line.find(' ')) + " ";
      const auto same = std::find_if(lines.begin(), lines.end(),
                                     [&](const std::string& l) { return l.rfind(key, 0) == 0; });
      if (same != lines.end()) {
        *same = line;
      } else {
        lines.push_back(line);
      }
    }
    const fs::path p = dir_ / (name + "_extra.fem");
    std::ofstream out(p);
    for (const std::string& l : lines) out << l << "\n";
    return (dir_ / (name + "_extra")).string();
  }
  // The vertical deflection (downwards positive) of the tip at every
  // stored step of run.raf.
  std::vector<double> tip_history(int external_node) {
    std::vector<double> w;
    const ResultsFile f(dir_ / "run.raf");
    if (!f.readable()) return w;
    const Register reg(f);
    if (!reg.readable()) return w;
    const StoredRows rows = stored_rows(f, reg);
    const int tip = internal_node(f, reg, external_node);
    if (tip <= 0) return w;
    for (int row = 1; row <= rows.rows; ++row) {
      const std::vector<float> u = f.reals(reg.slot("U", row));
      if (u.size() < static_cast<std::size_t>(6 * tip)) break;
      w.push_back(-u[static_cast<std::size_t>(6 * (tip - 1) + 2)]);
    }
    return w;
  }
  // A structure deck of the test's own folder, named `copy`: the fixture
  // `name` with every record of `keyword` replaced by `line`.
  std::string structure_with(const std::string& name, const std::string& keyword,
                             const std::string& line, const std::string& copy) {
    std::ifstream in(deck(name) + ".fem");
    std::ostringstream structure;
    for (std::string l; std::getline(in, l);) {
      structure << (l.rfind(keyword, 0) == 0 ? line : l) << "\n";
    }
    std::ofstream(dir_ / (copy + ".fem")) << structure.str();
    return (dir_ / copy).string();
  }
  // The velocity along z of a node at the last stored step, from the
  // equation velocities DYNV kept with the restart data.
  double velocity_z(int external_node) {
    const ResultsFile f(dir_ / "run.raf");
    const Register reg(f);
    const StoredRows rows = stored_rows(f, reg);
    const int node = internal_node(f, reg, external_node);
    const std::vector<i32> madof = f.ints(reg.slot("MADOF", 0));
    const std::vector<i32> meqn = f.ints(reg.slot("MEQN", 0));
    const std::vector<float> v = f.reals(reg.slot("DYNV", rows.rows));
    if (node <= 0 || madof.size() < static_cast<std::size_t>(node)) return 1e30;
    const i32 e = meqn[static_cast<std::size_t>(madof[static_cast<std::size_t>(node - 1)] - 1 + 2)];
    return e >= 1 && static_cast<std::size_t>(e) <= v.size() ? v[static_cast<std::size_t>(e - 1)] : 1e30;
  }
};

// A time as a control record takes it, to four decimals.
std::string edit_time(double t) {
  std::ostringstream o;
  o.setf(std::ios::fixed);
  o.precision(4);
  o << t;
  return o.str();
}

// Cantilever data from the structure deck: static tip deflection P L^3/3EI
// and the first bending frequency (1.8751^2 / 2 pi) sqrt(EI / (rho A L^4)).
struct CantileverForms {
  double static_deflection;
  double period;
};

CantileverForms cantilever_forms(const DeckRecords& d) {
  const auto& nodes = d.at("NODE");
  const double length = std::abs(nodes.back()[1] - nodes.front()[1]);
  const auto& mat = d.at("MISOIEP")[0];
  const double e = mat[1], rho = mat[4];
  const Pipe p = pipe(d.at("PIPE")[0][1], d.at("PIPE")[0][2]);
  const double tip_load = -d.at("NODELOAD")[0][4];
  const double ei = e * p.inertia;
  const double beta_l = 1.87510407;
  const double f1 = beta_l * beta_l / (2 * std::numbers::pi) *
                    std::sqrt(ei / (rho * p.area * std::pow(length, 4)));
  return {tip_load * std::pow(length, 3) / (3 * ei), 1.0 / f1};
}

// Times of the upward crossings of w through the level, by linear
// interpolation between the stored steps h apart (step k at time k h).
std::vector<double> upward_crossings(const std::vector<double>& w, double level, double h) {
  std::vector<double> t;
  for (std::size_t k = 1; k < w.size(); ++k) {
    const double a = w[k - 1] - level, b = w[k] - level;
    if (a < 0.0 && b >= 0.0) t.push_back(h * (static_cast<double>(k) + a / (a - b)));
  }
  return t;
}

// The standard HHT-alpha recurrence of an undamped oscillator without load:
// m a1 + (1 + alpha) k u1 - alpha k u0 = 0 with the Newmark formulas
// u1 = u0 + h v0 + h^2 ((1/2 - beta) a0 + beta a1),
// v1 = v0 + h ((1 - gamma) a0 + gamma a1), from u = 0, v = v0, a = 0.
struct OscillatorState {
  double u, v, a;
};
std::vector<OscillatorState> hht_oscillator(double m, double k, double h, double v0, int steps,
                                            double alpha, double beta, double gamma) {
  std::vector<OscillatorState> out;
  OscillatorState s{0.0, v0, 0.0};
  for (int n = 0; n < steps; ++n) {
    const double pred = s.u + h * s.v + h * h * (0.5 - beta) * s.a;
    const double a1 = -(k * s.u + (1 + alpha) * k * (pred - s.u)) / (m + (1 + alpha) * k * h * h * beta);
    const OscillatorState next{pred + h * h * beta * a1, s.v + h * ((1 - gamma) * s.a + gamma * a1),
                               a1};
    s = next;
    out.push_back(s);
  }
  return out;
}

TEST_F(DynamicRuns, OscillatorFollowsTheHhtRecurrenceAndEachStepBalancesAtOnce) {
  const DeckRecords s = read_deck(deck("sdof_structure.fem"));
  const double k = s.at("SPRIDIAG")[0][1], m = s.at("NODEMASS")[0][1];
  const double v0 = s.at("INI_VELO")[0][4];  // type, time, then vx, vy, vz
  const double h = read_deck(deck("sdof_control.fem")).at("DYNAMIC")[0][1];
  struct Case {
    const char* name;
    std::string extra;  // lines added to the control deck
    double alpha, beta, gamma;
    double u1, v1;      // at t = 1, by the recurrence
    int balanced;       // the iteration whose correction is round-off
  };
  const Case cases[] = {
      {"Newmark average acceleration", "CDYNPAR 0.0  0.25  0.5\n", 0.0, 0.25, 0.5, -0.030881,
       0.980995, 1},
      {"HHT-alpha defaults", "", -0.1, 0.3025, 0.6, -0.036311, 0.948340, 1},
      // The predictor-corrector: iteration 0 predicts, iteration 1 corrects
      // to the implicit solution, iteration 2 finds it balanced.
      {"Newmark predictor-corrector", "CDYNPAR 0.0  0.25  0.5\nPCOR_ON\n", 0.0, 0.25, 0.5,
       -0.030881, 0.980995, 2},
      // The stiffness assembled only every third iteration: iterations
      // without assembly solve with the effective stiffness of the last.
      {"HHT-alpha, stiffness every third iteration", "CITER   0.0 -2.0 20 3\n", -0.1, 0.3025,
       0.6, -0.036311, 0.948340, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<OscillatorState> want = hht_oscillator(m, k, h, v0, 10, c.alpha, c.beta, c.gamma);
    EXPECT_NEAR(want.back().u, c.u1, 1e-6);
    EXPECT_NEAR(want.back().v, c.v1, 1e-6);
    const zanto::ProgramRun r =
        run_deck(control_with("sdof_control", c.extra), deck("sdof_structure"));
    ASSERT_EQ(r.status, 0) << r.terminal;
    const std::vector<double> w = tip_history(1);
    ASSERT_EQ(w.size(), 10u);
    for (std::size_t n = 0; n < w.size(); ++n) {
      EXPECT_NEAR(-w[n], want[n].u, 2e-6) << "step " << n + 1;
    }
    EXPECT_NEAR(velocity_z(1), want.back().v, 2e-6);
    // A linear problem is in equilibrium after the first solution of each
    // step (of the corrector): the correction of the next iteration is
    // round-off.
    std::istringstream text(r.print_file);
    int checked = 0;
    bool in_table = false;
    for (std::string line; std::getline(text, line);) {
      if (line.find("ITER.  LOAD LEVEL") != std::string::npos) {
        in_table = true;
        continue;
      }
      std::istringstream f(line);
      int iter = -1;
      double level, stiffness, load_norm, displacement_norm;
      if (!in_table || !(f >> iter >> level >> stiffness >> load_norm >> displacement_norm)) {
        in_table = false;
        continue;
      }
      if (iter != c.balanced) continue;
      EXPECT_LT(displacement_norm, 1e-10) << line;
      ++checked;
    }
    EXPECT_EQ(checked, 10);
  }
}

// The same with the time integration of HHT-alpha and with the predictor-
// corrector (PCOR_ON), whose first iteration of a step is the predictor
// and no solution: the step is corrected at least once. (With the
// predictor taken for equilibrium, a structure at rest never moved.)
TEST_F(DynamicRuns, SuddenTipLoadVibratesAboutTheStaticDeflectionWithTheFirstModePeriod) {
  const DeckRecords s = read_deck(deck("cantilever_structure.fem"));
  const DeckRecords c = read_deck(deck("cantilever_control.fem"));
  const CantileverForms forms = cantilever_forms(s);
  const double h = c.at("DYNAMIC")[0][1];

  struct Case {
    const char* name;
    const char* extra;
  };
  for (const Case& k : {Case{"HHT-alpha", ""}, Case{"predictor-corrector", "PCOR_ON"}}) {
    SCOPED_TRACE(k.name);
    const std::string control =
        *k.extra != 0 ? control_with("cantilever_control", k.extra) : deck("cantilever_control");
    const zanto::ProgramRun r = run_deck(control, deck("cantilever_structure"));
    ASSERT_EQ(r.status, 0) << r.terminal;
    EXPECT_NE(r.print_file.find("A N A L Y S I S    C O M P L E T E D"), std::string::npos);
    const std::vector<double> w = tip_history(11);
    ASSERT_GE(w.size(), 200u);
    // Undamped: from 0 up to about twice the static deflection and back.
    const double lo = *std::min_element(w.begin(), w.end());
    const double hi = *std::max_element(w.begin(), w.end());
    EXPECT_NEAR(lo / forms.static_deflection, 0.0, 0.02);
    EXPECT_NEAR(hi / forms.static_deflection, 2.0, 0.05);
    // The period from the upward crossings of the middle level, and the
    // level about which it swings: the mean over those whole periods.
    const std::vector<double> t = upward_crossings(w, 0.5 * (lo + hi), h);
    ASSERT_GE(t.size(), 2u);
    const double period = (t.back() - t.front()) / static_cast<double>(t.size() - 1);
    EXPECT_NEAR(period / forms.period, 1.0, 0.02) << period << " against " << forms.period;
    const std::size_t from = static_cast<std::size_t>(std::ceil(t.front() / h));
    const std::size_t to = static_cast<std::size_t>(std::floor(t.back() / h));
    ASSERT_LT(from, to);
    double sum = 0.0;
    for (std::size_t k = from; k < to; ++k) sum += w[k - 1];
    const double mean = sum / static_cast<double>(to - from);
    EXPECT_NEAR(mean / forms.static_deflection, 1.0, 0.02) << mean;
    std::filesystem::remove_all(dir_ / "run.raf");
  }
}

// A column under a held axial load in a dynamic run: after the first step
// nothing moves it, so each step's first solution and its corrections are
// round-off. The steps are in equilibrium at once (their corrections are
// nothing against the column's shortening) and the run reaches its end
// time; the column carries the load, its shortening P L / EA.
TEST_F(DynamicRuns, AStructureAtRestUnderAHeldLoadIsInEquilibriumAtEveryStep) {
  const DeckRecords s = read_deck(deck("held_column_structure.fem"));
  const zanto::ProgramRun r = run_deck(deck("held_column_control"), deck("held_column_structure"));
  ASSERT_EQ(r.status, 0) << r.terminal;
  EXPECT_EQ(r.print_file.find("NO EQUILIBRIUM"), std::string::npos) << r.print_file;
  EXPECT_NE(r.print_file.find("Run ended: the load history is exhausted; last step     5"),
            std::string::npos)
      << r.print_file;
  const ResultsFile f(dir_ / "run.raf");
  const Register reg(f);
  const StoredRows rows = stored_rows(f, reg);
  ASSERT_EQ(rows.rows, 5);
  const int tip = internal_node(f, reg, 5);
  ASSERT_GT(tip, 0);
  const Pipe p = pipe(s.at("PIPE")[0][1], s.at("PIPE")[0][2]);
  const double length = s.at("NODE").back()[3] - s.at("NODE").front()[3];
  const double shortening = -s.at("NODELOAD")[0][4] * length / (s.at("MISOIEP")[0][1] * p.area);
  for (int row = 1; row <= rows.rows; ++row) {
    const std::vector<float> u = f.reals(reg.slot("U", row));
    ASSERT_GE(u.size(), static_cast<std::size_t>(6 * tip));
    EXPECT_NEAR(-u[static_cast<std::size_t>(6 * (tip - 1) + 2)], shortening, 1e-3 * shortening)
        << "row " << row;
  }
}

// The column loaded to 1.5 times its buckling load pi^2 EI / 4 L^2 in the
// static periods of a time-controlled run: its stiffness has negative
// pivots from the first step on, which in a load-controlled run turn the
// load down. Here the load level is the time, and it goes forward: five
// steps to the end time, the straight column shortened by P L / EA.
TEST_F(DynamicRuns, ATimeControlledStaticRunAboveTheBucklingLoadGoesForwardInTime) {
  DeckRecords s = read_deck(deck("held_column_structure.fem"));
  const Pipe p = pipe(s.at("PIPE")[0][1], s.at("PIPE")[0][2]);
  const double e = s.at("MISOIEP")[0][1];
  const double length = s.at("NODE").back()[3] - s.at("NODE").front()[3];
  const double load = 1.5 * std::pow(std::numbers::pi, 2) * e * p.inertia / (4 * length * length);
  {
    std::ifstream in(deck("held_column_structure.fem"));
    std::ofstream out(dir_ / "column.fem");
    for (std::string line; std::getline(in, line);) {
      if (line.rfind("NODELOAD", 0) == 0) line = "NODELOAD 1    5    0.0  0.0  " + std::to_string(-load);
      out << line << "\n";
    }
  }
  const zanto::ProgramRun r = run_deck(deck("held_column_static_control"), "column");
  ASSERT_EQ(r.status, 0) << r.terminal;
  EXPECT_NE(r.print_file.find("Number of Negative Pivot Element       =        2"),
            std::string::npos)
      << r.print_file;
  EXPECT_NE(r.print_file.find("Run ended: the largest load level of the load history is reached; "
                              "last step     5"),
            std::string::npos)
      << r.print_file;
  const ResultsFile f(dir_ / "run.raf");
  const Register reg(f);
  const StoredRows rows = stored_rows(f, reg);
  ASSERT_EQ(rows.rows, 5);
  const int tip = internal_node(f, reg, 5);
  ASSERT_GT(tip, 0);
  const double shortening = load * length / (e * p.area);
  for (int row = 1; row <= rows.rows; ++row) {
    EXPECT_NEAR(rows.value(row, 1), 0.01 * row, 1e-4) << "row " << row;
    const std::vector<float> u = f.reals(reg.slot("U", row));
    ASSERT_GE(u.size(), static_cast<std::size_t>(6 * tip));
    EXPECT_NEAR(-u[static_cast<std::size_t>(6 * (tip - 1) + 2)], shortening, 1e-3 * shortening)
        << "row " << row;
  }
}

// A plain load case (the column's tip load, half its buckling load) in the
// static periods of a time-controlled run, by a history of points (its
// change over each step is the step's factor) and by a rise (type 3, its
// value): both bring the load up over the first step and hold it, so the
// column stays shortened by P L / EA. (By the rise's value the whole load
// was added again at every step: 1, 2, 3 ... times the shortening.)
TEST_F(DynamicRuns, APlainLoadCaseIsHeldByAPointHistoryAndByARise) {
  const DeckRecords s = read_deck(deck("held_column_structure.fem"));
  const Pipe p = pipe(s.at("PIPE")[0][1], s.at("PIPE")[0][2]);
  const double length = s.at("NODE").back()[3] - s.at("NODE").front()[3];
  const double shortening = -s.at("NODELOAD")[0][4] * length / (s.at("MISOIEP")[0][1] * p.area);
  struct Case {
    const char* what;
    std::string history;
  };
  const Case cases[] = {
      {"points", "TIMEHIST 1   1   0.0 0.0   0.01 1.0   0.02 1.0   0.03 1.0   0.04 1.0\n"
                 "                 0.05 1.0   100.0 1.0\n"},
      {"rise", "TIMEHIST 1   3   0.01  1.0  0.0  0.001  100.0\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::ofstream(dir_ / "held.fem") << "HEAD    Column under a held load\n"
                                        "        plain load case, history by points or a rise\n"
                                        "        end-to-end test deck\n"
                                        "STATIC  0.05  0.01  0.01  0.01  0.0  1\n"
                                     << c.history
                                     << "LOADHIST 1   1\n"
                                        "CITER   0.0 -2.0 20\n"
                                        "CSAVE   1  1\nCPRINT  1 2 1\nCMAXSTEP 10\n";
    const zanto::ProgramRun r = run_deck((dir_ / "held").string(), deck("held_column_structure"));
    ASSERT_EQ(r.status, 0) << r.terminal;
    const ResultsFile f(dir_ / "run.raf");
    const Register reg(f);
    const StoredRows rows = stored_rows(f, reg);
    ASSERT_EQ(rows.rows, 5);
    const int tip = internal_node(f, reg, 5);
    ASSERT_GT(tip, 0);
    for (int row = 1; row <= rows.rows; ++row) {
      const std::vector<float> u = f.reals(reg.slot("U", row));
      ASSERT_GE(u.size(), static_cast<std::size_t>(6 * tip));
      EXPECT_NEAR(-u[static_cast<std::size_t>(6 * (tip - 1) + 2)], shortening, 1e-3 * shortening)
          << "row " << row;
    }
  }
}

// The cantilever's tip load under a history of points (up to the full load
// at 1 s, on to 1.5 times it at 2 s, down to half of it at 3 s) in a static
// period whose steps run to the history's points, each in two load steps
// of 0.5 s (two nominal increments of 0.25 s, or one of 0.5 s, results
// stored at every nominal increment): at every stored step the
// time is the step's end t and the tip deflection is f(t) times that of
// the full load P by hand, with f the history at t. In a pure static run, and in a run
// whose static period is followed by a dynamic one, where the time moved on
// by the nominal increment per step while the load went to the history's
// next point (at 1.0 s the load stood at 1.51 P, the time ran 0.25 ahead
// per step and the static period ended at 2.21 P instead of 0.5 P). In the
// dynamic run the static period is integrated in time as well, so its
// deflections carry a little vibration. (With results stored every 0.5 s
// the steps that ended at 2.0 and 3.0 s were neither stored nor printed:
// each started a hair after the history's point where the step before
// ended, and fell that hair short of the next result time. A load-case time
// given to a time-controlled run raised the time of its first step to 10 s
// by the load level, which ended the run there.)
TEST_F(DynamicRuns, StaticPeriodStepsEndAtTheHistorysValueAndTime) {
  const DeckRecords s = read_deck(deck("cantilever_structure.fem"));
  const CantileverForms forms = cantilever_forms(s);
  const double tip_load = -s.at("NODELOAD")[0][4];
  // The tip deflection under the full load: bending, P L^3 / 3EI, and the
  // shear of the thin tube, P L / (G A / 2) (the shear area of a thin-walled
  // circular tube is half its area; Timoshenko and Gere, Mechanics of
  // Materials), 0.45 % of the bending here.
  const auto& mat = s.at("MISOIEP")[0];
  const double length = std::abs(s.at("NODE").back()[1] - s.at("NODE").front()[1]);
  const double shear_modulus = mat[1] / (2.0 * (1.0 + mat[2]));
  const double full = forms.static_deflection +
                      tip_load * length /
                          (shear_modulus * pipe(s.at("PIPE")[0][1], s.at("PIPE")[0][2]).area / 2.0);
  // The history by hand: straight lines between its points.
  const double pt[] = {0.0, 1.0, 2.0, 3.0}, pf[] = {0.0, 1.0, 1.5, 0.5};
  const auto history = [&](double t) {
    for (int k = 1; k < 4; ++k)
      if (t <= pt[k] + 1e-12)
        return pf[k - 1] + (pf[k] - pf[k - 1]) * (t - pt[k - 1]) / (pt[k] - pt[k - 1]);
    return pf[3];
  };
  struct Case {
    const char* what;
    const char* static_period;
    const char* dynamic_period;  // or another record after the static period
    std::vector<double> times;
    double tolerance;  // of the deflection, relative to the full load's
  };
  const Case cases[] = {
      {"static run", "STATIC  3.0  0.25  0.25  0.25  0.0  2\n", "",
       {0.5, 1.0, 1.5, 2.0, 2.5, 3.0}, 1e-3},
      {"static run, results every load step", "STATIC  3.0  0.5  0.5  0.5  0.0  2\n", "",
       {0.5, 1.0, 1.5, 2.0, 2.5, 3.0}, 1e-3},
      {"static run with a load-case time", "STATIC  3.0  0.25  0.25  0.25  0.0  2\n",
       "LCASETIM 1  10.0\n", {0.5, 1.0, 1.5, 2.0, 2.5, 3.0}, 1e-3},
      {"static period of a dynamic run", "STATIC  3.0  0.25  0.25  0.25  0.0  2\n",
       "DYNAMIC 3.2  0.1  0.1\n",
       {0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.1, 3.2}, 0.05},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::ofstream(dir_ / "ramp.fem") << "HEAD    Cantilever, tip load by a history of points\n"
                                        "        static period in steps to the points\n"
                                        "        end-to-end test deck\n"
                                     << c.static_period << c.dynamic_period
                                     << "TIMEHIST 1   1   0.0 0.0   1.0 1.0   2.0 1.5   3.0 0.5"
                                        "   100.0 0.5\n"
                                        "LOADHIST 1   1\n"
                                        "CITER   0.0 -2.0 20\n"
                                        "CSAVE   1  1\nCPRINT  1 2 1\nCMAXSTEP 40\n";
    const zanto::ProgramRun r = run_deck((dir_ / "ramp").string(), deck("cantilever_structure"));
    ASSERT_EQ(r.status, 0) << r.terminal;
    const ResultsFile f(dir_ / "run.raf");
    const Register reg(f);
    const StoredRows rows = stored_rows(f, reg);
    ASSERT_EQ(rows.rows, static_cast<int>(c.times.size()));
    const std::vector<double> w = tip_history(11);
    ASSERT_EQ(w.size(), c.times.size());
    for (std::size_t k = 0; k < c.times.size(); ++k) {
      const int row = static_cast<int>(k) + 1;
      const double t = c.times[k];
      EXPECT_NEAR(rows.value(row, 13), t, 1e-4) << "row " << row;
      EXPECT_NEAR(w[k], history(t) * full, c.tolerance * full)
          << "row " << row << ", time " << t;
      // In the static run the reactions balance the load.
      if (std::string(c.dynamic_period).rfind("DYNAMIC", 0) != 0) {
        EXPECT_NEAR(rows.value(row, 16), history(t) * tip_load, 1e-4 * tip_load) << "row " << row;
      }
    }
  }
}

// The tip load of the hinge cantilever under a pulse with a dip (250 kN at
// 1.0 s, 240 at 1.1, the crest of 300 at 1.6, nothing from 3.6 s) in a
// static period of nominal steps of 0.5 s: the base yields (at 0.79 Mp /
// L, 259 kN) within the rise to the crest, which scales that step to the
// yield. At every step the reactions carry the history's value at the
// step's time times the load case, by statics, and the steps reach every
// point of the history: the dip, the crest and the end of the pulse. (A
// step that began a tenth of a nominal step before the dip ran a whole
// nominal step past it; scaled to the yield it left the load 17 kN off
// the history, which stayed on after the pulse had ended, and the crest
// was passed over. The step that reaches the crest from the yield was
// neither stored nor printed: the result cycle counted from the end the
// scaled step had been planned to.)
TEST_F(DynamicRuns, StaticPeriodStepsScaledToAnEventKeepTheLoadOnItsHistory) {
  const DeckRecords s = read_deck(deck("hinge_cantilever_structure.fem"));
  const double tip_load = -s.at("NODELOAD")[0][4];
  const double pt[] = {0.0, 1.0, 1.1, 1.6, 3.6}, pf[] = {0.0, 250.0, 240.0, 300.0, 0.0};
  const auto history = [&](double t) {
    for (int k = 1; k < 5; ++k)
      if (t <= pt[k] + 1e-12)
        return pf[k - 1] + (pf[k] - pf[k - 1]) * (t - pt[k - 1]) / (pt[k] - pt[k - 1]);
    return 0.0;
  };
  std::ofstream(dir_ / "dip.fem") << "HEAD    Cantilever, a pulse of tip load with a dip\n"
                                     "        static period, steps scaled to the yield\n"
                                     "        end-to-end test deck\n"
                                     "STATIC  5.0  0.5  0.001  0.001\n"
                                     "TIMEHIST 1   1   0.0 0.0   1.0 250.0   1.1 240.0   1.6 300.0"
                                     "   3.6 0.0   100.0 0.0\n"
                                     "LOADHIST 1   1\n"
                                     "CITER   0.0 -2.0 20\n"
                                     "CSAVE   1  1\nCPRINT  1 2 1\nCMAXSTEP 100\n";
  const zanto::ProgramRun r = run_deck((dir_ / "dip").string(), deck("hinge_cantilever_structure"));
  ASSERT_EQ(r.status, 0) << r.terminal;
  const ResultsFile f(dir_ / "run.raf");
  const Register reg(f);
  const StoredRows rows = stored_rows(f, reg);
  ASSERT_GT(rows.rows, 4);
  std::vector<double> times;
  for (int row = 1; row <= rows.rows; ++row) {
    const double t = rows.value(row, 13);
    times.push_back(t);
    EXPECT_NEAR(rows.value(row, 16), history(t) * tip_load, 1e-4 * 300.0 * tip_load)
        << "row " << row << ", time " << t;
  }
  for (const double point : {1.0, 1.1, 1.6, 3.6, 5.0}) {
    EXPECT_TRUE(std::any_of(times.begin(), times.end(),
                            [&](double t) { return std::abs(t - point) < 1e-4; }))
        << "no step ends at " << point;
  }
}

TEST_F(DynamicRuns, RayleighDampingMakesTheVibrationDieOutWithAndWithoutIterations) {
  // Mass- and stiffness-proportional damping of about 10 % of critical at
  // the first mode: the swing of the last period is well below that of the
  // first.
  const DeckRecords s = read_deck(deck("cantilever_structure.fem"));
  const CantileverForms forms = cantilever_forms(s);
  struct Case {
    const char* name;
    std::string extra;
  };
  const Case cases[] = {{"with iterations", "RAYLDAMP 3.0  0.0032\n"},
                        {"without iterations", "RAYLDAMP 3.0  0.0032\nCITER   0.0 -2.0 0\n"}};
  std::vector<std::vector<double>> runs;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const zanto::ProgramRun r =
        run_deck(control_with("cantilever_control", c.extra), deck("cantilever_structure"));
    ASSERT_EQ(r.status, 0) << r.terminal;
    const std::vector<double> w = tip_history(11);
    ASSERT_GE(w.size(), 200u);
    const std::size_t per = static_cast<std::size_t>(forms.period / 0.002);
    const auto swing = [&](std::size_t from) {
      const auto b = w.begin() + static_cast<std::ptrdiff_t>(from);
      const auto e = b + static_cast<std::ptrdiff_t>(per);
      return *std::max_element(b, e) - *std::min_element(b, e);
    };
    const double first = swing(0), last = swing(w.size() - per);
    EXPECT_LT(last, 0.5 * first) << first << " " << last;
    // It settles towards the static deflection.
    EXPECT_NEAR(w.back() / forms.static_deflection, 1.0, 0.3);
    runs.push_back(w);
  }
  ASSERT_EQ(runs.size(), 2u);
  ASSERT_EQ(runs[0].size(), runs[1].size());
  for (std::size_t k = 0; k < runs[0].size(); ++k) {
    EXPECT_NEAR(runs[0][k], runs[1][k], 0.01 * forms.static_deflection) << "step " << k + 1;
  }
}

// A dynamic ship impact of load case 1: the ship's mass and speed are put
// on the ship node when the run starts, and the ship is stopped and thrown
// back by the impact spring. Against the spring (k = 3947.835 m, so
// omega = 2 pi 10 rad/s whatever the ship's mass m) the pipe at midspan is
// about 440 times as stiff (192 E I / L^3 = 3.5e7 N/m against 7.9e4 N/m),
// so the ship moves as a mass on a spring against a fixed wall:
// w(t) = v / omega sin(omega t), the largest indentation v / omega at a
// quarter period; the spring lets go of the ship after half a period and
// its mass is taken off the node.
TEST_F(DynamicRuns, DynamicShipImpactOfLoadCaseOneStrikesThePipe) {
  const zanto::ProgramRun r = run_deck(deck("ship_strike_control"), deck("ship_strike_structure"));
  ASSERT_EQ(r.status, 0) << r.terminal;
  EXPECT_NE(r.print_file.find("A N A L Y S I S    C O M P L E T E D"), std::string::npos);
  EXPECT_NE(r.terminal.find("****  Mass Detatched for Lcase:      1 ****"), std::string::npos)
      << r.terminal;
  const double v = 0.5, omega = 2.0 * std::numbers::pi * 10.0, h = 0.0005;
  // The ship node: 9 900 000 and its internal number (4, behind the three
  // nodes of the deck). Steps 1-95 lie within the half period of contact.
  const std::vector<double> w = tip_history(9900004);
  ASSERT_GE(w.size(), 95u);
  const auto top = std::max_element(w.begin(), w.begin() + 95);
  EXPECT_NEAR(*top / (v / omega), 1.0, 0.02) << *top;
  const double t_top = h * static_cast<double>(top - w.begin() + 1);
  EXPECT_NEAR(t_top, std::numbers::pi / (2.0 * omega), 2.0 * h);
  for (std::size_t k = 0; k < 95; ++k) {
    const double t = h * static_cast<double>(k + 1);
    EXPECT_NEAR(w[k], v / omega * std::sin(omega * t), 0.02 * v / omega) << "step " << k + 1;
  }
  // The ship leaves after a half period (step 100). The node keeps the
  // token mass it had before the strike and no negative mass: it follows
  // the pipe, whose midspan moves some 2e-5 m, through its unloaded
  // spring, and stays far below the strike's amplitude to the end.
  ASSERT_EQ(w.size(), 120u);
  for (std::size_t k = 100; k < w.size(); ++k) {
    EXPECT_LT(std::abs(w[k]), 0.1 * v / omega) << "step " << k + 1;
  }
  // The energy balance of every step: the ship brings its kinetic energy
  // 1/2 m v^2 (m = 20, the deck's DYNIMPCT) when it is attached and takes
  // what it still has when it leaves; that is work done on the structure,
  // beside which the work of the loads, the kinetic, elastic and damping
  // energies balance.
  const double brought = 0.5 * 20.0 * v * v;
  std::vector<double> external, left_over;
  std::istringstream lines(r.print_file);
  for (std::string line; std::getline(lines, line);) {
    const auto value = [&](const char* label, std::vector<double>& to) {
      const std::size_t at = line.find(label);
      if (at != std::string::npos) to.push_back(std::stod(line.substr(line.find('=', at) + 1)));
    };
    value("External work  ", external);
    value("External work less the energies", left_over);
  }
  ASSERT_EQ(external.size(), 120u);
  ASSERT_EQ(left_over.size(), 120u);
  for (std::size_t k = 0; k < 95; ++k) EXPECT_NEAR(external[k], brought, 0.01 * brought) << k + 1;
  for (std::size_t k = 0; k < left_over.size(); ++k)
    EXPECT_LT(std::abs(left_over[k]), 0.01 * brought) << "step " << k + 1;
}

// A time step that does not reach equilibrium within its iterations is not
// kept: one iteration at a tolerance of 1e-30 cannot bring a cantilever
// bent by a sudden load of 1 MN into equilibrium. The first time steps,
// cut far enough, hardly move the structure from rest and are kept as at
// rest; the first that moves it is taken again with half the time step ten
// times, then the run ends there with the message of a failed step and a
// failure status, storing only the steps before it.
TEST_F(DynamicRuns, TimeStepWithoutEquilibriumEndsTheRun) {
  const std::string control = control_with("cantilever_control", "CITER   0.0 -2.0 1 1 1.0E-30");
  const zanto::ProgramRun r = run_deck(
      control, structure_with("cantilever_structure", "NODELOAD",
                              "NODELOAD 1   11    0.0  0.0  -1.0E+06", "strong_structure"));
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.print_file.find(" *** NO EQUILIBRIUM ***"), std::string::npos) << r.print_file;
  // The step is first taken again with its time step halved, ten times.
  EXPECT_NE(r.terminal.find(" Time step     1 of load combination   1 at time  0.0000E+00 is not "
                            "in equilibrium after   1 iterations\n"
                            "   the step is taken again with its time step times    0.500000"),
            std::string::npos)
      << r.terminal;
  EXPECT_NE(r.terminal.find("   the step is taken again with its time step times    0.000977"),
            std::string::npos);
  EXPECT_NE(r.terminal.find("is not in equilibrium after   1 iterations\n"
                            "   even with its time step cut 10 times"),
            std::string::npos)
      << r.terminal;
  EXPECT_NE(r.terminal.find("   the run ends at the last time step in equilibrium"),
            std::string::npos);
  // The steps stored are those the run ended after.
  const std::string key = "Run ended: a step reaches no equilibrium; last step";
  const std::size_t at = r.terminal.find(key);
  ASSERT_NE(at, std::string::npos) << r.terminal;
  const int last = std::stoi(r.terminal.substr(at + key.size(), 6));
  EXPECT_LE(last, 3);
  EXPECT_EQ(tip_history(11).size(), static_cast<std::size_t>(last));
}

// Horizontal wave overturning moment about the sea bed of vertical tubes,
// by Morison's equation with Airy kinematics (Dean and Dalrymple 1991):
// u = (pi H / T) cosh k(z + d) / sinh kd cos(phi), du/dt = omega u0 sin(phi),
// f = rho Cd D |u| u / 2 + rho Cm (pi D^2 / 4) du/dt, integrated from the sea
// bed to the still water level only (so below the crest's true load), and
// the largest value over the phase of the wave: the peak of the full wave.
double morison_peak_overturning(double h, double period, double depth, double diameter,
                                double cd, double cm, const std::vector<double>& legs_x) {
  const double g = 9.81, rho = 1025.0, pi = std::numbers::pi;
  const double omega = 2.0 * pi / period;
  double k = omega * omega / g;
  for (int n = 0; n < 200; ++n) k = omega * omega / (g * std::tanh(k * depth));
  double best = 0.0;
  for (int j = 0; j < 720; ++j) {
    const double theta = 2.0 * pi * j / 720.0;
    double m = 0.0;
    const int slices = 400;
    for (const double x : legs_x) {
      const double phi = theta - k * x;
      for (int i = 0; i < slices; ++i) {
        const double z = -depth + (i + 0.5) * depth / slices;
        const double u0 = pi * h / period * std::cosh(k * (z + depth)) / std::sinh(k * depth);
        const double u = u0 * std::cos(phi), a = omega * u0 * std::sin(phi);
        const double f = 0.5 * rho * cd * diameter * std::abs(u) * u +
                         rho * cm * pi * diameter * diameter / 4.0 * a;
        m += f * (z + depth) * depth / slices;
      }
    }
    best = std::max(best, std::abs(m));
  }
  return best;
}

// A portal of two tubes in a 25 m wave whose steel is far too weak for it
// collapses: with its hinges active, its head runs away farther than a
// tenth of the frame's extent, farther at every time step (30 MPa), or its
// time steps stop reaching equilibrium however far they are cut while the
// tangent stiffness of its last state in equilibrium has lost its positive
// definiteness (10 MPa). Either way the run ends
// with the collapse as its reason (the time step, its time, the node that
// moved farthest and its displacement) and status 0, not with an error
// return of the node rotation update or of the event list, and the steps
// it stored are finite.
//
// Hand estimate of the collapse: the sway mechanism of the portal (a beam
// much stiffer than the legs) has hinges at the foot and the head of both
// legs, so by the mechanism method the wave's overturning moment about the
// sea bed at collapse is 4 Mp, Mp = fy (D^3 - (D - 2t)^3) / 6, and the legs'
// heads sway by about Mp h^2 / (6 E I) before the mechanism forms (a leg
// fixed at both ends). A load rising from zero amplifies the response of
// the frame by at most 2, so the frame cannot fall before the wave's
// overturning moment (Morison, the quarter-sine rise of the deck's time
// history included) has reached 4 Mp / 2; at its fall the heads have swayed
// past the elastic limit (the largest sway of the stored steps: the frame
// may be swinging back through its upright position when the run ends).
TEST_F(DynamicRuns, APortalCollapsingInAWaveEndsAtItsLastStepInEquilibrium) {
  struct Case {
    const char* yield;
    const char* head;
    const char* cause;
  };
  const Case cases[] = {
      {"3.0E+07", " *** COLLAPSE ***", ": the structure runs away, farther at each of its last"},
      {"1.0E+07", " *** COLLAPSE ***", "reaches no equilibrium even with its time step cut 10 times"},
  };
  const DeckRecords d = read_deck(deck("wave_portal_structure") + ".fem");
  const DeckRecords c = read_deck(deck("wave_portal_control") + ".fem");
  const auto& leg = d.at("PIPE")[0];
  const Pipe p = pipe(leg[1], leg[2]);
  const double e_mod = d.at("MISOIEP")[0][1];
  const auto& wave = d.at("WAVEDATA")[0];
  const double h_wave = wave[2], period = wave[3], depth = wave[7];
  const double dt = c.at("DYNAMIC")[0][1];
  const double rise = c.at("TIMEHIST")[0][5];
  const double leg_height = d.at("NODE")[6][3] - d.at("NODE")[0][3];
  const double peak = morison_peak_overturning(h_wave, period, depth, leg[1],
                                               d.at("HYDROPAR")[0][0], d.at("HYDROPAR")[0][1],
                                               {d.at("NODE")[0][1], d.at("NODE")[7][1]});
  for (const Case& k : cases) {
    SCOPED_TRACE(k.yield);
    const zanto::ProgramRun r = run_deck(
        deck("wave_portal_control"),
        structure_with("wave_portal_structure", "MISOIEP",
                       std::string("MISOIEP  1    2.1E+11  0.3  ") + k.yield + "  7850.0",
                       "weak_structure"));
    EXPECT_EQ(r.status, 0) << r.terminal;
    EXPECT_EQ(r.print_file.find("ERROR RETURN FROM UpdateTrot"), std::string::npos);
    EXPECT_EQ(r.print_file.find("*** ERROR FROM THE"), std::string::npos);
    EXPECT_EQ(r.terminal.find(" *** NO EQUILIBRIUM ***"), std::string::npos) << r.terminal;
    EXPECT_NE(r.terminal.find(k.head), std::string::npos) << r.terminal;
    EXPECT_NE(r.terminal.find(k.cause), std::string::npos) << r.terminal;
    EXPECT_NE(r.terminal.find("   the structure no longer carries its load; node"),
              std::string::npos);
    const std::size_t at = r.terminal.find(" Run ended: the structure collapses in time step");
    ASSERT_NE(at, std::string::npos) << r.terminal;
    EXPECT_NE(r.terminal.find(", node", at), std::string::npos);
    EXPECT_NE(r.terminal.find(" displaced", at), std::string::npos);
    const std::string ended = "; last step";
    const std::size_t last_at = r.terminal.find(ended, at);
    ASSERT_NE(last_at, std::string::npos);
    const int last = std::stoi(r.terminal.substr(last_at + ended.size(), 6));

    // Every step up to the last one in equilibrium is stored, and finite.
    const ResultsFile f(dir_ / "run.raf");
    const Register reg(f);
    const StoredRows rows = stored_rows(f, reg);
    // The last step is named as the step table names it: the time step of
    // the last stored row.
    ASSERT_GT(rows.rows, 0);
    ASSERT_EQ(rows.word(rows.rows, 3), last);
    const std::vector<float> u = f.reals(reg.slot("U", rows.rows));
    ASSERT_FALSE(u.empty());
    for (const float v : u) ASSERT_TRUE(std::isfinite(v));
    const int head = internal_node(f, reg, 7);
    ASSERT_GT(head, 0);
    double sway = 0.0;
    for (int row = 1; row <= rows.rows; ++row) {
      const std::vector<float> ur = f.reals(reg.slot("U", row));
      sway = std::max(sway, std::abs(double(ur[static_cast<std::size_t>(6 * (head - 1))])));
    }

    const double mp = std::stod(k.yield) * p.plastic_modulus;
    const double t_end = (last + 1) * dt;
    const double rising = t_end < rise ? std::sin(std::numbers::pi / 2.0 * t_end / rise) : 1.0;
    EXPECT_GE(rising * peak, 4.0 * mp / 2.0) << "wave " << rising * peak << ", 4 Mp " << 4.0 * mp;
    const double elastic_sway = mp * leg_height * leg_height / (6.0 * e_mod * p.inertia);
    EXPECT_GT(sway, elastic_sway) << "elastic limit " << elastic_sway;
    std::filesystem::remove_all(dir_ / "run.raf");
  }
}


// The first peak of an elastic-perfectly-plastic oscillator (stiffness k,
// mass m, yield force ry) after a rectangular pulse f0 of duration td that
// ends before it yields, by the energy balance of the elasto-plastic system
// (Biggs, Introduction to Structural Dynamics, 1964, ch. 2): the energy
// k u^2 / 2 + m v^2 / 2 of the elastic response at td is spent on the
// elastic limit x_y = ry / k and then plastically,
// x_m = x_y + (E - k x_y^2 / 2) / ry. After the peak it vibrates
// elastically about x_m - x_y: its rebound is x_m - 2 x_y.
struct PlasticPeak {
  double peak, rebound, yield;
};
PlasticPeak plastic_peak(double k, double m, double ry, double f0, double td) {
  const double omega = std::sqrt(k / m);
  const double u = f0 / k * (1.0 - std::cos(omega * td));
  const double v = f0 / k * omega * std::sin(omega * td);
  const double xy = ry / k;
  const double energy = k * u * u / 2.0 + m * v * v / 2.0;
  const double xm = xy + (energy - k * xy * xy / 2.0) / ry;
  return {xm, xm - 2.0 * xy, xy};
}

// A plastic hinge and a plastic spring under a rectangular pulse above
// their capacity unload elastically when the motion turns back, as in a
// static run: the mass vibrates elastically about its permanent set, and
// its first peak and rebound are those of the elastic-perfectly-plastic
// oscillator. (A hinge that stayed at its plastic moment while the motion
// reversed let the tip run away the other way.) The tube cantilever is
// massless with a tip mass, its base reaching its plastic moment at
// Mp / L (one-surface plasticity); the spring is an elastic-perfectly-
// plastic curve to ground under a mass.
TEST_F(DynamicRuns, HingesAndSpringsUnloadElasticallyWhenTheMotionTurns) {
  struct Case {
    const char* name;
    const char* control;
    const char* structure;
    int node, dof;
    const char* extra;  // control records in place of the deck's (or added)
  };
  // (The predictor-corrector with two iterations a step cuts five time
  // steps while the hinge forms: each is a whole time step of its length.)
  const Case cases[] = {
      {"hinge at the base of a cantilever", "hinge_pulse_control", "hinge_cantilever_structure", 3,
       3, ""},
      {"plastic spring to ground", "plastic_spring_control", "plastic_spring_structure", 1, 1, ""},
      {"hinge, predictor-corrector", "hinge_pulse_control", "hinge_cantilever_structure", 3, 3,
       "PCOR_ON\nCITER   0.0 -2.0 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DeckRecords s = read_deck(deck(c.structure) + ".fem");
    const DeckRecords ctl = read_deck(deck(c.control) + ".fem");
    const auto& history = ctl.at("TIMEHIST")[0];
    const double dt = ctl.at("DYNAMIC")[0][1];
    const double f0 = history[5] * std::abs(s.at("NODELOAD")[0][1 + c.dof]);
    // The pulse rises and falls over one time step: the ideal pulse of the
    // same impulse lasts from its half rise to its half fall.
    const double td = history[8] - history[4];
    const double m = s.at("NODEMASS")[0][1];
    double k = 0.0, ry = 0.0;
    if (s.count("ELPLCURV") != 0) {
      const auto& curve = s.at("ELPLCURV")[0];
      ry = curve[1];
      k = curve[1] / curve[2];
    } else {
      const auto& nodes = s.at("NODE");
      const double length = std::abs(nodes.back()[1] - nodes.front()[1]);
      const auto& mat = s.at("MISOIEP")[0];
      const Pipe p = pipe(s.at("PIPE")[0][1], s.at("PIPE")[0][2]);
      const double g = mat[1] / (2.0 * (1.0 + mat[2]));
      k = 1.0 / (std::pow(length, 3) / (3.0 * mat[1] * p.inertia) + length / (g * p.shear_area));
      ry = mat[3] * p.plastic_modulus / length;
    }
    const PlasticPeak want = plastic_peak(k, m, ry, f0, td);
    ASSERT_LT(f0 / k * (1.0 - std::cos(std::sqrt(k / m) * td)), want.yield);

    const std::string control = *c.extra != 0 ? control_with(c.control, c.extra) : deck(c.control);
    const zanto::ProgramRun r = run_deck(control, deck(c.structure));
    ASSERT_EQ(r.status, 0) << r.terminal;
    // (The predictor-corrector scales its last step to the end of the
    // history.)
    EXPECT_TRUE(r.terminal.find(" Run ended: the load history is exhausted") != std::string::npos ||
                r.terminal.find(" Run ended: the largest load level of the load history") !=
                    std::string::npos)
        << r.terminal;
    // The displacement along the load at every stored step.
    std::vector<double> w;
    {
      const ResultsFile f(dir_ / "run.raf");
      const Register reg(f);
      const StoredRows rows = stored_rows(f, reg);
      const int n = internal_node(f, reg, c.node);
      ASSERT_GT(n, 0);
      for (int row = 1; row <= rows.rows; ++row) {
        const std::vector<float> u = f.reals(reg.slot("U", row));
        ASSERT_GE(u.size(), static_cast<std::size_t>(6 * n));
        w.push_back(std::abs(u[static_cast<std::size_t>(6 * (n - 1) + c.dof - 1)]) *
                    (u[static_cast<std::size_t>(6 * (n - 1) + c.dof - 1)] *
                             s.at("NODELOAD")[0][1 + c.dof] >=
                         0.0
                     ? 1.0
                     : -1.0));
      }
    }
    const double period = 2.0 * std::numbers::pi * std::sqrt(m / k);
    ASSERT_GT(static_cast<double>(w.size()) * dt, 1.25 * period);
    const auto first = std::max_element(w.begin(), w.begin() + std::ptrdiff_t(0.6 * period / dt));
    const auto after = std::min_element(first, first + std::ptrdiff_t(0.6 * period / dt));
    EXPECT_NEAR(*first, want.peak, 0.01 * want.peak);
    // The swing after the peak is elastic: 2 x_y from peak to rebound.
    EXPECT_NEAR(*after, want.rebound, 0.01 * 2.0 * want.yield);
    std::filesystem::remove_all(dir_ / "run.raf");
  }
}


// A cut time step is followed by the rest of it, so that the steps come
// back to the time grid, and the run stores and prints a step by the end it
// is taken to. The tube cantilever whose tip is moved by a sine history
// into its plastic range, with one iteration a step: the time step from
// 0.33 s, in which the base hinge forms, reaches no equilibrium and is cut
// (twice, to a quarter); the step after it is planned afresh from 0.3325 s
// up to the grid's 0.34 s and cut in turn, and the steps end on the grid
// of 0.01 s again. The cut steps end between two storage times and are
// not stored or printed, the rests end on one and are; so the steps
// printed and stored after the first are those of the grid, each once.
// (The first step, from the structure at rest, needs a second iteration
// too: it is cut to 0.005 s, and as the run's first step it is stored.)
TEST_F(DynamicRuns, CutTimeStepIsFollowedByItsRestOnTheTimeGrid) {
  const zanto::ProgramRun r = run_deck(deck("cyclic_tip_control"), deck("cyclic_tip_structure"));
  ASSERT_EQ(r.status, 0) << r.terminal;
  EXPECT_NE(r.terminal.find(" at time  3.3000E-01 is not in equilibrium after"),
            std::string::npos)
      << r.terminal;
  std::vector<double> printed;
  const std::string key = "Time                                   =";
  for (std::size_t at = r.print_file.find(key); at != std::string::npos;
       at = r.print_file.find(key, at + key.size()))
    printed.push_back(std::stod(r.print_file.substr(at + key.size(), 12)));
  ASSERT_EQ(printed.size(), 51u);
  EXPECT_NEAR(printed[0], 0.005, 1e-6);
  for (std::size_t k = 1; k < printed.size(); ++k)
    EXPECT_NEAR(printed[k], 0.01 * static_cast<double>(k), 1e-6) << "step " << k + 1;
  const ResultsFile f(dir_ / "run.raf");
  ASSERT_TRUE(f.readable());
  const Register reg(f);
  ASSERT_TRUE(reg.readable());
  EXPECT_EQ(stored_rows(f, reg).rows, 51);
}

// The same cantilever cycled statically: its tip taken down to about twice
// its yield deflection, up as far the other way and down again. The base
// hinge carries Mp on both sides and unloads elastically at each turn; the
// loop of the tip force against the tip deflection over the cycle from the
// first turn to the next closes, and its area is the energy the hinge
// dissipates, Mp times its plastic rotation 4 (a - u_y) / L, by hand from
// the deck (a the amplitude, u_y = Mp / (L k)).
TEST_F(DynamicRuns, AStaticCycleOfTheBaseHingeClosesItsLoopAndDissipatesMpThetaP) {
  const DeckRecords s = read_deck(deck("cyclic_tip_structure") + ".fem");
  const auto& nodes = s.at("NODE");
  const double length = std::abs(nodes.back()[1] - nodes.front()[1]);
  const auto& mat = s.at("MISOIEP")[0];
  const Pipe p = pipe(s.at("PIPE")[0][1], s.at("PIPE")[0][2]);
  const double g = mat[1] / (2.0 * (1.0 + mat[2]));
  const double k =
      1.0 / (std::pow(length, 3) / (3.0 * mat[1] * p.inertia) + length / (g * p.shear_area));
  const double mp = mat[3] * p.plastic_modulus;
  const double a = std::abs(s.at("NODEDISP")[0][3]);
  const double uy = mp / length / k;
  const double dissipated = mp * 4.0 * (a - uy) / length;

  const zanto::ProgramRun r = run_deck(deck("static_cycle_control"), deck("cyclic_tip_structure"));
  ASSERT_EQ(r.status, 0) << r.terminal;
  const ResultsFile f(dir_ / "run.raf");
  const Register reg(f);
  const StoredRows rows = stored_rows(f, reg);
  const int tip = internal_node(f, reg, 3);
  const int base = internal_node(f, reg, 1);
  ASSERT_GT(tip, 0);
  ASSERT_GT(base, 0);
  struct Point {
    double time, w, force;
  };
  std::vector<Point> pts;
  for (int row = 1; row <= rows.rows; ++row) {
    const std::vector<float> u = f.reals(reg.slot("U", row));
    const std::vector<float> reac = f.reals(reg.slot("REAC", row));
    ASSERT_GE(u.size(), static_cast<std::size_t>(6 * tip));
    ASSERT_GE(reac.size(), static_cast<std::size_t>(6 * base));
    pts.push_back({rows.value(row, 1), -u[static_cast<std::size_t>(6 * (tip - 1) + 2)],
                   reac[static_cast<std::size_t>(6 * (base - 1) + 2)]});
  }
  double area = 0.0, top = 0.0, bottom = 0.0;
  const Point* first = nullptr;
  const Point* last = nullptr;
  for (std::size_t i = 1; i < pts.size(); ++i) {
    top = std::max(top, pts[i].force);
    bottom = std::min(bottom, pts[i].force);
    if (pts[i - 1].time < 1.0 - 1e-6 || pts[i].time > 5.0 + 1e-6) continue;
    if (first == nullptr) first = &pts[i - 1];
    last = &pts[i];
    area += 0.5 * (pts[i - 1].force + pts[i].force) * (pts[i].w - pts[i - 1].w);
  }
  ASSERT_NE(first, nullptr);
  ASSERT_NEAR(first->time, 1.0, 1e-6);
  ASSERT_NEAR(last->time, 5.0, 1e-6);
  EXPECT_NEAR(first->w, a, 1e-3 * a);
  // The plateaus are Mp / L both ways; the loop ends where it began.
  EXPECT_NEAR(top, mp / length, 0.005 * mp / length);
  EXPECT_NEAR(bottom, -mp / length, 0.005 * mp / length);
  EXPECT_NEAR(last->w, first->w, 1e-3 * a);
  EXPECT_NEAR(last->force, first->force, 1e-3 * mp / length);
  EXPECT_NEAR(area, dissipated, 0.01 * dissipated);
}

// A dynamic run restarted while its structure runs away finds the collapse
// at the same time step as the run itself: the restart carries the count
// of the time steps in a row in which the farthest node has moved farther.
// (Without it the count began again at the restart, and the weak portal
// falling in the wave was found collapsed three steps later.)
TEST_F(DynamicRuns, ARestartWhileTheStructureRunsAwayFindsTheCollapseAtTheSameStep) {
  const std::string structure =
      structure_with("wave_portal_structure", "MISOIEP", "MISOIEP  1    2.1E+11  0.3  3.0E+07  7850.0",
                     "weak_structure");
  const std::string control = control_with("wave_portal_control", "CSAVE   1  1");
  const zanto::ProgramRun straight = run_deck(control, structure);
  ASSERT_EQ(straight.status, 0) << straight.terminal;
  const std::string key = " Run ended: the structure collapses in time step";
  const std::size_t at = straight.terminal.find(key);
  ASSERT_NE(at, std::string::npos) << straight.terminal;
  ASSERT_NE(straight.terminal.find(": the structure runs away"), std::string::npos);
  const int step = std::stoi(straight.terminal.substr(at + key.size(), 6));
  // Restarted two time steps before the collapse, inside the run-away count.
  const double dt = read_deck(deck("wave_portal_control") + ".fem").at("DYNAMIC")[0][1];
  {
    std::ifstream in(control + ".fem");
    std::ofstream out(dir_ / "continued.fem");
    out << in.rdbuf() << "CRESTART " << edit_time(dt * (step - 2)) << "\n";
  }
  const zanto::ProgramRun continued = run_deck((dir_ / "continued").string(), structure);
  ASSERT_EQ(continued.status, 0) << continued.terminal;
  ASSERT_NE(continued.print_file.find("Analysis restart"), std::string::npos);
  const std::size_t again = continued.terminal.find(key);
  ASSERT_NE(again, std::string::npos) << continued.terminal;
  EXPECT_EQ(std::stoi(continued.terminal.substr(again + key.size(), 6)), step)
      << continued.terminal;
}

}  // namespace
