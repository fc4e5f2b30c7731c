// Ship impact on a beam: the impact load of each load case sized from the
// tube's denting resistance and collapse load, the plain-number rounding,
// the impacted node's equation and the energy booked after each step.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "base/process_records.h"
#include "base/views.h"
#include "data/named_parameters.h"
#include "loads/accidental/ship_impact.h"
#include "platform/units.h"
#include "support/print_file.h"

namespace zanto {
namespace {

TEST(ImpNiceRound, RoundsToOneOrTwoLeadingDigits) {
  struct Case {
    double x, expected;
  };
  const Case cases[] = {
      {37.2, 35.0},         {3.76, 3.75}, {0.42, 0.4},   {990.0, 1000.0}, {150.0, 150.0},
      {168773.0, 150000.0}, {12.9, 10.0}, {0.081, 0.08}, {5.36, 5.35},    {2.0, 2.0}};
  for (const Case& c : cases) EXPECT_NEAR(Imp_NiceRound(c.x), c.expected, 1e-9 * c.expected) << c.x;
}

// One tube element from node 1 at the origin to node 2 at (L, 0, 0) with
// element axes equal to the global ones; four load cases behind the leading record.
class ImpactLoads : public ::testing::Test {
 protected:
  static constexpr int kCases = 4, kNnp = 2;
  static constexpr double kD = 1.0, kT = 0.025, kFy = 355e6, kL = 20.0;

  void SetUp() override {
    saved_ = maxcom();
    maxcom().MXMAPR = 83;
    maxcom().MXGEPR = 20;
    maxcom().MXELRE = 24;
    tmapa.assign(83, 0.0);
    tmapa[2] = kFy;
    tgepa.assign(20, 0.0);
    // Plastic modulus of the tube: (D^3 - (D - 2t)^3) / 6.
    z = (kD * kD * kD - std::pow(kD - 2 * kT, 3)) / 6.0;
    tgepa[4] = z;
    tgepa[9] = kD;
    tgepa[10] = kT;
    relpa.assign(24, 0.0);
    relpa[0] = kL - 1.0;
    relpa[13] = kL;
    mimpct.assign(3 * (kCases + 1), 0);
    timpct.assign(7 * (kCases + 1), 0.0);
    cloadi.assign(6 * kNnp * (kCases + 1), 0.0);
  }
  void TearDown() override { maxcom() = saved_; }

  void impact(int k, int ipos, double indentation, double dx, double dy, double dz) {
    mimpct[3 * k] = 1;
    mimpct[3 * k + 1] = ipos;
    double* t = &timpct[7 * k];
    t[1] = indentation;
    t[4] = dx;
    t[5] = dy;
    t[6] = dz;
  }
  double* load(int k, int node) { return &cloadi[6 * (kNnp * k + node - 1)]; }
  double* value(int k) { return &timpct[7 * k]; }
  int run(int lpu) {
    int ierr = 0;
    IMPLOA(melmat, meltyp, melloc, melgeo, melex, mnpc, mpmnpc, kNnp, melecc, trot, ecc,
           tmapa.data(), tgepa.data(), relpa.data(), mimpct.data(), kCases + 1, timpct.data(),
           cloadi.data(), lpu, ierr);
    return ierr;
  }

