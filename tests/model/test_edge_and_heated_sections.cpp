#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "model/edge_and_heated_sections.h"
#include "model/section_properties.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;
using R = std::vector<double>;
constexpr int kGeo = 20, kZyb = 6;

TEST(SectionStiffening, WeakAxisRaisedToFactorTimesStrongAxis) {
  struct Case {
    const char* what;
    int type, option;
    R before;  // area, torsion, Iy, Iz, Zy, Zz
    R after;
  };
  const Case cases[] = {
      {"weak z", 2, 0, {1, 2, 10, 4, 6, 3}, {1, 2, 10, 20, 6, 12}},
      {"weak y", 3, 0, {1, 2, 4, 10, 3, 6}, {1, 2, 20, 10, 12, 6}},
      {"equal moments, unequal moduli", 2, 0, {1, 2, 5, 5, 6, 3}, {1, 2, 5, 5, 6, 12}},
      {"option 1 from y", 2, 1, {1, 2, 10, 4, 6, 3}, {1, 2, 10, 20, 6, 12}},
      {"option 1 from a weak y", 3, 1, {1, 2, 4, 10, 3, 6}, {1, 2, 4, 8, 3, 6}},
      {"tube", 1, 0, {1, 2, 10, 4, 6, 3}, {1, 2, 10, 4, 6, 3}},
  };
  for (const Case& c : cases) {
    R rec = c.before;
    SECDEF(rec.data(), c.type, 2.0, c.option);
    EXPECT_EQ(rec, c.after) << c.what;
  }
}

TEST(HeatedSections, CentroidShiftOfAnISection) {
  // Symmetric: the centroid is at the web middle.
  EXPECT_DOUBLE_EQ(CTRSHF(1.0, 0.01, 0.3, 0.02, 0.3, 0.02), 0.0);
  // No web left.
  EXPECT_EQ(CTRSHF(1.0, 0.01, 0.3, 0.5, 0.3, 0.5), 1.0);
  // Top flange only (no bottom flange, no web): its centroid lies
  // (TT + hw) / 2 above the web middle.
  const double hw = 1.0 - 0.1;
  EXPECT_NEAR(CTRSHF(1.0, 0.0, 0.4, 0.1, 0.4, 0.0), (0.1 + hw) / 2 / hw, 1e-12);
}

TEST(HeatedSections, ThicknessesScaledByTheYieldRatios) {
  // I-profile: H, web, top width, top thickness, bottom width, bottom
  // thickness.
  R ip = {0.6, 0.01, 0.3, 0.02, 0.25, 0.03};
  const R r = {0.75, 0.85, 0.9, 0.95};
  SECGEO(ip.data(), 2, r.data());
  EXPECT_EQ(ip, (R{0.6, 0.01, 0.3, 0.02 * 0.85, 0.25, 0.03 * 0.75}));
  // Box: H, web, bottom, top thickness, width.
  R box = {0.8, 0.02, 0.03, 0.04, 0.6};
  SECGEO(box.data(), 3, r.data());
  EXPECT_EQ(box, (R{0.8, 0.02 * (0.9 + 0.95) / 2, 0.03 * 0.75, 0.04 * 0.85, 0.6}));
}

TEST(HeatedSections, StrongerFlangeCreditedOnlyWhileTheCentroidStaysInTheWeb) {
  const double h = 1.0, ty = 0.005, bt = 1.0, tt = 0.08, bb = 0.1, tb = 0.02;
  ASSERT_LT(CTRSHF(h, ty, bt, tt, bb, tb), 0.5);
  ASSERT_GT(CTRSHF(h, ty, bt, 1.3 * tt, bb, tb), 0.5);
  R w = {h, ty, bt, tt, bb, tb};
  const R r = {1.0, 1.3, 1.0, 1.0};
  SECGEO(w.data(), 2, r.data());
  const double scaled = w[3];
  EXPECT_GT(scaled, tt);
  EXPECT_LT(scaled, 1.3 * tt);
  EXPECT_LE(CTRSHF(h, ty, bt, scaled, bb, tb), 0.5);
  // One step of 1 % less reduction would have left the centroid outside.
  EXPECT_GT(CTRSHF(h, ty, bt, scaled / 0.99, bb, tb), 0.5);
  EXPECT_EQ(w[5], tb);

  // A ratio above 1 that keeps the centroid in the web is taken whole.
  R mild = {0.6, 0.01, 0.3, 0.02, 0.3, 0.02};
  SECGEO(mild.data(), 2, r.data());
  EXPECT_DOUBLE_EQ(mild[3], 0.02 * 1.3);
}

