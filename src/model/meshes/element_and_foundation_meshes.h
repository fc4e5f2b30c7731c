// Surfaces of bars, composite sections, membrane and 8-node shell elements,
// soil discs and spudcans.
//
// Each generator takes the call context of the surface-mesh dispatcher
// (member id, next node and panel numbers, element node coordinates x,
// section record, local system t, the mesh arrays of
// model/meshes/surface_mesh.h with the ld of vrtxpr, the five mesh
// parameters, print unit, status) and appends its nodes and panels.
#pragma once

#include <cstdint>

namespace zanto {

// A bar (section entry 5: 1 tube, 2 box; 6 the diameter or box height, 7
// the box width; kind 13.1 carries the imperfection of entries 2-4): the
// shell (CONE of diameter D and wall D/40, vrtxpr all 1.0; or B O X) and a
// bulkhead at each of M1 + 1 stations (a disc of radii D/40 .. D/2, or the
// box's cross plate), the bulkhead's nodes tagged with the station's
// relative position and every vrtxpr entry set to minus its tributary
// length (L/M1, half at the ends). Tube meshes at least (2, 8, 4), box
// (2, 1, 1). Another shape or a failing part: "*** ERROR IN B O X  ***" and
// ierr lowered by 1; what was appended stays.
void Bar_Surf(int member, int& nnode, int& npanel, const double* x, const double* section,
              const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
              std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
              std::int32_t* mesh, int lpu, int& ierr);

// Station k of n of a bar: point X1 + (k - 1)(X2 - X1) / n at relative
// position (k - 1) / n, moved by the imperfection (IMPCOO) when the shape
// code is 0 or more. A failing offset sets ierr to -1.
void Bar_Station(int k, int n, const double* x, int shape, double angle, double amplitude,
                 const double* t, double& rel, double* point, int lpu, int& ierr);

// The station of Bar_Station and the four corners (12 reals) of the box
// record's cross section there: (0, b1, -h), (0, b2, h), (0, -b2, h),
// (0, -b1, -h) turned to global axes, b1, b2, h the halves of entries 2/5,
// 3/6 and 4/7 at the station.
void Bar_Frame(int k, int n, const double* x, int shape, double angle, double amplitude,
               const double* t, double& rel, double* corners, const double* box, int lpu,
               int& ierr);

// A composite section: section entry 5 the part count n, entries 6 .. 6+n
// the parts' marks (part i from s = entry 5+i to e = entry 6+i: its
// geometry type at position s+5, its e-s-2 values from s+6). Each part is
// translated as a beam (USTOMO) and meshed by MOVEX1 under the composite's
// member id with the composite's mesh parameters as they came in; vrtxpr
// entry 1 of its nodes then packs (former value, part number) as two
// single reals. A part that is itself a composite, a count below 1, marks
// out of order or past the record (kCompositeRecord entries), more than 99
// values, or a failing part: "*** ERROR IN B O X  ***", ierr lowered by 1.
inline constexpr int kCompositeRecord = 105;
void Composite_Surf(int member, int& nnode, int& npanel, const double* x, const double* section,
                    const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
                    std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
                    std::int32_t* mesh, int lpu, int& ierr);

// A plate of four corners (12 reals): nodes with eta 1..4 and yzloc 0, one
// panel, split into m1 x m2 (each at least 1) by Q4MSH1 unless both are 1;
// the split's new nodes get eta 0. A failing split: "*** ERROR IN MEMBRN ***"
// and ierr lowered by 1.
void MEMBRN(int member, int& nnode, int& npanel, const double* corners, std::int32_t* mnpcex,
            std::int32_t* mpnpcx, double* expcoo, std::int32_t* mastel, double* eta,
            double* yzloc, int m1, int m2, double* vrtxpr, int ld, int lpu, int& ierr);

// The surface of a membrane element: MEMBRN over the four points x with
// (M1, M2); a failure adds "*** ERROR IN SUPMEM ***".
void SUPMEM(int member, int& nnode, int& npanel, const double* x, const double* section,
            const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
            std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
            std::int32_t* mesh, int lpu, int& ierr);

// The surface of an 8-node quadrilateral: MEMBRN over its corners, points
// 1, 3, 5, 7 of x (read, not rewritten); a failure adds "*** ERROR IN
// SHELL8 ***".
void SHELL8(int member, int& nnode, int& npanel, const double* x, const double* section,
            const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
            std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
            std::int32_t* mesh, int lpu, int& ierr);

// A flat annular disc around x (1..3) in the local y-z plane of the
// orientation t: inner diameter section entry 2, outer radius f times the
// inner (f entry 4, 4.0 when below 1.0); M1 + 1 rings of M2 nodes, eta
// falling from 1 on the inner ring to 0 on the outer, M1 M2 panels. The
// dispatcher passes section entries 5..13 as t. More than 1000 nodes: "***
// ERROR IN  SoilDisc***" at the 1001st, ierr -1, the nodes so far stay and
// no panel is added.
void SoilDisc(int member, int& nnode, int& npanel, const double* x, const double* section,
              const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
              std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
              std::int32_t* mesh, int lpu, int& ierr);

// A spudcan below x (1..3): an annulus from D/2 to 1.2 D/2 in the local x-y
// plane of t at the skirt height H below the centre (D section entry 2, H
// entry 3), and a vertical skirt of radius D/2 and wall D/20 from the
// centre down by H (CONE, mesh (3, 8)) whose nodes carry eta -99. The
// dispatcher passes section entries 4..12 as t. Failures as SoilDisc's with
// "*** ERROR IN  SpudCan ***".
void SpudCan(int member, int& nnode, int& npanel, const double* x, const double* section,
             const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
             std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
             std::int32_t* mesh, int lpu, int& ierr);

}  // namespace zanto
