// Contact between two tubular members: the crossing angle and the element
// pair of the impact record, the share of a contact force between a
// member's end nodes, the contact stiffness from the section, the section
// size by kind, and the failures and empty cases of the search.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "loads/accidental/ship_impact_contact.h"
#include "loads/accidental/tube_surface_contact.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using TubeVec = std::array<double, 3>;
constexpr int kTubeRecLen = 12;
constexpr int kTubeGeoLen = 10;

// Master pipe element 1 from (0,0,0) to (2,0,0); slave pipe element 2 from
// s1 to s2. Both pipes have diameter 0.2 (radius 0.1) and wall 0.01.
class TubeContact : public TerminalTest {
 protected:
  void place_slave(const TubeVec& s1, const TubeVec& s2) {
    tcoord = {0, 0, 0, 2, 0, 0, s1[0], s1[1], s1[2], s2[0], s2[1], s2[2]};
  }
  // The slave crossing the master above (1, 0, 0) at height h, in direction
  // (cos a, sin a, 0), with the crossing point at fraction f of its length 2.
  void cross(double degrees, double h, double f = 0.5) {
    const double a = degrees * std::acos(-1.0) / 180.0;
    const TubeVec d = {std::cos(a), std::sin(a), 0.0};
    const TubeVec p = {1.0, 0.0, h};
    place_slave({p[0] - 2 * f * d[0], p[1] - 2 * f * d[1], p[2]},
                {p[0] + 2 * (1 - f) * d[0], p[1] + 2 * (1 - f) * d[1], p[2]});
  }
  int run(double k = 1.0e6, double slave_sections = 0.0, double master_sections = 0.0) {
    key = {14, 0, 10, 0, 0, 0, 0, 0, 0, 0, k, 0.0, master_sections, slave_sections};
    rows.assign(6 * 4, 0.0);
    hitnodes.assign(16, 0);
    impacted.assign(kSiMaxImpacted, 0);
    msirec.assign(50, 0);
    tsirec.assign(50 * kTubeRecLen, 0.0);
    nsirec = nhit = nimp = 0;
    gap = 0.0;
    int ierr = 0;
    SI_Main11(1, 1, 1, master, slave, key.data(), mnpc, mpmnpc, trot.data(), tcoord.data(),
              tsugeo.data(), melgeo, msutyp, meltyp.data(), melecc, ecc, rows.data(), nhit,
              hitnodes.data(), kSiMaxHitNodes, 50, nsirec, msirec.data(), tsirec.data(), 1.0,
              0.5, gap, nimp, impacted.data(), kTubeRecLen, kSiMaxImpacted, 4, kTubeGeoLen,
              kUnitTerminalOut, ierr);
    return ierr;
  }
  // The force on structure node n.
  TubeVec force(int n) const {
    for (int i = 0; i < nhit; ++i)
      if (hitnodes[static_cast<std::size_t>(i)] == n)
        return {rows[6 * i], rows[6 * i + 1], rows[6 * i + 2]};
    return {0, 0, 0};
  }
  const double* record_of(int e) const {
    for (int k = 0; k < nsirec; ++k)
      if (std::abs(msirec[static_cast<std::size_t>(k)]) == e) return tsirec.data() + k * kTubeRecLen;
    return nullptr;
  }

  const std::int32_t master[1] = {1}, slave[1] = {2};
  const std::int32_t mnpc[4] = {1, 2, 3, 4}, mpmnpc[3] = {1, 3, 5};
  const std::int32_t melgeo[2] = {1, 1}, msutyp[1] = {1}, melecc[2] = {0, 0};
  const double ecc[9] = {};
  std::vector<std::int32_t> meltyp = {15, 15};
  std::vector<double> tsugeo = {0, 0.2, 0.01, 0, 0, 0, 0, 0, 0, 0};
  std::vector<double> trot = {1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 0, 0, 0, 1, 0, 0, 0, 1};
  std::vector<double> tcoord, key, rows, tsirec;
  std::vector<std::int32_t> hitnodes, impacted, msirec;
  int nhit = 0, nimp = 0, nsirec = 0;
  double gap = 0.0;
};

