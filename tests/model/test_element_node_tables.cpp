// Elements at each node (MKELNP) with its errors, element node counts and
// the node references of springs to ground.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/element_node_tables.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using IVec = std::vector<std::int32_t>;

// Element-node lists with external numbers 10 e and 100 + n.
struct Lists {
  int nnp = 0;
  IVec mnpc, mpmnpc{1}, melex, mnpex;
  explicit Lists(int nodes) : nnp(nodes) {
    for (int n = 1; n <= nodes; ++n) mnpex.push_back(100 + n);
  }
  void add(IVec nodes) {
    mnpc.insert(mnpc.end(), nodes.begin(), nodes.end());
    mpmnpc.push_back(int(mnpc.size()) + 1);
    melex.push_back(10 * int(melex.size() + 1));
  }
  int nel() const { return int(melex.size()); }
};

struct NodeElements {
  IVec count, rows;
  int ierr = 0;
};

NodeElements mkelnp(const Lists& l, int mxelnp, int lpu) {
  NodeElements r;
  r.count.assign(l.nnp, -9);
  r.rows.assign(std::size_t(l.nnp) * mxelnp, -9);
  MKELNP(l.mnpc.data(), l.mpmnpc.data(), l.nel(), l.nnp, mxelnp, r.count.data(),
         r.rows.data(), l.melex.data(), l.mnpex.data(), lpu, r.ierr);
  return r;
}

using ElementNodeTables = TerminalTest;

TEST_F(ElementNodeTables, ElementsAtEachNode) {
  // Two beams sharing node 5, a three-node element listing node 2 twice.
  Lists l(5);
  l.add({3, 5});
  l.add({5, 4});
  l.add({2, 1, 2});
  const NodeElements r = mkelnp(l, 3, -6);
  EXPECT_EQ(r.ierr, 0);
  EXPECT_EQ(r.count, (IVec{1, 2, 1, 1, 2}));
  EXPECT_EQ(r.rows, (IVec{3, 0, 0,  //
                          3, 3, 0,  //
                          1, 0, 0,  //
                          2, 0, 0,  //
                          1, 2, 0}));
  EXPECT_EQ(printed(), "");
}

TEST_F(ElementNodeTables, ErrorsOfTheLists) {
  struct Case {
    const char* what;
    Lists lists;
    int mxelnp, lpu, ierr;
    std::string out;
  };
  Lists crowded(3);  // three elements at node 2, room for two
  crowded.add({1, 2});
  crowded.add({2, 3});
  crowded.add({3, 2});
  Lists illegal(4);
  illegal.add({1, 2});
  illegal.add({2, 3});
  illegal.add({3, 4});
  illegal.add({4, 9});
  Lists free1(3);
  free1.add({1, 3});
  Lists free2(4);
  free2.add({1, 3});
  const Case cases[] = {
      {"limit", crowded, 2, 6, -1,
       "*** ERROR IN MKELNP ***\n"
       "   Number of elements pr. node exceeds limit  \n"
       "   Limit                               2\n"
       "   Calculated number of elem.          3\n"
       "   Node causing the error            102\n"},
      {"illegal node", illegal, 2, 6, -1,
       "*** ERROR IN MKELNP ***\n"
       "   Element         40 connected to illegal node:          9\n"},
      {"one free node", free1, 2, 6, -1, "   No elements connected to node:        102\n"},
      {"two free nodes", free2, 2, 6, -2,
       "   No elements connected to node:        102\n"
       "   No elements connected to node:        104\n"},
      // A negative unit skips the check of free nodes, not the errors.
      {"no check", free2, 2, -6, 0, ""},
      {"limit, no check", crowded, 2, -6, -1,
       "*** ERROR IN MKELNP ***\n"
       "   Number of elements pr. node exceeds limit  \n"
       "   Limit                               2\n"
       "   Calculated number of elem.          3\n"
       "   Node causing the error            102\n"},
  };
  for (const Case& c : cases) {
    const NodeElements r = mkelnp(c.lists, c.mxelnp, c.lpu);
    EXPECT_EQ(r.ierr, c.ierr) << c.what;
    EXPECT_EQ(printed(), c.out) << c.what;
  }
}

TEST_F(ElementNodeTables, FreeNodesStillGetTheirLists) {
  Lists l(4);
  l.add({1, 3});
  l.add({3, 1});
  const NodeElements r = mkelnp(l, 2, 6);
  EXPECT_EQ(r.ierr, -2);
  EXPECT_EQ(r.count, (IVec{2, 0, 2, 0}));
  EXPECT_EQ(r.rows, (IVec{1, 2, 0, 0, 1, 2, 0, 0}));
  printed();
}

TEST_F(ElementNodeTables, NodeCountsOfElements) {
  const IVec mpmnpc = {1, 3, 7, 7, 10};
  IVec melnod(4, -9);
  int ierr = 0;
  MKMNOD(mpmnpc.data(), 4, melnod.data(), 6, ierr);
  EXPECT_EQ(melnod, (IVec{2, 4, 0, 3}));
  EXPECT_EQ(ierr, 0);
}

TEST_F(ElementNodeTables, SpringReferenceNodes) {
  // Internal node 12 has external number 101.
  IVec mnpex(15);
  for (int n = 1; n <= 15; ++n) mnpex[n - 1] = 200 + n;
  mnpex[0] = 91;
  mnpex[11] = 101;
  mnpex[14] = 105;
  struct Case {
    const char* what;
    IVec types, melloc, want;
    int ierr;
    std::string out;
  } const cases[] = {
      // Springs to ground 18, 48, 49 refer by minus the external number.
      {"springs", {18, 48, 49, 15, 48}, {-101, -91, -105, -101, 3},
       {-12, -1, -15, -101, 3}, 0, ""},
      {"missing node", {48, 48, 48}, {-101, -999, -101}, {-12, -999, -101}, -1,
       " * ERROR   IN ROUTINE SPRTR1 *\n"},
  };
  for (const Case& c : cases) {
    IVec melloc = c.melloc;
    int ierr = 0;
    SPRTR1(int(melloc.size()), c.types.data(), melloc.data(), mnpex.data(), 15, 6, ierr);
    EXPECT_EQ(ierr, c.ierr) << c.what;
    EXPECT_EQ(melloc, c.want) << c.what;
    EXPECT_EQ(printed(), c.out) << c.what;
  }
}

}  // namespace
}  // namespace zanto
