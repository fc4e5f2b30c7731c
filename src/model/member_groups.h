// Member groups for imperfections: an element group named in MEMBIMP is one
// physical member that gets one bow over its whole length. These routines
// find an element's member group, complete a member with adjacent generated
// elements, find the member's end nodes, end elements, middle element and
// chord length, and move its interior nodes onto the bow. QUADOR tests the
// corner orientation of a quadrilateral.
//
// A member list is a list of internal element numbers with a count; each of
// its elements must have two nodes. Errors set ierr to -1 and go through the
// message store at error level on lpu.
#pragma once

#include <cstdint>

namespace zanto {

// The first element group g (1..nelgrp) that holds element i and is listed
// in membimp(1..nmembimp); 0 if none.
int MIMGRP(int i, int nmembimp, const std::int32_t* membimp, int nelgrp, const std::int32_t* mnpc,
           const std::int32_t* mpmnpc, const std::int32_t* megr, const std::int32_t* mpmegr);

// Appends to the member list the generated elements (negative MELEX) of two
// nodes that continue it: at each node of each two-node element of the list
// as given on entry where exactly two elements meet, the other one. An
// element already in the list is not appended again, and the list never
// grows past nel entries (its room): a full list gives "*** ERROR IN MBRADD
// ***" and ierr -1.
void MBRADD(std::int32_t* list, int& count, int nel, const std::int32_t* mnpc,
            const std::int32_t* mpmnpc, const double* tcoord, const std::int32_t* meltyp,
            const std::int32_t* melex, int lpu, int& ierr);

// The end search of a member: its distinct nodes (nodes, in order of
// appearance; room for count + 1), their number, the two end nodes (the
// nodes held by one list element only, in that order) and the list element
// at each end.
void MSC_0046(const std::int32_t* list, int count, int nel, const std::int32_t* mnpc,
              const std::int32_t* mpmnpc, const double* tcoord, int& end1, int& end2, int& elem1,
              int& elem2, std::int32_t* nodes, int& nnodes, int lpu, int& ierr);

// The middle element of a member: the one whose midpoint lies nearest to
// half the chord from end node 1 (the first on a tie).
void MSC_0050(const std::int32_t* list, int count, int nel, const std::int32_t* mnpc,
              const std::int32_t* mpmnpc, const double* tcoord, int& middle, int lpu, int& ierr);

// The element other than e at node n when exactly two elements meet there
// and e is one of them; 0 otherwise.
int MBREND(int e, int n, const std::int32_t* mnpc, const std::int32_t* mpmnpc, int nel);

// The chord length of a member: the distance between its end nodes (0 for
// an empty list).
void MBRLEN(const std::int32_t* list, int count, int nel, const std::int32_t* mnpc,
            const std::int32_t* mpmnpc, const double* tcoord, double& len, int lpu, int& ierr);

// Moves the interior nodes of a member onto its bow: bow is (angle in
// degrees, relative amplitude, 0, 0, 0), shape the shape code of IMPCOO. Each
// unmarked interior node is marked (marks(node) = 1) and moved by the offset
// at its relative position along the chord between the eccentric end points,
// in the axes of the middle element (when given and in the list) or of end
// element 1. A member whose end nodes are both marked, or whose chord is
// shorter than 0.001, is left as it is. Nodes moved before a failure stay
// moved.
void MSC_0048(const std::int32_t* list, int count, int nel, const std::int32_t* mnpc,
              const std::int32_t* mpmnpc, double* tcoord, std::int32_t* marks,
              const std::int32_t* melloc, const double* zloc, const double* ecc,
              const std::int32_t* melecc, int nwecc, const double* bow, int shape, int middle,
              int lpu, int& ierr);

// The corner orientation of the quadrilateral p1 p2 p3 p4: 0 convex and
// consistently ordered, -1 crossed, -2 one re-entrant corner, -3 a
// degenerate corner.
int QUADOR(const double* p1, const double* p2, const double* p3, const double* p4);

}  // namespace zanto
