// A substructure run end to end: the condensed stiffness that the run
// prints as "AMATRIX" and "AMDSTIFF" records is taken as it stands into a
// second structure file, whose general matrix element must then behave as
// the whole model did. The decks are in tests/fixtures/superelement.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/results_file_reader.h"
#include "support/test_paths.h"

namespace {

using namespace zanto::results_reader;

class SubstructureRuns : public zanto::ProgramRunTest {
 protected:
  static std::string deck(const std::string& name) {
    return std::string(ZANTO_FIXTURES) + "/superelement/" + name;
  }
  // Runs control file `control` on structure file `structure` (paths
  // without their extension) with result prefix `prefix`.
  zanto::ProgramRun run_files(const std::string& control, const std::string& structure,
                              const std::string& prefix) {
    return run("4", control + "\n" + structure + "\n\n" + prefix + "\n", prefix);
  }
  // The vertical displacement of external node `node` at every stored step
  // of the run of prefix `prefix`, with the load level of the step.
  std::vector<std::pair<double, double>> tip_path(const std::string& prefix, int node) {
    std::vector<std::pair<double, double>> path;
    const ResultsFile f(dir_ / (prefix + ".raf"));
    if (!f.readable()) return path;
    const Register reg(f);
    if (!reg.readable()) return path;
    const StoredRows rows = stored_rows(f, reg);
    const int tip = internal_node(f, reg, node);
    if (tip < 1) return path;
    for (int row = 1; row <= rows.rows; ++row) {
      const std::vector<float> u = f.reals(reg.slot("U", row));
      if (u.size() < static_cast<std::size_t>(6 * tip)) return {};
      path.emplace_back(rows.value(row, 1), u[static_cast<std::size_t>(6 * (tip - 1) + 2)]);
    }
    return path;
  }
};

// The records of the super element in a print file: from the "AMATRIX"
// line to the last line of the last "AMDSTIFF" record (the lines that
// follow a record name and are indented).
std::string superelement_records(const std::string& print) {
  std::istringstream in(print);
  std::string line, out;
  bool inside = false;
  while (std::getline(in, line)) {
    if (line.rfind("AMATRIX", 0) == 0 || line.rfind("AMDSTIFF", 0) == 0) {
      inside = true;
    } else if (inside && (line.empty() || line[0] != ' ' ||
                          line.find_first_not_of(' ') == std::string::npos)) {
      break;
    }
    if (inside) out += line + "\n";
  }
  return out;
}

// Two pipe beams 1-2-3 condensed onto nodes 1 and 3: the printed records,
// read back as a general matrix element between 1 and 3 clamped at 1, give
// the tip deflection of the whole model at every step (to the five
// significant digits the records carry), and both give the Timoshenko
// cantilever's P L^3/3EI + P L/(G As), with the shear area As = A/2 of a
// thin-walled tube (Timoshenko & Gere, 1972).
TEST_F(SubstructureRuns, PrintedSuperelementReadsBackAsTheWholeModel) {
  const zanto::ProgramRun sub =
      run_files(deck("substructure_beam_control"), deck("substructure_beam_structure"), "sub");
  ASSERT_EQ(sub.status, 0) << sub.terminal;
  const std::string records = superelement_records(sub.print_file);
  // Nodes 1 and 3 retained: the blocks (1,1), (1,2) and (2,2).
  for (const char* head : {"AMDSTIFF                41             1             1             1\n"
                           "                      6006\n",
                           "AMDSTIFF                41             1             1             2\n"
                           "                      6006\n",
                           "AMDSTIFF                41             1             2             2\n"
                           "                      6006\n"})
    EXPECT_NE(records.find(head), std::string::npos) << records;

  // The superelement model: the fixture's nodes, element and load with the
  // printed records as they stand.
  std::ifstream base(deck("superelement_use_structure.fem"));
  std::ostringstream text;
  text << base.rdbuf() << records;
  const std::filesystem::path use = dir_ / "use_structure.fem";
  std::ofstream(use) << text.str();
  const zanto::ProgramRun matrix =
      run_files(deck("substructure_use_control"), (dir_ / "use_structure").string(), "use");
  EXPECT_EQ(matrix.status, 0) << matrix.terminal;
  const zanto::ProgramRun whole =
      run_files(deck("substructure_use_control"), deck("substructure_full_structure"), "full");
  EXPECT_EQ(whole.status, 0) << whole.terminal;

  const auto by_matrix = tip_path("use", 3);
  const auto by_beams = tip_path("full", 3);
  ASSERT_GE(by_beams.size(), 2u);
  ASSERT_EQ(by_matrix.size(), by_beams.size());

  // The deck's pipe: outer diameter 0.5, wall 0.02, E 2.1E+11, nu 0.3,
  // length 10, tip load 1.0E+04.
  const double pi = std::numbers::pi;
  const double d = 0.5, t = 0.02, l = 10.0, e = 2.1e11, nu = 0.3, p = 1.0e4;
  const double di = d - 2.0 * t;
  const double area = pi / 4.0 * (d * d - di * di);
  const double inertia = pi / 64.0 * (d * d * d * d - di * di * di * di);
  const double g = e / (2.0 * (1.0 + nu));
  const double per_level = p * l * l * l / (3.0 * e * inertia) + p * l / (g * area / 2.0);
  for (std::size_t k = 0; k < by_beams.size(); ++k) {
    SCOPED_TRACE(k);
    const auto [level, w] = by_beams[k];
    EXPECT_NEAR(by_matrix[k].first, level, 1e-6);
    EXPECT_NEAR(by_matrix[k].second / w, 1.0, 1e-4) << by_matrix[k].second << " " << w;
    EXPECT_NEAR(-w / (level * per_level), 1.0, 2e-3) << w;
  }
}

}  // namespace
