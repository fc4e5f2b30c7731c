// Hydrostatic pressure on submerged tubes, as a fraction of the tube's
// elastic buckling pressure.
#pragma once

#include <cstdint>

namespace zanto {

// For every element with a geometry: RELPA values 15 and 16 (MXELRE reals a
// row) := 0; a flagged tube beam (type 15, geometry type 1, MELPRS 1) gets
// min(p / pcr, 1) at each end, pcr = 2 E (t / Dm)^3 / (1 - nu^2) (E, nu
// material values 1, 2; Dm, t property values 10, 11), and loses its flag
// when p1 + p2 < 1e-6; every other element loses its flag. The ends come
// from COOELM with their eccentricities (either entry form). TSEADA: 1
// surface level, 2 bottom level, 3 water density, 4 gravity. A failing
// EXTPR2 prints "*** ERROR IN EXTPR1 ***" and the element, ierr -1.
void EXTPR1(const std::int32_t* meltyp, const std::int32_t* melgeo, const std::int32_t* mgetyp,
            const std::int32_t* melecc, const std::int32_t* melmat, std::int32_t* melprs,
            const std::int32_t* mpmnpc, const std::int32_t* mnpc, int mxelre, int mxmapr,
            int mxgepr, const double* ecc, const double* tcoord, double* relpa,
            const double* tmapa, const double* tgepa, const double* tseada, int nel, int lpu,
            int& ierr);

// The hydrostatic pressures at the two ends x (3 x 2) of element iel:
// (zs - z) g rho for an end between zb - 0.001 and zs, 0 elsewhere (an end up
// to 0.001 above the surface included). ivert: the vertical coordinate
// (1..3). A negative density or gravity under water: "*** ERROR IN EXTPR2
// ***" with the element, ierr -1.
void EXTPR2(int iel, const double* x, double zs, double zb, double rho, double g, int ivert,
            double& p1, double& p2, int lpu, int& ierr);

}  // namespace zanto