TEST_F(TubeContact, CrossingAngleOfThePairIsBetweenZeroAnd90) {
  // Axes 0.15 apart, radii 0.1 each: the tubes overlap by 0.05. The line
  // directions differ by the given angle; a crossing at 120 degrees is a
  // crossing at 60. The run goes through the step's dispatch (type 1).
  struct Case {
    double degrees, recorded;
  };
  const Case cases[] = {{120.0, 60.0}, {90.0, 90.0}, {45.0, 45.0}};
  for (const Case& c : cases) {
    cross(c.degrees, 0.15);
    const std::int32_t msi[8] = {1, 1, 1, 1, 0, 2, 2, 15};
    const std::int32_t melnp[1] = {0};
    std::vector<double> k = {14, 0, 10, 0, 0, 0, 0, 0, 0, 0, 1.0e6, 0.0, 0.0, 0.0};
    std::vector<double> hitfor(12 * 4, 0.0);
    std::vector<std::int32_t> mhitfo(8, 0), msirec(10, 0);
    std::vector<double> tsirec(10 * kTubeRecLen, 0.0);
    int nhitfo = 0, nsirec = 0, ierr = 0;
    double step_gap = 0.0;
    SI_Impact(msi, 1, master, slave, k.data(), 1, melnp, 2, 4, mnpc, mpmnpc, tcoord.data(),
              tsugeo.data(), melgeo, msutyp, meltyp.data(), trot.data(), melecc, ecc,
              hitfor.data(), nhitfo, mhitfo.data(), 4, 10, nsirec, msirec.data(), tsirec.data(),
              1.0, 0.5, step_gap, kTubeRecLen, kTubeGeoLen, kUnitTerminalOut, ierr);
    ASSERT_EQ(ierr, 0) << c.degrees << printed();
    ASSERT_EQ(nsirec, 2) << c.degrees;  // the master and the slave
    EXPECT_LT(step_gap, 0.0) << c.degrees;
    EXPECT_GT(step_gap, -0.1) << c.degrees;
    for (int r = 0; r < 2; ++r) {
      const double* rec = tsirec.data() + r * kTubeRecLen;
      EXPECT_NEAR(rec[5], c.recorded, 1e-5) << c.degrees;
      EXPECT_EQ(rec[6], 1.0) << c.degrees;
      EXPECT_EQ(rec[7], 2.0) << c.degrees;
    }
    EXPECT_GT(nhitfo, 0) << c.degrees;
  }
}

TEST_F(TubeContact, AModelWithoutEccentricitiesNeedsNoEccentricityRows) {
  // A model without eccentricities books no "ECC" rows, so the step's
  // dispatch is given none; every element's entry is 0 and no row is read.
  // The contact runs as with rows present: the crossing at 90 degrees
  // overlaps by 0.05 and is recorded for both members.
  cross(90.0, 0.15);
  const std::int32_t msi[8] = {1, 1, 1, 1, 0, 2, 2, 15};
  const std::int32_t melnp[1] = {0};
  for (const double* rows_given : {ecc, static_cast<const double*>(nullptr)}) {
    std::vector<double> k = {14, 0, 10, 0, 0, 0, 0, 0, 0, 0, 1.0e6, 0.0, 0.0, 0.0};
    std::vector<double> hitfor(12 * 4, 0.0);
    std::vector<std::int32_t> mhitfo(8, 0), records(10, 0);
    std::vector<double> table(10 * kTubeRecLen, 0.0);
    int nhitfo = 0, count = 0, ierr = 0;
    double step_gap = 0.0;
    SI_Impact(msi, 1, master, slave, k.data(), 1, melnp, 2, 4, mnpc, mpmnpc, tcoord.data(),
              tsugeo.data(), melgeo, msutyp, meltyp.data(), trot.data(), melecc, rows_given,
              hitfor.data(), nhitfo, mhitfo.data(), 4, 10, count, records.data(), table.data(),
              1.0, 0.5, step_gap, kTubeRecLen, kTubeGeoLen, kUnitTerminalOut, ierr);
    const std::string which = rows_given == nullptr ? "no rows" : "zero rows";
    ASSERT_EQ(ierr, 0) << which << printed();
    EXPECT_EQ(count, 2) << which;
    EXPECT_NEAR(step_gap, -0.05, 0.01) << which;
    EXPECT_GT(nhitfo, 0) << which;
  }
}

