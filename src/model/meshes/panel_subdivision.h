// Panel subdivision: one four-cornered panel of the surface mesh
// (model/meshes/surface_mesh.h) split in place into a grid of smaller
// quadrilaterals with the same orientation.
#pragma once

#include <cstdint>

namespace zanto {

// The bilinear grid of one patch: corners (4 points of three values each,
// x y z one after the other, in panel order) give na points along the edge
// corner 1 -> 2 and nb along 1 -> 4; grid point k = a + (b - 1) na gets
// grid(3k-2 .. 3k). conn holds the (na - 1)(nb - 1) quadrilaterals (k, k+1,
// k+na+1, k+na) and ptr their pointer list (from 1, 4 a quadrilateral).
// More than `limit` grid points: "*** ERROR IN Q4MESH ***" and "Number of
// local nodes exceeds  limit : " with the limit on lpu, ierr -1, nothing
// written.
void Q4MESH(const double* corners, double* grid, std::int32_t* conn, std::int32_t* ptr, int na,
            int nb, int limit, int lpu, int& ierr);

// Splits the 4-node panel p into n1 x n2 quadrilaterals. n1 + n2 below 3
// leaves it alone. The corners keep their node numbers, the other grid
// points are new nodes in grid order; sub-panel 1 takes the place of p, the
// others are appended. Coordinates, eta and yzloc are interpolated
// bilinearly; every grid point gets mastel and vrtxpr entry 1 of corner 4.
// A grid of more than 5000 points: "*** ERROR IN Q4MSH1 ***" after Q4MESH's
// lines, ierr -1, the mesh unchanged.
void Q4MSH1(int p, int& npanel, int& nnode, int n1, int n2, std::int32_t* mnpcex,
            std::int32_t* mpnpcx, double* expcoo, std::int32_t* mastel, double* eta, double* yzloc,
            double* vrtxpr, int ld, int lpu, int& ierr);

}  // namespace zanto
