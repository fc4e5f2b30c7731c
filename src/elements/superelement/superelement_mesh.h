// The shell mesh of the super-element module: the members of the module's
// input area (its parent beam as a one-element model, or the elements of its
// own input) turned into one surface mesh of quadrilateral polygons, with
// element templates, joint nodes at the input nodes, coincident nodes merged
// and the nodes renumbered for a small bandwidth.
#pragma once

#include <cstdint>

namespace zanto {

// The mesh step of the module's set-up, in the input area (iw, rw): meshes
// every member (MKSHL1, which gives templates and joint nodes and merges
// within members), merges over the whole mesh, renumbers, and builds the
// polygons at each node (MNPONP, MPONP, MXPONP). Failure:
// "***        ERROR IN MKSHLL       ***" (and the failing step's line),
// ierr -1.
void MKSHLL(std::int32_t* iw, double* rw, int lpu, int& ierr);

}  // namespace zanto
