// Node merging and renumbering of the super-element module's shell mesh,
// the mesh file for viewing, and the polygons at each node.
#pragma once

#include <cstdint>

namespace zanto {

// Merges the mesh nodes of the input area that lie within the merge
// tolerance (TOLMRG, or the smallest section dimension when TOLMRG is below
// 1e-20) of a lower-numbered node: iopt 1 within each member, any other
// value over the whole mesh. The polygons are renumbered and the per-node
// arrays compacted; NMOVNP becomes the new count. Failure: "*** ERROR IN
// LIB_MERGNP ***", ierr -1.
void LIB_MERGNP(std::int32_t* iw, double* rw, int iopt, int lpu, int& ierr);

// Renumbers the mesh nodes for a small bandwidth (the per-node arrays follow
// when the renumbering gains) and, with IMOVPR >= 1, writes the mesh file
// (the result prefix with ".mg"). Failure: "*** ERROR IN LIB_FATOPT ***",
// ierr -1.
void LIB_FATOPT(std::int32_t* iw, double* rw, int lpu, int& ierr);

// The largest number of elements at one node of the nel elements (node
// lists mnpc through mpmnpc) over nnp nodes; count(n) receives each node's
// number. 0 when a node number lies outside 1..nnp ("*** ERROR IN GTMXNP
// ***" and the element line) or, with lpu >= 0, a node has no element
// ("   No elements connected to node: "); messages go to |lpu|.
int GTMXNP(const std::int32_t* mnpc, const std::int32_t* mpmnpc, int nel, int nnp,
           std::int32_t* count, int lpu);

// Writes the mesh on the open unit: counts, parts, nodes, and each polygon's
// nodes in reverse order with its first node negated.
void KMB_WriMovie(int unit, int npart, const std::int32_t* mpart, int nmovnp,
                  const double* expcoo, int npoly, const std::int32_t* mnpcex,
                  const std::int32_t* mpnpcx);

}  // namespace zanto
