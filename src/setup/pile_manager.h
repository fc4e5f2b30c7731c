// The pile and soil set-up of the model input: the pile manager and the
// routines that bring the model up to the piles it adds.
#pragma once

#include <cstdint>

namespace zanto {

// Runs the pile and soil input and brings the model counts, connectivity,
// boundary codes, load arrays, damping lists, spring curves and pile
// summaries up to the piles it adds. The counters (the driver's running
// numbers of elements, nodes, geometries, materials and eccentricities)
// grow by what the piles add. A model without piles (NPILE 0 in MSTRU) is
// left untouched. Status -1 with " * ERROR   IN ROUTINE PILEMAN -  ".
void PILEMAN(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst,
             const std::int32_t* ilast, int& nel, int& nnp, int& nge, int& nma, int& necc,
             int lpu, int& ierr);

// The six yield-surface size words of TZYB (mxzyb words a geometry) of the
// geometries first..last by their type and the surface-model switch isurf
// (0 two-surface, 1 one-surface; any other value is taken as 0).
void INIZYB(int first, int last, const std::int32_t* mgetyp, double* tzyb, int mxzyb, int isurf);

// Boundary code 1 on all six degrees of freedom for every node without
// elements or with pile elements (type 45) only (mnelnp the element count of
// each node, melnp mxelnp element numbers a node).
void PILFIX(int nnp, const std::int32_t* mnelnp, const std::int32_t* melnp, int mxelnp,
            const std::int32_t* meltyp, std::int32_t* nboun);

// Boundary code 5 on each free degree of freedom k of the nodes first..last
// to which a soil spring to ground (type 48) refers with a positive curve
// in word k of its material.
void PILBND(int first, int last, const std::int32_t* mnelnp, const std::int32_t* melnp,
            int mxelnp, const std::int32_t* meltyp, const std::int32_t* melmat,
            const double* tmapa, int mxmapr, std::int32_t* nboun);

// The beams (type 15) of pile pile_id whose first node is head into the
// pile-head list hd (word 1 the count, room for mxpilg words).
void PILHED(int pile_id, int head, int nel, const std::int32_t* mel2pi,
            const std::int32_t* meltyp, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
            std::int32_t* hd, int mxpilg);

// Clears msoilmat and marks the curves of the pile soil springs: 1 axial,
// 2 lateral, 3 the axial curve of a tip spring (a first node held by exactly
// two elements).
void PILS28(int nel, int nma, const std::int32_t* mel2pi, const std::int32_t* melmat,
            const std::int32_t* matyp, const double* tmapa, int mxmapr,
            const std::int32_t* mnpc, const std::int32_t* mpmnpc, std::int32_t* msoilmat);

// The upper-bound tension and compression capacity of each pile into
// pilecap (2 words a pile): the smallest and largest force of the axial
// curve of every skin spring (the pile-capacity sums), plus the peak of the
// tip curve (relpa word 5) of its tip spring times tip_scale (1e-3 when the
// tip model has made that curve's compression side a thousand times
// stronger, else 1). scratch holds 2 nel words.
void PILCAP(int npile, const std::int32_t* mpile, int nel, const std::int32_t* mel2pi,
            const std::int32_t* meltyp, const std::int32_t* melmat, double* tmapa, int mxmapr,
            const double* relpa, int mxelre, double tip_scale, std::int32_t* scratch,
            double* pilecap);

// Per pile, info word 1 the head-to-tip distance and word 2 the mass of its
// beams (length x pipe area x density); the other mxinf - 2 words 0.
void PILINF(int npile, const std::int32_t* mpile, int nel, const std::int32_t* mel2pi,
            const std::int32_t* meltyp, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
            const std::int32_t* melgeo, const std::int32_t* melmat, const double* tcoord,
            const double* tcrgeo, int mxgepr, const double* tmapa, int mxmapr, double* info,
            int mxinf);

// Model code 1 for every pile beam.
void PILBMC(int nel, const std::int32_t* meltyp, const std::int32_t* mel2pi,
            std::int32_t* melmod);

}  // namespace zanto
