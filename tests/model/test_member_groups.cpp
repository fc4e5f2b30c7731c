// Member groups for imperfections: end search, middle element, chord
// length, completion with generated elements, the bow of interior nodes, and
// the corner orientation of quadrilaterals.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "model/member_groups.h"
#include "model/meshes/imperfection_offsets.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

// A chain of two-node elements over nodes 1..n+1 along x (element e from
// node e to e+1), points spaced by len / n.
struct Chain {
  std::vector<std::int32_t> mnpc, mpmnpc{1};
  std::vector<double> tcoord;
  void add(int a, int b) {
    mnpc.push_back(a);
    mnpc.push_back(b);
    mpmnpc.push_back(mpmnpc.back() + 2);
  }
  int nel() const { return static_cast<int>(mpmnpc.size()) - 1; }
};

Chain straight(int n, double len) {
  Chain c;
  for (int e = 1; e <= n; ++e) c.add(e, e + 1);
  for (int k = 0; k <= n; ++k) c.tcoord.insert(c.tcoord.end(), {len * k / n, 0.0, 0.0});
  return c;
}

class MemberGroups : public TerminalTest {};

TEST_F(MemberGroups, EndsMiddleAndLengthOfAMember) {
  Chain c = straight(4, 8.0);
  const std::int32_t list[4] = {3, 1, 4, 2};
  int end1 = 0, end2 = 0, el1 = 0, el2 = 0, nn = 0, ierr = 0;
  std::int32_t nodes[5];
  MSC_0046(list, 4, c.nel(), c.mnpc.data(), c.mpmnpc.data(), c.tcoord.data(), end1, end2, el1,
           el2, nodes, nn, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(std::vector<std::int32_t>(nodes, nodes + nn), (std::vector<std::int32_t>{3, 4, 1, 2, 5}));
  EXPECT_EQ(end1, 1);
  EXPECT_EQ(end2, 5);
  EXPECT_EQ(el1, 1);
  EXPECT_EQ(el2, 4);

  int middle = 0;
  MSC_0050(list, 4, c.nel(), c.mnpc.data(), c.mpmnpc.data(), c.tcoord.data(), middle,
           kUnitTerminalOut, ierr);
  EXPECT_EQ(middle, 3);  // elements 2 and 3 tie: the first in list order
  double len = 0;
  MBRLEN(list, 4, c.nel(), c.mnpc.data(), c.mpmnpc.data(), c.tcoord.data(), len, kUnitTerminalOut,
         ierr);
  EXPECT_EQ(len, 8.0);
  EXPECT_EQ(ierr, 0);

  // One element: both nodes are ends and it is its own middle.
  const std::int32_t one[1] = {2};
  MSC_0046(one, 1, c.nel(), c.mnpc.data(), c.mpmnpc.data(), c.tcoord.data(), end1, end2, el1, el2,
           nodes, nn, kUnitTerminalOut, ierr);
  EXPECT_EQ(std::vector<int>({end1, end2, el1, el2, nn}), std::vector<int>({2, 3, 2, 2, 2}));
  MSC_0050(one, 1, c.nel(), c.mnpc.data(), c.mpmnpc.data(), c.tcoord.data(), middle,
           kUnitTerminalOut, ierr);
  EXPECT_EQ(middle, 2);
  MBRLEN(one, 0, c.nel(), c.mnpc.data(), c.mpmnpc.data(), c.tcoord.data(), len, kUnitTerminalOut,
         ierr);
  EXPECT_EQ(len, 0.0);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(), "");
}

