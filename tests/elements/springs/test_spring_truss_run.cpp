// The shallow truss of two axial springs whose axes follow their chords,
// run end to end through its limit point, its trough and up again, against
// its closed form: half-span a, rise h, spring stiffness k along the chord,
// apex load Q. With the apex w below its start and the chord length
// L(w) = sqrt(a^2 + (h - w)^2), each spring carries N = k (L - L0) and
// Q(w) = -2 N (h - w) / L. Past the limit point the springs' stiffness
// across their axes (N / L, from their turning force) is what lets the
// iterations find the falling branch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/results_file_reader.h"
#include "support/test_paths.h"

namespace {

using namespace zanto::results_reader;

class SpringTrussRun : public zanto::ProgramRunTest {};

TEST_F(SpringTrussRun, ThroughItsLimitPointOnItsClosedForm) {
  const std::string dir = std::string(ZANTO_FIXTURES) + "/large_rotations/";
  const DeckRecords d = read_deck(dir + "spring_truss_structure.fem");
  const double a = d.at("NODE")[1][1] - d.at("NODE")[0][1];
  const double h = d.at("NODE")[1][3] - d.at("NODE")[0][3];
  const double unit = std::abs(d.at("NODELOAD")[0][4]);
  // The curve's first point: force over displacement.
  const double k = d.at("ELPLCURV")[0][1] / d.at("ELPLCURV")[0][2];
  const double l0 = std::hypot(a, h);
  const auto bar = [&](double w) { return k * (std::hypot(a, h - w) - l0); };
  const auto level = [&](double w) {
    return -2.0 * bar(w) * (h - w) / std::hypot(a, h - w) / unit;
  };
  double peak = 0.0, trough = 0.0;
  for (int i = 0; i <= 200000; ++i) {
    const double w = 2.0 * h * i / 200000;
    peak = std::max(peak, level(w));
    trough = std::min(trough, level(w));
  }

  const zanto::ProgramRun r = run(
      "4", dir + "spring_truss_through_control\n" + dir + "spring_truss_structure\n\nrun\n");
  ASSERT_EQ(r.status, 0) << r.terminal;
  EXPECT_NE(r.print_file.find("Run ended: the largest load level of the load history is reached"),
            std::string::npos);
  const ResultsFile f(dir_ / "run.raf");
  const Register reg(f);
  ASSERT_TRUE(reg.readable());
  const StoredRows rows = stored_rows(f, reg);
  ASSERT_GE(rows.rows, 40);
  const int apex = internal_node(f, reg, 2);
  ASSERT_GT(apex, 0);
  double highest = 0.0, lowest = 0.0, last_w = 0.0, last_level = 0.0;
  for (int row = 1; row <= rows.rows; ++row) {
    const double lev = rows.value(row, 1);
    const std::vector<float> u = f.reals(reg.slot("U", row));
    const double w = -u.at(static_cast<std::size_t>(6 * (apex - 1) + 2));
    const std::vector<float> forces = f.reals(reg.slot("TFLE", row));
    SCOPED_TRACE(w);
    EXPECT_NEAR(lev, level(w), 0.01 * peak);
    // The end-2 axial force of spring 1, tension positive.
    EXPECT_NEAR(forces.at(6), bar(w), 1e-3 * std::abs(bar(h)));
    // The apex goes on down, never by more than a quarter of the rise.
    EXPECT_GT(w, last_w - 1e-6);
    EXPECT_LT(w - last_w, 0.25 * h);
    if (w < h) highest = std::max(highest, lev);
    if (w < 2.0 * h) lowest = std::min(lowest, lev);
    last_w = w;
    last_level = lev;
  }
  EXPECT_NEAR(highest / peak, 1.0, 0.01);
  EXPECT_NEAR(lowest / trough, 1.0, 0.01);
  EXPECT_GT(last_w, 2.0 * h);
  EXPECT_NEAR(last_level, 3.0, 1e-4);
}

}  // namespace
