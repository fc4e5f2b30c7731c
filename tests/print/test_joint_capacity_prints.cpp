// The joint capacity sections of the input print on small hand-made joint
// records: one joint element and one brace member per connection.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/edit.h"
#include "print/joint_capacity_prints.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

constexpr double kJcpDeg = 3.14159 / 180.0;

// Joints with their connections. Internal node n prints as 1000 + n,
// internal element e as 500 + e. Connection i has the joint element 2i - 1
// (joint node to node 100 + i) and the brace member 2i (node 100 + i to
// node 150 + i).
struct JcpModel {
  struct Joint {
    int node;
    std::vector<std::vector<double>> rows;  // 40 brace values a connection
    std::vector<double> values = std::vector<double>(30, 0.0);
  };
  struct Connection {
    int joint, brace, form;
  };
  std::vector<Joint> joints;
  std::vector<Connection> connections;
  std::vector<std::int32_t> mjcd, mpmjcd, mptjpd, mnpc, mpmnpc, mnpex, melex;
  std::vector<double> tjpd, scalejnt;

  int joint(int node) {
    joints.push_back({node, {}});
    joints.back().values[1] = 0.05;
    return static_cast<int>(joints.size());
  }
  // A connection of joint j; its brace row to fill through the reference.
  std::vector<double>& connect(int j, int form) {
    Joint& jt = joints[j - 1];
    jt.rows.emplace_back(40, 0.0);
    connections.push_back({j, static_cast<int>(jt.rows.size()), form});
    return jt.rows.back();
  }
  int nconnect() const { return static_cast<int>(connections.size()); }
  int nel() const { return 2 * nconnect(); }

  void build() {
    mjcd.clear(), mpmjcd = {1}, mnpc.clear(), mpmnpc = {1};
    for (int i = 1; i <= nconnect(); ++i) {
      const Connection& c = connections[i - 1];
      const int node = joints[c.joint - 1].node;
      mjcd.insert(mjcd.end(), {c.joint, node, 2 * i - 1, c.brace, c.form, 0, 0, 0, 0, 0});
      mpmjcd.push_back(mpmjcd.back() + 10);
      mnpc.insert(mnpc.end(), {node, 100 + i, 100 + i, 150 + i});
      mpmnpc.push_back(mpmnpc.back() + 2);
      mpmnpc.push_back(mpmnpc.back() + 2);
    }
    tjpd.clear(), mptjpd = {1};
    for (const Joint& jt : joints) {
      const int nb = static_cast<int>(jt.rows.size());
      tjpd.insert(tjpd.end(), {1.0, double(nb), 40.0});
      for (int k = 0; k < nb; ++k) tjpd.push_back(0.0);
      for (const auto& r : jt.rows) tjpd.insert(tjpd.end(), r.begin(), r.end());
      tjpd.insert(tjpd.end(), jt.values.begin(), jt.values.end());
      mptjpd.push_back(static_cast<std::int32_t>(tjpd.size()) + 1);
    }
    mnpex.resize(200), melex.resize(200);
    for (int k = 0; k < 200; ++k) mnpex[k] = 1001 + k, melex[k] = 501 + k;
    if (scalejnt.size() < 10u * nconnect()) scalejnt.resize(10u * nconnect(), 1.0);
  }
  void opt(int lpu, int& ierr) {
    build();
    Pri_JntOpt(nconnect(), mnpex.data(), melex.data(), mnpc.data(), mpmnpc.data(), nel(),
               mjcd.data(), mpmjcd.data(), tjpd.data(), mptjpd.data(), lpu, ierr);
  }
  void scale(int lpu, int& ierr) {
    build();
    Pri_JntScale(nconnect(), scalejnt.data(), mnpex.data(), melex.data(), mnpc.data(),
                 mpmnpc.data(), nel(), mjcd.data(), mpmjcd.data(), lpu, ierr);
  }
};

std::string jcp_lines(std::initializer_list<const char*> lines) {
  std::string s;
  for (const char* l : lines) s += std::string(l) + "\n";
  return s;
}

const std::string kJcpBanner = jcp_lines({"", "",
                                          "     ---------------------------------------------------",
                                          "     -----     J O I N T   C A P A C I T I E S     -----",
                                          "     ---------------------------------------------------"});

class JointCapacityPrint : public TerminalTest {};