TEST_F(MemberGroups, MembersThatAreNoChainFail) {
  // A ring of three elements (as many nodes as elements), two elements over
  // the same nodes, a three-node element, and a branched group (three
  // nodes held by one element each).
  Chain c;
  c.add(1, 2), c.add(2, 3), c.add(3, 1), c.add(1, 2);
  c.mnpc.push_back(4);
  c.mpmnpc.push_back(c.mpmnpc.back() + 3);
  c.mnpc.insert(c.mnpc.end() - 1, {1, 2});
  c.add(2, 4);
  c.tcoord.assign(12, 0.0);
  struct Case {
    std::vector<std::int32_t> list;
    std::string lines;
  };
  const Case cases[] = {
      {{1, 2, 3},
       "*** ERROR IN MSC_0046              ***\n*** Illegal number of member nodes ***\n"},
      {{1, 2, 6},
       "*** ERROR IN MSC_0046                ***\n*** Member Group has not 2 end nodes ***\n"},
      {{1, 4},
       "*** ERROR IN MSC_0046              ***\n*** Illegal number of member nodes ***\n"},
      {{1, 5}, "*** ERROR IN MSC_0046         ***\n*** Illegal element type      ***\n"},
  };
  for (const Case& k : cases) {
    int end1 = 0, end2 = 0, el1 = 0, el2 = 0, nn = 0, ierr = 0;
    std::vector<std::int32_t> nodes(k.list.size() + 1, 0);
    MSC_0046(k.list.data(), static_cast<int>(k.list.size()), c.nel(), c.mnpc.data(),
             c.mpmnpc.data(), c.tcoord.data(), end1, end2, el1, el2, nodes.data(), nn,
             kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, -1);
    EXPECT_EQ(printed(), k.lines);
  }
}

TEST_F(MemberGroups, GroupOfAnElementAndTheElementBeyondAnEnd) {
  // Groups: 1 = {1, 2}, 2 = {2, 3}, 3 = {4}; groups 2 and 3 are members.
  const std::int32_t megr[5] = {1, 2, 2, 3, 4};
  const std::int32_t mpmegr[4] = {1, 3, 5, 6};
  const std::int32_t membimp[2] = {3, 2};
  EXPECT_EQ(MIMGRP(2, 2, membimp, 3, nullptr, nullptr, megr, mpmegr), 2);
  EXPECT_EQ(MIMGRP(4, 2, membimp, 3, nullptr, nullptr, megr, mpmegr), 3);
  EXPECT_EQ(MIMGRP(1, 2, membimp, 3, nullptr, nullptr, megr, mpmegr), 0);

  // Chain 1-2-3 plus a branch at node 3 (element 4 from node 3 to 5).
  Chain c = straight(3, 3.0);
  c.add(3, 5);
  EXPECT_EQ(MBREND(1, 2, c.mnpc.data(), c.mpmnpc.data(), c.nel()), 2);
  EXPECT_EQ(MBREND(2, 2, c.mnpc.data(), c.mpmnpc.data(), c.nel()), 1);
  EXPECT_EQ(MBREND(3, 2, c.mnpc.data(), c.mpmnpc.data(), c.nel()), 0);
  EXPECT_EQ(MBREND(2, 3, c.mnpc.data(), c.mpmnpc.data(), c.nel()), 0);  // three meet
  EXPECT_EQ(MBREND(1, 1, c.mnpc.data(), c.mpmnpc.data(), c.nel()), 0);  // one only
}

