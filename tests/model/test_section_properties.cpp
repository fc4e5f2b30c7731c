#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "model/arbitrary_section.h"
#include "model/cross_section_properties.h"
#include "model/section_properties.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using R = std::vector<double>;
constexpr double kSectionPropertiesPi = 3.14159265358979323846;

class SectionProperties : public TerminalTest {};

R row(std::initializer_list<double> head, std::size_t n = 60) {
  R w(n, 0.0);
  std::size_t i = 0;
  for (double x : head) w[i++] = x;
  return w;
}

// Exact tube values from the outer diameter and the wall thickness.
struct Tube {
  double area, inertia, plastic;
};
Tube tube(double d_out, double t) {
  const double d = d_out - 2 * t;
  return {kSectionPropertiesPi / 4 * (d_out * d_out - d * d),
          kSectionPropertiesPi / 64 * (std::pow(d_out, 4) - std::pow(d, 4)),
          (std::pow(d_out, 3) - std::pow(d, 3)) / 6};
}

TEST_F(SectionProperties, PipeHasTheTubeClosedForms) {
  R rec(60, 0.0);
  int ierr = 0;
  GEO2CR(row({0.0, 0.5, 0.02}).data(), rec.data(), 1, 6, ierr);
  ASSERT_EQ(ierr, 0);
  const Tube x = tube(0.5, 0.02);
  // Values printed with the tube's description, then the closed forms.
  EXPECT_NEAR(rec[0], 3.015929e-2, 1e-8);
  EXPECT_NEAR(rec[2], 8.700955e-4, 1e-10);
  EXPECT_NEAR(rec[4], 4.610667e-3, 1e-9);
  EXPECT_NEAR(rec[0], x.area, 1e-7 * x.area);  // pi/4 in single precision
  EXPECT_NEAR(rec[2], x.inertia, 1e-7 * x.inertia);
  EXPECT_EQ(rec[2], rec[3]);
  EXPECT_NEAR(rec[1], 2 * x.inertia, 1e-7 * x.inertia);
  EXPECT_EQ(rec[4], rec[5]);
  EXPECT_NEAR(rec[9], 0.48, 1e-15);   // mean diameter
  EXPECT_NEAR(rec[10], 0.02, 1e-15);  // wall
  EXPECT_NEAR(rec[17], 3.1415927410125732 * 0.5, 1e-12);
  EXPECT_EQ(rec[19], 0.0);
}

TEST_F(SectionProperties, TubeFillsMissingDimensionsAndChecksTheWall) {
  struct Case {
    double di, dy, t;
    bool ok;
    double mean, wall;
  };
  const Case cases[] = {
      {0.0, 1.0, 0.1, true, 0.9, 0.1},      // inner diameter from the wall
      {0.8, 0.0, 0.1, true, 0.9, 0.1},      // outer diameter from the wall
      {0.8, 1.0, 0.0, true, 0.9, 0.1},      // wall from the diameters
      {0.8, 1.0, 0.1005, true, 0.8995, 0.1005},  // 0.5 % off
      {0.8, 1.0, 0.102, false, 0, 0},       // 2 % off
      {1.2, 1.0, 0.1, false, 0, 0},         // inner beyond outer
  };
  for (const Case& c : cases) {
    R rec(60, 0.0);
    int ierr = -3;
    GEO2CR(row({c.di, c.dy, c.t}).data(), rec.data(), 1, 6, ierr);
    const std::string out = printed();
    if (c.ok) {
      EXPECT_EQ(ierr, -3) << c.t;
      EXPECT_NEAR(rec[9], c.mean, 1e-12);
      EXPECT_NEAR(rec[10], c.wall, 1e-12);
      EXPECT_EQ(out, "");
    } else {
      EXPECT_EQ(ierr, -4) << c.t;
      EXPECT_NE(out.find(" * ERROR   IN ROUTINE TUBCRO - INCORRECT GEOMETRY \n DATAG\n    CDT = "),
                std::string::npos)
          << out;
      EXPECT_NE(out.find("*** ERROR IN GEO2CR ***"), std::string::npos) << out;
    }
  }
}

