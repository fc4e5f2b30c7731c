// Wave and current force per unit length at an integration point of a beam
// member, through the per-load-type drivers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "loads/hydro/beam_wave_loads.h"
#include "loads/hydro/integration_points.h"
#include "loads/waves/load_type_sizes.h"
#include "loads/waves/sea_surface_motion.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

constexpr int kBeamLpu = kUnitTerminalOut;
const double kBeamPi = std::acos(-1.0);
// Vertical member: local x = global z, local y = global x, local z = global
// y. Horizontal member along global x: the identity.
const double kBeamVertical[9] = {0, 1, 0, 0, 0, 1, 1, 0, 0};
const double kBeamHorizontal[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
const double kBeamStill[3] = {0, 0, 0};

using Driver = void (*)(double, const double*, const std::int32_t*, int, const double*,
                        const double*, const double*, double*, const double*, const double*,
                        double*, int, int&);

class BeamWaveLoads : public TerminalTest {
 protected:
  // A tube of D 1, Cd 1, Cm 2 in sea water (rho 1025, g 9.81), all wave
  // components at full weight.
  std::vector<double> H = std::vector<double>(1006, 0.0);
  std::vector<double> W;
  std::vector<std::int32_t> list;
  double c[6] = {0, 0, 0, 0, 0, 0};
  double F[3] = {9, 9, 9};
  BeamWaveLoads() {
    h(1) = 1.0, h(2) = 1.0, h(3) = 2.0, h(6) = 1025.0, h(7) = 9.81;
    h(8) = h(42) = h(43) = 1.0;
  }
  double& h(int i) { return H[static_cast<std::size_t>(i - 1)]; }
  // Adds a record to the wave data array and to the list.
  void add(const std::vector<double>& rec) {
    list.push_back(static_cast<std::int32_t>(W.size()) + 1);
    W.insert(W.end(), rec.begin(), rec.end());
  }
  // An Airy record with its crest at the origin at t = 0.
  static std::vector<double> airy(double A, double T = 8.0, double d = 200.0) {
    return {1.0, A, T, 0.0, -1.570796, 0.0, d, 0.0, 0.0};
  }
  int run(Driver drv, double t, double x, double y, double z, const double* T = kBeamVertical) {
    const double p[3] = {x, y, z};
    int ierr = 0;
    drv(t, W.data(), list.data(), static_cast<int>(list.size()), p, kBeamStill, kBeamStill,
        H.data(), T, c, F, kBeamLpu, ierr);
    return ierr;
  }
};

TEST_F(BeamWaveLoads, VerticalTubeInADeepWaterAiryWave) {
  // A 1, T 8, d 200 at z = -10: under the crest the drag 0.5 rho D Cd u^2
  // with u = omega A exp(k z), k = omega^2 / g: 89.89 N/m; a quarter period
  // before, the inertia rho pi/4 D^2 Cm omega^2 A exp(k z): 529.59 N/m.
  add(airy(1.0));
  const double omega = 2 * kBeamPi / 8, k = omega * omega / 9.81, e = std::exp(-10 * k);
  ASSERT_EQ(run(LOAD01, 0.0, 0, 0, -10), 0) << printed();
  EXPECT_NEAR(F[0], 0.5 * 1025 * std::pow(omega * e, 2), 0.01);
  EXPECT_NEAR(F[0], 89.89, 0.01);
  EXPECT_NEAR(F[1], 0.0, 1e-9);
  EXPECT_NEAR(F[2], 0.0, 1e-9);
  EXPECT_EQ(h(9), 0.0);
  EXPECT_NEAR(h(10), -11.0, 1e-6);
  EXPECT_NEAR(h(11), 1.0, 1e-6);
  EXPECT_EQ(h(12), 8.0);
  // Water velocity in element axes: global x is local y.
  EXPECT_NEAR(h(14), omega * e, 1e-4);
  EXPECT_NEAR(h(13), 0.0, 1e-4);
  ASSERT_EQ(run(LOAD01, -2.0, 0, 0, -10), 0);
  EXPECT_NEAR(F[0], 1025 * 0.785398175 * 2 * omega * omega * e, 0.01);
  EXPECT_NEAR(F[0], 529.59, 0.01);
  EXPECT_NEAR(h(17), omega * omega * e, 1e-4);
}

TEST_F(BeamWaveLoads, NoLoadAtTheSeaFloorOrAboveTheSurface) {
  add(airy(1.0));
  // At the sea floor: nothing computed.
  ASSERT_EQ(run(LOAD01, 0.0, 0, 0, -200), 0);
  EXPECT_EQ(F[0], 0.0);
  EXPECT_EQ(h(9), 0.0);
  EXPECT_EQ(h(10), -1e6);
  // Above the crest: dry.
  ASSERT_EQ(run(LOAD01, 0.0, 0, 0, 1.2), 0);
  EXPECT_EQ(F[0], 0.0);
  EXPECT_EQ(h(9), 1.0);
  EXPECT_NEAR(h(10), 0.2, 1e-6);
  EXPECT_EQ(printed(), "");
}

TEST_F(BeamWaveLoads, UnknownAiryVariantFails) {
  std::vector<double> rec = airy(1.0);
  rec[0] = 1.2;
  add(rec);
  EXPECT_EQ(run(LOAD01, 0.0, 0, 0, -10), -1);
  EXPECT_EQ(printed(), "*** ERROR IN LOAD01 ***\n");
}

TEST_F(BeamWaveLoads, CurrentAlone) {
  // Only a current record listed: no elevation, the water moves with the
  // current: 0.5 rho Cd D U^2 across the tube.
  add({1001.0, 1.0, 0.0, 0.0, 0.0, 0.0, 200.0, 0.0, 0.0});
  c[0] = 1.0;
  ASSERT_EQ(run(LOAD01, 3.0, 0, 0, -10), 0);
  EXPECT_NEAR(F[0], 0.5 * 1025 * 1 * 1 * 1, 1e-9);
  EXPECT_EQ(h(11), 0.0);
  EXPECT_EQ(h(14), 1.0);
  EXPECT_EQ(h(12), 0.0);
}

TEST_F(BeamWaveLoads, PresetSurfaceLeavesOnlyTheMemberMotion) {
  add(airy(1.0));
  c[0] = 1.0;
  h(39) = 1.0, h(40) = 2.0, h(41) = 0.7;
  ASSERT_EQ(run(LOAD01, 0.0, 0, 0, -10), 0);
  EXPECT_EQ(F[0], 0.0);
  EXPECT_EQ(h(11), 0.7);
  EXPECT_NEAR(h(10), -10.7, 1e-12);
  EXPECT_EQ(h(14), 0.0);
}

TEST_F(BeamWaveLoads, TwoWavesAddTheirElevationsAndKinematics) {
  // Two equal records of amplitude 0.5: the elevations add to that of one
  // record of amplitude 1, and each record's profile is referred to the
  // level the other one raises (by eta/2), so together they carry the
  // kinematics of the single wave taken eta/2 lower.
  add(airy(0.5));
  add(airy(0.5));
  ASSERT_EQ(run(LOAD01, 0.7, 3, 0, -6), 0);
  const double two[3] = {F[0], F[1], F[2]};
  const double eta2 = h(11);
  W.clear(), list.clear();
  add(airy(1.0));
  ASSERT_EQ(run(LOAD01, 0.7, 3, 0, -6 - eta2 / 2), 0);
  EXPECT_NEAR(h(11), eta2, 1e-12);
  EXPECT_GT(std::abs(eta2), 0.1);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(two[i], F[i], 1e-9) << i;
}

TEST_F(BeamWaveLoads, HorizontalMemberHalfInCalmWaterWithCurrent) {
  // Centre at the surface: s = D/2, fraction 0.5 of the drag 0.5 rho D Cd
  // U^2 across the member, and the surface-proximity pull pi/4 D rho U^2
  // Cd down at full ramp (D/2 <= s <= D).
  add(airy(0.0));
  c[1] = 1.0;
  ASSERT_EQ(run(LOAD01, 0.0, 0, 0, 0.0, kBeamHorizontal), 0);
  EXPECT_NEAR(F[1], 0.5 * 0.5 * 1025, 1e-9);
  EXPECT_NEAR(F[2], -0.785398175 * 1025, 1e-6);
  // Stokes and stream-function drivers have no proximity term.
  std::vector<double> rec = {2.0, 0.001, 8.0, 0.0, 0.0, 0.0, 200.0, 0.0, 0.0};
  rec.resize(9 + 30, 0.0);
  const std::int32_t ctx[11] = {5, kBeamLpu, 0, 0, 0, 10, 20, 100000000, 0, 0, 0};
  int size = 0, ierr = 0;
  LOAI02(rec.data(), "INIT", size, ctx, kBeamLpu, ierr);
  ASSERT_EQ(ierr, 0);
  printed();
  W.clear(), list.clear();
  add(rec);
  ASSERT_EQ(run(LOAD02, 0.0, 0, 0, -0.5, kBeamHorizontal), 0);
  EXPECT_NEAR(F[1], 0.5 * 1025, 2.0);
  EXPECT_NEAR(F[2], 0.0, 2.0);
}

TEST_F(BeamWaveLoads, CurrentCarriesTheWaves) {
  // With the surface current 0.5 along x the wave field at (x, t) is the
  // one at x - 0.5 t without it.
  add(airy(1.0));
  c[3] = 0.5;
  ASSERT_EQ(run(LOAD01, 2.0, 5.0, 0, -4), 0);
  const double moved[4] = {F[0], F[1], F[2], h(11)};
  c[3] = 0.0;
  ASSERT_EQ(run(LOAD01, 2.0, 4.0, 0, -4), 0);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(moved[i], F[i], 1e-9) << i;
  EXPECT_NEAR(moved[3], h(11), 1e-12);
}

TEST_F(BeamWaveLoads, SixKinematicsFactors) {
  // Factor switch on, all six factors 2: under the crest (where the
  // acceleration vanishes) the drag is four times as large.
  add(airy(1.0));
  ASSERT_EQ(run(LOAD01, 0.0, 0, 0, -10), 0);
  const double plain = F[0];
  h(36) = 1.0;
  for (int i = 1001; i <= 1006; ++i) h(i) = 2.0;
  ASSERT_EQ(run(LOAD01, 0.0, 0, 0, -10), 0);
  EXPECT_NEAR(F[0], 4 * plain, 1e-3);
}

TEST_F(BeamWaveLoads, NonlinearWavesOfLowHeightCarryTheLinearDrag) {
  // A 0.1, T 10, d 200 under the crest at z = -10: drag 0.5 rho D Cd u^2
  // with the linear u = omega A exp(k z), within 3 %.
  const double A = 0.1, T = 10.0, omega = 2 * kBeamPi / T, k = omega * omega / 9.81;
  const double L = 2 * kBeamPi / k, u = omega * A * std::exp(-10 * k);
  const std::int32_t ctx[11] = {5, kBeamLpu, 0, 0, 0, 10, 20, 100000000, 0, 0, 0};
  for (int type : {2, 4}) {
    std::vector<double> rec = {static_cast<double>(type), A, T, 0.0, 0.0, 0.0, 200.0, 0.0};
    rec.resize(9 + (type == 2 ? 30 : 123 * 10 + 451), 0.0);
    int size = 0, ierr = 0;
    if (type == 2) LOAI02(rec.data(), "INIT", size, ctx, kBeamLpu, ierr);
    if (type == 4) LOAI04(rec.data(), "INIT", size, ctx, kBeamLpu, ierr);
    ASSERT_EQ(ierr, 0);
    printed();
    double best = -1e9, xc = 0.0;
    for (int j = 0; j < 2000; ++j) {
      const double p[4] = {L * j / 2000.0, 0, 0, 9.81};
      int st = 0;
      const double eta = SEALEV(0.0, rec.data(), p, kBeamLpu, st);
      if (eta > best) best = eta, xc = p[0];
    }
    W.clear(), list.clear();
    add(rec);
    ASSERT_EQ(run(type == 2 ? LOAD02 : LOAD04, 0.0, xc, 0, -10), 0) << type;
    EXPECT_NEAR(F[0], 0.5 * 1025 * u * u, 0.03 * 0.5 * 1025 * u * u) << type;
  }
}

TEST_F(BeamWaveLoads, NonlinearDriversRefuseOtherRecords) {
  add(airy(1.0));
  EXPECT_EQ(run(LOAD02, 0.0, 0, 0, -10), -1);
  EXPECT_EQ(run(LOAD04, 0.0, 0, 0, -10), -1);
  EXPECT_EQ(printed(),
            "*** ERROR IN LOA02A ***\nIllegal Load Type      :      1\n*** ERROR IN LOAD02 ***\n"
            "*** ERROR IN LOA04A ***\nIllegal Load Type      :      1\n*** ERROR IN LOAD04 ***\n");
}

// A grid record of load type 9 or 12 with its elevation, velocity and
// acceleration flags; still-water level 0 and depth 200 as the waves.
std::vector<double> beam_grid_record(double type, int elev, int vel, int acc) {
  std::vector<double> g(60, 0.0);
  g[0] = type, g[6] = 200.0;
  // o = 9: word o+2 = h (header at o + h), word o+3 = b (flags at o + b).
  g[10] = 20.0, g[11] = 5.0;
  g[13] = elev, g[14] = vel, g[15] = acc;
  return g;
}

TEST_F(BeamWaveLoads, GridDriverWithoutGridKinematicsTakesTheTheory) {
  // The grid holds nothing for this case: the listed Airy wave alone, as
  // LOAD01 gives it for a member deep enough to stay clear of the surface
  // terms.
  add(beam_grid_record(9, 0, 0, 0));
  add(airy(1.0));
  const std::vector<std::int32_t> both = list;
  list = {both[1]};
  ASSERT_EQ(run(LOAD01, 1.3, 4, 2, -12), 0) << printed();
  const double expected[3] = {F[0], F[1], F[2]};
  const double eta = h(11);
  list = both;
  for (double type : {9.0, 12.0}) {
    W[0] = type;
    int ierr = 0;
    const double p[3] = {4, 2, -12};
    (type == 9.0 ? LOAD09 : Load12)(1.3, W.data(), list.data(), 2, p, kBeamStill, kBeamStill,
                                    H.data(), kBeamVertical, c, F, kBeamLpu, ierr);
    ASSERT_EQ(ierr, 0) << printed();
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(F[i], expected[i], 1e-9) << type << i;
    EXPECT_NEAR(h(11), eta, 1e-12);
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(BeamWaveLoads, GridDriversOutsideTheirGridTakeTheTheoryAndFlagIt) {
  // The grid's header (words o+20 on) is all zero: its box is the single
  // point 0, so the member point lies outside. The grid routines then flag
  // the record (header word 27) and the listed Airy wave alone loads the
  // member; a type-11 grid has no kinematics and loads nothing.
  struct Case {
    const char* what;
    std::vector<double> grid;
    const char* driver;
  };
  const Case cases[] = {
      {"type 9 elevation", beam_grid_record(9, 1, 0, 0), "LOAD09"},
      {"type 9 velocity", beam_grid_record(9, 0, 1, 0), "LOAD09"},
      {"type 12 elevation", beam_grid_record(12, 1, 0, 0), "Load12"},
      {"type 12 acceleration", beam_grid_record(12, 0, 0, 1), "Load12"},
      {"type 11 grid", beam_grid_record(11, 0, 0, 0), "Load11"},
  };
  const double p[3] = {0, 0, -10};
  W.clear();
  list.clear();
  add(airy(1.0));
  ASSERT_EQ(run(LOAD01, 0.0, 0, 0, -10), 0) << printed();
  const double airy_only[3] = {F[0], F[1], F[2]};
  for (const Case& k : cases) {
    W = k.grid;
    list = {1};
    add(airy(1.0));
    int ierr = 0;
    const std::string driver = k.driver;
    if (driver == "LOAD09") {
      LOAD09(0.0, W.data(), list.data(), 2, p, kBeamStill, kBeamStill, H.data(), kBeamVertical,
             c, F, kBeamLpu, ierr);
    } else if (driver == "Load12") {
      Load12(0.0, W.data(), list.data(), 2, p, kBeamStill, kBeamStill, H.data(), kBeamVertical,
             c, F, kBeamLpu, ierr);
    } else {
      Load11(0.0, W.data(), list.data(), 2, p, kBeamStill, kBeamStill, H.data(), kBeamVertical,
             c, F, kBeamLpu, ierr);
    }
    EXPECT_EQ(ierr, 0) << k.what << printed();
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(F[i], driver == "Load11" ? 0.0 : airy_only[i], 1e-9) << k.what << i;
    }
    if (driver != "Load11") {
      EXPECT_EQ(W[9 + 20 - 1 + 27 - 1], 1.0) << k.what;
    }
  }
}

TEST_F(BeamWaveLoads, StoredIrregularSea) {
  // Type-7 record at still-water level 0, depth 200. Element 2's range in
  // the pointer array is empty: no load, whatever the switch; with the
  // switch 0 the point is measured from the still-water level.
  std::vector<double> rec = {7.0, 0, 12.0, 0, 0, 0.0, 200.0, 0.0, 0.0, 0, 0, 0};
  rec.resize(60, 0.0);
  const std::vector<std::int32_t> pointers = {1, 4, 4};
  const double p[3] = {0, 0, 0.5};
  int ierr = 0;
  h(10) = 0.0;
  LOAD07(0.0, rec.data(), 2, 1, p, kBeamStill, kBeamStill, H.data(), kBeamVertical, c, F,
         pointers.data(), kBeamLpu, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(F[0], 0.0);
  EXPECT_EQ(h(10), 0.5);
  EXPECT_EQ(h(11), 0.0);
  EXPECT_EQ(h(9), 0.0);
  EXPECT_EQ(h(12), 12.0);
  // Element 1 has stored points, but the record's special data hold no
  // stored sea: its kinematics fail.
  h(10) = 0.0;
  LOAD07(0.0, rec.data(), 1, 2, p, kBeamStill, kBeamStill, H.data(), kBeamVertical, c, F,
         pointers.data(), kBeamLpu, ierr);
  EXPECT_EQ(ierr, -1);
  const std::string out = printed();
  EXPECT_NE(out.find("*** ERROR IN LOAD07A ***"), std::string::npos) << out;
  EXPECT_NE(out.find("*** ERROR IN LOAD07 ***"), std::string::npos) << out;
}

TEST_F(BeamWaveLoads, SpectralSea) {
  // A spectral record with no components and no second-order data.
  std::vector<double> rec(40, 0.0);
  rec[0] = 8.0, rec[2] = 10.0, rec[6] = 200.0;
  const double p[3] = {0, 0, -10};
  double vs[3] = {0, -2, 0};
  int ierr = 0;
  // Preset surface: no water motion, the member's own velocity makes the
  // drag 0.5 rho D Cd v^2 against it.
  h(39) = 1.0, h(40) = 1.0, h(41) = 0.25;
  LOAD08(0.0, rec.data(), p, vs, kBeamStill, H.data(), kBeamVertical, c, F, kBeamLpu, ierr);
  ASSERT_EQ(ierr, 0) << printed();
  EXPECT_NEAR(F[1], 0.5 * 1025 * 4, 1e-9);
  EXPECT_EQ(h(11), 0.25);
  // Otherwise the spectral elevation: a sea of no components is still
  // water, and the member's own velocity gives the same drag. With the
  // second-order switch on and no second-order tables the driver fails on
  // its own.
  h(39) = 0.0;
  LOAD08(0.0, rec.data(), p, vs, kBeamStill, H.data(), kBeamVertical, c, F, kBeamLpu, ierr);
  ASSERT_EQ(ierr, 0) << printed();
  EXPECT_NEAR(F[1], 0.5 * 1025 * 4, 1e-9);
  EXPECT_EQ(h(11), 0.0);
  h(35) = 1.0;
  LOAD08(0.0, rec.data(), p, vs, kBeamStill, H.data(), kBeamVertical, c, F, kBeamLpu, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), "*** ERROR IN LOAD08 ***\n");
}

TEST_F(BeamWaveLoads, PressureDataSetDriver) {
  // A record whose special data hold no pressure data set.
  std::vector<double> rec(60, 0.0);
  rec[0] = 7.0;
  std::vector<double> rinc(12, 0.0), rtot(12, 0.0), coords(12, 0.0), mean(4, 0.0);
  const std::vector<std::int32_t> mnpc = {1, 2, 3, 4}, mpmnpc = {1, 5};
  int ierr = 0;
  LOAD06(0.0, rec.data(), rinc.data(), rtot.data(), 1, coords.data(), mnpc.data(), mpmnpc.data(),
         nullptr, mean.data(), kBeamLpu, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), "*** ERROR IN LOAD06 ***\n");
  rec[0] = 6.0;
  LOAD06(0.0, rec.data(), rinc.data(), rtot.data(), 1, coords.data(), mnpc.data(), mpmnpc.data(),
         nullptr, mean.data(), kBeamLpu, ierr);
  EXPECT_EQ(ierr, -2);
  const std::string out = printed();
  EXPECT_NE(out.find("*** ERROR IN LOAD06A ***"), std::string::npos) << out;
  EXPECT_NE(out.find("*** ERROR IN LOAD06 ***"), std::string::npos) << out;
}

TEST_F(BeamWaveLoads, VerticalTubeBaseShearFromTheIntegrationPoints) {
  // The tube from the sea floor (z = -200) to z = 4 in 2 m elements, three
  // integration points each: point loads by LOAD01, turned into end
  // intensities, summed to the base shear. A quarter period before the
  // crest (still water level, pure inertia) the exact shear is
  // rho pi/4 D^2 Cm omega^2 A (1 - exp(-k d)) / k; in a current of 1 m/s
  // alone every submerged metre carries 0.5 rho Cd D U^2. The point at the
  // surface (z = 0) is dry, so the piecewise-linear load through the points
  // ends there with 0 and misses the triangle f(0) * 1 m / 2 of the top
  // metre; the point at the sea floor carries nothing either (a triangle
  // of the bottom metre, which matters only in the uniform current); beyond
  // that the points follow the profile to 0.2 %.
  const double omega = 2 * kBeamPi / 8, k = omega * omega / 9.81;
  const auto shear = [&](double t) {
    double total = 0.0;
    for (int e = 0; e < 102; ++e) {
      const double z1 = -200.0 + 2.0 * e;
      std::vector<double> P = {0, 0, z1, 0, 0, z1 + 2.0, 0, 0, 0};
      IntPt_Fill(3, P.data(), 3);
      std::vector<double> Fp(9, 0.0);
      for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(run(LOAD01, t, P[3 * j], P[3 * j + 1], P[3 * j + 2]), 0);
        for (int i = 0; i < 3; ++i) Fp[static_cast<std::size_t>(3 * j + i)] = F[i];
      }
      int ierr = 0;
      Int2EndVal(P.data(), 3, Fp.data(), kBeamLpu, ierr);
      EXPECT_EQ(ierr, 0);
      total += 2.0 * (Fp[0] + Fp[3]) / 2.0;
    }
    return total;
  };
  add(airy(1.0));
  const double f0 = 1025 * kBeamPi / 4 * 2 * omega * omega;
  const double exact = f0 * (1 - std::exp(-200 * k)) / k;
  EXPECT_NEAR(shear(-2.0), exact - f0 / 2, 0.002 * exact);
  W.clear(), list.clear();
  add({1001.0, 1.0, 0.0, 0.0, 0.0, 0.0, 200.0, 0.0, 0.0});
  c[0] = 1.0;
  const double drag = 0.5 * 1025 * 1 * 1 * 1;
  EXPECT_NEAR(shear(0.0), drag * 200 - drag / 2 - drag / 2, 0.002 * drag * 200);
  EXPECT_EQ(printed(), "");
}