TEST_F(JointCapacityPrint, NoConnectionsGiveTheBannersOnly) {
  JcpModel m;
  int ierr = 0;
  m.opt(kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(), kJcpBanner);
  m.scale(kUnitTerminalOut, ierr);
  EXPECT_EQ(printed(),
            jcp_lines({"", "", "     ---------------------------------------------------",
                       "     - N O   J O I N T  C A P A C I T Y  S C A L I N G -",
                       "     ---------------------------------------------------"}));
}

// One connection on its own joint: the capacity row's shape, angle and gap.
TEST_F(JointCapacityPrint, ShapeAngleAndGapOfTheCapacityRow) {
  struct Case {
    double code, degrees, gap, thickness;
    const char* tail;  // shape, angle and gap field
  } cases[] = {
      {1, 100, 0.2, 0.05, "   Y       80           N/A             "},
      {1, 90, 0.2, 0.05, "   T       90           N/A             "},
      {1, 89, 0.2, 0.05, "   Y       89           N/A             "},
      {1, 91, 0.2, 0.05, "   Y       89           N/A             "},
      {2, 45, -0.05, 0.05, "   K       45         -0.050   (overlap)"},
      {3, 45, 0.12, 0.05, "  KT       45          0.120            "},
      {2, 45, -50.0, 20.0, "   K       45          -50.0   (overlap)"},
      {4, 45, -0.05, 0.05, "   X       45           N/A             "},
      {1, 45, -1000, 0.05, "   Y       45          Autom            "},
      {0, 45, -1000, 0.05, "NoChk      45           N/A             "},
      {-99, 45, -2000, 0.05, "NoChk      45           N/A             "},
      {7, 45, 0.2, 0.05, "           45           N/A             "},
  };
  for (const Case& c : cases) {
    JcpModel m;
    const int j = m.joint(3);
    m.joints[0].values[1] = c.thickness;
    auto& row = m.connect(j, -7);
    row[2] = c.degrees * kJcpDeg, row[18] = c.gap, row[30] = c.code;
    int ierr = 0;
    m.opt(kUnitTerminalOut, ierr);
    const std::string out = printed();
    EXPECT_EQ(ierr, 0);
    const std::string expected = std::string("       1       502     ") + c.tail + "\n";
    EXPECT_NE(out.find("\n" + expected), std::string::npos) << c.code << " " << c.degrees << "\n"
                                                             << out;
  }
}

