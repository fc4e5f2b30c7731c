// Follower pressure: tube end caps and shell faces, the step force, the
// geometry correction after an update, and the refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "loads/element_pressure_loads.h"

namespace zanto {
namespace {

constexpr int kRec = 20;  // MxPrElFo

// One tube (element 1, type 15) from node 1 to node 2, diameter 2.
struct Tube {
  std::vector<double> cloadi = std::vector<double>(12, 0.0);
  std::vector<std::int32_t> mnpc = {1, 2}, mpmnpc = {1, 3}, melgeo = {1};
  std::vector<std::int32_t> nboun = std::vector<std::int32_t>(12, 0);
  std::vector<double> prelfo = std::vector<double>(kRec, 0.0);
  std::vector<double> tcrgeo = {2.0, 0.1, 0.0};
  // Axes along global x.
  std::vector<double> trot = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  std::vector<double> pressi = {1.0}, presst = {1.0};

  int run(const char* mode, int flag = 1) {
    int ierr = 0;
    LOA_0129(1, flag, cloadi.data(), mnpc.data(), mpmnpc.data(), prelfo.data(), melgeo.data(),
             tcrgeo.data(), 3, trot.data(), nboun.data(), pressi.data(), presst.data(), mode,
             kRec, -1, ierr);
    return ierr;
  }
  int update(double drmin = 1.0) {
    int ierr = 0;
    LOA_0130(1, 1, cloadi.data(), mnpc.data(), mpmnpc.data(), prelfo.data(), melgeo.data(),
             tcrgeo.data(), 3, trot.data(), nboun.data(), pressi.data(), presst.data(), drmin,
             kRec, -1, ierr);
    return ierr;
  }
  double at(int node, int dof) const { return cloadi[static_cast<std::size_t>(6 * (node - 1) + dof - 1)]; }
};

TEST(FollowerPressure, EndCapForceAlongTheTubeAxisOppositeAtTheEnds) {
  Tube t;
  ASSERT_EQ(t.run("N"), 0);
  const double force = 4.0 * 0.7853975;
  EXPECT_NEAR(force, 3.14159, 1e-12);
  EXPECT_DOUBLE_EQ(t.at(1, 1), -force);
  EXPECT_DOUBLE_EQ(t.at(2, 1), force);
  for (int node : {1, 2}) {
    for (int dof : {2, 3, 4, 5, 6}) EXPECT_EQ(t.at(node, dof), 0.0) << node << " " << dof;
  }
  // A repeated "C" without an update owes nothing.
  ASSERT_EQ(t.run("C"), 0);
  EXPECT_DOUBLE_EQ(t.at(1, 1), -force);
}

TEST(FollowerPressure, AnEndHeldInItsTranslationsGetsNothing) {
  Tube t;
  for (int k = 0; k < 3; ++k) t.nboun[k] = 1;
  ASSERT_EQ(t.run("N"), 0);
  EXPECT_EQ(t.at(1, 1), 0.0);
  EXPECT_DOUBLE_EQ(t.at(2, 1), 4.0 * 0.7853975);
  // Two held translations are not enough.
  Tube u;
  u.nboun[0] = u.nboun[1] = 1;
  ASSERT_EQ(u.run("N"), 0);
  EXPECT_DOUBLE_EQ(u.at(1, 1), -4.0 * 0.7853975);
}

TEST(FollowerPressure, CorrectionAfterTheTubeTurnsBringsTheForceOntoTheNewAxis) {
  Tube t;
  ASSERT_EQ(t.run("N"), 0);
  // The tube turns to global y; the update records the total pressure's
  // force on it, "C" adds the difference.
  t.trot = {0, -1, 0, 1, 0, 0, 0, 0, 1};
  ASSERT_EQ(t.update(), 0);
  ASSERT_EQ(t.run("C"), 0);
  const double force = 4.0 * 0.7853975;
  EXPECT_NEAR(t.at(1, 1), 0.0, 1e-12);
  EXPECT_NEAR(t.at(1, 2), -force, 1e-12);
  EXPECT_NEAR(t.at(2, 1), 0.0, 1e-12);
  EXPECT_NEAR(t.at(2, 2), force, 1e-12);
  // The next step (pressure 1 more, total 2) on the turned tube: "N" adds
  // the step's force along y, the record starts a fresh correction.
  t.pressi = {1.0};
  t.presst = {2.0};
  ASSERT_EQ(t.run("N"), 0);
  EXPECT_NEAR(t.at(1, 2), -2.0 * force, 1e-12);
  EXPECT_EQ(t.prelfo[12], 0.0);
}

TEST(FollowerPressure, NoPressureNoForceAndRefusals) {
  Tube idle;
  idle.pressi = {0.0};
  idle.presst = {0.0};
  ASSERT_EQ(idle.run("N"), 0);
  ASSERT_EQ(idle.update(), 0);
  for (double c : idle.cloadi) EXPECT_EQ(c, 0.0);
  for (double w : idle.prelfo) EXPECT_EQ(w, 0.0);

  Tube flag;
  EXPECT_EQ(flag.run("N", 2), -1);
  Tube three;
  three.mnpc = {1, 2, 1};
  three.mpmnpc = {1, 4};
  EXPECT_EQ(three.run("N"), -1);
  EXPECT_EQ(three.update(), -1);
}

// A face of nodes (0,0,0) (2,0,0) (2,2,0) (0,2,0): area 4, normal +z.
struct Face {
  std::vector<double> cloadi = std::vector<double>(24, 0.0);
  std::vector<std::int32_t> mnpc = {1, 2, 3, 4}, mpmnpc = {1, 5}, melecc = {0, 0, 0, 0};
  std::vector<double> tcoord = {0, 0, 0, 2, 0, 0, 2, 2, 0, 0, 2, 0};
  std::vector<double> ecc = std::vector<double>(9, 0.0);
  std::vector<double> prelfo = std::vector<double>(kRec, 0.0);
  std::vector<double> pressi = {1.0}, presst = {1.0};

