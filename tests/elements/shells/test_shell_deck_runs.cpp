// A cantilever strip of four-node shells (model code 1) run end to end by
// the built program on the deck of tests/fixtures/shells, with the file of
// expected results: tip deflection against P L^3/3EI at every stored step,
// and the element results the final update stores for the shells; and a
// membrane plate in tension against the bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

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
};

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

// A square membrane plate (type 9) in uniaxial tension, in the XY plane and
// turned into the XZ plane, against the closed forms of a bar: elongation
// P L/(E b t), lateral contraction nu P/(E t), stress P/(b t) as the stored
// utilisation, the same for both.
TEST_F(ShellDeckRuns, MembranePlateInTensionMatchesTheBar) {
  const auto x = read_expectations(deck("membrane_tension.expect"));
  ASSERT_EQ(x.at("check"), "membrane_tension");
  const double tolerance = std::stod(x.at("tolerance"));
  struct Case {
    const char* name;
    int across;  // the global dof across the plate, in its plane
  };
  const Case cases[] = {{"membrane_tension", 2}, {"membrane_tension_xz", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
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

    const zanto::ProgramRun r = run_deck(c.name);
    EXPECT_EQ(r.status, std::stoi(x.at("status"))) << r.terminal;
    EXPECT_NE(r.print_file.find(x.at("banner")), std::string::npos) << r.print_file;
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

}  // namespace
