// Member imperfections: MEMBER records give elements an imperfection
// definition and register element groups as members; the interior nodes of
// each registered member are then moved onto the bow of its definition.
#pragma once

#include <cstdint>

namespace zanto {

// MEMBER records of kind 1 (others are skipped): value 2 a positive external
// imperfection number (MEXIMP) or -2 for the lateral-torsional-buckling bow
// of I-profiles (list type 5 only), any other value removes the
// imperfection; value 3 the ID-list type, values 4 on the IDs. MELIMP of the
// listed elements gets the internal number, -2 or 0; with list type 5 the
// groups are appended to MEMBIMP (internal numbers, at most nMembImp). Sizes
// and arrays are found by name, the element list in MSCRA. The first error:
// "*** ERROR IN Pro_MembImp ***" and its lines on lpu, ierr -1.
void Pro_MembImp(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst,
                 const std::int32_t* ilast, int lpu, int& ierr);

// For each member group of MEMBIMP whose first element has an imperfection
// (a definition, or -2), MSC_0048 moves the group's interior nodes not yet
// moved (MSCRA, one flag a node, cleared by the caller) onto the bow of the
// definition (TIMPER, shape MIMPTY) or of the lateral-torsional-buckling
// shape (-90, 0.002, 0.001, 0.001, 0.001; sine bow). Then MembImp01. A
// failure: "*** ERROR IN MembImp00         ***" (and "Problems with group
// : " with the group's ID) through the message store, ierr -1; nodes moved
// before it stay moved.
void MembImp00(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst,
               const std::int32_t* ilast, int lpu, int& ierr);

// Marks each imperfection definition used by a member group of membimp
// (1..nmembimp; its first element's melimp) by negating its first TIMPER
// value, once however many groups use it. A definition number above 10000:
// "*** ERROR IN MembImp01         ***" through the message store, ierr -1.
void MembImp01(const std::int32_t* mpmegr, const std::int32_t* megr, const std::int32_t* melimp,
               int nmembimp, const std::int32_t* membimp, double* timper, int lpu, int& ierr);

}  // namespace zanto