TEST_F(BeamWaveLoads, PartlySubmergedHorizontalMemberTakesItsKinematicsLower) {
  // A horizontal member (D 1) under the crest of a low deep-water wave
  // (A 0.2) with its centre 0.25 above the surface: a quarter submerged.
  // The kinematics are taken D/2 lower (D with the surface-entry switch),
  // there exp(k zeta) of the still-water values; the inertia of the
  // vertical acceleration counts with the fraction 0.25, with or without the
  // surface-entry force, which takes the place of the vertical drag only.
  add(airy(0.2));
  const double omega = 2 * kBeamPi / 8, k = omega * omega / 9.81;
  for (int entry : {0, 1}) {
    h(32) = entry;
    ASSERT_EQ(run(LOAD01, 0.0, 0, 0, 0.45, kBeamHorizontal), 0) << printed();
    const double zeta = 0.45 - (entry == 1 ? 1.0 : 0.5);
    const double e = std::exp(k * zeta);
    EXPECT_NEAR(h(13), omega * 0.2 * e, 1e-6) << entry;
    EXPECT_NEAR(h(18), -omega * omega * 0.2 * e, 1e-6) << entry;
    const double inertia = 0.25 * 1025 * 0.785398175 * 2 * h(18);
    if (entry == 0) {
      EXPECT_NEAR(F[2], inertia, 1e-6);
    } else {
      // The surface-entry drag (coefficient 1.0 at a quarter submerged) of
      // the upward velocity, here next to 0 under the crest, on top of the
      // inertia of the wetted quarter, -48 N/m (it was dropped, leaving
      // F_z next to 0).
      ASSERT_GT(h(15), 0.0);
      EXPECT_LT(inertia, -40.0);
      EXPECT_NEAR(F[2], inertia + 0.5 * 1025 * 1.0 * h(15) * h(15), 1e-6);
    }
    EXPECT_NEAR(h(10), 0.25, 1e-6);
  }
}

}  // namespace
}  // namespace zanto
