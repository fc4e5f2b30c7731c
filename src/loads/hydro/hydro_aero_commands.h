// Further hydro- and aerodynamic input commands: the wave spooling, the
// settings and extra load cases of the maximum wave and wind searches, and
// the wave-kinematics correction curves and combinations.
#pragma once

#include <cstdint>

#include "loads/hydro/hydro_element_data.h"

namespace zanto {

// "SPOOLWAV" (first record): SpoBefor, iSpoolOr, SpooldT, SpoolET, iSpoolCr
// (3 or 4), iDmpElev (0), XCoSpool and YCoSpool (ReacXCoo, ReacYCoo).
void Pro_SpoolWav(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                  std::int32_t* mstru, int lpu, int& ierr);

// "MAXWAVE ": settings records (a1 >= 0) put IWAVMAX, WAVMXDT, WAVMXET,
// iWrWLoa, LC_WAV, iWLForm; option -1 the load case to search (iWavMxLC),
// option -2 extra load cases (external numbers in MEXLOA) appended to
// mxwamxlo, at most nldcs of them; count := their number (NXWAMXLO).
void Pro_MaxWave(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                 int nldcs, int& count, std::int32_t* mxwamxlo, std::int32_t* mstru,
                 const std::int32_t* mexloa, int lpu, int& ierr);
// The same for "MAXWIND " (iWinMax, WinMxdT, WinMxEt, iWrWLoa, LC_Win,
// iWLForm, iWinMxLC, nXWiMxLo) and the wind scale WINSCAL ("WINMXSCL", 1.0).
void Pro_MaxWind(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                 int nldcs, int& count, std::int32_t* mxwimxlo, std::int32_t* mstru,
                 const std::int32_t* mexloa, int lpu, int& ierr);

// The record number (1..nrec) of the first stored curve (kind 1) or
// combination (kind 2) with the given ID; 0 when none or id < 1.
int WKinCorr_Curve(int id, const std::int32_t* mpkincor, const double* tkincorr, int nrec);
int WKinCorr_Comb(int id, const std::int32_t* mpkincor, const double* tkincorr, int nrec);

// TCORRKIN(k, j, r) := curve k of combination record r at the period of
// frequency component j (6.28319 / omega_j from the component block, or the
// regular-wave period when ncomp is 1).
void Pro_WKinCorr_03(const std::int32_t* mpkincor, const double* tkincorr, int nkincorr,
                     double* tcorrkin, int ncomp, const double* block, double period, int lpu,
                     int& ierr);

// "WKINCORR": curves (kind 1), combinations (kind 2) into TKINCORR and
// MPKINCOR, assignments (kind 3) into TWLHYD word 37, and the corrections
// of the first wave record's frequency components (nwavfreq of them).
void Pro_WKinCorr(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                  const HydroModelArrays& m, double* twlhyd, std::int32_t* mscra,
                  std::int32_t* mpkincor, double* tkincorr, int nkincorr, double* tcorrkin,
                  int nwavfreq, const double* wave, int lpu, int& ierr);

}  // namespace zanto
