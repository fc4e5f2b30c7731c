// Small routines of one load step of the element loads: linear drag of net
// elements, relative velocity at a node, loads on fixed degrees of freedom
// and the increments of element and node loads since the previous step.
#pragma once

#include <cstdint>

namespace zanto {

// F += the drag per unit length of a net element, linear in the current
// relative to the structure: net(10) = w, net(11) = Ca (axial), net(12) =
// Cn (normal); nothing when w < 1e-6. point is not used; vs holds six words
// of which the first three (translations) are used; c the current (first
// three words); T the element transformation (3 x 3, global to local).
// A failing transformation: "*** ERROR IN Net_Drag ***", status lowered by 1.
void Net_Drag(const double* point, const double* vs, const double* net, const double* T,
              const double* c, double* F, int lpu, int& ierr);

// A(1..3) and B(1..3) minus the translational velocity of node `node`
// (vel: six words a node).
void RelVel_Nod(int node, const double* vel, double* A, double* B);

// V(j, i) := 0 where IFIX(j, i) is 1, for the n nodes, six values a node.
void Loa_ZeroFix(int n, double* V, const std::int32_t* IFIX);

// The change since the previous step of the element total G and the node
// vectors Nd (six values each, up to nlim nodes: the element's MNPC range)
// of element iel, built from Ga and Na (copied when their flags are 1) plus
// Gb and Nb (added when their flags are 1). DG(6, NEL) receives the element
// change, R(6, NNP) the node changes added at the element's nodes; GP(6,
// NEL) and NP(6, nlim, NEL) keep the totals for the next step. In the first
// step (first = 1) the change is the whole total. The second argument is
// not used.
void WavLoa_Inc(int iel, int unused, const std::int32_t* MNPC, const std::int32_t* MPMNPC,
                const double* Ga, const double* Na, const double* Gb, const double* Nb,
                int copy_ga, int copy_na, int add_gb, int add_nb, double* DG, double* R,
                double* GP, double* NP, int nlim, int first, int lpu, int& ierr);

}  // namespace zanto
