// Surfaces of vessels and equipment from built-in templates, wing and ice
// surfaces, and the stiffened-panel surface.
//
// Each generator takes the call context of the surface-mesh dispatcher
// (member id, next node and panel numbers, element node coordinates x,
// section record, local system t, the mesh arrays of
// model/meshes/surface_mesh.h with the ld of vrtxpr, the five mesh
// parameters, print unit, status) and appends its nodes and panels.
#pragma once

#include <cstdint>

namespace zanto {

struct ShapeTemplate;

// A vessel: P(2) = 1, 2, 3 chooses Vessel_1 .. Vessel_3, any other value
// appends nothing. The templates scale their shape by P(3), P(4), P(5) over
// the nominal length, width and height (1 where not above 1e-20), place it
// by the 12-entry record t (T column by column, origin at 10-12) and shift
// it by T^T (P(6), P(7), P(8)). Every node: eta the scaled x, yzloc the
// scaled (y, z), vrtxpr entry 1 3.0. A failing template lowers ierr and
// stores "*** ERROR IN Vessel_1          ***" (its own name) with "***
// Max Nodes Exceeded      ***"; the selector then lowers ierr again and
// stores "*** ERROR IN Vessel         ***" with the same second line.
void Vessel(int member, int& nnode, int& npanel, const double* x, const double* section,
            const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
            std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
            std::int32_t* mesh, int lpu, int& ierr);

// A piece of equipment: variant 4 (four nodes) chooses Equip_1 for P(2) =
// 1 and Equip_4 for P(2) = 4, variant 1 Equip_2, variant 2 Equip_3. Equip_1
// is sized from its corners (|X2 - X1| over 0.75 of the nominal length,
// |X4 - X1| / 2.262 across) about their centroid; Equip_4 by P(3), P(4),
// P(5) (else |X2 - X1|, |X4 - X1|, |X4 - X1|) about the centroid; Equip_2
// upright at X1 in global axes, P(4) across and P(3) / 5 up (else 1 and
// 0.5); Equip_3 |X2 - X1| over the nominal length along, P(3) across (else
// 1), about the midpoint raised by P(4). The caller's record t is read, not
// rewritten. Failures as for Vessel, with "*** ERROR IN Equip          ***".
void Equip(int member, int& nnode, int& npanel, const double* x, const double* section,
           const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
           std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
           std::int32_t* mesh, int variant, int lpu, int& ierr);

// The template routines, each with its built-in shape.
void Vessel_1(int member, int& nnode, int& npanel, const double* x, const double* section,
              const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
              std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
              std::int32_t* mesh, int lpu, int& ierr);
void Vessel_2(int member, int& nnode, int& npanel, const double* x, const double* section,
              const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
              std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
              std::int32_t* mesh, int lpu, int& ierr);
void Vessel_3(int member, int& nnode, int& npanel, const double* x, const double* section,
              const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
              std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
              std::int32_t* mesh, int lpu, int& ierr);
void Equip_1(int member, int& nnode, int& npanel, const double* x, const double* section,
             const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
             std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
             std::int32_t* mesh, int lpu, int& ierr);
void Equip_2(int member, int& nnode, int& npanel, const double* x, const double* section,
             const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
             std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
             std::int32_t* mesh, int lpu, int& ierr);
void Equip_3(int member, int& nnode, int& npanel, const double* x, const double* section,
             const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
             std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
             std::int32_t* mesh, int lpu, int& ierr);
void Equip_4(int member, int& nnode, int& npanel, const double* x, const double* section,
             const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
             std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
             std::int32_t* mesh, int lpu, int& ierr);

// Template `which` (1..3 Vessel_1..3, 4..7 Equip_1..4) from a given image:
// the work of the template routines, which pass their built-in image.
void PlaceShapeTemplate(int which, const ShapeTemplate& image, int member, int& nnode,
                        int& npanel, const double* x, const double* section, const double* t,
                        std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
                        std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
                        int lpu, int& ierr);

// The template that the vessel or equipment selector chooses (0 none), and
// the selector's work with images[which - 1] in place of the built-ins
// (nullptr: the built-ins).
int ShapeTemplateChoice(bool vessel, int variant, const double* section);
void PlaceSelectedTemplate(const ShapeTemplate* const* images, bool vessel, int variant,
                           int member, int& nnode, int& npanel, const double* x,
                           const double* section, const double* t, std::int32_t* mnpcex,
                           std::int32_t* mpnpcx, double* expcoo, std::int32_t* mastel, double* eta,
                           double* yzloc, double* vrtxpr, int ld, int lpu, int& ierr);

// Widens n single-precision values.
void R4TOR8(const float* a, double* b, int n);

// A wing: section entry 3 chooses Wing_1 (1) or Wing_2 (2), another value
// appends nothing. M1 + 1 stations of the 16-point profile (sixteen nodes
// each, eta the relative position, vrtxpr entry 1 the record's property),
// 16 quadrilaterals a bay (point 16 joined to point 1), each split by
// (M2, 1). Wing_1: entries 4 chord, 5 thickness ratio, 6 property, 8
// pivot offset. Wing_2: 4 chord at end 1, 5 chord growth a length, 6
// thickness ratio, 7 property, 8 twist in degrees a length (the profile at
// q turned by -q P(8) L degrees), 10 pivot offset. A failing split: "***
// ERROR IN Wing_1         ***" (or Wing_2) and "*** Max Nodes Exceeded
// ***" stored, ierr lowered; Wing_Surf then stores "*** ERROR IN Cone_IP
// ***" with the same line and lowers ierr.
void Wing_Surf(int member, int& nnode, int& npanel, const double* x, const double* section,
               const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
               std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
               std::int32_t* mesh, int lpu, int& ierr);
void Wing_1(int member, int& nnode, int& npanel, const double* x, const double* section,
            const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
            std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
            std::int32_t* mesh, int lpu, int& ierr);
void Wing_2(int member, int& nnode, int& npanel, const double* x, const double* section,
            const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
            std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
            std::int32_t* mesh, int lpu, int& ierr);

// Ice: section entry 2 = 1 chooses Ice_Cyl, another value appends nothing.
// Ice_Cyl: an upright cylinder about x (1..3), diameter entry 3, height
// entry 4, in global axes: two rings of M2 nodes, M2 side quadrilaterals,
// two centre nodes and two caps of M2 triangles, all facing outward; every
// node eta 1.0 and vrtxpr entry 1 the height. More than 99 nodes a ring
// (or none) lowers ierr; Ice_Surf then stores "*** ERROR IN Cone_IP
// ***" with "*** Max Nodes Exceeded      ***" and lowers ierr.
void Ice_Surf(int member, int& nnode, int& npanel, const double* x, const double* section,
              const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
              std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
              std::int32_t* mesh, int lpu, int& ierr);
void Ice_Cyl(int member, int& nnode, int& npanel, const double* x, const double* section,
             const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
             std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
             std::int32_t* mesh, int lpu, int& ierr);

// A stiffened panel: adds no surface (MeshSP in its inactive mode 0); the
// counters and the mesh stay as they came in.
void StiffPan1(int member, int& nnode, int& npanel, const double* x, const double* section,
               const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
               std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
               std::int32_t* mesh, int lpu, int& ierr);

// The stiffened-panel mesher. Mode 0 generates nothing; the other modes
// (plate and stiffener patches and their mesh) are not available in this
// build and fail with that message and ierr -1.
void MeshSP(int mode, int lpu, int& ierr);

}  // namespace zanto
