// The built program on a tower in a power-law wind pushed in iterated
// steps (tests/fixtures/wind/tower_powerlaw_*): the maximum-wind search
// fills the load case, the steps up to five times the wind reach
// equilibrium at the default tolerance and at a hundred times less, and the
// base shear follows the integral of the drag over the height.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "support/program_run.h"
#include "support/test_paths.h"

namespace zanto {
namespace {

// Deck data: a pipe of diameter 1.5 from z 0 to 80 in members of 1 m; wind
// 20 m/s along x at the reference height 10, exponent 0.14 (kept in single
// precision), air density 1.25, Cd 0.7.
constexpr double kPowerRho = 1.25, kPowerCd = 0.7, kPowerD = 1.5, kPowerU = 20.0;
constexpr double kPowerZref = 10.0, kPowerHeight = 80.0;

// Base shear of the wind: the integral from 0 to H of 1/2 rho Cd D U(z)^2
// with U(z) = U (z / zref)^a, that is 1/2 rho Cd D U^2 H (H / zref)^(2a)
// / (2a + 1). (The program varies the drag linearly over each member; over
// the lowest member, where U^2 grows as z^0.28 from nothing, that falls
// short of the profile by a third of the member's share, about 0.14 % of
// the whole with members of 1 m; the others add less than 0.01 %.)
double power_law_shear() {
  const double a = static_cast<double>(0.14f);
  return 0.5 * kPowerRho * kPowerCd * kPowerD * kPowerU * kPowerU * kPowerHeight *
         std::pow(kPowerHeight / kPowerZref, 2.0 * a) / (2.0 * a + 1.0);
}

// The number after `label` at its last appearance in `text` (NAN without).
double last_number_after(const std::string& text, const std::string& label) {
  const std::size_t at = text.rfind(label);
  if (at == std::string::npos) return NAN;
  std::istringstream in(text.substr(at + label.size()));
  double v = NAN;
  in >> v;
  return v;
}

class MaximumWindRuns : public ProgramRunTest {
 protected:
  static std::string deck(const char* part) {
    return std::string(ZANTO_FIXTURES) + "/wind/tower_powerlaw_" + part;
  }
};

TEST_F(MaximumWindRuns, PowerLawWindPushedInIteratedStepsReachesEquilibrium) {
  struct Case {
    const char* citer;  // the iteration record of the control file
    const char* what;
  };
  const Case cases[] = {
      {"CITER   0.0 -2.0 10 1", "default tolerance 1e-4"},
      {"CITER   0.0 -2.0 10 1 1.0E-06", "tolerance 1e-6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::ifstream in(deck("control.fem"));
    std::string line, control;
    while (std::getline(in, line)) control += (line.rfind("CITER", 0) == 0 ? c.citer : line) + "\n";
    std::ofstream(dir_ / "tower_control.fem") << control;
    const ProgramRun r = run("4", "tower_control\n" + deck("structure") + "\n\nrun\n");
    ASSERT_EQ(r.status, 0) << r.terminal;
    EXPECT_EQ(r.print_file.find("is not in equilibrium"), std::string::npos) << r.print_file;
    // (The arc-length corrections may leave the tenth step a hair short of
    // the largest load level: the run ends at either.)
    EXPECT_NE(r.print_file.find(" Run ended: the l"), std::string::npos) << r.print_file;

    // The search: the same wind at every instant, the first governs.
    const double shear = power_law_shear();
    const std::size_t max_at = r.terminal.find("  Max: ");
    ASSERT_NE(max_at, std::string::npos) << r.terminal;
    std::istringstream row(r.terminal.substr(max_at + 7));
    double t = -1, dir = -1, s = 0;
    row >> t >> dir >> s;
    EXPECT_EQ(t, 0.0);
    EXPECT_EQ(dir, 0.0);
    EXPECT_NEAR(s, shear, 0.003 * shear);

    // The last step carries the wind times its load level.
    const double level = last_number_after(r.print_file, "New load level                         =");
    EXPECT_NEAR(level, 5.0, 1e-3);
    const double reaction = last_number_after(r.print_file, "   TOTAL:");
    EXPECT_NEAR(-reaction / level, shear, 0.003 * shear) << r.print_file;
  }
}

}  // namespace
}  // namespace zanto
