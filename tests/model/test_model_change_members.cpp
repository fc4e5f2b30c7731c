// Model changes that reconnect members or give beams new local systems.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "model/model_change_members.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;
using R = std::vector<double>;

TEST(ModelChangeMembers, MoveAnEndOntoANode) {
  // Beam 1 -> 2 along x from 0 to 4; node 3 at (5, 1, 0) is nearer end 2.
  const R xyz = {0, 0, 0, 4, 0, 0, 5, 1, 0};
  const I mp = {1, 3};
  struct Case {
    int flag, end;
    I mnpc;
    int necc;
    int ierr;
  } cases[] = {
      {1, 0, {1, 3}, 3, 0},  // nearer end, a new eccentricity keeps the end at x = 4
      {0, 0, {1, 3}, 2, 0},  // the end moves onto the node
      {0, 1, {3, 2}, 2, 0},  // the given end
      {1, 3, {1, 2}, 2, -1},
  };
  for (const Case& c : cases) {
    I mnpc = {1, 2}, melecc = {0, 0}, mexecc = {7, 8, 0};
    R ecc(27, 0.0);
    int necc = 2, ierr = 0;
    MOD_0123(1, 3, c.flag, mnpc.data(), mp.data(), xyz.data(), melecc.data(), mexecc.data(),
             ecc.data(), 9, necc, 44000000, c.end, 0, ierr);
    EXPECT_EQ(mnpc, c.mnpc) << c.flag << c.end;
    EXPECT_EQ(necc, c.necc);
    EXPECT_EQ(ierr, c.ierr);
    if (c.flag == 1 && c.ierr == 0) {
      EXPECT_EQ(mexecc[2], 44000003);
      EXPECT_EQ(melecc, (I{0, 3}));
      // Node position plus the new offset is the old end point.
      EXPECT_DOUBLE_EQ(xyz[6] + ecc[18], 4.0);
      EXPECT_DOUBLE_EQ(xyz[7] + ecc[19], 0.0);
    }
  }
  // A tie goes to end 2.
  const R tie = {0, 0, 0, 2, 0, 0, 1, 1, 0};
  I mnpc = {1, 2}, melecc = {0, 0}, mexecc = {0};
  R ecc(9, 0.0);
  int necc = 0, ierr = 0;
  MOD_0123(1, 3, 0, mnpc.data(), mp.data(), tie.data(), melecc.data(), mexecc.data(), ecc.data(),
           9, necc, 0, 0, 0, ierr);
  EXPECT_EQ(mnpc, (I{1, 3}));
}

