// Step limits of single elements beside the beam positions: the fraction of
// the step at which a hinged tubular beam fractures, at which a temperature
// criterion is reached, and at which a nonlinear spring curve changes branch.
#pragma once

#include <cstdint>

namespace zanto {

// f: the smallest fraction at which a hinged tubular beam fractures (1000.0
// when none); element: that beam. ierr negative on failure.
void FRACH1(std::int32_t* iwa, double* rwa, double& f, int& element, int& ierr);

// f: the smallest fraction at which a temperature criterion is reached
// (1000.0 when none); element: that element. ierr negative on failure.
void TFRAC1(std::int32_t* iwa, double* rwa, double& f, int& element, int& ierr);

// c (in/out) reduced to the fraction of the step at which a curve of spring
// IEL changes branch. ierr negative on failure.
void SPRCH1(int iel, double& c, const std::int32_t* melmat, const double* tmapa, int mxmapr,
            const double* elhist, const std::int32_t* mpelhi, const double* ul, const double* dul,
            int type, int lpu, int& ierr);

}  // namespace zanto