TEST(SectionFamilyRoutines, RowOfAValueAndTurnedMoment) {
  const I table = {7, 11, 0, 8, 12, 0, 9, 11, 0};
  EXPECT_EQ(POSSTR(11, table.data(), 3, 3), 1);
  EXPECT_EQ(POSSTR(12, table.data(), 3, 3), 2);
  EXPECT_EQ(POSSTR(8, table.data(), 3, 3), 0);
  EXPECT_EQ(POSSTR(11, table.data(), 3, 0), 0);

  struct Case {
    double angle, expected;
  };
  const double x = 2.0, y = 3.0, z = 5.0;
  const double a45 = 45.0 * 3.14159 / 180.0;
  const Case cases[] = {
      {0.0, y},
      {90.0, std::pow(std::sin(90.0 * 3.14159 / 180.0), 2) * x +
                 std::pow(std::cos(90.0 * 3.14159 / 180.0), 2) * y +
                 std::sin(90.0 * 3.14159 / 180.0) * std::cos(90.0 * 3.14159 / 180.0) * z},
      {45.0, std::sin(a45) * std::sin(a45) * x + std::cos(a45) * std::cos(a45) * y +
                 std::sin(a45) * std::cos(a45) * z},
      {INFINITY, y},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(ROTMOM(x, y, z, c.angle), c.expected) << c.angle;
  // The angle is turned with pi as 3.14159: a right angle leaves a trace of
  // the other terms.
  EXPECT_NEAR(ROTMOM(x, y, z, 90.0), x, 1e-5);
}

// Beams along the edges of one four-node shell. Nodes: 1 (0,0,0), 2 (1,0,0),
// 3 (1,1,0), 4 (0,1,0), 5 (1,0,1), 6 (0,0,1), 7 (2,0,0). Element 1 is the
// beam 1-2, element 2 the shell, element 3 a second beam 1-2, element 4 a
// beam 2-7 that no shell holds.
struct EdgeModel {
  R x = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 1, 0, 1, 0, 0, 1, 2, 0, 0};
  I meltyp = {15, 24, 15, 15}, melmod = {0, 0, 0, 0};
  I mnpc = {1, 2, 1, 2, 3, 4, 1, 2, 2, 7}, mp = {1, 3, 7, 9, 11};
  I melloc = {0, 0, 0, 0}, melgeo = {1, 0, 1, 1}, mscra = I(4, 0);
  R zloc = R(3, 0.0);
  // Room for three geometries; the model has one.
  I mgetyp = {2, 0, 0}, mexgeo = {5, 0, 0}, msutyp = {4, 0, 0};
  R tcrgeo = R(3 * kGeo, 0.0), tsugeo = R(3 * kGeo, 0.0), tgepa = R(3 * kGeo, 0.0);
  R tzyb = R(3 * kZyb, 0.0);
  int nge = 1;

  EdgeModel() {
    tcrgeo[0] = 0.5;
    tsugeo[0] = 7.0;
    tzyb[0] = 0.9;
    // Stronger about y: Iy 10, Iz 4, Zy 6, Zz 3.
    const R rec = {1, 2, 10, 4, 6, 3};
    std::copy(rec.begin(), rec.end(), tgepa.begin());
  }
  // The shell in the x-y plane (normal z) or the x-z plane (normal y).
  void shell_in(bool xy) {
    const I nodes = xy ? I{1, 2, 3, 4} : I{1, 2, 5, 6};
    std::copy(nodes.begin(), nodes.end(), mnpc.begin() + 2);
  }
  int run(double platedge = 3.0, int room = 3) {
    int ierr = 0;
    MOD_0300(4, nge, meltyp.data(), melmod.data(), tzyb.data(), kZyb, mnpc.data(), mp.data(),
             mscra.data(), melgeo.data(), mgetyp.data(), mexgeo.data(), tcrgeo.data(),
             tgepa.data(), kGeo, tsugeo.data(), msutyp.data(), x.data(), melloc.data(),
             zloc.data(), platedge, room, 6, ierr);
    return ierr;
  }
  R record(int g) { return R(tgepa.begin() + (g - 1) * kGeo, tgepa.begin() + (g - 1) * kGeo + 6); }
};

