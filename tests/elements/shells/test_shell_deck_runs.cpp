// A cantilever strip of four-node shells (model code 1) run end to end by
// the built program on the deck of tests/fixtures/shells, with the file of
// expected results: tip deflection against P L^3/3EI at every stored step,
// and the element results the final update stores for the shells; and a
// membrane plate in tension against the bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "elements/shells/corotated_test_support.h"
#include "support/program_run.h"
#include "support/results_file_reader.h"
#include "support/test_paths.h"

namespace {

using namespace zanto::results_reader;
using i32 = std::int32_t;

class ShellDeckRuns : public zanto::ProgramRunTest {
 protected:
  static std::string deck(const std::string& name) {
    return std::string(ZANTO_FIXTURES) + "/shells/" + name;
  }
  zanto::ProgramRun run_deck(const std::string& name) {
    return run("4", deck(name) + "_control\n" + deck(name) + "_structure\n\nrun\n");
  }
  zanto::ProgramRun run_pair(const std::string& control, const std::string& structure) {
    return run("4", deck(control) + "_control\n" + deck(structure) + "_structure\n\nrun\n");
  }
};

// The iteration tables of a print file: per step, the load norms (the
// unbalance of the updated state) of its rows, iteration 0 (the step's
// first solution) on.
std::vector<std::vector<double>> iteration_load_norms(const std::string& print) {
  std::vector<std::vector<double>> steps;
  std::istringstream in(print);
  std::string line;
  bool table = false;
  while (std::getline(in, line)) {
    if (line.find("ITER.  LOAD LEVEL  CUR.STIFN.   LOAD NORM") != std::string::npos) {
      table = true;
      steps.emplace_back();
      continue;
    }
    if (!table) continue;
    std::istringstream row(line);
    int iter = -1;
    double level = 0.0, stiffness = 0.0, load_norm = 0.0, displ_norm = 0.0;
    if (!(row >> iter >> level >> stiffness >> load_norm >> displ_norm)) {
      table = false;
      continue;
    }
    steps.back().push_back(load_norm);
  }
  return steps;
}

// Below this load norm the unbalance is the rounding of the internal
// forces, and an iteration need not bring it down further.
constexpr double kUnbalanceFloor = 1e-8;

// A run of ten steps to its largest load level, each step in at most four
// iterations, the unbalance falling at least tenfold per iteration down to
// the floor of the arithmetic.
void expect_ten_tight_steps(const zanto::ProgramRun& r) {
  EXPECT_EQ(r.status, 0) << r.terminal;
  EXPECT_EQ(r.print_file.find("NO EQUILIBRIUM"), std::string::npos);
  EXPECT_NE(r.print_file.find("Run ended: the largest load level of the load history is reached"),
            std::string::npos)
      << r.print_file;
  const auto steps = iteration_load_norms(r.print_file);
  ASSERT_EQ(steps.size(), 10u);
  for (const auto& norms : steps) {
    ASSERT_GE(norms.size(), 2u);
    EXPECT_LE(norms.size() - 1, 4u);
    for (std::size_t i = 1; i < norms.size(); ++i)
      if (norms[i - 1] > kUnbalanceFloor) {
        EXPECT_LT(norms[i], 0.1 * norms[i - 1]) << i;
      }
  }
}

TEST_F(ShellDeckRuns, PlateStripFollowsBeamTheory) {
  const DeckRecords d = read_deck(deck("plate_strip_structure.fem"));
  const auto x = read_expectations(deck("plate_strip.expect"));
  ASSERT_EQ(x.at("check"), "plate_strip");
  // The strip's length and width from its nodes, E and nu from the
  // material, the thickness and the total tip load from the deck.
  double length = 0.0, width = 0.0;
  for (const auto& n : d.at("NODE")) {
    length = std::max(length, n[1]);
    width = std::max(width, n[2]);
  }
  const auto& mat = d.at("MISOIEP")[0];
  const double e = mat[1];
  ASSERT_EQ(mat[2], 0.0);
  const double t = d.at("PLTHICK")[0][1];
  double load = 0.0;
  for (const auto& l : d.at("NODELOAD")) load -= l[4];
  const double ei = e * width * t * t * t / 12.0;
  const double per_level = load * length * length * length / (3.0 * ei);

  const zanto::ProgramRun r = run_deck("plate_strip");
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
  }
  EXPECT_NEAR(rows.value(rows.rows, 1), 1.0, 1e-4);

