// Spring curves: the reorganised table of a point curve, its segments and
// slopes, the curve states a degree of freedom moves through, and the curve
// functions of the newer spring models.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "numerics/spring_curves.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

TEST(SpringCurves, SlopeOfTheSegmentThatHoldsTheValue) {
  // Slopes 1, 3, -2 on the segments (-1, 0), (0, 1), (1, 3).
  const double curve[] = {-1.0, -1.0, 0.0, 0.0, 1.0, 3.0, 3.0, -1.0};
  struct Case {
    double x, slope;
  };
  const Case cases[] = {{-5.0, 1.0}, {-1.0, 1.0}, {-0.5, 1.0}, {0.0, 1.0}, {1e-12, 3.0},
                        {1.0, 3.0},  {2.0, -2.0}, {3.0, -2.0}, {40.0, -2.0}};
  for (const Case& c : cases) EXPECT_EQ(Crv_Interp(c.x, curve, 4), c.slope) << c.x;
  EXPECT_EQ(Crv_Interp(0.5, curve, 2), 1.0);  // two points: one segment
  EXPECT_EQ(Crv_Interp(0.5, curve, 1), 0.0);
  EXPECT_EQ(Crv_Interp(0.5, curve, 0), 0.0);
}

// Symmetric bilinear curve: initial stiffness 100 up to (+-1, +-100), then 25.
const double kSpringCurvesBilinear[] = {-150.0, -3.0, -100.0, -1.0, 100.0, 1.0, 150.0, 3.0};

struct SpringCurvesTable {
  int nneg = 0, npos = 0, ierr = 0;
  double tab[4 * 8] = {};
  double d(int r, int col) const { return tab[4 * (r - 1) + (col - 1)]; }
};

using SpringCurveTable = TerminalTest;

