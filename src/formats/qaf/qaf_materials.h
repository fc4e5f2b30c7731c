// The material records of a QAF structure file: MEXMAT (external numbers),
// MATYP (type codes) and TMAPA (mxmapr parameters per material; parameter p
// of material k at (k-1)*mxmapr + p).
//
// Type codes: 10 ELASTIC, 5 SPRIDIAG / SPRIFULL, 2 HYPELAST / ELPLCURV
// (parameter 1 = 2 or 4, 8 = points, pairs from 9), 7 AMATRIX, 11 LSMAT,
// 17 HBODYDAT, 1 MISOIEP and MATERIAL kinds 19 and 27, 3 MREF, 23 MATERIAL
// kind 23 (pairs), and any other MATERIAL kind as its own code.
#pragma once

#include <cstdint>

namespace zanto {

// Clears the first nma materials and reads ELASTIC, SPRIDIAG, SPRIFULL,
// HYPELAST, ELPLCURV, AMATRIX, LSMAT, MATERIAL and HBODYDAT records in that
// order (at most nma materials in all); internal numbers follow that order.
// Stops at the first error with ierr -1 (an AMATRIX parameter error lowers
// ierr by 1).
void QAFMAT(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nma,
            int mxmapr, std::int32_t* mexmat, std::int32_t* matyp, double* tmapa, int lpu,
            int& ierr);

// MISOIEP records (elastic-plastic, turning an ELASTIC material of the same
// number into one) and MREF records (reference lists, turning a spring or
// elastic material into one), appending new materials after the last used
// slot. A new material beyond nma, or an MREF naming more than mxmapr
// materials, is refused.
void PROMAT(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nma,
            int mxmapr, std::int32_t* mexmat, std::int32_t* matyp, double* tmapa, int lpu,
            int& ierr);

// The material numbers from the THERMPAR records (field 1, at most ntherm
// records) when there are more thermal records than materials; no
// parameters are set.
void GTEXMA(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int ntherm,
            std::int32_t* mexmat, int lpu, int& ierr);

}  // namespace zanto
