// Element local systems and the element error report.
//
// Every beam and two-node spring gets its local system from its first two
// nodes: the 3 x 3 matrix of TROT (rows the local x, y, z axes in global
// components, column by column) and the local y-axis of YLOC. An element
// whose system cannot be built is reported with ERRELM, the report the
// model checks use for any faulty element.
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// The element error report on lpu: the boxed notice (ERRBOX with "ERRELM",
// the caller's 6-character name and the 40-character message); option 1000
// stops there. An element number below 1 or above NEL (of MSTRU) adds
// " Illegal internal elem number: " with the number. Otherwise the element's
// type name and number, internal and external number, material and
// geometry (external and internal; 0 when none) and local-axis number, and
// for option > 0 also its nodes with their external numbers. Looks up
// MELEX, MELTYP, MELMAT, MEXMAT, MELGEO, MEXGEO, MELLOC, MNPC, MPMNPC,
// MNPEX and MSTRU by name; a failed look-up (which reports itself) ends it.
void ERRELM(std::string_view caller, std::string_view message, std::int32_t* iwa, double* rwa,
            int iel, int option, int lpu);

// The element local systems of the data generation: for the elements in
// MELSO order of types 15, 112, 120, 491, 494, 496 and 498 (two-node friction
// and bearing springs 494, 496, 498 with nodes closer than 1e-9 are skipped):
// x along the chord from node A to node B (with the end eccentricities for
// model codes 0, 1 and 6), the reference vector ZLOC(MELLOC) or, without one,
// global Z (global Y for an element along global Z); y = ref x x, z = x x y;
// an L-section (geometry type 5) turned by its principal-axis angle (TGEPA
// value 12) with ROTRA1. TROT and YLOC receive the system. A zero length or
// an illegal z-axis: ERRELM with "DTGEND", option 100 and status 1. A failed
// look-up: " * ERROR   IN ROUTINE DTGEND *" and status 1; an MELSO entry
// outside 1..NEL (an order list never filled holds zeros): first ERRELM with
// "DTGEND", " Illegal element in processing order" and option 100 (its
// "Illegal internal elem number" line names the entry), then that line and
// status 1. ierr is set to 0 on entry.
void Mk_ElmSys(std::int32_t* iwa, double* rwa, int lpu, int& ierr);

}  // namespace zanto