TEST_F(SpringCurveTable, BranchesAndFarPoints) {
  // Positive side only: the negative side mirrors the first segment, scaled
  // to 1e6 times the first point.
  {
    const double curve[] = {100.0, 1.0, 150.0, 3.0};
    SpringCurvesTable t;
    SPREOR(2, t.nneg, t.npos, curve, t.tab, kUnitTerminalOut, t.ierr);
    EXPECT_EQ(t.ierr, 0);
    EXPECT_EQ(t.nneg, 1);
    EXPECT_EQ(t.npos, 3);
    EXPECT_EQ(t.d(1, 1), -1.0e6);
    EXPECT_EQ(t.d(1, 2), -1.0e8);
    EXPECT_EQ(t.d(3, 3), 3.0 + 3.0e6);
    EXPECT_EQ(t.d(3, 4), 150.0 + 25.0 * 3.0e6);  // the last segment continued
  }
  // One point a side: far points on the secant; a point at zero
  // displacement is dropped whatever its force.
  {
    const double curve[] = {-50.0, -2.0, 7.0, 0.0, 100.0, 1.0};
    SpringCurvesTable t;
    SPREOR(3, t.nneg, t.npos, curve, t.tab, kUnitTerminalOut, t.ierr);
    EXPECT_EQ(t.ierr, 0);
    EXPECT_EQ(t.nneg, 2);
    EXPECT_EQ(t.npos, 2);
    EXPECT_EQ(t.d(1, 1), -2.0);
    EXPECT_EQ(t.d(2, 1), -2.0 - 2.0e6);
    EXPECT_EQ(t.d(2, 2), -50.0 + 25.0 * -2.0e6);
    EXPECT_EQ(t.d(2, 3), 1.0 + 1.0e6);
    EXPECT_EQ(t.d(2, 4), 100.0 + 100.0 * 1.0e6);
    double slope = 0.0;
    int ierr = 0;
    SPRTAB(t.npos, t.nneg, t.tab, 5.0, slope, "PLAST", kUnitTerminalOut, ierr);
    EXPECT_DOUBLE_EQ(slope, 100.0);
    SPRTAB(t.npos, t.nneg, t.tab, -5.0, slope, "PLAST", kUnitTerminalOut, ierr);
    EXPECT_DOUBLE_EQ(slope, 25.0);
    // At the origin the larger of the initial slopes.
    SPRTAB(t.npos, t.nneg, t.tab, 0.0, slope, "PLAST", kUnitTerminalOut, ierr);
    EXPECT_DOUBLE_EQ(slope, 100.0);
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(SpringCurveTable, PointInTheSecondQuadrantIsRefusedByEveryRoutine) {
  const double curve[] = {-100.0, 1.0};
  const std::string lines =
      "*** ERROR IN SPREOR ***\nDISCRETE POINTS "
      "SPECIFIED IN 2. OR 4. QUADRANT\nLEAVING SPREOR\n";
  SpringCurvesTable t;
  SPREOR(1, t.nneg, t.npos, curve, t.tab, kUnitTerminalOut, t.ierr);
  EXPECT_EQ(t.ierr, -1);
  EXPECT_EQ(printed(), lines);

  double state[4] = {2.0, 0.0, 0.0, 1.0};
  double out = 9.0;
  int ierr = 0, flag = 9;
  const auto caller = [](const char* r) {
    return std::string("*** ERROR IN ") + r + " ***\nERROR RETURN FROM SPREOR\nLEAVING " + r + "\n";
  };
  SPRSTF(1, curve, state, 0, 1.0, 0.5, out, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), lines + caller("SPRSTF"));
  ierr = 0;
  SPUNL1(1, curve, state, -0.1, 0.5, flag, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(printed(), lines + caller("SPUNL1"));
  ierr = 0;
  SPSCAL(1, curve, state, -0.1, 0.5, out, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), lines + caller("SPSCAL"));
  ierr = 0;
  SPSTAT(1, curve, state, 0.5, -0.1, flag, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, -2);
  EXPECT_EQ(printed(), lines + caller("SPSTAT"));
  // The state record is left as it was.
  EXPECT_EQ(state[0], 2.0);
  EXPECT_EQ(state[1], 0.0);
}

TEST(SpringCurveSegments, SegmentSearchAndSlopesByState) {
  SpringCurvesTable t;
  SPREOR(4, t.nneg, t.npos, kSpringCurvesBilinear, t.tab, kUnitTerminalOut, t.ierr);
  ASSERT_EQ(t.ierr, 0);
  struct Case {
    double x;
    int ilow, ihigh;
  };
  const Case segs[] = {{0.0, 0, 1},  {0.5, 0, 1},  {1.0, 0, 1},   {2.0, 1, 2},
                       {-1.0, 0, 1}, {-1.5, 1, 2}, {1e7, -2, -3}, {-1e7, -2, -3}};
  for (const Case& c : segs) {
    int lo = 9, hi = 9;
    Crv_FindSeg(t.npos, t.nneg, t.tab, c.x, lo, hi);
    EXPECT_EQ(lo, c.ilow) << c.x;
    EXPECT_EQ(hi, c.ihigh) << c.x;
  }
  struct Slope {
    double x;
    const char* state;
    double slope;
  };
  const Slope slopes[] = {{2.0, "PLAST", 25.0},
                          {2.0, "ELAST", 100.0},
                          {2.0, "UNLOD", 100.0},
                          {-2.0, "PLAST", 25.0},
                          {-2.0, "ELAST", 100.0},
                          // Unloading on the negative side follows the curve.
                          {-2.0, "UNLOD", 25.0},
                          {0.5, "HYPER", 100.0},
                          {1e7, "PLAST", 25.0}};
  for (const Slope& c : slopes) {
    double s = 0.0;
    int ierr = 0;
    SPRTAB(t.npos, t.nneg, t.tab, c.x, s, c.state, kUnitTerminalOut, ierr);
    EXPECT_DOUBLE_EQ(s, c.slope) << c.x << " " << c.state;
  }
}

TEST(SpringCurveStiffness, ShiftedOriginAndScaledCurve) {
  struct Case {
    const char* name;
    double state[4];
    int iflag;
    double scale, disp, stiff;
  };
  const Case cases[] = {
      {"elastic", {1.0, 5.0, 0.0, 0.0}, 0, 1.0, 0.5, 100.0},
      {"plastic; a shift only counts for negative codes", {2.0, 5.0, 0.0, 0.0}, 0, 1.0, 1.5, 25.0},
      {"plastic, shifted", {-2.0, 5.0, 0.0, 0.0}, 0, 1.0, 6.5, 25.0},
      {"plastic, shifted back inside", {-2.0, 5.0, 0.0, 0.0}, 0, 1.0, 5.5, 100.0},
      {"curve scaled twice: 1.5 is elastic", {2.0, 0.0, 0.0, 0.0}, 1, 2.0, 1.5, 100.0},
      {"scale ignored without the flag", {2.0, 0.0, 0.0, 0.0}, 0, 2.0, 1.5, 25.0},
      {"scale ignored at 1e-9", {2.0, 0.0, 0.0, 0.0}, 1, 1e-9, 1.5, 25.0},
  };
  for (const Case& c : cases) {
    double k = 0.0;
    int ierr = 0;
    SPRSTF(4, kSpringCurvesBilinear, c.state, c.iflag, c.scale, c.disp, k, kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, 0) << c.name;
    EXPECT_DOUBLE_EQ(k, c.stiff) << c.name;
  }
}

TEST(SpringCurveStates, StepsThroughTheStates) {
  // One row a call, applied in order to one state record.
  enum Call { kUnl, kScal, kStat };
  struct Step {
    const char* name;
    Call call;
    double u, du;
    double dir;  // word 4 set before the call (kept by the step update)
    int flag;    // IUNL or IEVT; SCALE for kScal in `scale`
    double scale;
    double code, shift, prev;
  };
  const double f = 1.0000100135803223;
  const double m41 = static_cast<double>(-4.1f);
  const Step steps[] = {
      {"elastic", kStat, 0.5, 0.5, 1.0, 0, 0.0, 1.0, 0.0, 0.0},
      {"scaled to just past the first point", kScal, 0.5, 1.0, 1.0, 0, 0.5 * f, 1.0, 0.0, 0.0},
      {"inside one segment", kScal, 0.2, 0.1, 1.0, 0, 1.0, 1.0, 0.0, 0.0},
      {"past the first point", kStat, 1.5, 1.0, 1.0, 5, 0.0, 2.0, 0.0, 0.0},
      {"same direction: no unloading", kUnl, 1.5, 0.2, 1.0, 0, 0.0, 2.0, 0.0, 0.0},
      {"reversal", kUnl, 1.5, -0.5, 1.0, 1, 0.0, m41, 0.5, 0.0},
      {"turning back at once: the old direction", kUnl, 1.5, 0.1, 1.0, 1, 0.0, -2.0, 0.0, 0.0},
      {"reversal again", kUnl, 1.5, -0.5, 1.0, 1, 0.0, m41, 0.5, 0.0},
      {"unloading settles", kStat, 1.0, -0.5, -1.0, 0, 0.0, -4.0, 0.5, 0.0},
      {"no reloading from -4", kUnl, 1.0, 0.1, 1.0, 0, 0.0, -4.0, 0.5, 0.0},
      {"crossing the local origin", kStat, -0.2, -1.2, -1.0, 0, 0.0, -1.0, 0.5, 0.0},
      {"scaled inwards crossing to the other branch", kScal, -0.2, -1.0, -1.0, 0,
       std::abs((-1.0 - -0.7) / -1.0) * f, -1.0, 0.5, 0.0},
      {"past the first negative point", kStat, -1.2, -1.0, -1.0, 5, 0.0, -2.0, 0.5, 0.0},
  };
  double state[4] = {1.0, 0.0, 0.0, 0.0};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    state[3] = s.dir;
    int flag = 9, ierr = 0;
    double scale = 9.0;
    switch (s.call) {
      case kUnl:
        SPUNL1(4, kSpringCurvesBilinear, state, s.du, s.u, flag, kUnitTerminalOut, ierr);
        break;
      case kScal:
        SPSCAL(4, kSpringCurvesBilinear, state, s.du, s.u, scale, kUnitTerminalOut, ierr);
        EXPECT_EQ(scale, s.scale);
        flag = 0;
        break;
      case kStat:
        SPSTAT(4, kSpringCurvesBilinear, state, s.u, s.du, flag, kUnitTerminalOut, ierr);
        break;
    }
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(flag, s.flag);
    EXPECT_EQ(state[0], s.code);
    EXPECT_EQ(state[1], s.shift);
    EXPECT_EQ(state[2], s.prev);
  }
}