  // The final update stored the result list of every shell in its result
  // columns (one value per element node): column 2, the bottom-surface
  // equivalent strain, of the root element at the last step. Its points lie
  // within the element, so the moment there lies between those at the
  // element's ends.
  const std::vector<float> telres = f.reals(reg.slot("TELRES", rows.rows));
  const std::vector<i32> mpmnpc = f.ints(reg.slot("MPMNPC", 0));
  ASSERT_FALSE(telres.empty());
  ASSERT_FALSE(mpmnpc.empty());
  const std::size_t nwmnpc = static_cast<std::size_t>(4 * d.at("QUADSHEL").size());
  const double h = length / static_cast<double>(d.at("QUADSHEL").size());
  const double c = std::sqrt(0.6600000262260437) * (t / 2.0) / ei;
  const double most = c * load * length, least = c * load * (length - h);
  for (int i = 0; i < 4; ++i) {
    const double strain = std::fabs(telres[nwmnpc + static_cast<std::size_t>(mpmnpc[0] - 1 + i)]);
    EXPECT_GE(strain, least * (1.0 - tolerance)) << i;
    EXPECT_LE(strain, most * (1.0 + tolerance)) << i;
  }
}

// A stiff steel strip (the membrane 1e10 times stiffer than the bending) of
// quadrilaterals and of triangles under a tip load of 1 N, iterated to
// tolerances of 1e-5 and 1e-8: every step in equilibrium within four
// iterations, the load norm falling at least tenfold in each iteration
// down to 1e-8, the run to its last load level with exit status 0, and
// the tip deflection P L^3 / 3EI at every stored step (ten elements, 0.5 %).
TEST_F(ShellDeckRuns, StiffStripIteratesToTightTolerances) {
  for (const char* structure : {"stiff_strip_quads", "stiff_strip_triangles"})
    for (const char* control : {"stiff_strip_tol5", "stiff_strip_tol8"}) {
      SCOPED_TRACE(std::string(structure) + " with " + control);
      const DeckRecords d = read_deck(deck(std::string(structure) + "_structure.fem"));
      double length = 0.0, width = 0.0, load = 0.0;
      for (const auto& n : d.at("NODE")) {
        length = std::max(length, n[1]);
        width = std::max(width, n[2]);
      }
      for (const auto& l : d.at("NODELOAD")) load -= l[4];
      const double e = d.at("MISOIEP")[0][1], t = d.at("PLTHICK")[0][1];
      const double per_level = load * length * length * length / (3.0 * e * width * t * t * t / 12.0);

      const zanto::ProgramRun r = run_pair(control, structure);
      expect_ten_tight_steps(r);

      const ResultsFile f(dir_ / "run.raf");
      ASSERT_TRUE(f.readable());
      const Register reg(f);
      ASSERT_TRUE(reg.readable());
      const StoredRows rows = stored_rows(f, reg);
      ASSERT_EQ(rows.rows, 10);
      const int tip = internal_node(f, reg, 21);
      ASSERT_GT(tip, 0);
      for (int row = 1; row <= rows.rows; ++row) {
        const double level = rows.value(row, 1);
        const std::vector<float> u = f.reals(reg.slot("U", row));
        ASSERT_GE(u.size(), static_cast<std::size_t>(6 * tip));
        const double w = -u[static_cast<std::size_t>(6 * (tip - 1) + 2)];
        EXPECT_NEAR(w / (level * per_level), 1.0, 5e-3) << "row " << row;
      }
      EXPECT_NEAR(rows.value(rows.rows, 1), 1.0, 1e-6);
    }
}

