// Initialisation of one joint: connection records, brace rows and joint
// values, the gap the user gives, and joint element geometries by rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "joints/joint_initialisation.h"
#include "joints/joint_model.h"
#include "joints/joint_properties.h"
#include "joints/joint_shell_geometry.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;
using R = std::vector<double>;

// Joint 1 at node 2: chords 1 (1-2) and 2 (2-3), one brace 3 (2-4) with
// joint element 4; geometry 1 the chord pipe (D 1.2, T 0.04), geometry 2 the
// brace (pipe, or a box of type 3), geometry 3 the joint element's copy;
// material 1 the chord steel.
struct IniJoint {
  // The pointers set in d refer to the vectors below, so a copied fixture would still use the
  // vectors of its source. A test that makes one of them reallocate must set the pointer in d
  // again.
  JointModel d;
  // Start positions count from 1 and the last entry is one past the end: element 3 runs from
  // mpmnpc[2] = 5 up to but not including 7, so it owns words 5 and 6 of mnpc, nodes 2 and 4.
  I mnpc{1, 2, 2, 3, 2, 4, 2, 5}, mpmnpc{1, 3, 5, 7, 9}, melgeo{1, 1, 2, 3}, melmat{1, 1, 1, 2};
  I mgetyp{1, 1, 4}, matyp{1, 1, 0, 0, 0, 0, 0, 0}, mnpex{1, 20, 3, 4, 5};
  I mjntda{2, 1, 2, 1, -7}, mjntopt{1, 0, 0}, mjcd{1, 2, 0, 0, -7, 0, 0, 0, 0, 0}, mpmjcd{1, 11};
  I mptjpd{1, 77}, mjngap, mjntform{3}, meltyp{15, 15, 15, 15}, mptjcr{1, 1};
  R cross = R(3 * 20, 0.0), prop = R(3 * 20, 0.0), tmapa = R(8 * 83, 0.0), tjpd = R(80, 0.0);
  R xdata = R(100, 0.0), usjoin = R(10, 0.0), tzyb = R(3 * 6, 0.0), srsjnt{0.0};
  I braces{3, 4};
  R bdata = R(kShellGeoBraceWords, 0.0);
  explicit IniJoint(double fy, int brace_type = 1) {
    d.nel = 4;
    d.nma = 8;
    d.njoint = 1;
    d.mxgepr = 20;
    d.mxmapr = 83;
    d.mxjntopt = 3;
    d.mxbrace = 1;
    d.mxzyb = 6;
    d.nconnect = 1;
    const double chord[3] = {1.12, 1.2, 0.04}, brace[3] = {0.56, 0.6, 0.02};
    for (int w = 0; w < 3; ++w) {
      // Inner diameter, outer diameter and wall have to agree: 1.2 - 2 * 0.04 = 1.12. Geometry 2
      // starts mxgepr = 20 words further on.
      cross[w] = chord[w];
      cross[20 + w] = brace[w];
    }
    if (brace_type != 1) {
      mgetyp[1] = brace_type;
      cross[20] = 0.5;
      cross[22] = 0.5;
    }
    tmapa[0] = 2.1e11;
    tmapa[2] = fy;
    tjpd[0] = 1;
    tjpd[1] = 1;
    tjpd[2] = 40;
    double s1 = 0.5, s2 = 1.0, pair = 0.0;
    // The two surface sizes share one double as a pair of floats. Copying the bytes keeps both bit
    // patterns, which a numeric conversion would not.
    float both[2] = {static_cast<float>(s1), static_cast<float>(s2)};
    static_assert(sizeof both == sizeof pair);
    std::memcpy(&pair, both, sizeof pair);
    srsjnt[0] = pair;
    d.mnpc = mnpc.data();
    d.mpmnpc = mpmnpc.data();
    d.melgeo = melgeo.data();
    d.melmat = melmat.data();
    d.mgetyp = mgetyp.data();
    d.matyp = matyp.data();
    d.mnpex = mnpex.data();
    d.mjntda = mjntda.data();
    d.mjntopt = mjntopt.data();
    d.mjcd = mjcd.data();
    d.mpmjcd = mpmjcd.data();
    d.mptjpd = mptjpd.data();
    d.mptjcr = mptjcr.data();
    d.mjntform = mjntform.data();
    d.meltyp = meltyp.data();
    d.tcrgeo = cross.data();
    d.tgepa = prop.data();
    d.tmapa = tmapa.data();
    d.tjpd = tjpd.data();
    d.xdatajnt = xdata.data();
    d.usjoin = usjoin.data();
    d.tzyb = tzyb.data();
    d.srsjnt = srsjnt.data();
  }
  void gap(double g, int node, int element) {
    mjngap.insert(mjngap.end(), {static_cast<std::int32_t>(g * 1e6), node, element});
    // The gap is held as an integer in millionths, so 0.05 becomes 50000. The pointer is taken
    // after the insertion because growing the vector can move its storage.
    d.mjngap = mjngap.data();
    d.ngapspec = static_cast<int>(mjngap.size() / 3);
  }
  int init(int model = 0) {
    int iconn = 0, mats = 2, ierr = 0;
    JNT_Ini_00(d, 1, 1, iconn, 4, JointBraceData{braces.data(), bdata.data()}, mats, model, 0,
               ierr);
    return ierr;
  }
  double row(int c) const { return tjpd[3 + 1 + c - 1]; }
  // The joint values follow the 40 words of the single brace row: row(40) is tjpd[43] and joint(1)
  // is tjpd[44].
  double joint(int v) const { return tjpd[3 + 1 + 40 + v - 1]; }
};

