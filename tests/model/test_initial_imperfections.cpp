// Initial imperfections: the explicit bow shapes, the generated bow of one
// beam (its direction from the reference load, its size given or from a
// column curve within its bounds), the reference load of a load case or
// combination, member groups with one bow over the member, and explicit
// member groups.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "model/initial_imperfections.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

constexpr int kLpu = kUnitTerminalOut;
constexpr double kPi = 3.141592653589793;
constexpr double kPiSp = 3.1415927410125732;

class Imperfections : public TerminalTest {};

TEST_F(Imperfections, ExplicitBowShapesGiveTheEndSlopesOfTheirCurves) {
  // The bows of shapes 1 and 2, scaled in the test so that their peak is A,
  // differentiated numerically at the ends.
  const double a = 0.03, len = 6.0;
  struct Case {
    int shape;
    double peak_at;  // fraction of L
    double sign;     // of the second harmonic
  };
  for (const Case& c : {Case{1, 2.0 / 3.0, -1.0}, Case{2, 1.0 / 3.0, 1.0}}) {
    const auto w = [&](double x) {
      return std::sin(kPiSp * x / len) + c.sign * 0.5 * std::sin(2.0 * kPiSp * x / len);
    };
    const double scale = a / w(c.peak_at * len);
    const double h = 1e-6;
    EXPECT_NEAR((w(c.peak_at * len + h) - w(c.peak_at * len - h)) / (2 * h), 0.0, 1e-6);
    double out[12] = {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7};
    int ierr = 5;
    INITDEF(kLpu, c.shape, 0.0, a, len, kPiSp, out, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_NEAR(out[4], scale * (w(h) - w(0)) / h, 1e-6) << c.shape;
    EXPECT_NEAR(out[10], scale * (w(len) - w(len - h)) / h, 1e-6) << c.shape;
    EXPECT_EQ(out[0], 7.0);
    EXPECT_EQ(out[6], 7.0);
  }
  // The half sine, turned by its direction angle.
  double out[12] = {};
  int ierr = 0;
  const double alpha = 0.3;
  INITDEF(kLpu, 0, alpha, a, len, kPiSp, out, ierr);
  const double x = a * kPiSp / len;
  EXPECT_DOUBLE_EQ(out[4], x * std::cos(alpha));
  EXPECT_DOUBLE_EQ(out[5], -x * std::sin(alpha));
  EXPECT_DOUBLE_EQ(out[10], -x * std::cos(alpha));
  EXPECT_DOUBLE_EQ(out[11], x * std::sin(alpha));
  EXPECT_EQ(printed(), "");
}

TEST_F(Imperfections, AnIllegalShapeIsRefused) {
  double out[12] = {};
  int ierr = 0;
  INITDEF(kLpu, 3, 0.0, 0.01, 1.0, kPiSp, out, ierr);
  EXPECT_EQ(ierr, 1);
  EXPECT_EQ(printed(),
            "*** E R R O R ***  IN ROUTINE  \"INITDEF\"\n"
            "                   ILLEGAL \"IMPSHAPE\"!\n");
  for (double v : out) EXPECT_EQ(v, 0.0);
}

// One beam along x (TROT the identity) with a section of area a, second
// moment i and modulus z, E and fy, length len; geometry type `type`.
struct OneBeam {
  static constexpr int kMxElRe = 14, kMxGePr = 20, kMxBucInf = 7;
  std::vector<double> relpa = std::vector<double>(kMxElRe, 0.0);
  std::vector<double> tgepa = std::vector<double>(kMxGePr, 0.0);
  std::vector<double> tcrgeo = std::vector<double>(kMxGePr, 0.0);
  std::vector<double> buckinfo = std::vector<double>(kMxBucInf, 0.0);
  std::vector<double> rindef = std::vector<double>(12, 9.0);
  std::vector<std::int32_t> melimp{0}, melgeo{1}, mgetyp{2};
  double trot[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

  OneBeam(double len, double a, double i, double z, double e = 2.1e11, double fy = 3.55e8) {
    relpa[0] = len, relpa[3] = e, relpa[5] = fy;
    tgepa[0] = a, tgepa[2] = i, tgepa[4] = z;
  }
  int bow(double size, double c1, double c2, double lim = 0.0005, double max = 0.01) {
    int ierr = 0;
    INDAMP(1, size, kMxElRe, kMxGePr, melimp.data(), melgeo.data(), relpa.data(), tgepa.data(), 1,
           c1, c2, buckinfo.data(), kMxBucInf, lim, tcrgeo.data(), mgetyp.data(), max,
           rindef.data(), kLpu, ierr);
    return ierr;
  }
  // With (c1, c2) = (1, 0): the end rotation 4 rho of the beam's cubic
  // whose mid-span offset is the bow rho L.
  double rho() const { return rindef[5] / 4.0; }
};

TEST_F(Imperfections, ACurveBasedBowMakesTheDesignLoadReachFirstYield) {
  // A = 0.01, I = 1e-4: a relative slenderness 1 at L = pi sqrt(E I / (A fy)).
  const double l1 = kPi * std::sqrt(2.1e11 * 1e-4 / (0.01 * 3.55e8));
  for (double lbar : {0.6, 1.0, 1.5}) {
    OneBeam b(lbar * l1, 0.01, 1e-4, 1e-3);
    ASSERT_EQ(b.bow(42.0, 1.0, 0.0), 0);
    const double len = lbar * l1;
    const double nb = b.buckinfo[0], npl = b.buckinfo[4], mpl = b.buckinfo[5];
    const double ncr = 9.869604401089358 * 2.1e11 * 1e-4 / (len * len);
    const double e0 = b.rho() * len;
    ASSERT_GT(b.rho(), 0.0005);
    ASSERT_LT(b.rho(), 0.01);
    EXPECT_NEAR(nb / npl + nb * e0 / (mpl * (1.0 - nb / ncr)), 1.0, 1e-12) << lbar;
    EXPECT_DOUBLE_EQ(b.buckinfo[1], b.rho());
    EXPECT_EQ(b.buckinfo[2], len);
    EXPECT_DOUBLE_EQ(b.buckinfo[3], 2.1e11 * 1e-4);
    EXPECT_EQ(b.melimp[0], -1);
    // The half-sine end rotations: opposite at the two ends, the other values 0.
    EXPECT_DOUBLE_EQ(b.rindef[11], -b.rindef[5]);
    EXPECT_EQ(b.rindef[4], 0.0);
    EXPECT_EQ(b.rindef[0], 0.0);
  }
}

TEST_F(Imperfections, CurveBasedBowsStayWithinTheirBounds) {
  const double len = kPi * std::sqrt(2.1e11 * 1e-4 / (0.01 * 3.55e8));
  OneBeam wide(len, 0.01, 1e-4, 1e-1);
  ASSERT_EQ(wide.bow(42.0, 1.0, 0.0), 0);
  EXPECT_NEAR(wide.rho(), 0.01, 1e-15);
  OneBeam narrow(len, 0.01, 1e-4, 1e-6);
  ASSERT_EQ(narrow.bow(42.0, 1.0, 0.0), 0);
  EXPECT_NEAR(narrow.rho(), 0.0005, 1e-15);
}

TEST_F(Imperfections, AGivenSizeIsTheRelativeAmplitudeAndHalfIsRefused) {
  OneBeam b(4.0, 0.01, 1e-4, 1e-3);
  ASSERT_EQ(b.bow(0.002, 0.6, 0.8), 0);
  // End rotations of the cubic with the mid-span offset 0.002 L: L/8 of
  // their difference.
  const double d = 4.0 * 0.002;
  EXPECT_DOUBLE_EQ(b.rindef[4], -d * 0.8);
  EXPECT_DOUBLE_EQ(b.rindef[5], d * 0.6);
  EXPECT_DOUBLE_EQ(b.rindef[10], d * 0.8);
  EXPECT_DOUBLE_EQ(b.rindef[11], -d * 0.6);
  const std::vector<double> expected{0.0, 0.002, 0.0, 0.0, 0.0, 0.0, 0.0};
  EXPECT_EQ(b.buckinfo, expected);

  OneBeam half(4.0, 0.01, 1e-4, 1e-3);
  EXPECT_LT(half.bow(0.5, 1.0, 0.0), 0);
  EXPECT_NE(printed().find("*** ERROR IN INDAMP ***"), std::string::npos);
  EXPECT_EQ(half.melimp[0], 0);
}

TEST_F(Imperfections, BowDirectionFollowsTheTransverseLoadOrTheResultant) {
  const double trot[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  const double none[3] = {0, 0, 0};
  struct Case {
    std::vector<double> dloadi;  // q1, q2
    int pattern;
    std::vector<double> fn;
    int ndir;
    double c1, c2;
  };
  const std::vector<Case> cases = {
      // Transverse line load: its larger end governs.
      {{0, 3, 4, 0, 0, 1}, 0, {0, 0, 0}, 1, 0.6, 0.8},
      {{0, 0, 1, 0, -6, 0}, 1, {0, 0, 0}, 2, -1.0, 0.0},
      // Pattern 2 takes the resultant, also with a line load present.
      {{0, 3, 4, 0, 0, 0}, 2, {0, 0, -5}, 1, 0.0, -1.0},
      // Only an axial load: local z.
      {{0, 0, 0, 0, 0, 0}, 0, {1000, 0, 0}, 1, 0.0, 1.0},
  };
  for (const Case& c : cases) {
    int ndir = 0, ierr = 0;
    double c1 = 9, c2 = 9;
    INDDIR(1, 1, c.pattern, c.fn.data(), none, trot, c.dloadi.data(), ndir, c1, c2, kLpu, ierr);
    EXPECT_EQ(ndir, c.ndir);
    EXPECT_DOUBLE_EQ(c1, c.c1);
    EXPECT_DOUBLE_EQ(c2, c.c2);
  }
}

TEST_F(Imperfections, TheReferenceLoadIsACaseOrTheCasesOfACombination) {
  // Two nodes, one element; load cases 1..3 in blocks 2..4.
  const int nnp = 2, nel = 1;
  std::vector<double> cloadi(6 * nnp * 4, 0.0), dloadi(6 * nel * 4, 0.0);
  for (int k = 1; k <= 3; ++k) {
    cloadi[6 * nnp * k] = 10.0 * k;
    dloadi[6 * nel * k + 2] = k;
  }
  cloadi[0] = 99.0;
  const std::int32_t mcomb[4] = {1, 0, 3, 2};
  int ierr = 0;
  INDLOD(2, 3, 0, mcomb, nnp, nel, cloadi.data(), dloadi.data(), kLpu, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(cloadi[0], 20.0);
  EXPECT_EQ(dloadi[2], 2.0);
  // Combination 1 adds cases 1 and 3 (its fourth word is not a case).
  INDLOD(1, 3, 1, mcomb, nnp, nel, cloadi.data(), dloadi.data(), kLpu, ierr);
  EXPECT_EQ(cloadi[0], 40.0);
  EXPECT_EQ(dloadi[2], 4.0);
  EXPECT_EQ(printed(), "");
  for (int bad : {0, 4}) {
    ierr = 0;
    INDLOD(bad, 3, 0, mcomb, nnp, nel, cloadi.data(), dloadi.data(), kLpu, ierr);
    EXPECT_EQ(ierr, -1);
    EXPECT_EQ(printed().rfind("*** ERROR IN INDLOD ***\n", 0), 0u);
  }
}

TEST_F(Imperfections, WaveAndWindCasesGiveAHorizontalReferenceDirection) {
  const int nnp = 1, nel = 1;
  std::vector<double> cloadi(6 * 3, 0.0), dloadi(6 * 3, 0.0);
  // Load case 1 has one wave record of type 1 heading 90 degrees, load case
  // 2 one of type 12, load case 3 nothing.
  const std::int32_t mpmpwl[4] = {1, 2, 3, 3}, mpwalo[2] = {1, 5};
  const double walopr[8] = {1, 0, 0, 90, 12, 0, 0, 0};
  const std::int32_t mcomb[4] = {0, 0, 0, 0};
  int pattern = 0, ierr = 0;
  InDef8(1, pattern, 3, 0, mcomb, nnp, nel, cloadi.data(), dloadi.data(), mpmpwl, mpwalo, walopr,
         nullptr, nullptr, nullptr, kLpu, ierr);
  EXPECT_EQ(pattern, 2);
  // Degrees to radians with pi taken as 3.14159.
  EXPECT_NEAR(cloadi[0], 1000.0 * std::cos(90.0 * 3.14159 / 180.0), 1e-9);
  EXPECT_NEAR(cloadi[1], 1000.0, 1e-6);
  pattern = 0;
  InDef8(2, pattern, 3, 0, mcomb, nnp, nel, cloadi.data(), dloadi.data(), mpmpwl, mpwalo, walopr,
         nullptr, nullptr, nullptr, kLpu, ierr);
  EXPECT_EQ(pattern, 2);
  EXPECT_EQ(cloadi[1], 0.0);
  EXPECT_EQ(ierr, 0);
  InDef8(0, pattern, 3, 0, mcomb, nnp, nel, cloadi.data(), dloadi.data(), mpmpwl, mpwalo, walopr,
         nullptr, nullptr, nullptr, kLpu, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed().rfind("*** ERROR IN InDef8 ***\n*** Illegal Load Case : ", 0), 0u);
}

// Three collinear beams of length 1 along x (nodes 1..4) forming member
// group 1, and a spring of type 491 between nodes 4 and 5.
struct GroupModel {
  static constexpr int kNel = 4, kNnp = 5, kMxElRe = 14, kMxGePr = 20, kMxBucInf = 7,
                       kMxDnPr = 25;
  std::vector<std::int32_t> meltyp{15, 15, 15, 491}, melimp{0, 0, 0, 0}, melgeo{1, 1, 1, 1},
      mgetyp{2}, melpas{0, 0, 0, 0}, mfract{0, 0, 0, 0}, melex{1, 2, 3, 4}, membimp{1},
      marks = std::vector<std::int32_t>(kNel), megr{1, 2, 3}, mpmegr{1, 4},
      mnpc{1, 2, 2, 3, 3, 4, 4, 5}, mpmnpc{1, 3, 5, 7, 9},
      nodmarks = std::vector<std::int32_t>(kNnp), melloc{0, 0, 0, 0, 0},
      melecc{0, 0, 0, 0, 0, 0, 0, 0}, mmgrup{77}, mpmgrp{1, 2};
  std::vector<double> relpa = std::vector<double>(kNel * kMxElRe, 0.0),
                      tgepa = std::vector<double>(kMxGePr, 1.0),
                      tcrgeo = std::vector<double>(kMxGePr, 0.0),
                      trot = std::vector<double>(9 * kNel, 0.0),
                      cloadi = std::vector<double>(6 * kNnp, 0.0),
                      dloadi = std::vector<double>(6 * kNel, 0.0),
                      tcoord{0, 0, 0, 1, 0, 0, 2, 0, 0, 3, 0, 0, 3, 0, 0},
                      zloc{0, 0, 0}, ecc{0},
                      buckinfo = std::vector<double>(kNel * kMxBucInf, 5.0),
                      tdent = std::vector<double>(kNel * kMxDnPr, 5.0),
                      rindef = std::vector<double>(12 * kNel, 0.0);
  GroupModel() {
    for (int i = 0; i < kNel; ++i) {
      relpa[i * kMxElRe] = 1.0;
      for (int k : {0, 4, 8}) trot[9 * i + k] = 1.0;
    }
    rindef[12 * 3 + 4] = 1.0;  // the spring's values are cleared
  }
  int run(double size, int nmembimp, int nldcs = 0, const double* defl = nullptr) {
    int ierr = 0;
    INDEF3(size, 0, kNel, kNnp, kMxElRe, kMxGePr, meltyp.data(), melimp.data(), melgeo.data(),
           mgetyp.data(), melpas.data(), mfract.data(), relpa.data(), tgepa.data(), melex.data(),
           trot.data(), cloadi.data(), dloadi.data(), nmembimp, membimp.data(), marks.data(), 1,
           megr.data(), mpmegr.data(), mnpc.data(), mpmnpc.data(), tcoord.data(), nodmarks.data(),
           melloc.data(), zloc.data(), ecc.data(), melecc.data(), 9, buckinfo.data(), kMxBucInf,
           0.0005, 0.01, tdent.data(), kMxDnPr, tcrgeo.data(), mmgrup.data(), mpmgrp.data(),
           rindef.data(), nldcs, defl, kLpu, ierr);
    return ierr;
  }
};

TEST_F(Imperfections, AMemberGroupGetsOneBowOverTheMember) {
  GroupModel m;
  ASSERT_EQ(m.run(0.002, 1), 0);
  // Without a load every bow points along local z; each element's own bow
  // is divided by the three elements of the group.
  const double d = 4.0 * 0.002 / 3.0;
  for (int e = 0; e < 3; ++e) {
    EXPECT_DOUBLE_EQ(m.rindef[12 * e + 4], -d) << e;
    EXPECT_DOUBLE_EQ(m.rindef[12 * e + 10], d) << e;
    EXPECT_EQ(m.melimp[e], -1);
    EXPECT_EQ(m.buckinfo[m.kMxBucInf * e + 1], 0.002);
    EXPECT_EQ(m.buckinfo[m.kMxBucInf * e + 2], 3.0);
  }
  // The interior nodes lie on the member's half sine of amplitude 0.002 L.
  const double a = 0.002 * 3.0;
  EXPECT_NEAR(m.tcoord[3 * 1 + 2], a * std::sin(kPi / 3.0), 1e-5);
  EXPECT_NEAR(m.tcoord[3 * 2 + 2], a * std::sin(2.0 * kPi / 3.0), 1e-5);
  EXPECT_NEAR(m.tcoord[3 * 1 + 1], 0.0, 1e-12);
  EXPECT_EQ(m.tcoord[2], 0.0);
  EXPECT_EQ(m.tcoord[3 * 3 + 2], 0.0);
  // The spring ends without initial deformations, dent data or buckling data.
  for (int k = 0; k < 12; ++k) EXPECT_EQ(m.rindef[12 * 3 + k], 0.0);
  for (int k = 0; k < m.kMxDnPr; ++k) EXPECT_EQ(m.tdent[m.kMxDnPr * 3 + k], 0.0);
  for (int k = 0; k < m.kMxBucInf; ++k) EXPECT_EQ(m.buckinfo[m.kMxBucInf * 3 + k], 0.0);
}

TEST_F(Imperfections, BeamsOutsideMemberGroupsAndExplicitOnesKeepTheirOwnBows) {
  GroupModel m;
  m.melimp[1] = 4;  // an explicit imperfection group: not touched
  ASSERT_EQ(m.run(0.002, 0), 0);
  const double d = 4.0 * 0.002;
  EXPECT_DOUBLE_EQ(m.rindef[4], -d);
  EXPECT_EQ(m.rindef[12 + 4], 0.0);
  EXPECT_EQ(m.melimp[1], 4);
  EXPECT_DOUBLE_EQ(m.rindef[24 + 4], -d);
  EXPECT_EQ(m.tcoord[3 * 1 + 2], 0.0);
  // The bow's direction angle (local z) into the dent data, in radians.
  const double angle = INDANG(&m.rindef[0]) * kPi / 180.0;
  for (int k = 9; k < 12; ++k) EXPECT_DOUBLE_EQ(m.tdent[k], angle);
}

TEST_F(Imperfections, BowsFollowEachBeamsDeflectionElseItsSagElseTheReferenceLoad) {
  GroupModel m;
  // Load case 1 (block 2): a span load along -z on beam 3.
  m.dloadi.resize(12 * m.kNel, 0.0);
  m.dloadi[6 * m.kNel + 6 * 2 + 2] = -5.0;
  m.dloadi[6 * m.kNel + 6 * 2 + 5] = -5.0;
  // Deflections under the reference load: beam 1 along -z, beam 2 along +y,
  // beam 3 by a rounding only (a millionth of the largest relative to the
  // length counts; this is below it).
  const std::vector<double> defl{0.0, -1e-3, 2e-3, 0.0, 1e-12, 0.0, 0.0, 0.0};
  ASSERT_EQ(m.run(0.002, 0, 1, defl.data()), 0);
  const double d = 4.0 * 0.002;
  EXPECT_DOUBLE_EQ(m.rindef[4], d);         // -z: entry 5 is -d c2
  EXPECT_DOUBLE_EQ(m.rindef[5], 0.0);
  EXPECT_DOUBLE_EQ(m.rindef[12 + 5], d);    // +y: entry 6 is d c1
  EXPECT_DOUBLE_EQ(m.rindef[12 + 4], 0.0);
  EXPECT_DOUBLE_EQ(m.rindef[24 + 4], d);    // its sag under load case 1: -z
  // Without its span load, beam 3 bows along local z (no reference load).
  GroupModel bare;
  ASSERT_EQ(bare.run(0.002, 0, 0, defl.data()), 0);
  EXPECT_DOUBLE_EQ(bare.rindef[24 + 4], -d);
}

TEST_F(Imperfections, ExplicitMemberGroupsShareTheirBows) {
  const std::vector<std::int32_t> megr{1, 2, 3}, mpmegr{1, 3, 4}, mnpc, mpmnpc, membimp{1, 2};
  const std::vector<std::int32_t> melimp{2, 2, 0};
  std::vector<double> rindef(36, 6.0), ul(36, 3.0);
  MBRIMP(megr.data(), mpmegr.data(), mnpc.data(), mpmnpc.data(), 3, melimp.data(), rindef.data(),
         ul.data(), 2, membimp.data());
  for (int k = 0; k < 24; ++k) {
    EXPECT_EQ(rindef[k], 3.0);
    EXPECT_EQ(ul[k], 1.5);
  }
  // Group 2 (element 3) has no explicit imperfection.
  for (int k = 24; k < 36; ++k) EXPECT_EQ(rindef[k], 6.0);
}

}  // namespace
}  // namespace zanto
