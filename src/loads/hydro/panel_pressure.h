// Integration of node pressures over flat panels of three or four corner
// nodes into forces at those nodes.
#pragma once

#include <cstdint>

namespace zanto {

// Adds the forces of npan panels to the node forces (6 per node, the three
// translations written). Panel i has the nodes list[ptr[i-1]-1 ..
// ptr[i]-2] (ptr 1-based, entry npan+1 one past the end); node numbers
// index xyz (3 per node), p (1 per node) and f. The panel force is the
// mean node pressure times the area, against the normal of the panel's
// axes (x from node 1 to 2, the third point node 3 of a triangle or node 4
// of a quadrilateral in the x-y plane); a quadrilateral shares it by the
// node pressures, a triangle by Tri_CentWgt. Pressures summing to zero
// give no load. A panel of other than 3 or 4 nodes, or corners that span
// no plane: status -1.
void PanPres_Int(int npan, const std::int32_t* list, const std::int32_t* ptr, const double* xyz,
                 const double* p, double* f, int lpu, int& ierr);

// Weights of the three corners a, b, c (3 reals each) by inverse distance
// from the centroid; they sum to 1.
void Tri_CentWgt(const double* a, const double* b, const double* c, double* w);

// The panel axes (3 x 3, column-major, local = T global) of n corners given
// as 3 n reals: corners 1, 2, 3 for n = 3, corners 1, 2, 4 for n = 4. Any
// other n or a failing plane: "*** ERROR IN MSC_0126         ***" into the
// message store, status -1.
void MSC_0126(const double* corners, int n, double* T, int lpu, int& ierr);

}  // namespace zanto
