// Pontoon loads: buoyancy of sphere and box stations, the box model of a
// rectangular pontoon (buoyancy, drag, damping, added mass) and the failures
// of the pontoon driver.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "loads/hydro/pontoon_loads.h"
#include "numerics/dense_primitives.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

constexpr int kPonLpu = kUnitTerminalOut;
const double kPonPi = std::acos(-1.0);

std::vector<double> pon_hcoef(double B, double H, int nis = 1) {
  std::vector<double> h(40, 0.0);
  h[3] = B;
  h[4] = H;
  h[6] = nis;
  return h;
}

double pon_station(double zrel, const std::vector<double>& hcoef, int kind,
                   const double* redtab = nullptr) {
  double out[3] = {11, 12, 13};
  Pont_Station(zrel, hcoef.data(), redtab, 1025.0, 9.81, out, kind);
  EXPECT_EQ(out[0], 11.0);
  return out[2];
}

TEST(PontoonStation, SphereAndBoxMeasures) {
  // Sphere of diameter H = 2 (r = 1): the cap below the surface has volume
  // pi d^2 (3r - d) / 3, d the depth of the lowest point = r - zrel.
  const double rg = 1025.0 * 9.81, r = 1.0;
  const std::vector<double> sphere = pon_hcoef(0.0, 2 * r);
  auto cap = [&](double d) { return kPonPi * d * d * (3 * r - d) / 3; };
  const double V = 4.0 / 3.0 * kPonPi;
  struct Case {
    double zrel, expected, rel;
  };
  for (const Case& c : {Case{0.0, V / 2, 1e-7}, Case{-1.0, V, 1e-7}, Case{-5.0, V, 1e-7},
                        Case{1.0, 0.0, 0}, Case{1.01, 0.0, 0}, Case{0.5, cap(0.5), 1e-4},
                        Case{-0.5, cap(1.5), 1e-4}, Case{-0.9, cap(1.9), 1e-4}}) {
    EXPECT_NEAR(pon_station(c.zrel, sphere, 1), rg * c.expected, rg * c.rel * V) << c.zrel;
  }
  // Box of width 3 and height 2: width times submerged height.
  const std::vector<double> box = pon_hcoef(3.0, 2.0);
  for (const Case& c : {Case{0.0, 3.0, 0}, Case{-1.0, 6.0, 0}, Case{-4.0, 6.0, 0},
                        Case{1.0, 0.0, 0}, Case{1.5, 0.0, 0}, Case{0.5, 1.5, 0}}) {
    EXPECT_NEAR(pon_station(c.zrel, box, 4), rg * c.expected, 1e-9) << c.zrel;
  }
  // Section kinds other than sphere and box measure nothing.
  EXPECT_EQ(pon_station(-1.0, box, 2), 0.0);
}

TEST(PontoonStation, ReductionTable) {
  // Box B 1, H 20, half submerged (d = 10 at zrel 0) and d = 6 at zrel 4.
  const std::vector<double> box = pon_hcoef(1.0, 20.0);
  const double rg = 1025.0 * 9.81;
  // Pairs (factor, submergence): 0.5 at d 0 and 1.0 at d 20.
  const double two[5] = {2, 0.5, 0.0, 1.0, 20.0};
  EXPECT_NEAR(pon_station(0.0, box, 4, two), 0.75 * rg * 10, 1e-9);
  // One pair is no table.
  const double one[3] = {1, 0.5, 0.0};
  EXPECT_NEAR(pon_station(0.0, box, 4, one), rg * 10, 1e-9);
  // Of 600 pairs the first 500 count: factor 0.5 up to d 4.99, then 2.0
  // beyond it in the pairs left out; at d 6 the kept table extrapolates 0.5.
  std::vector<double> big(1 + 2 * 600);
  big[0] = 600;
  for (int k = 0; k < 600; ++k) {
    big[1 + 2 * k] = k < 500 ? 0.5 : 2.0;
    big[2 + 2 * k] = 0.01 * k;
  }
  EXPECT_NEAR(pon_station(4.0, box, 4, big.data()), 0.5 * rg * 6, 1e-6);
}

// Corners of a 4 x 6 pontoon whose top lies at z0: P1 (0,0), P2 (4,0),
// P3 (4,6), P4 (0,6).
std::vector<double> pon_corners(double z0) {
  return {0, 0, z0, 4, 0, z0, 4, 6, z0, 0, 6, z0};
}

