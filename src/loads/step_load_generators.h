// Loads that are formed anew for every step of a time-controlled run: the
// load cases whose vector depends on time (pressure histories, drag, pipe
// flow, spring displacements) and the contributions that belong to no load
// case (ship impacts, weights; the spring dampers' and the controlled
// spring forces' are declared with their elements).
// Each sets the status negative on failure.
#pragma once

#include <cstdint>

#include "loads/accidental/ship_impact_contact.h"

namespace zanto {

// Overwrite the blocks of internal load case icase with its load between
// the times t and T.
void Load_PH(std::int32_t* iwa, double* rwa, int icase, double t, double T, double* cload,
             int lpu, int& ierr);
void Load_Drag(std::int32_t* iwa, double* rwa, int icase, double t, double T, double* cload,
               double* dload, int lpu, int& ierr);
//   nflowmas  in/out: entries of the pipe-flow mass list gathered so far
void Load_Flow(std::int32_t* iwa, double* rwa, int icase, double t, double T, double* cload,
               double* dload, int& nflowmas, int lpu, int& ierr);
//   lext  the external load-case number; a  the step factor of the case
void Load_SprDis(std::int32_t* iwa, double* rwa, int icase, int lext, double t, double T,
                 double a, double* cload, int lpu, int& ierr);

// Load control by load level (no time periods): the stored nodal column
// of internal load case icase (6 * NNP reals) takes the nodal forces K d
// of its spring deformations (SPRIDISP) at the springs' first nodes, which
// the load level then scales like any other load of the case. A case
// without spring deformations is left alone. A column that holds other
// nodal loads of the case, or a linear node spring (whose deformation
// follows a time history of its own), is refused: "*** ERROR IN
// Load_SprDis***" and the reason, status lowered by 1.
void SprDis_Column(std::int32_t* iwa, double* rwa, int icase, int lext, double* column, int lpu,
                   int& ierr);

// Add into the step's nodal block (6 values per node).
//
// Load_SI (when NSI >= 1): the contact forces of the step and their change
// into the block; the contact state IPENTR goes 0 -> 1 at a penetration
// above 1e-10 ("New Contact" after 68 blanks on the terminal), 1 <-> -1 as
// the penetration grows or shrinks, and back to 0 when it falls below
// 1e-10 ("No  Contact"). The impact routines come from `impact` (the ship
// impact routines by default).
struct ShipImpactRoutines {
  using Impact = void (*)(std::int32_t*, double*, double, double, double&, int&, int&, int, int&);
  using LoadUpd = void (*)(std::int32_t*, double*, double*, int, int, int, int&);
  using Velo = void (*)(std::int32_t*, double*, double, int, int&);
  Impact SI_Impact = &zanto::SI_Impact;
  LoadUpd SI_LoadUpd = &zanto::SI_LoadUpd;
  Velo SI_Velo = &zanto::SI_Velo;
};
void Load_SI(std::int32_t* iwa, double* rwa, double* cload, double dt, int lpu, int& ierr);
void Load_SI(std::int32_t* iwa, double* rwa, double* cload, double dt,
             const ShipImpactRoutines& impact, int lpu, int& ierr);
void Load_Weight(std::int32_t* iwa, double* rwa, double* cload, double T, double dt, int lpu,
                 int& ierr);

}  // namespace zanto
