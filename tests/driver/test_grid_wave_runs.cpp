// A vertical tube in the sea of a text grid wave file (load type 9), run end
// to end by the built program (decks tests/fixtures/waves/grid_tube_*, the
// file tests/fixtures/waves/tube_grid.gwf, whose name the program asks for
// on the terminal): one element on the grid column x = 5, y = -5 from the
// lower grid level (fixed) to the upper one, loaded in a static step to the
// file's second stored time. The reaction of the base is checked against the
// Morison loads the test computes from the stored kinematics of the two
// grid nodes at the element ends, read from the file itself, with the load
// linear along the element in between.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/results_file_reader.h"
#include "support/test_paths.h"

namespace zanto {
namespace {

using namespace results_reader;

// The text grid wave file as the test reads it: the counts, the axes (first
// and last coordinate, or all of them) and, per stored time, the velocity
// and acceleration blocks. Records start with GWF; a line starting with a
// blank continues the record before it.
struct GridFile {
  int nx = 0, ny = 0, nz = 0;
  std::vector<double> axis[3];
  bool constant[3] = {false, false, false};
  std::vector<double> times;
  std::vector<std::vector<double>> velo, acc;  // per time, 3 per node

  explicit GridFile(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::vector<std::string>> records;
    std::string line;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] == '\'') continue;
      if (line[0] != ' ') records.emplace_back();
      if (records.empty()) continue;
      std::istringstream s(line);
      for (std::string w; s >> w;) records.back().push_back(w);
    }
    for (const auto& r : records) {
      if (r.size() < 2 || r[0] != "GWF") continue;
      const std::string key = r[1].substr(0, 3);
      std::vector<double> v;
      for (std::size_t k = 2; k < r.size(); ++k) {
        char* end = nullptr;
        const double x = std::strtod(r[k].c_str(), &end);
        if (end != r[k].c_str()) v.push_back(x);
      }
      if (key == "KEY") {
        nx = static_cast<int>(v.at(0)), ny = static_cast<int>(v.at(1)), nz = static_cast<int>(v.at(2));
      } else if (key == "GRI") {
        const int a = r.at(2)[0] - 'X';
        axis[a] = v;
        constant[a] = r.at(3).substr(0, 3) == "CON";
      } else if (key == "TIM") {
        times.push_back(v.at(0));
        velo.emplace_back(), acc.emplace_back();
      } else if (key == "VEL") {
        velo.back() = v;
      } else if (key == "ACC") {
        acc.back() = v;
      }
    }
  }
  // The 0-based index of coordinate c on axis a (n nodes), -1 if no node.
  int index(int a, int n, double c) const {
    for (int i = 0; i < n; ++i) {
      const double x = constant[a] ? axis[a].front() + (axis[a].back() - axis[a].front()) * i / (n - 1)
                                   : axis[a].at(static_cast<std::size_t>(i));
      if (std::abs(x - c) < 1e-9) return i;
    }
    return -1;
  }
  // The 0-based node of a grid point: in file order ix, then iy, then iz,
  // iz running fastest.
  int node(const double* p) const {
    const int i = index(0, nx, p[0]), j = index(1, ny, p[1]), k = index(2, nz, p[2]);
    if (i < 0 || j < 0 || k < 0) return -1;
    return (i * ny + j) * nz + k;
  }
  int step(double t) const {
    for (std::size_t s = 0; s < times.size(); ++s)
      if (times[s] == t) return static_cast<int>(s);
    return -1;
  }
};

class GridWaveRuns : public ProgramRunTest {
 protected:
  const std::string dir_w_ = std::string(ZANTO_FIXTURES) + "/waves/";
};

