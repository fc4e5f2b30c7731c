// Sizing of loads, piles and prescribed motions: eight routines of the sizing
// pass (setup/sizing_pass.h) that count, before any model array exists, what the
// prescribed motions, response-amplitude materials, wave/current/fluid, wind,
// ice and drag loads, piles and prescribed-motion springs will need.
//
// Every routine walks the input-record store (input_record_store.h) in its
// stored order, from the position `ipos` of the first stored record to the
// end marker: a record at position p holds its identifier slot at rwa[p-1],
// its value count n at rwa[p] and its values V1..Vn at rwa[p+1]..rwa[p+n].
// An integer value is the nearest integer of the real, halves away from zero;
// integer divisions truncate toward zero.
//
// The table arguments are those of the store: nocc, ifirst, ilast are the
// per-slot occurrence, first-position and last-position tables (entry of slot
// 1 first); mstru is the named-parameter store MSTRU. Errors are written on
// lpu; ierr is lowered by 1 ("status - 1") or set to -1 as each routine says,
// never reset to 0.
//
// Wave-load parameter record (11 integers, built by the sizing pass):
//   1 LTI, 2 LTO, 3 LWAVE1, 4 LWAVE2, 5 LWAVE3, 6 NEL + NELZON,
//   7 NNP + NELZON, 8 NIWORK, 9 nOrdStrm, 10 i2ndOrdr, 11 iVtkFlag.
// The wind-load parameter record is words 1..10 of it with words 3, 4, 5
// replaced by LWind1, LWind2, LWind3.
//
// icfile is the named array ICFILE: the five file names of the run, 256
// character codes each (one code per word, 0 or blank after the name).
//
// Numbers taken from the input that would make a count negative, overflow a
// count, or index outside a record or a table are refused with the routine's
// error lines and "Illegal Value                   :" with the value.
#pragma once

#include <cstdint>

namespace zanto {

// Prescribed motions (NODEDISP, NODEVELO, NODEACC, SOILDISP, SOILACC,
// BNDISPL, VESSEL). Appends each load-case number not yet in ldcase(1..nldcase)
// at its first 0 entry and puts NLDCS (load cases appended), MXLDCX (largest
// load case met), NWPRDI, NWMPPD, NTHINT (entries before the first 0 of the
// list) and NPDOF. A load-case number below 1, and a list with no room left,
// are refused; ierr := -1.
void PDISIZ(std::int32_t* mstru, const std::int32_t* nocc, const double* rwa,
            const std::int32_t* ifirst, const std::int32_t* ilast, int ipos, std::int32_t* ldcase,
            int nldcase, int lpu, int& ierr);

// Response-amplitude materials (MATERIAL records of kind 20): puts NwRaoRw and
// nRAOPack. A kind-20 record with fewer than 4 values: nothing is put,
// ierr lowered by 1.
void RAOSIZ(std::int32_t* mstru, const std::int32_t* nocc, const double* rwa,
            const std::int32_t* ifirst, const std::int32_t* ilast, int ipos, int lpu, int& ierr);

// Words of the wave, current and fluid-interaction data (WAVEDATA, CURRENT,
// CURRHIST, CURFIELD, CURDIROF, FLUIDINT). The special data of each wave
// record are asked of its load-type routine (load_type_sizes.h) with "SIZE";
// the record's values from V2 on are handed over as the load-type record W.
int LOASIZ(const std::int32_t* nocc, double* rwa, const std::int32_t* ifirst,
           const std::int32_t* ilast, const std::int32_t* icfile, int ipos, int lpu,
           const std::int32_t* iwave, int& ierr);

// Words of the wind-field data of the WINDFIEL records (LOAI20 / LOAI21).
int LoaSiz_Wind(const std::int32_t* nocc, const double* rwa, const std::int32_t* ifirst,
                const std::int32_t* ilast, const std::int32_t* icfile, int ipos, int lpu,
                const std::int32_t* iwind, int& ierr);

// Words of the ice-load data: 100 for each ICELOAD record.
int LoaSiz_Ice(const std::int32_t* nocc, const double* rwa, const std::int32_t* ifirst,
               const std::int32_t* ilast, int ipos, int lpu, const std::int32_t* iwave, int& ierr);

// Words of the drag-load data: the value of the last DRAGLOAD record of kind
// 1 (Loai22 "SIZE"), 3, 12 or 13 (6 (word 6 + word 7) + 100); 0 without one.
int LoaSiz_Drag(const std::int32_t* nocc, const double* rwa, const std::int32_t* ifirst,
                const std::int32_t* ilast, const std::int32_t* icfile, int ipos, int lpu,
                const std::int32_t* iwave, int& ierr);

// Piles and soil: puts NNPPIL, NELPIL, NMAPIL, NGEPIL, NECPIL, NTRPIL,
// NLCPIL, NPILE, NSOIL, MXSOIL, MXPILG, MXELNP, NPILDT, MXPLDT, NELLOA,
// NNPLOA, nApiSoil, nSoilSu, nPileOpt, MXMAPR, NINPIL, nMonoPil, nIntPart and
// the real Z_Mud.
void PILSIZ(std::int32_t* mstru, const std::int32_t* nocc, const double* rwa,
            const std::int32_t* ifirst, const std::int32_t* ilast, int ipos, int lpu, int& ierr);

// Prescribed-motion springs: puts NELFDI and NMAFDI (the number of NODEDISP,
// NODEVELO and NODEACC records when iFordisp = 1, else 0).
void FDISIZ(std::int32_t* mstru, const std::int32_t* nocc, const double* rwa,
            const std::int32_t* ifirst, const std::int32_t* ilast, int ipos, int lpu, int& ierr);

}  // namespace zanto
