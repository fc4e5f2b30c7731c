// The surface-mesh dispatcher: one member (a beam with its section record,
// a spring, a shell or solid element, or a built-in body) appended to the
// caller's surface mesh (model/meshes/surface_mesh.h) by the generator of
// its kind, and the copy of the shell mesh of a super-element member.
#pragma once

#include <cstdint>

namespace zanto {

// Appends the surface of one member. Members listed among the nse
// super-element ids get their module's shell mesh (MOVKMB; entry k of se_ptr
// the real position in se_store where listed member k's work store begins),
// whatever their kind. Otherwise nint(section entry 1) selects the generator:
//   1 CONE (defaults M1 2, M2 8), 2 IPROF (2, 1, 2, 2), 3 B O X (2, 1, 1, 1),
//   4 ARBOPN (2), 6 LSECT (2, 1, 1, 0), 8 Line, 9 Wing_Surf, 10 Spring_Surf,
//   11 SPHERE, 12 Pontoon, 13 Bar_Surf, 14 Composite_Surf, 15 Ice_Surf
//   (2, 16), 16 Vessel (2, 16), 150/151/152 Equip variants 4/1/2 (2, 16),
//   20 SUPMEM (1, 1), 21 StiffPan1, 25 Shell3_Surf (1, 1), 28 SHELL8 (1, 1),
//   100 Solid8_Surf (1, 1), 480 SoilDisc (2, 8), 181 SpudCan (3, 8);
// 5, 7 and any other code append nothing and succeed. Mesh entries below 1
// take the kind's default before the call, and the caller keeps them. A
// failing generator or copy: "*** ERROR IN MOVEX1 ***" on lpu and ierr -1;
// what was appended stays.
void MOVEX1(int member, int& nnode, int& npanel, const double* x, const double* section,
            const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
            std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
            std::int32_t* mesh, double* se_store, const std::int32_t* se_ids, int nse,
            const std::int32_t* se_ptr, int lpu, int& ierr);

// Copies the shell model of one super-element member from its work store
// (a named-array store, seen as integers iws and reals rws): its first NEL -
// NELSUP elements ("MNPC", "MPMNPC") as panels, then its first NNP - NNPSUP
// nodes at transpose(T) "TCOORD" + origin ("TRANS0" entries 1-9 and 10-12),
// eta and yzloc from "TCOLOC", vrtxpr entry 1 3.0. A missing array or a
// failing placement: "*** ERROR IN MOVKMB  ***" on lpu and ierr lowered by 1.
void MOVKMB(int member, std::int32_t* iws, double* rws, int& nnode, int& npanel,
            const double* x, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
            std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld, int lpu,
            int& ierr);

}  // namespace zanto
