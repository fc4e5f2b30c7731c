#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "model/structural_mass.h"
#include "numerics/weighted_points.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;
using R = std::vector<double>;
constexpr int kMat = 83, kStructuralMassGeo = 20;
constexpr double kStructuralMassPi = 3.14159265358979323846;

// A portal of two columns and a beam (nodes 1-4) and a square shell of side
// 2 (nodes 5-8) at height 10.
struct Frame : TerminalTest {
  R x = {0, 0, 0, 0, 0, 12, 15, 0, 12, 15, 0, 0, 0, 0, 10, 2, 0, 10, 2, 2, 10, 0, 2, 10};
  I mnpc = {1, 2, 2, 3, 3, 4, 5, 6, 7, 8}, mp = {1, 3, 5, 7, 11}, melecc = I(10, 0);
  I meltyp = {15, 15, 15, 24};
  I melmat = {1, 1, 1, 2}, matyp = {1, 10};
  I melgeo = {1, 2, 1, 3}, mgetyp = {1, 3, 10};
  R tmapa = R(2 * kMat, 0.0), tcrgeo = R(3 * kStructuralMassGeo, 0.0), ecc = R(9, 0.0);
  R tnmass = R(48, 0.0), x_elmass = R(4, 0.0);
  Frame() {
    tmapa[3] = 7850;         // steel
    tmapa[kMat + 3] = 2500;  // elastic shell material: density at value 4
    tcrgeo[1] = 0.5, tcrgeo[2] = 0.02;                                // tube 0.5 / 0.02
    double* box = &tcrgeo[kStructuralMassGeo];
    box[0] = 1.0, box[1] = 0.02, box[2] = 0.03, box[3] = 0.03, box[4] = 0.8;
    tcrgeo[2 * kStructuralMassGeo] = 0.01;                                          // shell thickness
  }
  void cog(double* c, double* m, int& ierr, int nel = 4) {
    R work(32, 0.0);
    Get_COG_Main(0, work.data(), c, m, 8, nel, mnpc.data(), mp.data(), meltyp.data(),
                 melecc.data(), melmat.data(), tmapa.data(), matyp.data(), kMat, melgeo.data(),
                 tcrgeo.data(), mgetyp.data(), kStructuralMassGeo, x.data(), ecc.data(), tnmass.data(),
                 x_elmass.data(), 6, ierr);
  }
};

TEST_F(Frame, CentreOfGravityOfBeamsAndShell) {
  const double a1 = kStructuralMassPi / 4 * (0.25 - 0.46 * 0.46);
  const double a2 = 0.8 * 1.0 - 0.76 * 0.94;
  const double m_col = 12 * a1 * 7850, m_beam = 15 * a2 * 7850, m_shell = 4 * 0.01 * 2500;
  const double total = 2 * m_col + m_beam + m_shell;
  double c[3], m[6];
  int ierr = 0;
  cog(c, m, ierr);
  ASSERT_EQ(ierr, 0);
  const double tol = 1e-6 * total;
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(m[i], total, tol);
  // Element masses are split over their nodes.
  const double zc = (m_col / 2 * 0 * 2 + (m_col / 2 + m_beam / 2) * 12 * 2 + m_shell * 10) / total;
  const double xc = ((m_col / 2 + m_beam / 2) * 15 + m_col / 2 * 15 + m_shell / 2 * 2) / total;
  EXPECT_NEAR(c[0], xc, 1e-6);
  EXPECT_NEAR(c[2], zc, 1e-6);
  // Without the shell: the centre of the portal.
  cog(c, m, ierr, 3);
  EXPECT_NEAR(m[0], 2 * m_col + m_beam, 1e-6 * total);
  EXPECT_NEAR(c[0], 7.5, 1e-9);
}

