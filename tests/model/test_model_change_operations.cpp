// Model changes: joining members, mirroring, bending onto an arc, scaling.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "model/model_change_operations.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;
using R = std::vector<double>;

TEST(ModelChanges, CloseWithinTheToleranceInEveryComponent) {
  const R a = {1, 2, 3}, b = {1.5, 2, 2.5};
  EXPECT_TRUE(ALLNEAR(a.data(), b.data(), 3, 0.5));
  EXPECT_FALSE(ALLNEAR(a.data(), b.data(), 3, 0.49));
  EXPECT_TRUE(ALLNEAR(a.data(), b.data(), 0, 0.0));
}

TEST(ModelChanges, JoinMembersAtTheirNearestEnds) {
  // Member A: nodes 1 -> 2 (x 0 -> 1); member B: nodes 3 -> 4 with node 3
  // at A's node 2.
  const R xyz = {0, 0, 0, 1, 0, 0, 1, 0, 0, 2, 0, 0};
  struct Case {
    int enda, endb;
    I expected;
    int ierr;
  } cases[] = {
      {0, 0, {1, 2, 2, 4}, 0},  // B1 replaced by A2's node
      {1, 0, {1, 2, 1, 4}, 0},  // B's end nearer A1 is B1
      {0, 2, {1, 2, 3, 2}, 0},  // A's end nearer B2 is A2
      {3, 0, {1, 2, 3, 4}, -1},
  };
  const I mp = {1, 3, 5};
  for (const Case& c : cases) {
    I mnpc = {1, 2, 3, 4};
    int ierr = 0;
    CHMDST(1, 2, c.enda, c.endb, mnpc.data(), mp.data(), xyz.data(), 0, ierr);
    EXPECT_EQ(mnpc, c.expected) << c.enda << c.endb;
    EXPECT_EQ(ierr, c.ierr);
  }
}

TEST(ModelChanges, MirrorReversesShellsKeepsBeams) {
  R xyz = {0, 0, 4, 1, 0, 4, 1, 1, 4, 0, 1, 4};
  I mnpc = {1, 2, 1, 2, 3, 4}, mp = {1, 3, 7};
  R ecc(18, 0.0);
  ecc[2] = 0.5;
  ecc[9 + 2] = -0.25;
  int ierr = 0;
  MIRCOO(3, 10.0, xyz.data(), mnpc.data(), mp.data(), ecc.data(), 2, 4, 2, 0, ierr);
  EXPECT_EQ(ierr, 0);
  for (int j = 0; j < 4; ++j) EXPECT_EQ(xyz[3 * j + 2], 16.0);
  EXPECT_EQ(xyz[3], 1.0);
  EXPECT_EQ(mnpc, (I{1, 2, 4, 3, 2, 1}));
  EXPECT_EQ(ecc[2], -0.5);
  EXPECT_EQ(ecc[11], 0.25);
  MIRCOO(4, 10.0, xyz.data(), mnpc.data(), mp.data(), ecc.data(), 2, 4, 2, 0, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(xyz[2], 16.0);
}

TEST(ModelChanges, BendOntoAnArc) {
  // A quarter circle of radius 10: arc length 15.7079 reaches (10, -10).
  R xyz = {3, 15.7079, 0, 3, 5, 0.002};
  int ierr = 0;
  CHMTOL(10, 0, 0, 0.001, 2, xyz.data(), 0, ierr);
  EXPECT_EQ(xyz[0], 3.0);
  EXPECT_NEAR(xyz[1], 10.0, 1e-4);
  EXPECT_NEAR(xyz[2], -10.0, 1e-4);
  EXPECT_EQ(xyz[4], 5.0);  // 0.002 above the level: beyond the tolerance
  EXPECT_EQ(xyz[5], 0.002);
}

class Scaling : public TerminalTestBase<> {};

TEST_F(Scaling, ByOneValueAndByATable) {
  R xyz = {1, 2, 3, 50, 4, 8};
  int ierr = 0;
  const R two = {2.0};
  MOD_0048(1, 3, two.data(), 2, xyz.data(), 0, ierr);
  EXPECT_EQ(xyz, (R{1, 2, 6, 50, 4, 16}));
  EXPECT_EQ(printed(), " Scaling dof :   3\n");

  // Code -23 with pairs (0, 1), (100, 2): Y and Z by the factor at X.
  const R table = {0, 1, 100, 2};
  MOD_0048(4, -23, table.data(), 2, xyz.data(), 0, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_NEAR(xyz[1], 2.0 * 1.01, 1e-12);
  EXPECT_NEAR(xyz[4], 4.0 * 1.5, 1e-12);
  EXPECT_NEAR(xyz[5], 16.0 * 1.5, 1e-12);
  EXPECT_EQ(xyz[3], 50.0);
  EXPECT_EQ(printed(), " Scaling dof :   2\n Scaling dof :   3\n");

  // Several values with a positive code, or one with a negative: nothing.
  const R before = xyz;
  MOD_0048(4, 3, table.data(), 2, xyz.data(), 0, ierr);
  MOD_0048(1, -23, table.data(), 2, xyz.data(), 0, ierr);
  EXPECT_EQ(xyz, before);
  EXPECT_EQ(ierr, 0);
  for (int code : {-22, -33, -41, 4}) {
    ierr = 0;
    MOD_0048(code > 0 ? 1 : 4, code, table.data(), 2, xyz.data(), 0, ierr);
    EXPECT_EQ(ierr, -1) << code;
    EXPECT_EQ(xyz, before);
  }
  EXPECT_EQ(printed(), "");
}

}  // namespace
}  // namespace zanto
