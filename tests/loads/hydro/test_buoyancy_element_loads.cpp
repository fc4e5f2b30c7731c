// Buoyancy load of one beam element: the sectional-area method along the
// integration points, the end-pressure methods of steep and inclined
// members, the flooding-only methods and the surface mesh size.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "loads/hydro/buoyancy_element_loads.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

constexpr int kBelLpu = kUnitTerminalOut;
const double kBelPi = std::acos(-1.0);
constexpr double kBelRho = 1025.0, kBelG = 9.81;

// Calm sea: an Airy record of amplitude 0, still-water level 0, depth 60.
const std::vector<double> kBelCalm = {1.0, 0.0, 10.0, 0.0, 0.0, 0.0, 60.0, 0.0, 0.0};

std::vector<double> bel_hrec() {
  std::vector<double> h(999, 0.0);
  h[2] = 2.0;  // Cm: must not amplify the pressures of the buoyancy
  h[5] = kBelRho;
  h[6] = kBelG;
  return h;
}

// twlhyd column: buoyancy diameter D, method code m, flooding mode fm.
std::vector<double> bel_twlhyd(double D, int m, int fm = 0) {
  std::vector<double> w(40, 0.0);
  w[4] = D;
  w[14] = m;
  w[16] = fm;
  return w;
}

// A member from X1 to X2 with its transformation (rows: local axes, stored
// column-major, so entries 1, 4, 7 are the axis).
struct BelMember {
  double X[6];
  double T[9];
};

BelMember bel_member(const double* x1, const double* x2) {
  BelMember m{};
  double a[3], L = 0;
  for (int k = 0; k < 3; ++k) {
    m.X[k] = x1[k];
    m.X[3 + k] = x2[k];
    a[k] = x2[k] - x1[k];
    L += a[k] * a[k];
  }
  L = std::sqrt(L);
  for (double& v : a) v /= L;
  // Second axis: horizontal and normal to the member, or y for a vertical one.
  double b[3] = {-a[1], a[0], 0.0};
  double nb = std::hypot(b[0], b[1]);
  if (nb < 1e-12) {
    b[0] = 0, b[1] = 1, nb = 1;
  }
  for (double& v : b) v /= nb;
  const double c[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2],
                       a[0] * b[1] - a[1] * b[0]};
  for (int j = 0; j < 3; ++j) {
    m.T[3 * j] = a[j];
    m.T[3 * j + 1] = b[j];
    m.T[3 * j + 2] = c[j];
  }
  return m;
}

struct BelResult {
  double endint[6] = {};
  double fnod[12] = {};
  double total = -1, centre[3] = {};
  int idist = -7, inod = -7, ierr = 0;
};

// Runs Buoy_ElLoad with nip points spread evenly over the member and their
// heights relative to the (calm) surface; a point at or below the sea floor
// of the calm record (60 m down) is marked far below the surface, as the
// wave kinematics mark it.
BelResult bel_run(const BelMember& m, const std::vector<double>& tw, int nip, int eltyp = 15,
                  const double* geo = nullptr, int geotyp = 1, double dt = 0.0) {
  std::vector<double> pts(3 * nip), zs(nip);
  for (int i = 0; i < nip; ++i) {
    const double s = nip == 1 ? 0.5 : double(i) / (nip - 1);
    for (int k = 0; k < 3; ++k) pts[3 * i + k] = m.X[k] + s * (m.X[3 + k] - m.X[k]);
    zs[i] = pts[3 * i + 2] <= -kBelCalm[6] ? -1e6 : pts[3 * i + 2];
  }
  const std::vector<double> h = bel_hrec();
  const double pipe[12] = {0, 1.0, 0, 0, 0, 0};
  BelResult r;
  Buoy_ElLoad(eltyp, nip, 0.0, kBelCalm.data(), zs.data(), h.data(), tw.data(), m.T, nullptr, 0,
              geo ? geo : pipe, geotyp, 12, pts.data(), m.X, r.endint, r.fnod, r.total, r.idist,
              r.inod, r.centre, nullptr, dt, kBelLpu, r.ierr);
  return r;
}

