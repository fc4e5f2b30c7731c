// Member code-check services: fibre and code stresses, the in-line tube at a
// member end, and the pancake utilisation of a wall-thickness step.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "joints/member_code_checks.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;
using R = std::vector<double>;
constexpr int kMx = 20;  // geometry words per column in these models

// Two tube beams 1-2 and 2-3 (geometries 1 and 2) and a spring 3-4; node 3
// placed so that the beams meet at `angle` degrees at node 2.
struct TubePair {
  I meltyp{15, 15, 18}, mgetyp{1, 1}, melgeo{1, 2, 1}, mnpc{1, 2, 2, 3, 3, 4}, mpmnpc{1, 3, 5, 7};
  I mpevec{1, 13, 25};
  R tcoord, tcrgeo = R(2 * kMx, 0.0), tgepa = R(2 * kMx, 0.0), tfle = R(36, 0.0);
  explicit TubePair(double angle = 180.0, double t1 = 0.02, double t2 = 0.03) {
    const double a = (180.0 - angle) * std::numbers::pi / 180.0;
    tcoord = {0, 0, 0, 1, 0, 0, 1 + std::cos(a), std::sin(a), 0, 3, 0, 0};
    set_tube(1, 1.0, t1);
    set_tube(2, 1.0, t2);
  }
  void set_tube(int g, double d, double t) {
    double* rec = tcrgeo.data() + kMx * (g - 1);
    rec[1] = d, rec[2] = t;
    const double di = d - 2 * t, pi = std::numbers::pi;
    double* set = tgepa.data() + kMx * (g - 1);
    set[0] = pi / 4 * (d * d - di * di);
    set[2] = set[3] = pi / 64 * (std::pow(d, 4) - std::pow(di, 4));
  }
  double area(int g) const { return tgepa[kMx * (g - 1)]; }
  double modulus(int g) const { return tgepa[kMx * (g - 1) + 3] / (tcrgeo[kMx * (g - 1) + 1] / 2); }
  int geo(int iel, int iend, double& d, double& t, double& d2, double& t2, int& icone) {
    int ierr = 0;
    BuckInfo_Geo(iel, iend, 3, mnpc.data(), mpmnpc.data(), meltyp.data(), melgeo.data(),
                 tcrgeo.data(), kMx, mgetyp.data(), tcoord.data(), d, t, d2, t2, icone, 6, ierr);
    return ierr;
  }
  int buck(int iel, int iend, double fy, double& util) {
    int ierr = 0;
    ISO_Buck00(iel, 3, iend, 1, meltyp.data(), mgetyp.data(), mnpc.data(), mpmnpc.data(),
               melgeo.data(), tcrgeo.data(), tgepa.data(), kMx, fy, 2.1e5, tfle.data(),
               mpevec.data(), tcoord.data(), util, 6, ierr);
    return ierr;
  }
};

TEST(MemberCodeChecks, InLineNeighbourGivesItsTubeAtTheSharedNode) {
  struct Case {
    double angle;
    int iel, iend;
    double d2, t2;
  };
  const Case cases[] = {
      {180.0, 1, 2, 1.0, 0.03},  // in line
      {140.0, 1, 2, 1.0, 0.03},  // at the limit
      {120.0, 1, 2, 0.0, 0.0},   // not in line
      {180.0, 1, 1, 0.0, 0.0},   // node 1 carries one beam
      {180.0, 2, 1, 1.0, 0.02},
  };
  for (const Case& c : cases) {
    TubePair m(c.angle);
    double d = -1, t = -1, d2 = -1, t2 = -1;
    int icone = -1;
    EXPECT_EQ(m.geo(c.iel, c.iend, d, t, d2, t2, icone), 0);
    EXPECT_EQ(d, 1.0);
    EXPECT_EQ(t, c.iel == 1 ? 0.02 : 0.03);
    EXPECT_EQ(d2, c.d2) << c.angle;
    EXPECT_EQ(t2, c.t2) << c.angle;
    EXPECT_EQ(icone, 0);
  }
  // A tapered neighbour meeting the node with its end 2 gives its second
  // diameter; a spring end or a non-beam gives zeros.
  TubePair m;
  m.mnpc = {1, 2, 3, 2, 3, 4};  // element 2 runs 3 -> 2
  m.tcrgeo[kMx + 5] = 1.4;
  double d, t, d2, t2;
  int icone;
  ASSERT_EQ(m.geo(1, 2, d, t, d2, t2, icone), 0);
  EXPECT_EQ(d2, 1.4);
  EXPECT_EQ(icone, 1);
  ASSERT_EQ(m.geo(3, 1, d, t, d2, t2, icone), 0);
  EXPECT_EQ(d + t + d2 + t2, 0.0);
}

