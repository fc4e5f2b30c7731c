// Node rotation matrices advanced by the rotation increments of an
// iteration, and the relative twist of two-node springs measured from the
// node and element rotation data.
//
// A rotation matrix T is 9 reals stored by columns whose rows are the
// triad's unit axes in global components (local = T x global).
#pragma once

#include <cstdint>

namespace zanto {

// Turns every axis of T by the rotation vector R (3, global axes; Rodrigues'
// formula): T := T Q^T. A rotation above 3.1416 is refused (IERR -1, T
// unchanged, the report on LPU); one below 1e-12 leaves T bit for bit.
// Print level IPRI above 2 traces entry, input and exit.
void UpdateTrot(int ipri, int lpu, const double* r, double* t, int& ierr);

// UpdateTrot for nodes 1..N, with DU(4..6) of each node (6 per node) on the
// node's block of BLOCKS (9 per node). At the first refused node i the loop
// stops with IERR -i; the nodes before it stay turned.
void UpdateTrot00(int n, const double* du, double* blocks, int lpu, int& ierr);

// Angle in degrees about the axis of element matrix E between the
// diagonals of node matrices A and B projected on its y-z plane, end A
// minus end B.
double ROTVEL(const double* a, const double* b, const double* e);

// Twist of the two-node springs (types 49 and 491) of NEL elements from the
// triads TNROT of their nodes and their transformations TROT: UL word 4 := 0
// and word 10 := the twist in radians (UL 12 values per element). Other
// elements are untouched; IERR 0.
void Twist_Sto00(int nel, const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* trot,
                 const double* tnrot, double* ul, const std::int32_t* meltyp, int lpu, int& ierr);

}  // namespace zanto
