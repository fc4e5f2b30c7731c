// Spring materials of pile soil springs: which curves a skin and a tip spring
// get, and how the copies are scaled for the pile.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/units.h"
#include "soil/soil_spring_materials.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using IV = std::vector<std::int32_t>;
using RV = std::vector<double>;

constexpr int kSpringMatMx = 20;

// Materials 1 P-Y, 2 T-Z, 3 Q-Z (curves of the points (10, 0.1), (20, 0.5)),
// 4 a material of type 1; room for eight more.
struct SpringMaterials {
  int nma = 4, newmat = 0, ierr = 0;
  IV mexmat = IV(12, 0), matyp = IV(12, 0);
  RV tmapa = RV(12 * kSpringMatMx, 0.0);
  SpringMaterials() {
    for (int m = 1; m <= 4; ++m) {
      mexmat[m - 1] = 500 + m;
      matyp[m - 1] = m == 4 ? 1 : 2;
      double* c = col(m);
      c[7] = 2;
      c[8] = 10.0;
      c[9] = 0.1;
      c[10] = 20.0;
      c[11] = 0.5;
    }
  }
  double* col(int m) { return tmapa.data() + (m - 1) * kSpringMatMx; }
  void run(double f, double lambda, int py, int tz, int qz, RV depth = {1.0, 1.0, 1.0},
           double d = 2.0, double wall = 0.05) {
    // c = 1.25, t = 3, D_ref = 1.
    PILS04(nma, newmat, 12010, 1.25, 3.0, 1.0, f, lambda, d, wall, py, tz, qz, nullptr, nullptr,
           mexmat.data(), matyp.data(), depth.data(), kSpringMatMx, tmapa.data(), kUnitTerminalOut, ierr);
  }
  // Words 1-4 and 7-9 of the spring material.
  RV spring_words() {
    const double* s = col(newmat);
    return {s[0], s[1], s[2], s[3], s[6], s[7], s[8]};
  }
  // The copy's points scaled against the originals (10, 0.1), (20, 0.5).
  void expect_scaled(int m, double fs, double ds, const char* what) {
    const double* c = col(m);
    EXPECT_DOUBLE_EQ(c[8], 10.0 * fs) << what;
    EXPECT_DOUBLE_EQ(c[10], 20.0 * fs) << what;
    EXPECT_DOUBLE_EQ(c[9], 0.1 * ds) << what;
    EXPECT_DOUBLE_EQ(c[11], 0.5 * ds) << what;
  }
};

TEST(SoilSpringMaterials, SkinSpringGetsScaledPyAndTzCopies) {
  struct Case {
    double f, lambda;
    RV depth;
    double py, tz;  // force factor besides (D / D_ref) t c / lambda = 2 * 3 * 1.25 / lambda
  };
  const Case cases[] = {
      {-2.0, 1.0, {1.0, 1.0, 1.0}, 2.0, 1.0},  // F -2 doubles P-Y only
      {2.0, 1.0, {1.0, 1.0, 1.0}, 2.0, 2.0},
      {1.0, 2.0, {0.5, 3.0, 1.0}, 0.5, 3.0},  // depth factors; displacements doubled
  };
  for (const Case& c : cases) {
    SpringMaterials s;
    s.run(c.f, c.lambda, 1, 2, 0, c.depth);
    ASSERT_EQ(s.ierr, 0);
    EXPECT_EQ(s.newmat, 5);
    EXPECT_EQ(s.nma, 7);  // spring, P-Y copy, T-Z copy
    EXPECT_EQ(s.spring_words(), (RV{7.0, 6.0, 6.0, 0.0, 2.0, 3.0, 4.0}));
    EXPECT_EQ(s.mexmat[4], 12010);
    EXPECT_EQ(s.mexmat[5], 12011);
    EXPECT_EQ(s.mexmat[6], 12012);
    EXPECT_EQ(s.matyp[4], 3);
    EXPECT_EQ(s.matyp[5], 2);
    const double base = 2.0 * 3.0 * 1.25 / c.lambda;
    s.expect_scaled(6, c.py * base, c.lambda, "P-Y");
    s.expect_scaled(7, c.tz * base, c.lambda, "T-Z");
    s.expect_scaled(1, 1.0, 1.0, "original P-Y untouched");
  }
}

