// Additional material data of the input print: nonlinear-elastic data in
// two forms, the strain model of steel materials, grout materials and the
// user-defined fracture criteria of elements.
#pragma once

#include <cstdint>

namespace zanto {

// Type-1 materials whose value 6 is -4: points (strain, stress). No status.
void Pri_NLElast1(int nma, const std::int32_t* mexmat, const double* tmapa,
                  const std::int32_t* matyp, int mxmapr, int lpu, int& ierr);
// Type-26 materials: linear stiffness and three nonlinear rows. No status.
void Pri_NLElast2(int nma, const std::int32_t* mexmat, const double* tmapa,
                  const std::int32_t* matyp, int mxmapr, int lpu, int& ierr);
// Steel grade and strain values of type-1 materials (THAPA values 25-28);
// a grade code above 6 gives ierr = -1. Codes below -1 print " UserDefined".
void Pri_StrainMod(int nma, const std::int32_t* mexmat, const double* thapa, int mxhapr,
                   const std::int32_t* matyp, int lpu, int& ierr);
// Temperature-dependency references: prints nothing.
void PRITDP(int nma, const std::int32_t* matyp, const std::int32_t* masort,
            const std::int32_t* mexmat, int size, const std::int32_t* mexdep,
            const std::int32_t* matdep, int lpu, int& ierr);
// User-defined fracture criteria (NUSFRA records of MXUFPR reals);
// ierr = -1 when a record lists more than 50000 elements.
void Pri_UserFrac(int nusfra, const std::int32_t* melex, const double* tusfra, int mxufpr,
                  int lpu, int& ierr);
// Grout materials (type 14 with a positive external number). No status.
void Pri_GroutMod(int nma, const std::int32_t* mexmat, const double* tmapa, int mxmapr,
                  const std::int32_t* matyp, int lpu, int& ierr);

}  // namespace zanto
