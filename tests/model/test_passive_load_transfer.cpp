#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "model/beam_load_to_nodes.h"
#include "model/passive_load_transfer.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;
using R = std::vector<double>;
constexpr double kDeg = 3.14159265358979323846 / 180;

// Two-node elements, each between its own pair of points around a centre.
struct PassiveLoadTransferModel {
  I mnpc, mpmnpc{1}, melecc;
  R tcoord;
  R ecc = R(9, 0.0);
  // An element whose centre is c: nodes c -/+ (0.1, 0, 0).
  void add(double x, double y, double z) {
    const int n = static_cast<int>(tcoord.size() / 3);
    for (double s : {-0.1, 0.1}) {
      tcoord.insert(tcoord.end(), {x + s, y, z});
    }
    mnpc.insert(mnpc.end(), {n + 1, n + 2});
    melecc.insert(melecc.end(), {0, 0});
    mpmnpc.push_back(mpmnpc.back() + 2);
  }
  int nel() const { return static_cast<int>(mpmnpc.size()) - 1; }
  I select(const R& region, int& ierr) const {
    I flag(static_cast<std::size_t>(nel()), 9);
    MKSKP2(region.data(), nel(), mnpc.data(), mpmnpc.data(), melecc.data(), tcoord.data(),
           ecc.data(), flag.data(), 6, ierr);
    return flag;
  }
};

class PassiveParts : public TerminalTest {};

TEST_F(PassiveParts, RegionsSelectByElementCentre) {
  PassiveLoadTransferModel m;
  m.add(0.5, 0.5, 0.5);                                  // 1 inside the unit box
  m.add(1.0, 0.5, 0.5);                                  // 2 on its face
  m.add(1.5, 0.5, 0.5);                                  // 3 outside
  m.add(2.0, std::sin(330 * kDeg), std::cos(330 * kDeg));  // 4 sector 330
  m.add(2.0, std::sin(30 * kDeg), std::cos(30 * kDeg));    // 5 sector 30
  m.add(2.0, std::sin(180 * kDeg), std::cos(180 * kDeg));  // 6 sector 180
  struct Case {
    R region;
    I want;
  };
  const Case cases[] = {
      {{1, 0, 0, 0, 1, 1, 1}, {0, 0, 1, 1, 1, 1}},
      {{1, 1, 1, 1, 0, 0, 0}, {0, 0, 1, 1, 1, 1}},      // corners in the other order
      {{5, 1.9, 2.1, 300, 60}, {1, 1, 1, 0, 0, 1}},
      {{5, 1.9, 2.1, -60, 60}, {1, 1, 1, 0, 0, 1}},     // -60 is 300
      {{-7, 0.5, 0.5, 0.5, 0.2}, {1, 0, 0, 0, 0, 0}},   // negative: inside marked 1
      {{3, 2, 2, 5}, {1, 0, 1, 1, 0, 1}},               // element list
      {{7, 2.0, 0.5, 0.8660254, 0.2}, {1, 1, 1, 1, 0, 1}},  // sphere about element 5
      {{4, 1.5, 0, 0, 2.5, 0, 0, 0.9, 1.1}, {1, 1, 1, 0, 0, 0}},  // hollow cylinder
      {{6, 1.5, 0, 0, 2.5, 0, 0, 0.0, 2.0}, {1, 1, 1, 0, 0, 0}},  // cone
      {{2, 0, 0, 0.5, 1, 0, 0.5, 0, 1, 0.5, 0.01}, {0, 0, 0, 1, 1, 1}},  // slab z = 0.5
  };
  for (const Case& c : cases) {
    int ierr = 0;
    EXPECT_EQ(m.select(c.region, ierr), c.want) << c.region[0];
    EXPECT_EQ(ierr, 0);
  }
}

