// Dynamic stall: the split of a static lift curve into attached and
// separated lift, the table behind the curves of a blade record, and the
// separation lag against the solution of its first-order equation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "loads/wind/dynamic_stall.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

constexpr int kStallOut = kUnitTerminalOut;
using DynamicStall = TerminalTest;

// A blade section (kind 6, chord 2): one drag point, then a lift curve of
// 0.1 per degree from -10 to 10 degrees that stalls beyond.
const std::vector<double> kAlpha = {-20, -10, -5, 5, 10, 20, 30};
const std::vector<double> kLift = {-0.3, -1.0, -0.5, 0.5, 1.0, 0.2, 0.1};
constexpr int kTableWord = 8 + 2 * 8;  // behind one drag and seven lift points

std::vector<double> blade_record(int mxcoefpr, double kind = 6) {
  std::vector<double> c(static_cast<std::size_t>(mxcoefpr), 0.0);
  c[0] = kind, c[1] = 2.0, c[2] = 2.0, c[3] = 0, c[4] = 1, c[5] = 7, c[6] = 0;
  c[7] = 0, c[8] = 0.01;
  for (std::size_t i = 0; i < kAlpha.size(); ++i) {
    c[9 + 2 * i] = kAlpha[i];
    c[10 + 2 * i] = kLift[i];
  }
  return c;
}

