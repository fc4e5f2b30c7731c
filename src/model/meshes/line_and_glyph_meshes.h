// Line models, body glyphs and element surfaces: a polyline along a member,
// a spring drawn as a thin tube with three bulges, a sphere, a pontoon box,
// the surfaces of a 3-node shell and of an 8-node solid element, and the
// packing of three small integers into one real tag.
//
// Every generator takes the call context of the surface-mesh dispatcher
// (model/meshes/surface_mesh.h for the mesh arrays): member id, next node
// and panel numbers, the element node coordinates x, the section record,
// the member's local system t, the mesh arrays, the ld of vrtxpr, the five
// mesh parameters, the print unit and the status.
#pragma once

#include <cstdint>

namespace zanto {

// R = i1 + (1000 i2 + i3) / 1e6 (mode 1), or back: i1 = R truncated, t =
// nint((R - i1) 1e6), i2 = t / 1000, i3 = t - 1000 i2 (mode 2); any other
// mode does nothing.
void PackTag3(double& r, int& i1, int& i2, int& i3, int mode, int lpu, int& ierr);

// A polyline of N = M1 + 1 points from end 1 to end 2 (3 when N < 2), at
// equal spacing or at the relative positions of section entries 21.. when
// entry 22 exceeds 0.001; N - 1 two-node segments. Tags: eta the position,
// vrtxpr the packed tag (0, 1, i). More than 2000 points: a stored error
// message and ierr lowered by 1, nothing appended.
void Line(int member, int& nnode, int& npanel, const double* x, const double* section,
          const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
          std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
          std::int32_t* mesh, int lpu, int& ierr);

// A spring between the two ends: nine rings of 8 points, a tube of radius
// L/80 with three bulges of radius L/10; 72 nodes and 64 quadrilaterals.
void Spring_Surf(int member, int& nnode, int& npanel, const double* x, const double* section,
                 const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
                 std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
                 std::int32_t* mesh, int lpu, int& ierr);

// A sphere of radius section entry 2 around x (1..3): M1 + 1 horizontal
// rings (7 when M1 + 1 <= 1), M2 points around (at least 8); the poles are
// rings of radius 0.01 R. eta, yzloc: the vector from the node to the
// centre. More than 2000 nodes: ierr -1 and the two lines on lpu.
void SPHERE(int member, int& nnode, int& npanel, const double* x, const double* section,
            const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
            std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
            std::int32_t* mesh, int lpu, int& ierr);

// A closed box: the four top corners x (counter-clockwise seen from above)
// and the same moved down by section entry 2; six outward quadrilaterals.
void Pontoon(int member, int& nnode, int& npanel, const double* x, const double* section,
             const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
             std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
             std::int32_t* mesh, int lpu, int& ierr);

// A 3-node shell: one triangle when M2 = 1, else three quadrilaterals over
// the corners, the edge midpoints and the centroid (eta 1 .. 7).
void Shell3_Surf(int member, int& nnode, int& npanel, const double* x, const double* section,
                 const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
                 std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
                 std::int32_t* mesh, int lpu, int& ierr);

// An 8-node solid (corners 1-4 one face, 5-8 the opposite face): each corner
// three nodes at one place, six faces with nodes of their own.
void Solid8_Surf(int member, int& nnode, int& npanel, const double* x, const double* section,
                 const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
                 std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
                 std::int32_t* mesh, int lpu, int& ierr);

}  // namespace zanto
