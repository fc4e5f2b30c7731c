// The element records of a model written in the structural file format.
#pragma once

#include <cstdint>

namespace zanto {

// Writes the nel elements on unit lpuqaf, grouped by record (BEAM, #BEAM for
// zero-length beams of type -15, SPRNG2GR, MEMBRANE, QUADSHEL, TRISHELL,
// SOLID8, SUPERELM, BUOYELEM, BUOYELM4, VESSEL, the zero-length springs as
// BEAM, Equip_4N, Equip_1N, Equip_2N), each group under its comment lines and
// in ascending element number. Every reference is written as the external
// number. Eight-node shells (type 28) are written as one QUADSHEL through
// their corners with the corners' eccentricities (is82q4 0) or split into
// four QUADSHEL around a new centre node (is82q4 1; ids from iaddex + 1,
// centre nodes nnp + k + iaddex).
// Load-carrying-only shells (133, 134) are written as TRISHELL and QUADSHEL.
// When an element or node number reaches 100,000,000, or a referenced
// number 1,000,000, the records with a wide form use it throughout. ids and
// iorder: integer scratch of nel words. Failure: "*** ERROR IN UWRELM ***"
// on lpuqaf, ierr -1; what was written stays.
void UWRELM(int nel, const std::int32_t* meltyp, const std::int32_t* melmat,
            const std::int32_t* melgeo, const std::int32_t* melecc, const std::int32_t* melloc,
            const std::int32_t* mnpc, const std::int32_t* mpmnpc, const std::int32_t* melex,
            const std::int32_t* mnpex, const std::int32_t* mexgeo, const std::int32_t* mexmat,
            const std::int32_t* mexecc, const std::int32_t* mexloc, std::int32_t* ids,
            std::int32_t* iorder, int nnp, const double* tcoord, int is82q4, int iaddex,
            const std::int32_t* mextra, int lpuqaf, int& ierr);

// The four four-node elements that split the eight-node element iel
// (corners 1, 3, 5, 7) around a centre node with internal number inew:
// iconn their 16 nodes, iptr 1, 5, 9, 13, 17, xc the centre's coordinates
// (the corner average in the plane of corners 1, 3 and 7, at the larger
// mean offset of the opposite mid-side pairs out of it). An element without
// eight nodes, or corners that span no plane, ierr -1 (the latter with
// "*** ERROR IN MOD_0206 ***" stored as a message).
void MOD_0206(int iel, int inew, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
              const double* tcoord, std::int32_t* iconn, std::int32_t* iptr, double* xc, int lpu,
              int& ierr);

}  // namespace zanto
