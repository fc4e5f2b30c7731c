// State update of the classic nonlinear springs in the first pass of a
// step: the state of each degree of freedom on its curve (with a yield or
// unloading event) and the deformation increment kept in the spring's
// history; the force ratios of the element results are SPRRAT's
// (elements/springs/spring_curve_forces.h).
#pragma once

#include <cstdint>

namespace zanto {

// Classifies each degree of freedom of spring iel on its curve and appends
// its event. istep is not used. ierr: 0, -1 on failure.
void SPRCH2(int iel, int istep, const std::int32_t* melmat, const double* tmapa, int mxmapr,
            double* elhist, const std::int32_t* mpelhi, const double* ul, const double* dul,
            int itype, int& nev, std::int32_t* mevent, const std::int32_t* melex, int lpu,
            int& ierr);

// Stores the deformation increment of each degree of freedom in the history.
void SPRDSP(int iel, const std::int32_t* melmat, const double* tmapa, int mxmapr,
            double* elhist, const std::int32_t* mpelhi, const double* dul, int itype, int lpu,
            int& ierr);

}  // namespace zanto