// The same strip of quadrilaterals under 21 kN, P L^2 / EI = 3, in twenty
// steps: the tip displacements along and across the strip against the
// elastica solved by shooting, at every stored step (0.2 % of the length).
TEST_F(ShellDeckRuns, StiffStripUnderALargeLoadFollowsTheElastica) {
  const DeckRecords d = read_deck(deck("stiff_strip_large_structure.fem"));
  double length = 0.0, width = 0.0, load = 0.0;
  for (const auto& n : d.at("NODE")) {
    length = std::max(length, n[1]);
    width = std::max(width, n[2]);
  }
  for (const auto& l : d.at("NODELOAD")) load -= l[4];
  const double e = d.at("MISOIEP")[0][1], t = d.at("PLTHICK")[0][1];
  const double ei = e * width * t * t * t / 12.0;
  EXPECT_NEAR(load * length * length / ei, 3.0, 1e-12);

  const zanto::ProgramRun r = run_deck("stiff_strip_large");
  EXPECT_EQ(r.status, 0) << r.terminal;
  EXPECT_EQ(r.print_file.find("NO EQUILIBRIUM"), std::string::npos);
  const ResultsFile f(dir_ / "run.raf");
  ASSERT_TRUE(f.readable());
  const Register reg(f);
  ASSERT_TRUE(reg.readable());
  const StoredRows rows = stored_rows(f, reg);
  ASSERT_EQ(rows.rows, 20);
  const int tip = internal_node(f, reg, 21);
  ASSERT_GT(tip, 0);
  for (int row = 1; row <= rows.rows; ++row) {
    const double level = rows.value(row, 1);
    const std::vector<float> u = f.reals(reg.slot("U", row));
    ASSERT_GE(u.size(), static_cast<std::size_t>(6 * tip));
    const auto want = zanto::corotated_elastica_tip(level * load / ei, length);
    EXPECT_NEAR(u[static_cast<std::size_t>(6 * (tip - 1))], want[0], 2e-3 * length) << row;
    EXPECT_NEAR(-u[static_cast<std::size_t>(6 * (tip - 1) + 2)], want[1], 2e-3 * length) << row;
  }
  EXPECT_NEAR(rows.value(rows.rows, 1), 1.0, 1e-6);
}

// The stiffness parameter of the last step of a print file.
double last_stiffness(const std::string& print) {
  const std::string key = "Current stiffness parameter            =";
  const std::size_t at = print.rfind(key);
  if (at == std::string::npos) return -1.0;
  return std::stod(print.substr(at + key.size(), 16));
}