TEST(SpringCurveStates, UnloadingStartReadBackAndOldShift) {
  // -4.1 read back as -4.0999999 still starts an unloading: moving again in
  // the direction before the reversal takes back the shift held in word 3.
  for (double code : {static_cast<double>(-4.1f), -4.0999999, -4.1}) {
    double state[4] = {code, 0.7, 0.2, 1.0};
    int iunl = 0, ierr = 0;
    SPUNL1(4, kSpringCurvesBilinear, state, 0.1, 0.0, iunl, kUnitTerminalOut, ierr);
    EXPECT_EQ(iunl, 1) << code;
    EXPECT_EQ(state[0], -2.0);
    EXPECT_EQ(state[1], 0.2);
  }
  // A shifted unloading spring that passes a first point is plastic again
  // with the previous shift.
  double state[4] = {-4.0, 0.5, 0.2, 1.0};
  int ievt = 0, ierr = 0;
  SPSTAT(4, kSpringCurvesBilinear, state, 1.7, 0.4, ievt, kUnitTerminalOut, ierr);
  EXPECT_EQ(ievt, 5);
  EXPECT_EQ(state[0], -2.0);
  EXPECT_EQ(state[1], 0.2);
  // A hyperelastic curve stays hyperelastic, 3.1 beyond its first segment.
  double hyper[4] = {3.0, 0.0, 0.0, 0.0};
  SPSTAT(4, kSpringCurvesBilinear, hyper, 1.5, 1.0, ievt, kUnitTerminalOut, ierr);
  EXPECT_EQ(hyper[0], 3.1);
  EXPECT_EQ(ievt, 5);
}

