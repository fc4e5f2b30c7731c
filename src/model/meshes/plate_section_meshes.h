// Plate-section member meshes: the surface panel mesh of a member whose
// cross section is built from flat plates.
#pragma once

#include <cstdint>

namespace zanto {

// `B O X`: appends the panel mesh of a box-section member to the surface
// mesh. member: the member id (MASTEL); nnode, npanel: the next node and
// panel numbers (in/out); x: end 1 and end 2 (six reals); section: the
// section record (entry 1 the kind, 2..7 bottom width, top width and height
// at end 1 and at end 2); t: the member's local system (3 x 3 column by
// column, rows the local axes); mnpcex, mpnpcx, expcoo, mastel, eta, yzloc,
// vrtxpr (ld reals a node): the mesh; mesh: the mesh parameters (five
// integers). ierr lowered on failure.
void B_O_X(int member, int& nnode, int& npanel, const double* x, const double* section,
           const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
           std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
           std::int32_t* mesh, int lpu, int& ierr);

// `IPROF`, `LSECT`, `ARBOPN`: the panel meshes of I-profile, L-section and
// arbitrary open plate-section members, with the call context of `B_O_X`.
void IPROF(int member, int& nnode, int& npanel, const double* x, const double* section,
           const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
           std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
           std::int32_t* mesh, int lpu, int& ierr);
void LSECT(int member, int& nnode, int& npanel, const double* x, const double* section,
           const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
           std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
           std::int32_t* mesh, int lpu, int& ierr);
void ARBOPN(int member, int& nnode, int& npanel, const double* x, const double* section,
            const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
            std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
            std::int32_t* mesh, int lpu, int& ierr);

}  // namespace zanto
