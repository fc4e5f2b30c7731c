// A jack-up leg on one spud-can footing (sand, flat base) run end to end:
// the vertical load first, then a horizontal push at the leg top that grows
// until the footing yields and the structure collapses. The footing's
// reaction at the last step is checked against the outer yield surface of
// the footing, computed here from the deck's own soil numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/test_paths.h"

namespace {

std::string spud_deck(const std::string& name) {
  return std::string(ZANTO_FIXTURES) + "/spudcan/" + name;
}

// The numbers of the SPUDMAT record of the control deck.
std::vector<double> spud_material() {
  std::ifstream in(spud_deck("leg_control.fem"));
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("SPUDMAT", 0) != 0) continue;
    std::istringstream s(line.substr(7));
    std::vector<double> v;
    double x;
    while (s >> x) v.push_back(x);
    return v;
  }
  return {};
}

// The reaction line of node 1 in the last reaction block of the print.
std::vector<double> spud_last_reaction(const std::string& print) {
  const std::size_t block = print.rfind("G L O B A L     R E A C T I O N");
  if (block == std::string::npos) return {};
  std::istringstream lines(print.substr(block));
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream s(line);
    int node = 0;
    if (!(s >> node) || node != 1) continue;
    std::vector<double> v;
    double x;
    while (s >> x) v.push_back(x);
    return v;
  }
  return {};
}

class SpudcanLegRun : public zanto::ProgramRunTest {};

TEST_F(SpudcanLegRun, FootingYieldsAndTheLegCollapsesOnTheOuterSurface) {
  const zanto::ProgramRun r = run(
      "4", spud_deck("leg_control") + "\n" + spud_deck("leg_structure") + "\n\nrun\n");
  EXPECT_EQ(r.status, 0) << r.terminal;
  // The footing reaches its yield surface during the push (the event of the
  // step table), and the run ends at collapse.
  EXPECT_NE(r.terminal.find("PLAST   SPUD"), std::string::npos) << r.terminal;
  EXPECT_NE(r.print_file.find("C O L L A P S E"), std::string::npos);
  EXPECT_NE(r.terminal.find(" Run ended: the structure is unstable"), std::string::npos);

  // Capacity of a flat sand base without cohesion: V0 = gamma' 2.5057...
  // (Nq - 1) tan(phi) R^3 with Nq = e^(pi tan phi) tan^2(pi/4 + phi/2).
  const std::vector<double> m = spud_material();
  ASSERT_GE(m.size(), 12u);
  const double pi = std::numbers::pi;
  const double rtot = m[3], phi = m[9] * pi / 180.0, gamma = m[11];
  const double nq = std::exp(pi * std::tan(phi)) * std::pow(std::tan(pi / 4 + phi / 2), 2);
  const double v0 = gamma * 2.5057475985742683 * (nq - 1) * std::tan(phi) * std::pow(rtot, 3);

  // Reaction of the footing node: X force, Y force, Z force, moments.
  const std::vector<double> reac = spud_last_reaction(r.print_file);
  ASSERT_EQ(reac.size(), 6u) << r.print_file;
  const double h = std::hypot(reac[0], reac[1]), v = reac[2];
  const double mom = std::hypot(reac[3], reac[4]);
  const double x = v / v0, h0 = 0.12 * v0, m0 = 0.075 * 2 * rtot * v0;
  // After the plastic rotation the outer surface governs (weight 1); the
  // inner one (moment capacity times 0.3) lies well outside the state.
  const double fout = std::hypot(h / h0, mom / m0) - 4 * x * (1 - x);
  const double fin = std::hypot(h / h0, mom / (0.3 * m0)) - 4 * x * (1 - x);
  EXPECT_NEAR(fout, 0.0, 5e-3) << h << " " << v << " " << mom;
  EXPECT_GT(fin, 0.0);
}

}  // namespace
