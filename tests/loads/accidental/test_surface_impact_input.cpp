// Surface impacts from SURFIMP records: the node, contact elements and
// curve materials each record adds, the struck members it marks, the
// unit load of option 1 and the refusal of bad records.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "loads/accidental/surface_impact_input.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;
using R = std::vector<double>;

constexpr int kSurfMaPr = 20, kSurfGePr = 6, kMxSrf = 10, kRoom = 20;
constexpr double kTubeD = 1.0, kTubeT = 0.025, kTubeFy = 355e6;

// Dent resistance of the tube without axial force, by the closed form
// Rc (22 + 1.2 a) (w / (D - t))^(1.925 / (3.5 + a)) sqrt(1.333 (1 - 0.25)),
// Rc = fy t^2 / 4 sqrt((D - t) / t), times the ring factor 1 + (s/t)^e.
double dent_resistance(double a, double w, double ring = 1.0) {
  const double rc = kTubeFy * kTubeT * kTubeT / 4.0 * std::sqrt((kTubeD - kTubeT) / kTubeT);
  return rc * (22.0 + 1.2 * a) * std::pow(w / (kTubeD - kTubeT), 1.925 / (3.5 + a)) *
         std::sqrt(1.333 * 0.75) * ring;
}

// A small frame: chord 21 (node 11 -> 12) and 22 (12 -> 13) along x, brace
// 23 (12 -> 14) along y, brace 24 (14 -> 15) along z, all tubes D 1.0,
// t 0.025 of material 1 (fy 355 MPa); beam 25 (15 -> 16) is an I-section.
// Load cases 3 and 4.
class SurfaceImpactInput : public SizingDeck {
 protected:
  int nnp = 6, nel = 5, nma = 1;
  I mnpex = I(kRoom, 0), melex = I(kRoom, 0), mnpc = I(2 * kRoom, 0), mpmnpc = I(kRoom + 1, 0);
  I meltyp = I(kRoom, 0), melgeo = I(kRoom, 0), melmat = I(kRoom, 0), melecc = I(2 * kRoom, 0);
  I melloc = I(kRoom, 0), mgetyp = {1, 2}, matyp = I(kRoom, 0), mexmat = I(kRoom, 0);
  I mexloa = {3, 4}, msurfimp = I(kRoom * kMxSrf, 0);
  R tcoord = R(3 * kRoom, 0.0), ecc = R(9, 0.0), tcrgeo = R(2 * kSurfGePr, 0.0);
  R tmapa = R(kRoom * kSurfMaPr, 0.0), loads = R(2 * 6 * kRoom, 0.0), zloc = R(3, 0.0);
  R tsurfimp = R(kRoom * kMxSrf, 0.0);

  void SetUp() override {
    SizingDeck::SetUp();
    const double x[6][3] = {{0, 0, 0}, {4, 0, 0}, {8, 0, 0}, {4, 4, 0}, {4, 4, 4}, {4, 4, 8}};
    for (int n = 0; n < 6; ++n) {
      mnpex[n] = 11 + n;
      for (int c = 0; c < 3; ++c) tcoord[3 * n + c] = x[n][c];
    }
    const int ends[5][2] = {{1, 2}, {2, 3}, {2, 4}, {4, 5}, {5, 6}};
    for (int e = 0; e < 5; ++e) {
      melex[e] = 21 + e;
      mpmnpc[e] = 2 * e + 1;
      mnpc[2 * e] = ends[e][0];
      mnpc[2 * e + 1] = ends[e][1];
      meltyp[e] = 15;
      melgeo[e] = e == 4 ? 2 : 1;
      melmat[e] = 1;
    }
    mpmnpc[5] = 11;
    tcrgeo[1] = kTubeD;
    tcrgeo[2] = kTubeT;
    tcrgeo[kSurfGePr + 1] = 0.5;
    matyp[0] = 1;
    mexmat[0] = 1;
    tmapa[2] = kTubeFy;
  }