struct PonBox {
  double F[12] = {};
  double am[24] = {};
  int ierr = 0;
};

// The box model under the given still-water level, elevation at the bottom
// centre and at the corners, distribution mode, water kinematics of the two
// stations and coefficient table.
PonBox pon_box_load(double z0, double H, double eta, const double* eta4, int mode,
                    const double* kin = nullptr, const double* tab = nullptr, int ntab = 0,
                    const double* cur = nullptr) {
  const std::vector<double> X = pon_corners(z0);
  const double prec[10] = {0, H, 0.0, eta, eta4[0], eta4[1], eta4[2], eta4[3], double(mode), 0};
  const double zero6x4[24] = {};
  const double still[12] = {};
  double stations[6] = {};
  PonBox r;
  PONTOONLOAD01("Load", 4, stations, prec, X.data(), zero6x4, zero6x4, kin ? kin : still, cur,
                r.am, r.F, tab, ntab, kPonLpu, r.ierr);
  return r;
}

class PontoonBoxModel : public TerminalTest {};

TEST_F(PontoonBoxModel, StationsAtTheBottomCentre) {
  const std::vector<double> X = pon_corners(1.0);
  const double prec[2] = {0, 2.0};
  for (const char* instr : {"Init", "init", "INIT"}) {
    double st[6] = {};
    int ierr = 0;
    PONTOONLOAD01(instr, 4, st, prec, X.data(), nullptr, nullptr, nullptr, nullptr, nullptr,
                  nullptr, nullptr, 0, kPonLpu, ierr);
    EXPECT_EQ(ierr, 0);
    const double expected[6] = {2, 3, -1, 2, 3, -1};
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(st[k], expected[k], 1e-12) << instr;
  }
  // Any other instruction does nothing.
  double st[6] = {9, 9, 9, 9, 9, 9};
  int ierr = 0;
  PONTOONLOAD01("Stop", 4, st, prec, X.data(), nullptr, nullptr, nullptr, nullptr, nullptr,
                nullptr, nullptr, 0, kPonLpu, ierr);
  EXPECT_EQ(st[0], 9.0);
  EXPECT_EQ(ierr, 0);
}

TEST_F(PontoonBoxModel, BuoyancyAndAddedMassInStillWater) {
  // Top at z 1, height 2: 1 m submerged, displaced mass m = 4 x 6 x 1 x
  // 1025; each corner carries m g / 4 and the default inertia
  // coefficients (0.72, 0.58, 2.0) times m / 4.
  const double eta4[4] = {0, 0, 0, 0};
  const PonBox r = pon_box_load(1.0, 2.0, 0.0, eta4, 0);
  ASSERT_EQ(r.ierr, 0);
  const double m = 24.0 * 1025;
  for (int j = 0; j < 4; ++j) {
    EXPECT_NEAR(r.F[3 * j], 0.0, 1e-9);
    EXPECT_NEAR(r.F[3 * j + 2], m * 9.81 / 4, 1e-6);
    EXPECT_NEAR(r.am[6 * j], 0.72 * m / 4, 1e-9);
    EXPECT_NEAR(r.am[6 * j + 1], 0.58 * m / 4, 1e-9);
    EXPECT_NEAR(r.am[6 * j + 2], 2.0 * m / 4, 1e-9);
  }
  // Deeper than its height: the whole box, 48 m^3.
  const PonBox deep = pon_box_load(-5.0, 2.0, 0.0, eta4, 0);
  EXPECT_NEAR(deep.F[2], 2 * m * 9.81 / 4, 1e-6);
  EXPECT_EQ(printed(), "");
}

