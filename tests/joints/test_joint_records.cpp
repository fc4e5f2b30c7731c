// Joint connection and property records: sizes and pointer arrays from the
// beams at each joint node, the accessors (the brace member of a connection
// in both element orders), the short-can factors and the capacity line.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "joints/joint_records.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

constexpr int kMxelnp = 4;

// Three joints before expansion. Node 1: four beams (two braces); node 2:
// just two beams (both counted); node 3: three beams and a spring (one brace).
struct JointNodes {
  std::vector<std::int32_t> meltyp = {15, 15, 15, 15, 15, 15, 15, 15, 15, 20, 15};
  std::vector<std::int32_t> mnelnp = {4, 2, 4, 1};
  std::vector<std::int32_t> melnp = {1, 2, 3, 4,  //
                                     5, 6, 0, 0,  //
                                     7, 8, 10, 9, //
                                     11, 0, 0, 0};
  // Column-major, NJOINT rows: node, chord-1, chord-2, geometry, code.
  std::vector<std::int32_t> mjntda = {1, 2, 3, 1, 5, 7, 2, 6, 8, -1, -1, -1, -6, -1, -11};
  int njoint = 3;
};

TEST(JointRecords, SizesCountBracesPerJointNode) {
  JointNodes m;
  EXPECT_EQ(NTYPND(15, 3, m.mnelnp.data(), m.melnp.data(), kMxelnp, m.meltyp.data()), 3);
  int nconnect = 0, nwmjcd = 0, nwtjpd = 0, nwtjcr = 0, maxbrace = 0, ierr = 9;
  JNT_Size(m.njoint, 4, m.mnelnp.data(), m.mjntda.data(), m.meltyp.data(), m.melnp.data(),
           kMxelnp, 12, nconnect, nwmjcd, nwtjpd, nwtjcr, maxbrace, kUnitTerminalOut, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(nconnect, 5);  // 2 + 2 + 1
  EXPECT_EQ(nwmjcd, 50);
  EXPECT_EQ(nwtjpd, 3 * 33 + 41 * 5);
  EXPECT_EQ(nwtjcr, 361 * 5);
  EXPECT_EQ(maxbrace, 2);
  JNT_Size(m.njoint, 4, m.mnelnp.data(), m.mjntda.data(), m.meltyp.data(), m.melnp.data(),
           kMxelnp, 13, nconnect, nwmjcd, nwtjpd, nwtjcr, maxbrace, kUnitTerminalOut, ierr);
  EXPECT_EQ(nwtjcr, 389 * 5);
}

TEST(JointRecords, RecordsAndPointersOfEachJoint) {
  JointNodes m;
  std::vector<std::int32_t> mjcd(50, -5), mpmjcd(6, -5), mptjpd(4, -5);
  std::vector<double> tjpd(3 * 33 + 41 * 5, -5.0);
  int ierr = 9;
  JNT_MkMPs(m.njoint, 4, m.mnelnp.data(), m.mjntda.data(), m.meltyp.data(), m.melnp.data(),
            kMxelnp, 5, 50, static_cast<int>(tjpd.size()), mjcd.data(), mpmjcd.data(),
            mptjpd.data(), tjpd.data(), kUnitTerminalOut, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(mpmjcd, (std::vector<std::int32_t>{1, 11, 21, 31, 41, 51}));
  EXPECT_EQ(mptjpd, (std::vector<std::int32_t>{1, 1 + 33 + 82, 1 + 2 * (33 + 82), 305}));
  // Joint, node and code of every connection, the other words zero.
  const std::array<std::array<int, 3>, 5> expected = {
      {{1, 1, -6}, {1, 1, -6}, {2, 2, -1}, {2, 2, -1}, {3, 3, -11}}};
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(Jnt_CnJoint(i, mjcd.data(), mpmjcd.data()), expected[i - 1][0]) << i;
    EXPECT_EQ(Jnt_CnNode(i, mjcd.data(), mpmjcd.data()), expected[i - 1][1]) << i;
    EXPECT_EQ(Jnt_CnForm(i, mjcd.data(), mpmjcd.data()), expected[i - 1][2]) << i;
    EXPECT_EQ(Jnt_CnJntEl(i, mjcd.data(), mpmjcd.data()), 0) << i;
    EXPECT_EQ(Jnt_CnBrcIdx(i, mjcd.data(), mpmjcd.data()), 0) << i;
  }
  // Header words: kind (2 for the node with just two beams), nb, 40.
  for (int j = 1; j <= 3; ++j) {
    const double* h = tjpd.data() + mptjpd[j - 1] - 1;
    EXPECT_EQ(h[0], j == 2 ? 2.0 : 1.0) << j;
    EXPECT_EQ(h[1], j == 3 ? 1.0 : 2.0) << j;
    EXPECT_EQ(h[2], 40.0) << j;
  }
}

TEST(JointRecords, RefusedWithoutWritingBeyondTheArrays) {
  struct Case {
    const char* what;
    int nconnect, nwmjcd, nwtjpd;
    int lone_node;  // node of joint 3
  };
  const Case cases[] = {
      {"fewer connections than the joints have", 4, 40, 3 * 33 + 41 * 4, 3},
      {"TJPD shorter than the joints need", 5, 50, 3 * 33 + 41 * 4, 3},
      {"a joint node with one beam", 5, 50, 3 * 33 + 41 * 5, 4},
  };
  for (const Case& c : cases) {
    JointNodes m;
    m.mjntda[2] = c.lone_node;
    // One guard word after each array.
    std::vector<std::int32_t> mjcd(c.nwmjcd + 1, -5), mpmjcd(c.nconnect + 2, -5), mptjpd(5, -5);
    std::vector<double> tjpd(c.nwtjpd + 1, -5.0);
    TerminalCapture out;
    int ierr = 0;
    JNT_MkMPs(m.njoint, 4, m.mnelnp.data(), m.mjntda.data(), m.meltyp.data(), m.melnp.data(),
              kMxelnp, c.nconnect, c.nwmjcd, c.nwtjpd, mjcd.data(), mpmjcd.data(), mptjpd.data(),
              tjpd.data(), kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, -1) << c.what;
    EXPECT_EQ(out.take(), " *** ERROR IN JNT_MkMPs ***\n") << c.what;
    EXPECT_EQ(mjcd.back(), -5) << c.what;
    EXPECT_EQ(mpmjcd.back(), -5) << c.what;
    EXPECT_EQ(mptjpd.back(), -5) << c.what;
    EXPECT_EQ(tjpd.back(), -5.0) << c.what;
  }
  JointNodes m;
  m.mjntda[2] = 4;
  TerminalCapture out;
  int nconnect = 0, nwmjcd = 0, nwtjpd = 0, nwtjcr = 0, maxbrace = 0, ierr = 0;
  JNT_Size(m.njoint, 4, m.mnelnp.data(), m.mjntda.data(), m.meltyp.data(), m.melnp.data(),
           kMxelnp, 12, nconnect, nwmjcd, nwtjpd, nwtjcr, maxbrace, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(out.take(), " *** ERROR IN JNT_Size ***\n");
}

// An expanded joint at node 1: chords 1 (2-1) and 3 (1-3); joint element 4
// (1-4) with brace 5 (4-5), joint element 6 (1-6) with brace 2 (7-6), so
// that one brace is listed after its joint element and one before.
struct ExpandedJoint {
  std::vector<std::int32_t> mnpc = {2, 1, 7, 6, 1, 3, 1, 4, 4, 5, 1, 6};
  std::vector<std::int32_t> mpmnpc = {1, 3, 5, 7, 9, 11, 13};
  std::vector<std::int32_t> mjcd = {1, 1, 4, 1, -6, 1, 1, 2, 0, 0,  //
                                    1, 1, 6, 2, -6, 1, 1, 2, 0, 0};
  std::vector<std::int32_t> mpmjcd = {1, 11, 21};
  std::vector<std::int32_t> melex = {101, 102, 103, 104, 105, 106};
  int nel = 6;
};

TEST(JointRecords, BraceMemberAndConnectionOfABrace) {
  ExpandedJoint m;
  const auto* mjcd = m.mjcd.data();
  const auto* mp = m.mpmjcd.data();
  EXPECT_EQ(Jnt_CnNextEl(1, mjcd, mp, m.nel, m.mnpc.data(), m.mpmnpc.data()), 5);
  EXPECT_EQ(Jnt_CnNextEl(2, mjcd, mp, m.nel, m.mnpc.data(), m.mpmnpc.data()), 2);
  EXPECT_EQ(Jnt_CnOfBrace(1, 2, 2, mjcd, mp), 2);
  EXPECT_EQ(Jnt_CnOfBrace(1, 3, 2, mjcd, mp), 0);
  // A joint element whose far node has no other element has no brace.
  m.mnpc[9] = 8;
  m.mnpc[8] = 8;
  EXPECT_EQ(Jnt_CnNextEl(1, mjcd, mp, m.nel, m.mnpc.data(), m.mpmnpc.data()), 0);
}

TEST(JointRecords, BraceRowsAndJointValues) {
  // One joint of two braces: header, brace elements, 2 rows, 30 joint values.
  std::vector<double> tjpd(3 + 2 + 80 + 30);
  tjpd[0] = 1, tjpd[1] = 2, tjpd[2] = 40, tjpd[3] = 5, tjpd[4] = 2;
  for (int c = 1; c <= 40; ++c) tjpd[4 + c] = c, tjpd[44 + c] = 100 + c;
  for (int v = 1; v <= 30; ++v) tjpd[84 + v] = 1000 + v;
  const std::vector<std::int32_t> mptjpd = {1, 116};
  ExpandedJoint m;
  double value = -1.0;
  Jnt_JpdVal(value, 2, 19, m.mjcd.data(), m.mpmjcd.data(), tjpd.data(), mptjpd.data());
  EXPECT_EQ(value, 119.0);
  for (const auto& [i, c] : std::vector<std::pair<int, int>>{{0, 1}, {1, 0}}) {
    value = -1.0;
    Jnt_JpdVal(value, i, c, m.mjcd.data(), m.mpmjcd.data(), tjpd.data(), mptjpd.data());
    EXPECT_EQ(value, -1.0) << i << " " << c;
  }
  m.mjcd[3] = 0;  // connection 1 without its brace position
  Jnt_JpdVal(value, 1, 1, m.mjcd.data(), m.mpmjcd.data(), tjpd.data(), mptjpd.data());
  EXPECT_EQ(value, -1.0);
  std::array<double, 40> row{};
  Jnt_JpdRow(1, 1, row.data(), tjpd.data(), mptjpd.data());
  EXPECT_EQ(row[0], 1.0);
  EXPECT_EQ(row[39], 40.0);
  std::array<double, 30> joint{};
  Jnt_JpdJoint(1, joint.data(), tjpd.data(), mptjpd.data());
  EXPECT_EQ(joint[0], 1001.0);
  EXPECT_EQ(joint[29], 1030.0);
}

TEST(JointRecords, ShortCanFactors) {
  struct Case {
    double D, Tc, d, Tn, Lc, fac, msl;
  };
  // r below: beta 0.5 -> Lc/2.5D = 0.4 (MSL Lc/2D = 0.5); beta 0.95 ->
  // (4*0.95-3) Lc/1.5D = 0.5333.. (MSL (5*0.95/3-1) Lc/D = 0.58333..).
  const double q = 0.25;  // (Tn/Tc)^2
  const Case cases[] = {
      {1.0, 0.04, 0.5, 0.02, 1.0, 0.4 + 0.6 * q, 0.5 + 0.5 * q},
      {1.0, 0.04, 0.9, 0.02, 1.0, 0.4 + 0.6 * q, 0.5 + 0.5 * q},
      {1.0, 0.04, 0.95, 0.02, 1.0, 0.8 / 1.5 + (1 - 0.8 / 1.5) * q,
       (4.75 / 3 - 1) + (1 - (4.75 / 3 - 1)) * q},
      {1.0, 0.04, 0.5, 0.04, 1.0, 1.0, 1.0},   // Tn = Tc
      {1.0, 0.04, 0.5, 0.02, 0.0, 1.0, 1.0},   // no can length
      {1.0, 0.04, 1.02, 0.02, 1.0, 1.0, 1.0},  // brace wider than the chord
      {1.0, 0.04, 0.5, 0.02, 5.0, 1.0, 1.0},   // r above 1 limited
      {0.0, 0.04, 0.5, 0.02, 1.0, 1.0, 1.0},   // no chord diameter
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Jnt_ShortCanFac(c.D, c.Tc, c.d, c.Tn, c.Lc), c.fac, 1e-12) << c.d << " " << c.Lc;
    EXPECT_NEAR(Jnt_ShortCanMSL(c.D, c.Tc, c.d, c.Tn, c.Lc), c.msl, 1e-12) << c.d << " " << c.Lc;
  }
}

TEST(JointRecords, CapacityLineFields) {
  const double v[3] = {1.25, 0.0, -3.5};
  std::string line;
  Pri_JntCapLin(line, 8, 3, 11, 2, v);
  ASSERT_EQ(line.size(), 80u);
  EXPECT_EQ(line.substr(10, 24), "    1.25" + std::string(8, ' ') + "   -3.50");
  line.clear();
  Pri_JntCapLin(line, 4, 1, 1, 1, v);  // F5.1 cut to its first 4 characters
  EXPECT_EQ(line.substr(0, 4), "  1.");
  for (const auto& [w, d] : std::vector<std::pair<int, int>>{{13, 2}, {8, 0}, {8, 4}}) {
    std::string blank(80, ' ');
    Pri_JntCapLin(blank, w, 3, 1, d, v);
    EXPECT_EQ(blank, std::string(80, ' ')) << w << " " << d;
  }
}

}  // namespace
}  // namespace zanto