TEST(ModelChangeMembers, JoinMaterialsAtTheGivenEnd) {
  // Material 1 beams 1-2 and 3-4; material 2 beam 5-6. Node 5 lies 0.0005
  // from node 2 and node 6 0.0005 from node 3.
  const R xyz = {0, 0, 0, 1, 0, 0, 2, 0, 0, 3, 0, 0, 1.0005, 0, 0, 1.9995, 0, 0};
  const I mp = {1, 3, 5, 7}, melmat = {1, 1, 2};
  struct Case {
    int end;
    I mnpc;
  } cases[] = {
      {0, {1, 5, 6, 4, 5, 6}},  // every member joins at its nearest node
      {2, {1, 5, 3, 4, 5, 6}},  // only node 2 of each member: node 4 is out of reach
      {1, {1, 2, 6, 4, 5, 6}},  // node 1 of the second member is within reach
  };
  for (const Case& c : cases) {
    I mnpc = {1, 2, 3, 4, 5, 6};
    int ierr = 0;
    MOD_0124(1, 2, c.end, 0.001, 3, mnpc.data(), mp.data(), xyz.data(), melmat.data(), 0, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(mnpc, c.mnpc) << c.end;
  }
  I mnpc = {1, 2, 3, 4, 5, 6};
  int ierr = 0;
  // Errors: a material index below 1, an end beyond the element's nodes.
  MOD_0124(0, 2, 0, 0.001, 3, mnpc.data(), mp.data(), xyz.data(), melmat.data(), 0, ierr);
  EXPECT_EQ(ierr, -1);
  ierr = 0;
  MOD_0125(1, 3, 3, 0, 0.001, mnpc.data(), mp.data(), xyz.data(), 0, ierr);
  EXPECT_EQ(ierr, -1);
}

TEST(ModelChangeMembers, JoinMaterialToAPile) {
  // Member 1-2 of material 7 ends 0.0004 above the pile head 3 (pile 4, in
  // two pile elements). Node 5 (pile -4) is nearer still to node 2's
  // neighbourhood but belongs to one element only, so it is no target.
  const R xyz = {0, 0, 5, 0, 0, 0.0004, 0, 0, 0, 0, 0, -5, 0, 0, 0.0008};
  const I mp = {1, 3, 5, 7, 9}, melmat = {7, 9, 9, 9}, msoiln = {0, 0, 4, 4, -4};
  I mnpc = {1, 2, 3, 4, 4, 3, 4, 5};
  int ierr = 0;
  MOD_0126(7, 4, 0, 0.001, 4, mnpc.data(), mp.data(), xyz.data(), melmat.data(), 5, msoiln.data(),
           0, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(mnpc, (I{1, 3, 3, 4, 4, 3, 4, 5}));
  // Both nodes of a short member within reach of the same pile node: error.
  const R near = {0, 0, 0.0002, 0, 0, 0.0004, 0, 0, 0, 0, 0, -5, 0, 0, 0.0008};
  mnpc = {1, 2, 3, 4, 4, 3, 4, 5};
  MOD_0126(7, 4, 0, 0.001, 4, mnpc.data(), mp.data(), near.data(), melmat.data(), 5,
           msoiln.data(), 0, ierr);
  EXPECT_EQ(ierr, -1);
}

// Unit vectors of the beam tests: room for four, one in use (global y).
struct MemberVectors {
  int nlc = 1;
  I mexloc = {11, 0, 0, 0};
  R zloc = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
};

TEST(ModelChangeMembers, TurnABeamAboutItsAxis) {
  // Beams along x (1-2), parallel to it (3-4) and vertical (5-6).
  const R xyz = {0, 0, 0, 5, 0, 0, 0, 3, 0, 5, 3, 0, 0, 0, 0, 0, 0, 5};
  const I mnpc = {1, 2, 3, 4, 5, 6}, mp = {1, 3, 5, 7}, melecc(6, 0);
  const R ecc(9, 0.0);
  MemberVectors v;
  I melloc = {0, 0, 0};
  int ierr = 0;
  MOD_0162(3, v.nlc, 4, 500, mnpc.data(), mp.data(), xyz.data(), melloc.data(), v.mexloc.data(),
           v.zloc.data(), melecc.data(), ecc.data(), 90.0, 0, ierr);
  EXPECT_EQ(melloc[2], 0);  // vertical: unchanged
  EXPECT_EQ(v.nlc, 1);
  // Along x the local system is x, y, z; z turned by 90 degrees is -y.
  MOD_0162(1, v.nlc, 4, 500, mnpc.data(), mp.data(), xyz.data(), melloc.data(), v.mexloc.data(),
           v.zloc.data(), melecc.data(), ecc.data(), 90.0, 0, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(v.nlc, 2);
  EXPECT_EQ(melloc[0], 2);
  EXPECT_EQ(v.mexloc[1], 502);
  EXPECT_NEAR(v.zloc[3], 0.0, 1e-12);
  EXPECT_NEAR(v.zloc[4], -1.0, 1e-10);
  EXPECT_NEAR(v.zloc[5], std::cos(-90.0 * 3.14159 / 180.0), 1e-15);
  // The parallel beam reuses it.
  MOD_0162(2, v.nlc, 4, 500, mnpc.data(), mp.data(), xyz.data(), melloc.data(), v.mexloc.data(),
           v.zloc.data(), melecc.data(), ecc.data(), 90.0, 0, ierr);
  EXPECT_EQ(v.nlc, 2);
  EXPECT_EQ(melloc[1], 2);
  // No room for another vector: refused.
  MOD_0162(2, v.nlc, 2, 500, mnpc.data(), mp.data(), xyz.data(), melloc.data(), v.mexloc.data(),
           v.zloc.data(), melecc.data(), ecc.data(), 45.0, 0, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(v.nlc, 2);
}

TEST(ModelChangeMembers, SystemFromTheNeighbouringMember) {
  // Brace 1-2 from (0,0,0) to (4,0,0); node 1 is also in the leg 1-3 going
  // to (0,0,4) and in a shell, so it is the joint node. The plane through
  // P1, P2 and P3 is y = 0: normal along -y (P2-P1 x P3-P1 = x cross z).
  const R xyz = {0, 0, 0, 4, 0, 0, 0, 0, 4, 1, 1, 0, 0, 1, 0};
  const I mnpc = {1, 2, 1, 3, 1, 4, 5}, mp = {1, 3, 5, 8};
  struct Case {
    int option;
    double y;
    int ierr;
  } cases[] = {{3, -1.0, 0}, {-3, -1.0, 0}, {2, 0.0, -1}};
  for (const Case& c : cases) {
    MemberVectors v;
    I melloc = {0, 0, 0};
    int ierr = 0;
    MOD_0163(1, v.nlc, 4, 500, mnpc.data(), mp.data(), xyz.data(), melloc.data(),
             v.mexloc.data(), v.zloc.data(), 3, c.option, 0, ierr);
    EXPECT_EQ(ierr, c.ierr) << c.option;
    if (c.ierr != 0) continue;
    EXPECT_EQ(melloc[0], 2);
    EXPECT_NEAR(v.zloc[4], c.y, 1e-12);
  }
  // With no other element at the joint node nothing changes.
  const I alone = {1, 2, 3, 4, 3, 4, 5}, mpa = {1, 3, 5, 8};
  MemberVectors v;
  I melloc = {0, 0, 0};
  int ierr = 0;
  MOD_0163(1, v.nlc, 4, 500, alone.data(), mpa.data(), xyz.data(), melloc.data(), v.mexloc.data(),
           v.zloc.data(), 3, 3, 0, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(melloc[0], 0);
  EXPECT_EQ(v.nlc, 1);
}

}  // namespace
}  // namespace zanto
