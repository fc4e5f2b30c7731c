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

// A vessel from its built-in template.
void Vessel(int member, int& nnode, int& npanel, const double* x, const double* section,
            const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
            std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
            std::int32_t* mesh, int lpu, int& ierr);

// A piece of equipment from its template; variant 4, 1 or 2 places it.
void Equip(int member, int& nnode, int& npanel, const double* x, const double* section,
           const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
           std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
           std::int32_t* mesh, int variant, int lpu, int& ierr);

// A wing surface.
void Wing_Surf(int member, int& nnode, int& npanel, const double* x, const double* section,
               const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
               std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
               std::int32_t* mesh, int lpu, int& ierr);

// An ice surface.
void Ice_Surf(int member, int& nnode, int& npanel, const double* x, const double* section,
              const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
              std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
              std::int32_t* mesh, int lpu, int& ierr);

// A stiffened panel.
void StiffPan1(int member, int& nnode, int& npanel, const double* x, const double* section,
               const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
               std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
               std::int32_t* mesh, int lpu, int& ierr);

}  // namespace zanto
