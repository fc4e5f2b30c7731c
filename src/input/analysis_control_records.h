// Analysis control records: the load combinations to run with their step
// data (CZANTO, CICYQOR, CDYNAMIC), the time periods of a time-domain run
// (DYNAMIC, STATIC), the binding of load combinations to time histories
// (LOADHIST), the load cases of each combination (CCOMB), the time of each
// load case (LCASETIM) and the conversion of running totals into increments
// (TOTL2INC).
//
// Every routine reads the input-record store through the real view rwa and
// the first- and last-record tables of the identifier slots; messages go to
// the print unit lpu; the status is 0 on success and -1 at the first error
// (tables may then be partly filled: the run stops).
#pragma once

#include <cstdint>
#include <span>

namespace zanto {

// The load-control tables. Classic mode (NEWLTY 0): exactly one of CZANTO,
// CICYQOR, CDYNAMIC gives the groups, one per combination to run:
//   MLOADI(1..2, k) = (combination, maximum number of steps)
//   MLOADR(1..5, k) = (scaling factor, maximum load level, minimum step,
//                      maximum accumulated displacement (CICYQOR) or 0.0,
//                      time increment (CDYNAMIC only))
// Both modes: LOADHIST pairs into LOAHST(1..2, i) = (combination, history
// column). Time-period mode (NEWLTY 1): DYNAMIC and STATIC periods into
// CTRLOA(1..10, p) in input order with end times non-decreasing, word 10
// 1.0 for a dynamic period; NLOADS := the number of periods. The tables
// hold MXLDS entries (the capacity limit of the process records); a group,
// pair or period beyond it is refused.
void PROCUS(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
            int& NLOADS, std::int32_t* MLOADI, double* MLOADR, int NLCOMB, int MXLDCS,
            double* CTRLOA, std::int32_t* LOAHST, const std::int32_t* MEXHST, int NTHIST,
            int NEWLTY, int lpu, int& ierr);

// MCOMB(1..4, c) = (L1, L2, L3, 0), external load-case IDs of combination c;
// (c, 0, 0, 0) for a combination without a CCOMB record.
void PROCOM(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int NLCOMB,
            int NLDCS, std::int32_t* MCOMB, const std::int32_t* MEXLOA, int lpu, int& ierr);

// TIMELC(ID) = the time of the load case with the external ID (0.0 unless
// given). TIMELC has MXLDCX entries, one per external number; an ID outside
// them is refused.
void PROLCT(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int NLDCS,
            std::span<double> TIMELC, const std::int32_t* MEXLOA, int lpu, int& ierr);

// TOTL2INC [L [U]]: the load cases with L < ID <= U become increments.
// CLOADI (6 x NNP), DLOADI (6 x NEL) and TEMPI (MXTPEL x NEL) are passed
// from their leading column (block 0), load case k being block k.
void PROT2I(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int NLDCS,
            int NNP, int NEL, double* CLOADI, double* DLOADI, const double* GLOADI,
            double* TEMPI, int MXTPEL, const std::int32_t* MEXLOA, int lpu, int& ierr);

// The arithmetic of PROT2I: from the highest selected internal load case k
// down, block k -= block k - 1. The first internal load case has no
// predecessor and stays as it is. Never fails.
void TOT2IN(int NLDCS, int L, int U, int NEL, int NNP, double* CLOADI, double* DLOADI,
            const double* GLOADI, double* TEMPI, int MXTPEL, const std::int32_t* MEXLOA, int lpu,
            int& ierr);

// The histories named by LOADHIST must start at zero: type 1 at (0, 0),
// type 6 with a zero first factor (magnitudes up to 1.0e-20).
void Chk_LoaHst(const std::int32_t* LOAHST, int NLOHST, const double* TIMHST, int MXTHST,
                const std::int32_t* MEXHST, int lpu, int& ierr);

}  // namespace zanto
