// The built program on a tower in the wind (tests/fixtures/wind/
// tower_maxwind_* and tower_wind_control): the reaction at the foot
// against the sum of 1/2 rho Cd D V^2 over the members, for a constant
// wind applied step by step, for the mean wind of a wind-field record and
// through the maximum-wind search; a wind model without coefficient tables
// runs and loads nothing. A pile in drifting ice (tests/fixtures/ice): the
// maximum-ice search against the crushing load of the pressure formula,
// the overturning moment about the sea bottom.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/test_paths.h"
#include "support/file_contents.h"

namespace zanto {
namespace {

// Deck data: tower of four pipes of 20 m, D 5, from z 0 to 80; air density
// 1.25, Cd 0.7, wind 20 m/s along x.
constexpr double kTowerRho = 1.25, kTowerCd = 0.7, kTowerD = 5.0, kTowerV = 20.0;
constexpr double kTowerMember = 20.0;
constexpr int kTowerMembers = 4;

double tower_q(double v) { return 0.5 * kTowerRho * kTowerCd * kTowerD * v * v; }

// The X reaction of the first step ("TOTAL:" line of the reaction print).
double tower_reaction(const std::string& print) {
  const std::size_t at = print.find("   TOTAL:");
  if (at == std::string::npos) return NAN;
  std::istringstream in(print.substr(at + 10));
  double v = NAN;
  in >> v;
  return v;
}

class WindIceRuns : public ProgramRunTest {
 protected:
  static std::string deck(const std::string& name) {
    return std::string(ZANTO_FIXTURES) + "/wind/" + name;
  }
  // The structure fixture with the lines starting with one of `drop`
  // left out and `extra` appended, written to the test's folder.
  std::string structure(const std::vector<std::string>& drop, const std::string& extra = "") {
    std::ifstream in(deck("tower_maxwind_structure.fem"));
    std::string line, out;
    while (std::getline(in, line)) {
      bool skip = false;
      for (const std::string& k : drop) skip = skip || line.rfind(k, 0) == 0;
      if (!skip) out += line + "\n";
    }
    std::ofstream(dir_ / "tower_structure.fem") << out << extra;
    return "tower_structure";
  }
};

TEST_F(WindIceRuns, ConstantWindStepByStepGivesTheDragOfEveryMember) {
  const ProgramRun r = run("4", deck("tower_wind_control") + "\n" + structure({"MAXWIND"}) +
                                    "\n\nrun\n");
  ASSERT_EQ(r.status, 0) << r.terminal;
  const double shear = tower_q(kTowerV) * kTowerMember * kTowerMembers;
  EXPECT_NEAR(tower_reaction(r.print_file), -shear, 1e-3 * shear) << r.print_file;
}

TEST_F(WindIceRuns, MeanWindOfAWindFieldRecordFollowsThePowerLaw) {
  // Mean wind only (no dynamic analysis at the prompt): U(h) = 20 (h/10)^a
  // above the datum 0, a = 0.14 in single precision; the end intensities
  // vary linearly over each member, the foot end (at the datum) has none.
  const std::string s = structure(
      {"MAXWIND", "WINDFIEL"},
      "WINDFIEL 1  0.0  0.0  20.0 0.14 1.25  0.0 0.0 0.0  0.0 0.0 0.0  0.0\n");
  const ProgramRun r = run("4", deck("tower_wind_control") + "\n" + s + "\n\nrun\nn\n");
  ASSERT_EQ(r.status, 0) << r.terminal;
  EXPECT_NE(r.terminal.find("Mean wind load ONLY"), std::string::npos) << r.terminal;
  const double a = static_cast<double>(0.14f);
  auto q = [&](double h) { return h > 0.0 ? tower_q(kTowerV * std::pow(h / 10.0, a)) : 0.0; };
  double shear = 0.0;
  for (int m = 0; m < kTowerMembers; ++m) {
    shear += kTowerMember * 0.5 * (q(kTowerMember * m) + q(kTowerMember * (m + 1)));
  }
  EXPECT_NEAR(tower_reaction(r.print_file), -shear, 1e-3 * shear) << r.print_file;
}

TEST_F(WindIceRuns, MaximumWindSearchAppliesTheGoverningWindAsAStaticLoadCase) {
  const ProgramRun r = run("4", deck("tower_maxwind_control") + "\n" +
                                    deck("tower_maxwind_structure") + "\n\nrun\n");
  ASSERT_EQ(r.status, 0) << r.terminal;
  // Every instant has the same wind: base shear q L, overturning moment
  // about the foot q L * 40.
  const double shear = tower_q(kTowerV) * kTowerMember * kTowerMembers;
  const std::size_t max_at = r.terminal.find("  Max: ");
  ASSERT_NE(max_at, std::string::npos) << r.terminal;
  std::istringstream row(r.terminal.substr(max_at + 7));
  double t = 0, dir = 0, s = 0, m = 0;
  row >> t >> dir >> s >> m;
  EXPECT_EQ(t, 0.0);
  EXPECT_EQ(dir, 0.0);
  EXPECT_NEAR(s, shear, 0.001 * shear);
  EXPECT_NEAR(m, shear * 40.0, 0.001 * shear * 40.0);
  // The first step (load level 0.1) carries a tenth of it.
  EXPECT_NEAR(tower_reaction(r.print_file), -0.1 * shear, 1e-3 * shear) << r.print_file;
}

TEST_F(WindIceRuns, WindModelWithoutCoefficientTablesRunsWithoutWindLoad) {
  const ProgramRun r = run("4", deck("tower_wind_control") + "\n" +
                                    structure({"MAXWIND", "W_COEFFS", "ELMCOEFF"}) + "\n\nrun\n");
  ASSERT_EQ(r.status, 0) << r.terminal;
  EXPECT_EQ(r.print_file.find("*** ERROR"), std::string::npos) << r.print_file;
  EXPECT_EQ(tower_reaction(r.print_file), 0.0) << r.print_file;
}

TEST_F(WindIceRuns, MaximumIceSearchTakesTheCrushingLoadAboutTheSeaBottom) {
  const std::string ice = std::string(ZANTO_FIXTURES) + "/ice/pile_maxice_";
  const ProgramRun r = run("4", ice + "control\n" + ice + "structure\n\nrun\n");
  ASSERT_EQ(r.status, 0) << r.terminal;
  // Pressure model 1: p = C_R a h^b 1e6 (f/h)^m on the pile's width f 1
  // over the ice thickness h 0.5 (C_R 0.001 MPa, a 1, b 0.5, m -0.16): the
  // floe touches the pile's axis from the second instant on.
  const double h = 0.5, f = 1.0;
  const double p = 0.001 * 1.0 * std::pow(h, 0.5) * 1e6 * std::pow(f / h, -0.16);
  const double force = p * f * h;
  const std::size_t rows = r.terminal.find(" Time    Dir   BaseShear  Overturn_Mom\n");
  ASSERT_NE(rows, std::string::npos) << r.terminal;
  // Instants 0, 1, ..., 5, announced before the first.
  EXPECT_NE(r.terminal.find(" Number of search instants :           6\n Time    Dir"), std::string::npos);
  std::istringstream in(r.terminal.substr(rows + 39));
  for (int i = 0; i <= 5; ++i) {
    double t = 0, dir = 0, s = 0, m = 0;
    in >> t >> dir >> s >> m;
    EXPECT_EQ(t, double(i));
    EXPECT_NEAR(s, i == 0 ? 0.0 : force, 0.001 * force) << t;
    // The load acts at z 0, 30 above the sea bottom of the wave record.
    EXPECT_NEAR(m, i == 0 ? 0.0 : force * 30.0, 0.001 * force * 30.0) << t;
  }
  const std::size_t max_at = r.terminal.find("  Max: ");
  ASSERT_NE(max_at, std::string::npos);
  double t = 0;
  std::istringstream(r.terminal.substr(max_at + 7)) >> t;
  EXPECT_EQ(t, 1.0);
  EXPECT_NEAR(tower_reaction(r.print_file), -0.1 * force, 1e-3 * force) << r.print_file;
}

// The floe of the pile deck drifting past in a run in time (steps of 1 s):
// its centre at x0 + v t = -5.4 + 0.5 t, it is against the pile while its
// edge is past the pile's axis, |x0 + v t| < D / 2 = 5, from 0.8 s to
// 20.8 s: the steps from 1 s to 20 s carry the crushing load, the others
// none. (The floe used to move after each evaluation, by a time step not
// yet set at the first: it met the pile at 3 s and left it at 22 s.)
TEST_F(WindIceRuns, AFloeDriftingPastInARunInTimeLoadsThePileWhileItIsThere) {
  const std::string ice = std::string(ZANTO_FIXTURES) + "/ice/pile_";
  std::ifstream in(ice + "maxice_structure.fem");
  std::string line, deck;
  while (std::getline(in, line)) {
    if (line.rfind("MAXICE", 0) != 0) deck += line + "\n";
  }
  std::ofstream(dir_ / "pile.fem") << deck;
  const ProgramRun r = run("4", ice + "passage_control\npile\n\nrun\n");
  ASSERT_EQ(r.status, 0) << r.terminal;
  const double h = 0.5, f = 1.0;
  const double force = 0.001 * 1.0 * std::pow(h, 0.5) * 1e6 * std::pow(f / h, -0.16) * f * h;
  // The X reaction of every step's "TOTAL:" line, in step order.
  std::vector<double> shear;
  for (std::size_t at = r.print_file.find("   TOTAL:"); at != std::string::npos;
       at = r.print_file.find("   TOTAL:", at + 1)) {
    std::istringstream row(r.print_file.substr(at + 10));
    double v = NAN;
    row >> v;
    shear.push_back(-v);
  }
  ASSERT_EQ(shear.size(), 24u) << r.print_file;
  for (int step = 1; step <= 24; ++step) {
    const double want = step <= 20 ? force : 0.0;
    EXPECT_NEAR(shear[static_cast<std::size_t>(step - 1)], want, 1e-3 * force) << "t " << step;
  }
}

TEST_F(WindIceRuns, AnIceSearchOfMoreInstantsThanItsHistoryHoldsIsRefusedNamingItsRecord) {
  // The history holds NINT(end / step) + 2 rows. Up to 1500 by 0.5 the
  // search steps on while the instant before stays within (1500 - 0.5)
  // 1.001 (the factor in single precision: 1500.9996): instants 0, 0.5,
  // ..., 1501, 3003 of them against 3002 rows. Up to 1E9 by 0.25:
  // (1E9 - 0.25) 1.00100004673 / 0.25 + 1 = 4004000186.9, so 4004000187
  // instants, more than a history can be booked for (2^31 / 8 rows).
  const std::string ice = std::string(ZANTO_FIXTURES) + "/ice/pile_maxice_";
  std::ifstream in(ice + "structure.fem");
  const std::string deck = zanto::test::stream_contents(in);
  const std::string record = "MAXICE   1  1.0  5.0";
  ASSERT_NE(deck.find(record), std::string::npos);
  struct Case {
    std::string range, instants, rows;  // right-aligned in 20 columns
  } cases[] = {
      {"0.5  1500", "3003", "3002"},
      {"0.25  1E9", "4004000187", "268435455"},
  };
  for (const Case& c : cases) {
    std::string damaged = deck;
    damaged.replace(damaged.find(record), record.size(), "MAXICE   1  " + c.range);
    std::ofstream(dir_ / "ice_structure.fem") << damaged;
    const ProgramRun r = run("4", ice + "control\nice_structure\n\nrun\n");
    EXPECT_EQ(r.status, 255) << r.terminal;
    EXPECT_NE(r.print_file.find("\n*** ERROR IN IceMax00 ***\n"
                                "   Search of the record MAXICE: more instants than the history holds\n"
                                "   Instants of the search          : " +
                                std::string(20 - c.instants.size(), ' ') + c.instants + "\n" +
                                "   Rows of the history             : " +
                                std::string(20 - c.rows.size(), ' ') + c.rows + "\n"),
              std::string::npos)
        << c.range << "\n" << r.print_file;
    EXPECT_EQ(r.terminal.find(" Time    Dir   BaseShear"), std::string::npos) << r.terminal;
    EXPECT_EQ(r.print_file.find("C O M P L E T E D"), std::string::npos);
  }
}

}  // namespace
}  // namespace zanto
