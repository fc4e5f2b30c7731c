// Per-step gravity of the time-dependent weights (the moving masses): each
// active weight row of WGHTDATA adds the change of its gravity force into
// the step's nodal block and appends its masses to the moving-mass list.
//
// Weight row (1-based words): 1 kind (1 point weight, 2 weight along a
// beam); 2 node or element; 3 direction code; 4 mass or mass per length; 5
// history index (below 1: factor 0); 6 pack; 7 scale factor; 8 active flag
// (1 acts); 11..16 the force applied so far at the (first) node; 17..22 at
// the second node.
#pragma once

#include <cstdint>

namespace zanto {

// A point weight (kind 1). Direction 10 gives the mass a*m in x, y and z,
// 11, 12, 13 in x, y or z alone; the force is (0, 0, m_z*GravAcc, 0, 0, 0).
// count: entries of MMOVMASS (node) / TMOVMASS (6 masses) so far, in/out.
// A row of another kind: "*** ERROR IN LOA_4101 ***" stored, status -1.
void LOA_4101(double* rec, const double* TIMHST, int MXTHST, double T, int& count,
              std::int32_t* MMOVMASS, double* TMOVMASS, double GravAcc, double* cload, int lpu,
              int& ierr);

// A weight along a beam (kind 2, direction 20): half the mass mu*L*a at
// each end node, in x, y and z, with its gravity force.
void LOA_4102(double* rec, const double* TIMHST, int MXTHST, double T, int& count,
              std::int32_t* MMOVMASS, double* TMOVMASS, double GravAcc, double* cload,
              const std::int32_t* MELTYP, const std::int32_t* MNPC, const std::int32_t* MPMNPC,
              const std::int32_t* MELECC, const double* TCOORD, const double* ECC, int lpu,
              int& ierr);

}  // namespace zanto
