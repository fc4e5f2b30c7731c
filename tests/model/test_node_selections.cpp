// Node selections by plane, segment, box, shell plane and member walk; the
// boundary-code overwrites; the shared list and search routines.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/node_selections.h"
#include "platform/units.h"
#include "support/print_file.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;
using R = std::vector<double>;

// Nodes 1..5 along x at 0, 1, 2, 3, 4 (y = 0, z = 0) and node 6 at (2, 1, 0).
const R kLine = {0, 0, 0, 1, 0, 0, 2, 0, 0, 3, 0, 0, 4, 0, 0, 2, 1, 0};

I plane(int axis, double c, double t, const R& xyz, int& ierr) {
  I list(xyz.size() / 3);
  int n = -1;
  MOD_0041(axis, c, t, static_cast<int>(list.size()), xyz.data(), n, list.data(), 0, ierr);
  list.resize(static_cast<std::size_t>(n));
  return list;
}

I segment(const R& ends, double t, const R& xyz) {
  I list(xyz.size() / 3);
  int n = -1;
  NSETLN(ends.data(), t, static_cast<int>(list.size()), xyz.data(), n, list.data());
  list.resize(static_cast<std::size_t>(n));
  return list;
}

I node_selections_box(const R& corners, const R& xyz) {
  I list(xyz.size() / 3);
  int n = -1;
  NSETBX(corners.data(), static_cast<int>(list.size()), xyz.data(), n, list.data());
  list.resize(static_cast<std::size_t>(n));
  return list;
}

TEST(NodeSelections, PlaneTakesTheAbsoluteToleranceWithBoundsIncluded) {
  struct Case {
    int axis;
    double c, t;
    I expected;
  } cases[] = {
      {1, 2.0, 0.0, {3, 6}},      // tolerance 0: exactly on the plane
      {1, 2.0, -1.0, {2, 3, 4, 6}},  // negative: its absolute value; bounds inclusive
      {2, 1.0, 1e-6, {6}},
      {3, 0.0, 0.0, {1, 2, 3, 4, 5, 6}},
  };
  for (const Case& c : cases) {
    int ierr = 0;
    EXPECT_EQ(plane(c.axis, c.c, c.t, kLine, ierr), c.expected) << c.axis << " " << c.t;
    EXPECT_EQ(ierr, 0);
  }
}

