// Node merging of generated models: the merge map, the renumbering of the
// element node lists, the compaction of per-node arrays and the merge pass.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "model/node_merging.h"
#include "support/print_file.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;
using R = std::vector<double>;

constexpr double kTol = 0.01;

// The merge map of all points of x by the direct (grid false) or the grid
// search.
I merge_map(const R& x, double tol, bool grid, int& ierr) {
  const int n = static_cast<int>(x.size() / 3);
  I map(mkskip_words(1, n, grid), -5);
  MKSKIP(x.data(), 1, n, tol, map, grid ? -kUnitPrint : kUnitPrint, ierr);
  map.resize(static_cast<std::size_t>(n));
  return map;
}

TEST(NodeMerging, MergeMapOfTheDirectAndTheGridSearch) {
  const double t = kTol;
  struct Case {
    const char* what;
    double tol;
    R x;
    I map;
  } cases[] = {
      // Node 3 is 1.2 TOL from node 1 but 0.6 TOL from node 2: a chain.
      {"chain at 0.6 TOL", t, {0, 0, 0, 0.6 * t, 0, 0, 1.2 * t, 0, 0}, {0, 1, 2}},
      // Distances of exactly TOL: along an axis, and 1.25 as (0.75, 1, 0).
      {"exactly TOL on an axis", 0.25, {1, 2, 3, 1, 2, 3.25, 5, 5, 5}, {0, 1, 0}},
      {"exactly TOL in space", 1.25, {-1, -1, 0, -0.25, 0, 0, 5, 5, 5}, {0, 1, 0}},
      {"just beyond TOL", t, {1, 2, 3, 1, 2, 3 + 1.0001 * t, 5, 5, 5}, {0, 0, 0}},
      // Within TOL on every axis but not in distance.
      {"box but not sphere", t, {0, 0, 0, 0.8 * t, 0.8 * t, 0, 9, 9, 9}, {0, 0, 0}},
      {"none coincident", t, {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1}, {0, 0, 0, 0}},
      // The lowest node within TOL wins, merged or not.
      {"lowest first", t, {0, 0, 0, 2, 2, 2, 0.5 * t, 0, 0, 2, 2, 2 + 0.5 * t}, {0, 0, 1, 2}},
  };
  for (const Case& c : cases)
    for (const bool grid : {false, true}) {
      int ierr = 0;
      EXPECT_EQ(merge_map(c.x, c.tol, grid, ierr), c.map) << c.what << " grid " << grid;
      EXPECT_EQ(ierr, 0) << c.what;
    }
}

