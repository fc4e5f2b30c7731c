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

// "MAXWAVE ": settings records (a1 >= 1) put IWAVMAX, WAVMXDT (0.5 when
// the record has one value), WAVMXET, iWrWLoa, LC_WAV, iWLForm; option -1
// the load case to search (iWavMxLC), option -2 extra load cases (external
// numbers in MEXLOA) appended to mxwamxlo, at most nldcs of them; count :=
// their number (NXWAMXLO). A record without values or with a1 = 0 stands
// for the defaults the control-parameter reader has put and is passed over.
// "MAXWIND ": the same with the wind names, every record of at least two
// values and a1 = 0 refused as an option.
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

// Word settings of TWLHYD for lists of elements (list types of each keyword:
// 1 element, 2 material, 3 geometry IDs; 4 groups for VTFPRESS and
// NET_DRAG, all elements for the others; 5 a line segment for NET_DRAG,
// groups for the others):
// "VTFPRESS" word 9 (pressure switch);
void Pro_vtfp(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
              const HydroModelArrays& m, double* twlhyd, std::int32_t* mscra, int lpu, int& ierr);
// "NET_DRAG" words 10 to 12 as whole numbers; afterwards an element with
// net drag and no hydrodynamic diameter gets 1e-8 as one;
void Pro_NetDrag(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                 const HydroModelArrays& m, double* twlhyd, std::int32_t* mscra, int lpu,
                 int& ierr);
// "BUOYHIST" word 8 (time-history position in MEXHST), "INTFLUID" words
// 16, 17, 18 and 25 (density, tank-fill type, value, extra);
void Pro_BuoyHist(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                  const HydroModelArrays& m, double* twlhyd, std::int32_t* mscra,
                  const std::int32_t* mexhst, int nthist, int lpu, int& ierr);
// "BUOYFORM" word 15 (or 38 for the shell pressure form 5) and the flags
// iPanBuFo (1) and iBuoyShl (0).
void Pro_BuoyForm(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                  const HydroModelArrays& m, double* twlhyd, std::int32_t* mscra, int& ipanbufo,
                  int& ibuoyshl, int lpu, int& ierr);

}  // namespace zanto
