// The classic-route spring and general-matrix elements (model code 0): the
// stiffness of the spring to ground (type 18), the nonlinear spring to
// ground (48), the two-node nonlinear spring (49, 491) and the general
// matrix element (70); the curve routines come with spring_curves.h.
#pragma once

#include <cstdint>
#include <string_view>

#include "numerics/spring_curves.h"

namespace zanto {

// Stiffness of element iel: icalc 1 calculates, 0 recalls the kept matrix.
// ndof and ek (ndof x ndof, column by column) are results. ierr: non-zero on
// failure.
void EL02ST(std::int32_t* iwa, double* rwa, int iel, int iter, int icalc, int& ndof, double* ek,
            int& ierr);
void EL04ST(std::int32_t* iwa, double* rwa, int iel, int iter, int icalc, int& ndof, double* ek,
            int& ierr);
void EL05ST(std::int32_t* iwa, double* rwa, int iel, int iter, int icalc, int& ndof, double* ek,
            int& ierr);

// The equation correction of a curve spring: dql (its 6 or 12 values) = the
// element's forces tfle minus the forces its curves give at the
// displacements ul (element slots). ierr -1 on failure.
void SPRFOR_CORR(int iel, const double* tfle, const std::int32_t* melmat, const double* tmapa,
                 int mxmapr, const double* elhist, const std::int32_t* mpelhi, const double* ul,
                 const std::int32_t* meldamg, const double* elmdamg, int mxdamgpr, int type,
                 double* dql, int lpu, int& ierr);

}  // namespace zanto