// Plastic capacity of a steel strip b x t of fy, whatever the steps before
// it: pulled, it stays elastic up to the squash load fy b t; bent by an end
// moment, up to the plastic moment fy b t^2 / 4 (a section of pure membrane
// or pure bending stress carries its full resultant). Each run goes in steps
// of the given increment to 0.99 of the capacity, where the strip is still
// elastic (the tip displacement P L / EA, or the tip rotation M L / EI of
// the circle the strip bends into), and to 1.01, where it has yielded. A
// run that reaches yield in its first steps sees the same capacity as one
// that takes many.
TEST_F(ShellDeckRuns, StripYieldsAtItsPlasticCapacityWhateverTheSteps) {
  struct Case {
    const char* structure;
    bool bending;
    double increments[2];
  } const cases[] = {{"tension_strip", false, {1.0, 6.0}}, {"moment_strip", true, {5.0, 35.0}}};
  for (const Case& c : cases) {
    const DeckRecords d = read_deck(deck(std::string(c.structure) + "_structure.fem"));
    double length = 0.0, width = 0.0, unit = 0.0;
    for (const auto& n : d.at("NODE")) {
      length = std::max(length, n[1]);
      width = std::max(width, n[2]);
    }
    for (const auto& l : d.at("NODELOAD")) unit += c.bending ? l[6] : l[2];
    const double e = d.at("MISOIEP")[0][1], fy = d.at("MISOIEP")[0][3];
    const double t = d.at("PLTHICK")[0][1];
    const double capacity = c.bending ? fy * width * t * t / 4.0 : fy * width * t;
    const double stiffness = c.bending ? e * width * t * t * t / 12.0 : e * width * t;
    const double level = capacity / unit;
    for (const double increment : c.increments)
      for (const double share : {0.99, 1.01}) {
        SCOPED_TRACE(std::string(c.structure) + ", increment " + std::to_string(increment) +
                     ", " + std::to_string(share) + " of the capacity");
        std::ostringstream control;
        control << "HEAD    Strip to its capacity\n        plastic\n        test\n"
                << "CZANTO  1 200 0.5 0.02\n        1  " << increment << " " << share * level
                << " 200 0.01\n"
                << "CITER   0.0 -2.0 10 1 1.0E-4\nCCOMB   1  1\nCSAVE   0  1\n"
                << "CPRINT  1 2 1\nCMAXSTEP 300\n";
        std::ofstream(dir_ / "strip_control.fem") << control.str();
        const zanto::ProgramRun r =
            run("4", "strip_control\n" + deck(std::string(c.structure) + "_structure") +
                         "\n\nrun\n");
        EXPECT_EQ(r.status, 0) << r.terminal;
        EXPECT_NE(r.print_file.find("Run ended: the largest load level of the load history is "
                                    "reached"),
                  std::string::npos)
            << r.print_file;
        const double k = last_stiffness(r.print_file);
        const ResultsFile f(dir_ / "run.raf");
        ASSERT_TRUE(f.readable());
        const Register reg(f);
        ASSERT_TRUE(reg.readable());
        const StoredRows rows = stored_rows(f, reg);
        ASSERT_GE(rows.rows, 1);
        const double reached = rows.value(rows.rows, 1);
        EXPECT_NEAR(reached, share * level, 1e-4 * level);
        const int tip = internal_node(f, reg, 21);
        ASSERT_GT(tip, 0);
        const std::vector<float> u = f.reals(reg.slot("U", rows.rows));
        ASSERT_GE(u.size(), static_cast<std::size_t>(6 * tip));
        const double got = std::fabs(u[static_cast<std::size_t>(6 * (tip - 1) + (c.bending ? 4 : 0))]);
        const double elastic = reached * unit * length / stiffness;
        if (share < 1.0) {
          EXPECT_GT(k, 0.9);
          EXPECT_NEAR(got / elastic, 1.0, 5e-3);
        } else {
          // Yielded: the tip has gone far past the elastic answer. The
          // stiffness of the last step tells it only in tension: the bent
          // strip's last step, which ends the history at 1.01 exactly, adds
          // a hundredth of a percent to the moment, less than the band of
          // about 0.05 % above the yield moment that the section material
          // takes as elastic (a yield residual up to 0.001), so that step
          // may come out elastic.
          EXPECT_GT(got / elastic, 2.0);
          if (!c.bending) {
            EXPECT_LT(k, 0.1);
          }
        }
      }
  }
}