TEST_F(PassiveParts, UnknownRegionCodeFailsAtTheFirstElement) {
  PassiveLoadTransferModel m;
  m.add(0, 0, 0);
  int ierr = 0;
  const I flag = m.select({0, 1, 2, 3}, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(flag, I{1});
  EXPECT_EQ(printed(), "\n\n   Error in *EXTREL*  \n");
}

TEST_F(PassiveParts, SkippedNodeLoadsReachKeptNodesWithTheirMoment) {
  // Node 1 kept at the origin, node 2 skipped 2 m above it.
  const R x = {0, 0, 0, 0, 0, 2};
  const I keep = {1, 0};
  R cload = {0, 0, 0, 0, 0, 0, 10, 0, -10, 1, 2, 3};
  int nmap = 0, ierr = 0;
  I map(4, 0);
  LdCon2(1, cload.data(), x.data(), 2, keep.data(), nmap, map.data(), 0, 6, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(nmap, 1);
  EXPECT_EQ(map[0], 2);
  EXPECT_EQ(map[1], 1);
  const R want = {10, 0, -10, 1, 2 + 20, 3, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(cload, want);
  // With the stored map a load along z arrives without moment.
  R again = {0, 0, 0, 0, 0, 0, 0, 0, -10, 0, 0, 0};
  LdCon2(1, again.data(), x.data(), 2, keep.data(), nmap, map.data(), 1, 6, ierr);
  EXPECT_EQ(again, (R{0, 0, -10, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(PassiveParts, SkipMapTakesTheNearestKeptNodeOfItsElements) {
  // Elements 1: (1, 2), 2: (2, 3); node 2 skipped, node 3 nearer than 1.
  const R x = {0, 0, 0, 5, 0, 0, 6, 0, 0, 5.2, 0, 0};
  const I mnpc = {1, 2, 2, 3}, mp = {1, 3, 5};
  I keep = {1, 0, 1, 1}, map(8, 0), list(8, 0);
  int nmap = 0, ierr = 0;
  Mk_MSN2KN(mp.data(), mnpc.data(), x.data(), 4, keep.data(), nmap, map.data(), list.data(), 2, 6,
            ierr);
  ASSERT_EQ(ierr, 0);
  ASSERT_EQ(nmap, 1);
  EXPECT_EQ(map[1], 3);  // node 4 is nearer but in no element of node 2
  // No kept node at all fails.
  keep = {0, 0, 0, 0};
  Mk_MSN2KN(mp.data(), mnpc.data(), x.data(), 4, keep.data(), nmap, map.data(), list.data(), 2, 6,
            ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_NE(printed().find("*** ERROR IN Mk_MSN2KN ***"), std::string::npos);
  const I mnpex = {11, 12, 13, 14};
  map = {2, 3};
  PRISKN(1, map.data(), mnpex.data(), 6);
  const std::string pad(20, ' ');
  EXPECT_EQ(printed(), "\n\n" + pad + " ---------------------------------------\n" + pad +
                           " Number of Skipped Nodes :          1\n" + pad + "\n" + pad +
                           "   Load on       is transferred to \n" + pad +
                           "   Node          Node           \n" + pad +
                           "        12              13\n" + pad +
                           " =======================================\n");
}

TEST_F(PassiveParts, ShellPressureSpreadsOverTheNodes) {
  // Quadrilateral of area 4 in the x-y plane, pressures 1 at every node.
  const R x = {0, 0, 0, 2, 0, 0, 2, 2, 0, 0, 2, 0};
  const I mnpc = {1, 2, 3, 4}, mp = {1, 5}, ecc_of = {0, 0, 0, 0}, flag = {9};
  const R ecc(9, 0.0);
  for (int type : {1, 0}) {
    R dload = {1, 1, 1, 1, 0, 0};
    if (type == 0) dload = {0, 0, -3, 0, 0, 0};  // a global load per unit area
    R cload(24, 0.0);
    const I mlotyp = {type};
    int ierr = 0;
    LDCON1(1, cload.data(), dload.data(), mnpc.data(), mp.data(), ecc_of.data(), flag.data(),
           x.data(), ecc.data(), 4, 1, mlotyp.data(), 6, ierr);
    ASSERT_EQ(ierr, 0);
    for (int n = 0; n < 4; ++n) {
      EXPECT_NEAR(cload[6 * n + 2], type ? 1.0 : -3.0, 1e-12);
      EXPECT_NEAR(cload[6 * n], 0.0, 1e-12);
    }
    EXPECT_EQ(dload, R(6, 0.0));
  }
}

TEST_F(PassiveParts, FlaggedBeamLoadsMoveToNodesOnce) {
  // Beam 1 (nodes 1, 2 along x, length 4), element 2 a flagged shell.
  const R x = {0, 0, 0, 4, 0, 0, 0, 1, 0};
  const I mnpc = {1, 2, 1, 2, 3}, mp = {1, 3, 6}, melecc = {0, 0, 0, 0, 0};
  const I meltyp = {15, 25}, mdl2nl = {1, 1};
  const R ecc(9, 0.0);
  // Block 0 then one load case.
  R dload(24, 0.0), cload(36, 0.0);
  for (int c : {2, 5}) dload[12 + c] = -2.0;
  int ierr = 0;
  NSTLOA(2, 3, 1, 2, melecc.data(), mdl2nl.data(), meltyp.data(), mnpc.data(), mp.data(),
         x.data(), ecc.data(), dload.data(), cload.data(), 1, 6, ierr);
  double f[12];
  const double q[6] = {0, 0, -2, 0, 0, -2};
  WSUM35(4, 0, 0, q, f, 6, ierr);
  for (int i = 0; i < 6; ++i) {
    EXPECT_DOUBLE_EQ(cload[18 + i], f[i]);
    EXPECT_DOUBLE_EQ(cload[24 + i], f[6 + i]);
  }
  EXPECT_EQ(R(dload.begin() + 12, dload.begin() + 18), R(6, 0.0));
  const std::string line =
      "***Warning. Only      1 of      2 nonstructural element loads moved to nodes.\n";
  EXPECT_EQ(printed(), line);
  const R before = cload;
  NSTLOA(2, 3, 1, 2, melecc.data(), mdl2nl.data(), meltyp.data(), mnpc.data(), mp.data(),
         x.data(), ecc.data(), dload.data(), cload.data(), 1, 6, ierr);
  EXPECT_EQ(cload, before);
  EXPECT_EQ(ierr, 0);
}

TEST_F(PassiveParts, LeftOutBeamCountMustMatch) {
  const R x = {0, 0, 0, 4, 0, 0};
  const I mnpc = {1, 2}, mp = {1, 3}, melecc = {0, 0}, meltyp = {15}, flag = {1};
  const R ecc(9, 0.0);
  R dload(6, 0.0), cload(12, 0.0);
  int ierr = 0;
  LDTNOD_2(1, 2, 1, 2, melecc.data(), flag.data(), meltyp.data(), mnpc.data(), mp.data(),
           x.data(), ecc.data(), dload.data(), cload.data(), 0, 6, ierr);
  EXPECT_EQ(ierr, -1);
  const std::string out = printed();
  EXPECT_NE(out.find(" *** ERROR FROM THE "), std::string::npos) << out;
}

}  // namespace
}  // namespace zanto