TEST_F(TubeContact, EndNodesShareTheForceByPosition) {
  // The slave is meshed in 4 sections, so only its ring at a quarter of its
  // length (the crossing point) reaches into the master: its end node 1
  // gets three quarters of the slave's contact force, end node 2 a quarter.
  // Action and reaction: the four end nodes' forces sum to zero.
  cross(90.0, 0.15, 0.25);
  ASSERT_EQ(run(1.0e6, 4.0), 0) << printed();
  const TubeVec f3 = force(3), f4 = force(4);
  ASSERT_GT(std::fabs(f3[2]), 0.0);
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(f3[c], 3.0 * f4[c], 1e-9 * std::fabs(f3[2])) << c;
  EXPECT_GT(f3[2], 0.0);  // the slave lies above the master and is pushed up
  for (int c = 0; c < 3; ++c) {
    const double sum = force(1)[c] + force(2)[c] + f3[c] + f4[c];
    EXPECT_NEAR(sum, 0.0, 1e-9 * std::fabs(f3[2])) << c;
  }
}

TEST_F(TubeContact, StiffnessFromTheSectionUnlessFixed) {
  // A key stiffness of at most 1.0 is not fixed: the section gives it,
  // s * 0.003 * 2.1e11 * 0.5 with s = the pipe's diameter 0.2 and the
  // constants held in single precision.
  const double section_k =
      0.2 * static_cast<double>(0.003f) * static_cast<double>(2.1e11f) * 0.5;
  cross(90.0, 0.15);
  ASSERT_EQ(run(section_k), 0);
  const TubeVec fixed = force(3);
  ASSERT_GT(std::fabs(fixed[2]), 0.0);
  struct Case {
    double key11, scale;
  };
  const Case cases[] = {{1.0, 1.0}, {0.5, 1.0}, {2.0 * section_k, 2.0}};
  for (const Case& c : cases) {
    ASSERT_EQ(run(c.key11), 0) << c.key11;
    const TubeVec f = force(3);
    for (int i = 0; i < 3; ++i)
      EXPECT_NEAR(f[i], c.scale * fixed[i], 1e-12 * std::fabs(fixed[2])) << c.key11;
  }
}

