// Wave loads end to end: the built program on a vertical cylinder deck
// (tests/fixtures/waves/cylinder_*) in an Airy wave, one static step to
// t = 1 s. The base shear and overturning moment in the reactions are
// checked against the Morison loads the test computes from the deck's own
// numbers: over the same integration points (the element nodes) and as the
// integral from the sea bed to the surface.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/test_paths.h"

namespace zanto {
namespace {

// The values of every record of a keyword in a deck.
std::vector<std::vector<double>> wave_run_records(const std::string& path, const std::string& key) {
  std::vector<std::vector<double>> out;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream s(line);
    std::string word;
    if (!(s >> word) || word != key) continue;
    std::vector<double> v;
    double x;
    while (s >> x) v.push_back(x);
    out.push_back(v);
  }
  return out;
}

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

class WaveLoadRuns : public ProgramRunTest {};

TEST_F(WaveLoadRuns, VerticalCylinderBaseShearAgainstTheMorisonIntegral) {
  const std::string dir = std::string(ZANTO_FIXTURES) + "/waves/";
  const std::string structure = dir + "cylinder_structure.fem";
  const ProgramRun r = run("4", dir + "cylinder_control\n" + dir + "cylinder_structure\n\nrun\n");
  if (r.print_file.find("PriWDa_2 is not available in this build") != std::string::npos) {
    GTEST_SKIP() << "the wave table of the input print is not in this build";
  }
  ASSERT_EQ(r.status, 0) << r.print_file;

  // The deck's own numbers: wave height, period, depth; diameter; Cd, Cm.
  const auto wave = wave_run_records(structure, "WAVEDATA").at(0);
  const auto pipe = wave_run_records(structure, "PIPE").at(0);
  const auto hyd = wave_run_records(structure, "HYDROPAR").at(0);
  const WaveRunMorison m{wave[2], wave[3], wave[7], pipe[1], hyd[0], hyd[1]};
  std::vector<double> zs;
  for (const auto& n : wave_run_records(structure, "NODE")) zs.push_back(n[3]);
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

  // The reactions: "   TOTAL:" with the force sums, then the shear line
  // (direction, shear, moment centre, overturning moment).
  const std::size_t at = r.print_file.rfind("   TOTAL:");
  ASSERT_NE(at, std::string::npos) << r.print_file;
  std::istringstream total(r.print_file.substr(at + 9));
  double rx = 0.0, ry = 0.0;
  total >> rx >> ry;
  const std::size_t sh = r.print_file.find("Overturn_Mom", at);
  ASSERT_NE(sh, std::string::npos);
  std::istringstream shear(r.print_file.substr(sh + 12));
  double heading = 0.0, force = 0.0, centre = 0.0, moment = 0.0;
  shear >> heading >> force >> centre >> moment;
  EXPECT_NEAR(-rx, S, 1e-3 * std::abs(S));
  EXPECT_NEAR(ry, 0.0, 1e-9);
  EXPECT_NEAR(-rx, I, 0.02 * std::abs(I));
  EXPECT_NEAR(centre, zref, 1e-9);
  EXPECT_NEAR(std::abs(moment), std::abs(M), 2e-3 * std::abs(M));
  EXPECT_NEAR(std::abs(moment), std::abs(J), 0.02 * std::abs(J));
}

}  // namespace
}  // namespace zanto
