// The bifurcation check and the buckling-mode imperfection run end to end
// by the built program on the steel-tube cantilever of
// tests/fixtures/buckling (L 10, D 0.5, t 0.02, four beams) under an axial
// tip load. The control decks are written here from the Euler load of the
// cantilever, P_cr = pi^2 E I / (4 L^2), computed from the deck's numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/test_paths.h"

namespace {

namespace fs = std::filesystem;

// The deck's tube and load.
constexpr double kLength = 10.0;
constexpr double kDiameter = 0.5;
constexpr double kWall = 0.02;
constexpr double kYoung = 2.1e11;
constexpr double kDeckLoad = 1.0e6;  // the axial load of load case 1

double euler_load() {
  const double di = kDiameter - 2.0 * kWall;
  const double inertia = std::numbers::pi / 64.0 * (std::pow(kDiameter, 4) - std::pow(di, 4));
  return std::numbers::pi * std::numbers::pi * kYoung * inertia / (4.0 * kLength * kLength);
}

std::string structure() { return std::string(ZANTO_FIXTURES) + "/buckling/tube_cantilever_structure"; }

std::string read_text(const fs::path& p) {
  std::ifstream in(p);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class BucklingRuns : public zanto::ProgramRunTest {
 protected:
  // A control deck of one load step to `level` (in units of the deck load)
  // followed by a second step, with the extra commands.
  void write_control(double level, const std::string& extra) {
    std::ofstream c(dir_ / "ctl.fem");
    c << "HEAD    Tube cantilever\n        buckling test\n        end-to-end test deck\n"
      << "CZANTO  1 20 0.5 0.02\n"
      << "        1  " << level << " " << 2.0 * level << " 2 0.01\n"
      << "CCOMB   1  1\n" << extra << "CSAVE   0  1\nCPRINT  1 2 1\nCMAXSTEP 50\n";
  }

  // The buckling values printed by the check.
  static std::vector<double> buckling_values(const std::string& out) {
    std::vector<double> v;
    std::size_t p = out.find("                 BUCKLING VALUES :");
    if (p == std::string::npos) return v;
    std::istringstream in(out.substr(p));
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line) && line.find(" Mode :  ") != std::string::npos) {
      v.push_back(std::stod(line.substr(line.find(" Mode :  ") + 9)));
    }
    return v;
  }

  // The check in step 2 after a first step to fraction * P_cr; the run ends
  // after it. Returns the buckling values and the bifurcation file.
  std::vector<double> check_at(double fraction, std::string& bif) {
    write_control(fraction * euler_load() / kDeckLoad, "CBIFURC 1 2 1\n");
    fs::remove(dir_ / "bif.bif");
    const zanto::ProgramRun r = run("4", "ctl\n" + structure() + "\n\nbif\nrun\n");
    EXPECT_EQ(r.status, 0) << r.terminal;
    bif = read_text(dir_ / "bif.bif");
    return buckling_values(r.print_file);
  }
};

TEST_F(BucklingRuns, LowestBucklingValueFallsTowardsTheEulerLoad) {
  EXPECT_NEAR(euler_load(), 4.508e6, 0.001e6);
  std::string bif_half, bif_most;
  const std::vector<double> half = check_at(0.5, bif_half);
  const std::vector<double> most = check_at(0.9, bif_most);
  // MXEIG = 20: ten values, the sway pair first (the tube is round).
  ASSERT_EQ(half.size(), 10u);
  ASSERT_EQ(most.size(), 10u);
  EXPECT_GT(half[0], 0.0);
  EXPECT_GT(most[0], 0.0);
  EXPECT_LT(most[0], 0.5 * half[0]);
  EXPECT_NEAR(half[1], half[0], 1e-6 * half[0]);
  // The lowest value falls about linearly with the axial load: its line
  // through the two checks reaches zero near the Euler load (the four-beam
  // model is slightly stiffer than the continuous tube).
  const double zero_at = 0.9 + 0.4 * most[0] / (half[0] - most[0]);
  EXPECT_NEAR(zero_at, 1.0, 0.03);

  // The sway mode, written for the QAF model as NODELOAD records of load
  // case 2 (after the model's one case): the tip (node 5) moves sideways by
  // 1 in the mode normalised to its largest component; the fixed node 1
  // gets no record.
  std::istringstream records(bif_half);
  std::string line;
  bool tip_seen = false;
  while (std::getline(records, line)) {
    std::istringstream f(line);
    std::string key;
    int lc = 0, node = 0;
    double ux = 0, uy = 0, uz = 0;
    if (!(f >> key >> lc >> node >> ux >> uy >> uz) || key != "NODELOAD") continue;
    EXPECT_GE(lc, 2);
    EXPECT_NE(node, 1);
    if (lc != 2 || node != 5) continue;
    tip_seen = true;
    EXPECT_NEAR(std::max(std::fabs(uy), std::fabs(uz)), 1.0, 1e-5);
    EXPECT_NEAR(ux, 0.0, 1e-5);
  }
  EXPECT_TRUE(tip_seen) << bif_half;
}