TEST(SoilSpringMaterials, TipSprings) {
  // No Q-Z curve in the tip layer: no curve at all, words 7-9 = D, t, 4.
  SpringMaterials none;
  none.run(1.0, 1.0, 0, -2, 0);
  ASSERT_EQ(none.ierr, 0);
  EXPECT_EQ(none.nma, 5);
  EXPECT_EQ(none.spring_words(), (RV{0.0, 0.0, 0.0, 0.0, 2.0, 3.0, 4.0}));
  // Q-Z and T-Z: Q-Z copy in word 1 (forces x F (D / D_ref)), T-Z copy in 4.
  SpringMaterials both;
  both.run(1.0, 1.0, 0, -2, 3);
  ASSERT_EQ(both.ierr, 0);
  EXPECT_EQ(both.spring_words(), (RV{6.0, 0.0, 0.0, 7.0, 0.0, 0.0, 0.0}));
  EXPECT_EQ(both.mexmat[5], 12013);
  EXPECT_EQ(both.mexmat[6], 12014);
  both.expect_scaled(6, 2.0, 1.0, "Q-Z");
  both.expect_scaled(7, 2.0 * 3.0 * 1.25, 1.0, "tip T-Z");
  // A hyperelastic Q-Z curve (word 1 = 2) and an elasto-plastic T-Z curve
  // (word 1 = 4), as the curve generator makes them, cannot share a spring:
  // the tip spring gets the Q-Z copy alone.
  SpringMaterials kinds;
  kinds.col(2)[0] = 4.0;
  kinds.col(3)[0] = 2.0;
  kinds.run(1.0, 1.0, 0, -2, 3);
  ASSERT_EQ(kinds.ierr, 0);
  EXPECT_EQ(kinds.spring_words(), (RV{6.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}));
  EXPECT_EQ(kinds.nma, 6);
}

TEST(SoilSpringMaterials, GeneratedQzCurvesScaleByTheTipArea) {
  struct Case {
    const char* what;
    double plugged, wall, area;
  };
  // Curve made for D_q = 1, T_q = 0.05, used at D = 2.
  const Case cases[] = {{"plugged: (D / D_q)^2", 1.0, 0.05, 4.0},
                        {"open: D T / (D_q T_q)", 0.0, 0.025, 1.0}};
  for (const Case& c : cases) {
    SpringMaterials s;
    double* q = s.col(3);
    q[1] = -9999.0;
    q[2] = c.plugged;
    q[3] = 1.0;
    q[4] = 0.05;
    s.run(1.0, 1.0, 0, 0, 3, {1.0, 1.0, 1.0}, 2.0, c.wall);
    ASSERT_EQ(s.ierr, 0) << c.what;
    s.expect_scaled(6, c.area, 1.0, c.what);
    EXPECT_EQ(s.col(6)[3], 2.0) << c.what;
    EXPECT_EQ(s.col(6)[4], c.wall) << c.what;
  }
}

TEST(SoilSpringMaterials, CurveOfAnotherMaterialTypeFails) {
  TerminalCapture out;
  SpringMaterials s;
  s.run(1.0, 1.0, 4, 2, 0);
  EXPECT_EQ(s.ierr, -1);
  EXPECT_EQ(out.take(),
            " * ERROR   IN ROUTINE PILS04 *\n"
            "   Illegal Soil Material Type             :        504\n");
}

TEST(SoilSpringMaterials, MiddleLevelOfALayer) {
  TerminalCapture out;
  // Format 1, two layers: 0 to -5 and -5 to -12; the list ends at 9.9e36.
  RV col(30, 9.9e36);
  const RV head = {7.0, 1.0, -80.0, 1.0, 1.0, 1.0, 0.0, -5.0, 1, 2, 3, -5.0, -12.0, 1, 2, 3};
  std::copy(head.begin(), head.end(), col.begin());
  int ierr = 0;
  EXPECT_EQ(Pils18(1, col.data(), 30, kUnitTerminalOut, ierr), -2.5);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(Pils18(2, col.data(), 30, kUnitTerminalOut, ierr), -8.5);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(out.take(), "");
  for (int k : {0, 3}) {
    Pils18(k, col.data(), 30, kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, -1) << k;
    EXPECT_EQ(out.take(), "*** ERROR IN Pils18 ***\n") << k;
  }
  // A column without layers.
  col[6] = 9.9e36;
  Pils18(1, col.data(), 30, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, -1);
}

// An option column of three blocks starting at words 11, s2, s3: block b
// holds the (level, value) pairs given.
RV spring_option(const std::vector<RV>& blocks, double word1 = 40.0) {
  RV col(40, 0.0);
  col[0] = word1;
  int start = 11;
  for (int b = 1; b <= 3; ++b) {
    col[static_cast<std::size_t>(b)] = start;
    const RV& p = blocks[static_cast<std::size_t>(b - 1)];
    col[static_cast<std::size_t>(start - 1)] = static_cast<double>(p.size() / 2);
    std::copy(p.begin(), p.end(), col.begin() + start);
    start += static_cast<int>(p.size()) + 1;
  }
  col[4] = start;
  return col;
}

