#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "model/section_properties.h"
#include "model/section_strains.h"
#include "support/terminal_capture.h"
#include "support/tube_strain_formula.h"

namespace zanto {
namespace {

using R = std::vector<double>;

class SectionStrains : public TerminalTest {};

R record(std::initializer_list<std::pair<int, double>> words) {
  R w(kStrainSectionWords, 0.0);
  for (auto [k, x] : words) w[static_cast<std::size_t>(k - 1)] = x;
  return w;
}

// Tube 0.5 x 0.02; I-section H 0.4, web 0.01, flanges 0.2 x 0.02; box
// H 0.6, B 0.4, walls 0.02.
const R kTube = record({{2, 0.5}, {3, 0.02}});
const R kISec = record({{1, 0.4}, {2, 0.01}, {3, 0.2}, {4, 0.02}, {5, 0.2}, {6, 0.02}});
const R kBox = record({{1, 0.6}, {2, 0.02}, {3, 0.02}, {4, 0.02}, {5, 0.4}});

TEST_F(SectionStrains, PeakStrainCombinesTheComponentsWithTheSectionSizes) {
  // Components by points: end 1, end 2, midspan.
  const std::array<double, 9> e = {1e-3, 2e-2, -3e-2, -5e-4, 4e-2, 1e-2, 2e-4, -1e-2, 5e-3};
  struct Case {
    int type;
    const R* rec;
    double a, b;  // the section sizes the peak uses
  };
  const Case cases[] = {{1, &kTube, 0.5, 0.5}, {2, &kISec, 0.2, 0.4}, {3, &kBox, 0.4, 0.6}};
  for (const Case& c : cases) {
    for (int k = 1; k <= 3; ++k) {
      const double* x = e.data() + 3 * (k - 1);
      const double expected =
          x[0] + std::sqrt(std::pow(x[1] * c.a / 2, 2) + std::pow(x[2] * c.b / 2, 2));
      EXPECT_NEAR(STRREF(e.data(), c.type, c.rec->data(), k), expected, 1e-15)
          << "type " << c.type << " point " << k;
    }
  }
  // An L-section has no peak strain.
  EXPECT_EQ(STRREF(e.data(), 5, kISec.data(), 1), 0.0);
}

TEST_F(SectionStrains, TaperedMemberUsesTheValuesOfThePoint) {
  R tube = kTube;
  tube[5] = 0.7;  // outer diameter at end 2
  R isec = kISec;
  isec[11] = 0.6, isec[12] = 0.3;  // H and top flange at end 2; bottom flange not tapered
  R box = kBox;
  box[9] = 0.8, box[10] = 0.5;
  struct Case {
    int type;
    const R* rec;
    int option;
    std::vector<std::pair<int, double>> words;  // expected words of the point
    std::vector<int> cleared;
  };
  const Case cases[] = {
      {1, &tube, 1, {{1, 0.46}, {2, 0.5}, {3, 0.02}}, {6}},
      {1, &tube, 2, {{1, 0.66}, {2, 0.7}}, {6}},
      {1, &tube, 3, {{1, 0.56}, {2, 0.6}}, {6}},
      {2, &isec, 1, {{1, 0.4}, {3, 0.2}, {5, 0.2}}, {12, 13, 14}},
      {2, &isec, 2, {{1, 0.6}, {3, 0.3}, {5, 0.2}}, {12, 13, 14}},
      {2, &isec, 3, {{1, 0.5}, {3, 0.25}, {5, 0.2}}, {12, 13, 14}},
      {3, &box, 1, {{1, 0.6}, {5, 0.4}}, {10, 11}},
      {3, &box, 2, {{1, 0.8}, {5, 0.5}}, {10, 11}},
      {3, &box, 3, {{1, 0.7}, {5, 0.45}}, {10, 11}},
  };
  for (const Case& c : cases) {
    R out(kStrainSectionWords, -1.0);
    Strain_Sel(c.type, c.rec->data(), c.option, kStrainSectionWords, out.data());
    for (auto [k, x] : c.words)
      EXPECT_NEAR(out[k - 1], x, 1e-15)
          << "type " << c.type << " option " << c.option << " word " << k;
    for (int k : c.cleared) EXPECT_EQ(out[k - 1], 0.0);
  }
  // A tube that is not tapered keeps its record.
  R out(kStrainSectionWords, -1.0);
  Strain_Sel(1, kTube.data(), 3, kStrainSectionWords, out.data());
  EXPECT_EQ(out, kTube);
  // The midspan peak of a tapered tube uses the mean diameter 0.6.
  const std::array<double, 9> e = {0, 0, 0, 0, 0, 0, 1e-3, 2e-3, 0};
  EXPECT_NEAR(STRREF(e.data(), 1, tube.data(), 3), 1e-3 + 2e-3 * 0.3, 1e-15);
}

// I-section closed form: the first end's curvature about the first axis
// (output word 3, with its sign reversed) for several moment patterns.
TEST_F(SectionStrains, ISectionCurvatureFollowsTheHingeLength) {
  const double sigy = 355e6, emod = 2.1e11, epsy = sigy / emod;
  R prop(60, 0.0);
  int ierr = 0;
  GEO2CR(kISec.data(), prop.data(), 2, 6, ierr);
  ASSERT_EQ(ierr, 0);
  const double mpy = prop[4] * sigy;
  const auto curvature = [&](double rot, double lp) {
    const double s = rot / lp;
    return std::abs(s) < 2 * epsy ? 0.0 : s - std::copysign(2 * epsy, s);
  };
  struct Case {
    const char* what;
    double f5, f11, ell, p5, lp;
  };
  const Case cases[] = {
      {"stays below twice the yield strain", 0.5, 0.0, 9.0, 1e-3, 1.0},
      {"above twice the yield strain", 0.5, 0.0, 9.0, 1e-2, 1.0},
      {"moment gradient", 0.5, 0.25, 9.0, 1e-2, 9.0 / 1.5 / 9.0},
      {"end moment below 1 % of the plastic moment", 0.009, 0.0, 9.0, 0.09, 9.0},
      {"equal and opposite end moments", 0.5, -0.5, 9.0, 0.09, 9.0},
      {"hinge at least half the depth", 0.5, 0.0, 0.9, 1e-2, 0.2},
  };
  for (const Case& c : cases) {
    R f(12, 0.0), p(12, 0.0);
    f[4] = c.f5 * mpy, f[10] = c.f11 * mpy;
    p[4] = c.p5;
    std::array<double, 6> out{};
    std::array<double, 2> hinge{};
    GTSTRA(p.data(), f.data(), c.ell, 2, kISec.data(), sigy, emod, 10.0, 0, 1.3, 0.15, 20.0, 1,
           out.data(), hinge.data(), 6, ierr);
    ASSERT_EQ(ierr, 0);
    EXPECT_NEAR(out[2], -curvature(c.p5, c.lp), 1e-12) << c.what;
    EXPECT_EQ(out[0], 0.0) << c.what;
  }
  EXPECT_EQ(curvature(1e-3, 1.0), 0.0);
}

TEST_F(SectionStrains, HingeLengthBoundsAndAxialCorrection) {
  const double ell = 10.0, lmax = 6.0, r = 0.25, k = 0.15;
  double l = 0, lc = 0;
  // The corrected factor is never below the plain one.
  for (double n : {0.0, 0.1, 0.3, 0.6, 0.9}) {
    for (double kk : {0.0, 0.15, 0.5}) {
      Hinge_Len(1.0, 0.0, 2.0, n, 1.0, 100.0, 1000.0, 0.01, kk, l, lc);
      EXPECT_GE(lc, l) << n << " " << kk;
      EXPECT_EQ(l, 1.0);
    }
  }
  // At or beyond 98 % of the squash load the level is 0.98 (four-byte).
  double l98 = 0, lc98 = 0;
  Hinge_Len(1.0, 0.0, 2.0, double(0.98f), 1.0, 100.0, 1000.0, 0.01, k, l98, lc98);
  for (double n : {0.99, 1.2}) {
    Hinge_Len(1.0, 0.0, 2.0, n, 1.0, 100.0, 1000.0, 0.01, k, l, lc);
    EXPECT_EQ(lc, lc98);
  }
  const double n98 = 0.9800000190734863;
  const double c98 = (1 - 0.785 * (1 - n98) / ((k + 1) * std::cos(1.571 * n98 / (k + 1)))) /
                     (1 - 0.785 / (k + 1));
  EXPECT_NEAR(lc98, c98, 1e-14);
  // Bounds: R <= L ell <= Lmax and R <= Lc ell <= 1.5 Lmax.
  struct Case {
    double m, mo, n, l, lc;
  };
  const Case cases[] = {
      {1.0, -0.95, 0.0, lmax / ell, 1.5 * lmax / ell},    // long hinge: the upper bounds
      {1.0, 5.0, 0.0, 0.5, 0.5},                          // short hinge: 0.5
      {1.0, -0.5, 0.9, lmax / ell, 1.5 * lmax / ell},     // corrected beyond 1.5 Lmax
      {1.0, -1.0, 0.0, lmax / ell, lmax / ell},           // cancelling moments: the upper bound
      {0.001, 0.0, 0.0, lmax / ell, 1.5 * lmax / ell},    // small moment: L = 1, bounded
  };
  for (const Case& c : cases) {
    Hinge_Len(c.m, c.mo, 2.0, c.n, 1.0, ell, lmax, r, k, l, lc);
    EXPECT_NEAR(l, c.l, 1e-15) << c.m << " " << c.mo;
    EXPECT_NEAR(lc, c.lc, 1e-15) << c.m << " " << c.mo;
  }
  // The radius bounds from below.
  Hinge_Len(1.0, 5.0, 2.0, 0.0, 1.0, ell, lmax, 8.0, k, l, lc);
  EXPECT_NEAR(l, 0.8, 1e-15);
  EXPECT_NEAR(lc, 0.8, 1e-15);
}

TEST_F(SectionStrains, TotalStrainOfATubeEnd) {
  const double sigy = 355e6, emod = 2.1e11, epsy = sigy / emod;
  const double p1 = 1.2999999523162842, p2 = 0.15000000596046448, p3 = 20.0;
  const double sigu = p1 * sigy, dsig = sigu - sigy, epsu = p3 * epsy;
  const double ell = 8.0, r = 0.25;
  EXPECT_EQ(Strain_Tot(0.0, epsy, epsu, p2, sigu, dsig, ell, r), 0.0);
  // A small deformation grows only as epsy / (1 - s).
  const double e_small = 1e-3;
  const double s = e_small * 2.3299999237060547 * r / (epsy * ell);
  ASSERT_LE(1 / (1 - s), 5.0);
  EXPECT_NEAR(Strain_Tot(e_small, epsy, epsu, p2, sigu, dsig, ell, r), epsy / (1 - s), 1e-18);
  for (double e : {1e-3, 0.02, 0.05, 0.1, 0.3, -0.05}) {
    const double expected = tube_total_strain(e, epsy, epsu, p2, sigu, dsig, ell, r);
    EXPECT_NEAR(Strain_Tot(e, epsy, epsu, p2, sigu, dsig, ell, r), expected,
                1e-15 + 1e-12 * expected)
        << e;
  }
  EXPECT_GT(Strain_Tot(0.1, epsy, epsu, p2, sigu, dsig, ell, r), 5 * epsy);
}

TEST_F(SectionStrains, TubeWithoutPlasticDeformationHasNoStrain) {
  R f(12, 0.0), p(12, 0.0);
  f[0] = 1e6, f[4] = 2e5, f[10] = -1e5;
  std::array<double, 6> out;
  out.fill(7.0);
  std::array<double, 2> hinge{};
  int ierr = 0;
  GTSTRA(p.data(), f.data(), 8.0, 1, kTube.data(), 355e6, 2.1e11, 10.0, 0, 1.3, 0.15, 20.0, 1,
         out.data(), hinge.data(), 6, ierr);
  ASSERT_EQ(ierr, 0);
  for (double x : out) EXPECT_EQ(x, 0.0);
}

TEST_F(SectionStrains, TubeComponentsSplitTheTotalStrain) {
  const double sigy = 355e6, emod = 2.1e11, ell = 8.0, lmax = 10.0;
  R prop(60, 0.0);
  int ierr = 0;
  GEO2CR(kTube.data(), prop.data(), 1, 6, ierr);
  const double mp = prop[4] * sigy;
  R f(12, 0.0), p(12, 0.0);
  f[4] = 0.8 * mp;          // end 1 moment, no moment at end 2: L = 1
  p[0] = -2e-3, p[4] = 0.03, p[5] = -0.04;
  std::array<double, 6> comp{}, total{};
  std::array<double, 2> hinge{};
  GTSTRA(p.data(), f.data(), ell, 1, kTube.data(), sigy, emod, lmax, 0, 1.3, 0.15, 20.0, 1,
         comp.data(), hinge.data(), 6, ierr);
  GTSTRA(p.data(), f.data(), ell, 1, kTube.data(), sigy, emod, lmax, 1, 1.3, 0.15, 20.0, 1,
         total.data(), hinge.data(), 6, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(hinge[0], 1.0);
  EXPECT_EQ(hinge[1], 1.0);
  const double theta = 0.05, a = p[0] / 0.25, e = theta + std::abs(a);
  const double eps = total[0];
  EXPECT_GT(eps, 0.0);
  const double axial = -a * eps / e, rest = eps - std::abs(axial);
  EXPECT_NEAR(comp[0], axial, 1e-15);
  EXPECT_NEAR(comp[1], p[5] / theta / 0.25 * rest, 1e-14);
  EXPECT_NEAR(comp[2], -p[4] / theta / 0.25 * rest, 1e-14);
  EXPECT_EQ(total[1], 0.0);
  EXPECT_EQ(total[2], 0.0);
}

TEST_F(SectionStrains, EndWithoutGoverningMomentsTakesTheShortPair) {
  // A bent element, then one without any end moment: its hinge factor is 1,
  // not the one of the bent element.
  const double mp[4] = {1e6, 1e6, 1e6, 1e6};
  const double zero[6] = {};
  double pa[6] = {0, 0, 0, 0, 0.01, 0}, fa[6] = {0, 0, 0, 0, 5e5, 0};
  double fb[6] = {0, 0, 0, 0, -4.5e5, 0};
  double total[2] = {}, hinge[2] = {}, comp[6] = {};
  int ierr = 0;
  STRAN1(pa, zero, fa, fb, 0.03, 0.25, 8.0, 355e6, 2.1e11, total, 100.0, hinge, mp, 0.03, 0.25,
         comp, 1.3, 0.15, 20.0, 6, ierr);
  EXPECT_NEAR(hinge[0], 10.0, 1e-12);  // 1 / (1 - 0.9)
  STRAN1(pa, zero, zero, zero, 0.03, 0.25, 8.0, 355e6, 2.1e11, total, 100.0, hinge, mp, 0.03, 0.25,
         comp, 1.3, 0.15, 20.0, 6, ierr);
  EXPECT_EQ(hinge[0], 1.0);
  EXPECT_EQ(ierr, 0);
}

TEST_F(SectionStrains, SplitOfAnUnknownEndIsReported) {
  double out[3] = {};
  int ierr = 0;
  Stran5(1e-2, 0.0, 0.1, 0.1, 0.1, 0.0, 1.0, 0.25, 3, out, 6, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_NE(printed().find("*** ERROR IN Stran5            ***"), std::string::npos);
}

}  // namespace
}  // namespace zanto
