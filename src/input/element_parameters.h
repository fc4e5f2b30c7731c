// Auxiliary element parameters: per element a column of MxAuxElm integers
// (M_AUXELM) and a parallel column of reals (T_AUXELM) that the element
// routines read later. Beams carry a dent option (word 3) and a code key with
// its factor (word 4); springs of type 498 carry keyed values from word 3 on.
// Word 1 of a column is the highest word in use, word 2 the external element
// number.
#pragma once

#include <cstdint>

namespace zanto {

// Stores (key, value) in the keyed part of one element column: the first
// pair goes to word 3 (word 1 := 3), a key already present gets the new
// value, a new key is appended behind the highest word in use. A column
// without room for a new key (word 1 = mxauxelm) is left as it was and
// ierr := -1.
void ELPSTO(std::int32_t* mcol, double* tcol, int mxauxelm, int key, double value, int& ierr);

// Sets the default columns (beams: 4, external number, ibendent, key 0 with
// factor 1.0; type 496: 4, external number, 0, 0), applies the ELMPAR
// records and sets icalibsw (1 when a beam carries the code key 19902, whose
// factor becomes 0.95). scratch holds nel integers for the element lists.
// On a record error: the report on lpu, ierr := -1; earlier records stay.
void pro_elmpar(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                std::int32_t* scratch, int nel, int nge, int nma, int nelgrp,
                const std::int32_t* melgeo, const std::int32_t* mexgeo,
                const std::int32_t* melmat, const std::int32_t* mexmat,
                const std::int32_t* melex, const std::int32_t* meltyp,
                const std::int32_t* mpmegr, const std::int32_t* megr,
                const std::int32_t* mpmgrp, const std::int32_t* mmgrup, int mxauxelm,
                std::int32_t* m_auxelm, double* t_auxelm, int ibendent, int& icalibsw, int lpu,
                int& ierr);

}  // namespace zanto