TEST(SpringCurveStates, BilinearSpringLoadedUnloadedReloaded) {
  // The force is summed over the increments with the tangent of each, the
  // increments scaled to the curve points, as the step control does. The
  // hand calculation: linear kinematic hardening between the lines
  // F = +-100 + 25 (u -+ 1).
  double state[4] = {1.0, 0.0, 0.0, 0.0};
  double u = 0.0, force = 0.0, hand = 0.0;
  const double k0 = 100.0;
  for (const double target : {1.5, -1.0, 2.0, 0.3}) {
    while (std::abs(target - u) > 1e-12) {
      double du = std::clamp(target - u, -0.3, 0.3);
      int flag = 0, ierr = 0;
      SPUNL1(4, kSpringCurvesBilinear, state, du, u, flag, kUnitTerminalOut, ierr);
      double scale = 1.0, k = 0.0;
      SPSCAL(4, kSpringCurvesBilinear, state, du, u, scale, kUnitTerminalOut, ierr);
      if (scale < 1.0) du *= scale;
      SPRSTF(4, kSpringCurvesBilinear, state, 0, 1.0, u, k, kUnitTerminalOut, ierr);
      force += k * du;
      u += du;
      SPSTAT(4, kSpringCurvesBilinear, state, u, du, flag, kUnitTerminalOut, ierr);
      state[3] = du;
      ASSERT_EQ(ierr, 0);
      hand = std::clamp(hand + k0 * du, -100.0 + 25.0 * (u + 1.0), 100.0 + 25.0 * (u - 1.0));
    }
    EXPECT_NEAR(force, hand, 1e-3) << target;
  }
  EXPECT_NEAR(force, 125.0 - 170.0, 1e-3);
}

