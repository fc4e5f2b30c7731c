// Section routines of the classic beam's plastic state: distance to the
// bounding surface, moment angle, midspan values by cubic interpolation and
// by the beam-column solution, and the turn of a pair of 3-vectors.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "base/views.h"
#include "elements/beam/classic/midspan_section.h"
#include "platform/units.h"
#include "support/print_file.h"

namespace zanto {
namespace {

using V6 = std::array<double, 6>;
using V12 = std::array<double, 12>;

TEST(MomentAngle, AVanishingFirstComponentGivesAQuarterTurn) {
  struct Case {
    double a, b, expected;
  };
  const double half_pi = std::acos(0.0);
  const Case cases[] = {
      {0.0, 1.0, half_pi},  {0.0, -1.0, -half_pi},          {1.0, 1.0, half_pi / 2},
      {-1.0, 0.0, 2 * half_pi}, {5e-11, 2.0, std::atan2(2.0, 2e-6)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.a) + ", " + std::to_string(c.b));
    EXPECT_NEAR(MOMANG(c.a, c.b), c.expected, 1e-5);
  }
  EXPECT_DOUBLE_EQ(MOMANG(5e-11, 2.0), std::atan2(2.0, 2e-6));
}

// A pipe section record: axial term 1, moment terms 5, 6, shear and torsion
// terms 7 to 9; strength in the element record's word 6.
struct Section {
  std::array<double, 20> c{};
  std::array<double, 20> relpa{};
  Section() {
    c[0] = 2.0;
    c[4] = 3.0;
    c[5] = 4.0;
    c[6] = 5.0;
    c[7] = 6.0;
    c[8] = 7.0;
    relpa[5] = 10.0;
  }
};

TEST(BoundingDistance, DistanceFromTheImageOfTheForcePointOnTheBoundingSurface) {
  const Section s;
  const V6 f{4.0, 1.0, 2.0, 3.0, 6.0, -8.0};
  const V6 b{1.0, 0.5, 0.0, 0.0, 0.0, 2.0};
  const V6 y{2.0, 0.0, 1.0, 0.0, 1.0, 0.0};
  const double r = 0.8;
  const double root3 = sp(1.7320510149002075);
  const double scale[6] = {20.0, 50.0 / root3, 60.0 / root3, 70.0 / root3, 30.0, 40.0};
  struct Case {
    int kind;
    std::array<bool, 6> used;
  };
  const Case cases[] = {
      {1, {true, false, false, true, true, true}},
      {4, {true, false, false, true, true, true}},
      {2, {true, false, false, false, true, true}},
      {3, {true, true, true, true, true, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    double sum = 0.0;
    for (int k = 0; k < 6; ++k) {
      const double fk = c.used[k] ? f[k] : 0.0;
      double e = (fk - y[k]) / r - fk + b[k];
      if (c.used[k]) e /= scale[k];
      sum += e * e;
    }
    double d = -1.0;
    int ierr = 5;
    DINO(b.data(), f.data(), s.relpa.data(), s.c.data(), y.data(), r, c.kind, d, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_NEAR(d, std::sqrt(sum), 1e-12);
  }
}

TEST(BoundingDistance, AForcePointOnTheBoundingSurfaceIsAtDistanceZero) {
  // With the yield surface the bounding one (r = 1, same centre) every point
  // is its own image.
  const Section s;
  const V6 f{4.0, 1.0, 2.0, 3.0, 6.0, -8.0}, b{1, 2, 3, 4, 5, 6};
  double d = -1.0;
  int ierr = 0;
  DINO(b.data(), f.data(), s.relpa.data(), s.c.data(), b.data(), 1.0, 3, d, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_NEAR(d, 0.0, 1e-14);
}

TEST(BoundingDistance, AVanishingSizeRatioIsReported) {
  const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) /
                                     ("zanto_dino_" + std::to_string(::getpid()) + ".txt");
  OpenSpec spec;
  spec.file = path.string();
  ASSERT_EQ(unit_open(kUnitPrint, spec), 0);
  const Section s;
  const V6 f{1, 1, 1, 1, 1, 1}, z{};
  for (double r : {0.0, 9e-21}) {
    double d = 7.0;
    int ierr = 0;
    DINO(z.data(), f.data(), s.relpa.data(), s.c.data(), z.data(), r, 3, d, ierr);
    EXPECT_EQ(ierr, -1);
    EXPECT_EQ(d, 0.0);
  }
  unit_close(kUnitPrint);
  const std::string text = read_file(path);
  std::filesystem::remove(path);
  // The report goes through the common error reporter as error -1 (a number
  // its table does not hold, so it names the number).
  EXPECT_NE(text.find(" *** ERROR FROM THE   Z A N T O - A M ***"), std::string::npos) << text;
  EXPECT_NE(text.find("Illegal warning/error number ...      1"), std::string::npos) << text;
}

// End values of a beam of length L and Euler loads P2, P3.
struct MidspanSectionBeam {
  double L = 4.0, P2 = 900.0, P3 = 1600.0;
  V12 ul{}, upl{}, f{};
  V6 q{};
  std::array<double, 20> relpa{};
  MidspanSectionBeam() {
    relpa[0] = L;
    relpa[1] = P2;
    relpa[2] = P3;
  }
  void eldifm(V6& dm, V6& sm) const {
    ELDIFM(ul.data(), upl.data(), f.data(), q.data(), relpa.data(), nullptr, nullptr, dm.data(),
           sm.data());
  }
  void elfail(V6& dm, V6& sm) const {
    ELFAIL(ul.data(), upl.data(), f.data(), q.data(), relpa.data(), nullptr, nullptr, dm.data(),
           sm.data());
  }
};

TEST(MidspanByInterpolation, FixedFixedBeamUnderUniformLoad) {
  // End forces on the element from its supports: qL/2 against the load and
  // end moments of qL^2/12; the midspan moment is qL^2/24, the shear zero.
  for (double q : {3.0, -2.5}) {
    SCOPED_TRACE(q);
    MidspanSectionBeam b;
    const double L = b.L;
    b.q = {0.0, q, 0.0, 0.0, q, 0.0};
    b.f[1] = -q * L / 2;
    b.f[5] = -q * L * L / 12;
    b.f[7] = -q * L / 2;
    b.f[11] = q * L * L / 12;
    V6 dm, sm;
    b.eldifm(dm, sm);
    EXPECT_NEAR(std::fabs(sm[5]), std::fabs(q) * L * L / 24, 1e-12);
    EXPECT_NEAR(sm[1], 0.0, 1e-12);
    for (double x : dm) EXPECT_EQ(x, 0.0);
  }
}

TEST(MidspanByInterpolation, DisplacementsOfTheCubicShapeOfTheElasticEndValues) {
  // Elastic values are total minus plastic; the lateral midspan values and
  // slopes are those of the cubic through the end values and rotations.
  MidspanSectionBeam b;
  const double L = b.L;
  const V12 d{0.1, 0.2, -0.3, 0.04, 0.01, 0.02, 0.3, -0.1, 0.5, 0.06, -0.03, 0.05};
  for (int i = 0; i < 12; ++i) {
    b.upl[i] = 0.01 * (i + 1);
    b.ul[i] = d[i] + b.upl[i];
  }
  // v(x) Hermite cubic with v(0) = d2, v'(0) = d6, v(L) = d8, v'(L) = d12;
  // w(x) with w'(0) = -d5, w'(L) = -d11 (rotation about y).
  auto hermite = [L](double v1, double t1, double v2, double t2, double& vm, double& sm) {
    const double x = 0.5;
    const double h1 = 2 * x * x * x - 3 * x * x + 1, h2 = x * x * x - 2 * x * x + x;
    const double h3 = -2 * x * x * x + 3 * x * x, h4 = x * x * x - x * x;
    vm = h1 * v1 + h2 * L * t1 + h3 * v2 + h4 * L * t2;
    const double g1 = (6 * x * x - 6 * x) / L, g2 = 3 * x * x - 4 * x + 1;
    const double g3 = (-6 * x * x + 6 * x) / L, g4 = 3 * x * x - 2 * x;
    sm = g1 * v1 + g2 * t1 + g3 * v2 + g4 * t2;
  };
  double vm, vs, wm, ws;
  hermite(d[1], d[5], d[7], d[11], vm, vs);
  hermite(d[2], -d[4], d[8], -d[10], wm, ws);
  V6 dm, sm;
  b.eldifm(dm, sm);
  EXPECT_NEAR(dm[0], (d[0] + d[6]) / 2, 1e-14);
  EXPECT_NEAR(dm[1], vm, 1e-14);
  EXPECT_NEAR(dm[2], wm, 1e-14);
  EXPECT_NEAR(dm[3], (d[3] + d[9]) / 2, 1e-14);
  EXPECT_NEAR(dm[4], -ws, 1e-14);
  EXPECT_NEAR(dm[5], vs, 1e-14);
}

TEST(MidspanValues, ARigidRotationTurnsTheMidspanAlike) {
  // Both midspan routines give the element's own rotation at the midspan
  // of a rigidly turned element, about y as about z.
  const double theta = 0.01;
  struct Case {
    const char* name;
    int rotation, lateral_end2;  // 0-based index of the rotation, of the far lateral value
    double slope;                // lateral displacement per length
  };
  const Case cases[] = {{"about z", 5, 7, theta}, {"about y", 4, 8, -theta}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MidspanSectionBeam b;
    b.ul[c.rotation] = b.ul[c.rotation + 6] = theta;
    b.ul[c.lateral_end2] = c.slope * b.L;
    V6 dm, sm;
    b.eldifm(dm, sm);
    EXPECT_NEAR(dm[c.rotation], theta, 1e-15);
    EXPECT_NEAR(dm[c.lateral_end2 - 6], c.slope * b.L / 2, 1e-15);
    b.elfail(dm, sm);
    EXPECT_NEAR(dm[c.rotation], theta, 1e-15);
    EXPECT_NEAR(dm[c.lateral_end2 - 6], c.slope * b.L / 2, 1e-15);
  }
}

TEST(MidspanByBeamColumn, NoAxialForceUsesATenthOfTheEulerLoadInCompression) {
  // A unit rotation about z at end 1 alone: the midspan deflection of the
  // beam-column is L tan(phi/4) / (2 phi), phi = pi sqrt(N'/P3) = pi/10.
  const double pi = sp(3.1415927410125732);
  struct Case {
    const char* name;
    double f1;
    bool compression;
  };
  const Case cases[] = {{"zero axial force", 0.0, true}, {"slight tension", -1e-9, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MidspanSectionBeam b;
    b.f[0] = c.f1;
    b.ul[5] = 1.0;
    V6 dm, sm;
    b.elfail(dm, sm);
    const double phi = pi * std::sqrt(0.01);
    const double expected = c.compression ? b.L * std::tan(phi / 4) / (2 * phi)
                                          : b.L * std::tanh(phi / 4) / (2 * phi);
    EXPECT_NEAR(dm[1], expected, 1e-13);
    // Both are close to the cubic's L/8.
    EXPECT_NEAR(dm[1], b.L / 8, 2e-3);
  }
}

TEST(MidspanByBeamColumn, AStrongAxialForceGivesTheHalfElementValues) {
  // phi above 10 in either plane: (10/pi)^2 times the smaller Euler load.
  const double pi = sp(3.1415927410125732);
  for (double sign : {1.0, -1.0}) {
    SCOPED_TRACE(sign);
    MidspanSectionBeam b;
    const double limit = (10.0 / pi) * (10.0 / pi) * b.P2;
    for (int i = 0; i < 12; ++i) {
      b.ul[i] = 0.1 * (i + 1);
      b.upl[i] = 0.05;
      b.f[i] = 2.0 * (i + 1) * (i % 3 == 0 ? 1 : -1);
    }
    b.f[0] = sign * limit * 1.0001;
    b.q = {1, 2, 3, 4, 5, 6};
    V6 dm, sm;
    b.elfail(dm, sm);
    for (int i = 0; i < 6; ++i) {
      EXPECT_DOUBLE_EQ(dm[i], (b.ul[i] + b.ul[i + 6]) / 2);
      EXPECT_DOUBLE_EQ(sm[i], (b.f[i + 6] - b.f[i]) / 2);
    }
    // Just below the limit the beam-column solution is used.
    b.f[0] = sign * limit * 0.999;
    b.elfail(dm, sm);
    EXPECT_NE(dm[3], (b.ul[3] + b.ul[9]) / 2);
  }
}

TEST(MidspanByBeamColumn, ForcesAsByInterpolationWithTheBeamColumnDeflections) {
  // Under compression the midspan moment gains N times the midspan deflection
  // relative to end 1.
  MidspanSectionBeam b;
  b.f[0] = 200.0;
  b.f[1] = -1.5;
  b.f[5] = 2.0;
  b.ul[1] = 0.01;
  b.ul[5] = 0.02;
  b.ul[7] = 0.03;
  b.ul[11] = -0.01;
  V6 dm, sm, dc, sc;
  b.elfail(dm, sm);
  b.eldifm(dc, sc);
  EXPECT_NEAR(sm[5] - sc[5], -(dm[1] - dc[1]) * b.f[0], 1e-12);
  EXPECT_NEAR(sm[0], sc[0], 1e-14);
  EXPECT_EQ(dm[3], (b.ul[3] + b.ul[9]) / 4);
}

TEST(VectorTurn, BothHalvesByTheSameMatrixAlsoInPlace) {
  // T by columns: a rotation of 90 degrees about z.
  const double t[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1};
  V6 x{1, 2, 3, 4, 5, 6}, y{};
  TRFVEC(t, x.data(), y.data());
  EXPECT_EQ(y, (V6{-2, 1, 3, -5, 4, 6}));
  TRFVEC(t, x.data(), x.data());
  EXPECT_EQ(x, y);
}

}  // namespace
}  // namespace zanto
