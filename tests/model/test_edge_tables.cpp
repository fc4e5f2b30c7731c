// Edge tables of three- and four-node elements: edges as signed lines, the
// lines in order of first appearance, the elements at each line, and the
// booked tables of the work array.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/edge_tables.h"
#include "support/element_model.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;

// Two quadrilaterals (1, 2, 5, 4) and (2, 3, 6, 5) sharing the edge 2-5,
// which the second runs along as 5 -> 2; a beam (1, 4) without edges; a
// triangle (5, 6, 7) on the edge 5-6 of the second quadrilateral.
const I kEdgeMnpc = {1, 2, 5, 4, 2, 3, 6, 5, 1, 4, 5, 6, 7};
const I kEdgeMpmnpc = {1, 5, 9, 11, 14};

TEST(EdgeTables, EdgesOfEachElementAndLinesStoredOnce) {
  int na = 0, nb = 0;
  EDGEND(1, 2, kEdgeMnpc.data(), kEdgeMpmnpc.data(), na, nb);
  EXPECT_EQ((I{na, nb}), (I{2, 5}));
  EDGEND(1, 4, kEdgeMnpc.data(), kEdgeMpmnpc.data(), na, nb);  // the last edge closes
  EXPECT_EQ((I{na, nb}), (I{4, 1}));
  EDGEND(4, 3, kEdgeMnpc.data(), kEdgeMpmnpc.data(), na, nb);
  EXPECT_EQ((I{na, nb}), (I{7, 5}));

  I medc(13, -9), mpmedc(5, -9), lines(32, -9);
  int nlin = -1, ierr = 0;
  EDGNOD(4, kEdgeMnpc.data(), kEdgeMpmnpc.data(), nlin, medc.data(), mpmedc.data(), lines.data(),
         kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, 0);
  ASSERT_EQ(nlin, 9);
  EXPECT_EQ(I(lines.begin(), lines.begin() + 18),
            (I{1, 2, 2, 5, 5, 4, 4, 1, 2, 3, 3, 6, 6, 5, 6, 7, 7, 5}));
  EXPECT_EQ(mpmedc, (I{1, 5, 9, 9, 12}));
  // Line 2 (2, 5) is +2 for the first quadrilateral and -2 for the second;
  // line 7 (6, 5) is -7 for the triangle.
  EXPECT_EQ(I(medc.begin(), medc.begin() + 11), (I{1, 2, 3, 4, 5, 6, 7, -2, -7, 8, 9}));

  EXPECT_EQ(EDGMAT(2, 5, lines.data(), nlin), 2);
  EXPECT_EQ(EDGMAT(5, 2, lines.data(), nlin), -2);
  EXPECT_EQ(EDGMAT(1, 5, lines.data(), nlin), 0);  // a diagonal is no line
  EXPECT_EQ(EDGMAT(2, 5, lines.data(), 0), 0);

  I cnt(9, -1);
  EXPECT_EQ(GtMxElLi(medc.data(), mpmedc.data(), 4, nlin, cnt.data(), kUnitTerminalOut), 2);
  EXPECT_EQ(cnt, (I{1, 2, 1, 1, 1, 1, 2, 1, 1}));

  I mneled(9, -1), meled(18, -1);
  MKELLI(medc.data(), mpmedc.data(), 4, nlin, 2, mneled.data(), meled.data(), kUnitTerminalOut,
         ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(mneled, (I{1, 2, 1, 1, 1, 1, 2, 1, 1}));
  EXPECT_EQ(I(meled.begin() + 2, meled.begin() + 4), (I{1, 2}));    // line 2
  EXPECT_EQ(I(meled.begin() + 12, meled.begin() + 14), (I{2, 4}));  // line 7
  EXPECT_EQ(I(meled.begin(), meled.begin() + 2), (I{1, 0}));
}

class EdgeTablesPrinted : public TerminalTest {};

TEST_F(EdgeTablesPrinted, LineWithoutElementsAndFullTable) {
  // Line 2 has no element edge: reported only for a print unit >= 0.
  const I medc = {1, 3, -1}, mpmedc = {1, 3, 4};
  I cnt(3);
  EXPECT_EQ(GtMxElLi(medc.data(), mpmedc.data(), 2, 3, cnt.data(), kUnitTerminalOut), 0);
  EXPECT_EQ(printed(), "   No elements connected to node:          2\n");
  EXPECT_EQ(GtMxElLi(medc.data(), mpmedc.data(), 2, 3, cnt.data(), -1), 2);
  EXPECT_EQ(printed(), "");
  // More elements at a line than the slots.
  I mneled(3), meled(3);
  int ierr = 0;
  MKELLI(medc.data(), mpmedc.data(), 2, 3, 1, mneled.data(), meled.data(), kUnitTerminalOut,
         ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), "*** ERROR IN MKELLI ***\n");
}

class EdgeTableArrays : public ElementModel {};

TEST_F(EdgeTableArrays, BookedFromTheModelAndRebuiltOnEachCall) {
  build({{24, 0, {1, 2, 5, 4}}, {24, 0, {2, 3, 6, 5}}, {15, 0, {1, 4}}, {25, 0, {5, 6, 7}}},
        {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}, {2, 2, 0}});
  for (int pass = 1; pass <= 2; ++pass) {
    int ierr = 0;
    Edge_MkEdgeTab(iw(), rw(), kLpu, ierr);
    ASSERT_EQ(ierr, 0) << printed();
    EXPECT_EQ(param("NLIN"), 9);
    EXPECT_EQ(param("MXELLI"), 2);
    EXPECT_EQ(I(ints("MPMEDC"), ints("MPMEDC") + 5), (I{1, 5, 9, 9, 12}));
    EXPECT_EQ(I(ints("MEDC"), ints("MEDC") + 11), (I{1, 2, 3, 4, 5, 6, 7, -2, -7, 8, 9}));
    EXPECT_EQ(I(ints("MLINP"), ints("MLINP") + 4), (I{1, 2, 2, 5}));
    EXPECT_EQ(I(ints("MNELED"), ints("MNELED") + 9), (I{1, 2, 1, 1, 1, 1, 2, 1, 1}));
    EXPECT_EQ(I(ints("MELED") + 2, ints("MELED") + 4), (I{1, 2}));
  }
  EXPECT_EQ(printed(), "");
}

}  // namespace
}  // namespace zanto