struct PlateEdges : TerminalTest, EdgeModel {};

TEST_F(PlateEdges, StiffenedWhenTheWeakAxisLiesInThePlate) {
  struct Case {
    const char* what;
    bool shell_xy;        // else x-z
    bool stronger_about_z;
    int geometry_type;
    bool stiffened;
  };
  const Case cases[] = {
      {"web on the plate, weak axis in it", true, false, 2, true},
      {"web in the plate plane", false, false, 2, false},
      {"stronger about z, plate across the web (O = 90)", true, true, 2, false},
      {"stronger about z, plate in the web plane (O = 180)", false, true, 3, true},
      {"tube", true, false, 1, false},
  };
  for (const Case& c : cases) {
    EdgeModel m;
    m.shell_in(c.shell_xy);
    m.mgetyp[0] = c.geometry_type;
    if (c.stronger_about_z) {
      const R rec = {1, 2, 4, 10, 3, 6};
      std::copy(rec.begin(), rec.end(), m.tgepa.begin());
    }
    ASSERT_EQ(m.run(), 0) << c.what;
    if (!c.stiffened) {
      EXPECT_EQ(m.nge, 1) << c.what;
      EXPECT_EQ(m.melgeo, (I{1, 0, 1, 1})) << c.what;
      EXPECT_EQ(m.mscra, (I{0, 0, 0, 0})) << c.what;
      continue;
    }
    // Both beams along the edge share one copy; the free beam keeps its own.
    EXPECT_EQ(m.nge, 2) << c.what;
    EXPECT_EQ(m.melgeo, (I{2, 0, 2, 1})) << c.what;
    EXPECT_EQ(m.mscra, (I{1, 0, 1, 0})) << c.what;
    EXPECT_EQ(m.mgetyp[1], c.geometry_type);
    EXPECT_EQ(m.msutyp[1], 4);
    EXPECT_EQ(m.mexgeo[1], -2);
    EXPECT_EQ(m.tcrgeo[kGeo], 0.5);
    EXPECT_EQ(m.tsugeo[kGeo], 7.0);
    EXPECT_EQ(m.tzyb[kZyb], 0.9);
    const R source = m.record(1);
    R expected = source;
    SECDEF(expected.data(), c.geometry_type, 3.0, 0);
    EXPECT_EQ(m.record(2), expected) << c.what;
    EXPECT_EQ(m.record(1), source) << "the source geometry stays as it was";
  }
}

TEST_F(PlateEdges, ZeroFactorStiffensTwofold) {
  shell_in(true);
  ASSERT_EQ(run(0.0), 0);
  EXPECT_EQ(record(2), (R{1, 2, 10, 20, 6, 12}));
}

TEST_F(PlateEdges, NoRoomForTheCopy) {
  shell_in(true);
  EXPECT_EQ(run(3.0, 1), -1);
  EXPECT_EQ(printed(), "*** ERROR IN EDGGEO ***\n*** ERROR IN MOD_0300 ***\n");
  EXPECT_EQ(nge, 1);
  EXPECT_EQ(melgeo, (I{1, 0, 1, 1}));
}

TEST_F(PlateEdges, MemberOnPlateFoundFromEitherEnd) {
  shell_in(true);
  EXPECT_EQ(EDGPLT(1, 2, 4, meltyp.data(), mnpc.data(), mp.data()), 2);
  EXPECT_EQ(EDGPLT(2, 1, 4, meltyp.data(), mnpc.data(), mp.data()), 2);
  EXPECT_EQ(EDGPLT(2, 7, 4, meltyp.data(), mnpc.data(), mp.data()), 0);
  // Any two nodes of the shell will do; the beams holding them are no plates.
  EXPECT_EQ(EDGPLT(1, 3, 4, meltyp.data(), mnpc.data(), mp.data()), 2);
  meltyp[1] = 15;
  EXPECT_EQ(EDGPLT(1, 2, 4, meltyp.data(), mnpc.data(), mp.data()), 0);
}

