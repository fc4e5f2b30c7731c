// The closed or half-closed panel surface of a beam member for the
// pressure methods of buoyancy: its side surface from the cross-section,
// flat end caps, the transfer of the surface node forces to the member's
// two end nodes, and the dump of the surface as a structure file.
//
// Surface mesh arrays (caller-owned, sized for kSurfMaxNodes nodes and
// kSurfMaxPanels panels): xyz node coordinates (3 per node, global), kinds
// the member id of each node, xi the relative axial position (0 at end 1,
// 1 at end 2), yz the local section coordinates (2 per node); panels as a
// node list `list` (kSurfMaxList entries) with a 1-based pointer array
// `ptr` (entry p the first position of panel p, entry npanel+1 one past the
// last). Counts are numbers of nodes and panels.
#pragma once

#include <cstdint>

namespace zanto {

inline constexpr int kSurfMaxNodes = 20000;
inline constexpr int kSurfMaxPanels = 20000;
inline constexpr int kSurfMaxList = 4 * kSurfMaxPanels;

// Builds the surface of the member from X1 to X2 (X, six reals) with the
// geometry row geo (ld reals) of geometry type geotype and the member's
// transformation T (3 x 3, rows the local axes). nAx (when at least 1) sets
// the divisions along the member, nCirc (when at least 1) those around it
// (boxes: nCirc div 4 per side); pipe radii are scaled so that the
// nCirc-sided polygon has the circle's area. Caps: s 1 or 3 at end 1, s 2
// or 3 at end 2, each meshed with nrings rings facing outward. A failing
// generator or a mesh beyond the arrays: "*** ERROR IN WavPres_MkSurf ***"
// on lpu and ierr -1.
void WavPres_MkSurf(const double* X, const double* geo, int ld, int geotype, int s, int nAx,
                    int nCirc, int& nnode, int& npanel, std::int32_t* list, std::int32_t* ptr,
                    double* xyz, const double* T, std::int32_t* kinds, double* xi, double* yz,
                    int nrings, int lpu, int& ierr);

// Meshes a flat cap inside the closed ring of m nodes (ring, node numbers)
// around the centre node, which is node nnode (the last node made):
// with one ring, m triangles (centre, next ring node, ring node); with r
// rings, r - 1 inner rings at the points Pc e + (1 - e) P, e = k / r, joined
// by quadrilaterals and the innermost one by triangles. New nodes are
// numbered after the existing ones (nnode grows). Failure: ierr -1.
void EndCap_Mesh(int& nnode, const std::int32_t* ring, int m, int nrings, int& npanel,
                 std::int32_t* list, std::int32_t* ptr, double* xyz, int lpu, int& ierr);

// The 12-vector of end loads (per end Fx, Fy, Fz, Mx, My, Mz, global) of the
// surface node forces f (6 per node, translations read): node forces shared
// (1 - xi) to end 1 and xi to end 2, and at end 1 the moments of their
// axial components about end 1; boxes (geotype 3) also the torsion about
// the member axis. v12 is cleared first.
void Surf_Transfer(int nnode, const double* xi, const double* f, const double* xyz,
                   const double* X, const double* T, int s, int geotype, double* v12, int lpu,
                   int& ierr);

// Writes the surface as a structure file on `unit`: nodes closer than the
// merge tolerance merged first, material, thickness and gravity records,
// one NODE record per node, QUADSHEL and TRISHELL records for the panels
// and the closing line. The caller closes the unit and stops the run.
// The arrays are changed by the merge.
void Surf_Dump(int npanel, int nnode, double* xyz, std::int32_t* list, std::int32_t* ptr,
               int unit, int lpu, int& ierr);

}  // namespace zanto
