// Force per unit length on a member at one point: the Morison force, the
// geometry of a partly submerged section and the added terms.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "loads/hydro/morison_force.h"
#include "loads/hydro/section_submergence.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

constexpr int kMorisonLpu = kUnitTerminalOut;
const double kMorisonPi = std::acos(-1.0);
// A horizontal member along global x: element axes are the global ones.
const double kHorizontal[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
// A vertical member: local x = global z, local y = global x, local z =
// global y (rows of T, stored column by column).
const double kVertical[9] = {0, 1, 0, 0, 0, 1, 1, 0, 0};
const double kStill[3] = {0, 0, 0};

class MorisonForce : public TerminalTest {};

TEST_F(MorisonForce, InertiaCoefficientsAndRelativeMotion) {
  // D 2, rho 1000: S = rho pi/4 D^2 (pi/4 in single precision), drag
  // factor E = rho D Cd / 2. Kinematics in element axes (u, a).
  const double rho = 1000.0, D = 2.0;
  const double S = rho * 0.785398175 * D * D;
  struct Case {
    const char* what;
    std::vector<double> W;
    std::vector<double> vs, as;
    int option;
    double Cd, Cm;
    std::vector<double> F;  // global = local for the horizontal member
  };
  const Case cases[] = {
      {"Cm 0.5, option 2: no inertia at all", {0, 0, 0, 0, 3, 4}, {0, 0, 0}, {0, 1, 1}, 2, 1.0, 0.5,
       {0, 0, 0}},
      {"Cm 2, option 0: water 2, structure 1", {0, 0, 0, 0, 3, 0}, {0, 0, 0}, {0, 1, 0}, 0, 0.0, 2.0,
       {0, S * (2 * 3 - 1), 0}},
      {"Cm 2, option 3: water and structure 1", {0, 0, 0, 0, 3, 0}, {0, 0, 0}, {0, 1, 0}, 3, 0.0,
       2.0, {0, S * (3 - 1), 0}},
      {"moving together: drag 0, inertia rho pi/4 D^2 a", {0.5, 1, -2, 7, 3, 4}, {0.5, 1, -2},
       {7, 3, 4}, 0, 1.2, 1.8, {0, S * 3, S * 4}},
      {"relative normal velocity (3, 4): drag E |vn| vn", {9, 4, 5, 0, 0, 0}, {0, 1, 1}, {0, 0, 0}, 0,
       0.7, 2.0, {0, rho * D * 0.7 / 2 * 5 * 3, rho * D * 0.7 / 2 * 5 * 4}},
      {"axial flow only: nothing", {5, 0, 0, 3, 0, 0}, {0, 0, 0}, {0, 0, 0}, 0, 1.0, 2.0, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    double F[3] = {9, 9, 9};
    int ierr = 0;
    LOA_1003(0.0, c.W.data(), c.vs.data(), c.as.data(), c.option, D, c.Cd, c.Cm, rho, kHorizontal,
             F, kMorisonLpu, ierr);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(F[i], c.F[static_cast<std::size_t>(i)], 1e-9) << c.what;
    EXPECT_EQ(ierr, 0);
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(MorisonForce, VerticalMemberInADeepWaterWave) {
  // D 1, Cd 1, Cm 2, rho 1025 at z = -10 in the wave A 1, T 8, d 200:
  // u = omega A exp(k z) = 0.41880 under the crest, a = omega^2 A exp(k z)
  // = 0.32893 at its peak (k = omega^2 / 9.81). Drag 0.5 rho D Cd u^2 =
  // 89.89 N/m; inertia rho pi/4 D^2 Cm a = 529.59 N/m; both along global x.
  const double omega = 2 * kMorisonPi / 8, k = omega * omega / 9.81;
  const double e = std::exp(-10 * k);
  // Element axes of the vertical member: global x is local y.
  const double crest[6] = {0, omega * e, 0, 0, 0, 0};
  const double peak[6] = {0, 0, 0, 0, omega * omega * e, 0};
  double F[3];
  int ierr = 0;
  LOA_1003(0.0, crest, kStill, kStill, 0, 1.0, 1.0, 2.0, 1025.0, kVertical, F, kMorisonLpu, ierr);
  EXPECT_NEAR(F[0], 0.5 * 1025 * 0.41880 * 0.41880, 0.02);
  EXPECT_NEAR(F[0], 89.89, 0.01);
  EXPECT_NEAR(F[1], 0.0, 1e-12);
  EXPECT_NEAR(F[2], 0.0, 1e-12);
  LOA_1003(0.0, peak, kStill, kStill, 0, 1.0, 1.0, 2.0, 1025.0, kVertical, F, kMorisonLpu, ierr);
  EXPECT_NEAR(F[0], 529.59, 0.01);
  EXPECT_EQ(ierr, 0);
}

TEST(SectionGeometry, DepthFractionAndWettedPerimeter) {
  const double D = 2.0;
  // Horizontal member with its centre at the surface: s = D/2, fraction
  // 0.5, half the circumference wetted.
  EXPECT_DOUBLE_EQ(SubDepth_Circ(0.0, D, kHorizontal), D / 2);
  EXPECT_DOUBLE_EQ(SubFrac_Circ(0.0, D, kHorizontal), 0.5);
  EXPECT_NEAR(WetPerim_Circ(D / 2, D), kMorisonPi * D / 2, 1e-6);
  // Vertical member: no vertical extent, s = -zrel.
  EXPECT_DOUBLE_EQ(SubDepth_Circ(-0.3, D, kVertical), 0.3);
  EXPECT_DOUBLE_EQ(SubDepth_Circ(0.3, D, kVertical), -0.3);
  // Wetted perimeter: r theta with theta = 2 acos(1 - s/r) up to s = r,
  // beyond 2 pi - 2 acos(1 - (D - s)/r); nothing when dry, all when deep.
  struct Case {
    double s, perim;
  };
  const double r = D / 2;
  for (const Case& c : {Case{-0.1, 0.0}, Case{0.0, 0.0}, Case{0.5, r * 2 * std::acos(0.5)},
                        Case{1.5, r * (2 * kMorisonPi - 2 * std::acos(0.5))},
                        Case{D, kMorisonPi * D}, Case{5.0, kMorisonPi * D}}) {
    EXPECT_NEAR(WetPerim_Circ(c.s, D), c.perim, 1e-6) << c.s;
  }
}

TEST_F(MorisonForce, SurfaceProximityRamp) {
  // Current (3, 4, 0) on a horizontal member along x: only y counts after
  // the axial part is removed, V = 4; Fv = pi/4 D rho V^2 Cd; ramp 0.5 at
  // s = D/4 and at 1.5 D, 1 at 0.75 D, not applied from 2 D on.
  const double D = 1.0, rho = 1025.0, Cd = 0.8;
  const double c[6] = {3, 4, 0, 0, 0, 0};
  const double fv = 0.785398175 * D * rho * 16 * Cd;
  struct Case {
    double s, ramp;
  };
  for (const Case& k : {Case{0.25, 0.5}, Case{0.75, 1.0}, Case{1.5, 0.5}, Case{2.0, 0.0}}) {
    double F[3] = {1, 2, 3};
    int ierr = 0;
    LOA_1004(k.s * D, c, kStill, D, rho, kHorizontal, F, Cd, kMorisonLpu, ierr);
    EXPECT_NEAR(F[2], 3 - fv * k.ramp, 1e-9) << k.s;
    EXPECT_EQ(F[0], 1.0);
    EXPECT_EQ(ierr, 0);
  }
  // A member that crosses the surface takes no such force: vertical, or
  // steeper than about 17.5 degrees (sine 0.31); at a sine of 0.29 it still
  // lies along the surface.
  const double s29 = 0.29, c29 = std::sqrt(1 - s29 * s29);
  const double s31 = 0.31, c31 = std::sqrt(1 - s31 * s31);
  const double gentle[9] = {c29, 0, s29, 0, 1, 0, -s29, 0, c29};
  const double steep[9] = {c31, 0, s31, 0, 1, 0, -s31, 0, c31};
  for (const double* T : {kVertical, steep}) {
    double F[3] = {1, 2, 3};
    int ierr = 0;
    LOA_1004(0.75 * D, c, kStill, D, rho, T, F, Cd, kMorisonLpu, ierr);
    EXPECT_EQ(F[2], 3.0);
    EXPECT_EQ(ierr, 0);
  }
  double F[3] = {1, 2, 3};
  int ierr = 0;
  LOA_1004(0.75 * D, c, kStill, D, rho, gentle, F, Cd, kMorisonLpu, ierr);
  EXPECT_LT(F[2], 3.0 - 0.5 * fv);
}

TEST_F(MorisonForce, SurfaceEntry) {
  // Fraction 0.05: coefficient 3.5 between (0, 5) and (0.1, 2). An upward
  // water velocity of 2 m/s gives a drag 0.5 rho D 3.5 * 4 upward, which
  // takes the place of the vertical drag: the vertical component becomes
  // the inertia part Fi_z (first none, then -1.25) plus the entry force; a
  // downward one leaves F alone, and so does a member steeper than about
  // 17.5 degrees or a fraction of 0.5.
  const double D = 0.5, rho = 1000.0;
  const double up[6] = {0, 0, 2, 0, 0, 0}, down[6] = {0, 0, -2, 0, 0, 0};
  const double none[3] = {0, 0, 0}, inertia[3] = {0.5, 0, -1.25};
  double F[3] = {1, 2, -3};
  int ierr = 0;
  Slam_Force(0.05, up, kStill, D, rho, kHorizontal, none, F, kMorisonLpu, ierr);
  EXPECT_NEAR(F[2], 0.5 * rho * D * 3.5 * 4, 1e-9);
  EXPECT_EQ(F[0], 1.0);
  double H[3] = {1, 2, -3};
  Slam_Force(0.05, up, kStill, D, rho, kHorizontal, inertia, H, kMorisonLpu, ierr);
  EXPECT_NEAR(H[2], -1.25 + 0.5 * rho * D * 3.5 * 4, 1e-9);
  EXPECT_EQ(H[0], 1.0);
  double G[3] = {1, 2, -3};
  Slam_Force(0.05, down, kStill, D, rho, kHorizontal, inertia, G, kMorisonLpu, ierr);
  EXPECT_EQ(G[2], -3.0);
  Slam_Force(0.5, up, kStill, D, rho, kHorizontal, inertia, G, kMorisonLpu, ierr);
  EXPECT_EQ(G[2], -3.0);
  const double a = 20.0 * kMorisonPi / 180;
  const double tilted[9] = {std::cos(a), 0, -std::sin(a), 0, 1, 0, std::sin(a), 0, std::cos(a)};
  Slam_Force(0.05, up, kStill, D, rho, tilted, inertia, G, kMorisonLpu, ierr);
  EXPECT_EQ(G[2], -3.0);
  EXPECT_EQ(ierr, 0);
}

TEST_F(MorisonForce, AxialFrictionAndLift) {
  // Friction: Cf rho Pw |du| du along the member, Pw the wetted perimeter
  // (all of pi D when deep); no factor 0.5. Lift: rho D CL |vn|^2 / 2 times
  // the wetted share, at the flow angle alpha in the y-z plane.
  const double D = 1.0, rho = 1025.0;
  const double W[6] = {-2, 0, 3, 0, 0, 0};
  double F[3] = {0, 0, 0};
  int ierr = 0;
  LOA_1013(0.0, W, kStill, D, 0.01, rho, 5.0, kHorizontal, F, kMorisonLpu, ierr);
  EXPECT_NEAR(F[0], -0.01 * rho * kMorisonPi * D * 4, 1e-3);
  LOA_1013(0.0, W, kStill, D, 1e-11, rho, 5.0, kHorizontal, F, kMorisonLpu, ierr);
  EXPECT_NEAR(F[0], -0.01 * rho * kMorisonPi * D * 4, 1e-3);
  double L[3] = {0, 0, 0};
  LOA_1021(0.0, W, kStill, 0.0, D, 0.5, rho, 5.0, kHorizontal, L, kMorisonLpu, ierr);
  EXPECT_NEAR(L[2], 0.5 * rho * D * 0.5 * 9, 1e-3);
  EXPECT_NEAR(L[1], 0.0, 1e-12);
  // Half wetted: half the lift; alpha 90 degrees turns it to local y.
  LOA_1021(0.0, W, kStill, 90.0, D, 0.5, rho, D / 2, kHorizontal, L, kMorisonLpu, ierr);
  EXPECT_NEAR(L[1], 0.25 * rho * D * 0.5 * 9, 1e-2);
  EXPECT_EQ(ierr, 0);
}

TEST_F(MorisonForce, CoefficientCurvesAtTheFlowAngle) {
  // Flow along global x, which is the element's local y: the angle from -y
  // towards +z is 180 degrees (with the program's pi, just past it, folded).
  // A constant drag 1.2 and lift 0.3 curve.
  const double ug[3] = {1, 0, 0};
  const double curves[11] = {1, 0.5, 0.5, 0, 1, 1, 0, 0, 1.2, 0, 0.3};
  double Q[5] = {9, 9, 9, 9, 9}, slopes[4];
  int ierr = 0;
  LOA_1008(ug, kStill, kVertical, curves, Q, slopes, kMorisonLpu, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(Q[0], 0.0);
  EXPECT_EQ(Q[1], 1.2);
  EXPECT_EQ(Q[2], 0.3);
  EXPECT_EQ(Q[3], 0.0);
  EXPECT_DOUBLE_EQ(Q[4], std::atan2(0.0, -1.0) * 180.0 / 3.14159 - 360.0);
}

}  // namespace
}  // namespace zanto
