// Surface impacts (SURFIMP records): the model items each impact adds and the
// marking of the struck members, and the small count of boundary codes over
// an element's nodes that the input checks use.
#pragma once

#include <cstdint>

namespace zanto {

// Reads every SURFIMP record and adds the nodes, elements and materials that
// the sizing count foresaw (counts increased), marking the struck elements
// in MSURFIMP (mxsrfimp words per element: word 1 positive, word 2 the
// struck end). Status -1 with its own messages on bad input.
void Pro_SurfImp(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                 int& nnp, int& nel, int& nma, std::int32_t* mnpex, std::int32_t* melex,
                 std::int32_t* mnpc, std::int32_t* mpmnpc, std::int32_t* meltyp,
                 std::int32_t* melgeo, std::int32_t* melmat, std::int32_t* melecc,
                 double* tcoord, const double* ecc, const std::int32_t* mgetyp,
                 const double* tcrgeo, int mxgepr, std::int32_t* matyp, std::int32_t* mexmat,
                 double* tmapa, int mxmapr, int nldcs, const std::int32_t* mexloa, int nnploa,
                 double* nodal_loads, double* zloc, int mxsrfimp, std::int32_t* msurfimp,
                 double* tsurfimp, int lpu, int& ierr);

// The number of the six-integer rows of table (one per entry of the list)
// over the entries of item i (list through its pointer list) whose words
// equal value: with MNPC, MPMNPC and NBOUN the boundary codes equal to value
// over the nodes of element i.
int Nod_ElmCount(int i, const std::int32_t* list, const std::int32_t* pointers,
                 const std::int32_t* table, int value);

}  // namespace zanto
