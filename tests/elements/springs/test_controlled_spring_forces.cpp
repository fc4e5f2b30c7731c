// Controlled spring forces of force type 1 (time histories): increments
// only, opposite signs at the two nodes, local axes to global.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "elements/springs/controlled_spring_forces.h"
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