TEST_F(MemberGroups, GeneratedNeighboursJoinTheMemberOnceAndWithinItsRoom) {
  // Elements 1..5 along x; 2 and 4 are generated (negative external numbers).
  Chain c = straight(5, 5.0);
  const std::int32_t melex[5] = {1, -2, 3, -4, 5};
  std::vector<std::int32_t> list = {3, 0, 0, 0, 0};
  int count = 1, ierr = 0;
  MBRADD(list.data(), count, c.nel(), c.mnpc.data(), c.mpmnpc.data(), c.tcoord.data(), nullptr,
         melex, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(std::vector<std::int32_t>(list.begin(), list.begin() + count),
            (std::vector<std::int32_t>{3, 2, 4}));

  // Element 2 reached from both 1 and 3 is listed once.
  std::vector<std::int32_t> both = {1, 3, 0, 0, 0};
  count = 2;
  MBRADD(both.data(), count, c.nel(), c.mnpc.data(), c.mpmnpc.data(), c.tcoord.data(), nullptr,
         melex, kUnitTerminalOut, ierr);
  EXPECT_EQ(std::vector<std::int32_t>(both.begin(), both.begin() + count),
            (std::vector<std::int32_t>{1, 3, 2, 4}));
  EXPECT_EQ(printed(), "");

  // A list whose room (nel entries) is full is refused, not overrun.
  Chain two = straight(2, 2.0);
  const std::int32_t gen[2] = {7, -8};
  std::vector<std::int32_t> full = {1, 1, 99};
  count = 2;
  MBRADD(full.data(), count, two.nel(), two.mnpc.data(), two.mpmnpc.data(), two.tcoord.data(),
         nullptr, gen, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(full[2], 99);
  EXPECT_EQ(printed(), "*** ERROR IN MBRADD ***\n");
}

TEST_F(MemberGroups, InteriorNodesOnTheBow) {
  const double len = 8.0, amp = 0.01;
  const std::int32_t list[4] = {1, 2, 3, 4};
  const std::int32_t melloc[4] = {0, 0, 0, 0};
  const std::int32_t melecc[8] = {};
  // Member axes are the global axes here; the bow points along
  // (0, -sin th, cos th), th = (angle - 180) pi / 180 with the system's pi of
  // 3.14159: 180 degrees along +z, 90 along +y, 0 along -z.
  for (const double angle : {180.0, 90.0, 0.0}) {
    const double th = (angle - 180.0) * 3.14159 / 180.0;
    const double dir[3] = {0, -std::sin(th), std::cos(th)};
    EXPECT_NEAR(dir[1], angle == 90.0 ? 1.0 : 0.0, 1e-5);
    Chain c = straight(4, len);
    std::vector<std::int32_t> marks(5, 0);
    marks[2] = 1;  // node 3 was moved by an earlier member
    const double bow[5] = {angle, amp, 0, 0, 0};
    int ierr = 0;
    MSC_0048(list, 4, c.nel(), c.mnpc.data(), c.mpmnpc.data(), c.tcoord.data(), marks.data(),
             melloc, nullptr, nullptr, melecc, 9, bow, 0, 0, kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, 0);
    for (int node = 1; node <= 5; ++node) {
      const double x = len * (node - 1) / 4;
      const bool moves = node == 2 || node == 4;
      const double e = moves ? amp * len * std::sin(3.14159 * x / len) : 0.0;
      for (int j = 0; j < 3; ++j)
        EXPECT_NEAR(c.tcoord[3 * (node - 1) + j], (j == 0 ? x : 0.0) + e * dir[j], 1e-14)
            << angle << " node " << node;
    }
    EXPECT_EQ(marks, (std::vector<std::int32_t>{0, 1, 1, 1, 0}));
  }

  // Both ends marked: nothing moves.
  Chain c = straight(4, len);
  std::vector<std::int32_t> marks = {1, 0, 0, 0, 1};
  const double bow[5] = {180, amp, 0, 0, 0};
  int ierr = 0;
  MSC_0048(list, 4, c.nel(), c.mnpc.data(), c.mpmnpc.data(), c.tcoord.data(), marks.data(),
           melloc, nullptr, nullptr, melecc, 9, bow, 0, 0, kUnitTerminalOut, ierr);
  EXPECT_EQ(c.tcoord, straight(4, len).tcoord);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(), "");
}

TEST_F(MemberGroups, QuadrilateralCornerOrientation) {
  const double a[3] = {0, 0, 0}, b[3] = {1, 0, 0}, c[3] = {1, 1, 0}, d[3] = {0, 1, 0};
  const double dent[3] = {0.3, 0.3, 0}, same[3] = {1, 0, 0};
  EXPECT_EQ(QUADOR(a, b, c, d), 0);
  EXPECT_EQ(QUADOR(a, b, d, c), -1);
  EXPECT_EQ(QUADOR(a, b, dent, d), -2);
  EXPECT_EQ(QUADOR(a, b, same, d), -3);
}

}  // namespace
}  // namespace zanto
