// The geometry (cross-section) records of a QAF structure file: MEXGEO
// (external numbers), MGETYP (type codes) and TCRGEO (mxgepr parameters per
// geometry; parameter p of geometry g at (g-1)*mxgepr + p).
//
// Types: 1 PIPE, 2 IHPROFIL, 3 BOX, 4 GBEAMG / GENBEAM, 5 LSECTION,
// 6 WINGPROF, 9 ARBITOPN, 10 PLTHICK, 11 BUOYGEO, 12 LSGEO, 13 BAR,
// 14 COMPOSIT; LSBEAM and GEOMETRY give the type in field 2.
#pragma once

#include <cstdint>

namespace zanto {

// Clears the first nge geometries and reads PIPE, IHPROFIL, BOX, LSECTION,
// GBEAMG, GENBEAM, PLTHICK, ARBITOPN, BUOYGEO, LSGEO, BAR, COMPOSIT, LSBEAM,
// WINGPROF and GEOMETRY records in that order (at most nge geometries);
// internal numbers follow that order. A composite refers to materials
// (mexmat) and to geometries read before it. Stops at the first error, ierr
// -1.
void QAFGEO(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nge,
            int mxgepr, std::int32_t* mexgeo, std::int32_t* mgetyp, double* tcrgeo, int nma,
            const std::int32_t* mexmat, int lpu, int& ierr);

// Adds one component (internal geometry ig, internal material im) to the
// composite geometry icomp: parameter 1 counts the components (at most 4),
// parameters 2..6 the block starts, blocks from parameter 7 holding the
// material, the component's type and its first values (pipe 3, I-profile 6,
// box 5, L-section 7, bar 3). Errors: "*** ERROR IN Comp_StoGeo ***", ierr
// -1.
void Comp_StoGeo(int icomp, int ig, int im, const std::int32_t* mgetyp, double* tcrgeo,
                 int mxgepr, int lpu, int& ierr);

// Checks every geometry of the model (MSTRU's NGE and MXGEPR, MEXGEO,
// MGETYP, TCRGEO found by name) with GeoCheck; a failing geometry adds
// " Error for Geometry ID :" and its number. ierr -1 when any failed.
void CHKGEO(std::int32_t* iwa, double* rwa, int lpu, int& ierr);

}  // namespace zanto