TEST_F(JointCapacityPrint, JointHeaderNamesRuleYieldAndChords) {
  JcpModel m;
  const int j = m.joint(3);
  m.joints[0].values[2] = 3.55e8, m.joints[0].values[8] = 5, m.joints[0].values[10] = 0;
  m.connect(j, -6)[30] = 1;
  const int k = m.joint(4);
  m.connect(k, -55)[30] = 1;  // a code outside the label table
  int ierr = 0;
  m.opt(kUnitTerminalOut, ierr);
  const std::string out = printed();
  EXPECT_NE(out.find("\n     -----------------------------  \n"
                     "     Joint  :      1003 , Rule: Norsok N-004, Yield: 3.550E+08\n"
                     "     Chord-1:       505\n"
                     "     Chord-2:         0\n\n"
                     "     Connect  Brace    Geom      Angle         Gap\n"
                     "      no       ID     (Shape)    (deg)            \n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("     Joint  :      1004 , Rule:             , Yield: 0.000E+00\n"),
            std::string::npos)
      << out;
}

TEST_F(JointCapacityPrint, UsedConnectionDataSkipsUnclassifiedAndReducesShortCans) {
  JcpModel m;
  const int j = m.joint(3);
  m.joints[0].values[0] = 2.0, m.joints[0].values[1] = 0.05;
  const double tn = 0.05 * std::sqrt(0.75);  // factor 0.4 + 0.6 * 0.75 = 0.85 for a 2-long can
  const struct {
    double code;
    int form;
  } conns[] = {{2, -7}, {0, -7}, {1, -7}, {1, -4}, {4, -7}};
  for (const auto& c : conns) {
    auto& row = m.connect(j, c.form);
    row[0] = 1.0, row[23] = 2.0, row[26] = tn, row[30] = c.code;
  }
  int ierr = 0;
  m.opt(kUnitTerminalOut, ierr);
  const std::string out = printed();
  EXPECT_EQ(ierr, 0);
  const std::size_t at = out.find("A c t u a l   U s e d");
  ASSERT_NE(at, std::string::npos) << out;
  const std::string used = out.substr(at);
  const std::string values = "   2.000   2.000   0.050   0.043   1.000     N/A";
  EXPECT_NE(used.find("     Joint  :      1003\n"
                      "     Connect  Brace  Can_Lc  D_Chord T_Chord  T_Nom  d_Brace t_Brace  (CanRed)\n"
                      "       1       502 " + values + "  0.85-1.0\n"
                      "       3       506 " + values + "     0.850\n"
                      "       4       508 " + values + "     0.875\n"
                      "       5       510 " + values + "     0.850\n"),
            std::string::npos)
      << used;
  EXPECT_EQ(used.find("       2       504"), std::string::npos) << used;
  // The unclassified connection is still in the capacity table.
  EXPECT_NE(out.find("       2       504     NoChk "), std::string::npos) << out;
  EXPECT_EQ(out.find("D u c t i l i t y"), std::string::npos);
  EXPECT_EQ(out.find("S t i f f n e s s"), std::string::npos);
}

TEST_F(JointCapacityPrint, MillimetreModelsPrintOneDecimalFromTheirFirstRowOn) {
  JcpModel m;
  const int a = m.joint(3);
  m.connect(a, -7)[30] = 1, m.joints[0].rows[0][0] = 0.5;
  const int b = m.joint(4);
  m.joints[1].values[1] = 20.0;
  m.connect(b, -7)[30] = 1, m.joints[1].rows[0][0] = 500;
  const int c = m.joint(5);
  m.connect(c, -7)[30] = 1, m.joints[2].rows[0][0] = 0.5;
  int ierr = 0;
  m.opt(kUnitTerminalOut, ierr);
  const std::string out = printed();
  EXPECT_NE(out.find("       1       502      N/A     N/A   0.050     N/A   0.500"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("       2       504      N/A     N/A    20.0     N/A   500.0"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("       3       506      N/A     N/A     0.1     N/A     0.5"),
            std::string::npos)
      << out;
}

TEST_F(JointCapacityPrint, OneFactorAnywhereListsEveryConnectionInItsTable) {
  JcpModel m;
  const int j = m.joint(3);
  m.connect(j, -7)[20] = 1.5;  // tension ductility
  m.connect(j, -7);
  int ierr = 0;
  m.opt(kUnitTerminalOut, ierr);
  const std::string out = printed();
  EXPECT_NE(out.find("     -----     D u c t i l i t y   F a c t o r s   -----\n"
                     "     ---------------------------------------------------\n\n\n"
                     "       -----------------------------  \n"
                     "           Joint      :      1003\n"
                     "           Connection      Brace    Comp  Tens  IPB   OPB \n"
                     "               1              502    def  1.50   def   def      \n"
                     "               2              504    def   def   def   def      \n"),
            std::string::npos)
      << out;
  EXPECT_EQ(out.find("S t i f f n e s s"), std::string::npos);
}

TEST_F(JointCapacityPrint, ConnectionWithoutJointFailsBeforeAnyTable) {
  JcpModel m;
  const int j = m.joint(3);
  m.connect(j, -7)[30] = 1;
  m.build();
  m.mjcd[3] = 0;  // no brace row
  int ierr = 0;
  Pri_JntOpt(1, m.mnpex.data(), m.melex.data(), m.mnpc.data(), m.mpmnpc.data(), m.nel(),
             m.mjcd.data(), m.mpmjcd.data(), m.tjpd.data(), m.mptjpd.data(), kUnitTerminalOut,
             ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), kJcpBanner + "*** ERROR IN Pri_JntOpt  ***\n");
}

TEST_F(JointCapacityPrint, ScalingListsConnectionsWithFactorsOtherThanOne) {
  JcpModel m;
  const int j = m.joint(3);
  for (int k = 0; k < 4; ++k) m.connect(j, -7);
  m.scalejnt.assign(40, 1.0);
  m.scalejnt[13] = 0.9;                         // 1, 1, 1, 0.9
  m.scalejnt[20] = 1.00005;                     // 1 within the tolerance
  for (int k = 30; k < 34; ++k) m.scalejnt[k] = 9876.0;  // scaling does not apply
  int ierr = 0;
  m.scale(kUnitTerminalOut, ierr);
  EXPECT_EQ(printed(),
            jcp_lines({"", "", "     ---------------------------------------------------",
                       "     ---  J O I N T  C A P A C I T Y  S C A L I N G  ---",
                       "     ---------------------------------------------------", "", "",
                       "       -----------------------------  ",
                       "           Joint      :      1003",
                       "           Connection      Brace    Comp  Tens  IPB   OPB",
                       "               2              504   1.00  1.00  1.00  0.90"}));
}

}  // namespace
}  // namespace zanto
