// Input processors of the environmental loads: wave and current records,
// wind fields, drag loads, the wind-turbine rotor and CFD sections. This
// build processes a model that gives none of their records: each leaves the
// values that stand for "none"; a model that gives them is refused with
// "<NAME> is not available in this build" and status -1.
#pragma once

#include <cstdint>

namespace zanto {

// Wave and current records (WAVEDATA, CURRENT, FLUIDINT and the current
// tables). Without them: MPMPWL(1..nldcs + 1) = 1, MPWALO(1) = 1 and the
// summary parameters of no sea in MSTRU (SurLev, AmpMax, WavPerMx -9.9e35;
// Z_botm, CurrDir, IpIrrwIW 0; CrestMax, ZCurDopp, CooKinLo, CooKinHi and,
// when not given, Z_OVTMOM derived from them). Nothing for nldcs < 1.
void Pro_Wave(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nldcs,
              const std::int32_t* mexloa, std::int32_t* mpmpwl, std::int32_t* mpwalo,
              double* walopr, int numbering, int nel, std::int32_t* mstru, const double* tcoord,
              const std::int32_t* icfile, int lpu, int& ierr);

// Wind fields (WINDFIEL, WINDHIST). Without them: MPMPWILO(1..nldcs + 1) = 1,
// MPWILO(1) = 1; iWinXHst, iWinYHst, iWinZHst, iWindDef and ZWinLowG 0.
void Pro_Wind(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nldcs,
              const std::int32_t* mexloa, std::int32_t* mpmpwilo, std::int32_t* mpwilo,
              double* wilopr, int numbering, int nel, std::int32_t* mstru,
              const std::int32_t* mexhst, int nthist, int lpu, int& ierr);

// Drag loads (DRAGLOAD). Without them: MPMPDRAG(1..nldcs + 1) = 1.
// flags and list are scratch of nel integers each; eload and nload the
// element and node loads of one load case.
void Pro_DragLoad(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                  int nldcs, int nel, int nnp, const std::int32_t* mexloa,
                  std::int32_t* mpmpdrag, double* rwdrag, int nwrwdrag, std::int32_t* mstru,
                  const std::int32_t* meltyp, const std::int32_t* mnpc,
                  const std::int32_t* mpmnpc, const double* tcoord,
                  const std::int32_t* melecc, const double* ecc, const std::int32_t* melgeo,
                  std::int32_t* flags, std::int32_t* list, double* eload, double* nload,
                  const std::int32_t* mexhst, int nthist, int numbering, int lpu, int& ierr);

// Wind-turbine rotor (BLADELEM, TOWERPAR, PITCHELM). Without blade elements
// and rotor records: WMILLDAT (mxmillpr words) holds 3.402823466e38 except
// words 1, 25, 27, 28, 31, 32, 33 (0) and word 26 (irroterr): no rotor.
void Pro_MillDat(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nel,
                 const std::int32_t* melex, const std::int32_t* melgeo, int nnp,
                 const std::int32_t* mnpex, const std::int32_t* msutyp, const double* tsugeo,
                 int mxgepr, std::int32_t* mblade, std::int32_t* mpmblade, int nblade,
                 double* tblade, std::int32_t* mptblade, int nbladelm, int npmblade,
                 int nptblade, std::int32_t* mel2blad, double* wmilldat, int mxmillpr,
                 int iroterr, int ncontrol, int mxctrlpr, double* ctrldata, int lpu, int& ierr);

// CFD sections and riser end nodes (CFD_SECT, RISERNOD).
void Pro_CFDSect(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                 int ncfdsect, int nriser, int nnp, const std::int32_t* mnpex,
                 std::int32_t* mrisnode, double* cfdsect, int lpu, int& ierr);

}  // namespace zanto
