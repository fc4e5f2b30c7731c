// The surface-impact state after a step: the dent curve rebuilt for the
// struck member's axial force and recalibrated against the measured dent,
// and its hand-over to the contact element's history data.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "loads/accidental/step_end_accidental.h"
#include "loads/accidental/surface_impact_update.h"
#include "platform/units.h"
#include "support/print_file.h"

namespace zanto {
namespace {

using Reals = std::vector<double>;

// Forces 0, 10, ..., 60 at displacements 0, 1, ..., 6, as (force, disp).
Reals straight_curve() {
  Reals c;
  for (int k = 0; k < 7; ++k) {
    c.push_back(10.0 * k);
    c.push_back(k);
  }
  return c;
}

TEST(SurfImpScale, BlendsTheScaleWithTheMeasuredForceRatio) {
  struct Case {
    const char* what;
    double fc, w, fmax, scale, expected;
  };
  const Case cases[] = {
      // The curve gives 25 at w = 2.5: a force of 50 is twice that.
      {"twice the curve", 50.0, 2.5, 0.0, 1.0, 0.9 + 0.2},
      {"largest force so far rules", 20.0, 2.5, 50.0, 1.0, 1.1},
      {"beyond the last point extrapolates", 160.0, 8.0, 0.0, 1.0, 1.1},
      {"ratio below 0.1 counts as 0.1", 1.0, 2.5, 0.0, 1.0, 0.9 + 0.01},
      {"scale below 0.1 blends from 0.1", 50.0, 2.5, 0.0, 0.02, 0.09 + 0.2},
  };
  for (const Case& c : cases) {
    Reals curve = straight_curve();
    double scale = 0.0;
    int points = 0, ierr = 0;
    SurfImp_Scale(c.fc, c.w, curve.data(), c.fmax, c.scale, scale, points, 6, ierr);
    EXPECT_NEAR(scale, c.expected, 1e-12) << c.what;
    EXPECT_EQ(points, 7);
    EXPECT_EQ(ierr, 0);
    for (int k = 0; k < 7; ++k) {
      EXPECT_NEAR(curve[2 * k], 10.0 * k * c.expected, 1e-9) << c.what;
      EXPECT_EQ(curve[2 * k + 1], k) << c.what;
    }
  }
}

TEST(SurfImpScale, NoDentOrNoForceKeepsTheCurve) {
  struct Case {
    double fc, w, fmax, scale, expected;
  };
  const Case cases[] = {
      {50.0, 0.0, 0.0, 1.3, 1.3}, {0.0, 2.5, 0.0, 1.3, 1.3}, {0.0, 0.0, 0.0, 0.05, 0.1}};
  for (const Case& c : cases) {
    Reals curve = straight_curve();
    double scale = 0.0;
    int points = 0, ierr = 0;
    SurfImp_Scale(c.fc, c.w, curve.data(), c.fmax, c.scale, scale, points, 6, ierr);
    EXPECT_EQ(scale, c.expected);
    EXPECT_EQ(curve, straight_curve());
  }
}

// History record: value 2 = 21 (p = 20), value 7 = 41 (the points).
Reals history() {
  Reals h(60, -7.0);
  h[1] = 21.0;
  h[6] = 41.0;
  return h;
}

TEST(Spring7UpdCrv, NormalisedPlasticCurveIntoTheHistory) {
  // Row: origin, (100, 0.01), (150, 0.1), (180, 0.3). Without the origin:
  // f0 = 100, k = 100 / 0.01 = 1e4; normalised forces 1, 1.5, 1.8 at
  // plastic displacements x - F / k: 0, 0.085, 0.282.
  const Reals row = {1.0, 1e4, 4, 0, 0, 100, 0.01, 150, 0.1, 180, 0.3};
  Reals h = history();
  int ierr = 0;
  Spring7_UpdCrv(h.data(), row.data(), 6, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_NEAR(h[30], 1e4, 1e-6);
  EXPECT_EQ(h[31], 3.0);
  EXPECT_EQ(h[32], 100.0);
  EXPECT_EQ(h[33], 180.0);
  const double want[6] = {0.0, 1.0, 0.085, 1.5, 0.282, 1.8};
  for (int j = 0; j < 6; ++j) EXPECT_NEAR(h[40 + j], want[j], 1e-12) << j;
  EXPECT_EQ(h[46], -7.0);
  EXPECT_EQ(h[29], -7.0);

  // A first point off the origin is kept.
  const Reals off = {1.0, 1e4, 2, 50, 0.02, 80, 0.1};
  h = history();
  Spring7_UpdCrv(h.data(), off.data(), 6, ierr);
  EXPECT_EQ(h[31], 2.0);
  EXPECT_EQ(h[32], 50.0);
  EXPECT_NEAR(h[30], 2500.0, 1e-9);
  EXPECT_NEAR(h[42], 0.1 - 80.0 / 2500.0, 1e-12);
}

TEST(Spring7UpdCrv, ZeroFirstDisplacementIsRefused) {
  TemporaryPrintFile print("spring7_zero");
  const Reals row = {1.0, 0.0, 3, 0, 0, 100, 0.0, 150, 0.1};
  Reals h = history();
  int ierr = -2;
  Spring7_UpdCrv(h.data(), row.data(), kUnitPrint, ierr);
  EXPECT_EQ(ierr, -3);
  EXPECT_EQ(h, history());
  const std::string text = print.text();
  EXPECT_EQ(
      text.rfind("*** Error in Spring7_UpdCrv ***\n*** Illegal Points. Zero Displacement: ", 0), 0u)
      << text;
}

// Element 1 a tube struck at its end 1, element 2 its contact element.
class SurfaceImpactUpdate : public ::testing::Test {
 protected:
  static constexpr int kSrf = 10, kMaPr = 20, kDnPr = 25;
  static constexpr double kD = 1.0, kT = 0.025, kFy = 355e6, kA = 2.0;
  std::vector<std::int32_t> msurfimp = std::vector<std::int32_t>(2 * kSrf, 0);
  std::vector<std::int32_t> mpevec = {1, 13}, melmat = {0, 1}, mpelhi = {1, 1};
  Reals tsurfimp = Reals(2 * kSrf, 0.0), tfle = Reals(24, 0.0), tmapa = Reals(kMaPr, 0.0);
  Reals elhist = history(), tdent = Reals(2 * kDnPr, 0.0);

  void SetUp() override {
    msurfimp[0] = 2;
    msurfimp[1] = 1;
    msurfimp[kSrf] = -1;
    msurfimp[kSrf + 1] = 1;
    const double e1[10] = {kD, kT, kFy, kA / (kD - kT), 0, 0, 0, 0, 0, 1.0};
    for (int j = 0; j < 10; ++j) tsurfimp[kSrf + j] = e1[j];
  }
  int run() {
    int ierr = 0;
    SurfImp_05(2, mpevec.data(), tfle.data(), kSrf, msurfimp.data(), tsurfimp.data(), kMaPr,
               melmat.data(), tmapa.data(), mpelhi.data(), elhist.data(), tdent.data(), kDnPr, 6,
               ierr);
    return ierr;
  }
  // The dent resistance by its closed form at axial ratio n.
  static double resistance(double w, double n = 0.0) {
    const double rc = kFy * kT * kT / 4.0 * std::sqrt((kD - kT) / kT);
    return rc * (22.0 + 1.2 * kA) * std::pow(w / (kD - kT), 1.925 / (3.5 + kA)) *
           std::sqrt(1.333 * (1.0 - 0.25 * std::pow(1.0 - n, 3)));
  }
};

TEST_F(SurfaceImpactUpdate, WithoutDentOrForceTheInputCurveStays) {
  // The rebuilt curve uses the dent parameter as read (2.0), exactly as the
  // curve built at input.
  ASSERT_EQ(run(), 0);
  const double fr[7] = {0.0, 0.025, 0.2, 0.4, 0.6, 0.9, 1.0};
  EXPECT_EQ(tmapa[0], 1.0);
  EXPECT_NEAR(tmapa[1], resistance(0.025) / 0.025, 1e-6);
  EXPECT_EQ(tmapa[2], 7.0);
  for (int k = 1; k < 6; ++k) {
    EXPECT_NEAR(tmapa[3 + 2 * k], resistance(fr[k]), 1e-6) << k;
    EXPECT_EQ(tmapa[4 + 2 * k], fr[k]);
  }
  EXPECT_NEAR(tmapa[15], 1.01 * resistance(0.9), 1e-6);
  EXPECT_EQ(tsurfimp[kSrf + 8], 0.0);
  EXPECT_EQ(tsurfimp[kSrf + 9], 1.0);
  // The history holds the curve without its origin.
  EXPECT_EQ(elhist[31], 6.0);
  EXPECT_NEAR(elhist[32], resistance(0.025), 1e-6);
}

TEST_F(SurfaceImpactUpdate, MeasuredForceTwiceTheCurveRaisesTheScale) {
  // Dent 0.3 D between the points at 0.2 D and 0.4 D; the contact force is
  // twice the curve's force there: scale 1.0 -> 1.1.
  tdent[19] = 0.3;
  const double at = 0.5 * (resistance(0.2) + resistance(0.4));
  tfle[12] = 2.0 * at;
  ASSERT_EQ(run(), 0);
  EXPECT_NEAR(tmapa[3 + 2 * 3], 1.1 * resistance(0.4), 1e-6);
  EXPECT_NEAR(tmapa[1], 1.1 * resistance(0.025) / 0.025, 1e-5);
  EXPECT_EQ(tsurfimp[kSrf + 8], 2.0 * at);
  EXPECT_NEAR(tsurfimp[kSrf + 9], 1.1, 1e-12);

  // The same force again: no new largest force, so the entry keeps the
  // scale 1.1 while the curve blends on from it: 0.9 * 1.1 + 0.1 * 2 = 1.19.
  ASSERT_EQ(run(), 0);
  EXPECT_NEAR(tsurfimp[kSrf + 9], 1.1, 1e-12);
  EXPECT_NEAR(tmapa[3 + 2 * 3], (0.99 + 0.2) * resistance(0.4), 1e-6);
}

TEST_F(SurfaceImpactUpdate, AxialForceOfTheStruckMemberLowersTheCurve) {
  // N = -TFLE(1) of the member; n = N / ((D - t) fy t) = 0.3.
  tfle[0] = -0.3 * (kD - kT) * kFy * kT;
  ASSERT_EQ(run(), 0);
  EXPECT_NEAR(tmapa[3 + 2 * 4], resistance(0.6, 0.3), 1e-6);
}

TEST_F(SurfaceImpactUpdate, OnlyContactElementsAreUpdated) {
  msurfimp[kSrf] = 5;
  ASSERT_EQ(run(), 0);
  EXPECT_EQ(tmapa, Reals(kMaPr, 0.0));
  EXPECT_EQ(elhist, history());
}

}  // namespace
}  // namespace zanto