TEST(SpringCurveFunctions, PeakForceDisplacementAndPlasticShift) {
  struct Case {
    std::vector<double> points;  // (P, Delta) pairs
    double fmax, dpeak;
  };
  const Case cases[] = {
      {{-5.0, -1.0, 10.0, 1.0, 30.0, 2.0, 30.0, 4.0, 20.0, 5.0}, 30.0, 2.0},
      {{-5.0, -1.0, -2.0, -0.5}, 0.0, 0.0},
      {{}, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    std::vector<double> slot(8, 0.0);
    slot[7] = static_cast<double>(c.points.size() / 2);
    slot.insert(slot.end(), c.points.begin(), c.points.end());
    EXPECT_EQ(Crv_MaxFrc(slot.data()), c.fmax);
    EXPECT_EQ(Crv_PeakDisp(slot.data()), c.dpeak);
  }
  const double list[] = {1.0, 100.0, 3.0, 150.0};
  double out[4] = {9.0, 9.0, 9.0, 9.0};
  Crv_PlastShift(100.0, 25.0, list, out, 2);
  EXPECT_DOUBLE_EQ(out[0], 1.0 - 100.0 * 25.0 / 100.0);
  EXPECT_EQ(out[1], 100.0);
  EXPECT_DOUBLE_EQ(out[2], 3.0 - 150.0 * 0.25);
  EXPECT_EQ(out[3], 150.0);
  double untouched[4] = {9.0, 9.0, 9.0, 9.0};
  Crv_PlastShift(1e-10, 25.0, list, untouched, 2);
  Crv_PlastShift(100.0, 25.0, list, untouched, 0);
  for (double v : untouched) EXPECT_EQ(v, 9.0);
}


// ------------------------------------------------------ soil-history record

// A record built from a curve, read by its 1-based words.
struct SpringCurvesRecord {
  std::vector<double> rec;
  int ierr = 0;
  explicit SpringCurvesRecord(std::vector<double> curve, int len = 200) : rec(200, -7.0) {
    Spr2Soil(static_cast<int>(curve.size() / 2), curve.data(), rec.data(), len, kUnitTerminalOut,
             ierr);
  }
  double w(int k) const { return rec[static_cast<std::size_t>(k - 1)]; }
  int m() const { return static_cast<int>(w(2)); }
};

TEST(SoilHistoryRecord, PlasticPointsOfThePositiveBranch) {
  TerminalCapture out;
  // (force, displacement): initial stiffness 100; (200, 2) lies on the
  // initial line (no plastic displacement) and is dropped, the negative
  // point is not part of the record. m = 2: (0, 100) and (4 - 250/100, 250).
  SpringCurvesRecord r({-50.0, -1.0, 100.0, 1.0, 200.0, 2.0, 250.0, 4.0});
  ASSERT_EQ(r.ierr, 0);
  EXPECT_EQ(r.w(1), 100.0);
  ASSERT_EQ(r.m(), 2);
  EXPECT_EQ(r.w(3), 0.0);
  EXPECT_EQ(r.w(4), 100.0);
  EXPECT_EQ(r.w(5), 1.5);
  EXPECT_EQ(r.w(6), 250.0);
  EXPECT_EQ(r.w(7), -50.0);  // Pmin
  EXPECT_EQ(r.w(8), 250.0);  // Pmax
  EXPECT_EQ(r.w(9), 1.0);    // r = 0.2: direction rule on
  EXPECT_EQ(r.w(10), 1.0);
  EXPECT_EQ(r.w(11), 0.2);
  EXPECT_EQ(r.w(12), 1.0);
  EXPECT_EQ(r.w(13), 100.0);  // reference forces
  EXPECT_EQ(r.w(14), 250.0);
  // Work reference: twice the trapezoid from (0, 100) to (1.5, 250).
  EXPECT_DOUBLE_EQ(r.w(3 * 2 + 13), 2.0 * 1.5 * (100.0 + 250.0) / 2.0);
  for (int k = 3 * 2 + 9; k <= 3 * 2 + 28; ++k) {
    const double want = (k == 3 * 2 + 11 || k == 3 * 2 + 20) ? 1.0 : 0.0;
    if (k != 3 * 2 + 13) {
      EXPECT_EQ(r.w(k), want) << "word " << k;
    }
  }
  EXPECT_EQ(r.w(3 * 2 + 29), -7.0);  // nothing written past the record
  EXPECT_EQ(out.take(), "");
}

TEST(SoilHistoryRecord, StiffnessFloorAtTheSinglePrecisionTiny) {
  // A first point at a displacement below 1e-20: k0 is the floor, and every
  // later point then has a negative plastic displacement.
  SpringCurvesRecord r({5.0, 1.0e-21, 10.0, 1.0});
  ASSERT_EQ(r.ierr, 0);
  EXPECT_EQ(r.w(1), 9.999999682655225e-21);
  EXPECT_EQ(r.m(), 1);
}

TEST(SoilHistoryRecord, DirectionFlagFromTheCapacityRatio) {
  struct Case {
    double pmin, pmax, ratio, flag;
  };
  const Case cases[] = {
      {-100.0, 100.0, 1.0, 0.0},   // symmetric: never rescaled
      {-50.0, 100.0, 0.5, 1.0},    {-200.0, 100.0, 2.0, 1.0},
      {0.0, 100.0, 0.0, 0.0},      // no negative forces
      {-0.5, 100.0, 0.005, 0.0},   {-100.0, 0.0, 1.0, 0.0},  // no positive force
      {-99.5, 100.0, 0.995, 0.0},  {-102.0, 100.0, 1.02, 1.0},
  };
  for (const Case& c : cases) {
    // One point (P, d) = (100, 1): m = 1, Pmin and Pmax at words 5 and 6.
    std::vector<double> rec(40, 0.0);
    rec[0] = 100.0;
    rec[1] = 1.0;
    rec[3] = 100.0;
    rec[4] = c.pmin;
    rec[5] = c.pmax;
    int ierr = 0;
    SoilHist_Ini(rec.data(), 31, kUnitTerminalOut, ierr);
    ASSERT_EQ(ierr, 0);
    EXPECT_EQ(rec[6], c.flag) << c.pmin << " " << c.pmax;
    EXPECT_DOUBLE_EQ(rec[8], c.ratio) << c.pmin << " " << c.pmax;
  }
}

TEST(SoilHistoryRecord, RoomTooSmall) {
  TerminalCapture out;
  // Ten positive points: eleven rows with the far point, 3 * 11 + 28 = 61.
  std::vector<double> curve;
  for (int i = 1; i <= 10; ++i) {
    curve.push_back(100.0 * i - 4.0 * i * i);
    curve.push_back(1.0 * i);
  }
  SpringCurvesRecord small(curve, 60);
  EXPECT_EQ(small.ierr, -1);
  EXPECT_EQ(out.take(),
            "*** ERROR IN Spr2Soil ***\n"
            "   Reqired soil data space     :         61\n"
            "   Max available     space     :         60\n");
  EXPECT_EQ(small.w(1), -7.0);
  SpringCurvesRecord fits(curve, 61);
  EXPECT_EQ(fits.ierr, 0);
  EXPECT_LE(fits.m(), 10);
  EXPECT_EQ(out.take(), "");
  // The completion needs 3m + 28: m = 5 does not fit into 42 words.
  std::vector<double> rec(50, 0.0);
  rec[1] = 5.0;
  int ierr = 0;
  SoilHist_Ini(rec.data(), 42, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(out.take(),
            " MxPar  :         42\n"
            " Needed :         43\n"
            "*** ERROR IN SoilHist_Ini   ***\n");
}

TEST(SoilHistoryRecord, WorkReferenceUpToThePeak) {
  // Pairs (plastic displacement, force).
  struct Case {
    const char* what;
    std::vector<double> pairs;
    double want;
  };
  const Case cases[] = {
      {"two points: both", {0.0, 10.0, 2.0, 30.0}, 2.0 * 40.0},
      {"peak at the last point", {0.0, 10.0, 1.0, 20.0, 3.0, 40.0}, 2.0 * (15.0 + 60.0)},
      {"peak inside: up to m - 1", {0.0, 10.0, 1.0, 50.0, 3.0, 20.0, 4.0, 10.0},
       2.0 * (30.0 + 70.0)},
      {"one point", {0.0, 10.0}, 1.0e-20},
      {"no force above 0.01", {0.0, 0.01, 1.0, 0.005}, 1.0e-20},
  };
  for (const Case& c : cases) {
    const int m = static_cast<int>(c.pairs.size() / 2);
    EXPECT_DOUBLE_EQ(SoilHist_WRef(c.pairs.data(), m), c.want) << c.what;
  }
  // Area by the trapezoidal rule from the first point.
  const double pairs[] = {1.0, 2.0, 3.0, 4.0, 4.0, 0.0};
  EXPECT_EQ(CrvArea(3, pairs), 6.0 + 2.0);
  EXPECT_EQ(CrvArea(1, pairs), 0.0);
}

TEST(SoilHistoryRecord, SmallestForceOfACurveSlot) {
  std::vector<double> slot(20, 0.0);
  slot[7] = 3;
  const double forces[][3] = {{-5.0, 3.0, -7.0}, {5.0, 3.0, 7.0}};
  const double want[] = {-7.0, 0.0};
  for (int k = 0; k < 2; ++k) {
    for (int i = 0; i < 3; ++i) slot[static_cast<std::size_t>(8 + 2 * i)] = forces[k][i];
    EXPECT_EQ(Crv_MinFrc(slot.data()), want[k]);
  }
}

}  // namespace
}  // namespace zanto