// A simply supported square plate under pressure on a distorted mesh of
// four-node shells, iterated to 1e-5 and 1e-8: every step in equilibrium
// within four iterations, the load norm falling tenfold in each down to
// 1e-8, exit
// status 0 at the last load level; the centre deflection (0.02 of the
// thickness at the last level, so the plate still bends as a linear plate)
// against the Navier series w = 16 q a^4 / (pi^6 D) sum over odd m, n of
// sin(m pi/2) sin(n pi/2) / (m n (m^2 + n^2)^2), summed in the test (the
// twelve elements a side are within 1 % of it).
TEST_F(ShellDeckRuns, DistortedPlateUnderPressureFollowsTheNavierSeries) {
  const DeckRecords d = read_deck(deck("distorted_plate_structure.fem"));
  double side = 0.0;
  int centre_node = 0;
  for (const auto& n : d.at("NODE")) side = std::max(side, n[1]);
  for (const auto& n : d.at("NODE"))
    if (std::fabs(n[1] - 0.5 * side) < 1e-9 && std::fabs(n[2] - 0.5 * side) < 1e-9)
      centre_node = static_cast<int>(n[0]);
  ASSERT_GT(centre_node, 0);
  const auto& mat = d.at("MISOIEP")[0];
  const double e = mat[1], nu = mat[2];
  const double t = d.at("PLTHICK")[0][1];
  const double q = std::fabs(d.at("SHELPRES")[0][2]);
  const double plate_d = e * t * t * t / (12.0 * (1.0 - nu * nu));
  const double pi = std::acos(-1.0);
  double series = 0.0;
  for (int m = 1; m < 400; m += 2)
    for (int n = 1; n < 400; n += 2) {
      const double sign = ((m + n) / 2) % 2 == 1 ? 1.0 : -1.0;  // sin(m pi/2) sin(n pi/2)
      series += sign / (m * n * std::pow(m * m + n * n, 2.0));
    }
  const double per_level = 16.0 * q * std::pow(side, 4) / (std::pow(pi, 6) * plate_d) * series;
  EXPECT_NEAR(per_level * plate_d / (q * std::pow(side, 4)), 0.00406, 1e-5);  // plate tables

  for (const char* control : {"distorted_plate_tol5", "distorted_plate_tol8"}) {
    SCOPED_TRACE(control);
    const zanto::ProgramRun r = run_pair(control, "distorted_plate");
    expect_ten_tight_steps(r);
    const ResultsFile f(dir_ / "run.raf");
    ASSERT_TRUE(f.readable());
    const Register reg(f);
    ASSERT_TRUE(reg.readable());
    const StoredRows rows = stored_rows(f, reg);
    ASSERT_EQ(rows.rows, 10);
    const int centre = internal_node(f, reg, centre_node);
    ASSERT_GT(centre, 0);
    for (int row = 1; row <= rows.rows; ++row) {
      const double level = rows.value(row, 1);
      const std::vector<float> u = f.reals(reg.slot("U", row));
      ASSERT_GE(u.size(), static_cast<std::size_t>(6 * centre));
      const double w = std::fabs(u[static_cast<std::size_t>(6 * (centre - 1) + 2)]);
      EXPECT_NEAR(w / (level * per_level), 1.0, 0.015) << "row " << row;
    }
  }
}