  int run(const std::string& deck) {
    read(deck);
    int ierr = 0;
    Pro_SurfImp(rwa(), first(), last(), nnp, nel, nma, mnpex.data(), melex.data(), mnpc.data(),
                mpmnpc.data(), meltyp.data(), melgeo.data(), melmat.data(), melecc.data(),
                melloc.data(), tcoord.data(), ecc.data(), mgetyp.data(), tcrgeo.data(), kSurfGePr,
                matyp.data(), mexmat.data(), tmapa.data(), kSurfMaPr, 2, mexloa.data(), kRoom,
                loads.data(), zloc.data(), kMxSrf, msurfimp.data(), tsurfimp.data(), kPrint, ierr);
    return ierr;
  }
  R node(int n) const { return R(tcoord.begin() + 3 * (n - 1), tcoord.begin() + 3 * n); }
  I ends(int e) const { return I{mnpc[mpmnpc[e - 1] - 1], mnpc[mpmnpc[e - 1]]}; }
  R row(int m, int words) const {
    return R(tmapa.begin() + kSurfMaPr * (m - 1), tmapa.begin() + kSurfMaPr * (m - 1) + words);
  }
  I mark(int e) const {
    return I(msurfimp.begin() + kMxSrf * (e - 1), msurfimp.begin() + kMxSrf * (e - 1) + 3);
  }
  R entry(int e, int words) const {
    return R(tsurfimp.begin() + kMxSrf * (e - 1), tsurfimp.begin() + kMxSrf * (e - 1) + words);
  }
  R load(int lc, int n) const {
    return R(loads.begin() + 6 * (kRoom * (lc - 1) + n - 1),
             loads.begin() + 6 * (kRoom * (lc - 1) + n - 1) + 6);
  }
};

void expect_near(const R& got, const R& want, double rel) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t k = 0; k < got.size(); ++k)
    EXPECT_NEAR(got[k], want[k], rel * std::max(1.0, std::fabs(want[k]))) << k;
}

TEST_F(SurfaceImpactInput, NodeImpactAddsNodeContactElementsCurvesAndUnitLoad) {
  // Node 11 carries chord 21 only; the impact pushes along -y.
  ASSERT_EQ(run("SURFIMP 1 3 1 11 2.0 0 -2 0\n"), 0) << print_file();
  ASSERT_EQ(nnp, 7);
  ASSERT_EQ(nel, 7);
  ASSERT_EQ(nma, 4);
  // N' = P - D d = (0,0,0) - (0,-1,0).
  EXPECT_EQ(node(7), (R{0, 1, 0}));
  EXPECT_EQ(mnpex[6], 8800007);
  EXPECT_EQ((I{melex[5], melex[6]}), (I{8800006, 8800007}));
  EXPECT_EQ(ends(6), (I{1, 7}));
  EXPECT_EQ(ends(7), (I{1, 7}));
  EXPECT_EQ((I{meltyp[5], meltyp[6], melmat[5], melmat[6]}), (I{15, 15, 2, 3}));
  EXPECT_EQ((I{matyp[1], matyp[2], matyp[3]}), (I{23, 3, 2}));
  EXPECT_EQ((I{mexmat[1], mexmat[2], mexmat[3]}), (I{-2, -3, -4}));

  // The dent curve from the dent parameter as read (a = 2).
  const double fr[7] = {0.0, 0.025, 0.2, 0.4, 0.6, 0.9, 1.0};
  R curve = {1.0, dent_resistance(2.0, 0.025 * kTubeD) / (0.025 * kTubeD), 7.0};
  for (int k = 0; k < 7; ++k) {
    const double w = fr[k] * kTubeD;
    const double f = k == 0   ? 0.0
                     : k == 6 ? 1.01 * dent_resistance(2.0, 0.9 * kTubeD)
                              : dent_resistance(2.0, w);
    curve.push_back(f);
    curve.push_back(w);
  }
  expect_near(row(2, 17), curve, 1e-12);
  EXPECT_EQ(row(3, 6), (R{4, 0, 0, 0, 0, 0}));
  const double k10 = 10.0 * curve[1], g = 0.7 * (kTubeD - 2 * kTubeT);
  expect_near(row(4, 16), R{2, 0, 0, 0, 0, 0, 0, 4, -k10, -(g + 1), 0, -g, 0, 0, 0, 1.0}, 1e-12);

  // Unit load along d at N' in load case 3 only.
  EXPECT_EQ(load(1, 7), (R{0, -1, 0, 0, 0, 0}));
  EXPECT_EQ(load(2, 7), R(6, 0.0));

  // The struck chord and the contact element. Angle: local axes of a beam
  // along x are the global ones, d = -y gives pi + asin(-1) = pi / 2.
  EXPECT_EQ(mark(1), (I{6, 1, 7}));
  expect_near(entry(1, 4), R{2.0 / (kTubeD - kTubeT), M_PI / 2, 0, 0}, 1e-12);
  EXPECT_EQ(mark(6), (I{-1, 1, 0}));
  expect_near(entry(6, 10), R{kTubeD, kTubeT, kTubeFy, 2.0 / (kTubeD - kTubeT), 0, 0, 0, 0, 0, 1.0},
              1e-12);
  EXPECT_EQ(mark(2), (I{0, 0, 0}));
}