TEST_F(Frame, NodalMassesAloneAndNoMass) {
  matyp = {2, 2};  // no element carries mass
  double c[3], m[6];
  int ierr = 0;
  cog(c, m, ierr);
  EXPECT_EQ(ierr, 0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(c[i], 0.0);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(m[i], 0.0);
  // Node 2 (0, 0, 12) and node 3 (15, 0, 12): x masses 1 and 3, a y mass
  // that takes no part, rotational masses added to the moments.
  tnmass[6] = 1, tnmass[12] = 3, tnmass[13] = 50, tnmass[15] = 0.5;
  cog(c, m, ierr);
  EXPECT_NEAR(c[0], 11.25, 1e-12);
  EXPECT_NEAR(c[2], 12.0, 1e-12);
  EXPECT_NEAR(m[0], 4.0, 1e-12);
  EXPECT_NEAR(m[3], 0.5, 1e-12);
  EXPECT_NEAR(m[5], 1 * 11.25 * 11.25 + 3 * 3.75 * 3.75, 1e-9);
}

TEST_F(Frame, ShellWithoutAShellGeometryFails) {
  melgeo[3] = 1;
  double c[3], m[6];
  int ierr = 0;
  cog(c, m, ierr);
  EXPECT_EQ(ierr, -1);
  const std::string out = printed();
  EXPECT_NE(out.find("*** ERROR IN ShellMass ***"), std::string::npos) << out;
  EXPECT_NE(out.find("*** ERROR IN Get_COG_Main ***"), std::string::npos) << out;
}

TEST_F(Frame, ShellMassLumpedToItsNodes) {
  int ierr = 0;
  dMas2Nmas(4, tnmass.data(), mnpc.data(), mp.data(), melecc.data(), melmat.data(), tmapa.data(),
            matyp.data(), kMat, melgeo.data(), tcrgeo.data(), mgetyp.data(), kStructuralMassGeo, x.data(),
            ecc.data(), 6, ierr);
  ASSERT_EQ(ierr, 0);
  for (int n = 5; n <= 8; ++n) {
    EXPECT_NEAR(tnmass[6 * (n - 1)], 4 * 0.01 * 2500 / 4, 1e-9);
    EXPECT_NEAR(tnmass[6 * (n - 1) + 3], 25 * double(1e-6f), 1e-15);
  }
  R em(24, 0.0);
  dMas2Nmas_2(4, em.data(), mnpc.data(), mp.data(), melecc.data(), melmat.data(), tmapa.data(),
              matyp.data(), kMat, melgeo.data(), tcrgeo.data(), mgetyp.data(), kStructuralMassGeo, x.data(),
              ecc.data(), 6, ierr);
  EXPECT_NEAR(em[18 + 2], 25.0, 1e-9);
  EXPECT_EQ(em[18 + 3], 0.0);
  R bm(12, 0.0);
  BeamMass(2, bm.data(), mnpc.data(), mp.data(), melecc.data(), melmat.data(), tmapa.data(),
           matyp.data(), kMat, melgeo.data(), tcrgeo.data(), mgetyp.data(), kStructuralMassGeo, x.data(),
           ecc.data(), 6, ierr);
  const double half = 15 * (0.8 - 0.76 * 0.94) * 7850 / 2;
  EXPECT_NEAR(bm[0], half, 1e-6);
  EXPECT_NEAR(bm[8], half, 1e-6);
  EXPECT_EQ(bm[3], 0.0);
  EXPECT_EQ(ierr, 0);
}

TEST(StructuralMass, WeightPackagesAndExtraBeamMassUnderGravity) {
  constexpr int kPr = 8;
  // kind, item, code, a, -, -, b, active
  const R packs = {1, 2, 12, 3, 0, 0, 2, 1,   // node 2, y only: 6
                   1, 1, 10, 1, 0, 0, 5, 0,   // inactive
                   1, 1, 10, 1, 0, 0, 4, 1,   // node 1, all three: 4
                   2, 2, 10, 2, 0, 0, 3, 1};  // element 2: 6
  R tnmass(12, 0.0), x_elmass(2, 0.0);
  int ierr = 0;
  GEOPAS(packs.data(), kPr, 4, tnmass.data(), x_elmass.data(), 6, ierr);
  EXPECT_EQ(tnmass, (R{4, 4, 4, 0, 0, 0, 0, 6, 0, 0, 0, 0}));
  EXPECT_EQ(x_elmass, (R{0, 6}));
  const I meltyp = {15, 15};
  const R gload = {0, 0, -9.81, 0, 0, 0};
  R dload(24, 0.0);
  BEMACC(2, 2, meltyp.data(), dload.data(), gload.data(), x_elmass.data(), 6, ierr);
  EXPECT_NEAR(dload[6 + 2], 6 * -9.81, 1e-12);
  EXPECT_NEAR(dload[6 + 5], 6 * -9.81, 1e-12);
  EXPECT_EQ(dload[2], 0.0);
  EXPECT_EQ(R(dload.begin() + 12, dload.end()), R(12, 0.0));
}

TEST(StructuralMass, WeightedCentreAndMean) {
  const R rec = {1, 0, 0, 0, 3, 4, 0, 0};
  double c[3], m[6];
  int ierr = 0;
  Wght_Centre(2, rec.data(), c, m, 0, 6, ierr);
  EXPECT_DOUBLE_EQ(c[0], 3.0);
  EXPECT_DOUBLE_EQ(m[5], 1 * 9 + 3 * 1);
  EXPECT_DOUBLE_EQ(m[3], 0.0);
  const R none = {0, 1, 1, 1};
  Wght_Centre(1, none.data(), c, m, 1, 6, ierr);
  EXPECT_EQ(c[0], 0.0);
  EXPECT_EQ(m[0], 0.0);
  const R pts = {0, 0, 0, 2, 4, 6};
  Pnt_Mean(pts.data(), 2, c);
  EXPECT_EQ(c[2], 3.0);
  Pnt_Mean(pts.data(), 0, c);
  EXPECT_EQ(c[2], 0.0);
}

// A six-node triangle (corners (0,0), (3,0), (0,3) at z = 1, midside nodes
// 4 to 6 on edges 2-3, 3-1, 1-2) of an elastic shell material, density 2500,
// thickness 0.01: its mass, area 4.5 x 0.01 x 2500 = 112.5, goes to the
// translations of the three corners that carry them, 37.5 each; the midside
// nodes carry rotations only and take no translational mass. Its centre of
// gravity is the centroid (1, 1, 1).
TEST(StructuralMass, SixNodeTriangleLumpsItsMassToTheCorners) {
  const R x = {0, 0, 1, 3, 0, 1, 0, 3, 1, 1.5, 1.5, 1, 0, 1.5, 1, 1.5, 0, 1};
  const I mnpc = {1, 2, 3, 4, 5, 6}, mp = {1, 7}, melecc(6, 0), melmat = {1}, matyp = {10};
  const I melgeo = {1}, mgetyp = {10};
  R tmapa(kMat, 0.0), tcrgeo(kStructuralMassGeo, 0.0), ecc(9, 0.0), tnmass(36, 0.0);
  tmapa[3] = 2500;
  tcrgeo[0] = 0.01;
  int ierr = 0;
  dMas2Nmas(1, tnmass.data(), mnpc.data(), mp.data(), melecc.data(), melmat.data(), tmapa.data(),
            matyp.data(), kMat, melgeo.data(), tcrgeo.data(), mgetyp.data(), kStructuralMassGeo,
            x.data(), ecc.data(), 6, ierr);
  ASSERT_EQ(ierr, 0);
  for (int n = 1; n <= 6; ++n)
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(tnmass[6 * (n - 1) + c], n <= 3 ? 37.5 : 0.0, 1e-9);
  R em(36, -1.0);
  dMas2Nmas_2(1, em.data(), mnpc.data(), mp.data(), melecc.data(), melmat.data(), tmapa.data(),
              matyp.data(), kMat, melgeo.data(), tcrgeo.data(), mgetyp.data(), kStructuralMassGeo,
              x.data(), ecc.data(), 6, ierr);
  ASSERT_EQ(ierr, 0);
  for (int n = 1; n <= 6; ++n)
    for (int c = 0; c < 6; ++c) EXPECT_NEAR(em[6 * (n - 1) + c], n <= 3 && c < 3 ? 37.5 : 0.0, 1e-9);
  double centre[3] = {0, 0, 0}, mass = 0.0;
  ShellMass(1, centre, mass, mnpc.data(), mp.data(), melecc.data(), melmat.data(), tmapa.data(),
            matyp.data(), kMat, melgeo.data(), tcrgeo.data(), mgetyp.data(), kStructuralMassGeo,
            x.data(), ecc.data(), 6, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_NEAR(mass, 112.5, 1e-9);
  EXPECT_NEAR(centre[0], 1.0, 1e-12);
  EXPECT_NEAR(centre[1], 1.0, 1e-12);
  EXPECT_NEAR(centre[2], 1.0, 1e-12);
}

}  // namespace
}  // namespace zanto