// A second run in the same folder writes the same bifurcation file and the
// same buckling values as the first: the modes the first left in the file
// are neither taken in as load cases nor kept beside the new ones.
TEST_F(BucklingRuns, SecondRunInTheSameFolderIgnoresTheOldModes) {
  write_control(0.5 * euler_load() / kDeckLoad, "CBIFURC 1 2 1\n");
  std::string bif[2];
  std::vector<double> values[2];
  for (int k = 0; k < 2; ++k) {
    const zanto::ProgramRun r = run("4", "ctl\n" + structure() + "\n\nbif\nrun\n");
    ASSERT_EQ(r.status, 0) << r.terminal;
    bif[k] = read_text(dir_ / "bif.bif");
    values[k] = buckling_values(r.print_file);
  }
  ASSERT_FALSE(values[0].empty());
  EXPECT_EQ(values[1], values[0]);
  ASSERT_FALSE(bif[0].empty());
  EXPECT_EQ(bif[1], bif[0]);
}

// An eigenvalue analysis asked for at an analysis time in a load-controlled
// static run would wait for ever (the time stays 0): the request is refused
// with the reason and the run ends with a failure, before any step. At time
// 0 it still runs, in the first step.
TEST_F(BucklingRuns, EigenvalueRequestAtATimeInALoadControlledRun) {
  write_control(0.5 * euler_load() / kDeckLoad, "EIGENVAL -1 1.7\n");
  zanto::ProgramRun r = run("4", "ctl\n" + structure() + "\n\nrun\n");
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.print_file.find("*** ERROR IN Pro_Eigen  ***\n"
                              "   Error during processing of inputNo analysis time in this run  \n"
                              "   EIGENVAL time  1.700E+00 is never reached: a load-controlled "
                              "static run keeps the time 0\n"),
            std::string::npos)
      << r.print_file;
  EXPECT_EQ(r.print_file.find("Load step no."), std::string::npos);

  write_control(0.5 * euler_load() / kDeckLoad, "EIGENVAL -1 0.0\nEIGENVAL -2 2\n");
  r = run("4", "ctl\n" + structure() + "\n\nrun\n");
  ASSERT_EQ(r.status, 0) << r.terminal;
  EXPECT_EQ(r.print_file.find("Pro_Eigen"), std::string::npos);
  EXPECT_NE(r.print_file.find("     Leaving "), std::string::npos);
}

TEST_F(BucklingRuns, SparseDeckChecksOnSkylineMatrices) {
  write_control(0.5 * euler_load() / kDeckLoad, "SPARSE\nCBIFURC 1 2 1\n");
  const zanto::ProgramRun r = run("4", "ctl\n" + structure() + "\n\nbif\nrun\n");
  EXPECT_EQ(r.status, 0) << r.terminal;
  EXPECT_NE(r.print_file.find("     FORM OF B-MATRIX  :  DIAGONAL"), std::string::npos);
  EXPECT_EQ(buckling_values(r.print_file).size(), 10u);
}

TEST_F(BucklingRuns, BuckmodeMovesTheTipByTheScaleInTheModesPlane) {
  const double scale = 0.05;
  write_control(0.1, "BUCKMODE 1 " + std::to_string(scale) + "\n");
  const zanto::ProgramRun r = run("4", "ctl\n" + structure() + "\n\nrun\n");
  EXPECT_EQ(r.status, 0) << r.terminal;
  const std::string coords = read_text(dir_ / "run_Updated_Coords.fem");
  std::istringstream in(coords);
  std::string line;
  bool tip_seen = false;
  while (std::getline(in, line)) {
    std::istringstream f(line);
    std::string key;
    int node = 0;
    double x = 0, y = 0, z = 0;
    if (!(f >> key >> node >> x >> y >> z) || key != "NODE") continue;
    if (node == 1) {
      EXPECT_EQ(std::hypot(y, z), 0.0);
    }
    if (node != 5) continue;
    tip_seen = true;
    EXPECT_NEAR(x, kLength, 1e-5);
    EXPECT_NEAR(std::hypot(y, z), scale, 1e-5);
  }
  EXPECT_TRUE(tip_seen) << coords;
}

TEST_F(BucklingRuns, BuckmodeRefusesAModeBeyondThoseFound) {
  write_control(0.1, "BUCKMODE 11 0.05\n");
  const zanto::ProgramRun r = run("4", "ctl\n" + structure() + "\n\nrun\n");
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.print_file.find("*** ERROR IN BuckMode ***\n"
                              "     Buckling mode    11 requested, but    10 modes were found"),
            std::string::npos)
      << r.print_file;
  EXPECT_FALSE(fs::exists(dir_ / "run_Updated_Coords.fem"));
}

}  // namespace