TEST_F(SectionProperties, ConeTubeGetsEndRecordsOnlyWithTheMarker) {
  const double sentinel = 7.0;
  // Marker and an end-2 diameter: averaged section, then both ends.
  {
    R in = row({0.0, 1.0, 0.05, 0, 0, 0.6}), rec(60, sentinel);
    in[19] = -123;
    int ierr = 0;
    GEO2CR(in.data(), rec.data(), 1, 6, ierr);
    ASSERT_EQ(ierr, 0);
    EXPECT_NEAR(rec[0], tube(0.8, 0.05).area, 1e-8);
    EXPECT_EQ(rec[19], 1.0);
    EXPECT_NEAR(rec[20], tube(1.0, 0.05).area, 1e-8);
    EXPECT_NEAR(rec[40], tube(0.6, 0.05).area, 1e-8);
    EXPECT_NEAR(rec[40 + 9], 0.55, 1e-12);
  }
  // Marker without an end-2 diameter: one record, flag 0, ends untouched.
  {
    R in = row({0.0, 1.0, 0.05}), rec(60, sentinel);
    in[19] = -123;
    int ierr = 0;
    GEO2CR(in.data(), rec.data(), 1, 6, ierr);
    EXPECT_EQ(rec[19], 0.0);
    EXPECT_EQ(rec[20], sentinel);
    EXPECT_EQ(rec[59], sentinel);
  }
  // No marker: the averaged section with flag 0.
  {
    R in = row({0.0, 1.0, 0.05, 0, 0, 0.6}), rec(60, sentinel);
    int ierr = 0;
    GEO2CR(in.data(), rec.data(), 1, 6, ierr);
    EXPECT_NEAR(rec[0], tube(0.8, 0.05).area, 1e-8);
    EXPECT_EQ(rec[19], 0.0);
    EXPECT_EQ(rec[20], sentinel);
  }
}

TEST_F(SectionProperties, ConeProfileAndBoxEndRecordsAreTheEndSections) {
  // I-profile H 0.6 -> 0.4 with the marker.
  R in = row({0.6, 0.01, 0.2, 0.02, 0.2, 0.02});
  in[11] = 0.4;
  in[19] = -123;
  R rec(60, 0.0), end1(20, 0.0), end2(20, 0.0);
  int ierr = 0, st = 0;
  GEO2CR(in.data(), rec.data(), 2, 6, ierr);
  ASSERT_EQ(ierr, 0);
  ICROSS(row({0.6, 0.01, 0.2, 0.02, 0.2, 0.02}).data(), end1.data(), 6, st);
  ICROSS(row({0.4, 0.01, 0.2, 0.02, 0.2, 0.02}).data(), end2.data(), 6, st);
  EXPECT_EQ(rec[19], 1.0);
  EXPECT_DOUBLE_EQ(rec[22], end1[2]);
  EXPECT_DOUBLE_EQ(rec[42], end2[2]);
  // Box 1.0 x 0.8 -> 0.6 high, end-2 width taken from end 1.
  R box = row({1.0, 0.02, 0.03, 0.03, 0.8});
  box[9] = 0.6;
  box[19] = -123;
  R brec(60, 0.0);
  GEO2CR(box.data(), brec.data(), 3, 6, ierr);
  ASSERT_EQ(ierr, 0);
  const double bi = 0.8 - 0.04;
  EXPECT_NEAR(brec[20], 0.8 * 1.0 - bi * 0.94, 1e-12);
  EXPECT_NEAR(brec[40], 0.8 * 0.6 - bi * 0.54, 1e-12);
  EXPECT_NEAR(brec[0], 0.8 * 0.8 - bi * 0.74, 1e-12);
}

TEST_F(SectionProperties, BoxHasItsClosedForms) {
  const double h = 1.0, tw = 0.02, tf = 0.03, b = 0.8;
  R rec(60, 0.0);
  int ierr = 0;
  GEO2CR(row({h, tw, tf, tf, b}).data(), rec.data(), 3, 6, ierr);
  ASSERT_EQ(ierr, 0);
  const double hi = h - 2 * tf, bi = b - 2 * tw;
  EXPECT_NEAR(rec[0], b * h - bi * hi, 1e-14);
  EXPECT_NEAR(rec[2], (b * h * h * h - bi * hi * hi * hi) / 12, 1e-14);
  EXPECT_NEAR(rec[3], (h * b * b * b - hi * bi * bi * bi) / 12, 1e-14);
  EXPECT_NEAR(rec[13], 2 * (b + h), 1e-14);
  // A box with no room inside fails.
  GEO2CR(row({h, 0.5, tf, tf, b}).data(), rec.data(), 3, 6, ierr);
  EXPECT_EQ(ierr, -1);
  const std::string out = printed();
  EXPECT_NE(out.find(" * ERROR   IN ROUTINE BOXCRO  - INCORRECT GEOMETRY "), std::string::npos);
  EXPECT_NE(out.find("*** ERROR IN GEO2CR ***"), std::string::npos);
}

