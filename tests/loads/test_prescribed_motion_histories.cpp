// Prescribed-motion histories: velocities and accelerations integrated into
// displacement histories, and the earthquake stretch and delay.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/views.h"
#include "loads/prescribed_motion_histories.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

constexpr int kLpu = kUnitTerminalOut;
constexpr int kMx = 30;

using Column = std::vector<double>;

Column table(const std::vector<std::pair<double, double>>& points) {
  Column c(kMx, 0.0);
  c[0] = 1;
  c[1] = static_cast<double>(points.size());
  for (std::size_t k = 0; k < points.size(); ++k) {
    c[2 + 2 * k] = points[k].first;
    c[3 + 2 * k] = points[k].second;
  }
  return c;
}

Column samples(double dt, const std::vector<double>& f) {
  Column c(kMx, 0.0);
  c[0] = 6;
  c[1] = static_cast<double>(f.size());
  c[2] = dt;
  for (std::size_t k = 0; k < f.size(); ++k) c[3 + k] = f[k];
  return c;
}

// Value k of a table column.
double value(const Column& c, int k) { return c[2 * k + 1]; }

TEST(PrescribedMotionHistories, IntegrationIsExactForPiecewiseLinearInput) {
  struct Case {
    const char* what;
    Column source;
    bool twice;
    std::vector<double> displacements;
  };
  const Case cases[] = {
      {"velocity ramp", table({{0, 0}, {1, 1}}), false, {0, 0.5}},
      {"constant acceleration", table({{0, 1}, {1, 1}}), true, {0, 0.5}},
      {"acceleration ramp: V = 1/2, D = 1/6", table({{0, 0}, {1, 1}}), true, {0, 1.0 / 6.0}},
      {"ramp then constant", table({{0, 0}, {1, 1}, {2, 1}}), true, {0, 1.0 / 6.0, 7.0 / 6.0}},
      {"uneven intervals", table({{0, 2}, {0.5, 2}, {2, 2}}), true, {0, 0.25, 4.0}},
  };
  for (const Case& c : cases) {
    Column target(kMx, 0.0);
    int ierr = 0;
    if (c.twice) {
      PDI_AccInt(c.source.data(), target.data(), 0, kLpu, ierr);
    } else {
      PDI_VelInt(c.source.data(), target.data(), kLpu, ierr);
    }
    EXPECT_EQ(ierr, 0) << c.what;
    EXPECT_EQ(target[1], c.source[1]) << c.what;
    for (std::size_t k = 0; k < c.displacements.size(); ++k) {
      EXPECT_EQ(target[2 + 2 * k], c.source[2 + 2 * k]) << c.what;
      EXPECT_NEAR(value(target, static_cast<int>(k + 1)), c.displacements[k], 1e-14) << c.what;
    }
  }
  // Samples every second: 0, 1, 1.
  Column target(kMx, 0.0);
  int ierr = 0;
  const Column s = samples(1.0, {0, 1, 1});
  PDI_AccInt(s.data(), target.data(), 0, kLpu, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(target[2], 1.0);
  EXPECT_NEAR(target[4], 1.0 / 6.0, 1e-14);
  EXPECT_NEAR(target[5], 7.0 / 6.0, 1e-14);
  // Only tables are integrated once.
  PDI_VelInt(s.data(), target.data(), kLpu, ierr);
  EXPECT_EQ(ierr, -1);
}

TEST(PrescribedMotionHistories, DriftCorrectionOverTheLastTenth) {
  // Constant acceleration 1 at t = 0..9: D = t^2 / 2. Ten points: the
  // window is points 9 and 10 (t = 8, 9): tm = 8.5, dm = (32 + 40.5) / 2.
  std::vector<std::pair<double, double>> points;
  for (int k = 0; k < 10; ++k) points.push_back({double(k), 1.0});
  const Column source = table(points);
  Column target(kMx, 0.0);
  HST_DblInt(source.data(), target.data(), 1);
  const double c = ((32.0 + 40.5) / 2.0) / 8.5;
  for (int k = 1; k <= 10; ++k) {
    const double t = k - 1;
    EXPECT_NEAR(value(target, k), t * t / 2.0 - c * t, 1e-12) << k;
  }
  // The same record as samples every second gives the same history: sample
  // k lies at t = k - 1, so the corrected record starts at rest.
  const Column s = samples(1.0, std::vector<double>(10, 1.0));
  Column sampled(kMx, 0.0);
  HST_DblIntS(s.data(), sampled.data(), 1);
  EXPECT_EQ(sampled[2 + 1], 0.0);
  for (int k = 1; k <= 10; ++k) EXPECT_NEAR(sampled[2 + k], value(target, k), 1e-12) << k;
}

TEST(PrescribedMotionHistories, StretchAndDelay) {
  int ierr = 0;
  Column c = table({{0, 0}, {1, 5}});
  LOA_0301(c.data(), 2.0, kLpu, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(Column(c.begin(), c.begin() + 8), (Column{1, 3, 0, 0, 2, 0, 3, 5}));

  c = table({{0, 0}, {1, 5}});
  LOA_0300(c.data(), 1, 1, 1.0, 2.0, kLpu, ierr);  // stretch first, then delay
  EXPECT_EQ(Column(c.begin(), c.begin() + 8), (Column{1, 3, 0, 0, 1, 0, 3, 5}));

  c = samples(0.1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  LOA_0306(c.data(), sp(0.25), kLpu, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(Column(c.begin() + 3, c.begin() + 13), (Column{0, 0, 1, 2, 3, 4, 5, 6, 7, 10}));
  c = samples(0.1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  LOA_0316(c.data(), 2.0, kLpu, ierr);
  EXPECT_EQ(c[2], 0.2);
  EXPECT_EQ(ierr, 0);
}

class DelayOfSamples : public TerminalTest {};

TEST_F(DelayOfSamples, TooLongDelayIsRefusedOnTheStoredValue) {
  // The delay comes from a single-precision parameter: 0.85 leaves two
  // samples of ten, 0.95 one.
  int ierr = 0;
  Column c = samples(0.1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  LOA_0306(c.data(), sp(0.85), kLpu, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(Column(c.begin() + 3, c.begin() + 13), (Column{0, 0, 0, 0, 0, 0, 0, 0, 1, 10}));
  c = samples(0.1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  LOA_0306(c.data(), sp(0.95), kLpu, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(),
            "*** ERROR in Loa_0306 ***\nToo Long Delay           :        0.950\n"
            "Remaining Points         :        1\n");
}

// Histories 1 (identifier 7) and 2 (identifier 8) defined, slots 3 and 4
// free; load cases 10 (velocity), 20 (acceleration), 30 (displacement), 40
// (type-120 motion).
class MotionHistories : public TerminalTest {
 protected:
  std::vector<double> timhst = std::vector<double>(4 * kMx, 0.0);
  std::vector<std::int32_t> mexhst = {7, 8, 0, 0};
  std::vector<std::int32_t> mexloa = {10, 20, 30, 40};
  std::vector<std::int32_t> mpdtyp = {2, 3, 1, 4};
  std::vector<std::int32_t> used = std::vector<std::int32_t>(4, 9);
  int nthist = 4;

  void SetUp() override {
    const Column h1 = table({{0, 0}, {1, 1}});
    const Column h2 = table({{0, 2}, {1, 2}});
    std::copy(h1.begin(), h1.end(), timhst.begin());
    std::copy(h2.begin(), h2.end(), timhst.begin() + kMx);
  }
  int run(std::vector<std::int32_t>& loahst, int iquakdly = 0, double quakdly = 0.0) {
    int ierr = 0;
    PDIHST(loahst.data(), static_cast<int>(loahst.size() / 2), timhst.data(), kMx, mexhst.data(),
           nthist, mpdtyp.data(), used.data(), iquakdly, 0, quakdly, 0.0, 0, mexloa.data(), 4,
           kLpu, ierr);
    return ierr;
  }
  double at(int h, int word) { return timhst[static_cast<std::size_t>((h - 1) * kMx + word - 1)]; }
};

TEST_F(MotionHistories, DerivedHistoriesAreMadeOncePerSource) {
  std::vector<std::int32_t> loahst = {10, 1, 20, 1, 30, 2, 20, 2};
  ASSERT_EQ(run(loahst), 0) << printed();
  EXPECT_EQ(loahst, (std::vector<std::int32_t>{10, 3, 20, 3, 30, 2, 20, 4}));
  EXPECT_EQ(mexhst, (std::vector<std::int32_t>{7, 8, -7, -8}));
  EXPECT_EQ(nthist, 4);
  EXPECT_EQ(used, (std::vector<std::int32_t>{0, 1, 1, 1}));
  EXPECT_EQ(at(3, 6), 0.5);  // velocity 0 -> 1 over 1 s
  EXPECT_EQ(at(4, 6), 1.0);  // acceleration 2 over 1 s
}

TEST_F(MotionHistories, EarthquakeDelayActsOnUsedHistoriesOnly) {
  std::vector<std::int32_t> loahst = {30, 1};
  ASSERT_EQ(run(loahst, 1, 2.0), 0) << printed();
  EXPECT_EQ(nthist, 2);
  EXPECT_EQ(at(1, 2), 3.0);
  EXPECT_EQ(at(2, 2), 2.0);
}

// A vessel's motion (type 4) is computed from its response tables at every
// step and scaled by its history as given: no derived history, the
// assignment keeps its history, which drives prescribed motion.
TEST_F(MotionHistories, VesselMotionTakesItsHistoryAsGiven) {
  std::vector<std::int32_t> loahst = {40, 2, 30, 1};
  ASSERT_EQ(run(loahst), 0) << printed();
  EXPECT_EQ(loahst, (std::vector<std::int32_t>{40, 2, 30, 1}));
  EXPECT_EQ(mexhst, (std::vector<std::int32_t>{7, 8, 0, 0}));
  EXPECT_EQ(nthist, 2);
  EXPECT_EQ(used, (std::vector<std::int32_t>{1, 1, 0, 0}));
}

TEST_F(MotionHistories, Refusals) {
  struct Case {
    std::vector<std::int32_t> loahst;
    int nthist;
    std::string lines;
  };
  const std::string head = "\n  *** ERROR IN PDIHST ***\n\n\n";
  const Case cases[] = {
      {{50, 1}, 4, head + "   Nonexistent  Load Case        :         50\n"},
      {{40, 1}, 4, head + "   Illegal Prescribed Type       :          5\n"},
      {{10, 1, 20, 2}, 3,
       head + "   Number of histories out of order     \n"
              "   Counted histories             :          4\n"
              "   Max histories calculated      :          3\n"},
  };
  // Load case 40 of a prescribed type that is none of the known ones.
  mpdtyp = {2, 3, 1, 5};
  for (const Case& c : cases) {
    mexhst = {7, 8, 0, 0};
    nthist = c.nthist;
    std::vector<std::int32_t> loahst = c.loahst;
    EXPECT_EQ(run(loahst), -1);
    EXPECT_EQ(printed(), c.lines);
  }
}

}  // namespace
}  // namespace zanto
