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

// The element vector vl (nenod nodes of ndpn values) from local to global
// axes into vg: vg := vl, then for every node the first six values turned
// with diag(locc, locc)^T, then for every node k with iecc(k) > 0 with the
// transposed eccentricity step [I E; 0 I]^T (the moment gains E^T F, the
// moment of the end force about the node). So vg = (R Te)^T vl node by node,
// the transpose of TRAVGL and the vector twin of TRAMLG. Values past the
// sixth of a node are copied unchanged. nenod below 1 or ndpn below 6:
// "*** ERROR IN ROUTINE TRAVLG ***" and " Number of element NODES or DOFS < 0 "
// on lpu, ierr lowered by 1, vg not written. vl and vg must not overlap.
void TRAVLG(int nenod, int ndpn, const std::int32_t* iecc, const double* locc, const double* ecc,
            const double* vl, double* vg, int lpu, int& ierr);

// The element vector vg from global to local axes into vl: for every node
// k with iecc(k) > 0 the end displacement u + E theta, then the first six
// values turned with diag(locc, locc). So vl = (R Te) vg node by node.
// Errors as TRAVLG, with "*** ERROR IN ROUTINE TRAVGL ***".
void TRAVGL(int nenod, int ndpn, const std::int32_t* iecc, const double* locc, const double* ecc,
            const double* vg, double* vl, int lpu, int& ierr);

// Every 3-vector of v(1..n) (n/3 of them) turned in place by T: itrans 1
// T * v, 2 T^T * v. A failing turn: "*** ERROR IN VECTRN ***" on lpu, ierr
// = -1, the vectors after it untouched.
void VECTRN(double* v, const double* t, int n, int itrans, int lpu, int& ierr);

// The axes of element iel updated by nodal rotations: T(iel) := T0(iel) * R
// (nine values an element in t0 and t, nine a node in rot). key 0: nothing;
// key > 0: R = rot of node key; key < 0 other than -999: R = rot of the
// element's node at place -key of its node list; -999: R = the mean of the
// rot matrices of all its nodes, value by value (not orthogonal in
// general). A place beyond the element's node list leaves T unchanged.
void TRAROT(int iel, const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* t0,
            const double* rot, double* t, int key);

}  // namespace zanto