TEST_F(PontoonBoxModel, DryPontoonGetsNothing) {
  // Bottom above the water (s < 0), and exactly at it (s = 0, where the
  // damping term would divide by a zero wetted height): no loads, no
  // added mass, nothing undefined.
  const double eta4[4] = {0, 0, 0, 0};
  const double kin[12] = {1, 0, 0.5, 0.1, 0, 0, 1, 0, 0.5, 0.1, 0, 0};
  for (double z0 : {5.0, 2.0}) {
    const PonBox r = pon_box_load(z0, 2.0, 0.0, eta4, 1, kin);
    EXPECT_EQ(r.ierr, 0);
    for (double f : r.F) EXPECT_EQ(f, 0.0) << z0;
    for (double a : r.am) EXPECT_EQ(a, 0.0) << z0;
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(PontoonBoxModel, BuoyancySharedByCornerSubmergence) {
  // Mode 1: corner j gets s_j^0.33 / sum. Bottom at z 0 (top 2), water
  // 0.5 above the bottom at the centre; corners 1 and 2 submerged 1.0, 3
  // and 4 not at all.
  const double m = 24.0 * 0.5 * 1025;
  const double tilt[4] = {1.0, 1.0, -0.2, -0.3};
  const PonBox r = pon_box_load(2.0, 2.0, 0.5, tilt, 1);
  ASSERT_EQ(r.ierr, 0);
  EXPECT_NEAR(r.F[2], m * 9.81 / 2, 1e-6);
  EXPECT_NEAR(r.F[5], m * 9.81 / 2, 1e-6);
  EXPECT_NEAR(r.F[8], 0.0, 1e-9);
  EXPECT_NEAR(r.am[2], 2.0 * m / 2, 1e-9);
  EXPECT_EQ(printed(), "");
  // All corners dry while the centre is wet: equal shares and "dry ".
  const double dry[4] = {0, 0, 0, 0};
  const PonBox d = pon_box_load(2.0, 2.0, 0.5, dry, 1);
  for (int j = 0; j < 4; ++j) EXPECT_NEAR(d.F[3 * j + 2], m * 9.81 / 4, 1e-6);
  EXPECT_EQ(printed(), "dry \n");
}

TEST_F(PontoonBoxModel, DragAndDampingOfTheRelativeFlow) {
  // Fully submerged (d = H = 2), water moving at 0.5 m/s along x and
  // 0.2 m/s up at the second station, structure at rest:
  //   Fx = cd m sqrt(19.62 / d) u + 1/2 rho cD Ly d u |v|
  //   Fz = cd m sqrt(19.62 / Ly) w + 1/2 rho cD Lx Ly w |v|
  // with |v| = sqrt(0.5^2 + 0.2^2) from u of station 1 and w of station 2
  // (the drag 1/2 rho Cd A v|v| of Morison, O'Brien, Johnson and Schaaf
  // 1950).
  const double eta4[4] = {0, 0, 0, 0};
  const double kin[12] = {0.5, 0, 9, 0, 0, 0, 9, 0, 0.2, 0, 0, 0};
  const PonBox r = pon_box_load(-5.0, 2.0, 0.0, eta4, 0, kin);
  ASSERT_EQ(r.ierr, 0);
  const double rho = 1025, m = 4 * 6 * 2 * rho, v = std::hypot(0.5, 0.2);
  const double fx = 1.0 * m * std::sqrt(19.62 / 2) * 0.5 + 0.5 * rho * 1.2 * 6 * 2 * 0.5 * v;
  const double fz = 1.0 * m * std::sqrt(19.62 / 6) * 0.2 + 0.5 * rho * 1.2 * 4 * 6 * 0.2 * v;
  for (int j = 0; j < 4; ++j) {
    EXPECT_NEAR(r.F[3 * j], fx / 4, 1e-6);
    EXPECT_NEAR(r.F[3 * j + 1], 0.0, 1e-9);
    EXPECT_NEAR(r.F[3 * j + 2], fz / 4 + m * 9.81 / 4, 1e-6);
  }
}

TEST_F(PontoonBoxModel, CurrentDragsTheBoxAndIsNotDamped) {
  // A steady current of 1.5 m/s along y on the submerged box at rest, in
  // still water: the drag 1/2 rho Cd A U^2 on the wetted side Lx d across
  // the current (A = 4 x 2), and nothing else across; the damping term
  // takes none of it (a steady flow past a body at rest does no work on
  // it).
  const double eta4[4] = {0, 0, 0, 0};
  const double cur[6] = {0, 1.5, 0, 0, 1.5, 0};
  const PonBox r = pon_box_load(-5.0, 2.0, 0.0, eta4, 0, nullptr, nullptr, 0, cur);
  ASSERT_EQ(r.ierr, 0);
  const double rho = 1025, m = 4 * 6 * 2 * rho;
  const double fy = 0.5 * rho * 1.2 * (4 * 2) * 1.5 * 1.5;
  for (int j = 0; j < 4; ++j) {
    EXPECT_NEAR(r.F[3 * j], 0.0, 1e-9);
    EXPECT_NEAR(r.F[3 * j + 1], fy / 4, 1e-6);
    EXPECT_NEAR(r.F[3 * j + 2], m * 9.81 / 4, 1e-6);
  }
}

TEST_F(PontoonBoxModel, CoefficientTable) {
  // "2DFixed" at offset 1: inertia (1, 2, 3), damping and drag 0.
  const double tab[13] = {2, 1, -99, 1, 2, 3, 0, 0, 0, 0, 0, 0, -99};
  const double eta4[4] = {0, 0, 0, 0};
  const PonBox r = pon_box_load(1.0, 2.0, 0.0, eta4, 0, nullptr, tab, 1);
  ASSERT_EQ(r.ierr, 0);
  const double m = 24.0 * 1025;
  EXPECT_NEAR(r.am[0], 1 * m / 4, 1e-9);
  EXPECT_NEAR(r.am[1], 2 * m / 4, 1e-9);
  EXPECT_NEAR(r.am[2], 3 * m / 4, 1e-9);
  // A table of the wrong dimension fails.
  const double bad[12] = {3, 0, 1, 2, 3, 0, 0, 0, 0, 0, 0, 0};
  const PonBox f = pon_box_load(1.0, 2.0, 0.0, eta4, 0, nullptr, bad, 1);
  EXPECT_EQ(f.ierr, -1);
  EXPECT_EQ(printed(), "*** ERROR IN Gt_HydroCoeff ***\n*** ERROR IN PONTOONLOAD01 ***\n");
}

TEST(PontoonMatrices, TransposeAndThreeDimensionalTable) {
  const double A[6] = {1, 2, 3, 4, 5, 6};  // 2 x 3, column-major
  double B[6];
  Mat_Transp(A, 2, 3, B);
  const double expected[6] = {1, 3, 5, 2, 4, 6};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(B[k], expected[k]);
  std::vector<double> tab(2 + 18);
  tab[0] = 3;
  tab[1] = 0;
  for (int k = 0; k < 18; ++k) tab[2 + k] = k + 1;
  double c[18] = {};
  int ierr = 0;
  Gt_HydroCoeff("3DFixed", tab.data(), c, kPonLpu, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(c[0], 1.0);
  EXPECT_EQ(c[17], 18.0);
}

class PontoonDriver : public TerminalTest {};

TEST_F(PontoonDriver, RefusedInput) {
  // More than four stations, load type 7 and a non-pontoon element fail
  // before any kinematics are asked for.
  const std::vector<double> X = pon_corners(0.0);
  const double W[8] = {1, 0, 10, 0, 0, 0, 50, 0};
  const std::int32_t list[1] = {1};
  const double S[1] = {1};
  struct Case {
    int eltyp, lt, nis;
    const char* lines;
  };
  for (const Case& c :
       {Case{101, 1, 5, "*** ERROR IN Pontoon00 ***\n NIS     :     5\n MxNIS   :     4\n"},
        Case{101, 7, 1, "*** ERROR IN Pontoon00 ***\n"},
        Case{102, 1, 1, "*** ERROR IN Pontoon00 ***\n"}}) {
    std::vector<double> hrec(60, 0.0), hcoef = pon_hcoef(0, 2, c.nis);
    double e1[6], e2[6], F6[24], f2[24], am[24], sumz = 7, xm[3];
    int flags[4] = {5, 5, 5, 5}, nm = 5, ierr = 0;
    Pontoon00(c.eltyp, 0.0, hrec.data(), nullptr, 0, 0, S, 1, hcoef.data(), nullptr, 0, 0, c.lt,
              W, list, 1, X.data(), nullptr, nullptr, nullptr, nullptr, 0, e1, e2, F6, f2, flags,
              sumz, xm, nm, am, kPonLpu, ierr);
    EXPECT_EQ(ierr, -1);
    EXPECT_EQ(flags[1], 0);
    EXPECT_EQ(sumz, 0.0);
    EXPECT_EQ(printed(), c.lines) << c.eltyp << " " << c.lt << " " << c.nis;
  }
}

// The pontoon driver in a calm sea (Airy record of amplitude 0, still-water
// level 0, depth 50).
struct PonRun {
  double F6[24] = {}, am[24] = {}, sumz = 0, xmean[3] = {};
  int flags[4] = {}, nmass = -1, ierr = 0;
};

PonRun pon_driver(int eltyp, const std::vector<double>& X, const std::vector<double>& hcoef,
                  int kind, const double* material = nullptr, int ihist = 0) {
  const double W[10] = {1, 0, 10, 0, 0, 0, 50, 0, 0, 0};
  const std::int32_t list[1] = {1};
  const double S[1] = {double(kind)};
  std::vector<double> hrec(60, 0.0);
  hrec[0] = 1.0;
  hrec[5] = 1025.0;
  hrec[6] = 9.81;
  hrec[7] = hrec[41] = hrec[42] = 1.0;
  const double zeros[24] = {}, cur[6] = {};
  // History 1: the constant factor 0.5.
  const double timhst[6] = {1, 2, 0.0, 0.5, 100.0, 0.5};
  double e1[6], e2[6], f2[24];
  PonRun r;
  Pontoon00(eltyp, 1.0, hrec.data(), timhst, 6, ihist, S, 1, hcoef.data(), material, 40,
            material ? 1 : 0, 1, W, list, 1, X.data(), zeros, zeros, cur, nullptr, 0, e1, e2,
            r.F6, f2, r.flags, r.sumz, r.xmean, r.nmass, r.am, kPonLpu, r.ierr);
  return r;
}

TEST_F(PontoonDriver, StationsInCalmWater) {
  const double rg = 1025.0 * 9.81;
  // A sphere station (H 2) at the surface: half the sphere's volume.
  const std::vector<double> node = {3, 4, 0};
  PonRun r = pon_driver(101, node, pon_hcoef(0, 2, 1), 1);
  ASSERT_EQ(r.ierr, 0);
  const double half = 2.0 / 3.0 * kPonPi;
  EXPECT_NEAR(r.F6[2], rg * half, 1e-6 * rg);
  EXPECT_NEAR(r.sumz, r.F6[2], 1e-9);
  EXPECT_EQ(r.flags[0] + r.flags[2] + r.flags[3], 0);
  EXPECT_EQ(r.flags[1], 1);
  EXPECT_EQ(r.nmass, 0);
  EXPECT_EQ(r.xmean[0], 3.0);
  // With a reduction table of constant factor 0.8 in the material and
  // history factor 0.5.
  std::vector<double> mat(40, 0.0);
  const double table[5] = {2, 0.8, 0.0, 0.8, 10.0};
  for (int k = 0; k < 5; ++k) mat[8 + k] = table[k];
  r = pon_driver(101, node, pon_hcoef(0, 2, 1), 1, mat.data(), 1);
  ASSERT_EQ(r.ierr, 0);
  EXPECT_NEAR(r.F6[2], 0.5 * 0.8 * rg * half, 1e-6 * rg);
  // Four box stations (B 3, H 2) of a pontoon whose top is at the surface:
  // each station sits at mid-height, the whole box height under water.
  r = pon_driver(104, pon_corners(0.0), pon_hcoef(3, 2, 4), 4);
  ASSERT_EQ(r.ierr, 0);
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(r.F6[6 * k + 2], rg * 6, 1e-6) << k;
  EXPECT_NEAR(r.sumz, 4 * rg * 6, 1e-6);
  EXPECT_NEAR(r.xmean[1], 3.0, 1e-12);
  EXPECT_EQ(printed(), "");
}

TEST_F(PontoonDriver, BoxModelInCalmWater) {
  // Box model (switch 1), 4 x 6 x 2: top at z 1 floats with 24 m^3 under
  // water; history 0.5 scales the vertical loads only. Top at z 5: dry.
  std::vector<double> hcoef = pon_hcoef(0, 2, 4);
  hcoef[12] = 1;
  const double m = 24.0 * 1025;
  PonRun r = pon_driver(104, pon_corners(1.0), hcoef, 4, nullptr, 1);
  ASSERT_EQ(r.ierr, 0);
  EXPECT_EQ(r.nmass, 1);
  EXPECT_EQ(r.flags[1], 1);
  for (int j = 0; j < 4; ++j) {
    EXPECT_NEAR(r.F6[6 * j + 2], 0.5 * m * 9.81 / 4, 1e-6);
    EXPECT_NEAR(r.am[6 * j + 2], 2.0 * m / 4, 1e-9);
  }
  EXPECT_NEAR(r.sumz, 0.5 * m * 9.81, 1e-6);
  r = pon_driver(104, pon_corners(5.0), hcoef, 4);
  ASSERT_EQ(r.ierr, 0);
  EXPECT_EQ(r.sumz, 0.0);
  for (double a : r.am) EXPECT_EQ(a, 0.0);
  EXPECT_EQ(printed(), "");
}

}  // namespace
}  // namespace zanto
