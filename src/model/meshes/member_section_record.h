// The section record of a beam for the surface meshes: its kind code, the
// dimensions that the member generators read, and the mesh densities that
// suit the section; and the imperfection option of a kind code.
#pragma once

#include <cstdint>

namespace zanto {

// Fills section(1..len) for element iel (1-based) from its geometry row
// (geometry(ld (g - 1) + 1 ..), g = melgeo(iel)) by the geometry's section
// type mgetyp(g), after clearing it:
//   pipe 1: (1, g2/2, g6/2 (g2/2 when g6 <= 1e-6), g3), mesh M1 4, M2 8;
//   I-profile 2: (2, g5, g3, g1, g5, g3, X, g2, g4, g6), X = g12 when at
//     least 0.001 else g1, mesh M1..M4 4;
//   box 3: (3, g5, g5, g1, g5, g5, X, g2, g4, g3), X = g10 when at least
//     0.001 else g1, mesh M1..M4 4;
//   general beam 4: an equal-area tube (1, R, R, R/10), R = sqrt(A/3.14),
//     mesh M1, M2 4; K = nint(g_ld): 1 the pipe above, 2..5 A the area of
//     the row read as section type K, else A = g1;
//   L-section 5: (6, g1+g2, g5, g1+g2, g5, g7, g9, g10, g13, g11), mesh
//     M1..M3 4;
//   arbitrary plates 9: (4, 0, 0, 0, the whole row of ld values);
//   any other: entry 1 the element type (15).
// Mesh entries not named keep their values. The element type of melgeo is
// read with 492 as 15 and types above 1000 less 1000; an element that is
// not a beam, a failing area of the general beam, or a plate row longer than
// the record: "*** ERROR IN SI_get_CroPar ***" on lpu and ierr lowered by 1.
void SI_get_CroPar(int iel, int ld, int len, const std::int32_t* meltyp,
                   const std::int32_t* melgeo, const std::int32_t* mgetyp, std::int32_t* mesh,
                   const double* geometry, double* section, int lpu, int& ierr);

// The cross-section area of an area-given geometry row g of ld values: with
// K = nint(g_ld) of 2 to 5 property 1 of the row read as section type K
// (GEO2CR), else g1. A failing property routine sets ierr to -1.
double AreaGivenSectionArea(const double* g, int ld, int lpu, int& ierr);

// The imperfection option of a kind code c: its first decimal is 1, that is
// nint(10 (c - nint(c))) = 1 (1.1, 3.1, 1.06; not 1.0, 1.2 or 0.95).
bool ImpFlag(double c);

}  // namespace zanto
