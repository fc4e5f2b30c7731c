// Strain-rate models of the materials: the strain-rate block H(25..31) of
// each material slot's THAPA column (material_input.h).
//   H(25)      model code: 1..6 from a steel grade, 3 the default, -1 the
//              user-defined parameter set
//   H(26..28)  the model's parameters p1, p2, p3
//   H(29)      second model code, 0 or 101
//   H(30..31)  its two parameters
#pragma once

#include <cstdint>

namespace zanto {

// Gives every material slot the default model (code 3 with 1.3, 0.15, 20),
// then applies the STRAINMO records in input order. ierr is set to -1 at the
// first failure (reported on lpu); what was stored before stays.
void Pro_StrainMod(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                   const std::int32_t* matyp, const std::int32_t* mexmat, int nma, int mxhapr,
                   double* thapa, int lpu, int& ierr);

}  // namespace zanto