TEST(NodeSelections, SegmentEndsIncludedBeyondAndNegativeToleranceNot) {
  EXPECT_EQ(segment({1, 0, 0, 3, 0, 0}, 1e-6, kLine), (I{2, 3, 4}));
  // A node on the line at position 1.0001 is beyond the end.
  const R beyond = {0, 0, 0, 1.0001, 0, 0, 1, 0, 0};
  EXPECT_EQ(segment({0, 0, 0, 1, 0, 0}, 1e-6, beyond), (I{1, 3}));
  EXPECT_EQ(segment({1, 0, 0, 3, 0, 0}, -1e-6, kLine), I{});
  // Node 6 is 1 off the line: taken with a tolerance above 1, not below.
  EXPECT_EQ(segment({0, 0, 0, 4, 0, 0}, 1.001, kLine), (I{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(segment({0, 0, 0, 4, 0, 0}, 0.999, kLine), (I{1, 2, 3, 4, 5}));
  const R p1 = {0, 0, 0}, p2 = {2, 0, 0}, q = {1, 0.5, 0};
  EXPECT_NEAR(SEGPOS(p1.data(), p2.data(), q.data(), 0.501), 0.5, 1e-12);
  EXPECT_EQ(SEGPOS(p1.data(), p2.data(), q.data(), 0.499), -1e20);
}

TEST(NodeSelections, BoxFacesIncludedCornersInEitherOrder) {
  EXPECT_EQ(node_selections_box({1, 0, 0, 3, 1, 0}, kLine), (I{2, 3, 4, 6}));
  EXPECT_EQ(node_selections_box({3, 1, 0, 1, 0, 0}, kLine), (I{2, 3, 4, 6}));
  EXPECT_EQ(node_selections_box({3, 0, 0, 1, 1, 0}, kLine), (I{2, 3, 4, 6}));
  EXPECT_EQ(node_selections_box({1.5, -1, -1, 2.5, 0.5, 1}, kLine), (I{3}));
  const R corners = {0, 0, 0, 1, 1, 1}, out = {0.5, 0.5, 1.0001};
  EXPECT_EQ(INBOX2(corners.data(), out.data()), 0);
}

TEST(NodeSelections, ShellPlaneTakesNodesWhereOnlyShellsMeet) {
  // Nodes 1..4 in the plane z = 0 and node 5 above. Element 1 a 4-node shell
  // (24) over 1..4, element 2 a membrane (9) over 1, 2, 5, element 3 a beam
  // (15) 4 -> 5. Node 6 is free, in the plane; node 7 free, out of it.
  const R xyz = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0, 0, 1, 5, 5, 0, 5, 5, 3};
  const I mnpc = {1, 2, 3, 4, 1, 2, 5, 4, 5}, mp = {1, 5, 8, 10}, types = {24, 9, 15};
  I list(7);
  int n = -1, ierr = 0;
  MOD_0045(3, 0.0, 1e-6, mnpc.data(), mp.data(), types.data(), 7, xyz.data(), n, list.data(), 3,
           0, ierr);
  list.resize(static_cast<std::size_t>(n));
  EXPECT_EQ(list, (I{1, 2, 3, 6}));
  EXPECT_EQ(ierr, 0);
}

TEST(NodeSelections, BadAxisFailsWithTheRoutinesLineAndChangesNothing) {
  TemporaryPrintFile print("node_selections");
  ASSERT_TRUE(print.opened());
  I list(6, 77), nboun(36, 9);
  const I code = {1, 1, 1, 0, 0, 0};
  for (int axis : {0, 4}) {
    int n = -1, ierr = 0;
    MOD_0041(axis, 0, 0, 6, kLine.data(), n, list.data(), kUnitPrint, ierr);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(ierr, -1);
    EXPECT_EQ(print.text(), "*** ERROR IN MOD_0041         ***\n");
    ierr = 0;
    MOD_0045(axis, 0, 0, nullptr, nullptr, nullptr, 6, kLine.data(), n, list.data(), 0,
             kUnitPrint, ierr);
    EXPECT_EQ(ierr, -1);
    EXPECT_EQ(print.text(), "*** ERROR IN MOD_0045         ***\n");
    ierr = 0;
    MOD_0035(axis, 0, 0, 6, kLine.data(), nboun.data(), code.data(), kUnitPrint, ierr);
    EXPECT_EQ(ierr, -1);
    EXPECT_EQ(print.text(), "*** ERROR IN MOD_0035         ***\n");
    EXPECT_EQ(nboun, I(36, 9));
  }
  int n = -1, ierr = 0;
  MOD_0146(1, 3, 0, 0, nullptr, 0, nullptr, nullptr, nullptr, nullptr, list.data(), n,
           kUnitPrint, ierr);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(print.text(), "*** ERROR IN MOD_0146 ***\n");
}

TEST(NodeSelections, BoundaryChangesOverwriteOnlyTheSelectedNodes) {
  const I code = {1, 0, 1, 0, 1, 0};
  auto codes_of = [](const I& nboun) {
    I first;
    for (std::size_t j = 0; j < nboun.size(); j += 6) first.push_back(nboun[j + 2]);
    return first;
  };
  I nboun(36, 7);
  int ierr = 0;
  MOD_0035(1, 2.0, 0.0, 6, kLine.data(), nboun.data(), code.data(), 0, ierr);
  EXPECT_EQ(codes_of(nboun), (I{7, 7, 1, 7, 7, 1}));
  EXPECT_EQ(I(nboun.begin() + 12, nboun.begin() + 18), code);
  EXPECT_EQ(ierr, 0);
  nboun.assign(36, 7);
  const R ends = {3, 0, 0, 4, 0, 0};
  CHGBLN(ends.data(), 1e-6, 6, kLine.data(), nboun.data(), code.data());
  EXPECT_EQ(codes_of(nboun), (I{7, 7, 7, 1, 1, 7}));
  nboun.assign(36, 7);
  const R corners = {2, 1, 0, 0, 0, 0};
  CHGBBX(corners.data(), 6, kLine.data(), nboun.data(), code.data());
  EXPECT_EQ(codes_of(nboun), (I{1, 1, 1, 7, 7, 1}));
}

// A chain of ten beams 1..10 over nodes 1..11 (element e: e -> e+1).
struct NodeSelectionsChain {
  I mnpc, mp{1}, geo, mat;
  void add(int a, int b, int g = 1, int m = 1) {
    mnpc.push_back(a);
    mnpc.push_back(b);
    mp.push_back(static_cast<std::int32_t>(mnpc.size()) + 1);
    geo.push_back(g);
    mat.push_back(m);
  }
  int nel() const { return static_cast<int>(geo.size()); }
  I walk(int e1, int k, int e2, const I& j = {}, int room = 64) {
    I list(static_cast<std::size_t>(room), 0);
    int n = -1, ierr = 0;
    MOD_0146(e1, k, e2, static_cast<int>(j.size()), j.data(), nel(), mnpc.data(), mp.data(),
             geo.data(), mat.data(), list.data(), n, 0, ierr);
    EXPECT_EQ(ierr, 0);
    UNIQLS(list.data(), n);
    list.resize(static_cast<std::size_t>(n));
    return list;
  }
};

TEST(NodeSelections, MemberWalkAlongAChainAndToAStopElement) {
  NodeSelectionsChain c;
  for (int e = 1; e <= 10; ++e) c.add(e, e + 1);
  EXPECT_EQ(c.walk(1, 2, 0), (I{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  EXPECT_EQ(c.walk(10, 1, 0), (I{11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
  // The stop element meets the start element at end k: three nodes.
  EXPECT_EQ(c.walk(4, 2, 5), (I{4, 5, 6}));
  EXPECT_EQ(c.walk(4, 1, 3), (I{5, 4, 3}));
  EXPECT_EQ(c.walk(2, 2, 6), (I{2, 3, 4, 5, 6, 7}));
}

TEST(NodeSelections, MemberWalkAtJunctions) {
  // Beam 1 (1 -> 2) meets beams 2 (2 -> 3) and 3 (2 -> 4) at node 2; both
  // beyond continue with one beam each (4: 3 -> 5, 5: 4 -> 6).
  struct Case {
    int geo2, mat2, geo3, mat3;
    I junctions;
    I expected;
  } cases[] = {
      {1, 1, 2, 1, {}, {1, 2, 3, 5}},      // same material: the same geometry wins
      {2, 1, 1, 1, {}, {1, 2, 4, 6}},
      {1, 2, 1, 1, {}, {1, 2, 4, 6}},      // material decides first
      {1, 1, 1, 1, {}, {1, 2}},            // both match in both: ends at the junction
      {1, 1, 1, 1, {3}, {1, 2, 4, 6}},     // a junction element listed
      {1, 1, 1, 1, {9, 2}, {1, 2, 3, 5}},  // only listed elements at the node count
  };
  for (const Case& k : cases) {
    NodeSelectionsChain c;
    c.add(1, 2);
    c.add(2, 3, k.geo2, k.mat2);
    c.add(2, 4, k.geo3, k.mat3);
    c.add(3, 5);
    c.add(4, 6);
    EXPECT_EQ(c.walk(1, 2, 0, k.junctions), k.expected) << k.geo2 << k.mat2 << k.geo3 << k.mat3;
  }
}

TEST(NodeSelections, MemberWalkRoundAClosedRingEnds) {
  // Four beams in a ring 1-2-3-4-1 and no stop element: the walk stops where
  // it would take a beam again, each node listed once, within NNP entries.
  NodeSelectionsChain c;
  c.add(1, 2);
  c.add(2, 3);
  c.add(3, 4);
  c.add(4, 1);
  EXPECT_EQ(c.walk(1, 2, 0, {}, 4), (I{1, 2, 3, 4}));
  EXPECT_EQ(c.walk(3, 1, 0, {}, 4), (I{4, 3, 2, 1}));
}

TEST(NodeSelections, MemberWalkPastMoreElementsThanTheOldFixedList) {
  // 150 spokes meet the end node of a chain: the node's element list is
  // sized to its count and the walk ends there (more than three elements).
  NodeSelectionsChain c;
  c.add(1, 2);
  c.add(2, 3);
  for (int s = 0; s < 150; ++s) c.add(3, 4 + s);
  EXPECT_EQ(c.walk(1, 2, 0), (I{1, 2, 3}));
}

TEST(NodeSelections, ListRoutines) {
  I l = {4, 1, 4, 7, 1, 1, 9};
  int n = 7;
  UNIQLS(l.data(), n);
  EXPECT_EQ(I(l.begin(), l.begin() + n), (I{4, 1, 7, 9}));

  // Elements 1 (3 nodes), 2 (2 nodes), 3 (2 nodes), 4 (4 nodes).
  const I mnpc = {1, 2, 3, 3, 4, 4, 5, 5, 6, 7, 8}, mp = {1, 4, 6, 8, 12};
  I els = {4, 3, 1, 2};
  n = 4;
  ELM2ND(n, els.data(), mnpc.data(), mp.data());
  EXPECT_EQ(I(els.begin(), els.begin() + n), (I{3, 2}));

  const I items = {1, 2, 4};
  EXPECT_EQ(NODCNT(3, mnpc.data(), mp.data(), items.data(), 3), 2);
  EXPECT_EQ(NODCNT(5, mnpc.data(), mp.data(), items.data(), 3), 1);
  EXPECT_EQ(NODCNT(9, mnpc.data(), mp.data(), items.data(), 3), 0);
}

TEST(NodeSelections, CyclicShiftAndPairSearch) {
  I l = {10, 20, 30, 40};
  int ierr = 0;
  ROTLST(30, l.data(), 4, ierr);
  EXPECT_EQ(l, (I{30, 40, 10, 20}));
  EXPECT_EQ(ierr, 0);
  ROTLST(99, l.data(), 4, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(l, (I{30, 40, 10, 20}));
  // A list longer than the scratch copy is refused, unchanged.
  I longer = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  ierr = 0;
  ROTLST(5, longer.data(), 10, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(longer, (I{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));

  const I pairs = {1, 2, 9, 5, 5, 9};
  EXPECT_EQ(EDGPOS(5, 9, pairs.data(), 3), -2);
  EXPECT_EQ(EDGPOS(1, 2, pairs.data(), 3), 1);
  EXPECT_EQ(EDGPOS(2, 1, pairs.data(), 3), -1);
  EXPECT_EQ(EDGPOS(3, 4, pairs.data(), 3), 0);
}

TEST(NodeSelections, NearestPairFirstInPMajorOrder) {
  // Closest distance 2.0 reached by (P2, Q1) and (P3, Q2): the first wins.
  const R p = {0, 0, 10, 0, 0, 0, 5, 0, 0}, q = {0, 2, 0, 5, 2, 0};
  double d = 0;
  int i = -7, j = -7;
  NEARPR(p.data(), q.data(), 3, 2, d, i, j);
  EXPECT_DOUBLE_EQ(d, 2.0);
  EXPECT_EQ(i, 2);
  EXPECT_EQ(j, 1);
  i = j = -7;
  NEARPR(p.data(), q.data(), 0, 2, d, i, j);
  EXPECT_EQ(d, 1e10);
  EXPECT_EQ(i, -7);
  EXPECT_EQ(j, -7);
}

}  // namespace
}  // namespace zanto