TEST_F(SectionProperties, CompositeOfTwoTubesIsTheirSum) {
  // Two parts: starts 4 and 9; part k: its type at s+1, its values up to the
  // next start - 1.
  R in(60, 0.0);
  in[0] = 2, in[1] = 4, in[2] = 9, in[3] = 14;
  in[4] = 1, in[5] = 0.0, in[6] = 0.5, in[7] = 0.02;  // part 1 at 5..8
  in[9] = 1, in[10] = 0.0, in[11] = 0.3, in[12] = 0.01;  // part 2 at 10..13
  R rec(60, 5.0), a(60, 0.0), b(60, 0.0);
  int ierr = 0;
  GEO2CR(in.data(), rec.data(), 14, 6, ierr);
  ASSERT_EQ(ierr, 0);
  GEO2CR(row({0.0, 0.5, 0.02}).data(), a.data(), 1, 6, ierr);
  GEO2CR(row({0.0, 0.3, 0.01}).data(), b.data(), 1, 6, ierr);
  for (int i = 0; i < 20; ++i) EXPECT_DOUBLE_EQ(rec[i], a[i] + b[i]) << i;
  // A composite part inside a composite fails.
  in[9] = 14;
  GEO2CR(in.data(), rec.data(), 14, 6, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_NE(printed().find("*** ERROR IN GEO2CR ***"), std::string::npos);
}

TEST_F(SectionProperties, PipeInPipeSumsTheTwoTubes) {
  R rec(60, 0.0), a(60, 0.0), b(60, 0.0);
  int ierr = 0;
  GEO2CR(row({0, 1.0, 0.04, 0.6, 0.02}).data(), rec.data(), 21, 6, ierr);
  ASSERT_EQ(ierr, 0);
  GEO2CR(row({0.0, 1.0, 0.04}).data(), a.data(), 1, 6, ierr);
  GEO2CR(row({0.0, 0.6, 0.02}).data(), b.data(), 1, 6, ierr);
  for (int i = 0; i < 9; ++i) EXPECT_DOUBLE_EQ(rec[i], a[i] + b[i]) << i;
  GEO2CR(row({0, 1.0, 0.6, 0.6, 0.02}).data(), rec.data(), 21, 6, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_NE(printed().find(" * ERROR   IN ROUTINE PipnPip - INCORRECT GEOMETRY"), std::string::npos);
}

TEST_F(SectionProperties, SolidBarsAndGeneralBeams) {
  R rec(60, 0.0);
  int ierr = 0;
  const double d = 0.2;
  GEO2CR(row({1, d}).data(), rec.data(), 13, 6, ierr);
  EXPECT_NEAR(rec[0], kSectionPropertiesPi / 4 * d * d, 1e-12);
  EXPECT_NEAR(rec[1], kSectionPropertiesPi / 32 * std::pow(d, 4), 1e-12);
  EXPECT_NEAR(rec[2], kSectionPropertiesPi / 64 * std::pow(d, 4),
              1e-12);  // a solid circle's second moment
  EXPECT_EQ(rec[2], rec[3]);
  // Plastic moduli and the shear areas of a solid circle (0.9 of the area).
  EXPECT_NEAR(rec[4], d * d * d / 6, 1e-15);
  EXPECT_EQ(rec[5], rec[4]);
  EXPECT_NEAR(rec[6], 0.9 * kSectionPropertiesPi / 4 * d * d, 1e-12);
  EXPECT_EQ(rec[7], rec[6]);
  GEO2CR(row({2, 0.3, 0.1}).data(), rec.data(), 13, 6, ierr);
  EXPECT_NEAR(rec[0], 0.03, 1e-15);
  EXPECT_NEAR(rec[2], 0.3 * 0.3 * 0.3 * 0.1 / 12, 1e-15);
  EXPECT_NEAR(rec[3], 0.3 * 0.1 * 0.1 * 0.1 / 12, 1e-15);
  // Plastic moduli a^2 b / 4 and a b^2 / 4; shear areas 5/6 of the area.
  EXPECT_NEAR(rec[4], 0.3 * 0.3 * 0.1 / 4, 1e-15);
  EXPECT_NEAR(rec[5], 0.3 * 0.1 * 0.1 / 4, 1e-15);
  EXPECT_NEAR(rec[6], 0.025, 1e-15);
  EXPECT_EQ(rec[7], rec[6]);
  EXPECT_NEAR(rec[13], 0.8, 1e-15);
  // General beam: values from position k = 3.
  R gb = row({3, 0, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19});
  GEO2CR(gb.data(), rec.data(), 6, 6, ierr);
  const double want[9] = {10, 11, 12, 13, 16, 17, 18, 19, 15};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(rec[i], want[i]) << i;
  EXPECT_EQ(ierr, 0);
}

// The torsion constant of a solid rectangle against St-Venant's series,
// J = p q^3 / 3 (1 - 192 q / (pi^5 p) sum over odd n of tanh(n pi p / 2q) / n^5)
// for the long side p and the short side q, whichever input side is long.
TEST_F(SectionProperties, SolidRectangleTorsionFollowsTheSeries) {
  for (const double ratio : {1.0, 1.5, 2.0, 4.0, 10.0, 100.0}) {
    for (const bool long_first : {true, false}) {
      SCOPED_TRACE(std::to_string(ratio) + (long_first ? " long side first" : " short first"));
      const double q = 0.05, p = ratio * q;
      double sum = 0.0;
      for (int n = 1; n <= 401; n += 2)
        sum += std::tanh(n * kSectionPropertiesPi * p / (2 * q)) / std::pow(n, 5);
      const double series =
          p * q * q * q / 3 * (1 - 192 * q / (std::pow(kSectionPropertiesPi, 5) * p) * sum);
      R rec(60, 0.0);
      int ierr = 0;
      GEO2CR(row({2, long_first ? p : q, long_first ? q : p}).data(), rec.data(), 13, 6, ierr);
      EXPECT_EQ(ierr, 0);
      EXPECT_NEAR(rec[1] / series, 1.0, 0.01);
    }
  }
}

TEST_F(SectionProperties, KindsWithoutARoutineAreUntouched) {
  for (int type : {0, 4, 7, 10}) {
    R rec(60, 3.0);
    int ierr = 0;
    GEO2CR(row({1, 2, 3}).data(), rec.data(), type, 6, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(rec, R(60, 3.0)) << type;
  }
}

TEST_F(SectionProperties, ArbitraryPlateSectionFromLumps) {
  // One plate from (-1, 0) to (1, 0), thickness 0.1: ten lumps of 0.02 at
  // the middles of their shares, y = -0.9, -0.7, ..., 0.9. The plate lies
  // on the y axis: nothing about y; about z the distances y.
  R in(60, 0.0);
  double points[4] = {-1, 0, 1, 0}, thick[1] = {0.1};
  std::int32_t pairs[2] = {1, 2};
  int npt = 2, nseg = 1;
  ARBGEO(in.data(), points, thick, pairs, npt, nseg, 1);
  R rec(60, 0.0);
  int ierr = 0;
  GEO2CR(in.data(), rec.data(), 9, 6, ierr);
  double iz = 0, sy = 0;
  for (int j = 0; j < 10; ++j) {
    const double y = -0.9 + 0.2 * j;
    iz += 0.02 * y * y;
    sy += 0.02 * std::abs(y);
  }
  EXPECT_NEAR(rec[0], 0.2, 1e-14);
  EXPECT_NEAR(rec[2], 0.0, 1e-14);
  EXPECT_NEAR(rec[3], iz, 1e-14);
  EXPECT_NEAR(rec[4], 0.0, 1e-14);
  EXPECT_NEAR(rec[5], sy, 1e-14);
  // The plastic modulus about z of a plate of width 2 and thickness 0.1
  // about its middle: t b^2/4 = 0.1 (the midpoints sum it exactly).
  EXPECT_NEAR(rec[5], 0.1, 1e-14);
  EXPECT_NEAR(rec[6], 0.1, 1e-14);
}

TEST_F(SectionProperties, PlateISectionAgainstHandValues) {
  // An I of five plates (centre lines): flanges b = 0.4, tf = 0.03 at
  // z = +-h/2 with h = 0.8, each of two plates meeting at the web, and a
  // web tw = 0.02. Hand values (centre-line model): A = 2 b tf + h tw;
  // plastic moduli Wy = 2 b tf h/2 + tw h^2/4 and Wz = 2 tf b^2/4;
  // Iz = 2 tf b^3/12 and Iy = 2 b tf (h/2)^2 + tw h^3/12, which the lumps
  // (ten midpoints a plate) carry to within 1 %.
  const double b = 0.4, tf = 0.03, h = 0.8, tw = 0.02;
  double points[12] = {-b / 2, h / 2, 0, h / 2, b / 2, h / 2, -b / 2, -h / 2, 0, -h / 2, b / 2, -h / 2};
  double thick[5] = {tf, tf, tf, tf, tw};
  std::int32_t pairs[10] = {1, 2, 2, 3, 4, 5, 5, 6, 2, 5};
  int npt = 6, nseg = 5;
  R in(60, 0.0);
  ARBGEO(in.data(), points, thick, pairs, npt, nseg, 1);
  R rec(60, 0.0);
  int ierr = 0;
  GEO2CR(in.data(), rec.data(), 9, 6, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_NEAR(rec[0], 2 * b * tf + h * tw, 1e-12);
  EXPECT_NEAR(rec[4], 2 * b * tf * h / 2 + tw * h * h / 4, 1e-12);  // about y
  EXPECT_NEAR(rec[5], 2 * tf * b * b / 4, 1e-12);                   // about z
  EXPECT_NEAR(rec[3] / (2 * tf * b * b * b / 12), 1.0, 0.01);
  const double iy = 2 * b * tf * (h / 2) * (h / 2) + tw * h * h * h / 12;
  EXPECT_NEAR(rec[2] / iy, 1.0, 0.01);
}

}  // namespace
}  // namespace zanto
