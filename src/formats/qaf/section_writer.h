// The cross sections of a model written as records of the structural file
// format, and the blade data of blade elements.
#pragma once

#include <cstdint>

namespace zanto {

// Writes the nge geometries (external numbers mexgeo, kinds mgetyp, mxgepr
// parameters each in tcrgeo) on unit lpuqaf as PIPE, IHPROFIL, BOX, GENBEAM,
// PLTHICK, LSECTION, BUOYGEO, WINGPROF and GEOMETRY (Vessel, TankHoriz,
// TankVert) records, group by group under their comment lines and in
// ascending number. ids(1) carries the precision switch on entry (5: five
// decimals); otherwise thin sections get three decimals and thick ones one.
// ids and iorder: integer scratch of nge words. A kind that no group writes
// gives the line "# WARNING from UWRGEO: Geometries missing ! ". A number
// without its geometry: "*** ERROR IN UWRGEO ***" on lpuqaf, ierr -1.
void UWRGEO(int nge, int mxgepr, const std::int32_t* mexgeo, const std::int32_t* mgetyp,
            const double* tcrgeo, std::int32_t* ids, std::int32_t* iorder, int lpuqaf, int& ierr);

// Writes a BLADELEM record for every beam (type 15) whose geometry is a wing
// profile (kind 6), in internal order, under one heading. Reports nothing.
void uwrbladelm(int nel, const std::int32_t* melex, const std::int32_t* meltyp,
                const std::int32_t* melgeo, int nge, int mxgepr, const std::int32_t* mgetyp,
                const double* tcrgeo, int lpuqaf, int& ierr);

}  // namespace zanto