// Heated beams: each element that needs it gets its own scaled copy.
TEST_F(PlateEdges, HeatedSectionCopiesScaledAndRecomputed) {
  // I-profile H 0.6, web 0.01, top 0.3 x 0.02, bottom 0.25 x 0.03.
  const R ip = {0.6, 0.01, 0.3, 0.02, 0.25, 0.03};
  std::copy(ip.begin(), ip.end(), tcrgeo.begin());
  int st = 0;
  GEO2CR(tcrgeo.data(), tgepa.data(), 2, 6, st);
  ASSERT_EQ(st, 0);
  const R r = {0.75, 0.85, 1.0, 1.0};
  for (int e : {1, 3}) {
    MOD_0324(e, nge, mscra.data(), melgeo.data(), mgetyp.data(), mexgeo.data(), msutyp.data(),
             tcrgeo.data(), tsugeo.data(), tgepa.data(), kGeo, tzyb.data(), kZyb, r.data(), 3, 6,
             st);
    ASSERT_EQ(st, 0) << printed();
  }
  EXPECT_EQ(nge, 3);
  EXPECT_EQ(melgeo, (I{2, 0, 3, 1}));
  EXPECT_EQ(mscra, (I{1, 0, 1, 0}));
  EXPECT_EQ(mexgeo, (I{5, -2, -3}));
  R scaled(kGeo, 0.0);
  std::copy(ip.begin(), ip.end(), scaled.begin());
  scaled[3] *= 0.85;
  scaled[5] *= 0.75;
  R expected(kGeo, 0.0);
  GEO2CR(scaled.data(), expected.data(), 2, 6, st);
  for (int g : {2, 3}) {
    EXPECT_EQ(R(tcrgeo.begin() + (g - 1) * kGeo, tcrgeo.begin() + g * kGeo), scaled);
    EXPECT_EQ(R(tgepa.begin() + (g - 1) * kGeo, tgepa.begin() + g * kGeo), expected);
  }
  // The arrays are full now.
  melgeo[3] = 1;
  MOD_0324(4, nge, mscra.data(), melgeo.data(), mgetyp.data(), mexgeo.data(), msutyp.data(),
           tcrgeo.data(), tsugeo.data(), tgepa.data(), kGeo, tzyb.data(), kZyb, r.data(), 3, 6,
           st);
  EXPECT_EQ(st, -1);
  EXPECT_EQ(melgeo[3], 1);
  EXPECT_EQ(printed(), "*** ERROR IN MOD_0324 ***\n");
}

TEST_F(PlateEdges, UnheatedBeamsKeepTheirGeometry) {
  // Temperatures of 0 ask for no reduction: every ratio is 1.
  const R r3 = R(4 * 3, 0.0);
  const I matdep = I(5, 0);
  const R tmpdep = R(1, 0.0);
  const I melmat = {1, 1, 1, 1};
  int ierr = 0;
  YLDGEO(4, nge, meltyp.data(), melmod.data(), tzyb.data(), kZyb, mnpc.data(), mp.data(),
         mscra.data(), melgeo.data(), mgetyp.data(), mexgeo.data(), tcrgeo.data(), tgepa.data(),
         kGeo, tsugeo.data(), msutyp.data(), x.data(), melloc.data(), zloc.data(), r3.data(), 1,
         matdep.data(), tmpdep.data(), 5, melmat.data(), 3, 3, 6, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(nge, 1);
  EXPECT_EQ(melgeo, (I{1, 0, 1, 1}));
  // Point temperatures need eleven values for a box.
  mgetyp[0] = 3;
  YLDGEO(4, nge, meltyp.data(), melmod.data(), tzyb.data(), kZyb, mnpc.data(), mp.data(),
         mscra.data(), melgeo.data(), mgetyp.data(), mexgeo.data(), tcrgeo.data(), tgepa.data(),
         kGeo, tsugeo.data(), msutyp.data(), x.data(), melloc.data(), zloc.data(), r3.data(), 1,
         matdep.data(), tmpdep.data(), 5, melmat.data(), 9, 3, 6, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), "*** ERROR IN YLDRTN ***\n*** ERROR IN YLDGEO ***\n");
}

}  // namespace
}  // namespace zanto