// A range that does not start at node 1 keeps the nodes' own numbers in both
// searches and leaves the map outside the range alone.
TEST(NodeMerging, RangeOfNodes) {
  const R x = {0, 0, 0, 5, 5, 5, 0, 0, 0, 5, 5, 5.001, 0, 0, 0};
  for (const bool grid : {false, true}) {
    I map(mkskip_words(2, 4, grid) + 1, -5);
    int ierr = 0;
    MKSKIP(x.data(), 2, 4, kTol, std::span<std::int32_t>(map).first(map.size() - 1),
           grid ? -kUnitPrint : kUnitPrint, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(I(map.begin(), map.begin() + 4), (I{-5, 0, 0, 2})) << grid;
    EXPECT_EQ(map.back(), -5) << grid;  // nothing beyond the work area
  }
}

TEST(NodeMerging, GridSearchEqualsDirectSearchOnRandomClouds) {
  std::mt19937 rng(52);
  std::uniform_real_distribution<double> coord(-50.0, 30.0), jitter(-1.0, 1.0);
  for (const int n : {2, 9, 60, 400, 1500}) {
    for (const double tol : {0.05, 0.7, 3.0}) {
      R x;
      // Clusters of up to five points within about tol, around random
      // centres, some of them in a plane (z fixed).
      while (static_cast<int>(x.size()) < 3 * n) {
        const double c[3] = {coord(rng), coord(rng), x.size() % 2 == 0 ? -7.0 : coord(rng)};
        const int members = 1 + static_cast<int>(rng() % 5);
        for (int m = 0; m < members && static_cast<int>(x.size()) < 3 * n; ++m)
          for (int a = 0; a < 3; ++a)
            x.push_back(a == 2 && c[2] == -7.0 ? c[2] : c[a] + 0.6 * tol * jitter(rng));
      }
      int e1 = 0, e2 = 0;
      const I direct = merge_map(x, tol, false, e1), grid = merge_map(x, tol, true, e2);
      EXPECT_EQ(direct, grid) << "n " << n << " tol " << tol;
      EXPECT_EQ(e1 + e2, 0);
    }
  }
  // A single point and all points at one place.
  const R one = {-3, -4, -5};
  const R same = {-3, -4, -5, -3, -4, -5, -3, -4, -5};
  int ierr = 0;
  EXPECT_EQ(merge_map(one, kTol, true, ierr), (I{0}));
  EXPECT_EQ(merge_map(same, kTol, true, ierr), (I{0, 1, 1}));
  EXPECT_EQ(ierr, 0);
}

// The print file of a test, read back by print_file().
class NodeMergingPrintTest : public ::testing::Test {
 protected:
  std::string print_file() { return file_.text(); }
  TemporaryPrintFile file_{"node_merging"};
};

class NodeMergingErrors : public NodeMergingPrintTest {};

TEST_F(NodeMergingErrors, BadRangeToleranceOrWorkArea) {
  const R x = {0, 0, 0, 0, 0, 0};
  struct Case {
    int i1, i2;
    double tol;
    int words;
  } cases[] = {
      {1, 2, 0.0, 2},   // TOL 0
      {1, 2, -1.0, 2},  // negative TOL
      {-1, 2, kTol, 2}, // first node below 0
      {2, 1, kTol, 2},  // last before first
      {0, 2, kTol, 2},  // no node 0
      {1, 2, kTol, 1},  // map too short
  };
  for (const Case& c : cases) {
    I map(static_cast<std::size_t>(c.words), 7);
    int ierr = 0;
    MKSKIP(x.data(), c.i1, c.i2, c.tol, map, -kUnitPrint, ierr);
    EXPECT_EQ(ierr, -1) << c.i1 << " " << c.i2 << " " << c.tol;
    EXPECT_EQ(print_file(), "*** ERROR IN MKSKIP ***\n");
    EXPECT_EQ(map, I(static_cast<std::size_t>(c.words), 7));
  }
  // Nodes 0..0: nothing to do.
  I map(2, 7);
  int ierr = 0;
  MKSKIP(x.data(), 0, 0, kTol, map, kUnitPrint, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(map, (I{7, 7}));
  EXPECT_EQ(print_file(), "");
}

TEST_F(NodeMergingErrors, RenumberingRefusesABadMapOrNode) {
  I mnpc = {1, 2, 2, 3};
  const I mpmnpc = {1, 3, 5};
  I newnum(3);
  for (const I& map : {I{0, 2, 0}, I{0, 0, -1}}) {  // a target not below the node
    int ierr = 0;
    UPDNPC(mnpc.data(), mpmnpc.data(), 2, 3, map.data(), newnum.data(), kUnitPrint, ierr);
    EXPECT_EQ(ierr, -1);
    EXPECT_EQ(print_file(), "*** ERROR IN UPDNPC ***\n");
  }
  I bad = {1, 4, 2, 3};  // node 4 of 3
  int ierr = 0;
  UPDNPC(bad.data(), mpmnpc.data(), 2, 3, I{0, 1, 0}.data(), newnum.data(), kUnitPrint, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(bad, (I{1, 4, 2, 3}));
  EXPECT_EQ(print_file(), "*** ERROR IN UPDNPC ***\n");
}

TEST(NodeMerging, RenumberingAndCompaction) {
  // Nodes 1..5: 2 and 3 merge into 1 (3 by a chain through 2), 5 into 4.
  const I map = {0, 1, 2, 0, 4};
  // Element 1 (1, 2): both its nodes merge; element 2 (3, 4, 5).
  I mnpc = {1, 2, 3, 4, 5};
  const I mpmnpc = {1, 3, 6};
  I newnum(5, -1);
  int ierr = 0;
  UPDNPC(mnpc.data(), mpmnpc.data(), 2, 5, map.data(), newnum.data(), kUnitPrint, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(newnum, (I{1, 1, 1, 2, 2}));
  EXPECT_EQ(mnpc, (I{1, 1, 1, 2, 2}));

  R coords = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5};
  int nnew = -1;
  UPNORE(coords.data(), 3, 5, map.data(), nnew, kUnitPrint, ierr);
  EXPECT_EQ(nnew, 2);
  EXPECT_EQ(coords, (R{1, 1, 1, 4, 4, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  I ext = {11, 12, 13, 14, 15};
  UPNOIN(ext.data(), 1, 5, map.data(), nnew, kUnitPrint, ierr);
  EXPECT_EQ(ext, (I{11, 14, 0, 0, 0}));
  EXPECT_EQ(ierr, 0);

  // No merged node: everything stays; NW 0 and NEL 0 do nothing.
  const I none = {0, 0, 0};
  I keep = {3, 2, 1};
  UPNOIN(keep.data(), 1, 3, none.data(), nnew, kUnitPrint, ierr);
  EXPECT_EQ(keep, (I{3, 2, 1}));
  EXPECT_EQ(nnew, 3);
  nnew = -9;
  UPNOIN(keep.data(), 0, 3, map.data(), nnew, kUnitPrint, ierr);
  EXPECT_EQ(nnew, -9);
  newnum.assign(5, -1);
  UPDNPC(mnpc.data(), mpmnpc.data(), 0, 5, map.data(), newnum.data(), kUnitPrint, ierr);
  EXPECT_EQ(newnum, I(5, -1));
}

TEST(NodeMerging, ZerosAndPositionsOfAValue) {
  const I zeros = {0, 3, 0, 0, 1};
  EXPECT_EQ(NZEROS(zeros.data(), 5), 3);
  EXPECT_EQ(NZEROS(zeros.data(), 2), 1);
  EXPECT_EQ(NZEROS(zeros.data(), 0), 0);
  struct Case {
    I list;
    int value;
    I want;  // IFIRST, IRUN, ILAST
  } cases[] = {
      {{5, 7, 7, 3, 7}, 7, {2, 3, 5}},
      {{5, 7, 7, 3, 7}, 4, {0, 0, 0}},
      {{5, 7, 7, 3, 7}, 5, {1, 1, 1}},
      {{1, 2, 7, 7, 7}, 7, {3, 5, 5}},  // the run reaches the end
      {{7, 7, 1, 7, 7}, 7, {1, 2, 5}},
  };
  for (const Case& c : cases) {
    int f = -1, r = -1, l = -1;
    LOCFST(c.list.data(), f, r, l, static_cast<int>(c.list.size()), c.value);
    EXPECT_EQ((I{f, r, l}), c.want) << c.value;
  }
}

// The merge pass on two quadrilaterals generated side by side: the two
// nodes of their shared edge exist twice.
class MergePass : public TerminalTestBase<NodeMergingPrintTest> {};

TEST_F(MergePass, PrintsTheMergeAndCompactsTheModel) {
  int nnp = 8;
  R tcoord = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0,              // nodes 1-4
              1, 0.002, 0, 2, 0, 0, 2, 1, 0, 1.001, 1, 0.001};  // nodes 5-8
  I mnpc = {1, 2, 3, 4, 5, 6, 7, 8};
  const I mpmnpc = {1, 5, 9};
  I mnpex = {101, 102, 103, 104, 105, 106, 107, 108};
  I newnum(8), map(8);
  int ierr = 0;
  MOD_0039(2, nnp, kTol, tcoord.data(), mnpc.data(), mpmnpc.data(), mnpex.data(), newnum.data(),
           map.data(), kUnitPrint, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(nnp, 6);
  EXPECT_EQ(mnpc, (I{1, 2, 3, 4, 2, 5, 6, 3}));
  EXPECT_EQ(mnpex, (I{101, 102, 103, 104, 106, 107, 0, 0}));
  EXPECT_EQ(R(tcoord.begin(), tcoord.begin() + 18),
            (R{0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 2, 0, 0, 2, 1, 0}));
  EXPECT_EQ(printed(),
            " ---------------------------------------\n"
            "  Merging Nodes with dist < 0.0100\n"
            " ---------------------------------------\n"
            " ---------------------------------------\n"
            "  Size before merge       :          8\n"
            "  New size whole model    :          6\n"
            " ---------------------------------------\n");
  EXPECT_EQ(print_file(),
            " ---------------------------------------\n"
            " Size before merge       :          8\n"
            " New size whole model    :          6\n"
            "\n"
            "      Node       is merged with \n"
            "       105             102\n"
            "       108             103\n"
            " ---------------------------------------\n");
}

TEST_F(MergePass, NoCoincidentNodesLeaveTheModel) {
  int nnp = 3;
  R tcoord = {0, 0, 0, 1, 0, 0, 2, 0, 0};
  I mnpc = {1, 2, 2, 3}, mnpex = {7, 8, 9}, newnum(3), map(3);
  const I mpmnpc = {1, 3, 5};
  int ierr = 0;
  MOD_0039(2, nnp, kTol, tcoord.data(), mnpc.data(), mpmnpc.data(), mnpex.data(), newnum.data(),
           map.data(), kUnitPrint, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(nnp, 3);
  EXPECT_EQ(mnpc, (I{1, 2, 2, 3}));
  EXPECT_EQ(mnpex, (I{7, 8, 9}));
  EXPECT_EQ(tcoord, (R{0, 0, 0, 1, 0, 0, 2, 0, 0}));
  EXPECT_NE(print_file().find("      Node       is merged with \n ---"), std::string::npos);
  printed();
}

TEST_F(MergePass, FailureLeavesTheNodeCount) {
  int nnp = 2;
  R tcoord = {0, 0, 0, 0, 0, 0};
  I mnpc = {1, 2}, mnpex = {1, 2}, newnum(2), map(2);
  const I mpmnpc = {1, 3};
  int ierr = 0;
  MOD_0039(1, nnp, 0.0, tcoord.data(), mnpc.data(), mpmnpc.data(), mnpex.data(), newnum.data(),
           map.data(), kUnitPrint, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(nnp, 2);
  EXPECT_EQ(mnpc, (I{1, 2}));
  EXPECT_EQ(print_file(), "*** ERROR IN MKSKIP ***\n*** ERROR IN MOD_0039 ***\n");
  EXPECT_NE(printed().find("  Merging Nodes with dist < 0.0000"), std::string::npos);
}

}  // namespace
}  // namespace zanto
