// Element matrices and end vectors from element (local) axes to global axes,
// with eccentric connections between element ends and their nodes.
//
// T is a 3 x 3 matrix stored column by column whose rows are the local axes
// in global components (local = T * global). An eccentricity entry is nine
// reals, the 3 x 3 matrix E column by column with u_end = u_node + E * theta
// (E * theta = theta x e for the offset e from node to end). Node blocks of
// element matrices and vectors hold six values: ux, uy, uz, rx, ry, rz.
#pragma once

#include <cstdint>

namespace zanto {

// The element matrix em(nedof, nedof) turned in place from local to global
// axes: for every node k = 1..nenod the six rows and columns of node k are
// turned with diag(locc, locc); afterwards every node k with iecc(k) > 0 gets
// the eccentricity congruence of entry iecc(k) of the table ecc (nine reals
// an entry). So em := (R Te)^T em (R Te) node by node. nedof or nenod not
// positive: "*** ERROR IN ROUTINE TRAMLG ***" and " Number of element NODES
// or DOFS < 0 " on lpu; a failing congruence: the first of those lines. Each
// failure lowers ierr by one; ierr is not touched on success.
void TRAMLG(int nedof, int nenod, const std::int32_t* iecc, const double* locc, const double* ecc,
            double* em, int lpu, int& ierr);

// The two-node end vector vl (force 1, moment 1, force 2, moment 2) turned
// from local to global axes into vg: every triplet multiplied by T^T; then
// the moment of end 1 gains E1^T F1 when iecc1 != 0 and that of end 2 gains
// E2^T F2 when iecc2 != 0 (F the global end force). e1 and e2 are not read
// when their entry number is 0. vl and vg must not overlap.
void TRAFM6(int iecc1, int iecc2, const double* t, const double* e1, const double* e2,
            const double* vl, double* vg);

}  // namespace zanto