TEST_F(GridWaveRuns, TubeOnAGridColumnCarriesTheMorisonLoadOfTheStoredNodeKinematics) {
  const DeckRecords deck = read_deck(dir_w_ + "grid_tube_structure.fem");
  const GridFile grid(dir_w_ + "tube_grid.gwf");
  ASSERT_EQ(grid.nx * grid.ny * grid.nz * 3, static_cast<int>(grid.velo.at(1).size()));
  const double D = deck.at("PIPE").at(0)[1];
  const double Cd = deck.at("HYDROPAR").at(0)[0], Cm = deck.at("HYDROPAR").at(0)[1];
  const double rho = 1025.0, g = 9.81;  // sea water and gravity by default
  // pi as the program takes it, in single precision.
  const double pi = static_cast<double>(static_cast<float>(std::acos(-1.0)));
  const auto& nodes = deck.at("NODE");
  ASSERT_EQ(nodes.size(), 2u);
  const double base[3] = {nodes[0][1], nodes[0][2], nodes[0][3]};
  const double top[3] = {nodes[1][1], nodes[1][2], nodes[1][3]};
  ASSERT_EQ(base[0], top[0]);
  ASSERT_EQ(base[1], top[1]);
  const double L = top[2] - base[2];

  // The step ends at the file's second stored time.
  const double t = 1.0;
  const int s = grid.step(t);
  ASSERT_EQ(s, 1);
  // The horizontal Morison load per unit length at each end (a vertical
  // tube: the vertical kinematics give no load), from the node's stored
  // velocity u and acceleration a:
  //   f = 1/2 rho Cd D |u_h| u_h + rho Cm pi D^2 / 4 a_h.
  double f[2][2];
  const double* ends[2] = {base, top};
  for (int e = 0; e < 2; ++e) {
    const int n = grid.node(ends[e]);
    ASSERT_GE(n, 0) << "element end " << e << " is no grid node";
    const double* u = grid.velo[static_cast<std::size_t>(s)].data() + 3 * n;
    const double* a = grid.acc[static_cast<std::size_t>(s)].data() + 3 * n;
    const double speed = std::hypot(u[0], u[1]);
    for (int m = 0; m < 2; ++m)
      f[e][m] = 0.5 * rho * Cd * D * speed * u[m] + rho * Cm * pi * D * D / 4.0 * a[m];
  }
  // Hand check of the fixture (nodes 5 and 6 of the file at t = 1 s: velocity
  // (0.2 n, -0.1 n), acceleration (-0.1 n, 0.3 n)): at the base
  // f = (512.5 sqrt(1.25) - 256.25 pi, -256.25 sqrt(1.25) + 768.75 pi).
  EXPECT_NEAR(f[0][0], 512.5 * std::sqrt(1.25) - 256.25 * pi, 1e-9);
  EXPECT_NEAR(f[0][1], -256.25 * std::sqrt(1.25) + 768.75 * pi, 1e-9);
  // The load linear between the ends: resultant S = L (f1 + f2) / 2 and
  // first moment about the base Q = L^2 (f1 + 2 f2) / 6 per direction. The
  // base reaction balances it: -S in force, and the moment of r x F with r
  // along z: (Q_y, -Q_x) from the loads, reversed.
  double S[2], Q[2];
  for (int m = 0; m < 2; ++m) {
    S[m] = L * (f[0][m] + f[1][m]) / 2.0;
    Q[m] = L * L * (f[0][m] + 2.0 * f[1][m]) / 6.0;
  }
  // Buoyancy of the fully submerged tube, rho g pi D^2 / 4 L upwards.
  const double B = rho * g * pi * D * D / 4.0 * L;

  const ProgramRun r = run("4", dir_w_ + "grid_tube_control\n" + dir_w_ + "grid_tube_structure\n\nrun\n" +
                                    dir_w_ + "tube_grid.gwf\n");
  ASSERT_EQ(r.status, 0) << r.terminal << r.print_file;
  EXPECT_NE(r.terminal.find("Give Grid Wave File (GWF)"), std::string::npos) << r.terminal;
  EXPECT_NE(r.terminal.find("Special Data generated for GWF Wave"), std::string::npos);

  const ResultsFile file(dir_ / "run.raf");
  const Register reg(file);
  ASSERT_TRUE(file.readable() && reg.readable());
  const StoredRows rows = stored_rows(file, reg);
  ASSERT_GE(rows.rows, 1);
  // The step that reaches the end of the history scales its increment to
  // pass the end by 1e-5: the loads applied are those of the grid at the
  // stored time t (beyond it the file has no kinematics) times the level
  // reached over the step's time.
  const double scale = rows.value(rows.rows, 1) / t;
  EXPECT_NEAR(scale, 1.0, 2e-5);
  const int b = internal_node(file, reg, 1);
  ASSERT_GE(b, 1);
  const long slot = reg.slot("REAC", rows.rows);
  std::vector<double> reac;
  if (file.entry(slot).type == 3) {
    const std::string bytes = file.bytes(slot);
    reac.resize(bytes.size() / sizeof(double));
    std::memcpy(reac.data(), bytes.data(), reac.size() * sizeof(double));
  } else {
    const std::vector<float> v = file.reals(slot);
    reac.assign(v.begin(), v.end());
  }
  ASSERT_GE(reac.size(), static_cast<std::size_t>(6 * b));
  const double* R = reac.data() + 6 * (b - 1);
  // Seven stored digits.
  const double tol = 2e-6 * (std::abs(S[0]) + std::abs(S[1]) + B);
  EXPECT_NEAR(R[0], -scale * S[0], tol);
  EXPECT_NEAR(R[1], -scale * S[1], tol);
  EXPECT_NEAR(R[2], -scale * B, tol);
  EXPECT_NEAR(R[3], scale * Q[1], tol * L);
  EXPECT_NEAR(R[4], -scale * Q[0], tol * L);
  EXPECT_NEAR(R[5], 0.0, tol * L);

  // The printed total of the reactions, to its four digits.
  const std::size_t at = r.print_file.rfind("   TOTAL:");
  ASSERT_NE(at, std::string::npos) << r.print_file;
  std::istringstream total(r.print_file.substr(at + 9));
  double p[3] = {0, 0, 0};
  total >> p[0] >> p[1] >> p[2];
  EXPECT_NEAR(p[0], -S[0], 5e-4 * std::abs(S[0]));
  EXPECT_NEAR(p[1], -S[1], 5e-4 * std::abs(S[1]));
  EXPECT_NEAR(p[2], -B, 5e-4 * B);

  // The printed base shear and overturning moment of the applied loads:
  // each element's load taken as its mean intensity times its length at its
  // midpoint, the moment about the sea bed (still-water level less depth),
  // the direction the nearest whole degree of the shear; with the shear
  // mostly along y and the direction between 0 and 180 degrees the shear is
  // printed positive and the moment negative.
  const auto& wave = deck.at("WAVEDATA").at(0);
  const double bed = wave[6] - wave[7];
  const double shear = std::hypot(S[0], S[1]);
  ASSERT_GT(std::abs(S[1]), 10.0 * std::abs(S[0]));
  const double lever = (base[2] + top[2]) / 2.0 - bed;
  const std::size_t sh = r.print_file.find("Overturn_Mom", at);
  ASSERT_NE(sh, std::string::npos);
  std::istringstream line(r.print_file.substr(sh + 12));
  double dir = 0.0, bshear = 0.0, centre = 0.0, moment = 0.0;
  line >> dir >> bshear >> centre >> moment;
  EXPECT_EQ(dir, std::lround(std::atan2(S[1], S[0]) * 57.296));
  EXPECT_NEAR(bshear, shear, 5e-4 * shear);
  EXPECT_NEAR(centre, bed, 1e-9);
  EXPECT_NEAR(moment, -lever * shear, 5e-4 * lever * shear);
}

}  // namespace
}  // namespace zanto
