// Hydrodynamic element data: one record of MXHYDP words per element in
// TWLHYD (column e for element e), built from the element geometry and the
// hydrodynamic input keywords in one fixed order in which later steps
// override earlier ones. Words used here: 1 hydrodynamic diameter (0 dry,
// -e non-hydrodynamic, -1e-6 no hydrodynamic data), 2 Cd, 3 Cm, 4 Cl (type
// 104: a quarter of the panel area), 5 buoyancy diameter (0 flooded),
// 6 inner diameter, 7 integration points, 13 and 32 geometry values of types
// 101 and 104, 14 current blockage factor, 15 buoyancy formulation,
// 16 internal fluid density, 17/18 tank fill, 19 marine growth, 20 its
// density, 23 flooding state, 24 coefficient-table switch, 26/43/44
// kinematics reduction factors, 27 accuracy, 30 hydrodynamic mass,
// 31 structural acceleration, 34 non-hydrodynamic, 35 lowest end below the
// still-water level, 38 shell pressure option.
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// The model arrays the hydrodynamic input reads (all 1-based as stored).
struct HydroModelArrays {
  int nel = 0, nnp = 0, nge = 0, nma = 0, nelgrp = 0, mxgepr = 0, mxhydp = 46, nwecc = 9;
  const std::int32_t *melex = nullptr, *meltyp = nullptr, *melgeo = nullptr,
                     *msutyp = nullptr, *mexgeo = nullptr, *melmat = nullptr,
                     *mexmat = nullptr, *mnpc = nullptr, *mpmnpc = nullptr, *melecc = nullptr,
                     *mpmegr = nullptr, *megr = nullptr, *mpmgrp = nullptr, *mmgrup = nullptr,
                     *melloc = nullptr;
  const double *tsugeo = nullptr, *tcoord = nullptr, *ecc = nullptr, *zloc = nullptr;
};

// All element hydrodynamic data into TWLHYD, the HYDROCOE tables into
// HYCOTB/MEXHYC, and the parameters Cd, Cm, Cl, RhoWat, G, WavKRF, LCBUOY,
// IWRIBUOY, iHydAccu and CURRBLOC into MSTRU. walopr: the first wave record
// (the sea state of the KC forms; the riser vibration keywords write the
// mode-shape signs into its special data). mscra: NEL integers of scratch.
void Pro_HydroData(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                   double* walopr, const HydroModelArrays& m, std::int32_t* mstru,
                   double* twlhyd, int nhydcof, int nwhydcof, std::int32_t* mexhyc,
                   double* hycotb, std::int32_t* mscra, int lpu, int& ierr);

// HYDROPAR: mode 1 the defaults into res (Cd, Cm, Cl, water density,
// gravity); mode 2 the per-element word settings.
void Pro_HydroPar(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                  const HydroModelArrays& m, double* twlhyd, int mode, double* res,
                  std::int32_t* mscra, int lpu, int& ierr);

// Warns on unit lu about a negative value interpolated from a profile of
// np (elevation, value) pairs at elevation z for element iel.
void HydProf_Chk(double value, double z, const double* profile, int np, std::string_view keyword,
                 int iel, const std::int32_t* melex, int lu);

// Integration points of a two-node element for the point spacing s:
// max(2, nint(L / s) + 1); 2 for s < 1e-12, no two nodes or L < 1e-12.
int IntPt_BySpacing(int iel, const std::int32_t* mpmnpc, const std::int32_t* mnpc,
                    const double* tcoord, double s);

// Finishing passes after the buoyancy, flooding and added-mass input.
void Pro_HydroData_2(int nel, int mxhydp, double* twlhyd, const std::int32_t* meltyp,
                     const std::int32_t* melgeo, const std::int32_t* msutyp, int mxcoefpr,
                     const double* elmcoeff, const std::int32_t* melex, std::int32_t* mstru,
                     int lpu, int& ierr);
void Pro_HydroData_3(int nel, int mxhydp, double* twlhyd, const std::int32_t* meltyp,
                     const std::int32_t* melgeo, const std::int32_t* msutyp);

// Current blockage factors ("CURRBLOC") into word 14 of every beam and the
// parameter CURRBLOC.
void Pro_CurrBlock(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                   const HydroModelArrays& m, double* twlhyd, std::int32_t* mstru, int lpu,
                   int& ierr);

}  // namespace zanto
