// The load of a spring-displacement load case at a step: the target
// displacements f(T) * value of the flagged dofs of each record are stored
// in the spring's history record; without equilibrium iterations (ITMAX 0)
// the change of the spring force k_j * d_j is also applied as a nodal load
// at the spring's first node, divided by the case's step factor a.
//
// Spring history record (ELHIST from MPELHI(e), 1-based words): word 2 the
// position of the spring code, followed by the six stiffnesses (k_j at
// word (word 2) + j); word 8 the position of the six prescribed
// displacements; word 9 the position of the six current forces, followed
// by the six previous (committed) forces.
#pragma once

#include <cstdint>

namespace zanto {

// Spring-displacement records of internal load case icase (external
// number lext): MPMPSPDI / MPSPRDIS / SPRDIS as the input stores them.
// Zeroes the case's nodal block cload (6 * NNP) first. No (load case,
// history) pair for lext, or a record without flagged dofs: "*** ERROR IN
// Load_SprDis***" after a blank line, status lowered by 1.
void Load_SprDis(int lext, int ITMAX, int NNP, const std::int32_t* LOAHST, int NLOHST,
                 const double* TIMHST, int MXTHST, const std::int32_t* MPMPSPDI,
                 const std::int32_t* MPSPRDIS, const double* SPRDIS, int icase, double* ELHIST,
                 const std::int32_t* MPELHI, double a, const std::int32_t* MNPC,
                 const std::int32_t* MPMNPC, double T, double* cload, int lpu, int& ierr);

// One spring-displacement record rec (element e, code, values) of a spring
// without a prescribed-displacement block: the linear spring to ground
// (type 18, its 6 x 6 local matrix from the material) or a curve spring
// (types 48, 49, 491, the initial stiffness of each curve). Adds the force
// K d that the deformation d (the record's values, in the spring's axes)
// needs, turned to global axes by the spring's local system (MELLOC,
// RNTRAN; none: global), at the spring's first node of cload; the load
// case's history then scales it. Any other element type: "*** ERROR IN
// Load_SprDis***" after a blank line, status lowered by 1.
void Load_SprDis_Classic(int e, const double* rec, const std::int32_t* MELTYP,
                         const std::int32_t* MELMAT, const double* TMAPA, int MXMAPR,
                         const std::int32_t* MELLOC, const double* RNTRAN, const std::int32_t* MNPC,
                         const std::int32_t* MPMNPC, double* cload, int lpu, int& ierr);

}  // namespace zanto