TEST(SoilSpringMaterials, DepthFactorsFromTheOptionBlocks) {
  struct Case {
    const char* what;
    RV option;
    double level;
    RV want;
  };
  const RV p = {-20.0, 2.0, 0.0, 1.0};  // factor 1 at the mudline, 2 at -20
  const Case cases[] = {
      {"P-Y block only (kind 1)", spring_option({p, {}, {}}), -10.0, {1.5, 1.0, 1.0}},
      {"all blocks, beyond the last pair", spring_option({p, p, p}), -30.0, {2.5, 2.5, 2.5}},
      {"a block of one pair", spring_option({{-5.0, 3.0}, p, {}}), -10.0, {1.0, 1.5, 1.0}},
      {"column not valid", spring_option({p, p, p}, 10.0), -10.0, {1.0, 1.0, 1.0}},
  };
  for (const Case& c : cases) {
    double s[3] = {};
    soil_depth_factors(c.option.data(), c.level, s);
    EXPECT_EQ((RV{s[0], s[1], s[2]}), c.want) << c.what;
  }
  double s[3] = {};
  soil_depth_factors(nullptr, -10.0, s);
  EXPECT_EQ((RV{s[0], s[1], s[2]}), (RV{1.0, 1.0, 1.0}));
}

TEST(SoilSpringMaterials, DampingFromTheOptionBlocks) {
  struct Case {
    const char* what;
    RV option;
    int isdmpcof;
    RV want;
  };
  const RV lat = {-20.0, 40.0, 0.0, 20.0};  // 30 at -10
  const RV ax = {-20.0, 10.0, 0.0, 0.0};    // 5 at -10
  const RV untouched = {-1.0, -1.0, -1.0, -1.0};
  const Case cases[] = {
      {"both blocks", spring_option({lat, ax, {}}), 0, {1.0, 5.0, 30.0, 30.0}},
      {"times the thickness", spring_option({lat, ax, {}}), 1, {1.0, 10.0, 60.0, 60.0}},
      {"lateral only", spring_option({lat, {}, {}}), 0, untouched},
      {"one pair in each block", spring_option({{0.0, 1.0}, {0.0, 1.0}, {}}), 0, untouched},
      {"lateral and one axial pair", spring_option({lat, {0.0, 7.0}, {}}), 0,
       {1.0, 0.0, 30.0, 30.0}},
  };
  for (const Case& c : cases) {
    RV sprdmp = untouched;
    soil_spring_damping(c.option.data(), -10.0, 2.0, c.isdmpcof, sprdmp.data());
    EXPECT_EQ(sprdmp, c.want) << c.what;
  }
}

TEST(SoilSpringMaterials, SoilDiameterAtTheSpringNode) {
  // Profile 2 (reference level -50): diameter 2 from -50 to -60, 3 from -60
  // to -70, then the end marker. One element, nodes 2 and 1.
  const int mxpldt = 16;
  RV soilsu(2 * mxpldt, 0.0);
  const RV prof = {7.0, -50.0, 0.0, -10.0, 2.0, 0.0, -10.0, -20.0, 3.0, 0.0};
  std::copy(prof.begin(), prof.end(), soilsu.begin() + mxpldt);
  const IV mnpc = {2, 1}, mpmnpc = {1, 3};
  struct Case {
    const char* what;
    double z;
    int isu;
    double want;
  };
  const Case cases[] = {
      {"inside the upper group", -55.0, 2, 2.0},
      {"inside the lower group", -65.0, 2, 3.0},
      {"on the step: half way", -60.0, 2, 2.5},
      {"just inside the top", -50.0011, 2, 2.0},
      {"above the profile", -49.0, 2, 9.0},
      {"below the profile", -71.0, 2, 9.0},
      {"no profile", -55.0, 0, 9.0},
  };
  for (const Case& c : cases) {
    const RV tcoord = {0.0, 0.0, 0.0, 1.0, 1.0, c.z};
    double d = 9.0;
    int ierr = 5;
    SOLDIA(1, c.isu, soilsu.data(), mxpldt, mnpc.data(), mpmnpc.data(), tcoord.data(), d,
           kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, 0) << c.what;
    EXPECT_NEAR(d, c.want, 1e-12) << c.what;
  }
}

}  // namespace
}  // namespace zanto
