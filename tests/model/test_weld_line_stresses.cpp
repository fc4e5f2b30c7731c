// Hot-spot stresses of the weld elements after a converged step.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "model/weld_line_stresses.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;
using R = std::vector<double>;

constexpr int kWeldRows = 11;
constexpr int kWeldCols = 24;

// Rows: element 1 (weld, rows 1-4), element 2 (rows 5-8, behind element 1),
// element 3 (weld without element behind, rows 9-10), element 4 (weld with
// two elements behind, row 11).
class WeldStresses : public TerminalTest {
 protected:
  WeldStresses() : table(kWeldRows * kWeldCols, 0.0) {
    set_row(1, 100, 50, 20);
    set_row(5, 80, 50, 30);
    set_row(9, 10, 20, 30);
    set_row(11, 1, 2, 3);
  }
  double& v(int row, int col) { return table[static_cast<std::size_t>((col - 1) * kWeldRows + row - 1)]; }
  void set_row(int r, double s1, double s2, double s3) { v(r, 7) = s1, v(r, 13) = s2, v(r, 16) = s3; }
  int run(int meth, double scale, int angle, int cols = kWeldCols) {
    int ierr = 0;
    MOD_4033(4, melres.data(), std::span<double>(table.data(), kWeldRows * cols), kWeldRows,
             mwlelm.data(), mpmwlelm.data(), melweld.data(), meth, scale, angle, kUnitTerminalOut,
             ierr);
    return ierr;
  }
  R hot(int row) { return {v(row, 21), v(row, 22), v(row, 23)}; }
  R table;
  const I melres = {1, 5, 9, 11, 12};
  const I melweld = {1, 0, 2, 1};
  const I mwlelm = {2, 3, 1};
  const I mpmwlelm = {1, 2, 2, 2, 4};
};

TEST_F(WeldStresses, ExtrapolatedFromTheElementBehind) {
  ASSERT_EQ(run(11, 1.12, 0), 0);
  // h = s + (s - s') / 2 = (110, 50, 15); written as h2, h3, h1.
  for (int r = 1; r <= 4; ++r) EXPECT_EQ(hot(r), (R{50, 15, 110})) << r;
  EXPECT_EQ(hot(5), (R{0, 0, 0}));  // not a weld element
  // Without an element behind: scaled.
  for (int r = 9; r <= 10; ++r) EXPECT_EQ(hot(r), (R{1.12 * 20, 1.12 * 30, 1.12 * 10})) << r;
  EXPECT_EQ(hot(11), (R{0, 0, 0}));  // two elements behind: skipped
  EXPECT_EQ(printed(), "");
}

TEST_F(WeldStresses, ScaledOnly) {
  ASSERT_EQ(run(12, 2.0, 0), 0);
  EXPECT_EQ(hot(4), (R{100, 40, 200}));
  EXPECT_EQ(hot(10), (R{40, 60, 20}));
  EXPECT_EQ(hot(11), (R{4, 6, 2}));
}

TEST_F(WeldStresses, InADirection) {
  // At 90 degrees the stresses are values 6, 12 and 15.
  v(1, 6) = 7, v(1, 12) = 8, v(1, 15) = 9;
  ASSERT_EQ(run(12, 1.0, 90), 0);
  const R h = hot(2);
  EXPECT_NEAR(h[0], 8.0, 1e-4);
  EXPECT_NEAR(h[1], 9.0, 1e-4);
  EXPECT_NEAR(h[2], 7.0, 1e-4);
}

TEST_F(WeldStresses, UnknownMethodOrTooFewColumns) {
  for (const auto& [meth, cols] : {std::pair{13, kWeldCols}, std::pair{11, 22}}) {
    EXPECT_EQ(run(meth, 1.0, 0, cols), -1) << meth;
    EXPECT_EQ(printed(), "*** ERROR IN MOD_4033 ***\n");
    EXPECT_EQ(hot(1), (R{0, 0, 0}));
  }
  // 23 columns are enough.
  EXPECT_EQ(run(12, 1.0, 0, 23), 0);
}

TEST(WeldStressDirection, ThreeStressesOfARow) {
  R row(24);
  for (int k = 0; k < 24; ++k) row[static_cast<std::size_t>(k)] = 1.0 + k;
  double s1 = 0, s2 = 0, s3 = 0;
  ANGSTR(row.data(), 0, s1, s2, s3);
  EXPECT_EQ((R{s1, s2, s3}), (R{7, 13, 16}));
  // 45 degrees: half of each of a and b and half of c.
  ANGSTR(row.data(), 45, s1, s2, s3);
  EXPECT_NEAR(s1, 0.5 * (6 + 7 + 8), 1e-4);
  EXPECT_NEAR(s2, 0.5 * (12 + 13 + 14), 1e-4);
  EXPECT_NEAR(s3, 0.5 * (15 + 16 + 17), 1e-4);
  // The angle is converted with 3.14159 / 180.
  ANGSTR(row.data(), 30, s1, s2, s3);
  const double t = 30 * 3.14159 / 180, sn = std::sin(t), cs = std::cos(t);
  EXPECT_DOUBLE_EQ(s1, sn * sn * 6 + cs * cs * 7 + sn * cs * 8);
}

}  // namespace
}  // namespace zanto
