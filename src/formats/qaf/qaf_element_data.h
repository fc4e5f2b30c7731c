// Data that hangs on nodes and elements in a QAF structure file: masses
// (NODEMASS, ADDMBEAM, X_ELMASS), eccentricity entries (ECCENT), local-axis
// vectors (UNITVEC) and node transformations (NODTRANS). Each reader clears
// its arrays first.
#pragma once

#include <cstdint>

namespace zanto {

// TNMASS (6 per node) += NODEMASS values; ADMA (3 per element) = ADDMBEAM
// values (all elements without identifiers); X_ELMASS (1 per element) +=
// X_ELMASS masses (list type 1 only).
void QAFMAS(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nnp,
            const std::int32_t* mnpex, double* tnmass, int nel, double* adma,
            const std::int32_t* melex, double* x_elmass, int lpu, int& ierr);

// necc ECCENT records into MEXECC and the first three of the nwecc values of
// each ECC entry.
void QAFECC(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int necc,
            std::int32_t* mexecc, double* ecc, int nwecc, int lpu, int& ierr);

// nlc UNITVEC records into MEXLOC and ZLOC, ntrans NODTRANS records into
// MEXTRA and RNTRAN (a 3 x 3 matrix column by column, given row by row).
void QAFTRA(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nlc,
            std::int32_t* mexloc, double* zloc, int ntrans, double* rntran, std::int32_t* mextra,
            int lpu, int& ierr);

}  // namespace zanto
