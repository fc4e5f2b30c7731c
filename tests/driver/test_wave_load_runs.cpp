// Wave loads end to end: the built program on a vertical cylinder deck
// (tests/fixtures/waves/cylinder_*) in an Airy wave, one static step to
// t = 1 s. The base shear and overturning moment in the reactions are
// checked against the Morison loads the test computes from the deck's own
// numbers: over the same integration points (the element nodes) and as the
// integral from the sea bed to the surface.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/results_file_reader.h"
#include "support/test_paths.h"

namespace zanto {
namespace {

// Linear-wave Morison force per unit length (x) on a fixed vertical tube
// under a crest passing x = 0 at t = 0; the still-water kinematics hold
// above the still-water level; nothing at or below the sea bed or above
// the surface.
struct WaveRunMorison {
  double H, T, d, D, Cd, Cm;
  double rho = 1025.0, g = 9.81;
  double pi() const { return std::acos(-1.0); }
  double omega() const { return 2.0 * pi() / T; }
  double k() const {
    double lo = 1e-9, hi = 10.0;
    for (int i = 0; i < 200; ++i) {
      const double mid = 0.5 * (lo + hi);
      (g * mid * std::tanh(mid * d) < omega() * omega() ? lo : hi) = mid;
    }
    return lo;
  }
  double eta(double t) const { return H / 2.0 * std::cos(omega() * t); }
  double f(double z, double t) const {
    if (z <= -d || z >= eta(t)) return 0.0;
    const double kk = k(), ze = std::min(z, 0.0);
    const double F = std::cosh(kk * (ze + d)) / std::sinh(kk * d);
    const double u = omega() * H / 2.0 * F * std::cos(omega() * t);
    const double ud = -omega() * omega() * H / 2.0 * F * std::sin(omega() * t);
    return 0.5 * rho * Cd * D * std::abs(u) * u + rho * Cm * pi() * D * D / 4.0 * ud;
  }
};

// The reactions of a run: the force sums of the "   TOTAL:" line, then the
// shear line (direction, shear, moment centre, overturning moment).
struct WaveRunReactions {
  double rx = 0.0, ry = 0.0, rz = 0.0, heading = 0.0, force = 0.0, centre = 0.0, moment = 0.0;
};

class WaveLoadRuns : public ProgramRunTest {
 protected:
  const std::string dir_ = std::string(ZANTO_FIXTURES) + "/waves/";
  const std::string structure_ = dir_ + "cylinder_structure.fem";
  // Runs the cylinder with a control deck; false when the run cannot reach
  // the analysis in this build (then the test is skipped).
  bool reactions(const std::string& control, WaveRunReactions& out,
                 const std::string& structure = "cylinder_structure") {
    const ProgramRun r = run("4", dir_ + control + "\n" + dir_ + structure + "\n\nrun\n");
    if (r.print_file.find("PriWDa_2 is not available in this build") != std::string::npos) {
      return false;
    }
    EXPECT_EQ(r.status, 0) << r.print_file;
    const std::size_t at = r.print_file.rfind("   TOTAL:");
    EXPECT_NE(at, std::string::npos) << r.print_file;
    if (at == std::string::npos) return true;
    std::istringstream total(r.print_file.substr(at + 9));
    total >> out.rx >> out.ry >> out.rz;
    const std::size_t sh = r.print_file.find("Overturn_Mom", at);
    EXPECT_NE(sh, std::string::npos);
    if (sh == std::string::npos) return true;
    std::istringstream shear(r.print_file.substr(sh + 12));
    shear >> out.heading >> out.force >> out.centre >> out.moment;
    return true;
  }
  std::vector<double> node_heights(const results_reader::DeckRecords& deck) {
    std::vector<double> zs;
    for (const auto& n : deck.at("NODE")) zs.push_back(n[3]);
    return zs;
  }
};

TEST_F(WaveLoadRuns, VerticalCylinderBaseShearAgainstTheMorisonIntegral) {
  WaveRunReactions re;
  if (!reactions("cylinder_control", re)) {
    GTEST_SKIP() << "the wave table of the input print is not in this build";
  }
  // The deck's own numbers: wave height, period, depth; diameter; Cd, Cm.
  const results_reader::DeckRecords deck = results_reader::read_deck(structure_);
  const auto& wave = deck.at("WAVEDATA").at(0);
  const auto& pipe = deck.at("PIPE").at(0);
  const auto& hyd = deck.at("HYDROPAR").at(0);
  const WaveRunMorison m{wave[2], wave[3], wave[7], pipe[1], hyd[0], hyd[1]};
  const std::vector<double> zs = node_heights(deck);
  const double t = 1.0, zref = -m.d;

  // Over the same points: each element carries the linear load between its
  // node values.
  double S = 0.0, M = 0.0;
  for (std::size_t i = 0; i + 1 < zs.size(); ++i) {
    const double L = zs[i + 1] - zs[i], f1 = m.f(zs[i], t), f2 = m.f(zs[i + 1], t);
    S += L * (f1 + f2) / 2.0;
    M += L * (f1 + f2) / 2.0 * ((zs[i] + zs[i + 1]) / 2.0 - zref) + (f2 - f1) * L * L / 12.0;
  }
  // The integrals by the midpoint rule on a fine grid.
  const int n = 40000;
  const double h = (m.eta(t) + m.d) / n;
  double I = 0.0, J = 0.0;
  for (int i = 0; i < n; ++i) {
    const double z = -m.d + (i + 0.5) * h;
    I += m.f(z, t) * h;
    J += m.f(z, t) * (z - zref) * h;
  }
  EXPECT_NEAR(-re.rx, S, 1e-3 * std::abs(S));
  EXPECT_NEAR(re.ry, 0.0, 1e-9);
  EXPECT_NEAR(-re.rx, I, 0.02 * std::abs(I));
  EXPECT_NEAR(re.centre, zref, 1e-9);
  EXPECT_NEAR(std::abs(re.moment), std::abs(M), 2e-3 * std::abs(M));
  EXPECT_NEAR(std::abs(re.moment), std::abs(J), 0.02 * std::abs(J));
}

TEST_F(WaveLoadRuns, VerticalCylinderInASteadyCurrent) {
  // Load case 2: calm sea and a uniform current U: 0.5 rho Cd D U^2 on
  // every submerged metre, nothing at the sea bed point or above the
  // still-water level; towards +x, so the reaction points to -x.
  WaveRunReactions re;
  if (!reactions("cylinder_current_control", re)) {
    GTEST_SKIP() << "the wave table of the input print is not in this build";
  }
  const results_reader::DeckRecords deck = results_reader::read_deck(structure_);
  const double d = deck.at("WAVEDATA").at(1)[7];
  const double U = deck.at("CURRENT").at(0)[1];
  const double q = 0.5 * 1025.0 * deck.at("HYDROPAR").at(0)[0] * deck.at("PIPE").at(0)[1] * U * U;
  const std::vector<double> zs = node_heights(deck);
  auto f = [&](double z) { return z > -d && z < 0.0 ? q : 0.0; };
  double S = 0.0;
  for (std::size_t i = 0; i + 1 < zs.size(); ++i) {
    S += (zs[i + 1] - zs[i]) * (f(zs[i]) + f(zs[i + 1])) / 2.0;
  }
  EXPECT_NEAR(-re.rx, S, 1e-3 * S);
  EXPECT_NEAR(-re.rx, q * d, 0.02 * q * d);
  EXPECT_NEAR(re.heading, 0.0, 1e-9);
}

TEST_F(WaveLoadRuns, SubmergedHorizontalTubeBuoyancy) {
  // A horizontal tube wholly under water in a calm sea: the load is its
  // buoyancy rho g pi D^2 / 4 L upwards, nothing horizontal.
  WaveRunReactions re;
  if (!reactions("cylinder_control", re, "submerged_tube_structure")) {
    GTEST_SKIP() << "the wave table of the input print is not in this build";
  }
  const results_reader::DeckRecords deck =
      results_reader::read_deck(dir_ + "submerged_tube_structure.fem");
  const double D = deck.at("PIPE").at(0)[1];
  const auto& nodes = deck.at("NODE");
  const double L = nodes.back()[1] - nodes.front()[1];
  const double buoyancy = 1025.0 * 9.81 * std::acos(-1.0) * D * D / 4.0 * L;
  EXPECT_NEAR(-re.rz, buoyancy, 1e-3 * buoyancy);
  EXPECT_NEAR(re.rx, 0.0, 1e-9);
  EXPECT_NEAR(re.ry, 0.0, 1e-9);
}

}  // namespace
}  // namespace zanto
