// The corotated shell kernel: tangent stiffness and internal force, in global
// axes, of one element of 2, 3 or 4 nodes (six freedoms per node) from its
// current state, by the corotational method. Matrices are stored by rows.
#pragma once

namespace zanto {

// commit        non-zero: the section state (mat_state, stored_nm,
//               stored_strains) is written back after the section response
// elcode        20, 21 two-node beams; 30 triangle with section material;
//               31 linear-elastic triangle (material code 1 only); 40
//               quadrilateral. Any other code ends the run.
// matcode       section material code
// ecc_flags     per node, 1: connected through the node's offset vector
// trans_flags   per node, 1: freedoms in the node's own system nodesys[k]
// matprops      E, nu (G for the beams), further material entries
// secdata       thickness; six section constants for the beams
// refvec        orientation vector of the beams
// x0, offsets, u  initial positions, offset vectors, translations (3 per node)
// t             node rotation matrices (9 per node)
// frame         out: current element frame, rows e1, e2, e3
// f, k          out: internal force (6n) and tangent stiffness (6n x 6n)
// thermal, efac, yfac, alphafac  thermal strain switch and the factors on E,
//               the yield strength and the expansion coefficient
// temps         node temperatures (their mean is the element's)
void corElement(int commit, int elcode, int matcode, const int* ecc_flags, const int* trans_flags,
                const double* matprops, const double* secdata, const double* refvec,
                const double* x0, const double* offsets, const double* u, const double* t,
                const double* const* nodesys, double* frame, double* mat_state, double* stored_nm,
                double* stored_strains, double* f, double* k, int thermal, double efac,
                double yfac, double alphafac, const double* temps);

// The same for the stiffened-panel shell: the quadrilateral uses the
// stiffened-panel section material (15 reals of material state per point).
void StfPan_00(int commit, int elcode, int matcode, const int* ecc_flags, const int* trans_flags,
               const double* matprops, const double* secdata, const double* refvec,
               const double* x0, const double* offsets, const double* u, const double* t,
               const double* const* nodesys, double* frame, double* mat_state, double* stored_nm,
               double* stored_strains, double* f, double* k, int thermal, double efac,
               double yfac, double alphafac, const double* temps);

}  // namespace zanto
