// The dynamic-result series of the model input: the series definitions read
// from the "DYNRES_N", "DYNRES_E", "DYNRES_G" and "DYNRES_X" records and the
// series of the fatigue joints, the series work area (RWDYNR) with its own
// named-array register and parameter store, and the dynamic-result file
// (the result prefix with ".dyn") created with its fixed part.
//
// Series definition records (MDYNR, series k at MPDYNR(k)..MPDYNR(k+1)-1):
//   [1, type, node ID, node, dof]                  node, types 1-3, 5, -1..-3
//   [1, 4, ID, node, dof, ID2, node2, dof2]        relative displacement
//   [1, 6, ID, node, ID2, node2]                   distance of two nodes
//   [2, type, elem ID, element, end, dof (, ref)]  element, types 1 and 2
//   [3, quantity]                                  global quantity 1..74
//   [4, 1, history ID, history index]              time history
// IDs are external numbers, the others internal ones. Headings (ICDYNR):
// 80 characters per series, one character code a word.
#pragma once

#include <cstdint>

namespace zanto {

// The whole set-up, after the model input. The model store gives MXDRST,
// NFATNP, nDynrMlt, NGE, MXGEPR, NNP, NEL and the wave values; the planned
// series count comes in ndynres (the sizing pass's NDYNRES) and leaves as
// the number of series defined. nwrw is the size of RWDYNR in 4-byte words,
// nwmdynr the planned length of MDYNR. nodynviz is set to 1 by a
// "DYNRES_G" record with -1. ierr = -1 on failure.
void ProDynRes3(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst,
                const std::int32_t* ilast, int lpudyn, int nwrw, int nwmdynr, int& ndynres,
                int& nodynviz, int lpu, int& ierr);

// Appends three force series (dofs 1, 5, 6) of each joint's brace at the
// joint node, and of its chord once per joint node. mxdr and nwmdynr are the
// room of MPDYNR (mxdr + 1 entries) and MDYNR; a full list fails.
void DynRes_IdMap(int& ndr, int nconnect, const std::int32_t* mpmjcd, const std::int32_t* mjcd,
                  const std::int32_t* melex, const std::int32_t* mnpc,
                  const std::int32_t* mpmnpc, std::int32_t* mpdynr, std::int32_t* mdynr,
                  int mxdr, int nwmdynr, int lpu, int& ierr);

// Reads the series input records, creates the file on lpudyn and stores its
// register's control and structure data as step 0. iwd/rwd are the series
// work area (its register knows MPDYNR, MDYNR, ICDYNR), dynstore its
// parameter store. ierr = -1 on failure.
void ProDynRes2(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                const std::int32_t* icrpre, int nnp, int nel, const std::int32_t* mnpex,
                const std::int32_t* melex, std::int32_t* mpdynr, std::int32_t* mdynr,
                std::int32_t* icdynr, int& ndr, int lpudyn, std::int32_t* dynstore,
                std::int32_t* iwd, double* rwd, const std::int32_t* meltyp, int nthist,
                const std::int32_t* mexhst, int& nodynviz, int lpu, int& ierr);

// Expands one MultForce record (values 12, end, dof code, element IDs) into
// force series; `record` points at the record's slot word (its value count
// follows). mxdr and
// nwmdynr are the room as for DynRes_IdMap.
void DynRes_Mult02(const double* record, std::int32_t* mdynr, std::int32_t* mpdynr, int& ndr,
                   const std::int32_t* melex, int nel, const std::int32_t* meltyp, int mxdr,
                   int nwmdynr, int lpu, int& ierr);

// The 80-character heading of every series into ICDYNR. A definition the
// writer has no heading for fails with ierr = -1.
void DynRes_Text(int ndr, const std::int32_t* mpdynr, const std::int32_t* mdynr,
                 std::int32_t* icdynr, int lpu, int& ierr);

// Estimate of the file size for mxdrst steps of ndr series with a work area
// of nwrwdynr reals: (ndr+3) mxdrst + nwrwdynr + 29 p / 2 + 1000000, p the
// smallest power of two (at least 2) above mxdrst.
std::int64_t DynRes_Size(int mxdrst, int nwrwdynr, int ndr);

// Steps per pack for p free rows: cut to a multiple of 1000 above 1000, of
// 100 above 100, of 10 above 10.
int dynamic_series_pack_length(int p);

}  // namespace zanto
