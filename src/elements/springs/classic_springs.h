// The classic-route spring and general-matrix elements (model code 0): the
// stiffness of the spring to ground (type 18), the nonlinear spring to
// ground (48), the two-node nonlinear spring (49, 491) and the general
// matrix element (70), and the unloading test of one spring curve.
#pragma once

#include <cstdint>
#include <string_view>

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

// Whether the increment d (already scaled by the step factor) reverses the
// load on a spring curve so that it unloads: answer 1 (the four history
// words then take the curve's new state and origin), else 0. curve_type is
// the curve's type code, data its values from word 9 of its material
// record, x the total deformation. ierr: negative when the curve cannot be
// arranged.
void SPUNL1(int curve_type, const double* data, double* hist, double d, double x, int& answer,
            int lpu, int& ierr);

}  // namespace zanto