TEST_F(SurfaceImpactInput, RingFactorAndGapFromTheOptionalValues) {
  struct Case {
    const char* deck;
    double ring, gap;
  };
  // s = o2 = 0.1, e = o4 (1.5 when 0): ring factor 1 + (s/t)^e; the gap is
  // o1 - 2 o2 when o3 is 1, else D - 2t - 2 o2.
  const Case cases[] = {
      {"SURFIMP 1 3 1 11 2.0 0 -1 0 1.2 0.1 1\n", 1.0 + std::pow(4.0, 1.5), 1.2 - 0.2},
      {"SURFIMP 1 3 1 11 2.0 0 -1 0 1.2 0.1 2 2.0\n", 1.0 + 16.0, kTubeD - 2 * kTubeT - 0.2},
      {"SURFIMP 1 3 1 11 2.0 0 -1 0 0 0.1 1 2.0\n", 1.0, 0.7 * (kTubeD - 2 * kTubeT)},
  };
  for (const Case& c : cases) {
    SetUp();
    nnp = 6, nel = 5, nma = 1;
    std::fill(msurfimp.begin(), msurfimp.end(), 0);
    ASSERT_EQ(run(c.deck), 0) << c.deck << print_file();
    EXPECT_NEAR(row(2, 12)[11], dent_resistance(2.0, 0.6 * kTubeD, c.ring),
                1e-12 * dent_resistance(2.0, 0.6 * kTubeD, c.ring))
        << c.deck;
    EXPECT_NEAR(row(4, 12)[11], -c.gap, 1e-12) << c.deck;
  }
}

TEST_F(SurfaceImpactInput, StruckMembersDependOnTheMembersAtTheNode) {
  struct Case {
    const char* deck;
    I struck;  // members marked with the contact element
    int last;  // the contact element's member
  };
  const Case cases[] = {
      // Node 12: chords 21, 22 and brace 23 along the impact: the brace is
      // left out, the chords continue each other and are both struck.
      {"SURFIMP 1 3 1 12 2.0 0 1 0\n", {1, 2}, 2},
      // Node 14: two braces, both struck.
      {"SURFIMP 1 4 1 14 2.0 1 0 0\n", {3, 4}, 4},
      // End 1 of chord 22 (node 12): only that chord.
      {"SURFIMP 1 3 2 22 1 2.0 0 0 1\n", {2}, 2},
      // Option 2, end 1 of brace 23: the chords at node 12 are struck, the
      // brace now ends at the new node.
      {"SURFIMP 2 23 1 2.0\n", {1, 2}, 2},
  };
  for (const Case& c : cases) {
    SetUp();
    nnp = 6, nel = 5, nma = 1;
    std::fill(msurfimp.begin(), msurfimp.end(), 0);
    std::fill(loads.begin(), loads.end(), 0.0);
    ASSERT_EQ(run(c.deck), 0) << c.deck << print_file();
    for (int e = 1; e <= 5; ++e) {
      const bool hit = std::find(c.struck.begin(), c.struck.end(), e) != c.struck.end();
      EXPECT_EQ(msurfimp[kMxSrf * (e - 1)], hit ? 6 : 0) << c.deck << " element " << e;
    }
    EXPECT_EQ(mark(6)[1], c.last) << c.deck;
  }
  // Option 2: no load, no new node in the marks; the brace's end 1 moved to
  // N' = node 12 - D d with d along the brace out of end 1 (-y).
  EXPECT_EQ(ends(3), (I{7, 4}));
  EXPECT_EQ(node(7), (R{4, 1, 0}));
  EXPECT_EQ(mark(1), (I{6, 2, 0}));
  EXPECT_EQ(std::count(loads.begin(), loads.end(), 0.0), static_cast<long>(loads.size()));
}

