// Load fields per load case (LOAFIELD records): new load cases whose shell
// pressures and beam line loads come from the field of source elements,
// written into the load-case arrays by the load reader.
//
// Records (field 1 the load case, field 2 the type): 1 define a field load
// case (3 field type -1, 4 load type -1, 5 field scale, 6.. source
// elements); 4 the beam scale of the case (field 3); 5 target elements (3
// list type, only 1 acts; 4.. elements): the first one clears all targets;
// 2 apply and 3 clear on a list (3 list type 1 elements, 2 materials, 10
// every face in the field with parameter field 4).
//
// Arrays (c the position of the load case in MEXLOA, i the element):
// SURLOA and DISLOA 6 per element, nelloa elements per case; MLOTYP nelloa
// per case (2 surface pressure, 0 none).
#pragma once

#include <cstdint>

namespace zanto {

// Registers the type-1 load cases after the last used entry of MEXLOA and
// applies the type-2/3 records to the target elements. Nothing to do (and
// status unchanged) without LOAFIELD records. Status -1 on failure.
void Pro_LoaField(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                  int nldcs, std::int32_t* mexloa, std::int32_t* mlotyp, int nelloa,
                  double* disloa, double* surloa, const std::int32_t* mnpc,
                  const std::int32_t* mpmnpc, const double* tcoord, const std::int32_t* melmat,
                  const std::int32_t* mexmat, int nma, const std::int32_t* melex,
                  const std::int32_t* meltyp, int lpu, int& ierr);

// One type-2/3 record (fields: its values from field 1) of load case c
// under the field definition def (ndef values from field 3 of the type-1
// record) with beam scale b: every source element of the definition through
// Pro_LoaField_2. target(1..nelloa) flags the target elements.
void Pro_LoaField_1(const double* fields, int nfields, int c, const double* def, int ndef,
                    double b, const std::int32_t* target, std::int32_t* mlotyp, int nelloa,
                    double* disloa, double* surloa, const std::int32_t* melmat,
                    const std::int32_t* mexmat, int nma, const std::int32_t* melex,
                    const std::int32_t* meltyp, const std::int32_t* mnpc,
                    const std::int32_t* mpmnpc, const double* tcoord, int lpu, int& ierr);

// The loads of record type t (2 apply, 3 clear) of one source element with
// field scale f and beam scale b.
void Pro_LoaField_2(int t, int source, double f, double b, const double* fields, int nfields,
                    int c, const std::int32_t* target, std::int32_t* mlotyp, int nelloa,
                    double* disloa, double* surloa, const std::int32_t* melmat,
                    const std::int32_t* mexmat, int nma, const std::int32_t* melex,
                    const std::int32_t* meltyp, const std::int32_t* mnpc,
                    const std::int32_t* mpmnpc, const double* tcoord, int lpu, int& ierr);

}  // namespace zanto
