// The joint-flexibility element (type 20): its transformed data from the
// current coordinates, node triads and displacements.
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// The joint-flexibility element IEL's nodal forces into VEC (six per node,
// element node order) from the nodal vector U: the matrix stored at the
// first step, re-oriented to the current triad (TRAFLX), times the element's
// displacements, nodal rotations (MNT, TROT) applied on the way in and out.
// At most 12 curves. IERR is lowered by 1 on failure.
void SHEL02(int nnp, int nel, int iel, int nshell, const std::int32_t* mpesel,
            const std::int32_t* mpmnpc, const std::int32_t* mnpc, const std::int32_t* mshpar,
            const double* tcoord, const double* eskel, double* vec, const std::int32_t* mchelm,
            const std::int32_t* mnt, const double* trot, const double* u, int lpu, int& ierr);

// Re-orients the centre-node freedoms (rows and columns 1-3 and 4-6) of the
// joint matrix K (ndof x ndof) from the joint frame to global axes: the
// triad from the centre node towards the far chord node, the first key node
// fixing the x-z plane. ierr -1 when no triad can be formed.
void TRAFLX(double* k, const double* tcoord, int ndof, int nnp, int centre, int far, int key,
            int trace, int lpu, int& ierr);

// The update entry of the joint-flexibility elements. "**Return Transformed
// Data**" gives SHEL02's data of element IEL in VEC with the model arrays
// found by name; on its failure the error lines are printed and IERR is
// lowered by 1. Any other instruction prints "** UNKNOWN INSTRUCTION: **"
// with the text. IW1, IW2 and REALS are not read.
void SHELL(std::int32_t* iwa, double* rwa, std::string_view instr, int iel, int iw1, int iw2,
           double* vec, const double* reals, int lpu, int& ierr);

}  // namespace zanto
