// The NODE records of a model written in the structural file format, and the
// checks and clean-up passes the model writer runs over the model arrays
// before it writes anything.
#pragma once

#include <cstdint>

namespace zanto {

// Writes the nnp nodes (external numbers mnpex, three coordinates each in
// tcoord, six boundary codes each in nboun) as NODE records on unit lpuqaf,
// in ascending order of external number under their two comment lines. The
// coordinates get five decimals, or four when the largest coordinate
// magnitude reaches 1e7, three when it reaches 1e8. Codes 4 and 5 are
// written as 0; a node whose codes then add up to 0 gets no codes, a node
// with all six codes 9 is not written. iorder: integer scratch of nnp words.
// A node number that leaves a position of the order empty (zero or
// repeated): "*** ERROR IN UWRNOD ***" on lpuqaf, ierr -1.
void UWRNOD(int nnp, const std::int32_t* mnpex, const double* tcoord, const std::int32_t* nboun,
            std::int32_t* iorder, int lpuqaf, int& ierr);

// Checks that no node, element, material, geometry, eccentricity, unit
// vector or node transformation number is defined twice (each list cut
// before its first 0). The first list that fails is reported with
// "   Conflict during genreration of IDs for: " and its label; a missing
// array with "*** ERROR IN CHK_Doubly_Def ***". Failure lowers ierr by one.
void CHK_Doubly_Def(std::int32_t* iwa, double* rwa, int lpu, int& ierr);

// Unlinks null eccentricities: every reference in melecc (nwmnpc words) to
// an entry of ecc (nwecc values each, necc entries) whose first three values
// add up in magnitude to less than 1e-10 becomes 0.
void ECCCLR(const double* ecc, int nwecc, int necc, std::int32_t* melecc, int nwmnpc);

}  // namespace zanto
