// Mass per length that water adds to beam elements (added mass, internal
// fluid, marine growth) and the collection of pontoon node masses.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "loads/hydro/added_mass.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

constexpr int kAmLpu = kUnitTerminalOut;
constexpr int kAmWords = 40, kAmAdma = 4;
constexpr double kAmPi = 3.14159;  // the value the mass formulas take
constexpr double kAmHoriz[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

// The hydrodynamic columns of two elements, element 2 the one under test:
// hydrodynamic and buoyancy diameter D, Cm, flooding code, accuracy level.
struct AmCase {
  std::vector<double> twlhyd = std::vector<double>(2 * kAmWords, 0.0);
  std::vector<double> adma = std::vector<double>(2 * kAmAdma, -1.0);
  double* w = twlhyd.data() + kAmWords;
  double endint[6] = {0, 0, 100, 0, 0, 200};
  double total = 1000.0;
  int idist = 0, inod = 0, ierr = 0;
  // The user's own mass per length of the elements (nullptr for none).
  const double* user = nullptr;

  AmCase(double D, double cm, int code, int level) {
    w[0] = D;
    w[2] = cm;
    w[4] = D;
    w[22] = code;
    w[26] = level;
  }

  // Element 2 of type 15, 10 m long, points at the given heights.
  void run(const std::vector<double>& zs, double t = 0.0, double gravacc = -9.81,
           double dt = 0.0, double rise = 0.0, const double* trot = kAmHoriz) {
    const double hrec[8] = {0, 0, 0, 0, 0, 1025.0, 9.81, 0};
    const double X[6] = {0, 0, -rise / 2, 10, 0, rise / 2};
    int nnp = 0;
    AddMass00(2, 15, t, gravacc, hrec, twlhyd.data(), kAmWords, X, nullptr, nullptr, adma.data(),
              kAmAdma, user, nnp, nullptr, nullptr, endint, nullptr, total, nullptr, idist, inod, 0,
              zs.data(), static_cast<int>(zs.size()), nullptr, 0, trot, dt, kAmLpu, ierr);
  }
  double adma2(int k) const { return adma[kAmAdma + k - 1]; }
};

class AddedMass : public TerminalTest {};

TEST_F(AddedMass, AddedMassOfTheInertiaCoefficient) {
  // (Cm - 1) rho pi D^2 / 4: Cm 2, D 1, rho 1025 gives 805.03 kg/m.
  const double a1 = kAmPi / 4 * 1025;
  ASSERT_NEAR(a1, 805.03, 0.005);
  struct Case {
    double D, cm, expected;
  };
  for (const Case& c : {Case{1.0, 2.0, a1}, Case{1.0, 1.0, 0.0}, Case{1.0, 0.5, 0.0},
                        Case{2.0, 3.0, 8 * a1}}) {
    AmCase e(c.D, c.cm, 2, 0);
    e.run({-5, -5, -5});
    ASSERT_EQ(e.ierr, 0);
    EXPECT_NEAR(e.adma2(1), 0.0, 1e-12) << c.cm;
    EXPECT_NEAR(e.adma2(2), c.expected, 1e-9) << c.cm;
    EXPECT_NEAR(e.adma2(3), c.expected, 1e-9) << c.cm;
    // Level 0 adds no line load and leaves element 1 alone.
    EXPECT_EQ(e.total, 1000.0);
    EXPECT_EQ(e.idist, 0);
    EXPECT_EQ(e.adma[0], -1.0);
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(AddedMass, UsersMassKeptBesideTheWaters) {
  // The user's mass per length (10, 20, 30 for element 2) stays in the row
  // the water's mass is written to, evaluation after evaluation, whatever
  // the water's part does: a member going from under water to half out at
  // level 1, and the old formulation with its switch.
  const double a1 = kAmPi / 4 * 1025;
  const double user[2 * kAmAdma] = {7, 7, 7, 7, 10, 20, 30, 7};
  struct Case {
    int code, level, old_switch;
    std::vector<double> zs;
    double axial, transverse;
  };
  for (const Case& c : {Case{2, 1, 0, {-5, -5}, 0.0, a1}, Case{2, 1, 0, {-1, 1}, 0.0, 0.5 * a1},
                        Case{2, 0, 0, {-5, -5}, 0.0, a1}, Case{0, 0, 1, {-1, -1, -1, 1}, 0.0, 0.75 * a1}}) {
    AmCase e(1.0, 2.0, c.code, c.level);
    e.w[29] = c.old_switch;
    e.user = user;
    for (int pass = 0; pass < 3; ++pass) {
      e.run(c.zs);
      ASSERT_EQ(e.ierr, 0);
      EXPECT_NEAR(e.adma2(1), 10 + c.axial, 1e-9) << c.code << " " << c.level << " " << pass;
      EXPECT_NEAR(e.adma2(2), 20 + c.transverse, 1e-9) << c.code << " " << c.level << " " << pass;
      EXPECT_NEAR(e.adma2(3), 30 + c.transverse, 1e-9) << c.code << " " << c.level << " " << pass;
    }
    EXPECT_EQ(e.adma[0], -1.0);
  }
}

TEST_F(AddedMass, OldFormulationOnlyWithItsSwitch) {
  // Flooding codes 0 and 1 at level 0 write nothing unless word 30 is 1;
  // then the share of wet points times the added mass.
  for (int code : {0, 1}) {
    AmCase e(1.0, 2.0, code, 0);
    e.run({-1, -1, 1, 1});
    EXPECT_EQ(e.ierr, 0);
    EXPECT_EQ(e.adma2(2), -1.0) << code;
    e.w[29] = 1;
    e.run({-1, -1, -1, 1});
    EXPECT_NEAR(e.adma2(1), 0.0, 1e-12);
    EXPECT_NEAR(e.adma2(2), 0.75 * kAmPi / 4 * 1025, 1e-9) << code;
  }
}

TEST_F(AddedMass, InternalFluidAndFillRatio) {
  // Internal diameter 0.8, density 900: A_i rho_i = 0.16 pi 900.
  const double full = kAmPi / 4 * 0.64 * 900;
  struct Case {
    int code, mode;
    double dt, stored, f;
  };
  // The member rises from 1 m below the surface to 1 m above it. Code 1
  // (at level 1: at level 0 it is the old formulation) holds water up to
  // the surface outside: its lower half; code 2 by the flooding mode: the
  // submerged fraction (a half) for mode 2 with dt 0, the stored ratio for
  // mode 4 with dt 0 and mode 3, nothing for mode 0.
  for (const Case& c : {Case{1, 0, 0.0, 0.3, 0.5}, Case{2, 2, 0.0, 0.3, 0.5},
                        Case{2, 4, 0.0, 0.3, 0.3}, Case{2, 3, 0.0, 0.3, 0.3},
                        Case{2, 0, 0.0, 0.3, 0.0}, Case{2, 2, 1.0, 0.3, 0.5 * 0.5 + 0.5 * 0.3}}) {
    AmCase e(1.0, 1.0, c.code, c.code == 1 ? 1 : 0);
    e.w[5] = 0.8;
    e.w[15] = 900;
    e.w[16] = c.mode;
    e.w[17] = 4.0;  // fill time constant: b = 2 dt / 4
    e.w[24] = c.stored;
    e.run({-1, 1}, 0.0, -9.81, c.dt);
    ASSERT_EQ(e.ierr, 0);
    EXPECT_NEAR(e.adma2(1), full * c.f, 1e-9) << c.code << " " << c.mode;
    EXPECT_NEAR(e.adma2(2), full * c.f, 1e-9);
    // Code 2 leaves the evaluated ratio for the next evaluation.
    EXPECT_NEAR(e.w[24], c.code == 2 ? c.f : c.stored, 1e-12);
  }
}

TEST_F(AddedMass, MarineGrowth) {
  // Growth 0.1 thick, density 1300 on D 1: pi/4 (1.2^2 - 1) 1300.
  AmCase e(1.0, 1.0, 2, 0);
  e.w[18] = 0.1;
  e.w[19] = 1300;
  e.run({-5});
  EXPECT_NEAR(e.adma2(1), kAmPi / 4 * 0.44 * 1300, 1e-9);
  // No buoyancy diameter: no growth mass.
  AmCase none(1.0, 1.0, 2, 0);
  none.w[4] = 0.0;
  none.w[18] = 0.1;
  none.w[19] = 1300;
  none.run({-5});
  EXPECT_EQ(none.adma2(1), 0.0);
  EXPECT_EQ(printed(), "");
  // A negative growth area is reported and counts as none.
  AmCase neg(1.0, 1.0, 2, 0);
  neg.w[18] = -0.1;
  neg.w[19] = 1300;
  neg.run({-5});
  EXPECT_EQ(neg.ierr, 0);
  EXPECT_EQ(neg.adma2(1), 0.0);
  EXPECT_NE(printed().find("neg areaMGR: "), std::string::npos);
}

TEST_F(AddedMass, LevelOneHalfOutOfTheWater) {
  // Axis at the surface: half the added mass and half the internal fluid
  // (code 1, 0.8 / 900: the bore holds water up to the surface); the growth
  // mass stays whole. The line load adds the growth buoyancy of the wet
  // half and the weights of fluid and growth.
  const double ma = kAmPi / 4 * 1025, mf = kAmPi / 4 * 0.64 * 900;
  const double amg = kAmPi / 4 * 0.44, mmg = amg * 1300;
  AmCase e(1.0, 2.0, 1, 1);
  e.w[5] = 0.8;
  e.w[15] = 900;
  e.w[18] = 0.1;
  e.w[19] = 1300;
  e.run({0.0, 0.0, 0.0});
  ASSERT_EQ(e.ierr, 0);
  EXPECT_NEAR(e.adma2(1), mf / 2 + mmg, 1e-9);
  EXPECT_NEAR(e.adma2(2), ma / 2 + mf / 2 + mmg, 1e-9);
  const double q = 1025 * 9.81 * amg * 0.5 - 9.81 * (mmg + mf / 2);
  EXPECT_NEAR(e.endint[2], 100 + q, 1e-9);
  EXPECT_NEAR(e.endint[5], 200 + q, 1e-9);
  EXPECT_NEAR(e.total, 1000 + 10 * q, 1e-8);
  EXPECT_EQ(e.idist, 1);
  // With a pressure buoyancy method the growth weight is not added again.
  AmCase p(1.0, 2.0, 1, 1);
  p.w[5] = 0.8;
  p.w[15] = 900;
  p.w[18] = 0.1;
  p.w[19] = 1300;
  p.w[14] = 4;
  p.run({0.0, 0.0, 0.0});
  EXPECT_NEAR(p.endint[2], 100 + 1025 * 9.81 * amg * 0.5 - 9.81 * mf / 2, 1e-9);
}

TEST_F(AddedMass, SubmergedLengthOfAMemberThroughTheSurface) {
  // A vertical leg (D 1 m, bore 0.8 m of water, Cm 2) from 3 m below the
  // surface to 1 m above it: three quarters of its length take the added
  // mass and hold water, whether its load points are its two ends, five
  // points, or its mid-point alone (spread over the leg's own rise).
  const double ma = kAmPi / 4 * 1025, mf = kAmPi / 4 * 0.64 * 1025;
  const double vertical[9] = {0, 0, 1, 0, 1, 0, -1, 0, 0};  // local x up
  struct Case {
    const char* name;
    std::vector<double> z;
  };
  for (const Case& c : {Case{"two ends", {-3, 1}}, Case{"five points", {-3, -2, -1, 0, 1}},
                        Case{"mid-point", {-1}}}) {
    SCOPED_TRACE(c.name);
    AmCase e(1.0, 2.0, 1, 1);
    e.w[5] = 0.8;
    e.w[15] = 1025;
    e.run(c.z, 0.0, -9.81, 0.0, 4.0, vertical);
    ASSERT_EQ(e.ierr, 0);
    EXPECT_NEAR(e.adma2(1), 0.75 * mf, 1e-9);
    EXPECT_NEAR(e.adma2(2), 0.75 * (ma + mf), 1e-9);
  }
}

TEST_F(AddedMass, MissingGravityWarning) {
  struct Case {
    double t, gravacc;
    bool warned;
  };
  for (const Case& c : {Case{2.0, 0.0, true}, Case{0.5, 0.0, false}, Case{2.0, -9.81, false},
                        Case{2.0, 1.0, true}}) {
    AmCase e(1.0, 2.0, 2, 1);
    e.run({-5}, c.t, c.gravacc);
    EXPECT_EQ(e.ierr, 0);
    const std::string out = printed();
    EXPECT_EQ(out.find(" *** Warning *** Missing Gravity :") == 0, c.warned) << c.t << out;
  }
}

TEST_F(AddedMass, UnknownCodesFail) {
  struct Case {
    int code, level, mode;
  };
  for (const Case& c : {Case{3, 0, 0}, Case{2, 2, 0}, Case{0, 2, 0}, Case{2, 0, 7}}) {
    AmCase e(1.0, 2.0, c.code, c.level);
    e.w[16] = c.mode;
    e.run({-5});
    EXPECT_EQ(e.ierr, -1);
    EXPECT_EQ(e.adma2(1), -1.0);
    EXPECT_EQ(e.adma2(2), -1.0);
    EXPECT_EQ(printed(), "*** ERROR IN AddMass00 ***\n") << c.code << " " << c.level;
  }
}

TEST_F(AddedMass, PontoonNodeMassesCollected) {
  // Two four-node pontoons sharing nodes 7 and 8: the shared nodes get both
  // masses, each node is listed once.
  const std::int32_t mnpc[8] = {5, 6, 7, 8, 7, 8, 9, 10};
  const std::int32_t mpmnpc[3] = {1, 5, 9};
  std::vector<double> am(24);
  for (int k = 0; k < 24; ++k) am[k] = k % 6 < 3 ? 10.0 * (k / 6 + 1) : 0.0;
  std::vector<double> thydma(6 * 8, 0.0);
  std::int32_t mhydma[8] = {};
  int nnp = 0;
  double endint[6] = {}, total = 0;
  int idist = 0, inod = 0, ierr = 0;
  for (int iel : {1, 2}) {
    AddMass00(iel, 104, 0.0, -9.81, nullptr, nullptr, 0, nullptr, thydma.data(), mhydma, nullptr,
              0, nullptr, nnp, mnpc, mpmnpc, endint, nullptr, total, am.data(), idist, inod, 4, nullptr, 0,
              nullptr, 0, nullptr, 0.0, kAmLpu, ierr);
  }
  ASSERT_EQ(nnp, 6);
  const std::int32_t nodes[6] = {5, 6, 7, 8, 9, 10};
  const double mass[6] = {10, 20, 30 + 10, 40 + 20, 30, 40};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(mhydma[i], nodes[i]);
    EXPECT_EQ(thydma[6 * i], mass[i]) << nodes[i];
    EXPECT_EQ(thydma[6 * i + 3], 0.0);
  }
  // A count of 0 collects nothing.
  AddMass00(1, 101, 0.0, -9.81, nullptr, nullptr, 0, nullptr, thydma.data(), mhydma, nullptr, 0,
            nullptr, nnp, mnpc, mpmnpc, endint, nullptr, total, am.data(), idist, inod, 0, nullptr, 0,
            nullptr, 0, nullptr, 0.0, kAmLpu, ierr);
  EXPECT_EQ(nnp, 6);
  EXPECT_EQ(ierr, 0);
}

}  // namespace
}  // namespace zanto
