// The coefficient routines of the riser load model: relaxation, block choice,
// four-point interpolation, drag amplification and the lift sign.
#include "loads/hydro/vuxel_riser_coefficients.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "platform/units.h"

namespace zanto {
namespace {

TEST(VuxelRiserCoefficients, BlendRelaxesOnlyForAPositiveRate) {
  struct Case {
    double p, q, expect;
  };
  // out starts at 7; A = 10, B = 4.
  const Case cases[] = {
      {0.0, 1.0, 7.0},                           // p = 0: unchanged
      {-0.5, 2.0, 7.0},                          // p < 0: unchanged
      {0.5, 2.0, 10.0},                          // p q = 1: the new sample
      {0.25, 1.0, 0.25 * 10.0 + 0.75 * 4.0},     // a quarter of the way
  };
  for (const Case& c : cases) {
    double out = 7.0;
    Load05_Blend(10.0, 4.0, out, c.p, c.q);
    EXPECT_DOUBLE_EQ(out, c.expect) << "p " << c.p << " q " << c.q;
  }
  // out may be the previous value itself.
  double b = 4.0;
  Load05_Blend(10.0, b, b, 0.5, 1.0);
  EXPECT_DOUBLE_EQ(b, 7.0);
}

TEST(VuxelRiserCoefficients, PickChoosesTheBlockNearestTheRatio) {
  // Blocks of ten reals: value, code.
  double blocks[40] = {};
  auto set = [&](int i, double value, double code) {
    blocks[10 * (i - 1)] = value;
    blocks[10 * (i - 1) + 1] = code;
  };
  set(1, 1.0, 0);
  set(2, 1.5, 0);
  set(3, 1.4, 1);  // a strake block: never chosen for code 0
  set(4, 2.8, 0);  // 2 r: g = 2 is no better than best = 0
  struct Case {
    const char* what;
    int n;
    double x, y;
    int code, expect;
  };
  const Case cases[] = {
      {"Y = 0 examines nothing", 4, 1.4, 0.0, 0, 1},
      {"r = 1.4: |1.5/1.4 - 1| < |1/1.4 - 1|", 2, 1.4, 1.0, 0, 2},
      {"r below 1 is inverted", 2, 1.0, 1.4, 0, 2},
      {"the strake block for code 1", 4, 1.4, 1.0, 1, 3},
      {"a block of value 2 r or more is never chosen", 1, 0.5, 1.0, 0, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Load05_Pick(blocks, c.n, c.x, c.y, c.code), c.expect) << c.what;
  }
  // Only the block of value 2 r and one of another code: none chosen, 1.
  double only[20] = {2.8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.4, 1};
  EXPECT_EQ(Load05_Pick(only, 2, 1.4, 1.0, 0), 1);
  // Two blocks equally good: the earlier one.
  double tie[20] = {1.2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.8, 0};
  EXPECT_EQ(Load05_Pick(tie, 2, 1.0, 1.0, 0), 1);
}

class VuxelNear4 : public ::testing::Test {
 protected:
  void SetUp() override { set_terminal_streams(&in_, &out_); }
  void TearDown() override { set_terminal_streams(nullptr, nullptr); }
  std::string terminal() {
    unit_flush(kUnitTerminalOut);
    return out_.str();
  }
  std::istringstream in_;
  std::ostringstream out_;
};

TEST_F(VuxelNear4, InterpolatesByInverseDistanceOfTheFourNearest) {
  // Five rows of (P1, P2, value); the far corner (10, 10) is not among the four.
  const double table[15] = {0, 1, 0, 1, 10,   // column 1
                            0, 0, 1, 1, 10,   // column 2
                            1, 2, 3, 4, 100};  // column 3
  double out[3] = {};
  int ierr = 0;
  // At (0.25, 0.5): distances to rows 1..4.
  Load05_Near4(0.25, 0.5, out, table, 5, 3, 0, ierr);
  const double d[4] = {std::hypot(0.25, 0.5), std::hypot(0.75, 0.5), std::hypot(0.25, 0.5),
                       std::hypot(0.75, 0.5)};
  double sw = 0, s1 = 0, s3 = 0;
  const double v[4] = {1, 2, 3, 4}, px[4] = {0, 1, 0, 1};
  for (int k = 0; k < 4; ++k) {
    sw += 1 / d[k];
    s1 += px[k] / d[k];
    s3 += v[k] / d[k];
  }
  EXPECT_NEAR(out[0], s1 / sw, 1e-14);
  EXPECT_NEAR(out[1], 0.5, 1e-14);  // symmetric in P2
  EXPECT_NEAR(out[2], s3 / sw, 1e-14);
  EXPECT_EQ(terminal(), "");

  // On a tabulated point the row is copied unweighted.
  Load05_Near4(1.0, 1.0, out, table, 5, 3, 0, ierr);
  EXPECT_EQ(out[2], 4.0);
  EXPECT_EQ(ierr, 0);
}

TEST_F(VuxelNear4, TiesGoToTheEarlierRowAndShortTablesAreReported) {
  // Rows 1 to 3 at distance 1 fill three slots, row 4 at distance 2 the
  // fourth; row 5, as far as row 4, is not nearer and stays out.
  const double table[15] = {1, -1, 0, 2, -2,       // P1
                            0, 0, 1, 0, 0,         // P2
                            0, 0, 0, 10, 1000};    // value
  double out[3] = {};
  int ierr = 0;
  Load05_Near4(0.0, 0.0, out, table, 5, 3, 0, ierr);
  EXPECT_NEAR(out[2], 10.0 * 0.5 / 3.5, 1e-14);
  EXPECT_EQ(terminal(), "");

  // Two rows: slots 3 and 4 stay empty and are reported for each column;
  // their weight 1e-20 stays in the sum.
  const double two[6] = {0, 2, 0, 0, 1, 3};
  Load05_Near4(0.5, 0.0, out, two, 2, 3, 0, ierr);
  const double w1 = 1 / 0.5, w2 = 1 / 1.5, sum = w1 + w2 + 2e-20;
  EXPECT_NEAR(out[2], (w1 * 1 + w2 * 3) / sum, 1e-14);
  const std::string slot3 = " Imin :            3\n", slot4 = " Imin :            4\n";
  EXPECT_EQ(terminal(), slot3 + slot4 + slot3 + slot4 + slot3 + slot4);
}

TEST(VuxelRiserCoefficients, CdAmpSmoothsTheAmplitudeAndAmplifiesDrag) {
  const double two_pi = 6.28319;
  struct Case {
    const char* what;
    double st, a, as0, dt;
    double as_expect, factor;  // Cd factor with c = 0.5, D = 0.25
  };
  const Case cases[] = {
      {"no motion and no amplitude: Cd unchanged", 0.2, 0.0, 0.0, 0.1, 0.0, 1.0},
      // As = 0.01 * 0.3 + 0.99 * 0.1 = 0.102; y = 0.102/(2pi 0.2) < 1
      {"smoothed amplitude", 0.2, -0.3, 0.1, 0.1, 0.102, 1 + 2 * 0.5 * (0.102 / (two_pi * 0.2)) / 0.25},
      // y far above 1 is limited to 1 before the division by D: 1 + 2c/D
      {"limit", 0.2, 5.0, 5.0, 0.1, 5.0, 1 + 2 * 0.5 / 0.25},
  };
  for (const Case& c : cases) {
    double cd = 1.2, as = c.as0;
    Load05_CdAmp(cd, c.st, 0.5, 0.25, c.a, as, c.dt);
    EXPECT_NEAR(as, c.as_expect, 1e-15) << c.what;
    EXPECT_NEAR(cd, 1.2 * c.factor, 1e-13) << c.what;
  }
}

TEST(VuxelRiserCoefficients, SignFromPresetOrMotion) {
  struct Case {
    const char* what;
    double phase, amp, preset, a, expect;
  };
  // a sin(phase + 1.5708) > 0 with phase 0 means a > 0.
  const Case cases[] = {
      {"preset -1 whatever the motion", 0.0, 1.0, -1.0, -5.0, -1.0},
      {"preset below 1e-4 is ignored", 0.0, 1.0, 5e-5, 0.5, -1.0},
      {"amplitude below 1e-4: +1", 0.0, 5e-5, 0.0, 0.5, 1.0},
      {"moving with the phase, above a tenth of the amplitude: -1", 0.0, 1.0, 0.0, 0.11, -1.0},
      // The tenth is the single-precision 0.10000000149...: 0.1 itself is below.
      {"exactly 0.1 of the amplitude: +1", 0.0, 1.0, 0.0, 0.1, 1.0},
      {"response below a tenth of the amplitude: +1", 0.0, 1.0, 0.0, 0.09, 1.0},
      {"moving against the phase: +1", 0.0, 1.0, 0.0, -0.5, 1.0},
      {"phase pi turns the comparison", 3.14159, 1.0, 0.0, -0.5, -1.0},
  };
  for (const Case& c : cases) {
    double rec[10] = {0, 0, 0, c.phase, c.amp, 99.0, c.preset, 0, 0, 0};
    double s = 0;
    Load05_Sign(nullptr, rec, nullptr, c.a, s);
    EXPECT_EQ(s, c.expect) << c.what;
    EXPECT_EQ(rec[5], c.expect) << c.what;
  }
}

}  // namespace
}  // namespace zanto