// A square membrane plate (type 9) in uniaxial tension, in the XY plane and
// turned into the XZ plane, against the closed forms of a bar: elongation
// P L/(E b t), lateral contraction nu P/(E t), stress P/(b t) as the stored
// utilisation, the same for both. Iterated to equilibrium, the linear
// plate is in equilibrium after the first solution of every step: its
// forces reach the unbalance whole (turned to the nodes by the plate's own
// axes; were they gathered as a beam's, each iteration would take up only
// half the unbalance that remains, and no step would converge).
TEST_F(ShellDeckRuns, MembranePlateInTensionMatchesTheBar) {
  const auto x = read_expectations(deck("membrane_tension.expect"));
  ASSERT_EQ(x.at("check"), "membrane_tension");
  const double tolerance = std::stod(x.at("tolerance"));
  struct Case {
    const char* name;  // the structure deck
    const char* control;
    int across;  // the global dof across the plate, in its plane
  };
  const Case cases[] = {{"membrane_tension", "membrane_tension", 2},
                        {"membrane_tension_xz", "membrane_tension_xz", 3},
                        {"membrane_tension", "membrane_tension_iterated", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    const DeckRecords d = read_deck(deck(std::string(c.name) + "_structure.fem"));
    // Side length 1 (from the nodes), E, nu and fy of the material, the
    // thickness and the total load of the deck.
    const auto& mat = d.at("MISOIEP")[0];
    const double e = mat[1], nu = mat[2], fy = mat[3];
    const double t = d.at("PLTHICK")[0][1];
    double load = 0.0;
    for (const auto& l : d.at("NODELOAD")) load += l[2];
    const double length = 1.0, width = 1.0;
    const double elongation = load * length / (e * width * t);
    const double contraction = -nu * load / (e * t);

    const zanto::ProgramRun r = run_pair(c.control, c.name);
    EXPECT_EQ(r.status, std::stoi(x.at("status"))) << r.terminal;
    EXPECT_NE(r.print_file.find(x.at("banner")), std::string::npos) << r.print_file;
    // The iteration rows (ITER, load level, stiffness, load norm, displacement
    // norm): the load norm of each step's first solution at round-off, and
    // the step converged at its first iteration.
    int rows_seen = 0;
    std::istringstream lines(r.print_file);
    for (std::string line; std::getline(lines, line);) {
      std::istringstream in(line);
      int iter = -1;
      double level = 0.0, stiffness = 0.0, load_norm = 0.0, displ_norm = 0.0;
      std::string rest;
      if (line.rfind("         ", 0) != 0 || line.find('E') == std::string::npos ||
          !(in >> iter >> level >> stiffness >> load_norm >> displ_norm) || (in >> rest))
        continue;
      ++rows_seen;
      EXPECT_LE(iter, 1) << line;
      if (iter == 0) {
        EXPECT_LT(load_norm, 1e-10) << line;
      }
    }
    // (The rows were found.)
    if (std::string(c.control).find("iterated") != std::string::npos) {
      EXPECT_GT(rows_seen, 0);
    }
    const ResultsFile f(dir_ / "run.raf");
    ASSERT_TRUE(f.readable());
    const Register reg(f);
    ASSERT_TRUE(reg.readable());
    const StoredRows rows = stored_rows(f, reg);
    ASSERT_GE(rows.rows, 1);
    const int n2 = internal_node(f, reg, 2), n3 = internal_node(f, reg, 3);
    ASSERT_GT(n2, 0);
    ASSERT_GT(n3, 0);
    for (int row = 1; row <= rows.rows; ++row) {
      const double level = rows.value(row, 1);
      const std::vector<float> u = f.reals(reg.slot("U", row));
      ASSERT_GE(u.size(), static_cast<std::size_t>(6 * std::max(n2, n3))) << row;
      auto at = [&](int node, int dof) {
        return static_cast<double>(u[static_cast<std::size_t>(6 * (node - 1) + dof - 1)]);
      };
      EXPECT_NEAR(at(n2, 1) / (level * elongation), 1.0, tolerance) << row;
      EXPECT_NEAR(at(n3, 1) / (level * elongation), 1.0, tolerance) << row;
      EXPECT_NEAR(at(n3, c.across) / (level * contraction), 1.0, tolerance) << row;
    }
    // The stored utilisation of the last step: min(r, 1) - 1 with
    // r = P/(b t fy) at all five points.
    const std::vector<float> relpa = f.reals(reg.slot("RELPA", rows.rows));
    ASSERT_GE(relpa.size(), 12u);
    const double util = load / (width * t * fy);
    for (int p = 0; p < 5; ++p) {
      EXPECT_NEAR(relpa[static_cast<std::size_t>(7 + p)], util - 1.0, 1e-5) << p;
    }
  }
}

// A shell joint whose two braces overlap, one with an eccentricity of its
// own: the eccentricities the joint adds for the overlapping braces are
// kept behind those of the ECCENT records, so the input reads the one
// record and numbers the joint's own after it; the run then stops at the
// joint-shell element, whose influence tables this build lacks, with that
// refusal and a failing exit status (it used to stop in the input with
// "Record(s) missing !" on the ECCENT records).
TEST_F(ShellDeckRuns, OverlappingShellJointReadsItsEccentricitiesAndRefusesTheJoint) {
  const zanto::ProgramRun r = run_deck("shell_joint_overlap");
  EXPECT_NE(r.status, 0) << r.terminal;
  EXPECT_EQ(r.print_file.find("Record(s) missing"), std::string::npos) << r.print_file;
  EXPECT_NE(r.print_file.find("joint influence tables are not available in this build"),
            std::string::npos)
      << r.print_file;
  // The eccentricity table: the record's entry first (external 7, offset
  // 0.1 in z), then one generated entry per overlapping brace.
  const std::size_t table = r.print_file.find("E C C E N T R I C I T Y      D A T A");
  ASSERT_NE(table, std::string::npos) << r.print_file;
  std::istringstream in(r.print_file.substr(table));
  std::string line;
  std::vector<std::vector<double>> rows;
  while (std::getline(in, line) && rows.size() < 3) {
    std::istringstream words(line);
    std::vector<double> v;
    double x = 0.0;
    while (words >> x) v.push_back(x);
    if (v.size() == 5) rows.push_back(v);
  }
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], (std::vector<double>{7, 1, 0.0, 0.0, 0.1}));
  EXPECT_EQ(rows[1][1], 2);
  EXPECT_EQ(rows[2][1], 3);
  EXPECT_LT(rows[1][0], 0);
  EXPECT_LT(rows[2][0], 0);
}

}  // namespace
