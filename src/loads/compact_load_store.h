// The compact load store: only the loaded items of each load case, kept as
// lists so that the model with its loads can be stored on the results file.
//
// Sources (each passed from its load case 1: load case lc is block lc):
//   1 nodal loads          6 values a node,      NNP nodes
//   2 beam element loads   6 values an element,  elements of MELTYP 15
//   3 other element loads  6 values an element,  elements of other types
//                          (the first 4 are tested and kept)
//   4 gravity              3 values,             one item a load case
//   5 element temperatures MXTPEL values an element (the first 3 are
//                          tested and kept)
//   6 element pressures    1 value an element
// kinds(1..6) selects the sources (non-zero: included). An item is loaded
// when one of its tested values exceeds 1.0e-9 in magnitude.
//
// Item codes: 11 nodal (MADOF(n+1) - MADOF(n) words, at most 6); 21 / 22
// beam load with MLOTYP 0 / 1; 33 / 32 / 31 other element load with MLOTYP
// 0 / 1 / 2; 51 gravity (element number 0); 41 temperature; 61 pressure.
// A beam whose MLOTYP is not 1 is listed as 21, another element whose
// MLOTYP is not 1 or 2 as 33. MLOTYP holds NEL codes a load case.
//
// Store: MPLOADS(NLDCS+1), MLOANOS(NwLoArr), MLOADTYP(NwLoArr),
// MPTLOA(NwLoArr+1) and TLOA(NwTLOA); the items of load case lc are
// MPLOADS(lc) .. MPLOADS(lc+1)-1, the values of item j TLOA(MPTLOA(j)) ..
// TLOA(MPTLOA(j+1)-1).
#pragma once

#include <cstdint>

namespace zanto {

// Counts the items (nloa) and their value words (nwords) that LOA_0102 will
// store. Changes nothing else; cannot fail (ierr is left alone).
void NLDCNT(int NLDCS, int NEL, int NNP, int MXTPEL, const double* nodal, const double* beam,
            const double* other, const double* gravity, const double* temperature,
            const double* pressure, const std::int32_t* kinds, const std::int32_t* MLOTYP,
            const std::int32_t* MADOF, int& nloa, int& nwords, const std::int32_t* MELTYP, int lpu,
            int& ierr);

// Fills the compact store. msg is a unit number or a message buffer (see
// MSGSTO). Status 0, or -1 with a three-line message stored at error level
// when the items exceed NwLoArr or their values NwTLOA; nothing is written
// beyond either capacity.
void LOA_0102(int NLDCS, int NEL, int NNP, int MXTPEL, const double* nodal, const double* beam,
              const double* other, const double* gravity, const double* temperature,
              const double* pressure, const std::int32_t* kinds, const std::int32_t* MLOTYP,
              const std::int32_t* MADOF, int NwLoArr, int NwTLOA, std::int32_t* MPLOADS,
              std::int32_t* MLOANOS, std::int32_t* MLOADTYP, std::int32_t* MPTLOA, double* TLOA,
              const std::int32_t* MELTYP, std::int32_t* msg, int& ierr);

// The number (0..3) of components of vector k (1-based) of the list of
// 3-vectors V whose magnitude exceeds 1.0e-9.
int NNZV3(int k, const double* V);

// Copies the lines of the load-input error file into the message store at
// error level. names holds the file's name, one character code a word (256
// words); lpuerr is its unit. The file is closed, reopened by name with
// status "UNKNOWN", read to its end and closed. A unit below 1 copies
// nothing (unit 0 is standard error and is never closed). Status -1 and
// "*** ERROR IN MSG_1020  ***" stored when the file cannot be reopened.
void MSG_1020(const std::int32_t* names, int lpuerr, std::int32_t* msg, int& ierr);

}  // namespace zanto