class BuoyancyElementLoads : public TerminalTest {};

TEST_F(BuoyancyElementLoads, SectionalMethodOfAHorizontalPipe) {
  // q = rho g pi D^2 / 4 = 7897.37 N/m for D 1 when fully submerged, half of
  // it with the axis at the surface, nothing with the lowest point at it.
  const double q = kBelRho * kBelG * kBelPi / 4.0;
  ASSERT_NEAR(q, 7897.37, 0.01);
  const double L = 12.0;
  struct Case {
    double z, D, expected;
  };
  for (const Case& c : {Case{-5.0, 1.0, q}, Case{0.0, 1.0, q / 2}, Case{0.5, 1.0, 0.0},
                        Case{-5.0, 2.0, 4 * q}}) {
    const double x1[3] = {0, 0, c.z}, x2[3] = {L, 0, c.z};
    // One point as well: it took the member's length as a vertical extent
    // and gave the pipe 5 m down 92 % of its buoyancy.
    for (int nip : {1, 2, 5}) {
      const BelResult r = bel_run(bel_member(x1, x2), bel_twlhyd(c.D, 0), nip);
      ASSERT_EQ(r.ierr, 0);
      EXPECT_EQ(r.idist, 1);
      EXPECT_EQ(r.inod, 0);
      EXPECT_NEAR(r.endint[2], c.expected, 1e-3) << c.z << " " << nip;
      EXPECT_NEAR(r.endint[5], c.expected, 1e-3) << c.z << " " << nip;
      EXPECT_NEAR(r.endint[0] + r.endint[1] + r.endint[3] + r.endint[4], 0.0, 1e-12);
      EXPECT_NEAR(r.total, c.expected * L, 1e-2) << c.z << " " << nip;
    }
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(BuoyancyElementLoads, AWhollySubmergedMemberCarriesRhoGVAtAnyInclination) {
  // A pipe D 1, 12 m long, centred 20 m down: rho g pi D^2/4 L whatever its
  // inclination and however many points carry it.
  const double q = kBelRho * kBelG * kBelPi / 4.0, L = 12.0;
  for (double deg : {0.0, 10.0, 30.0, 60.0, 90.0}) {
    const double a = deg * kBelPi / 180.0;
    const double dx = 0.5 * L * std::cos(a), dz = 0.5 * L * std::sin(a);
    const double x1[3] = {-dx, 0, -20.0 - dz}, x2[3] = {dx, 0, -20.0 + dz};
    for (int nip : {1, 2, 3, 6}) {
      const BelResult r = bel_run(bel_member(x1, x2), bel_twlhyd(1.0, 0), nip);
      ASSERT_EQ(r.ierr, 0);
      EXPECT_NEAR(r.total, q * L, 1e-6 * q * L) << deg << " " << nip;
    }
  }
}

// A member standing on the sea floor, wholly submerged, carries rho g V
// evenly: its point on the floor, marked far below the surface, does not
// set the height its sections are averaged over (which gave a leg from the
// floor to 20 m down a third less buoyancy, least at its top).
TEST_F(BuoyancyElementLoads, AMemberStandingOnTheSeaFloorCarriesRhoGV) {
  const double q = kBelRho * kBelG * kBelPi / 4.0, L = 40.0;
  for (double deg : {90.0, 45.0}) {
    const double a = deg * kBelPi / 180.0;
    const double x1[3] = {0, 0, -60.0}, x2[3] = {L * std::cos(a), 0, -60.0 + L * std::sin(a)};
    for (int nip : {2, 3, 6}) {
      const BelResult r = bel_run(bel_member(x1, x2), bel_twlhyd(1.0, 0), nip);
      ASSERT_EQ(r.ierr, 0);
      EXPECT_NEAR(r.total, q * L, 1e-6 * q * L) << deg << " " << nip;
      EXPECT_NEAR(r.endint[2], q, 1e-6 * q) << deg << " " << nip;
      EXPECT_NEAR(r.endint[5], q, 1e-6 * q) << deg << " " << nip;
    }
  }
}

TEST_F(BuoyancyElementLoads, TimeHistoryScalesTheBuoyancy) {
  // History 2 of the table: the constant 0.25 (history 1 is a decoy).
  const double timhst[12] = {1, 2, 0, 9, 10, 9, 1, 2, 0, 0.25, 10, 0.25};
  const double x1[3] = {0, 0, -5}, x2[3] = {10, 0, -5};
  const BelMember m = bel_member(x1, x2);
  const double zs[2] = {-5, -5}, pts[6] = {0, 0, -5, 10, 0, -5};
  const std::vector<double> h = bel_hrec();
  const double q = kBelRho * kBelG * kBelPi / 4.0;
  const double pipe[12] = {0, 1.0};
  for (int method : {0, 6}) {
    std::vector<double> tw = bel_twlhyd(1.0, method);
    tw[7] = 2;
    BelResult r;
    Buoy_ElLoad(15, 2, 1.0, kBelCalm.data(), zs, h.data(), tw.data(), m.T, timhst, 6, pipe, 1,
                12, pts, m.X, r.endint, r.fnod, r.total, r.idist, r.inod, r.centre, nullptr, 0.0,
                kBelLpu, r.ierr);
    ASSERT_EQ(r.ierr, 0);
    // The end-pressure method of a horizontal member is exact up to the
    // rounded pi (3.14159) it takes.
    EXPECT_NEAR(r.total, 0.25 * q * 10, 1e-5 * q * 10) << method;
  }
}

TEST_F(BuoyancyElementLoads, SectionalMethodIsTheDefaultWithoutABuoyancyDiameter) {
  // A method code of 6 with no buoyancy diameter falls back to the sectional
  // method, whose load is then zero.
  const double x1[3] = {0, 0, -5}, x2[3] = {10, 0, -5};
  const BelResult r = bel_run(bel_member(x1, x2), bel_twlhyd(0.0, 6), 4);
  EXPECT_EQ(r.ierr, 0);
  EXPECT_EQ(r.idist, 1);
  EXPECT_EQ(r.total, 0.0);
}

TEST_F(BuoyancyElementLoads, EndPressureOfSteepAndInclinedPipes) {
  // A submerged pipe of length L, D 1, A = 3.14159 D^2 / 4, in calm water.
  // Up to 5 degrees from vertical only the end faces count: their force
  // acts along the axis, A rho g L cos(a) of which cos(a) is vertical.
  // Beyond 5 degrees the pressure difference across the member is added:
  // cos^2(a) + sin^2(a) gives the whole displaced weight, A rho g L (to the
  // 1e-6 of the rounded right angle 1.570795 the method takes).
  const double A = 3.14159 / 4.0, L = 10.0;
  struct Case {
    double deg, vertical;
    bool horizontal_end_forces;
  };
  const double rad = kBelPi / 180.0;
  for (const Case& c : {Case{0.0, 1.0, false}, Case{4.0, std::pow(std::cos(4 * rad), 2), true},
                        Case{6.0, 1.0, false}, Case{30.0, 1.0, false}, Case{90.0, 1.0, false}}) {
    const double a = c.deg * rad;
    const double x1[3] = {0, 0, -25}, x2[3] = {L * std::sin(a), 0, -25 + L * std::cos(a)};
    const BelResult r = bel_run(bel_member(x1, x2), bel_twlhyd(1.0, 6), 3);
    ASSERT_EQ(r.ierr, 0) << c.deg;
    EXPECT_EQ(r.inod, 1);
    EXPECT_EQ(r.idist, 0);
    EXPECT_NEAR(r.total, A * kBelRho * kBelG * L * c.vertical, 1e-5 * A * kBelRho * kBelG * L)
        << c.deg;
    EXPECT_NEAR(r.total, r.fnod[2] + r.fnod[8], 1e-9);
    const double hx = std::abs(r.fnod[0]) + std::abs(r.fnod[6]);
    if (c.horizontal_end_forces) {
      // Along the axis: the x parts are tan(a) times the z parts.
      EXPECT_NEAR(r.fnod[0] / r.fnod[2], std::tan(a), 1e-9);
    } else {
      EXPECT_LT(hx, 1e-6 * A * kBelRho * kBelG * L) << c.deg;
    }
  }
}

TEST_F(BuoyancyElementLoads, EndPressureWithEndTwoLowest) {
  // A vertical pipe given top end first still floats: the bottom face
  // (end 2) is pushed up by rho g 25 A, the top face (end 1) down by
  // rho g 15 A.
  const double A = 3.14159 / 4.0;
  const double top[3] = {0, 0, -15}, bottom[3] = {0, 0, -25};
  const BelResult r = bel_run(bel_member(top, bottom), bel_twlhyd(1.0, 6), 2);
  ASSERT_EQ(r.ierr, 0);
  EXPECT_NEAR(r.fnod[8], kBelRho * kBelG * 25 * A, 1e-6);
  EXPECT_NEAR(r.fnod[2], -kBelRho * kBelG * 15 * A, 1e-6);
  EXPECT_NEAR(r.total, kBelRho * kBelG * 10 * A, 1e-6);

  // Inclined at 30 degrees with end 2 lowest: the pressure difference along
  // the member goes mostly to the lower end, as it does with end 1 lowest.
  const double a = 30 * kBelPi / 180;
  const double up[3] = {10 * std::sin(a), 0, -25 + 10 * std::cos(a)}, low[3] = {0, 0, -25};
  const BelResult r1 = bel_run(bel_member(low, up), bel_twlhyd(1.0, 6), 2);
  const BelResult r2 = bel_run(bel_member(up, low), bel_twlhyd(1.0, 6), 2);
  ASSERT_EQ(r1.ierr, 0);
  ASSERT_EQ(r2.ierr, 0);
  EXPECT_NEAR(r1.fnod[2], r2.fnod[8], 1e-6);
  EXPECT_NEAR(r1.fnod[8], r2.fnod[2], 1e-6);
  EXPECT_GT(r1.fnod[2], r1.fnod[8]);
}

TEST_F(BuoyancyElementLoads, EndPressureOnlyForPipesAndBoxes) {
  const double x1[3] = {0, 0, -25}, x2[3] = {0, 0, -15};
  const BelResult r = bel_run(bel_member(x1, x2), bel_twlhyd(1.0, 6), 2, 15, nullptr, 2);
  EXPECT_EQ(r.ierr, 0);
  EXPECT_EQ(r.total, 0.0);
  for (double f : r.fnod) EXPECT_EQ(f, 0.0);
  // A member of zero length has no direction: a failure.
  BelMember zero = bel_member(x1, x2);
  for (int k = 0; k < 3; ++k) zero.X[3 + k] = zero.X[k];
  const BelResult z = bel_run(zero, bel_twlhyd(1.0, 6), 2);
  EXPECT_EQ(z.ierr, -1);
  EXPECT_EQ(printed(), "*** ERROR IN Buoy_EndPres ***\n");
}

TEST_F(BuoyancyElementLoads, FloodingOnlyMethodsAndNothingMethods) {
  // Codes 1 and 3 evaluate the fill ratio and load nothing; 5 and 7 compute
  // nothing and leave the flags. The point of application still follows the
  // wet points: half of them wet puts it a quarter of the way up.
  const double x1[3] = {0, 0, -4}, x2[3] = {0, 0, 4};
  struct Case {
    int m, fm, idist, inod;
  };
  for (const Case& c : {Case{1, 0, 0, 1}, Case{3, 2, 0, 1}, Case{3, 4, 0, 1}, Case{1, 3, 0, 1},
                        Case{5, 0, -7, -7}, Case{7, 0, -7, -7}}) {
    const BelResult r = bel_run(bel_member(x1, x2), bel_twlhyd(1.0, c.m, c.fm), 4);
    EXPECT_EQ(r.ierr, 0) << c.m;
    EXPECT_EQ(r.total, 0.0);
    EXPECT_EQ(r.idist, c.idist) << c.m;
    EXPECT_EQ(r.inod, c.inod) << c.m;
    for (int k = 0; k < 12 && c.inod == 1; ++k) EXPECT_EQ(r.fnod[k], 0.0);
    EXPECT_NEAR(r.centre[2], -2.0, 1e-12) << c.m;
  }
  // An unknown flooding mode fails quietly.
  const BelResult bad = bel_run(bel_member(x1, x2), bel_twlhyd(1.0, 1, 9), 4);
  EXPECT_EQ(bad.ierr, -1);
  EXPECT_EQ(printed(), "");
}

TEST_F(BuoyancyElementLoads, OnlyBeamElements) {
  const double x1[3] = {0, 0, -5}, x2[3] = {10, 0, -5};
  const BelResult r = bel_run(bel_member(x1, x2), bel_twlhyd(1.0, 0), 4, 16);
  EXPECT_EQ(r.ierr, -1);
  EXPECT_EQ(r.total, 0.0);
  EXPECT_EQ(r.idist, -7);
}

TEST_F(BuoyancyElementLoads, PressureIntegrationOverTheMemberSurface) {
  // Pipe D 1 (geometry words 1 and 2: inner 0.9 and outer diameter 1), 8 m
  // long, horizontal at z = -10 in calm water. The 16-sided surface has the
  // circle's area, so the closed surface (method 4) floats with the
  // displaced weight rho g pi D^2 / 4 L, and so does the one open at end 2
  // (method 2, empty): its open end takes a horizontal force only.
  const double L = 8.0, V = kBelPi / 4 * L;
  const double geo[12] = {0.9, 1.0, 0.05, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  const double x1[3] = {0, 0, -10}, x2[3] = {L, 0, -10};
  const BelMember m = bel_member(x1, x2);
  for (int method : {4, 2}) {
    const BelResult r = bel_run(m, bel_twlhyd(1.0, method), 4, 15, geo, 1);
    ASSERT_EQ(r.ierr, 0) << method;
    EXPECT_EQ(r.inod, 1);
    EXPECT_EQ(r.idist, 0);
    EXPECT_NEAR(r.total, kBelRho * kBelG * V, 1e-6 * kBelRho * kBelG * V) << method;
    EXPECT_NEAR(r.fnod[2], r.fnod[8], 1e-6 * r.total) << method;
    EXPECT_NEAR(r.fnod[1] + r.fnod[7], 0.0, 1e-6 * r.total);
    // The open end: the end-1 cap pressure rho g 10 pi / 4 pushes along +x.
    const double fx = method == 2 ? kBelRho * kBelG * 10 * kBelPi / 4 : 0.0;
    EXPECT_NEAR(r.fnod[0] + r.fnod[6], fx, 1e-6 * r.total) << method;
  }
  // Method 2 flooded full (stored fill ratio 1, mode 3) with water inside:
  // the inner pressure acts on the inner area ((D - 2t) / D)^2 = 0.81 of it.
  std::vector<double> tw = bel_twlhyd(1.0, 2, 3);
  tw[15] = kBelRho;
  tw[24] = 1.0;
  const BelResult full = bel_run(m, tw, 4, 15, geo, 1);
  ASSERT_EQ(full.ierr, 0);
  EXPECT_NEAR(full.total, kBelRho * kBelG * V * (1 - 0.81), 1e-5 * kBelRho * kBelG * V);
  EXPECT_EQ(printed(), "");
}

TEST(BuoyancyMeshSize, CoarsenedBeyondAThousandNodes) {
  // (60 + 2) x 16 + 2 = 994 nodes stay; at 100 points k = 100000 div 1634
  // = 61 gives 100 x 61 div 80 = 76 and 16 x 61 div 80 = 12.
  struct Case {
    int nip, nax, ncirc;
  };
  for (const Case& c : {Case{1, 1, 16}, Case{60, 60, 16}, Case{61, 74, 18}, Case{100, 76, 12},
                        Case{500, 122, 8}}) {
    int nax = 0, ncirc = 0;
    Buoy_MeshSize(c.nip, nax, ncirc);
    EXPECT_EQ(nax, c.nax) << c.nip;
    EXPECT_EQ(ncirc, c.ncirc) << c.nip;
  }
}

}  // namespace
}  // namespace zanto
