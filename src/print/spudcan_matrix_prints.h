// Material sections of the input print for the spud-can soils (sand and
// clay, four materials side by side) and for the general matrix element
// (its matrix references, stiffness blocks and load vectors).
#pragma once

#include <cstdint>

namespace zanto {

// The sand (type 8) and clay (type 9) materials in MASORT order. The
// capacity routine runs for every sand column and may rewrite its value 1
// (flat base). melmat is not used; the status is not set.
void Pri_Spudcan(int nma, const std::int32_t* melmat, const std::int32_t* matyp,
                 const std::int32_t* mexmat, const std::int32_t* masort, double* tmapa,
                 int mxmapr, int lpu, int& ierr);

// The matrix references of the type-7 materials and then Pri_AmdData;
// nothing when namd is 0. melmat and mptamd are not used. ierr is that of
// Pri_AmdData.
void Pri_GenMatrix(int nma, int namd, int ncol, const std::int32_t* melmat,
                   const std::int32_t* matyp, const std::int32_t* mexmat,
                   const std::int32_t* masort, const std::int32_t* mptamd, const double* tmapa,
                   int mxmapr, const double* tamd, int lpu, int& ierr);

// The stiffness blocks (type 1) and then the load vectors (type 4) of the
// namd TAMD columns of ncol values. A stiffness code other than 6006 or a
// load count other than 6 ends the print with the error lines and ierr
// lowered by 1.
void Pri_AmdData(int namd, int ncol, const double* tamd, int lpu, int& ierr);

}  // namespace zanto
