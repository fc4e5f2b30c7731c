// The general matrix element (type 70): a linear element whose stiffness and
// loads are given as matrices in the model. The material (type 7) names
// references into the added-matrix table TAMD through MPTAMD: stiffness
// entries (type 1) hold a 6 x 6 block between two of the element's nodes,
// load entries (type 4) a 6-component load vector of one node in one load
// case, all in the element's local axes (its local system, or the global
// axes without one).
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// The general matrix element iel under the 40-character instruction:
// "**Calculate stiffness**" and "**Recall stiffness**" return the element
// stiffness in global axes in ek (ndof x ndof; ndof out, iter not used);
// "**Full increment**" adds the element's force increment to the reaction
// increments DREAC; "**Transfer nodal loads**" adds its load vectors to the
// nodal loads CLOADI; "**Update totals**" scales the last increments by
// buffer[0] and adds them to the totals (iter 0: forces from the force
// increments, otherwise from the total displacements); "**Internal
// forces**" adds the element's forces in global axes to the nodal force
// vector buffer (6 per node). Any other instruction prints "** UNKNOWN
// INSTRUCTION: **" and the instruction, and is not an error. On a failure
// ierr is lowered and the element's two report lines are printed.
void GEMAEL(std::int32_t* iwa, double* rwa, std::string_view instruction, int iel, int iter,
            int& ndof, double* ek, double* buffer, int lpu, int& ierr);

// The inner routines of GEMAEL, one per instruction; each prints its own
// report and lowers ierr on a failure.
void GEMA01(std::int32_t* iwa, double* rwa, int iel, int& ndof, double* ek, int lpu, int& ierr);
void GEMA02(std::int32_t* iwa, double* rwa, int iel, int lpu, int& ierr);
void GELM01(std::int32_t* iwa, double* rwa, int iel, int lpu, int& ierr);
void GEMA03(std::int32_t* iwa, double* rwa, int iel, double* force, int lpu, int& ierr);
void GEMA05(std::int32_t* iwa, double* rwa, int iel, int iw, double scale, int lpu, int& ierr);

// The 6 x 6 transformation t (column-major) of local system l: the 3 x 3
// matrix of rntran's system l (nine values, global to local) in both
// diagonal blocks, or the identity when l is 0.
void GEMAT1(int l, const double* rntran, double* t);

// The local stiffness k (6 nenod square, column-major) of material slot mat
// (type matyp; mat[0] is word 1): the stiffness blocks of its type-1
// references placed at their node pairs, made symmetric. A block given only
// below the diagonal stands transposed above it; where both are given the
// one above the diagonal holds. A passive element leaves k unchanged.
void GEMA11(const double* mat, int matyp, bool passive, int nenod, const std::int32_t* mptamd,
            const double* tamd, int mxampr, double* k, int lpu, int& ierr);

// The load vectors of the type-4 references of material slot mat, turned to
// global axes with t and added to the nodal loads of load case c (block c
// of cloadi, 6 per node of nnp; block 0 is the current step) at the
// element's nodes (nodes[0..nenod-1]).
void GEMA41(const double* mat, int matyp, bool passive, const double* t, const std::int32_t* nodes,
            int nenod, int nnp, int nldcs, const std::int32_t* mptamd, const double* tamd,
            int mxampr, double* cloadi, int lpu, int& ierr);

// k (ndof square) := T^T k T node by node with the 6 x 6 t.
void GEMAT2(int ndof, int nenod, const double* t, double* k, int lpu, int& ierr);

// vout := vin with each node's n values turned by t (itrans 1: t v, 2: t^T v).
void GEMATV(int nenod, int n, const double* t, const double* vin, double* vout, int itrans, int lpu,
            int& ierr);

// Writes the n x n stiffness block b (column by column) of material id
// between nodes i and j as an "AMDSTIFF" record on unit lpu. ierr -1 on a
// write failure.
void SUBW02(const double* b, int id, int i, int j, int n, int lpu, int& ierr);

}  // namespace zanto
