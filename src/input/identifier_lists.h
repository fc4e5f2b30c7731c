// Lists of external identifiers to internal element numbers, and the check of
// identifier lists for duplicates.
//
// Input records name sets of elements by the numbers the user gave them:
// element identifiers, material identifiers, cross-section (geometry)
// identifiers or element-group identifiers. The converters below turn such a
// list (reals of an input record, each read as the nearest integer) into the
// internal element numbers 1..NEL it denotes.
//
// Model tables (integer arrays by internal number, 1-based):
//   MELEX(1..NEL)        external element identifiers
//   MEXMAT(1..NMA)       external material identifiers; MELMAT(e) the
//                        internal material number of element e
//   MEXGEO(1..NGE)       external geometry identifiers; MELGEO(e) likewise
//   MMGRUP, MPMGRP       group k's identifier is MMGRUP(MPMGRP(k))
//   MPMEGR, MEGR         pointer list of the group members: group k's
//                        elements are MEGR(MPMEGR(k) .. MPMEGR(k+1)-1)
//
// The element list is filled from its first item; `list` is all the room the
// caller gives. An element that does not fit is refused with a message and
// IERR = -1; the elements appended before it stay. A material or geometry
// given twice contributes its elements twice, so the room needed may exceed
// NEL.
//
// Messages go to the print unit lpu. On failure IERR := -1; on success the
// converters leave IERR as it was.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace zanto {

// Dispatches by list type: 1 element identifiers, 2 material identifiers,
// 3 geometry identifiers, 4 all elements 1..NEL (the identifiers are not
// read), 5 group identifiers. The n identifiers are rwa(ipos .. ipos+n-1) of
// the real view (1-based positions). count is set here only for type 4; the
// converters set it themselves. Any other type is reported and leaves count
// and list as they were. With record_pos, the store position of the record
// the identifiers are values of, a refusal ends with the line of the refused
// identifier.
void Pro_IDs2Elm(const double* rwa, int list_type, int ipos, int n, std::string_view context,
                 int nel, int nge, int nma, int nelgrp, const std::int32_t* melgeo,
                 const std::int32_t* mexgeo, const std::int32_t* melmat,
                 const std::int32_t* mexmat, const std::int32_t* melex,
                 const std::int32_t* mpmegr, const std::int32_t* megr,
                 const std::int32_t* mpmgrp, const std::int32_t* mmgrup,
                 std::span<std::int32_t> list, int& count, int lpu, int& ierr,
                 int record_pos = 0);

// Element identifiers ids(1..n) to internal numbers, in the order given
// (repeats kept). n = 0: all elements 1..NEL.
void Pro_Elm2ElmNo(const double* ids, int n, std::string_view context, const std::int32_t* melex,
                   int nel, int& count, std::span<std::int32_t> list, int lpu, int& ierr);

// For each material identifier in turn, every element of that material in
// increasing order. n = 0: all elements 1..NEL.
void Pro_Mat2ElmNo(const double* ids, int n, std::string_view context,
                   const std::int32_t* mexmat, const std::int32_t* melmat, int nma, int nel,
                   int& count, std::span<std::int32_t> list, int lpu, int& ierr);

// As Pro_Mat2ElmNo with geometries.
void Pro_Geo2ElmNo(const double* ids, int n, std::string_view context,
                   const std::int32_t* mexgeo, const std::int32_t* melgeo, int nge, int nel,
                   int& count, std::span<std::int32_t> list, int lpu, int& ierr);

// For each group identifier in turn, the members of the last group with that
// identifier, each appended only when not yet in the list. n = 0: the union
// of all groups' members, in list order. No groups (nelgrp <= 0): an empty
// list and no message.
void Pro_Grup2ElmNo(const double* ids, int n, std::string_view context,
                    const std::int32_t* mmgrup, const std::int32_t* mpmgrp,
                    const std::int32_t* mpmegr, const std::int32_t* megr, int nelgrp,
                    int& count, std::span<std::int32_t> list, int lpu, int& ierr);

// IERR := 0. allowed != -1: every position i whose value occurs a number of
// times other than `allowed` is reported and lowers IERR by 1. allowed == -1:
// every later occurrence of a value gets a new identifier above all the old
// ones (IDBASE(largest magnitude, 9, 4) + 1, + 2, ... in scan order), and
// each renumbering is printed.
void NUMOCC(std::int32_t* ids, int n, int allowed, int lpu, int& ierr);

// The base above which new identifiers are numbered: with d the number of
// decimal digits of v (0 for v <= 0), v when d >= upper, 10^(lower-1) when
// d < lower, else 10^d. Meant for 1 <= lower <= upper <= 10.
int IDBASE(int v, int upper, int lower);

}  // namespace zanto
