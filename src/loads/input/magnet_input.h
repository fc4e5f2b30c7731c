// Magnet input (MAGNET records): dual wheel magnets as rings of nodes taken
// from element groups, their centre nodes and gap, and their torque
// dependency, in TMAGDAT / MPMAGDAT / MEXMAG.
//
// Record of magnet m at h = MPMAGDAT(m) in TMAGDAT (positions stored as
// reals): h type 11; h+1 g = h+10; h+2 d = h+50; h+3 h+100 (wheel-1 ring
// nodes); h+4 h+100+N1 (wheel-2 ring nodes); h+5 h+100+N1+N2 (wheel-1 force
// store, 3 per node); h+6 h+100+4N1+N2 (wheel-2 force store); h+7 the first
// word after the record. g..g+4: internal centre nodes of wheels 1 and 2,
// N1, N2, initial gap. d..d+4: dependency type (21 fixed torque, 22
// controlled), torque (21) or 0 (22), history index or 0 (21) or controller
// (22), clearance and sector angle (written at run time).
#pragma once

#include <cstdint>

namespace zanto {

// Orders the k elements of a wheel into a closed ring of nodes (only the
// first two nodes of each element count): nodes(1..k) in ring order, the
// first two from the first element. ierr -1 when the elements do not close
// into a ring (or k < 1).
void Mag_NodeRing(const std::int32_t* elements, int k, const std::int32_t* mnpc,
                  const std::int32_t* mpmnpc, std::int32_t* nodes, int lpu, int& ierr);

// Reads the MAGNET records: kind 1 (geometry) in a first pass, kind 2
// (dependency) in a second. scratch: NNP + NEL integers. The force stores
// are cleared; a magnet that ends without a dependency is refused. Failure:
// the routine line "*** ERROR IN Pro_Magnet  ***", the case lines, ierr -1.
void Pro_Magnet(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                std::int32_t* scratch, const std::int32_t* mnpex, const std::int32_t* mexhst,
                int nnp, int nel, int nelgrp, const std::int32_t* mnpc,
                const std::int32_t* mpmnpc, const std::int32_t* mpmegr, const std::int32_t* megr,
                const std::int32_t* mpmgrp, const std::int32_t* mmgrup, int nmag, double* tmagdat,
                std::int32_t* mpmagdat, std::int32_t* mexmag, int nthist, int ncontrol, int lpu,
                int& ierr);

}  // namespace zanto
