// Spring model 3, the four-node joint spring: the closed forms of joint
// formulation 2, the element built from them in element axes, the refusals
// of initiation and commitment, formulation 1 through the joint code's
// section, and the scaled matrix print.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "elements/springs/four_node_joint_spring.h"
#include "elements/springs/spring_models.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

constexpr int kFourNodeTestLpu = kUnitTerminalOut;

// A working state block (words 55-104) with deformations q and the
// formulation words 95-97.
struct FourNodeState {
  std::vector<double> work = std::vector<double>(50, 0.0);
  FourNodeState(std::vector<double> q, double w95, double w96, double w97) {
    for (int i = 0; i < 4; ++i) work[2 + i] = q[i];
    work[40] = w95, work[41] = w96, work[42] = w97;
  }
};

using FourNodeJointSpring = TerminalTest;

TEST_F(FourNodeJointSpring, FormulationTwoClosedForms) {
  const double len = 2.0;
  struct Case {
    const char* name;
    double a4;
    std::vector<double> q;
    double w95, w96, w97;
    double k11, k22, f[4];
    double yield, fail, fac;
  };
  const double big = 3.4028234663852886e38;
  // A1 = 1000, A2 = 500, A3 = 10: yield force A3 L = 20.
  const Case cases[] = {
      {"elastic", 0.1, {0.001, 0.002, 0.001, 0.003}, big, big, big, 2000, 1000, {1, 1, 1, 1.5},
       0, 0, 1},
      // P = A3 L + A4 A1 L (qm - A3/A1) = 20 + 200 * 0.01 = 22, fac 1.1.
      {"hardening", 0.1, {0.02, 0.002, 0.02, 0.003}, 0, 0, 1, 200, 1100,
       {11, 1.1, 11, 1.65}, 1, 0, 1.1},
      // Softening reaches zero force at qm = 0.01 + 0.02.
      {"softened to zero", -0.5, {0.04, 0.002, 0.04, 0.003}, 0, 0, 1, 1e-12, 1000 * 5e-14,
       {5e-13, 5e-14, 5e-13, 7.5e-14}, 1, 1, 5e-14},
      {"failed", 0.1, {0.001, 0.002, 0.001, 0.003}, 1, 1, 0.3, 1e-12, 1e-12,
       {1e-12, 1e-12, 1e-12, 1e-12}, 1, 1, 0.3},
      // Yielded before, below the yield force now: the element's own factor.
      {"own factor", 0.1, {0.001, 0.002, 0.001, 0.003}, 1, 0, 1.3, 2000, 1300,
       {1, 1.3, 1, 1.95}, 1, 0, 1.3},
  };
  for (const Case& c : cases) {
    const double m[10] = {1000, 500, 10, c.a4, 0, 0, 0, 0, 0, 0};
    const double g[10] = {len};
    FourNodeState s(c.q, c.w95, c.w96, c.w97);
    double f[4] = {}, k[16], dq[4] = {}, fcom[4] = {}, com[50] = {};
    std::fill(k, k + 16, -1.0);
    int ierr = 0;
    Spring3_f2(m, g, dq, fcom, com, s.work.data(), f, k, kFourNodeTestLpu, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_NEAR(k[0], c.k11, 1e-9 * std::abs(c.k11)) << c.name;
    EXPECT_NEAR(k[5], c.k22, 1e-9 * std::abs(c.k22)) << c.name;
    EXPECT_EQ(k[1], 0.0) << c.name;
    EXPECT_EQ(k[15], 0.0) << c.name;  // not set: zero
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(f[i], c.f[i], 1e-9 * std::abs(c.f[i])) << c.name << i;
    EXPECT_EQ(s.work[40], c.yield) << c.name;
    EXPECT_EQ(s.work[41], c.fail) << c.name;
    EXPECT_NEAR(s.work[42], c.fac, 1e-9 * c.fac) << c.name;
  }
}

struct FourNodeModel {
  std::vector<double> tmapa = std::vector<double>(20, 0.0), tcrgeo = std::vector<double>(11, 0.0);
  std::vector<std::int32_t> melmat{1}, melgeo{1}, meltyp{0}, mnpc{1, 2, 3, 4}, mpmnpc{1, 5};
  std::vector<std::int32_t> melecc{0, 0, 0, 0}, none{0};
  std::vector<double> tcoord{0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 2};
  std::vector<double> trot = std::vector<double>(9, 0.0), ecc = std::vector<double>(9, 0.0);
  std::vector<double> u = std::vector<double>(24, 0.0);
  std::vector<double> hist = std::vector<double>(154, 0.0);
  std::vector<double> ek = std::vector<double>(576, 0.0), fe = std::vector<double>(24, 0.0);
  std::vector<double> relpa = std::vector<double>(13, 0.0), upl = std::vector<double>(12, 0.0);
  FourNodeModel() {
    tmapa[0] = 2;
    const double m[10] = {1000, 500, 10, 0.1, 0.5};
    for (int i = 0; i < 10; ++i) tmapa[2 + i] = m[i];
    tcrgeo[2] = 0.5;
  }
  int init(int hl = 154) {
    int ierr = 0;
    Spring30(1, hist.data(), hl, tmapa.data(), 20, melmat.data(), tcrgeo.data(), 11,
             melgeo.data(), meltyp.data(), mnpc.data(), mpmnpc.data(), none.data(), none.data(), 1,
             tcoord.data(), kFourNodeTestLpu, ierr);
    return ierr;
  }
  int stiffness() {
    int ierr = 0;
    Spring31(1, hist.data(), ek.data(), fe.data(), tcoord.data(), trot.data(), melecc.data(),
             ecc.data(), mnpc.data(), mpmnpc.data(), u.data(), kFourNodeTestLpu, ierr);
    return ierr;
  }
  int update() {
    int ierr = 0;
    Spring32(1, hist.data(), fe.data(), tcoord.data(), trot.data(), melecc.data(), ecc.data(),
             mnpc.data(), mpmnpc.data(), u.data(), kFourNodeTestLpu, ierr);
    return ierr;
  }
  int commit() {
    int ierr = 0, ev = 0;
    Spring33(1, hist.data(), relpa.data(), upl.data(), ev, kFourNodeTestLpu, ierr);
    return ierr;
  }
};

TEST_F(FourNodeJointSpring, FormulationTwoElementInElementAxes) {
  // Brace node 1 at the origin, chord nodes 2 and 3 on x and y: element
  // axes = global axes; L = |N4 - N1| = 2.
  FourNodeModel m;
  ASSERT_EQ(m.init(), 0);
  EXPECT_EQ(m.hist[0], -154.0);
  EXPECT_EQ(m.hist[16], 2.0);
  EXPECT_EQ(m.hist[36], 2.0);
  EXPECT_EQ(m.hist[94], 3.4028234663852886e38);
  // Committing before any stiffness is refused.
  EXPECT_EQ(m.commit(), -1);
  EXPECT_EQ(printed(), "*** ERROR IN Spring33 ***\n");

  ASSERT_EQ(m.stiffness(), 0);
  EXPECT_EQ(m.hist[0], 154.0);
  const double k11 = 1000 * 2.0, k22 = 500 * 2.0, k1 = 0.5 * k11 * 0.5;
  const auto at = [&](int node_i, int dof_i, int node_j, int dof_j) {
    return m.ek[(6 * (node_i - 1) + dof_i - 1) + 24 * (6 * (node_j - 1) + dof_j - 1)];
  };
  EXPECT_NEAR(at(1, 2, 1, 2), k11, 1e-9);  // q1 = uy1 - uy2
  EXPECT_NEAR(at(1, 2, 2, 2), -k11, 1e-9);
  EXPECT_NEAR(at(2, 4, 2, 4), k22, 1e-9);  // q2 = rx2 - rx1
  EXPECT_EQ(at(4, 2, 3, 2), 0.0);  // K(3,3) is not set by formulation 2
  EXPECT_NEAR(at(1, 1, 1, 1), k1, 1e-9);
  EXPECT_NEAR(at(1, 1, 2, 1), -k1, 1e-9);
  EXPECT_EQ(at(1, 2, 1, 4), 0.0);
  EXPECT_EQ(m.trot[0], 1.0);
  EXPECT_EQ(m.trot[4], 1.0);
  for (double v : m.fe) EXPECT_EQ(v, 0.0);

  // Node 2 moves by -0.001 along y: q1 = 0.001, F1 = A1 L q1 / 2 = 1.
  m.u[6 + 1] = -0.001;
  ASSERT_EQ(m.update(), 0);
  EXPECT_NEAR(m.hist[46], 1.0, 1e-12);
  EXPECT_NEAR(m.fe[1], 1.0, 1e-12);
  EXPECT_NEAR(m.fe[7], -1.0, 1e-12);
  ASSERT_EQ(m.commit(), 0);
  EXPECT_NEAR(m.hist[50], 1.0, 1e-12);  // committed force
  EXPECT_NEAR(m.upl[0], 0.001, 1e-15);  // q1 in the result row
  EXPECT_EQ(m.upl[2], 0.0);
  EXPECT_EQ(printed(), "");
}

TEST_F(FourNodeJointSpring, InitiationRefusals) {
  struct Case {
    const char* name;
    double code;
    double z4;
    int hl;
  };
  // Code -99 wants the far node within R/5 = 0.1 of the first node.
  const Case cases[] = {{"record length", 2, 2.0, 153}, {"far node", -99, 0.2, 154}};
  for (const Case& c : cases) {
    FourNodeModel m;
    m.tmapa[0] = c.code;
    m.tcoord[11] = c.z4;
    EXPECT_EQ(m.init(c.hl), -1) << c.name;
    EXPECT_EQ(printed(), "*** Error in Spring30 ***\n") << c.name;
  }
  FourNodeModel near;
  near.tmapa[0] = -99;
  near.tcoord[11] = 0.05;
  EXPECT_EQ(near.init(), 0);
}

TEST_F(FourNodeJointSpring, FormulationOneGoesThroughTheJointSection) {
  // Line-spring material E 1000, nu 0.3, k 10, n 0.1; crack depths 0.5 and
  // 0 of the wall at the two ends.
  FourNodeModel m;
  m.tmapa[0] = 1;
  m.tmapa[3] = 0.3;
  ASSERT_EQ(m.init(), 0);
  EXPECT_EQ(m.stiffness(), 0);
  EXPECT_EQ(printed(), "");
  double largest = 0.0;
  for (double v : m.ek) {
    ASSERT_TRUE(std::isfinite(v));
    largest = std::max(largest, std::abs(v));
  }
  EXPECT_GT(largest, 0.0);
}

TEST_F(FourNodeJointSpring, MatrixPrintScalesByTheLargestValue) {
  const double a[6] = {1.0, -4.0, 2.0, 0.5, 0.0, 3.0};  // 2 x 3
  Spring3_u3("Title of the print", 8, a, 2, 3, kFourNodeTestLpu);
  EXPECT_EQ(printed(),
            "Title of\n"
            "Values are divided by :  4.0E+00\n"
            "               1           2           3\n"
            "   1       0.250       0.500       0.000\n"
            "   2      -1.000       0.125       0.750\n");
  Spring3_u3("Big", 3, a, 25, 1, kFourNodeTestLpu);
  EXPECT_EQ(printed(),
            " *** M & N are too big. Max=24 ***** \n"
            "     M    =      25\n"
            "     N    =       1\n");
}

}  // namespace
}  // namespace zanto
