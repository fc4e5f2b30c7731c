// Weld lines, node sets and boundary changes of the model input.
#pragma once

#include <cstdint>

namespace zanto {

// Weld lines: the WELDLINE records, the elements on each weld line and the
// weld-line element and edge tables.
void Pro_WeldLine(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                  std::int32_t* iwa, double* rw, int lpu, int& ierr);
void MOD_4010(std::int32_t* iwa, double* rwa, int lpu, int& ierr);
void MOD_4030(std::int32_t* iwa, double* rwa, int lpu, int& ierr);

// Node sets from the NODESET records over the structural nodes 1..nnp: set
// IDs in MEXNSET, pointers in MPMNSET (entry 1 set to 1), node lists in
// MNSET without repetition. nwmnset: on entry the words booked for MNSET, on
// return the words used. A format flag other than 1 ends the input with the
// sets stored so far. A record error (a set that does not fit included)
// stops with status -1; earlier sets stay. scratch (nnp words) is cleared.
void Pro_NodeSet(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nnp,
                 const std::int32_t* mnpex, const double* tcoord, int nnset, int& nwmnset,
                 std::int32_t* mpmnset, std::int32_t* mnset, std::int32_t* mexnset,
                 std::int32_t* scratch, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                 const std::int32_t* meltyp, const std::int32_t* melex,
                 const std::int32_t* melgeo, const std::int32_t* melmat, int nel, int lpu,
                 int& ierr);
void Pro_ChgBou(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                std::int32_t* iwa, double* rw, int lpu, int& ierr);

}  // namespace zanto
