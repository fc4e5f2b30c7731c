// Element groups: elements on segments, along a member line and spanned by
// node lists; the union and lookup of groups; internal parts.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/element_groups.h"
#include "model/node_selections.h"
#include "platform/units.h"
#include "support/print_file.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;
using R = std::vector<double>;

// Nodes 1..4 along x at 0, 2, 4, 6; node 5 at (0, 2, 0). Beam 1: 1-2,
// beam 2: 2-3, beam 3: 3-4, shell 4: 1, 2, 5, spring 5: 5 alone.
const R kXyz = {0, 0, 0, 2, 0, 0, 4, 0, 0, 6, 0, 0, 0, 2, 0};
const I kMnpc = {1, 2, 2, 3, 3, 4, 1, 2, 5, 5}, kMp = {1, 3, 5, 7, 10, 11};

TEST(ElementGroups, ElementsOnSegmentsEachOnce) {
  const I melecc(kMnpc.size(), 0);
  // Centres at x = 1, 3, 5. Segments 0..4 and 2..6 overlap over beam 2,
  // which is listed once.
  const R segs = {0, 0, 0, 4, 0, 0, 2, 0, 0, 6, 0, 0};
  I list(10);
  int n = -1, ierr = 0;
  MOD_0047(2, segs.data(), 1e-6, 5, kXyz.data(), nullptr, melecc.data(), kMnpc.data(),
           kMp.data(), list.data(), n, 0, ierr);
  list.resize(static_cast<std::size_t>(n));
  EXPECT_EQ(list, (I{1, 2, 3}));
  EXPECT_EQ(ierr, 0);
  // The same segment six times over: the three beams (of five elements)
  // once each, the list of NEL entries not overrun.
  R six;
  for (int k = 0; k < 6; ++k) six.insert(six.end(), {0, 0, 0, 6, 0, 0});
  I room(5 + 1, -9);
  MOD_0047(6, six.data(), 1e-6, 5, kXyz.data(), nullptr, melecc.data(), kMnpc.data(), kMp.data(),
           room.data(), n, 0, ierr);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(room, (I{1, 2, 3, -9, -9, -9}));
  EXPECT_EQ(ierr, 0);
}

TEST(ElementGroups, ElementsAlongAMemberLine) {
  const I geo(5, 1), mat(5, 1);
  I list(10);
  int n = -1, ierr = 0;
  MOD_0141(1, 2, 0, 0, nullptr, 5, kMnpc.data(), kMp.data(), geo.data(), mat.data(), list.data(),
           n, 0, ierr);
  // At node 2 beam 1 meets beam 2 (the shell has three nodes).
  EXPECT_EQ(I(list.begin(), list.begin() + n), (I{1, 2, 3}));
  MOD_0141(3, 1, 2, 0, nullptr, 5, kMnpc.data(), kMp.data(), geo.data(), mat.data(), list.data(),
           n, 0, ierr);
  EXPECT_EQ(I(list.begin(), list.begin() + n), (I{3, 2}));
  EXPECT_EQ(ierr, 0);
  TemporaryPrintFile print("element_groups");
  ASSERT_TRUE(print.opened());
  MOD_0141(1, 0, 0, 0, nullptr, 5, kMnpc.data(), kMp.data(), geo.data(), mat.data(), list.data(),
           n, kUnitPrint, ierr);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(print.text(), "*** ERROR IN MOD_0141 ***\n");
}

TEST(ElementGroups, SpannedElementsNeedAllTheirNodesListed) {
  // Both nodes of beam 2 and one node of its neighbour beam 3.
  const I nodes = {3, 2};
  I list(5);
  int n = -1;
  ELMSPN(2, nodes.data(), 2, 5, kMnpc.data(), kMp.data(), list.data(), n);
  EXPECT_EQ(I(list.begin(), list.begin() + n), I{2});
  const I more = {1, 2, 5};
  GRPCHK(3, more.data(), 2, 5, kMnpc.data(), kMp.data(), list.data(), n);
  EXPECT_EQ(I(list.begin(), list.begin() + n), I{1});
  ELMSPN(3, more.data(), 3, 5, kMnpc.data(), kMp.data(), list.data(), n);
  EXPECT_EQ(I(list.begin(), list.begin() + n), I{4});
}

TEST(ElementGroups, UnionAndLookup) {
  // Group 1 (id 40): 3, 1; group 2 empty; group 3 (id 7): 1, 5, 3.
  const I mpmgrp = {1, 2, 2, 3}, mmgrup = {40, 7};
  const I mpmegr = {1, 3, 3, 6}, megr = {3, 1, 1, 5, 3};
  EXPECT_EQ(GRPNUM(7, mpmgrp.data(), mmgrup.data(), 3), 3);
  EXPECT_EQ(GRPNUM(40, mpmgrp.data(), mmgrup.data(), 3), 1);
  EXPECT_EQ(GRPNUM(8, mpmgrp.data(), mmgrup.data(), 3), 0);
  EXPECT_EQ(GRPNUM(0, nullptr, nullptr, 3), 0);
  EXPECT_EQ(GRPNUM(-7, nullptr, nullptr, 3), 0);
  const I groups = {3, 2, 1};
  I list(10);
  int n = -1, ierr = 0;
  GRPMEM(3, groups.data(), n, list.data(), megr.data(), mpmegr.data(), 0, ierr);
  EXPECT_EQ(I(list.begin(), list.begin() + n), (I{1, 5, 3}));
  EXPECT_EQ(ierr, 0);
  const I bad = {1, 0};
  GRPMEM(2, bad.data(), n, list.data(), megr.data(), mpmegr.data(), 0, ierr);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(ierr, -1);
}

TEST(ElementGroups, InternalPartRowAndName) {
  I info(20, 9), names(80, 9);
  int ierr = 0;
  PART_001(2, "  Pile 3 ", 1, 2, 3, 4, 5, 6, 7, names.data(), info.data(), 0, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(I(info.begin() + 10, info.end()), (I{1, 2, 5, 6, 7, 3, 4, 0, 0, 0}));
  EXPECT_EQ(I(info.begin(), info.begin() + 10), I(10, 9));
  std::string name;
  for (int k = 40; k < 80; ++k) name += static_cast<char>(names[k]);
  EXPECT_EQ(name, "Pile 3" + std::string(34, ' '));
  PART_001(1, std::string(41, 'x'), 1, 2, 3, 4, 5, 6, 7, names.data(), info.data(), 0, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(names[0], 9);
}

}  // namespace
}  // namespace zanto
