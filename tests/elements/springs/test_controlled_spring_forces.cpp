// Controlled spring forces of force type 1 (time histories): increments
// only, opposite signs at the two nodes, local axes to global; and the
// forces of force types 2 to 4 from their controllers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "control/turbine_command_file.h"
#include "control/turbine_record.h"
#include "elements/springs/controlled_spring_forces.h"
#include "platform/units.h"
#include "support/print_file.h"

namespace zanto {
namespace {

// Two elements: 1 a spring between nodes 1 and 2, 2 a spring to ground at
// node 3. History 1 is a table rising linearly from 0 at t = 0 to 1 at t = 1.
struct SpriForceModel {
  std::vector<std::int32_t> mnpc{1, 2, 3}, mpmnpc{1, 3, 4};
  std::vector<double> rn = std::vector<double>(18, 0.0);
  std::vector<double> rec = std::vector<double>(25, 0.0);
  std::vector<double> timhst{1, 2, 0, 0, 1, 1};
  // Global to local, column by column: local x along global Y, local y along
  // -X, local z along Z.
  std::vector<double> along_y{0, -1, 0, 1, 0, 0, 0, 0, 1};
  std::vector<double> identity{1, 0, 0, 0, 1, 0, 0, 0, 1};

  SpriForceModel() {
    rec[0] = 1;
    rec[1] = 10.0;  // slot 1: 10 times history 1
    rec[13] = 1;
  }
  int eval(int iel, const std::vector<double>& trot, double t) {
    int ierr = 0;
    SpriForce01(iel, mnpc.data(), mpmnpc.data(), trot.data(), rn.data(), rec.data(),
                timhst.data(), 6, t, -1, ierr);
    return ierr;
  }
  std::vector<double> node(int j) const {
    return std::vector<double>(rn.begin() + 6 * (j - 1), rn.begin() + 6 * j);
  }
};

TEST(SpriForce01, TwoNodeSpringGetsOppositeIncrementsAndASecondEvaluationAddsNothing) {
  SpriForceModel m;
  ASSERT_EQ(m.eval(1, m.identity, 0.5), 0);
  EXPECT_EQ(m.node(1), (std::vector<double>{-5, 0, 0, 0, 0, 0}));
  EXPECT_EQ(m.node(2), (std::vector<double>{5, 0, 0, 0, 0, 0}));
  EXPECT_EQ(m.rec[19], 5.0);  // the current local force
  ASSERT_EQ(m.eval(1, m.identity, 0.5), 0);
  EXPECT_EQ(m.node(2), (std::vector<double>{5, 0, 0, 0, 0, 0}));
  ASSERT_EQ(m.eval(1, m.identity, 1.0), 0);
  EXPECT_EQ(m.node(1), (std::vector<double>{-10, 0, 0, 0, 0, 0}));
  EXPECT_EQ(m.node(2), (std::vector<double>{10, 0, 0, 0, 0, 0}));
}

TEST(SpriForce01, LocalForceOfASpringAlongGlobalYLandsInGlobalY) {
  SpriForceModel m;
  ASSERT_EQ(m.eval(2, m.along_y, 1.0), 0);
  EXPECT_EQ(m.node(3), (std::vector<double>{0, 10, 0, 0, 0, 0}));
  EXPECT_EQ(m.node(1), std::vector<double>(6, 0.0));
}

TEST(SpriForce01, ComponentWithoutHistoryContributesNothing) {
  SpriForceModel m;
  m.rec[13] = 0;
  ASSERT_EQ(m.eval(2, m.identity, 1.0), 0);
  EXPECT_EQ(m.rn, std::vector<double>(18, 0.0));
}

TEST(SpriForce01, FailingHistoryLeavesTheLoadUnchanged) {
  SpriForceModel m;
  m.timhst = {1, 1, 0, 0, 0, 0};  // a table of one point cannot be evaluated
  EXPECT_EQ(m.eval(1, m.identity, 0.5), -1);
  EXPECT_EQ(m.rn, std::vector<double>(18, 0.0));
}

}  // namespace
}  // namespace zanto

