// Reading the structural model of a QAF structure file from the input-record
// store into the model arrays: the record readers in their fixed order and
// the model-wide steps between them.
#pragma once

#include <cstdint>

namespace zanto {

// store is the input-record store (the real view of the work array), ifirst
// and ilast its position tables, mstru the parameter store "MSTRU". iconv 1
// converts the elements' material, geometry and eccentricity numbers to
// internal ones here; with 0 they stay external. Every array is found by
// name when a step needs it; the load arrays CONLOA, DISLOA, SURLOA and
// VOLMLO must have been booked by the caller. NMA (from thermal records),
// NEL (duplicates skipped, zones) and NNP (zones) are put back into MSTRU.
// A failing step stores "*** ERROR IN QAFSTR ***" through the message store
// and sets ierr -1.
void QAFSTR(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
            const double* store, std::int32_t* mstru, int iconv, int lpu, int& ierr);

}  // namespace zanto