TEST_F(TubeContact, NothingNearGivesNoForces) {
  struct Case {
    std::string what;
    double h;
    int slave_type;
  };
  const Case cases[] = {{"slave far above", 5.0, 15},
                        {"slave clear of the master's surface", 0.25, 15},
                        {"slave that is no beam", 0.15, 24}};
  for (const Case& c : cases) {
    cross(90.0, c.h);
    meltyp[1] = c.slave_type;
    ASSERT_EQ(run(), 0) << c.what;
    EXPECT_EQ(nhit, 0) << c.what;
    EXPECT_EQ(nimp, 0) << c.what;
    EXPECT_EQ(nsirec, 0) << c.what;
    EXPECT_EQ(gap, 0.0) << c.what;
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(TubeContact, MasterThatIsNoBeamFails) {
  cross(90.0, 0.15);
  meltyp[0] = 24;
  EXPECT_LT(run(), 0);
  EXPECT_EQ(printed(), "*** ERROR IN Si_Mk_SurfMod ***\n*** ERROR IN SI_Main11 ***\n");
  EXPECT_EQ(nhit, 0);
}

TEST_F(TubeContact, MeshesBeyondTheScratchFail) {
  // The pipe has 8 nodes around: 5001 sections need 40008 node slots,
  // 2501 sections 20008 element slots.
  struct Case {
    double sections;
    std::string message;
  };
  const Case cases[] = {{5001, "Insufficient Scratch for Nodes !\nMax  available     40000\n"},
                        {2501, "Insufficient Scratch for Elem  !\nMax  available     20000\n"}};
  cross(90.0, 0.15);
  for (const Case& c : cases) {
    EXPECT_LT(run(1.0e6, 0.0, c.sections), 0) << c.sections;
    EXPECT_EQ(printed(), "*** ERROR IN Si_Mk_SurfMod ***\n" + c.message +
                             "*** ERROR IN SI_Main11 ***\n")
        << c.sections;
    EXPECT_EQ(nhit, 0);
  }
}

TEST_F(TubeContact, KeyValuesBeyondTheCountAreNotRead) {
  // A key of 10 values: what follows it (here another definition's values,
  // 5001 master sections among them) must not steer the search, which then
  // takes the section's stiffness and mesh.
  cross(90.0, 0.15);
  ASSERT_EQ(run(1.0), 0);
  const TubeVec expected = force(3);
  key = {10, 0, 10, 0, 0, 0, 0, 0, 0, 0, 7.0e9, 0.5, 5001, 3};
  int ierr = 0;
  nsirec = nhit = nimp = 0;
  SI_Main11(1, 1, 1, master, slave, key.data(), mnpc, mpmnpc, trot.data(), tcoord.data(),
            tsugeo.data(), melgeo, msutyp, meltyp.data(), melecc, ecc, rows.data(), nhit,
            hitnodes.data(), kSiMaxHitNodes, 50, nsirec, msirec.data(), tsirec.data(), 1.0, 0.5,
            gap, nimp, impacted.data(), kTubeRecLen, kSiMaxImpacted, 4, kTubeGeoLen,
            kUnitTerminalOut, ierr);
  ASSERT_EQ(ierr, 0) << printed();
  const TubeVec f = force(3);
  for (int c = 0; c < 3; ++c) EXPECT_DOUBLE_EQ(f[c], expected[c]) << c;
}

TEST(TubeSectionSize, ByKind) {
  // Geometry row g(1..6) = 1, 2, 3, 4, 5, 6; the size is 2 s.
  const double g[6] = {1, 2, 3, 4, 5, 6};
  const double g_box[6] = {7, 2, 3, 4, 5, 6};
  struct Case {
    std::string what;
    const double* row;
    int kind;
    double s;
  };
  const Case cases[] = {
      {"pipe: g2", g, 1, 2.0},
      {"I-profile: largest of g3, g5, g1", g, 2, 5.0},
      {"box: larger of g1, g5", g_box, 3, 7.0},
      {"general: 5 sqrt(g1 / 3.14)", g, 4, 5.0 * std::sqrt(1.0 / static_cast<double>(3.14f))},
      {"kind 5: larger of g1 + g2, g5", g, 5, 5.0},
      {"kind 5: g1 + g2 wins", g_box, 5, 9.0},
      {"unknown", g, 7, static_cast<double>(-9.9999e23f)},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(SI_SecSize(c.row, c.kind), 2.0 * c.s) << c.what;
    EXPECT_DOUBLE_EQ(SI_SecStiff(c.row, c.kind),
                     c.s * static_cast<double>(0.003f) * static_cast<double>(2.1e11f) * 0.5)
        << c.what;
  }
}

TEST(TubeSectionSize, SectionsAlongASlave) {
  const double section[2] = {1.0, 0.1};
  const double ends[6] = {0, 0, 0, 0, 2.04, 0};
  int n = 0;
  SI_Div_Along(n, section, ends);
  EXPECT_EQ(n, 20);  // 2.04 / 0.1 = 20.4
  const double flat[2] = {1.0, 0.0};
  SI_Div_Along(n, flat, ends);
  EXPECT_EQ(n, 1);
}

}  // namespace
}  // namespace zanto