TEST(JointInitialisation, StressUnitFactorFollowsTheChordYieldStress) {
  // The factor brings the larger yield stresses back to 355, as in 355000 * 0.001 and 3.55e8 *
  // 1e-6. A value of exactly 1000 already takes the smaller factor.
  struct Case {
    double fy, factor;
  } cases[] = {{355.0, 1.0}, {1000.0, 0.001}, {355000.0, 0.001}, {3.55e8, 1e-6}};
  for (const Case& c : cases) {
    IniJoint j(c.fy);
    ASSERT_EQ(j.init(), 0);
    EXPECT_EQ(j.joint(10), c.factor) << c.fy;
    // The yield stress itself is stored as given, without the factor.
    EXPECT_EQ(j.joint(3), c.fy);
  }
}

TEST(JointInitialisation, StrengthLevelAndJointParameters) {
  IniJoint plain(355.0);
  ASSERT_EQ(plain.init(), 0);
  EXPECT_EQ(plain.joint(13), -1.0);
  EXPECT_EQ(plain.joint(14), 1.0);
  EXPECT_EQ(plain.joint(12), 1.0);
  IniJoint msl(355.0);
  // The code stands both in the joint table and in the connection record, so the two are changed
  // together.
  msl.mjntda[4] = -4;
  msl.mjcd[4] = -4;
  ASSERT_EQ(msl.init(), 0);
  EXPECT_EQ(msl.joint(13), -3.0);
  IniJoint given(355.0);
  // A zero first value leaves word 13 at the -1.0 of the plain joint, while the next two values
  // replace the 1.0 in words 14 and 12.
  given.xdata[0] = 0.0;
  given.xdata[1] = 2.5;
  given.xdata[2] = 0.7;
  ASSERT_EQ(given.init(), 0);
  EXPECT_EQ(given.joint(13), -1.0);
  EXPECT_EQ(given.joint(14), 2.5);
  EXPECT_EQ(given.joint(12), 0.7);
}

TEST(JointInitialisation, RecordsOfTheConnectionAndTheBraceRow) {
  IniJoint j(3.55e8);
  j.bdata[0] = 0.5;
  j.bdata[1] = 0.1;
  j.bdata[3] = 0.6;
  ASSERT_EQ(j.init(), 0);
  EXPECT_EQ(j.mjcd, (I{1, 2, 4, 1, -7, 1, 1, 2, 0, 0}));
  EXPECT_EQ(j.tjpd[3], 3.0);
  EXPECT_EQ(j.row(1), 0.6);
  EXPECT_EQ(j.row(2), 0.02);
  // The constant 1.5708 is about 3.7e-6 above pi / 2, more than the tolerance, so the exact half
  // turn angle would fail here.
  EXPECT_NEAR(j.row(3), 1.5708 - 0.5, 1e-6);
  EXPECT_EQ(j.row(4), 0.1);
  EXPECT_EQ(j.row(6), 0.6);
  EXPECT_EQ(j.row(8), 3.55e8);
  EXPECT_EQ(j.row(9), 2.1e11);
  // This value stands for a gap that was not given; a gap record replaces it.
  EXPECT_EQ(j.row(19), -9999.9);
  EXPECT_EQ(j.row(25), 1.2);
  EXPECT_EQ(j.row(27), 0.04);
  EXPECT_EQ(j.joint(1), 1.2);
  EXPECT_EQ(j.joint(9), 1.0);
  EXPECT_EQ(j.joint(11), 2.0);
  // fy times the chord area and the cube term.
  EXPECT_NEAR(j.joint(7) / (3.55e8 * (1.44 - 1.12 * 1.12) * 3.14159265 / 4.0), 1.0, 1e-6);
  // The plastic moment of the pipe: (1.728 - 1.404928) / 6 = 0.053845, times 3.55e8 gives about
  // 1.91e7.
  EXPECT_NEAR(j.joint(8), 3.55e8 * (1.728 - 1.12 * 1.12 * 1.12) / 6.0, 1e-3);
}

