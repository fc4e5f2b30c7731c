// The element records of a QAF structure file: MELEX, MELTYP, MELMAT,
// MELGEO, MELLOC, the connectivity MNPC with its pointers MPMNPC, and the
// end eccentricity references MELECC. Material, geometry, orientation and
// eccentricity references stay external numbers here.
#pragma once

#include <cstdint>

namespace zanto {

// Reads BEAM, SPRNG2GR, MEMBRANE, QUADSHEL, TRISHELL, TRISH6, SOLID8,
// SUPERELM, BUOYELEM, BUOYELM4, LINESPRI, BLADE, HYDBODY1..3, VESSEL and
// EQUIP_4N/1N/2N records in that order (at most nel elements), after the
// element-duplicate switch of SWITCHES 300 303 s. With the switch set, a
// repeated BEAM, QUADSHEL or TRISHELL is skipped; nel then returns the
// number stored and MPMNPC is closed at it. A BEAM with a negative
// orientation refers to a node and becomes a two-node spring (type 49) after
// a warning. A SUPERELM node count below 1 or above n - 3 is refused as too
// few parameters. Errors print the QAFELM block; ierr negative.
void QAFELM(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int& nel,
            std::int32_t* meltyp, std::int32_t* melmat, std::int32_t* melgeo,
            std::int32_t* melecc, std::int32_t* melloc, std::int32_t* mnpc, std::int32_t* mpmnpc,
            std::int32_t* melex, const std::int32_t* mnpex, int nnp, int lpu, int& ierr);

}  // namespace zanto
