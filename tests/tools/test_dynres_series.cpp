// Series arithmetic of the "dynres" tool: interpolation, the series table,
// the even step of a series, resampling and the square roots of a spectrum.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/terminal_capture.h"
#include "tools/dynres_series.h"

namespace zanto {
namespace {

TEST(DynResSeries, KmbtinInterpolatesAndExtrapolatesAlongTheEndSegments) {
  // Points (0, 1), (2, 5), (4, 3): slopes 2 and -1.
  const float table[] = {0.0f, 1.0f, 2.0f, 5.0f, 4.0f, 3.0f};
  struct Case {
    float x, y;
  } cases[] = {{-1.0f, -1.0f}, {0.0f, 1.0f}, {1.0f, 3.0f}, {2.0f, 5.0f},
               {3.0f, 4.0f},   {4.0f, 3.0f}, {6.0f, 1.0f}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(KMBTIN(c.x, table, 3), c.y) << "x = " << c.x;
  // Two points extrapolate on both sides; one point gives the no-value mark.
  const float two[] = {1.0f, 10.0f, 3.0f, 20.0f};
  EXPECT_FLOAT_EQ(KMBTIN(0.0f, two, 2), 5.0f);
  EXPECT_FLOAT_EQ(KMBTIN(5.0f, two, 2), 30.0f);
  EXPECT_FLOAT_EQ(KMBTIN(2.0f, two, 1), -9.99e30f);
}

TEST(DynResSeries, TimColDropsTheUnfilledEndOfAPackAndStopsAtTheTable) {
  // Two series; packs of 4 rows; the table holds 6 rows.
  const int nser = 2, nstep = 6;
  std::vector<float> allts(static_cast<std::size_t>((nser + 1) * nstep), -1.0f);
  // First pack: its first row has time 0 and is kept.
  const float pack1[] = {0.0f, 1, 2, 0.1f, 3, 4, 0.2f, 5, 6, 0.3f, 7, 8};
  // Second pack: two rows filled, then zero-time rows left from the clear.
  const float pack2[] = {0.4f, 9, 10, 0.5f, 11, 12, 0.0f, 0, 0, 0.0f, 0, 0};
  int kount = 0;
  DynRes_TimCol(pack1, nser, nstep, 4, allts.data(), kount);
  EXPECT_EQ(kount, 4);
  DynRes_TimCol(pack2, nser, nstep, 4, allts.data(), kount);
  EXPECT_EQ(kount, 6);
  const std::vector<float> expected = {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f,  // times
                                       1, 3, 5, 7, 9, 11,                  // series 1
                                       2, 4, 6, 8, 10, 12};                // series 2
  EXPECT_EQ(allts, expected);
  // A third pack finds the table full.
  DynRes_TimCol(pack1, nser, nstep, 4, allts.data(), kount);
  EXPECT_EQ(kount, 6);
  EXPECT_EQ(allts, expected);

  std::vector<float> pairs(12);
  int n = 0;
  DynRes_Chan(allts.data(), 2, nstep, pairs.data(), n);
  EXPECT_EQ(n, 6);
  EXPECT_EQ(pairs, (std::vector<float>{0.0f, 2, 0.1f, 4, 0.2f, 6, 0.3f, 8, 0.4f, 10, 0.5f, 12}));
}

TEST(DynResSeries, DtRangeFindsTheEvenStepOfUnevenTimes) {
  struct Case {
    std::vector<float> t;
    float dteq;
    int neq;
  } cases[] = {
      // Largest step 0.2 over 0 .. 1.0: 6 samples.
      {{0.1f, 0.2f, 0.4f, 0.6f, 0.7f, 0.8f, 1.0f}, 0.2f, 6},
      // 9 times up to 5.2, largest step 1: [5.2] + 1 = 6 samples; 9 / 6 =
      // 1.5 > 1.2, so the step becomes 1 / 1.5 and [5.2 / (2/3)] = [7.8] =
      // 8, whose 8 + 1 samples would equal n: 8 samples.
      {{1.0f, 2.0f, 3.0f, 4.0f, 4.25f, 4.5f, 4.75f, 5.0f, 5.2f}, 1.0f / 1.5f, 8},
      // Times before 0, largest step 1: no step from time 0 reaches -1.5,
      // one sample (never a negative count); 3 / 1 > 1.2, the step becomes
      // 1 / 3, still no step: one sample.
      {{-3.0f, -2.0f, -1.5f}, 1.0f / 3.0f, 1},
  };
  for (const Case& c : cases) {
    float dteq = 0.0f;
    int neq = 0;
    DynRes_DtRange(c.t.data(), static_cast<int>(c.t.size()), dteq, neq);
    EXPECT_NEAR(dteq, c.dteq, 1e-6) << c.t.size();
    EXPECT_EQ(neq, c.neq) << c.t.size();
  }
  // Even steps keep the count.
  const float even[] = {0.0f, 0.5f, 1.0f, 1.5f, 2.0f};
  float dteq = 0.0f;
  int neq = 0;
  DynRes_DtRange(even, 5, dteq, neq);
  EXPECT_EQ(neq, 5);
}

TEST(DynResSeries, PairResamplesFromTimeZero) {
  // Values 2 t at uneven times, resampled at 0, 0.5, ..., 2.0.
  const float t[] = {0.0f, 0.3f, 1.0f, 1.2f, 2.0f};
  float v[] = {0.0f, 0.6f, 2.0f, 2.4f, 4.0f};
  int ierr = 0;
  DynRes_Pair(v, t, 5, 0.5f, 5, 6, ierr);
  EXPECT_EQ(ierr, 0);
  for (int k = 0; k < 5; ++k) EXPECT_FLOAT_EQ(v[k], 2.0f * 0.5f * k);

  DynRes_Sign(t, v, 5, -1);
  EXPECT_FLOAT_EQ(v[2], -1.0f);
}

TEST(DynResSeries, PairRefusesMoreRowsThanItsTable) {
  TerminalCapture capture;
  std::vector<float> t(500001), v(500001, 7.0f);
  for (std::size_t i = 0; i < t.size(); ++i) t[i] = static_cast<float>(i);
  int ierr = 0;
  DynRes_Pair(v.data(), t.data(), 500001, 1.0f, 10, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(capture.take(), " Max Step Exceeded  \n Actual no of steps:    500001\n"
                            " Max Available     :    500000\n");
  EXPECT_EQ(v[0], 7.0f);
}

TEST(DynResSeries, SqrtKeepsLinesUpToTheLastAboveTheFraction) {
  struct Case {
    std::vector<float> y;
    int kept;
  } cases[] = {
      {{100.0f, 4.0f, 0.0f, 0.0036f, 0.0f}, 4},  // sqrt: 0.06 / 10 = 0.006 is kept
      {{100.0f, 4.0f, 0.0f, 0.0016f, 0.0f}, 2},  // 0.04 / 10 = 0.004 is not
      {{0.0f, 0.0f}, 0},                           // nothing to keep
  };
  for (const Case& c : cases) {
    std::vector<float> pairs;
    for (float y : c.y) pairs.insert(pairs.end(), {1.0f, y});
    int n = static_cast<int>(c.y.size());
    DynRes_Sqrt(pairs.data(), n, 0.005f);
    EXPECT_EQ(n, c.kept);
    EXPECT_FLOAT_EQ(pairs[1], std::sqrt(c.y[0]));
  }
}

TEST(DynResSeries, BlankRunsOfAHeadingShrinkToOneBlank) {
  struct Case {
    std::string in, out;
  } cases[] = {{"Node 12  Displ X    ", "Node 12 Displ X     "},
               {"   Elem 7", " Elem 7  "},
               {"A", "A"}};
  for (const Case& c : cases) {
    std::vector<std::int32_t> slot(c.in.begin(), c.in.end());
    dynres_reduce_blanks(slot.data(), static_cast<int>(slot.size()));
    EXPECT_EQ(std::string(slot.begin(), slot.end()), c.out);
  }
}

}  // namespace
}  // namespace zanto
