// The checks of the node and element data that every model passes during
// input processing: element references turned into internal numbers, the
// node data (external numbers, coordinates, boundary codes), the count of
// occurrences of the values of a list, and the node error report.
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// MELMAT against MEXMAT, MELGEO against MEXGEO and MELECC (nwmnpc entries)
// against MEXECC, in that order, through EXTINT. The first reference not
// found stops the conversions (entries before it are converted) with its
// report, naming the element (MELEX; for an eccentricity the element whose
// node list, through MPMNPC, holds the entry), and ierr -1.
void ELMX2I(std::int32_t* melmat, const std::int32_t* mexmat, std::int32_t* melgeo,
            const std::int32_t* mexgeo, std::int32_t* melecc, const std::int32_t* mexecc,
            const std::int32_t* melex, const std::int32_t* mpmnpc, int nwmnpc, int nma, int nge, int necc, int nel, int lpu,
            int& ierr);

// Every non-zero value of list(1..n) must occur `legal` times in the list.
// A mismatch lowers ierr by one; with lpu > 0 it is printed and the pass
// goes on, otherwise the pass stops there. ipos: where it stopped, or n+1
// after a full pass; value and count: the last value examined and its
// number of occurrences.
void CHKOCC(const std::int32_t* list, int n, int legal, int& count, int& value, int& ipos,
            int lpu, int& ierr);

// The node error report: the boxed notice (ERRBOX with "ERRNOD", the
// caller's name and the message); option 1000 stops there; a node number
// below 1 adds " Illegal internal node number: "; otherwise its internal and
// external number, and with option > 0 its coordinates and boundary codes.
// MNPEX, TCOORD and NBOUN are found by name (nothing printed when one is
// missing).
void ERRNOD(std::string_view caller, std::string_view message, std::int32_t* iwa, double* rwa,
            int node, int option, int lpu);

// The node check of nodes 1..n: external numbers (not 0, unique),
// coordinates given (not above 1e20) and within 1e10, boundary codes 0, 1, 4
// or 5. The first fault: ERRNOD and ierr -1; also -1 when an array is
// missing.
void CHKNOD(std::int32_t* iwa, double* rwa, int n, int lpu, int& ierr);

}  // namespace zanto
