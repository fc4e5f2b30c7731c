// Model changes of the CHGMODEL input that reconnect members or give beams
// new local systems: an element end moved onto a node, members of one
// material joined to members of another or to a pile, a beam's reference
// vector turned about its axis or taken from its neighbouring member.
// Numbers are internal (positions) unless said otherwise; new items are
// numbered base + their new count. Failures store "*** ERROR IN <routine>
// ***" at error level through lpu and set ierr -1; the model keeps the
// changes made before.
#pragma once

#include <cstdint>

namespace zanto {

// Moves end `end` (1 or 2; 0: the end nearer to the node, end 1 only when
// strictly nearer) of element iel onto node. With eccflag 1 a new
// eccentricity necc + 1 (MEXECC base + necc, offset = old end position -
// node position, nwecc values an entry) keeps the end where it was; necc
// grows by one. The caller has room for it. An end outside 0..2, or one
// the element does not have (end 0 needs two nodes): failure.
void MOD_0123(int iel, int node, int eccflag, std::int32_t* mnpc, const std::int32_t* mpmnpc,
              const double* tcoord, std::int32_t* melecc, std::int32_t* mexecc, double* ecc,
              int nwecc, int& necc, int base, int end, int lpu, int& ierr);

// Joins every element of material ma (increasing element order) to every
// element of material mb: MOD_0125 for each pair with end `end` for the
// first and 0 for the second. Material indexes below 1: failure.
void MOD_0124(int ma, int mb, int end, double tol, int nel, std::int32_t* mnpc,
              const std::int32_t* mpmnpc, const double* tcoord, const std::int32_t* melmat,
              int lpu, int& ierr);

// The closest pair of a node of element a (only its node enda when enda >=
// 1) and a node of element b (only node endb when endb >= 1), a pair
// replacing the best only when strictly nearer; when it is not farther
// apart than tol, the node of a becomes the node of b. An end above the
// element's node count (or below 0): failure.
void MOD_0125(int a, int b, int enda, int endb, double tol, std::int32_t* mnpc,
              const std::int32_t* mpmnpc, const double* tcoord, int lpu, int& ierr);

// Joins the elements of material mat to the nodes of pile `pile`: the
// nodes s with MSOILN(s) of magnitude pile that occur other than once in
// the element node lists. Each node of an element (only node `end` when end
// >= 1) within tol of such a node is reconnected to it (the last such node
// stays); two nodes of one element matched to the same pile node: failure.
void MOD_0126(int mat, int pile, int end, double tol, int nel, std::int32_t* mnpc,
              const std::int32_t* mpmnpc, const double* tcoord, const std::int32_t* melmat,
              int nnp, const std::int32_t* msoiln, int lpu, int& ierr);

// v := the local z axis of the system t (3 x 3 column by column, rows the
// local axes) turned by `angle` degrees about the local x axis, in global
// components: the transpose of t times (0, sin(-a), cos(-a)), a = angle *
// 3.14159 / 180.
void ROTZLC(const double* t, double angle, double* v, int lpu, int& ierr);

// The unit vector for v: the first of ZLOC(1..nlc) equal to it within 1e-9
// in every component, or a new one nlc + 1 (MEXLOC base + nlc, ZLOC v) when
// none is; 0 and failure when a new one would pass mxlc.
int MSC_0110(const double* v, int& nlc, int mxlc, int base, std::int32_t* mexloc, double* zloc,
             int lpu, int& ierr);

// Turns the reference vector of two-node beam iel by `angle` degrees about
// its axis (ROTZLC, MSC_0110). A member whose horizontal extent is below
// 1e-9 is left as it is. mxlc: the room of MEXLOC and ZLOC in vectors.
void MOD_0162(int iel, int& nlc, int mxlc, int base, const std::int32_t* mnpc,
              const std::int32_t* mpmnpc, const double* tcoord, std::int32_t* melloc,
              std::int32_t* mexloc, double* zloc, const std::int32_t* melecc, const double* ecc,
              double angle, int lpu, int& ierr);

// The reference vector of two-node beam iel as the normal of the plane
// through its joint node P1 (the node in more element lists; the second on
// equal counts), its free node P2 and the far end P3 (nearest to P2) of
// another two-node element at P1; option 3 turns it upwards, -3 downwards.
// With no other two-node element at P1 nothing changes. Another option, or a
// zero normal: failure.
void MOD_0163(int iel, int& nlc, int mxlc, int base, const std::int32_t* mnpc,
              const std::int32_t* mpmnpc, const double* tcoord, std::int32_t* melloc,
              std::int32_t* mexloc, double* zloc, int nel, int option, int lpu, int& ierr);

}  // namespace zanto