TEST_F(SurfaceImpactInput, MiddleOfAMemberSplitsIt) {
  ASSERT_EQ(run("SURFIMP 1 3 2 21 3 2.0 0 0 1\n"), 0) << print_file();
  // Mid node 7 at (2,0,0); chord 21 ends there, element 6 continues to
  // node 12; N' = (2,0,-1) is node 8, contact elements 7 and 8.
  EXPECT_EQ(node(7), (R{2, 0, 0}));
  EXPECT_EQ(ends(1), (I{1, 7}));
  EXPECT_EQ(ends(6), (I{7, 2}));
  EXPECT_EQ((I{melmat[5], melgeo[5], meltyp[5]}), (I{1, 1, 15}));
  EXPECT_EQ(node(8), (R{2, 0, -1}));
  EXPECT_EQ(ends(7), (I{7, 8}));
  EXPECT_EQ(mark(1), (I{7, 2, 8}));
  EXPECT_EQ(mark(6), (I{7, 1, 8}));
  EXPECT_EQ(mark(7), (I{-1, 6, 0}));
  EXPECT_EQ(load(1, 8), (R{0, 0, 1, 0, 0, 0}));
}

TEST_F(SurfaceImpactInput, OtherKindsAreSkipped) {
  ASSERT_EQ(run("SURFIMP 1 3 3 11 2.0 0 1 0\n"), 0) << print_file();
  EXPECT_EQ((I{nnp, nel, nma}), (I{6, 5, 1}));
  EXPECT_EQ(std::count(msurfimp.begin(), msurfimp.end(), 0), static_cast<long>(msurfimp.size()));
}

