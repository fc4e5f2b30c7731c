// The NODE records of a QAF structure file: external numbers, coordinates
// and boundary codes of the nodes.
#pragma once

#include <cstdint>

namespace zanto {

// Reads at most nnp NODE records in file order; record k is internal node
// k: mnpex(k) its number, tcoord(3k-2..3k) x, y, z (absent ones 0),
// nboun(6k-5..6k) its six boundary codes (0 free, 1 fixed, absent 0).
// Fields beyond 10 are ignored. A number already stored at node t is
// accepted when irep is not 0 and the coordinates agree within 1.0e-10 each:
// a warning (lpu >= 1), and the record is stored as -k. Errors print
// "*** ERROR IN QAFNOD ***" with the "NODE" read line and a reason, set ierr
// -1 and stop; what was stored stays. A code other than 0 and 1 is reported
// after the record has been stored.
void QAFNOD(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nnp,
            std::int32_t* mnpex, double* tcoord, std::int32_t* nboun, int irep, int lpu,
            int& ierr);

}  // namespace zanto