namespace zanto {
namespace {

// Forces of force types 2 to 4 come from the controllers of their control
// definitions: component 1 of element 1 (nodes 1, 2: external 101, 102) and
// component 4 of element 2 (to ground at node 3).
TEST(SpriForceControlled, DisplacementFeedbackAndPitchFollowingSprings) {
  SpriForceModel m;
  // Displacement feedback: the gain 2.6 times dof 1 of node 102.
  std::vector<double> ctrl{2, 1, 1, 2, 1, 102, 1, 2.6, 1, 1};
  const std::vector<std::int32_t> mnpex{101, 102, 103};
  std::vector<double> u(18, 0.0);
  u[6] = 0.25;
  m.rec[0] = 2;
  m.rec[13] = 1;
  int ierr = 0;
  SpriForce02(1, m.mnpc.data(), m.mpmnpc.data(), m.identity.data(), m.rn.data(), m.rec.data(),
              ctrl.data(), 10, 0.0, u.data(), nullptr, 3, mnpex.data(), -1, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(m.node(1), (std::vector<double>{-2.6 * 0.25, 0, 0, 0, 0, 0}));
  EXPECT_EQ(m.node(2), (std::vector<double>{2.6 * 0.25, 0, 0, 0, 0, 0}));

  // Pitch following: element 2 is the pitch element of blade 1; stiffness
  // 1000 per rad, demand 0.05 rad ahead of the measured pitch.
  SpriForceModel p;
  std::vector<double> turbine(kCtrRecordLength, 0.0);
  CTR_0010(turbine.data(), kCtrRecordLength, 4, -1, ierr);
  CtrRecord r(turbine.data());
  r.m(0) = 1;
  r.m(1) = 2;
  r.m(17) = 1000.0;
  r.m(18) = 0.2;
  r.k(2) = 0.1;
  r.k(17) = 0.15;
  p.rec[0] = 4;
  p.rec[13] = 0;
  p.rec[16] = 1;  // component 4
  SpriForce04(2, p.mnpc.data(), p.mpmnpc.data(), p.identity.data(), p.rn.data(), p.rec.data(),
              turbine.data(), kCtrRecordLength, 1.0, 0.01, -1, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_NEAR(p.node(3)[3], -50.0, 1e-9);
}

TEST(SpriForceControlled, AnAvrSwapControllerEndsAtItsFirstCall) {
  SpriForceModel m;
  std::vector<double> turbine(kCtrRecordLength, 0.0);
  int ierr = 0;
  CTR_0010(turbine.data(), kCtrRecordLength, 3, -1, ierr);
  CtrRecord(turbine.data()).k(16) = -1;
  m.rec[0] = 3;
  m.rec[13] = 1;
  // Names at the prompts; the SWAP parameter file is the print file's
  // neighbour, an empty file.
  const std::string swap = ::testing::TempDir() + "empty_swap.par";
  std::ofstream(swap).close();
  std::istringstream in("in.dat\nout.dat\n" + swap + "\nn\n");
  std::ostringstream out;
  set_terminal_streams(&in, &out);
  SpriForce03(1, m.mnpc.data(), m.mpmnpc.data(), m.identity.data(), m.rn.data(), m.rec.data(),
              turbine.data(), kCtrRecordLength, 0.0, 0.01, kUnitTerminalOut, ierr);
  unit_flush(kUnitTerminalOut);
  set_terminal_streams(nullptr, nullptr);
  std::remove(swap.c_str());
  EXPECT_EQ(ierr, -1);
  EXPECT_NE(out.str().find(" *** ERROR.   Control Unavailable ! "), std::string::npos);
  EXPECT_NE(out.str().find("*** ERROR IN CTR_1300 ***"), std::string::npos);
  EXPECT_EQ(m.rn, std::vector<double>(18, 0.0));
}

}  // namespace
}  // namespace zanto
