// Spring models of selected elements (SPRITYPE records) and the contact
// pairs of the impact-contact module (SI_STIFF and SI records).
#pragma once

#include <cstdint>

namespace zanto {

// Reads the SPRITYPE records: the selected elements get MELMOD 8 (lumped
// soil spring). Status -1 on the first error.
void Pro_SpriType(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nel,
                  const std::int32_t* melex, const std::int32_t* meltyp, const std::int32_t* melgeo,
                  const std::int32_t* mexgeo, int nge, const std::int32_t* melmat,
                  const std::int32_t* mexmat, int nma, std::int32_t* melmod, int lpu, int& ierr);

// The contact definitions of the SI records. Pass 1 counts the masters,
// slaves and contact values into nwmmmst, nwmmslv and nsikey (mmmst, mmslv
// and tsikey are not written); pass 2 fills MSI, MMMST, MMSLV and TSIKEY,
// booked with the counts of pass 1, which it is given and must find again.
// msi holds 4 nsi + 4 entries. Status -1 on the first error.
void ProSI(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int pass,
           int nsi, int nnp, int nel, int nma, const std::int32_t* melmat,
           const std::int32_t* mexmat, const std::int32_t* mnpex, const std::int32_t* melex,
           const std::int32_t* mnpc, const std::int32_t* mpmnpc, const std::int32_t* meltyp,
           std::int32_t* msi, std::int32_t* mmmst, std::int32_t* mmslv, double* tsikey,
           int& nwmmmst, int& nwmmslv, int& nsikey, int lpu, int& ierr);

}  // namespace zanto
