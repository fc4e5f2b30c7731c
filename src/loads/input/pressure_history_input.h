// Pressure-history input: PRESSHIS records into the pressure-history store
// of each load case, and a group of the hit shells of each load case on
// unit 61.
//
// Store: the records of internal load case i are MPMPPH(i) ..
// MPMPPH(i+1)-1; record r starts at PRSHST(MPPHST(r)): L, the number k of
// hit elements, the k elements (internal numbers, negative for removed
// ones), their k hit values, then the (time, pressure) pairs;
// L = 2m + 2k + 2 for m pairs.
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// Reads the type-1 records (history: field 3 -1, field 4 the element,
// fields 5.. the pairs) of every load case with the hit set of the load
// case's type-2 (add) and type-3 (remove) records, then writes the groups
// (Pro_PH03). MPPHST holds nwmpphst entries and PRSHST nwprshst words.
// Status 0 or -1.
void Pro_PH00(const double* rinp, const std::int32_t* ifirst, const std::int32_t* ilast,
              int NLDCS, const std::int32_t* MEXLOA, std::int32_t* MPMPPH, std::int32_t* MPPHST,
              double* PRSHST, int NEL, const std::int32_t* MELTYP, const std::int32_t* MNPC,
              const std::int32_t* MPMNPC, const std::int32_t* MELEX, const std::int32_t* MELMAT,
              const std::int32_t* MEXMAT, int NMA, const double* TCOORD, int nwprshst,
              int nwmpphst, int lpu, int& ierr);

// The hit set (at most 1000 entries) of the history on element `source`
// of the load case with key `key`: its type-2/3 records merged in input
// order. count, elements and values out.
void Pro_PH01(int source, int key, const double* rinp, const std::int32_t* ifirst,
              const std::int32_t* ilast, int NEL, const std::int32_t* MELTYP,
              const std::int32_t* MELEX, const std::int32_t* MELMAT,
              const std::int32_t* MEXMAT, int NMA, int& count, std::int32_t* elements,
              double* values, const std::int32_t* MNPC,
              const std::int32_t* MPMNPC, const double* TCOORD, int lpu, int& ierr);

// The signed element list of one type-2 (positive) or type-3 (negative)
// record with its hit values: list type 10 every shell or membrane whose
// hit value in the field of `source` exceeds 1e-6 in magnitude; list types
// 1 (elements) and 2 (materials) the listed shells and membranes, with hit
// value 1. fields points at the list type (record field 3), nfields values
// from there. At most `room` entries.
void Pro_PH02(int source, const double* fields, int nfields, int type, int NEL,
              const std::int32_t* MELTYP, const std::int32_t* MELEX,
              const std::int32_t* MELMAT, const std::int32_t* MEXMAT, int NMA, int room,
              int& count, std::int32_t* elements, double* values, const std::int32_t* MNPC,
              const std::int32_t* MPMNPC, const double* TCOORD, int lpu, int& ierr);

// Writes the group of the hit shells of every load case on unit 61.
void Pro_PH03(int NLDCS, const std::int32_t* MEXLOA, const std::int32_t* MPMPPH,
              const std::int32_t* MPPHST, const double* PRSHST, const std::int32_t* MELEX,
              int lpu, int& ierr);

// The elements of the materials ids(1..n), in element order per material;
// all elements 1..NEL for n = 0. At most `room` entries.
void Pro_Mat2ElmNo2(const double* ids, int n, std::string_view keyword,
                    const std::int32_t* MEXMAT, const std::int32_t* MELMAT, int NMA, int NEL,
                    int room, int& count, std::int32_t* list, int lpu, int& ierr);

}  // namespace zanto
