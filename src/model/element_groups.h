// Element groups and internal parts of the model input: elements on line
// segments and spanned by node lists, the union of groups, the group lookup
// by identifier and internal parts.
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// The two-node elements whose centre (ends with their eccentricities, ECC
// entries of nine values) lies on one of the m segments segs(6, m), each
// once however many segments it lies on, in element order (at most nel). Element coordinates that cannot be
// taken: "*** ERROR IN MOD_0047 ***", ierr -1.
void MOD_0047(int m, const double* segs, double t, int nel, const double* tcoord,
              const double* ecc, const std::int32_t* melecc, const std::int32_t* mnpc,
              const std::int32_t* mpmnpc, std::int32_t* list, int& n, int lpu, int& ierr);

// The elements whose centre (the mean of their node coordinates with the
// eccentricities) lies inside one of the m boxes boxes(6, m) (two corners
// each, faces included), in element order, each once however many boxes
// hold it (at most nel). A failing coordinate look-up stores
// "*** ERROR IN MOD_0038         ***" in the message store, status -1.
void MOD_0038(const double* boxes, int m, int nel, const double* tcoord, const double* ecc,
              const std::int32_t* melecc, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
              std::int32_t* list, int& n, int lpu, int& ierr);

// The elements of q nodes all of whose nodes are among nodes(1..nn), each
// once, in the order their first listed node finds them.
void ELMSPN(int nn, const std::int32_t* nodes, int q, int nel, const std::int32_t* mnpc,
            const std::int32_t* mpmnpc, std::int32_t* list, int& n);
// The same routine under the name the group input gives it.
void GRPCHK(int nn, const std::int32_t* nodes, int q, int nel, const std::int32_t* mnpc,
            const std::int32_t* mpmnpc, std::int32_t* list, int& n);

// The members of the listed groups groups(1..ng) (internal numbers), each
// once, in order of first occurrence. A group number below 1: "*** ERROR IN
// GRPMEM ***", ierr -1.
void GRPMEM(int ng, const std::int32_t* groups, int& n, std::int32_t* list,
            const std::int32_t* megr, const std::int32_t* mpmegr, int lpu, int& ierr);

// The internal number of the first group with a non-empty MPMGRP range whose
// first MMGRUP entry is id; 0 for none or an id <= 0.
int GRPNUM(int id, const std::int32_t* mpmgrp, const std::int32_t* mmgrup, int ngroups);

// Internal part i: MPARTINF row (a1, a2, a5, a6, a7, a3, a4, 0, 0, 0) and
// ICPARTID row the name, blank-filled to 40 characters. A name longer than
// 40: "*** ERROR IN PART_001 ***", ierr -1.
void PART_001(int i, std::string_view name, int a1, int a2, int a3, int a4, int a5, int a6,
              int a7, std::int32_t* icpartid, std::int32_t* mpartinf, int lpu, int& ierr);

}  // namespace zanto