  int run(const char* mode) {
    int ierr = 0;
    LOA_0125(1, 1, cloadi.data(), mnpc.data(), mpmnpc.data(), melecc.data(), tcoord.data(),
             ecc.data(), prelfo.data(), pressi.data(), presst.data(), mode, kRec, -1, ierr);
    return ierr;
  }
  int update() {
    int ierr = 0;
    LOA_0126(1, 1, cloadi.data(), mnpc.data(), mpmnpc.data(), melecc.data(), tcoord.data(),
             ecc.data(), prelfo.data(), pressi.data(), presst.data(), 1.0, kRec, -1, ierr);
    return ierr;
  }
};

TEST(FollowerPressure, QuadrilateralFaceSharesItsForceAmongItsNodes) {
  Face f;
  ASSERT_EQ(f.run("N"), 0);
  for (int node = 0; node < 4; ++node) {
    EXPECT_NEAR(f.cloadi[6 * node + 0], 0.0, 1e-14);
    EXPECT_NEAR(f.cloadi[6 * node + 1], 0.0, 1e-14);
    EXPECT_DOUBLE_EQ(f.cloadi[6 * node + 2], 1.0) << node;
  }
  // The face grows to 4 x 2 (area 8): the update and "C" add the force of
  // the larger face, 1 more per node.
  f.tcoord = {0, 0, 0, 4, 0, 0, 4, 2, 0, 0, 2, 0};
  ASSERT_EQ(f.update(), 0);
  ASSERT_EQ(f.run("C"), 0);
  for (int node = 0; node < 4; ++node) EXPECT_DOUBLE_EQ(f.cloadi[6 * node + 2], 2.0) << node;

  Face line;  // all nodes on one line: no plane
  line.tcoord = {0, 0, 0, 1, 0, 0, 2, 0, 0, 3, 0, 0};
  EXPECT_EQ(line.run("N"), -1);
}

}  // namespace
}  // namespace zanto