TEST_F(SurfaceImpactInput, SecondRecordOnAMemberIsRefused) {
  EXPECT_EQ(run("SURFIMP 1 3 1 11 2.0 0 1 0\nSURFIMP 1 3 1 11 2.0 0 0 1\n"), -1);
  const std::string out = print_file();
  EXPECT_NE(out.find("Surfimp already defined.\nOccured for element      :        21\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("*** ERROR IN Pro_SurfImp ***"), std::string::npos) << out;
  EXPECT_EQ(nnp, 7);  // the second record added nothing
}

TEST_F(SurfaceImpactInput, BadRecordsAreRefusedWithTheirValue) {
  const std::string head =
      "*** ERROR IN Pro_SurfImp ***\n   Error during read of \"SURFIMP\" input \n   ";
  struct Case {
    std::string deck, message;
  } const cases[] = {
      {"SURFIMP 1 3 1\n", "Too few parameters specified\n"},
      {"SURFIMP 1 3 1 11 2.0 0 1\n", "Too few parameters specified\n"},
      {"SURFIMP 1 3 2 21 3 2.0 0 1\n", "Too few parameters specified\n"},
      {"SURFIMP 3 3 1 11 2.0 0 1 0\n", "Illegal Option              :          3\n"},
      {"SURFIMP 1 0 1 11 2.0 0 1 0\n", "Illegal loadcase number     :          0\n"},
      {"SURFIMP 1 5 1 11 2.0 0 1 0\n", "Nonexistent                 :          5\n"},
      {"SURFIMP 1 3 1 99 2.0 0 1 0\n", "Illegal Node    ID          :         99\n"},
      {"SURFIMP 1 3 2 99 3 2.0 0 1 0\n", "Illegal external elem number:         99\n"},
      {"SURFIMP 1 3 2 21 4 2.0 0 1 0\n", "Illegal elemnt position     :          4\n"},
      {"SURFIMP 2 21 3 2.0\n", "Only end-1 and 2 possible   :          3\n"},
      {"SURFIMP 2 99 1 2.0\n", "Illegal external elem number:         99\n"},
      {"BIMPACT 3 21 1 1 1 0 1 0 0\nSURFIMP 1 3 1 11 2.0 0 1 0\n", "*BIMPACT* is not allowed !!\n"},
  };
  for (const Case& c : cases) {
    SetUp();
    nnp = 6, nel = 5, nma = 1;
    EXPECT_EQ(run(c.deck), -1) << c.deck;
    const std::string out = print_file();
    EXPECT_NE(out.find(head + c.message), std::string::npos) << c.deck << out;
    EXPECT_EQ((I{nnp, nel, nma}), (I{6, 5, 1})) << c.deck;
  }
}

TEST_F(SurfaceImpactInput, MemberWithoutTubeWallIsRefused) {
  // Node 16 carries only beam 25, an I-section.
  EXPECT_EQ(run("SURFIMP 1 3 1 16 2.0 1 0 0\n"), -1);
  const std::string out = print_file();
  EXPECT_NE(out.find("*** ERROR IN SurfImp_01 ***\n   Struck member is no pipe    :        25\n"),
            std::string::npos)
      << out;
  EXPECT_EQ((I{nnp, nel, nma}), (I{6, 5, 1}));
}

TEST_F(SurfaceImpactInput, SeveralCandidatesLargestPipesFirstOthersInInputOrder) {
  SurfImpModel m;
  m.nnp = &nnp, m.nel = &nel, m.nma = &nma;
  m.mnpc = mnpc.data(), m.mpmnpc = mpmnpc.data(), m.meltyp = meltyp.data();
  m.melgeo = melgeo.data(), m.melecc = melecc.data(), m.tcoord = tcoord.data();
  m.ecc = ecc.data(), m.mgetyp = mgetyp.data(), m.tcrgeo = tcrgeo.data(), m.mxgepr = kSurfGePr;
  // Geometry 1 is a pipe of D 1.0, geometry 2 an I-section; make beam 24 a
  // pipe of geometry 3 with D 1.5.
  mgetyp = {1, 2, 1};
  m.mgetyp = mgetyp.data();
  tcrgeo.resize(3 * kSurfGePr, 0.0);
  tcrgeo[2 * kSurfGePr + 1] = 1.5;
  tcrgeo[2 * kSurfGePr + 2] = 0.03;
  m.tcrgeo = tcrgeo.data();
  melgeo[3] = 3;
  const I list = {5, 1, 4};
  int count = 0;
  std::int32_t struck[2] = {0, 0};
  SurfImp_Aux3(3, list.data(), m, count, struck, kPrint);
  ASSERT_EQ(count, 2);
  EXPECT_EQ((I{struck[0], struck[1]}), (I{4, 1}));
  // Without pipes there is no diameter to order by: the candidates keep
  // their input order.
  melgeo[0] = 2;
  melgeo[3] = 2;
  for (const I& plain : {I{5, 1, 4}, I{4, 5, 1}}) {
    SurfImp_Aux3(3, plain.data(), m, count, struck, kPrint);
    ASSERT_GE(count, 1);
    EXPECT_EQ(struck[0], plain[0]);
  }
}

TEST(SurfImpDentRes, ClosedFormWithAxialForceAndRing) {
  // n = N / ((D - t) fy t), limited to [-0.5, 0.99].
  const double d = 0.8, t = 0.02, fy = 300e6, a = 1.5, w = 0.1;
  const double np = (d - t) * fy * t;
  const double rc = fy * t * t / 4.0 * std::sqrt((d - t) / t);
  auto closed = [&](double n, double ring) {
    return rc * (22.0 + 1.2 * a) * std::pow(w / (d - t), 1.925 / (3.5 + a)) *
           std::sqrt(1.333 * (1.0 - 0.25 * std::pow(1.0 - n, 3))) * ring;
  };
  struct Case {
    double axial, s, e, n, ring;
  };
  const Case cases[] = {{0.0, 0.0, 0.0, 0.0, 1.0},
                        {0.3 * np, 0.0, 0.0, 0.3, 1.0},
                        {-2.0 * np, 0.0, 0.0, -0.5, 1.0},
                        {2.0 * np, 0.0, 0.0, 0.99, 1.0},
                        {0.0, 0.04, 0.0, 0.0, 1.0 + std::pow(2.0, 1.5)},
                        {0.0, 0.04, 2.0, 0.0, 5.0}};
  for (const Case& c : cases) {
    EXPECT_NEAR(SurfImp_DentRes(d, t, fy, a, c.s, c.e, c.axial, 0.0, w), closed(c.n, c.ring),
                1e-9 * closed(c.n, c.ring))
        << c.axial << " " << c.s;
  }
}

TEST(SurfImpAngle, AroundAMemberAndAlongIt) {
  // Member axes: x global y, y global -x, z global z.
  const double axes[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
  struct Case {
    double d[3], angle;
  };
  const Case cases[] = {{{-1, 0, 0}, M_PI + M_PI / 2},
                        {{1, 0, 0}, M_PI / 2},
                        {{0, 0, 2}, M_PI},
                        {{0, 0, -1}, 0.0},
                        {{0, 3, 0}, -9999.0}};
  for (const Case& c : cases)
    EXPECT_NEAR(SurfImp_Angle(c.d, axes), c.angle, 1e-12) << c.d[0] << c.d[1] << c.d[2];
}

}  // namespace
}  // namespace zanto
