// The regular cell grid: cell of a point, items by cell, neighbour cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "numerics/cell_grid.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;

TEST(CellGrid, CellOfAPoint) {
  // Box 0..4 x 0..2 x -1..1 with 4 x 2 x 2 cells of 1 x 1 x 1.
  const double box[6] = {0.0, 0.0, -1.0, 4.0, 2.0, 1.0};
  struct Case {
    double p[3];
    int cell;
  } cases[] = {
      {{0.5, 0.5, -0.5}, 1},    // first cell
      {{3.5, 0.5, -0.5}, 4},    // i = 4
      {{0.5, 1.5, -0.5}, 5},    // j = 2: + nx
      {{0.5, 0.5, 0.5}, 9},     // k = 2: + nx*ny
      {{3.5, 1.5, 0.5}, 16},    // last cell
      {{0.0, 0.0, -1.0}, 1},    // lower faces: index 1
      {{4.0, 0.5, -0.5}, 0},    // upper face: index 5, outside
      {{-0.5, 0.5, -0.5}, 1},   // less than a cell below: truncated to index 1
      {{-1.5, 0.5, -0.5}, 0},   // a whole cell below: outside
      {{0.5, 0.5, 1.5}, 0},     // above in z
  };
  for (const Case& c : cases) {
    int cell = -7;
    SI_CellIdx(c.p, box, 4, 2, 2, cell);
    EXPECT_EQ(cell, c.cell) << c.p[0] << " " << c.p[1] << " " << c.p[2];
  }
  // One cell: a test whether the point lies in the box.
  const double in[3] = {1.0, 1.0, 0.0}, out[3] = {1.0, 3.0, 0.0};
  int cell = 0;
  SI_CellIdx(in, box, 1, 1, 1, cell);
  EXPECT_EQ(cell, 1);
  SI_CellIdx(out, box, 1, 1, 1, cell);
  EXPECT_EQ(cell, 0);
}

TEST(CellGrid, IndexesOfACellNumber) {
  int i = 0, j = 0, k = 0;
  Cell_IJK(16, 4, 2, i, j, k);
  EXPECT_EQ((I{i, j, k}), (I{4, 2, 2}));
  Cell_IJK(6, 4, 2, i, j, k);
  EXPECT_EQ((I{i, j, k}), (I{2, 2, 1}));
  Cell_IJK(0, 4, 2, i, j, k);
  EXPECT_EQ((I{i, j, k}), (I{0, 0, 0}));
}

TEST(CellGrid, ItemsListedCellByCell) {
  // Items 1..6 in cells 3, 1, 0, 3, 1, 2 of four cells.
  const I cell = {3, 1, 0, 3, 1, 2};
  I ptr(5, -1), list(6, -1), cnt(4, -1);
  SI_CellPtr(6, 4, cell.data(), ptr.data(), list.data(), cnt.data());
  EXPECT_EQ(ptr, (I{1, 3, 4, 6, 6}));
  EXPECT_EQ(I(list.begin(), list.begin() + 5), (I{2, 5, 6, 1, 4}));  // item 3 not listed
  EXPECT_EQ(cnt, (I{2, 1, 2, 0}));
}

TEST(CellGrid, NeighbourCellsInsideTheGrid) {
  std::int32_t list[27];
  int count = -1;
  // Every cell of a 2 x 2 x 2 grid is a corner with all 8 cells around it.
  for (int c = 1; c <= 8; ++c) {
    SI_Neighb27(c, 2, 2, 2, count, list);
    EXPECT_EQ(I(list, list + count), (I{1, 2, 3, 4, 5, 6, 7, 8})) << c;
  }
  // The middle of a 3 x 3 x 3 grid has all 27, in order.
  SI_Neighb27(14, 3, 3, 3, count, list);
  ASSERT_EQ(count, 27);
  for (int m = 0; m < 27; ++m) EXPECT_EQ(list[m], m + 1);
  // A corner of a 4 x 3 x 2 grid: i 3..4, j 2..3, k 1..2.
  SI_Neighb27(12, 4, 3, 2, count, list);
  EXPECT_EQ(I(list, list + count), (I{7, 8, 11, 12, 19, 20, 23, 24}));
  // Cell 0 has no neighbours.
  SI_Neighb27(0, 4, 3, 2, count, list);
  EXPECT_EQ(count, 0);
}

}  // namespace
}  // namespace zanto
