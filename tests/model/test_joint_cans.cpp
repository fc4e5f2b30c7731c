// Joint-can geometry: chord length beyond a brace at the chord wall, and
// where the can section ends along the chord.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "model/joint_cans.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

class JointCans : public TerminalTest {};

struct Joint {
  std::vector<double> tcoord;
  std::vector<std::int32_t> mnpc, mpmnpc{1}, melecc;
  void add(int a, int b) {
    mnpc.insert(mnpc.end(), {a, b});
    melecc.insert(melecc.end(), {0, 0});
    mpmnpc.push_back(mpmnpc.back() + 2);
  }
};

// Chord along x through joint node 1 at (5, 0, 0): element 1 from node 2
// (at x = 1) to node 1, element 2 from node 1 to node 3 (x = 12); the brace,
// element 3, from node 1 to node 4.
Joint joint_with_brace_to(const std::vector<double>& far) {
  Joint j;
  j.tcoord = {5, 0, 0, 1, 0, 0, 12, 0, 0};
  j.tcoord.insert(j.tcoord.end(), far.begin(), far.end());
  j.add(2, 1);
  j.add(1, 3);
  j.add(1, 4);
  return j;
}

TEST_F(JointCans, ChordLengthBeyondTheBraceAtTheWall) {
  const double r = 0.5;
  struct Case {
    std::vector<double> brace_end;
    double xstar_a, xstar_b;  // x* in the axes of sides A and B
  };
  const Case cases[] = {
      {{5, 0, 3}, 0.0, 0.0},     // at 90 degrees
      {{2, 0, 3}, r, -r},        // at 45 degrees, leaning towards A's far end
      {{8, 0, 3}, -r, r},        // leaning the other way
  };
  for (const Case& c : cases) {
    Joint j = joint_with_brace_to(c.brace_end);
    double ap[6], vap[6], bp[6], vbp[6], arest = 0, brest = 0;
    int afar = 0, bfar = 0, ierr = 0;
    MSC_0091(1, 1, 2, 3, j.mnpc.data(), j.mpmnpc.data(), j.melecc.data(), nullptr,
             j.tcoord.data(), r, ap, vap, afar, arest, bp, vbp, bfar, brest, kUnitTerminalOut,
             ierr);
    ASSERT_EQ(ierr, 0);
    EXPECT_EQ(afar, 2);
    EXPECT_EQ(bfar, 3);
    EXPECT_NEAR(arest, 4.0 - c.xstar_a, 1e-12) << c.brace_end[0];
    EXPECT_NEAR(brest, 7.0 - c.xstar_b, 1e-12) << c.brace_end[0];
    // A's points in its own axes: the joint at the origin, the far end on +x.
    const std::vector<double> want_a = {0, 0, 0, 4, 0, 0};
    for (int q = 0; q < 6; ++q) EXPECT_NEAR(ap[q], want_a[q], 1e-12);
    EXPECT_NEAR(vap[5], 3.0, 1e-12);  // the brace end's height above the chord
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(JointCans, BraceWithoutAPointAtTheWallHeightIsRefused) {
  // A brace parallel to the chord at constant height in A's axes cannot
  // reach the wall: no number for x*.
  Joint j = joint_with_brace_to({5, 0, 1});
  j.tcoord.insert(j.tcoord.end(), {8, 0, 1});
  j.add(4, 5);  // element 4, from (5, 0, 1) to (8, 0, 1)
  double ap[6], vap[6], bp[6], vbp[6], arest = -1, brest = -1;
  int afar = 0, bfar = 0, ierr = 0;
  MSC_0091(1, 1, 2, 4, j.mnpc.data(), j.mpmnpc.data(), j.melecc.data(), nullptr, j.tcoord.data(),
           0.5, ap, vap, afar, arest, bp, vbp, bfar, brest, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), "\n  *** ERROR IN MSC_0091  ***\n");
  EXPECT_EQ(arest, -1.0);
}

// A chord along x from node 1 at x = 0 with elements of the given section
// numbers and lengths; element 1 is A, node 2 its far node.
struct Chord {
  std::vector<double> tcoord{0, 0, 0};
  std::vector<std::int32_t> mnpc, mpmnpc{1}, meltyp, melgeo;
  explicit Chord(const std::vector<std::pair<int, double>>& elements) {
    double x = 0;
    int node = 1;
    for (const auto& [geo, len] : elements) {
      x += len;
      tcoord.insert(tcoord.end(), {x, 0, 0});
      mnpc.insert(mnpc.end(), {node, node + 1});
      mpmnpc.push_back(mpmnpc.back() + 2);
      meltyp.push_back(15);
      melgeo.push_back(geo);
      ++node;
    }
  }
  int nel() const { return static_cast<int>(meltyp.size()); }
};

TEST_F(JointCans, WhereTheCanSectionEnds) {
  // Geometry 1 the can (D 1.0, t 0.05), 2 a thinner tube (1.0, 0.03), 3 a
  // box, 4 a cone that starts at the can's diameter and narrows.
  constexpr int ld = 6;
  const std::vector<double> tcrgeo = {0, 1.0, 0.05, 0, 0, 0,  0, 1.0, 0.03, 0, 0, 0,
                                      0, 1.0, 0.05, 0, 0, 0,  0, 0.8, 0.05, 0, 0, 1.0};
  const std::int32_t mgetyp[4] = {1, 1, 3, 1};
  struct Case {
    std::vector<std::pair<int, double>> chord;
    int element;
    double distance;
  };
  const Case cases[] = {
      {{{1, 2}, {1, 3}, {2, 4}}, 3, 3.0},          // one can element, then a thinner tube
      {{{1, 2}, {1, 4}, {1, 4}, {1, 4}}, 0, 0.0},  // can section for ten diameters and more
      {{{1, 2}, {1, 3}}, 2, 3.0},                  // chord ends after one can element
      {{{1, 2}}, 0, 0.0},                          // nothing beyond A
      {{{1, 2}, {3, 3}}, 0, 0.0},                  // a box continues the chord
      {{{1, 2}, {1, 1}, {4, 2}}, 3, 1.0},          // a cone narrower than the can where it starts
  };
  for (const Case& c : cases) {
    Chord ch(c.chord);
    int element = -1;
    double distance = -1;
    CANBRC(1, 2, ch.mnpc.data(), ch.mpmnpc.data(), ch.meltyp.data(), ch.melgeo.data(),
           tcrgeo.data(), ld, mgetyp, ch.tcoord.data(), ch.nel(), 1, element, distance,
           kUnitTerminalOut);
    EXPECT_EQ(element, c.element) << c.chord.size();
    EXPECT_DOUBLE_EQ(distance, c.distance) << c.chord.size();
  }
}

TEST_F(JointCans, PipeDiameterAtAnEnd) {
  const std::int32_t mnpc[2] = {4, 9};
  const std::int32_t mpmnpc[2] = {1, 3};
  const double cone[6] = {0, 1.2, 0.04, 0, 0, 0.9};
  const double pipe[6] = {0, 1.2, 0.04, 0, 0, 0.0};
  EXPECT_EQ(TUBDIA(1, 4, cone, mnpc, mpmnpc), 1.2);
  EXPECT_EQ(TUBDIA(1, 9, cone, mnpc, mpmnpc), 0.9);
  EXPECT_EQ(TUBDIA(1, 9, pipe, mnpc, mpmnpc), 1.2);
}

}  // namespace
}  // namespace zanto
