// Node selections of the node-set and boundary-change input: the nodes in a
// coordinate plane, on a segment, inside a box, in a plane where only shell
// and membrane elements meet, or along a member line walked element by
// element; the boundary-code overwrites of the same selections; and the small
// list and search routines these and other model-processing steps share.
// Node and element numbers are internal and 1-based; coordinates are TCOORD
// (x, y, z per node); NBOUN holds six boundary codes per node.
#pragma once

#include <cstdint>

namespace zanto {

// The nodes whose coordinate on axis (1..3) lies within c -/+ |t| (bounds
// inclusive), in node order. An axis outside 1..3: "*** ERROR IN MOD_0041
// ***" on lpu, ierr -1, count 0.
void MOD_0041(int axis, double c, double t, int nnp, const double* tcoord, int& n,
              std::int32_t* list, int lpu, int& ierr);

// The nodes on the segment ends(1..3) -> ends(4..6): 0 <= SEGPOS <= 1.
void NSETLN(const double* ends, double t, int nnp, const double* tcoord, int& n,
            std::int32_t* list);

// The nodes inside the box of corners(1..3) and corners(4..6) (INBOX2).
void NSETBX(const double* corners, int nnp, const double* tcoord, int& n, std::int32_t* list);

// The nodes of the plane (as MOD_0041) at which every element is a 4-node
// shell, a membrane or a 3-node shell (types 24, 9, 25); a node without
// elements qualifies. An axis outside 1..3: "*** ERROR IN MOD_0045 ***".
void MOD_0045(int axis, double c, double t, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
              const std::int32_t* meltyp, int nnp, const double* tcoord, int& n,
              std::int32_t* list, int nel, int lpu, int& ierr);

// The nodes along a member line: the walk from element e1 out of its end k
// (1 or 2) through the two-node elements, to the stop element e2 (0: none),
// choosing at junctions among the junction elements j(1..m) or by equal
// material and then geometry number. The walk ends as well when it would
// take an element it has already passed (a closed ring); a node already in
// the list is not appended again. k not 1 or 2: "*** ERROR IN MOD_0146 ***",
// ierr -1, count 0.
void MOD_0146(int e1, int k, int e2, int m, const std::int32_t* j, int nel,
              const std::int32_t* mnpc, const std::int32_t* mpmnpc, const std::int32_t* melgeo,
              const std::int32_t* melmat, std::int32_t* list, int& n, int lpu, int& ierr);

// The elements along the same member line: e1 first, then each element
// the walk takes, the stop element included.
// k not 1 or 2: "*** ERROR IN MOD_0141 ***", ierr -1, count 0.
void MOD_0141(int e1, int k, int e2, int m, const std::int32_t* j, int nel,
              const std::int32_t* mnpc, const std::int32_t* mpmnpc, const std::int32_t* melgeo,
              const std::int32_t* melmat, std::int32_t* list, int& n, int lpu, int& ierr);

// Removes repeated values of list(1..n) in place, first occurrences kept in
// their order.
void UNIQLS(std::int32_t* list, int& n);

// Boundary codes code(1..6) copied into NBOUN of the plane's nodes (as
// MOD_0041). An axis outside 1..3: "*** ERROR IN MOD_0035 ***", nothing
// changed.
void MOD_0035(int axis, double c, double t, int nnp, const double* tcoord, std::int32_t* nboun,
              const std::int32_t* code, int lpu, int& ierr);

// The same for the nodes of a segment (as NSETLN) and of a box (as NSETBX).
void CHGBLN(const double* ends, double t, int nnp, const double* tcoord, std::int32_t* nboun,
            const std::int32_t* code);
void CHGBBX(const double* corners, int nnp, const double* tcoord, std::int32_t* nboun,
            const std::int32_t* code);

// The relative position of q along p1 -> p2 when q lies within t of the line
// through them (1000 for a segment shorter than 1e-30), else -1e20.
double SEGPOS(const double* p1, const double* p2, const double* q, double t);

// 1 when q lies inside the box of corners(1..3), corners(4..6) (faces
// included, corners in any order), else 0.
int INBOX2(const double* corners, const double* q);

// Keeps, in order, the elements of list(1..n) that have two nodes.
void ELM2ND(int& n, std::int32_t* list, const std::int32_t* mnpc, const std::int32_t* mpmnpc);

// Cyclic shift of l(1..n) so that the first occurrence of v comes first.
// v absent, or more than nine entries: ierr -1, l unchanged.
void ROTLST(int v, std::int32_t* l, int n, int& ierr);

// k when pair k of pairs(2, n) is (a, b), -k when it is (b, a), the first
// match in list order; 0 when none.
int EDGPOS(int a, int b, const std::int32_t* pairs, int n);

// How often v occurs in the segments l(mp(r)) .. l(mp(r+1)-1) of the items
// r = items(1..n).
int NODCNT(int v, const std::int32_t* l, const std::int32_t* mp, const std::int32_t* items, int n);

// The nearest pair of the points p(3, n) and q(3, m): d the distance, (i, j)
// the first pair at it in p-major order. d = 1e10 and i, j untouched when no
// distance is below 1e10 (or n <= 0).
void NEARPR(const double* p, const double* q, int n, int m, double& d, int& i, int& j);

}  // namespace zanto