TEST(MemberCodeChecks, AngleOfTheTwoBeamsAtANode) {
  TubePair m(150.0);
  int ierr = 0;
  EXPECT_NEAR(MSC_0119(1, 2, 3, m.mnpc.data(), m.mpmnpc.data(), m.meltyp.data(), m.tcoord.data(),
                       6, ierr),
              150.0, 1e-4);
  EXPECT_EQ(MSC_0119(1, 1, 3, m.mnpc.data(), m.mpmnpc.data(), m.meltyp.data(), m.tcoord.data(), 6,
                     ierr),
            -999.9);
  m.tcoord[6] = 1.0, m.tcoord[7] = 0.0;  // node 3 on node 2: no direction
  EXPECT_EQ(MSC_0119(1, 2, 3, m.mnpc.data(), m.mpmnpc.data(), m.meltyp.data(), m.tcoord.data(), 6,
                     ierr),
            999.9);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(Elm_OtherBeamAtNode(2, 2, 3, m.mnpc.data(), m.mpmnpc.data(), m.meltyp.data()), 1);
  EXPECT_EQ(Elm_OtherBeamAtNode(2, 3, 3, m.mnpc.data(), m.mpmnpc.data(), m.meltyp.data()), 0);
}

TEST(MemberCodeChecks, PancakeTablesByHand) {
  const double fy = 355.0;
  struct Case {
    const char* name;
    double a, b, d, t, t2;
    int icone;
    double expected;
  };
  const Case cases[] = {
      // D/T 50, r 1.5: k 0.935; slenderness 1 from D/T 30 on.
      {"table point", 100, 50, 1.0, 0.02, 0.03, 0, 150.0 / (0.935 * fy)},
      {"equal wall", 100, 50, 1.0, 0.02, 0.02, 0, 0.0},
      {"thinner neighbour", 100, 50, 1.0, 0.02, 0.01, 0, 0.0},
      {"cone lifts r to 1.5", 100, 50, 1.0, 0.02, 0.02, 1, 150.0 / (0.935 * fy)},
      // D/T 10: factor 1.05 whatever r, slenderness 10.
      {"D/T 10, r 2", 100, 50, 1.0, 0.1, 0.2, 0, 150.0 / (1.05 * fy * 10)},
      {"D/T 10, r 1.2", 100, 50, 1.0, 0.1, 0.12, 0, 150.0 / (1.05 * fy * 10)},
      // D/T 200, r 2: 0.847 + (0.847 - 0.858) * 50 / 30 extrapolated.
      {"D/T 200", 100, 50, 2.0, 0.01, 0.02, 0, 150.0 / ((0.847 - 0.011 * 50.0 / 30.0) * fy)},
      // D/T 40, r 1.3: between 0.953 (35) and 0.948 (50).
      {"D/T 40", 100, 50, 1.0, 0.025, 0.0325, 0, 150.0 / ((0.953 - 0.005 / 3) * fy)},
      // D/T 25, r 1.2: 0.958, slenderness 1.5.
      {"D/T 25", 100, 50, 1.0, 0.04, 0.048, 0, 150.0 / (0.958 * fy * 1.5)},
      {"net tension", -100, 50, 1.0, 0.02, 0.03, 0, 0.0},
      {"above yield", 400, 100, 1.0, 0.02, 0.03, 0, 1.0 / 0.935},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(MSC_0120(c.a, c.b, fy, c.d, c.t, c.t2, c.icone), c.expected, 1e-9) << c.name;
  }
}

TEST(MemberCodeChecks, PancakeUtilisationOfAMemberEnd) {
  TubePair m;
  const double fy = 355.0;
  // End 2 of element 1: axial term 100, bending 50 about z.
  m.tfle[6] = 100.0 * m.area(1);
  m.tfle[11] = 50.0 * m.modulus(1);
  double util = -1.0;
  EXPECT_EQ(m.buck(1, 2, fy, util), 0);
  EXPECT_NEAR(util, 150.0 / (0.935 * fy), 1e-9);  // D/T 50, r 1.5
  // Same thickness in line: no step. Not in line: the wall is its own.
  TubePair same(180.0, 0.02, 0.02), bent(120.0);
  for (TubePair* p : {&same, &bent}) {
    p->tfle = m.tfle;
    EXPECT_EQ(p->buck(1, 2, fy, util), 0);
    EXPECT_EQ(util, 0.0);
  }
  // A markedly larger and thicker neighbour is no in-line step.
  TubePair big;
  big.set_tube(2, 1.3, 0.04);
  big.tfle = m.tfle;
  EXPECT_EQ(big.buck(1, 2, fy, util), 0);
  EXPECT_EQ(util, 0.0);
  // Not a tube beam: 0 without looking further.
  TubePair spring;
  EXPECT_EQ(spring.buck(3, 1, fy, util), 0);
  EXPECT_EQ(util, 0.0);
}

