// Steps of the joint expansion on small tables: renumbering of brace
// references, chord directions, the brace list of a joint and the position
// of the new brace nodes on the chord cylinder.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "joints/joint_expansion_utilities.h"
#include "joints/joint_shell_geometry.h"

namespace zanto {
namespace {

constexpr double kEuPi = 3.141592653589793;

TEST(JointExpansionUtilities, RenumberingTouchesOnlyListedJointsUpToAnEmptyList) {
  // Two joints (identifiers 11 and 12), K = 2 lists per column, row
  // length 2; joint 11: list 1 of two entries (3, 4); joint 12: list 1 of
  // length 0 (the column ends) although a later row holds 4.
  const int k = 2;
  std::vector<std::int32_t> nref(2 * 6, 0);
  auto ref = [&](int j, int row) -> std::int32_t& { return nref[(j - 1) + 2 * (row - 1)]; };
  ref(1, 1) = 2;
  ref(1, 3) = 3;
  ref(1, 5) = 4;
  ref(2, 1) = 0;
  ref(2, 3) = 4;
  const std::vector<std::int32_t> map{1, 2, 30, 40}, jids{11, 12}, list{11, 12, 13};
  std::vector<std::int32_t> found(3, -1);
  JNRNUM(2, 3, list.data(), map.data(), jids.data(), nref.data(), found.data(), k);
  EXPECT_EQ(ref(1, 3), 30);
  EXPECT_EQ(ref(1, 5), 40);
  EXPECT_EQ(ref(2, 3), 4);
  EXPECT_EQ(found, (std::vector<std::int32_t>{1, 1, 0}));
}

TEST(JointExpansionUtilities, ChordVectorPointsFromTheNodeToTheOtherEnd) {
  // Element 1 from node 2 to node 1, element 2 from node 2 to node 3.
  const std::vector<std::int32_t> mnpc{2, 1, 2, 3}, mpmnpc{1, 3, 5}, nodes{2, 2, 1, 2};
  const std::vector<double> coord{0, 0, 0, 1, 2, 3, 4, 6, 8};
  std::vector<double> bvec(3 * 4, 0.0);
  JNBVEC(2, 4, mnpc.data(), mpmnpc.data(), coord.data(), bvec.data(), nodes.data());
  EXPECT_EQ(std::vector<double>(bvec.begin() + 6, bvec.end()),
            (std::vector<double>{-1, -2, -3, 3, 4, 5}));
  EXPECT_EQ(bvec[0], 0.0);
}

// A chord along z through node 2 (elements 1: 1-2, 2: 2-3) of diameter 1
// and a brace (element 3) from node 2 to node 4 at the given angle to the
// chord, in the x-z plane.
struct EuJoint {
  std::vector<std::int32_t> mnpc{1, 2, 2, 3, 2, 4}, mpmnpc{1, 3, 5, 7}, melecc{0, 0, 0, 0, 0, 0};
  std::vector<std::int32_t> melgeo{1, 1, 2}, chelm{2, 1, 3};
  std::vector<double> tcoord, ecc = std::vector<double>(9, 0.0);
  std::vector<double> tcrgeo{0.9, 1.0, 0.05, 0.5, 0.6, 0.05};
  explicit EuJoint(double degrees) {
    const double a = degrees * kEuPi / 180.0;
    tcoord = {0, 0, -5, 0, 0, 0, 0, 0, 5, 4 * std::sin(a), 0, -4 * std::cos(a)};
  }
  int run(double diameter, double limit, std::vector<double>& coords, std::vector<double>& data) {
    const std::int32_t braces[2] = {3, 4};
    double shedat[2] = {diameter, 0.05};
    coords.assign(3, 0.0);
    data.assign(kShellGeoBraceWords, 0.0);
    int ierr = 0;
    COOSHE(1, 1, 1, mnpc.data(), mpmnpc.data(), chelm.data(), braces, melecc.data(), ecc.data(),
           melgeo.data(), tcrgeo.data(), tcoord.data(), 0, 2, 3, 4, 3, 2, coords.data(),
           data.data(), shedat, nullptr, limit, 0, 0, ierr);
    return ierr;
  }
};

TEST(JointExpansionUtilities, BraceInclinationLimit) {
  struct Case {
    double degrees, limit;
    int ierr;
  } cases[] = {{15.0, 0.268, -1}, {16.0, 0.268, 0}, {15.0, 0.1, 0}, {5.0, 0.1, -1}};
  for (const Case& c : cases) {
    std::vector<double> coords, data;
    EXPECT_EQ(EuJoint(c.degrees).run(1.0, c.limit, coords, data), c.ierr) << c.degrees;
  }
}

TEST(JointExpansionUtilities, NewNodeOnTheCylinderWhereTheBraceAxisMeetsIt) {
  std::vector<double> coords, data;
  // A perpendicular brace: straight above the chord node at the radius;
  // with a chord size of 1.9 D the node lies 0.95 from the axis.
  ASSERT_EQ(EuJoint(90.0).run(1.9, 0.268, coords, data), 0);
  EXPECT_NEAR(coords[0], 0.95, 1e-12);
  EXPECT_NEAR(coords[2], 0.0, 1e-12);
  EXPECT_NEAR(data[0], 0.0, 1e-6);
  EXPECT_NEAR(data[3], 0.95, 1e-12);
  // At 60 degrees to chord-1 the axis reaches radius 0.5 at 0.5 / tan 60
  // along chord-1 (towards node 1, z down).
  ASSERT_EQ(EuJoint(60.0).run(1.0, 0.268, coords, data), 0);
  const double along = 0.5 / std::tan(60.0 * kEuPi / 180.0);
  EXPECT_NEAR(data[1], along, 1e-12);
  EXPECT_NEAR(coords[0], 0.5, 1e-12);
  EXPECT_NEAR(coords[2], -along, 1e-12);
  EXPECT_NEAR(std::abs(data[0]), 30.0 * kEuPi / 180.0, 1e-6);
}

TEST(JointExpansionUtilities, BracePositionsInTheFirstBracesAxes) {
  // A chord along z (diameter 1, R = 0.5) and three braces at node 2:
  // brace 3 along +x and brace 4 along -x (both at 90 degrees, an X joint),
  // brace 5 in the y-z plane at 60 degrees to chord-1 (towards node 1).
  // The brace data give each generated node's offset from the chord node
  // in the first brace's axes (x along chord-1, z towards brace 3): brace 3
  // at (0, 0, R), brace 4 on the far side at (0, 0, -R), brace 5 a quarter
  // turn round the chord at (R / tan 60, +-R, 0).
  const double a = 60.0 * kEuPi / 180.0, r = 0.5;
  const std::vector<std::int32_t> mnpc{1, 2, 2, 3, 2, 4, 2, 5, 2, 6}, mpmnpc{1, 3, 5, 7, 9, 11};
  const std::vector<std::int32_t> melecc(10, 0), melgeo{1, 1, 2, 2, 2}, chelm{2, 1, 3};
  const std::vector<double> ecc(9, 0.0), tcrgeo{0.9, 1.0, 0.05, 0.5, 0.6, 0.05};
  const std::vector<double> tcoord{0, 0, -5, 0, 0, 0, 0, 0, 5, 4, 0, 0, -4, 0, 0,
                                   0, 4 * std::sin(a), -4 * std::cos(a)};
  const std::int32_t braces[6] = {3, 4, 4, 5, 5, 6};
  double shedat[2] = {2.0 * r, 0.05};
  std::vector<double> coords(9, 0.0), data(3 * kShellGeoBraceWords, 0.0);
  int ierr = 0;
  COOSHE(1, 1, 3, mnpc.data(), mpmnpc.data(), chelm.data(), braces, melecc.data(), ecc.data(),
         melgeo.data(), tcrgeo.data(), tcoord.data(), 0, 2, 5, 6, 3, 2, coords.data(),
         data.data(), shedat, nullptr, 0.268, 0, 0, ierr);
  ASSERT_EQ(ierr, 0);
  auto word = [&](int k, int w) { return data[kShellGeoBraceWords * (k - 1) + w]; };
  const double along = r / std::tan(a);
  struct Case {
    int brace;
    double x, abs_y, z;
  } cases[] = {{1, 0.0, 0.0, r}, {2, 0.0, 0.0, -r}, {3, along, r, 0.0}};
  for (const Case& c : cases) {
    EXPECT_NEAR(word(c.brace, 1), c.x, 1e-12) << c.brace;
    EXPECT_NEAR(std::abs(word(c.brace, 2)), c.abs_y, 1e-12) << c.brace;
    EXPECT_NEAR(word(c.brace, 3), c.z, 1e-12) << c.brace;
  }
  // The generated nodes themselves, global: on the cylinder beside each brace.
  const double nodes[3][3] = {{r, 0, 0}, {-r, 0, 0}, {0, r, -along}};
  for (int k = 0; k < 3; ++k)
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(coords[3 * k + c], nodes[k][c], 1e-12) << k << c;
}

TEST(JointExpansionUtilities, BraceListOfAJointAndABraceOffTheNode) {
  // One joint (node 2), two groups of one brace each: elements 3 and 4.
  std::vector<std::int32_t> mnpc{1, 2, 2, 3, 2, 4, 5, 6}, mpmnpc{1, 3, 5, 7, 9};
  std::vector<std::int32_t> chelm{2, 1, 2};
  std::vector<std::int32_t> shebr(2 * 10, 0);
  shebr[0] = 1;
  shebr[1] = 1;
  shebr[2] = 3;
  shebr[3] = 4;
  std::vector<std::int32_t> braces(4, 0);
  int nb = 0, ncurve = 0, ierr = 0;
  CSHTOP(1, 1, nb, ncurve, mnpc.data(), mpmnpc.data(), shebr.data(), chelm.data(), braces.data(),
         0, 2, 0, ierr);
  EXPECT_EQ(ierr, -1);
  shebr[3] = 3;
  shebr[2] = 3;
  ierr = 0;
  CSHTOP(1, 1, nb, ncurve, mnpc.data(), mpmnpc.data(), shebr.data(), chelm.data(), braces.data(),
         0, 2, 0, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(nb, 2);
  EXPECT_EQ(ncurve, 2);
  EXPECT_EQ(braces, (std::vector<std::int32_t>{3, 4, 3, 4}));
}

}  // namespace
}  // namespace zanto
