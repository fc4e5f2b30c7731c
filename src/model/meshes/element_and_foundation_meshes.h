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

// A bar member drawn as its stations and frames.
void Bar_Surf(int member, int& nnode, int& npanel, const double* x, const double* section,
              const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
              std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
              std::int32_t* mesh, int lpu, int& ierr);

// A composite section: the dispatcher again for each of its parts.
void Composite_Surf(int member, int& nnode, int& npanel, const double* x, const double* section,
                    const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
                    std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
                    std::int32_t* mesh, int lpu, int& ierr);

// The surface of a membrane element.
void SUPMEM(int member, int& nnode, int& npanel, const double* x, const double* section,
            const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
            std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
            std::int32_t* mesh, int lpu, int& ierr);

// The surface of an 8-node quadrilateral element.
void SHELL8(int member, int& nnode, int& npanel, const double* x, const double* section,
            const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
            std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
            std::int32_t* mesh, int lpu, int& ierr);

// A soil disc (its data from section entry 5 on).
void SoilDisc(int member, int& nnode, int& npanel, const double* x, const double* section,
              const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
              std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
              std::int32_t* mesh, int lpu, int& ierr);

// A spudcan (its data from section entry 4 on).
void SpudCan(int member, int& nnode, int& npanel, const double* x, const double* section,
             const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
             std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
             std::int32_t* mesh, int lpu, int& ierr);

}  // namespace zanto