TEST_F(DynamicStall, SplitOfAStaticLiftCurve) {
  std::vector<double> c = blade_record(60);
  int ierr = 0;
  LOA_2401(c.data(), 60, kStallOut, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(printed(), "");
  auto w = [&](int i) { return c[static_cast<std::size_t>(i - 1)]; };
  EXPECT_EQ(w(kTableWord), 1.0);
  EXPECT_EQ(w(kTableWord + 1), 7.0);
  // Rows (angle, f_st, attached lift, separated lift). The attached line is
  // 0.1 per degree through 0; the linear part (-10 to 10 degrees) is fully
  // attached with half its lift left when separated; the stalled points
  // have f_st 0 and their own lift as separated lift.
  for (int i = 0; i < 7; ++i) {
    const double* row = c.data() + kTableWord + 1 + 4 * i;
    const bool linear = i >= 1 && i <= 4;
    EXPECT_EQ(row[0], kAlpha[i]);
    EXPECT_NEAR(row[1], linear ? 1.0 : 0.0, 1e-12) << kAlpha[i];
    EXPECT_NEAR(row[2], 0.1 * kAlpha[i], 1e-12) << kAlpha[i];
    EXPECT_NEAR(row[3], linear ? kLift[i] / 2 : kLift[i], 1e-12) << kAlpha[i];
  }
  // Partly separated: Cl = 0.64 of the attached 1.0 at 10 degrees gives
  // f = (2 sqrt(0.64) - 1)^2 = 0.36 and Cl_fs = (0.64 - 0.36) / 0.64.
  std::vector<double> a = kAlpha, cl = kLift;
  cl[4] = 0.64, cl[3] = 0.5;
  std::vector<double> inv(7), fs(7), fst(7);
  int n = 7;
  LOA_2402(n, a.data(), cl.data(), inv.data(), fs.data(), fst.data(), kStallOut, ierr);
  EXPECT_NEAR(fst[4], 0.36, 1e-12);
  EXPECT_NEAR(fs[4], (0.64 - 0.36) / 0.64, 1e-12);
}

TEST_F(DynamicStall, CurvesWithoutDynamicStall) {
  struct Case {
    const char* what;
    std::vector<double> alpha, lift;
  };
  const Case cases[] = {
      {"all angles positive", {1, 5, 10, 15, 20, 25, 30}, kLift},
      {"nothing above a quarter of the attached line", kAlpha, std::vector<double>(7, 0.0)},
  };
  for (const Case& k : cases) {
    std::vector<double> c = blade_record(60);
    for (int i = 0; i < 7; ++i) c[9 + 2 * i] = k.alpha[i], c[10 + 2 * i] = k.lift[i];
    int ierr = 0;
    LOA_2401(c.data(), 60, kStallOut, ierr);
    EXPECT_EQ(ierr, 0) << k.what;
    EXPECT_EQ(c[kTableWord - 1], 0.0) << k.what;
    EXPECT_EQ(printed(), " *** Error from LOA_2402. Skips DynStall *** \n") << k.what;
  }
  // A curve that never falls back below the quarter line after its attached
  // start: no attached range, f_st 0 everywhere.
  std::vector<double> a = {-10, 10, 20}, cl = {-1, 1, 1.5}, inv(3), fs(3), fst(3);
  int n = 3, ierr = 0;
  LOA_2402(n, a.data(), cl.data(), inv.data(), fs.data(), fst.data(), kStallOut, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(fst, std::vector<double>(3, 0.0));
  EXPECT_EQ(fs, cl);
  // Another section kind gets no table.
  std::vector<double> tube = blade_record(60, 1);
  const std::vector<double> before = tube;
  LOA_2401(tube.data(), 60, kStallOut, ierr);
  EXPECT_EQ(tube, before);
}

TEST_F(DynamicStall, TableThatDoesNotFit) {
  // Flag, count and 7 rows of 4 need words 24 to 52.
  std::vector<double> coeffs = blade_record(52);
  const std::vector<double> fits = blade_record(52 + 1);
  const std::int32_t mblade[5] = {1, 2, 0, 0, 0}, mpmblade[2] = {1, 6};
  std::vector<double> elmcoeff(2 * 52, 0.0);
  std::copy(coeffs.begin(), coeffs.end(), elmcoeff.begin() + 52);
  int ierr = 0;
  LOA_2400(elmcoeff.data(), 52, mblade, mpmblade, 1, kStallOut, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(),
            "*** ERROR IN LOA_2401 ***\n*** Insufficient space for DynStall Data\n"
            "*** ERROR IN LOA_2400 ***\n");
  std::vector<double> elm2(2 * 53, 0.0);
  std::copy(fits.begin(), fits.end(), elm2.begin() + 53);
  ierr = 0;
  LOA_2400(elm2.data(), 53, mblade, mpmblade, 1, kStallOut, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(elm2[53 + kTableWord - 1], 1.0);
}

TEST_F(DynamicStall, SeparationLag) {
  std::vector<double> c = blade_record(60);
  int ierr = 0;
  LOA_2401(c.data(), 60, kStallOut, ierr);
  // At 5 degrees f_st = 1, attached lift 0.5, separated 0.25. The lag
  // df/dt = (f_st - f) / tau, tau = 4 chord / U = 0.8 s at U = 10, from
  // f = 0.2 has f(t) = 1 - 0.8 exp(-t / tau); Cl = 0.25 + 0.25 f.
  const double tau = 4 * 2.0 / 10.0;
  double f = 0.2;
  for (int step = 1; step <= 20; ++step) {
    double cl = 0.5;  // static
    double fnew = -1;
    DynStall_Step(5.0, c.data(), f, 0.05, 10.0, fnew, cl, kStallOut, ierr);
    const double exact = 1 - 0.8 * std::exp(-0.05 * step / tau);
    EXPECT_NEAR(fnew, exact, 1e-12) << step;
    EXPECT_NEAR(cl, 0.25 + 0.25 * exact, 1e-12) << step;
    f = fnew;
  }
  struct Case {
    const char* what;
    double alpha, fprev, dt, u, cl_static;
    double fnew, cl;
  };
  const Case cases[] = {
      // A step of no length keeps f; the lift is the mix at f.
      {"dt 0", 5.0, 0.4, 0.0, 10.0, 0.5, 0.4, 0.25 + 0.25 * 0.4},
      {"no relative speed", 5.0, 0.4, 0.1, 0.0, 0.5, 0.4, 0.5},
      // At 20 degrees (f_st 0, separated lift 0.2) from f = 1 the mix
      // would be 2 + ... : more than twice the static 0.2, so it stays.
      {"more than twice the static lift", 20.0, 1.0, 1e-6, 10.0, 0.2, 1.0, 0.2},
      // Beyond the table: extended from the last two rows (f_st 0,
      // attached 0.1 * 40, separated 0.1 - 0.1 = 0.0).
      {"beyond the table", 40.0, 0.0, 0.1, 10.0, 0.05, 0.0, 0.0},
  };
  for (const Case& k : cases) {
    double cl = k.cl_static, fnew = -1;
    DynStall_Step(k.alpha, c.data(), k.fprev, k.dt, k.u, fnew, cl, kStallOut, ierr);
    EXPECT_NEAR(fnew, k.fnew, 1e-12) << k.what;
    EXPECT_NEAR(cl, k.cl, 1e-12) << k.what;
  }
  // Without a valid table nothing changes.
  c[kTableWord - 1] = 0.0;
  double cl = 0.5, fnew = -1;
  DynStall_Step(5.0, c.data(), 0.3, 0.1, 10.0, fnew, cl, kStallOut, ierr);
  EXPECT_EQ(fnew, 0.3);
  EXPECT_EQ(cl, 0.5);
}

TEST(RowTable, Interpolation) {
  // Rows (key, a, b).
  const double t[9] = {0, 1, 10, 2, 3, 20, 4, 7, 0};
  struct Case {
    double x;
    int n;
    double a, b;
  };
  const Case cases[] = {
      {1.0, 3, 2, 15},   // interior
      {2.0, 3, 3, 20},   // on a key
      {5.0, 3, 9, -10},  // beyond the last key: rows 2 and 3 extended
      {-2.0, 3, -1, 0},  // before the first: rows 1 and 2 extended
      {9.0, 1, 1, 10},   // one row
      {9.0, 0, 0, 0},    // none
  };
  for (const Case& c : cases) {
    double v[2] = {-1, -1};
    int ierr = 0;
    Tab_RowInt(c.x, t, c.n, 2, v, 0, ierr);
    EXPECT_DOUBLE_EQ(v[0], c.a) << c.x << " " << c.n;
    EXPECT_DOUBLE_EQ(v[1], c.b) << c.x << " " << c.n;
  }
}

}  // namespace
}  // namespace zanto