TEST(JointInitialisation, GlobalGapReachesTheBrace) {
  IniJoint j(355.0);
  // Node 0 and element 0 name no particular joint or brace, yet the gap must still arrive in the
  // brace row.
  j.gap(0.05, 0, 0);
  ASSERT_EQ(j.init(), 0);
  EXPECT_NEAR(j.row(19), 0.05, 1e-9);
}

TEST(JointInitialisation, JointWithoutPipeBracesIsRefused) {
  IniJoint j(355.0, 3);
  EXPECT_EQ(j.init(), -1);
}

TEST(JointInitialisation, ModelThreeMaterialSetsWithCodeDefaults) {
  IniJoint j(355.0);
  j.xdata[3] = 1.5;
  ASSERT_EQ(j.init(3), 0);
  // Joint element 4 gets material 3 (after the counter 2): a set naming
  // axial 4, shear 7, torsion 8, in-plane 5, out-of-plane 6.
  EXPECT_EQ(j.melmat[3], 3);
  // A set takes mxmapr = 83 words, so material 3 starts at index 166. The sets it names run up to
  // 8, which is all that nma allows.
  const double* set = j.tmapa.data() + 2 * 83;
  EXPECT_EQ(std::vector<double>(set, set + 6), (R{4, 7, 7, 8, 5, 6}));
  EXPECT_EQ(std::vector<double>(set + 40, set + 45), (R{1.5, 0, 2, 2, 1}));
  EXPECT_EQ(j.matyp[2], 3);
  EXPECT_EQ(j.matyp[3], 2);
}

TEST(JointInitialisation, NonPipeBraceNeedsAPipeUnderTheApiRuleNotUnderUserCapacities) {
  // The brace of a general section (type 4) whose properties are given.
  for (const char* rule : {"API", "USR"}) {
    IniJoint j(355.0, 4);
    j.prop[20] = 0.03;
    // A user slot for the brace: element 3, exponents 1, capacities.
    const double slot[10] = {3, 1, 1, 1, 1, 1, 7e5, 1e5, 2e5, 3e5};
    std::copy(slot, slot + 10, j.usjoin.begin());
    JointGeoInput in;
    in.j = 1;
    in.e1 = 4;
    in.nb = 1;
    in.braces = JointBraceData{j.braces.data(), j.bdata.data()};
    in.rule = rule;
    in.fy = 355.0;
    in.dchord = 1.2;
    in.tchord = 0.04;
    std::string types[1];
    int ierr = 0;
    JNTGEO(j.d, in, types, 0, ierr);
    if (std::string(rule) == "API") {
      EXPECT_EQ(ierr, -1);
    } else {
      EXPECT_EQ(ierr, 0);
      EXPECT_EQ(j.mgetyp[2], 4);
      // Capacities are stored divided by the yield stress, so multiplying by it gives them back:
      // 7e5 / 355 is about 1971.8. Index 40 is the start of geometry 3, that of the joint element.
      EXPECT_NEAR(j.prop[40], 7e5 / 355.0, 1e-9);
      EXPECT_NEAR(j.prop[40 + 8], 1e5 / 355.0, 1e-9);
      EXPECT_EQ(j.prop[40 + 14], -3.0);
    }
  }
}

TEST(JointInitialisation, UserJointSlotsMustNameEveryBraceOnce) {
  struct Case {
    double first, second;
    const char* what;
  } cases[] = {{9, 9, "missing"}, {3, 3, "doubly"}};
  for (const Case& c : cases) {
    IniJoint j(355.0);
    // Each slot has ten words, so two braces per joint need the 20 words assigned next.
    j.d.mxbrace = 2;
    j.usjoin.assign(20, 0.0);
    j.usjoin[0] = c.first;
    j.usjoin[10] = c.second;
    // Two braces of the joint list: 3 and 3 again would be a list of two.
    j.braces = {3, 4, 3, 4};
    j.bdata.assign(2 * kShellGeoBraceWords, 0.0);
    // Joint elements count up from e1 = 4, so a second brace needs an entry for element 5. The
    // enlarged vectors have new storage, hence the renewed pointers.
    j.melgeo = {1, 1, 2, 3, 3};
    j.d.melgeo = j.melgeo.data();
    j.d.usjoin = j.usjoin.data();
    JointGeoInput in;
    in.j = 1;
    in.e1 = 4;
    in.nb = 1;
    in.braces = JointBraceData{j.braces.data(), j.bdata.data()};
    in.rule = "USR";
    in.fy = 355.0;
    std::string types[2];
    int ierr = 0;
    // With one brace, element 3 is named by neither slot of 9. With two, both slots name element
    // 3.
    if (std::string(c.what) == "doubly") in.nb = 2;
    JNTGEO(j.d, in, types, 0, ierr);
    EXPECT_EQ(ierr, -1) << c.what;
  }
}

}  // namespace
}  // namespace zanto
