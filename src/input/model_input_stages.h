// Processors of the model input that later stages of input processing call
// only when the model asks for them (super-element shells, joint-shell
// keys, wind parameters, joint gaps, invisible materials, model changes).
// Those not yet part of this build report "<NAME> is not available in this
// build" and fail with status -1.
// Routines whose arrays are not listed take the work-array views and the
// record tables and find their arrays by name.
#pragma once

#include <cstdint>

namespace zanto {

// Shell super-elements (SUBSHELL) into MELSUB and TELSUB (mxesub x nelsub,
// each column the module parameters: defaults 1.0, 30.0, 6.0, TOLMRG, 4.0,
// 0, 0, 0.02, then the record's values), and their loads (KMB_LOAD, at
// least 10 values) into KMBLOA; a loaded super-element gets TELSUB(6) = 1.
// A control record (value 2 -999) sets positions 9, 11 and 12 and ends the
// input; without one the terminal shows the research notice. Records or
// values beyond the arrays are refused. The first error: its report, ierr
// -1.
void PROKMB(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nel,
            const std::int32_t* meltyp, std::int32_t* melsub, const std::int32_t* melex, int nelsub,
            int nkmbloa, int mxkmbloa, double* kmbloa, double tolmrg, int mxesub, double* telsub,
            int lpu, int& ierr);
// Wind parameters (WINDPAR) into WINPAR (MXWIPR x NGE reals, zeroed
// first): per geometry the record's values after the geometry ID. A kind
// from 0 to 10 needs 2 (N1 + N2 + N3 + N4) values after the first eight.
// MSTRU, NGE, MXWIPR, MEXGEO and WINPAR are found by name. The first error:
// its report, ierr -1.
void PROWIP(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
            int lpu, int& ierr);
// Joint gaps (JOINTGAP) into MJNGAP: per (node, beam) pair the gap in
// millionths of the length unit (nearest integer), the node and the beam
// (internal numbers); at most ngapspec entries. The first error: its
// report, ierr -1.
void Pro_JntGap(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                int ngapspec, int nel, const std::int32_t* melex, int nnp,
                const std::int32_t* mnpex, const std::int32_t* meltyp, int lpu,
                std::int32_t* mjngap, int& ierr);
// Invisible materials (INVISIBL): internal material numbers appended to
// MATINV in input order; nmainv in: the room of MATINV, out: the count. The
// first error: its report, ierr -1.
void Pro_Invis(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nma,
               const std::int32_t* mexmat, int lpu, std::int32_t* matinv, int& nmainv, int& ierr);
void Pro_ChgModel(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst,
                  const std::int32_t* ilast, int lpu, int& ierr);

}  // namespace zanto