  CapacityLimits saved_;
  double z = 0.0;
  const std::int32_t melmat[1] = {1}, meltyp[1] = {10}, melloc[1] = {0}, melgeo[1] = {1};
  const std::int32_t melex[1] = {4711}, mnpc[2] = {1, 2}, mpmnpc[2] = {1, 3}, melecc[1] = {0};
  const double trot[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  const double ecc[1] = {0.0};
  std::vector<double> tmapa, tgepa, relpa, timpct, cloadi;
  std::vector<std::int32_t> mimpct;
};

TEST_F(ImpactLoads, LoadIsTheSmallerOfDentingAndCollapseResistanceRounded) {
  // Rl = fy t^2/4 sqrt((D + t)/t) = 355 173 N; Pb = 8 fy Z / (2 L) with the
  // larger length 20: 1 687 729 N; P = 0.1 Pb = 168 773 N, rounded to
  // 150 000 N for a direction straight across the element.
  const double rl = kFy * kT * kT / 4.0 * std::sqrt((kD + kT) / kT);
  const double pb = 8.0 * kFy * z / (2.0 * kL);
  EXPECT_NEAR(rl, 355173.0, 1.0);
  EXPECT_NEAR(pb, 1687729.0, 1.0);
  EXPECT_NEAR(sp(0.1) * pb, 168773.0, 1.0);

  impact(1, 2, 0.3, 0.0, 2.0, 0.0);  // across, along +y, at node 2
  impact(3, 1, 0.2, 1.0, 1.0, 0.0);  // 45 degrees to the axis, at node 1
  ASSERT_EQ(run(6), 0);

  EXPECT_DOUBLE_EQ(load(1, 2)[1], 150000.0);
  EXPECT_DOUBLE_EQ(load(1, 2)[0], 0.0);
  EXPECT_DOUBLE_EQ(load(1, 1)[1], 0.0);
  EXPECT_DOUBLE_EQ(value(1)[0], 150000.0);
  EXPECT_DOUBLE_EQ(value(1)[1], 0.3 / kD);
  EXPECT_DOUBLE_EQ(value(1)[5], 1.0);  // the direction normalised in place

  // Oblique: the load a is rounded from P / r with r = 1/sqrt(2):
  // P sqrt(2) = 238 680 -> 250 000, applied along d; value 1 is a r.
  const double r = 1.0 / std::sqrt(2.0);
  EXPECT_NEAR(load(3, 1)[0], 250000.0 * r, 1e-6);
  EXPECT_NEAR(load(3, 1)[1], 250000.0 * r, 1e-6);
  EXPECT_NEAR(value(3)[0], 250000.0 * r, 1e-6);
  EXPECT_NEAR(value(3)[4], r, 1e-15);

  // Load cases 2 (no impact) and 4 and the leading record are untouched.
  for (int k : {0, 2, 4})
    for (int n = 1; n <= kNnp; ++n)
      for (int j = 0; j < 6; ++j) EXPECT_EQ(load(k, n)[j], 0.0) << k;
  for (int j = 0; j < 7; ++j) EXPECT_EQ(value(2)[j], 0.0);
  for (int j = 0; j < 7; ++j) EXPECT_EQ(value(0)[j], 0.0);
}

TEST_F(ImpactLoads, AngleInTheElementPlaneForEachAxisDirection) {
  const double pi = sp(3.14159265358979);
  struct Case {
    double dy, dz, angle;
  };
  // angle = asin(y/r) + pi for z >= 0, -asin(y/r) for z < 0, plus 2 pi
  // when negative.
  const Case cases[] = {{1.0, 0.0, pi + M_PI / 2},
                        {-1.0, 0.0, pi - M_PI / 2},
                        {0.0, 1.0, pi},
                        {0.0, -1.0, 0.0},
                        {-0.5, -0.5, M_PI / 4}};
  for (const Case& c : cases) {
    SetUp();
    impact(1, 1, 0.0, 0.0, c.dy, c.dz);
    ASSERT_EQ(run(6), 0);
    EXPECT_NEAR(value(1)[2], c.angle, 1e-12) << c.dy << " " << c.dz;
  }
}

TEST_F(ImpactLoads, IllegalEndStopsBeforeTheLaterLoadCases) {
  TemporaryPrintFile print("imploa_ipos");
  impact(1, 3, 0.3, 0.0, 1.0, 0.0);
  impact(2, 1, 0.3, 0.0, 1.0, 0.0);
  EXPECT_EQ(run(kUnitPrint), -115);
  const std::string text = print.text();
  EXPECT_NE(text.find(" Impact specified at illegal position : IPOS = "), std::string::npos)
      << text;
  EXPECT_NE(text.find("IMPLOA"), std::string::npos);
  EXPECT_EQ(value(2)[0], 0.0);
  EXPECT_EQ(value(2)[1], 0.3);
  EXPECT_EQ(load(2, 1)[1], 0.0);
}

TEST_F(ImpactLoads, DirectionAlongTheAxisIsRefusedNamingTheElement) {
  for (double dx : {1.0, -3.0, 0.0}) {
    SetUp();
    TemporaryPrintFile print("imploa_axis");
    impact(1, 2, 0.3, dx, 0.0, 0.0);
    EXPECT_EQ(run(kUnitPrint), -1) << dx;
    const std::string text = print.text();
    EXPECT_NE(text.find("*** ERROR IN IMPLOA ***"), std::string::npos) << text;
    EXPECT_NE(text.find("4711"), std::string::npos) << text;
    for (double v : cloadi) EXPECT_EQ(v, 0.0);
  }
}

TEST(ImpactEquation, NodeAtTheImpactedEndAndItsFirstEquation) {
  std::int32_t mnpc[4] = {3, 1, 1, 2}, mpmnpc[3] = {1, 3, 5};
  std::int32_t meqn[18] = {};
  for (int n = 0; n < 3; ++n) meqn[6 * n] = 100 + n;
  struct Case {
    int element, ipos, node, ieq;
  };
  const Case cases[] = {{1, 1, 3, 102}, {1, 2, 1, 100}, {2, 2, 2, 101}};
  for (const Case& c : cases) {
    std::int32_t rec[3] = {c.element, c.ipos, 0};
    int ieq = 0, node = 0, ierr = 0;
    IMPIEQ(rec, mnpc, mpmnpc, meqn, ieq, node, 6, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(node, c.node);
    EXPECT_EQ(ieq, c.ieq);
  }
}

TEST(ImpactEquation, NoImpactedElementPrintsTheFiveLines) {
  std::int32_t mnpc[2] = {1, 2}, mpmnpc[2] = {1, 3}, meqn[12] = {};
  for (const std::int32_t rec_ipos : {1, 3}) {
    std::int32_t rec[3] = {rec_ipos == 1 ? 0 : 1, rec_ipos, 0};
    TemporaryPrintFile print("impieq");
    int ieq = -5, node = -5, ierr = -2;
    IMPIEQ(rec, mnpc, mpmnpc, meqn, ieq, node, kUnitPrint, ierr);
    EXPECT_EQ(ierr, -3);
    EXPECT_EQ(node, -5);
    EXPECT_EQ(print.text(),
              "*** ERROR IN IMPIEQ ***\n\n Is the Ship Impact Loadcase \n"
              "   terminated before all     \n  ship energy is absorbed?   \n");
  }
}

// The energy booking on a fresh parameter store: the six names are added
// in the order they are put, after the two the store opens with.
class ImpactEnergy : public ::testing::Test {
 protected:
  void SetUp() override {
    mstru.assign(310, 0);
    int ierr = 0;
    STROPN(mstru.data(), 310, 1, 1, 6, ierr);
    ASSERT_EQ(ierr, 0);
    timpfo.assign(20, 0.0);
  }
  double get(const char* name) {
    int e = 0;
    return GTTSTR(mstru.data(), name, 6, e);
  }
  void put(const char* name, double v) {
    int e = 0;
    PTTSTR(mstru.data(), name, v, 6, e);
  }
  // One step: the node's force and displacement now (node 2 of two).
  int step(int impcsw, const double f[3], const double x[3], double& energy) {
    double reac[12] = {}, u[12] = {};
    for (int j = 0; j < 3; ++j) {
      reac[6 + j] = f[j];
      u[6 + j] = x[j];
    }
    reac[9] = 99.0;  // moments and rotations take no part
    u[9] = 99.0;
    int ierr = 0;
    ImpEng_Sto(2, reac, u, impcsw, timpfo.data(), energy, 7.0, 8.0, mstru.data(), 6, ierr);
    return ierr;
  }
  std::vector<std::int32_t> mstru;
  std::vector<double> timpfo;
};

TEST_F(ImpactEnergy, WorkIsTheTrapezoidSumOverTheForcePath) {
  // Path: (F, u) = (0, 0) -> (10, 0, 0 | 0.1, 0, 0) -> (30, 5, 0 | 0.3, 0.2,
  // 0). W = 0.5 (0 + 10) 0.1 + 0.5 (10 + 30) 0.2 + 0.5 (0 + 5) 0.2 = 5.
  timpfo[1] = 0.04;  // dent displacement
  timpfo[2] = 0.06;  // ship displacement
  timpfo[3] = 3.0;   // dent energy
  timpfo[4] = 2.0;   // ship energy
  const double f1[3] = {10, 0, 0}, u1[3] = {0.1, 0, 0};
  const double f2[3] = {30, 5, 0}, u2[3] = {0.3, 0.2, 0};
  double energy = 0.0;
  ASSERT_EQ(step(1, f1, u1, energy), 0);
  EXPECT_NEAR(timpfo[16], 0.5, 1e-12);
  ASSERT_EQ(step(1, f2, u2, energy), 0);
  EXPECT_NEAR(timpfo[16], 5.0, 1e-12);
  EXPECT_NEAR(energy, 10.0, 1e-12);
  EXPECT_EQ(timpfo[10], 30.0);
  EXPECT_EQ(timpfo[14], 0.2);
  // The store keeps single-precision values.
  EXPECT_NEAR(get("EngDnt"), 3.0, 1e-6);
  EXPECT_NEAR(get("EngShp"), 2.0, 1e-6);
  EXPECT_NEAR(get("RelEnDnt"), 0.3, 1e-6);
  EXPECT_NEAR(get("RelEnShp"), 0.2, 1e-6);
  EXPECT_NEAR(get("DispDent"), 0.04, 1e-6);
  EXPECT_NEAR(get("DispShip"), 0.06, 1e-6);
  // The six names in order: identifiers 3 to 8.
  const float expected[6] = {3.0f, 2.0f, 0.3f, 0.2f, 0.04f, 0.06f};
  for (int k = 0; k < 6; ++k) {
    float v = 0.0f;
    std::memcpy(&v, &mstru[2 + k], sizeof v);
    EXPECT_NEAR(v, expected[k], 1e-6) << k;
  }
}

TEST_F(ImpactEnergy, RatiosWithoutEnergyOrNearOne) {
  const double zero[3] = {0, 0, 0};
  double energy = 0.0;
  // Nothing absorbed yet: both ratios 0.
  put("RelEnDnt", 0.7);
  ASSERT_EQ(step(1, zero, zero, energy), 0);
  EXPECT_EQ(get("RelEnDnt"), 0.0);
  EXPECT_EQ(get("RelEnShp"), 0.0);
  // All of it in the dent: ratio 1 > 0.99 keeps the booked one.
  put("RelEnDnt", 0.25);
  timpfo[3] = 100.0;
  ASSERT_EQ(step(1, zero, zero, energy), 0);
  EXPECT_NEAR(get("RelEnDnt"), 0.25, 1e-7);
  EXPECT_EQ(get("RelEnShp"), 0.0);
  EXPECT_NEAR(get("EngDnt"), 100.0, 1e-5);
}

TEST_F(ImpactEnergy, EndingCombinationUsesTheGivenTotal) {
  timpfo[1] = 0.5;
  timpfo[3] = 4.0;
  timpfo[4] = 6.0;
  timpfo[16] = 123.0;
  const double f[3] = {50, 0, 0}, x[3] = {1, 0, 0};
  double energy = 20.0;
  ASSERT_EQ(step(-2, f, x, energy), 0);
  EXPECT_EQ(energy, 20.0);
  EXPECT_EQ(timpfo[16], 123.0);  // no work booked
  EXPECT_EQ(timpfo[10], 0.0);
  EXPECT_NEAR(get("RelEnDnt"), 0.2, 1e-7);
  EXPECT_NEAR(get("RelEnShp"), 0.3, 1e-7);
  EXPECT_NEAR(get("DispDent"), 0.5, 1e-7);
}

TEST_F(ImpactEnergy, SwitchOffOrAfterClearsAndOtherStatesWriteNothing) {
  struct Case {
    int impcsw;
    bool cleared;
  };
  const Case cases[] = {{0, true}, {3, true}, {2, false}};
  const char* names[6] = {"EngDnt", "EngShp", "RelEnDnt", "RelEnShp", "DispDent", "DispShip"};
  const double f[3] = {50, 0, 0}, x[3] = {1, 0, 0};
  for (const Case& c : cases) {
    for (const char* n : names) put(n, 0.5);
    timpfo[3] = 4.0;
    double energy = 9.0;
    ASSERT_EQ(step(c.impcsw, f, x, energy), 0);
    EXPECT_EQ(energy, 9.0);
    for (const char* n : names) EXPECT_EQ(get(n), c.cleared ? 0.0 : 0.5) << c.impcsw << n;
  }
}

}  // namespace
}  // namespace zanto
