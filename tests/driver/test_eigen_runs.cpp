// Eigenvalue checks in dynamic runs of the built program: the bifurcation
// check ("CBIFURC") of a dynamic run on the steel-tube cantilever of
// tests/fixtures/dynamics works with the system mass and reports natural
// vibration frequencies, which follow the Euler-Bernoulli closed form; the
// periods go to the results file and no load file is written.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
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

namespace fs = std::filesystem;
using namespace zanto::results_reader;

class EigenRuns : public zanto::ProgramRunTest {
 protected:
  static std::string deck(const std::string& name) {
    return std::string(ZANTO_FIXTURES) + "/dynamics/" + name;
  }
  // The cantilever's dynamic control deck cut to a few steps, with the
  // given lines added; written as ctl.fem in the test's folder.
  void write_control(const std::string& extra) {
    std::ifstream in(deck("cantilever_control.fem"));
    std::ofstream out(dir_ / "ctl.fem");
    for (std::string line; std::getline(in, line);) {
      if (line.rfind("CMAXSTEP ", 0) == 0) line = "CMAXSTEP 3";
      out << line << "\n";
    }
    out << extra;
  }
  // The values printed under the frequency heading.
  static std::vector<double> frequencies(const std::string& out) {
    std::vector<double> v;
    const std::size_t p = out.find("                 NATURAL VIBRATION FREQUENCIES:");
    if (p == std::string::npos) return v;
    std::istringstream in(out.substr(p));
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line) && line.find(" Mode :  ") != std::string::npos) {
      v.push_back(std::stod(line.substr(line.find(" Mode :  ") + 9)));
    }
    return v;
  }
};

// Bending frequency n of a cantilever, (beta_n L)^2 / (2 pi) sqrt(EI / (rho A L^4)),
// from the structure deck's own numbers.
double cantilever_frequency(const DeckRecords& d, double beta_l) {
  const auto& nodes = d.at("NODE");
  const double length = std::abs(nodes.back()[1] - nodes.front()[1]);
  const auto& mat = d.at("MISOIEP")[0];
  const Pipe p = pipe(d.at("PIPE")[0][1], d.at("PIPE")[0][2]);
  return beta_l * beta_l / (2 * std::numbers::pi) *
         std::sqrt(mat[1] * p.inertia / (mat[4] * p.area * std::pow(length, 4)));
}

TEST_F(EigenRuns, DynamicBifurcationCheckGivesTheCantileverFrequencies) {
  const DeckRecords s = read_deck(deck("cantilever_structure.fem"));
  const double f1 = cantilever_frequency(s, 1.87510407);  // 4.916 Hz
  const double f2 = cantilever_frequency(s, 4.69409113);  // 30.81 Hz
  write_control("CBIFURC 1 2 1\n");
  const zanto::ProgramRun r = run("4", "ctl\n" + deck("cantilever_structure") + "\n\nbif\nrun\n");
  ASSERT_EQ(r.status, 0) << r.terminal;
  EXPECT_NE(r.print_file.find("--------  E I G E N V A L U E      A N A L Y S I S "),
            std::string::npos);
  const std::vector<double> f = frequencies(r.print_file);
  ASSERT_GE(f.size(), 4u) << r.print_file;
  // Each bending frequency twice, once for each plane of the tube.
  for (std::size_t k : {0u, 1u}) EXPECT_NEAR(f[k] / f1, 1.0, 0.01) << f[k];
  for (std::size_t k : {2u, 3u}) EXPECT_NEAR(f[k] / f2, 1.0, 0.05) << f[k];

  // The periods on the results file, no load file beside it.
  const ResultsFile raf(dir_ / "run.raf");
  ASSERT_TRUE(raf.readable());
  const Register reg(raf);
  ASSERT_TRUE(reg.readable());
  const std::vector<float> periods = raf.reals(reg.slot("EIGPER", 0));
  ASSERT_GE(periods.size(), f.size());
  for (std::size_t k = 0; k < f.size(); ++k) EXPECT_NEAR(periods[k] * f[k], 1.0, 1e-6) << k;
  EXPECT_EQ(fs::exists(dir_ / "bif.bif") ? fs::file_size(dir_ / "bif.bif") : 0u, 0u);
}

}  // namespace
