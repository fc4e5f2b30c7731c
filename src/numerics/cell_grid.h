// A regular grid of box cells over an axis-parallel box: the cell of a point,
// the items of each cell and the 3 x 3 x 3 block of cells around a cell.
// Contact searches and node merging sort their points into such a grid so
// that each point is compared only with the points of the cells around it.
#pragma once

#include <cstdint>

namespace zanto {

// The cell number i + (j-1)*nx + (k-1)*nx*ny of point p(1..3) in the grid of
// nx x ny x nz cells over box(1..6) (minimum x, y, z, then maximum x, y, z);
// 0 when the point lies outside. Indexes are truncated toward zero, so a
// point less than one cell below the minimum still falls in index 1 and a
// point on the upper face falls outside.
void SI_CellIdx(const double* p, const double* box, int nx, int ny, int nz, int& cell);

// The indexes i, j, k of cell number c of a grid with nx x ny cells per
// layer; all 0 when nx*ny <= 0 or c <= 0.
void Cell_IJK(int c, int nx, int ny, int& i, int& j, int& k);

// The items 1..n sorted by cell: ptr(1..ncell+1) start pointers (ptr(1) = 1),
// list(ptr(c)..ptr(c+1)-1) the items of cell c in increasing order; items
// of cell 0 are not listed. cnt(1..ncell) is scratch and ends holding the
// count of each cell.
void SI_CellPtr(int n, int ncell, const std::int32_t* cell, std::int32_t* ptr,
                std::int32_t* list, std::int32_t* cnt);

// The cells of the 3 x 3 x 3 block around cell c that lie in the grid, at
// most 27, k outermost and i innermost; count 0 for cell 0.
void SI_Neighb27(int c, int nx, int ny, int nz, int& count, std::int32_t* list);

}  // namespace zanto
