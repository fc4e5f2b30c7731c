// Model-wide updates after the element loop of an iteration: the energy of
// a ship impact, the pressure extension of pipe beams and the loads of
// surface impacts.
#pragma once

#include <cstdint>

namespace zanto {

// Impact and ship energies of the impact case (MIMPCT and TIMPCT of the
// case) on its element: end forces TFLE, element record RELPA, section
// record GEO, dent record TDENT, surface position SURF and ratio, the
// load-control increment DLOAD and the section's geometry code; TIMPFO is
// updated. IERR negative on failure (TIMPFO unchanged).
void IMNRGY(const double* tfle, const double* relpa, const double* geo, double* tdent,
            const double* surf, double ratio, double dload, int gtyp, const std::int32_t* mimpct,
            const double* timpct, const double* tshpch, double* timpfo, int& ierr);

// Pressure extension words of the pipe beams in their element records.
void PRSEXT(int iprssw, const double* pressi, const double* presst, int nel, double* relpa,
            int mxelre, const std::int32_t* meltyp, const std::int32_t* melgeo,
            const std::int32_t* mgetyp, const std::int32_t* melmat, int mxthpr, int mxdppr,
            const std::int32_t* matdep, const double* tmpdep, const double* tempt, int lpu,
            int& ierr);

// Load magnitudes of the surface impacts. IERR -1 on failure.
void SurfImp_Loa2(std::int32_t* iwa, double* rwa, int lpu, int& ierr);

}  // namespace zanto