TEST(MemberCodeChecks, PancakeCheckReportsAFailingStep) {
  TerminalCapture cap;
  TubePair m;
  m.tgepa[0] = 0.0;  // no area: no fibre stresses
  double util = -1.0;
  EXPECT_EQ(m.buck(1, 2, 355.0, util), -1);
  EXPECT_EQ(util, 0.0);
  EXPECT_EQ(cap.take(), "\n  *** ERROR IN ISO_Buck00 ***\n");
}

TEST(MemberCodeChecks, FibreStressesFromEndForces) {
  // Tapered tube, 60 words: base set area 10, end-1 set 20, end-2 set 40;
  // D 2 at end 1, 4 at end 2 (mean 3); second moments 30 in every set.
  const int mx = 60;
  R rec(mx, 0.0), set(mx, 0.0);
  rec[1] = 2.0, rec[2] = 0.1, rec[5] = 4.0;
  set[0] = 10, set[2] = set[3] = 30, set[19] = 1;
  set[20] = 20, set[22] = set[23] = 30;
  set[40] = 40, set[42] = set[43] = 30;
  // N, Vy, Vz, Mx, My, Mz at end 1 then end 2.
  const R f = {80, 0, 0, 0, 15, 30, -80, 0, 0, 0, -15, -30};
  struct Case {
    int code;
    double area, c, n, my, mz;
  };
  const Case cases[] = {{1, 20, 1.0, 80, 15, 30}, {2, 40, 2.0, -80, -15, -30},
                        {3, 10, 1.5, 80, 15, 30}};
  for (const Case& c : cases) {
    double out[5] = {};
    int ierr = 0;
    FIBSTR(1, 1, c.code, f.data(), rec.data(), set.data(), mx, out, ierr);
    ASSERT_EQ(ierr, 0);
    const double sn = -c.n / c.area, sy = -c.my / (30 / c.c), sz = c.mz / (30 / c.c);
    const double expected[5] = {sn + sy, sn - sy, sn + sz, sn - sz, sn};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(out[i], expected[i], 1e-12) << c.code << i;
  }
  // Equal end forces: the middle carries nothing.
  const R equal = {5, 1, 2, 3, 4, 6, 5, 1, 2, 3, 4, 6};
  double out[5] = {-1, -1, -1, -1, -1};
  int ierr = 0;
  FIBSTR(1, 1, 3, equal.data(), rec.data(), set.data(), mx, out, ierr);
  for (double s : out) EXPECT_EQ(s, 0.0);
  // I-section (kind 2): fibre distances half of dimension 5 and of
  // dimension 1; another kind takes the stored moduli (words 6 and 5).
  struct Kind {
    int kind;
    double w1, w2;
  };
  const Kind kinds[] = {{2, 30 / 0.2, 30 / 0.3}, {5, 6.0, 5.0}};
  R irec(mx, 0.0), iset(mx, 0.0);
  irec[0] = 0.6, irec[4] = 0.4;
  iset[0] = 10, iset[2] = iset[3] = 30, iset[4] = 5, iset[5] = 6;
  for (const Kind& k : kinds) {
    double o[5] = {};
    int st = 0;
    FIBSTR(k.kind, 1, 1, f.data(), irec.data(), iset.data(), mx, o, st);
    ASSERT_EQ(st, 0);
    EXPECT_NEAR(o[0], -8.0 - 15 / k.w1, 1e-12) << k.kind;
    EXPECT_NEAR(o[2], -8.0 + 30 / k.w2, 1e-12) << k.kind;
  }
  // Another end code leaves the outputs as they were.
  double keep[5] = {7, 7, 7, 7, 7};
  FIBSTR(1, 1, 4, equal.data(), rec.data(), set.data(), mx, keep, ierr);
  EXPECT_EQ(ierr, -1);
  for (double s : keep) EXPECT_EQ(s, 7.0);
}

TEST(MemberCodeChecks, CodeStressesUseTheSmallerModulus) {
  struct Case {
    int type;
    R sec, par;
    double w;
  };
  const Case cases[] = {
      {1, {0, 2.0, 0.1}, {5, 0, 8, 6, 0, 0}, 6.0},                   // 6/1, 8/1
      {2, {0.6, 0, 0, 0, 0.4}, {5, 0, 6, 2, 0, 0}, 10.0},            // 2/0.2, 6/0.3
      {4, {0, 0, 0, 0, 0}, {5, 0, 0, 0, 7, 3}, 3.0},                 // stored moduli
  };
  for (const Case& c : cases) {
    double sa = 0, sb = 0;
    int ierr = 0;
    CodStress(c.type, c.sec.data(), c.par.data(), 20.0, 30.0, sa, sb, 6, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_DOUBLE_EQ(sa, 4.0);
    EXPECT_DOUBLE_EQ(sb, 30.0 / c.w) << c.type;
  }
}

}  // namespace
}  // namespace zanto
